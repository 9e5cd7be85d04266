#pragma once

#include "core/messenger/Messenger.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace tessarin::cli {

// Message boxes become lines on stderr ("Fehler: ", "Warnung: ", "Hinweis: " and the program's
// own text). Questions are answered by the command's flags; where no flag decides, the
// cautious answer (No or Cancel) is taken.
class CliMessenger : public Messenger {
public:
    using Decider = std::function<std::optional<Answer>(const std::string& question)>;

    explicit CliMessenger(std::ostream& err) : m_err(err) {}

    void setDecider(Decider decider) { m_decider = std::move(decider); }

    void message(const std::string& text, Icon icon) override;
    Answer ask(const std::string& text, Buttons buttons, Icon icon) override;

    // Whether an error message was shown, so a command can report failure.
    bool sawError() const { return m_sawError; }

private:
    std::ostream& m_err;
    Decider m_decider;
    bool m_sawError = false;
};

} // namespace tessarin::cli
