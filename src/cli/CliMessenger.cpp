/*
 * Turns the Messenger interface into stderr lines for the CLI. message prefixes by icon and
 * remembers whether an error was shown. ask returns Yes only for questions registered through
 * answerYesTo, else cautiousAnswer for the offered buttons, and echoes question and answer so the
 * log shows what was decided.
 */
#include "cli/CliMessenger.h"

#include <ostream>

namespace tessarin::cli {
namespace {

// One line per message: the text's own line breaks are kept, trailing ones dropped.
std::string withoutTrailingBreaks(std::string text) {
    // E.g. "Fertig.\r\n" becomes "Fertig."; breaks inside the text stay.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

const char* answerText(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "Ja";
    case Answer::No:
        return "Nein";
    case Answer::Ok:
        return "OK";
    case Answer::Cancel:
        return "Abbrechen";
    }
    // Reached only for a value outside the listed answers; the echoed answer is then empty.
    return "";
}

} // namespace

void CliMessenger::message(const std::string& text, Icon icon) {
    const char* prefix = "Hinweis: ";
    // Only Error sets m_sawError; Warning gets its own prefix and every other icon gets "Hinweis:
    // ".
    if (icon == Icon::Error) {
        prefix = "Fehler: ";
        m_sawError = true;
    } else if (icon == Icon::Warning) {
        prefix = "Warnung: ";
    }
    m_err << prefix << withoutTrailingBreaks(text) << '\n';
}

Answer CliMessenger::ask(Question question, const std::string& text, Buttons buttons, Icon) {
    // The icon plays no part in the answer.
    const Answer answer = m_yes.count(question) ? Answer::Yes : cautiousAnswer(buttons);
    m_err << "Frage: " << withoutTrailingBreaks(text) << " (Antwort: " << answerText(answer) << ")\n";
    return answer;
}

} // namespace tessarin::cli
