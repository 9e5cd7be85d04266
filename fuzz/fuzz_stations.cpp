// Station texts as users type them and gauges write them, position schemas and the entry rule of
// the number fields: normalising, reading and writing them again.
#include "core/model/EntryRule.h"
#include "core/stations/DeviceStation.h"
#include "core/stations/LzaSchema.h"
#include "core/stations/NumberScan.h"
#include "core/stations/StationText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace tessarin;

namespace {

void require(bool condition, const char* what, std::string_view input) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s for \"%.*s\"\n", what, static_cast<int>(input.size()),
                     input.data());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)cleanStationInput(text);
    const float km = readStationText(text);
    require(std::isfinite(km), "a station is a finite number", text);
    for (StationForm form : {StationForm::Plus, StationForm::Decimal, StationForm::ProfilNr}) {
        const double value = stationValueOf(text, form);
        require(std::isfinite(value), "a station value is a finite number", text);
        const std::string normalised = normaliseStationText(text, form);
        // What the program writes it must read back as the same station.
        require(normaliseStationText(normalised, form) == normalised, "a normalised text stays as it is",
                text);
        (void)formatStationText(text, form);
        for (int decimals = 0; decimals <= 4; ++decimals)
            (void)formatStation(value, form, decimals);
    }

    const DeviceStation device = parseDeviceStation(text);
    (void)formatDeviceStation(device.km, device.m);
    (void)deviceStationSortKey(device.km, device.m, text, text);
    (void)scanFloat(text);
    (void)scanInt(text);
    for (std::size_t from = 0; from < text.size();) {
        const ScannedInt number = scanIntAt(text, from);
        if (!number.read)
            break;
        require(number.end > from && number.end <= text.size(), "a number read ends behind its start", text);
        from = number.end;
    }

    // The entry rule takes a text within its field's range, and what it took reads back from the
    // text the field then shows; anything else it refuses with a message.
    for (StationForm form : {StationForm::Plus, StationForm::Decimal, StationForm::ProfilNr}) {
        const EntryField station = stationField("Station", form);
        const Entry entry = readEntry(station, text);
        require(entry.refused() != entry.refusal.empty(), "a refusal says why", text);
        if (entry.state == Entry::State::Value) {
            require(entry.value >= 0 && entry.value < 10000, "a station taken lies in its range", text);
            require(readEntry(station, formatStation(entry.value, form)).value == entry.value,
                    "a station taken reads back from its text", text);
        }
    }
    const EntryField messwert{.name = "Messwert",
                              .min = 0,
                              .max = 199.9,
                              .decimals = 1,
                              .cutDecimals = true,
                              .missingMark = true,
                              .unit = "cm"};
    const Entry wert = readEntry(messwert, text);
    require(wert.state != Entry::State::Value || (wert.value >= 0 && wert.value <= 199.9),
            "a value taken lies in its range", text);

    const std::string schema = normaliseSchema(text);
    require(normaliseSchema(schema) == schema, "a normalised schema stays as it is", text);
    (void)levellingPositionCount(text);
    return 0;
}
