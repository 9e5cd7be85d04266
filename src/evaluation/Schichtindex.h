#pragma once

namespace tessarin {

// Reports and the export walk the columns in layer order: 0 TS1, 1 TS2, 2 BS, 3 DS, 4 FS,
// 5 Decke, 6 Decke + TS. These functions translate the orders the callers use into slots.

// The slot of a layer index, or -1 for an index without one.
int spalteDesSchichtindex(int schichtIndex);

// The single-value deduction position that belongs to a layer index, or -1 (FS has none).
int abzugspositionDesSchichtindex(int schichtIndex);

// The six-position order TS1, TS2, BS, DS, Decke, Decke + TS; anything else means TS1.
int schichtindexDerSechserfolge(int position);

// The report-column order FS, TS1, TS2, BS, DS, Decke, Decke + TS; anything else means TS1.
int schichtindexDerBerichtsspalte(int spalte);

} // namespace tessarin
