/*
 * Builds window titles from the program identification, a dash and the view title.
 */
#include "core/model/Programmversion.h"

namespace tessarin {

std::string fensterTitel(std::string_view viewTitle) {
    std::string titel(kProgrammKennung);
    titel += " - ";
    titel += viewTitle;
    return titel;
}

} // namespace tessarin
