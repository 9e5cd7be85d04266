#pragma once

#include "dbmaint/UpdateContext.h"

#include <cstdint>

namespace tessarin {

// The data steps of the schema update, each named after what it does to the data; the data
// phase says which entry runs which. Every step reports its own failures and gives false.

// ---- rule editions ----
// Adds "ZTVT - StB 95 (Asphaltoberbau)" and marks every TPD edition but "TPD - StB 89" as the
// user's own.
bool addAsphaltoberbauAndMarkOwnTpd(UpdateContext& c);
// Adds "ZTV Asphalt - StB 07" and its "(Asphaltoberbau)" form, each with its base-course
// edition found or added.
bool addStB07(UpdateContext& c);
bool addTpd12(UpdateContext& c);
// Adds the "13" editions of ZTV Asphalt-StB 07.
bool addStB0713(UpdateContext& c);
// The fully bound editions and the work items using them go with "ZTVT - StB 95 (Asphaltoberbau)".
bool pointFullyBoundToAsphaltoberbau(UpdateContext& c);
bool addLw16(UpdateContext& c);
bool addBea(UpdateContext& c);

// ---- reference lists ----
// The measuring method "elektromagnetisch" for every work item, the place "Musterstadt" and
// the defaults that refer to them.
bool addMessmethodeAndOrt(UpdateContext& c);
bool addGaugeMethods(UpdateContext& c);
bool addCounterPolesAndLevelling(UpdateContext& c);

// ---- sheets ----
// The sub-item texts of every sheet from the identifiers of the old sub-item lists.
bool fillSubItemTexts(UpdateContext& c);
// The layers of the value columns of every sheet from the sub-item texts it has.
bool deriveColumnLayers(UpdateContext& c);
// DS leaves columns 2 and 3 when column 1 measures nothing, BS leaves column 3 when column 2
// measures nothing.
void correctColumnLayers(uint8_t (&messType)[5]);
bool takeDeviceOfBauleistung(UpdateContext& c);

// ---- rows ----
// Base course to TS2 and one row per point number, merged from every sheet of a work item.
bool mergeRowsOfEqualPoints(UpdateContext& c);

} // namespace tessarin
