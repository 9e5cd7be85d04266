// The work-item line, written and read by its table in EdxWorkItemTable.h.
#include "exchange/EdxWorkItemTable.h"

namespace tessarin::edx {

CAbzugsberechnung newDeductionSettings() {
    CAbzugsberechnung settings;
    settings.Ausgleich_nur1Schicht = true;
    settings.Waehrungs_ID = 255;
    return settings;
}

int16_t foundationKindOf(std::string_view text) {
    // Only the identifiers 1 to 3 are tried. The text must equal fundschichtName exactly, so any
    // difference in case or spacing gives 0.
    for (int16_t id = 1; id <= 3; ++id)
        if (text == fundschichtName(id))
            return id;
    return 0;
}

std::string workItemLine(const EdxWorkItem& item) {
    return writeLine<WorkItemLine>(item);
}

EdxWorkItem readWorkItemLine(std::string_view text) {
    // As with sheet lines, the reader is kept so that completeRead can see the raw fields after
    // readLine has run.
    const FieldReader fields(text);
    EdxWorkItem item = readLine<WorkItemLine>(fields);
    WorkItemLine::completeRead(fields, item);
    return item;
}

} // namespace tessarin::edx
