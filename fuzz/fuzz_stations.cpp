// Station texts as users type them and gauges write them, and position schemas: normalising,
// reading and writing them again.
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

    const std::string schema = normaliseSchema(text);
    require(normaliseSchema(schema) == schema, "a normalised schema stays as it is", text);
    (void)levellingPositionCount(text);
    return 0;
}
