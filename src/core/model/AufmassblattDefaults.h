#pragma once

#include "core/model/BaumassnahmeRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace tessarin {

// The layers a work item has (its mix type chosen), as a layer set.
uint8_t vorhandeneSchichten(const CBauleistung& bauleistung);

using Spaltencodes = std::array<uint8_t, kValueColumns>;

// What a new sheet measures unless told otherwise: DS; DS+BS; DS+BS+TS2; DS+BS+TS2+TS1;
// DS+BS+TS2+TS1+FS.
inline constexpr Spaltencodes kStandardSpaltencodes{1, 3, 11, 15, 31};

// The column codes with the bits of every layer the work item lacks removed. Each value column
// belongs to one layer (DS, BS, TS2, TS1, FS in column order); the column of a missing layer is
// not measured at all.
Spaltencodes ohneFehlendeSchichten(Spaltencodes codes, const CBauleistung& bauleistung);

// The distance between two stations of the work item: Station_Abstand in kilometres (50 m when
// none is set), one for profile numbers.
float stationsSchritt(const CBauleistung& bauleistung);

// The station one step after or before x, rounded to what the work item's station text shows,
// so that a range computed from them reads back exactly as it is displayed.
float naechsteStation(const CBauleistung& bauleistung, float station);
float vorherigeStation(const CBauleistung& bauleistung, float station);

// The range a new sheet may cover, given the work item's sheets in number order: behind the last
// sheet, or else the first gap between sheets from the work item's start on. None when the
// start found lies beyond the work item's end.
std::optional<std::pair<float, float>> freierBereichNeuesBlatt(const CBauleistung& bauleistung,
                                                               std::span<const CAufmassblatt> blaetter);

} // namespace tessarin
