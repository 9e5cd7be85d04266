/*
 * Checks the whole-number fields of a record line against what the stored record can hold, and
 * words the first misfit for the user. lineMisfit picks the line table by the section's begin
 * marker and lets misfitIn test the fields. misfitText then turns the result, with the file's line
 * number, into a German message giving the allowed range.
 */
#include "exchange/EdxLineMisfit.h"

#include "core/model/EntryRule.h"
#include "exchange/EdxBauleistungTable.h"
#include "exchange/EdxLineTables.h"

namespace tessarin::edx {

// Sections are told apart only by their begin marker, so the caller must pass one of the section
// constants. Any other section, such as a header, yields no misfit.
std::optional<FieldMisfit> lineMisfit(const Section& section, std::string_view line) {
    const FieldReader fields(line);
    if (section.begin == kBaumassnahmeSection.begin)
        return misfitIn<BaumassnahmeLine>(fields);
    if (section.begin == kBauleistungSection.begin)
        return misfitIn<BauleistungLine>(fields);
    if (section.begin == kObjectSection.begin)
        return misfitIn<ObjectLine>(fields);
    if (section.begin == kAbrechnungsbereichSection.begin)
        return misfitIn<AbrechnungsbereichLine>(fields);
    if (section.begin == kPointSection.begin)
        return misfitIn<PointLine>(fields);
    if (section.begin == kAufmassblattSection.begin)
        return misfitIn<AufmassblattLine>(fields);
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
