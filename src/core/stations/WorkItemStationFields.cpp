/*
 * Reads the work item dialog's start and end fields into canonical station text and its spacing
 * field into whole metres. A station at or above kStationLimitKm is refused with a warning through
 * the Messenger.
 */
#include "core/stations/WorkItemStationFields.h"

#include "core/messenger/Messenger.h"
#include "core/stations/NumberScan.h"

#include <string>

namespace tessarin {

std::optional<std::string> readWorkItemStationField(std::string_view text, StationForm form,
                                                    Messenger& messenger) {
    std::string cleaned;
    cleaned.reserve(text.size());
    // Unlike cleanStationInput, this keeps brackets and inserts no zero after the point.
    for (char c : text) {
        if (c == ',' || c == '+')
            cleaned += '.';
        else if (c != ' ' && c != '\t')
            cleaned += c;
    }
    // A field that is empty after cleaning returns an empty text, not nullopt.
    if (cleaned.empty())
        return std::string();

    const float value = scanFloat(cleaned);
    if (value >= kStationLimitKm) {
        messenger.message(std::string(kStationLimitMessage), Icon::Warning);
        return std::nullopt;
    }
    return formatStation(value, form, kStationDecimals);
}

std::string spacingText(int metres) {
    // A spacing of 0 or less, including unreadable text (which reads as 0), gives an empty field.
    if (metres <= 0)
        return {};
    return std::to_string(metres);
}

std::string normaliseSpacingText(std::string_view entered) {
    return spacingText(scanInt(entered));
}

} // namespace tessarin
