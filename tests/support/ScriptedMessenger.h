#pragma once

#include "core/messenger/Messenger.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessarin::test {

// Records every text it is shown and answers each question from a script kept per question, so
// a test says what it answers to which question, whatever else is asked in between. A question
// without a scripted answer gets the cautious answer, so a forgotten script never says Yes by
// accident.
class ScriptedMessenger : public Messenger {
public:
    struct Shown {
        std::string text;
        Icon icon;
        std::optional<Question> question; // empty for a message
    };

    void message(const std::string& text, Icon icon) override;
    Answer ask(Question question, const std::string& text, Buttons buttons, Icon icon) override;

    // The answer to the next time `question` is asked.
    void answerNext(Question question, Answer answer) { m_answers[question].push_back(answer); }

    const std::vector<Shown>& shown() const { return m_shown; }
    std::vector<std::string> texts() const;
    bool sawText(const std::string& text) const;
    void clear() { m_shown.clear(); }
    // Drops the answers that were scripted but not asked for.
    void forgetAnswers() { m_answers.clear(); }

private:
    std::vector<Shown> m_shown;
    std::map<Question, std::deque<Answer>> m_answers;
};

} // namespace tessarin::test
