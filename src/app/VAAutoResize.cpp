#include "app/VAAutoResize.h"

namespace tessarin {

unsigned VAAutoResize::flagsFuer(int id) const {
    switch (id) {
    case 1000: // sheet list and its group box
    case 1229:
        return 0x04C;
    case 1001: // project list and its group box
    case 1231:
        return 0x104;
    case 1005: // project buttons
    case 1006:
    case 1012:
        return 0x001;
    case 1007: // work item and sheet buttons
    case 1008:
    case 1009:
    case 1010:
    case 1013:
    case 1014:
    case 1019:
        return 0x141;
    case 1011: // "Auswertung" and the work item list
    case 1016:
        return 0x140;
    case 1017: // work item summary and its group box
    case 1230:
        return 0x144;
    case 1018: // project summary
        return 0x101;
    }
    return 0;
}

} // namespace tessarin
