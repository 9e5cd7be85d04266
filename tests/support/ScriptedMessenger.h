#pragma once

#include "core/messenger/Messenger.h"

#include <deque>
#include <string>
#include <vector>

namespace tessarin::test {

// Records every text it is shown and answers questions from a script. A question without a
// scripted answer gets the cautious answer, so a forgotten script never says Yes by accident.
class ScriptedMessenger : public Messenger {
public:
    struct Shown {
        std::string text;
        Icon icon;
        bool question;
    };

    void message(const std::string& text, Icon icon) override;
    Answer ask(const std::string& text, Buttons buttons, Icon icon) override;

    void answerNext(Answer answer) { m_answers.push_back(answer); }

    const std::vector<Shown>& shown() const { return m_shown; }
    std::vector<std::string> texts() const;
    bool sawText(const std::string& text) const;
    void clear() { m_shown.clear(); }

private:
    std::vector<Shown> m_shown;
    std::deque<Answer> m_answers;
};

} // namespace tessarin::test
