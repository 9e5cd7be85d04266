#pragma once

#include <string>

namespace tessarin {

// How a message box looks; the window layer maps these onto its icons, the CLI onto
// "Fehler:", "Warnung:" and "Hinweis:" prefixes.
enum class Icon { Information, Warning, Error, Question };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

enum class Answer { Ok, Cancel, Yes, No };

// The one channel through which code below the window layer shows a message or asks a
// question in the middle of an operation. Windows implement it with message boxes, the CLI
// with stderr and flags, tests with a scripted double.
class Messenger {
public:
    virtual ~Messenger() = default;

    virtual void message(const std::string& text, Icon icon) = 0;
    virtual Answer ask(const std::string& text, Buttons buttons, Icon icon = Icon::Question) = 0;
};

// The answer a cautious user gives when nobody is there to decide: Cancel where it exists (it
// leaves everything as it is), otherwise No, and Ok for a plain acknowledgement.
Answer cautiousAnswer(Buttons buttons);

} // namespace tessarin
