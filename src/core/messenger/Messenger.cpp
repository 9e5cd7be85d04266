/*
 * Maps each button set to the answer that changes least; the final return covers a value outside
 * the enum.
 */
#include "core/messenger/Messenger.h"

namespace tessarin {

Answer cautiousAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    }
    return Answer::Cancel;
}

} // namespace tessarin
