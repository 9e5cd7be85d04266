#include "reports/Mischgutnamen.h"

namespace tessarin {

std::string fundschichtName(int16_t fundschichtId) {
    switch (fundschichtId) {
    case 1:
        return "FS";
    case 2:
        return "HGT";
    case 3:
        return "HGF";
    default:
        return {};
    }
}

} // namespace tessarin
