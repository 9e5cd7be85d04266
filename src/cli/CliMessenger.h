#pragma once

#include "core/messenger/Messenger.h"

#include <iosfwd>
#include <set>
#include <string>

namespace tessarin::cli {

// Message boxes become lines on stderr ("Fehler: ", "Warnung: ", "Hinweis: " and the program's
// own text). Questions are answered by the command's flags; where no flag decides, the
// cautious answer (No or Cancel) is taken.
class CliMessenger : public Messenger {
public:
    explicit CliMessenger(std::ostream& err) : m_err(err) {}

    // A flag of the command says Yes to this question whenever it is asked.
    void answerYesTo(Question question) { m_yes.insert(question); }

    void message(const std::string& text, Icon icon) override;
    Answer ask(Question question, const std::string& text, Buttons buttons, Icon icon) override;

    // Whether an error message was shown, so a command can report failure.
    bool sawError() const { return m_sawError; }

private:
    std::ostream& m_err;
    std::set<Question> m_yes;
    bool m_sawError = false;
};

} // namespace tessarin::cli
