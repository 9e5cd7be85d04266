// The work-item line, written and read by its table in EdxBauleistungTable.h.
#include "exchange/EdxBauleistungTable.h"

namespace tessarin::edx {

CAbzugsberechnung newDeductionSettings() {
    CAbzugsberechnung settings;
    settings.Ausgleich_nur1Schicht = true;
    settings.Waehrungs_ID = 255;
    return settings;
}

int16_t foundationKindOf(std::string_view text) {
    for (int16_t id = 1; id <= 3; ++id)
        if (text == fundschichtName(id))
            return id;
    return 0;
}

std::string bauleistungLine(const EdxBauleistung& item) {
    return writeLine<BauleistungLine>(item);
}

EdxBauleistung readBauleistungLine(std::string_view text) {
    const FieldReader fields(text);
    EdxBauleistung item = readLine<BauleistungLine>(fields);
    BauleistungLine::completeRead(fields, item);
    return item;
}

} // namespace tessarin::edx
