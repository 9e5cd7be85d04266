#include "exchange/EdxLineMisfit.h"

#include "core/model/EntryRule.h"
#include "exchange/EdxLineTables.h"
#include "exchange/EdxWorkItemTable.h"

namespace tessarin::edx {

std::optional<FieldMisfit> lineMisfit(const Section& section, std::string_view line) {
    const FieldReader fields(line);
    if (section.begin == kProjectSection.begin)
        return misfitIn<ProjectLine>(fields);
    if (section.begin == kWorkItemSection.begin)
        return misfitIn<WorkItemLine>(fields);
    if (section.begin == kObjectSection.begin)
        return misfitIn<ObjectLine>(fields);
    if (section.begin == kBillingAreaSection.begin)
        return misfitIn<BillingAreaLine>(fields);
    if (section.begin == kPointSection.begin)
        return misfitIn<PointLine>(fields);
    if (section.begin == kSheetSection.begin)
        return misfitIn<SheetLine>(fields);
    if (section.begin == kRowSection.begin)
        return misfitIn<RowLine>(fields);
    return std::nullopt;
}

std::string misfitText(size_t lineNumber, const FieldMisfit& misfit) {
    return "In Zeile " + std::to_string(lineNumber) + " passt der Wert „" + misfit.value + "“ in Feld " +
           std::to_string(misfit.field) + " nicht in die Datenbank (erlaubt sind ganze Zahlen von " +
           germanNumber(static_cast<double>(misfit.min), 0) + " bis " +
           germanNumber(static_cast<double>(misfit.max), 0) + ")";
}

} // namespace tessarin::edx
