#pragma once

#include "core/model/AufmassblattRow.h"
#include "store/CDb.h"

#include <optional>
#include <span>

namespace tessarin {

// What a successful save tells the sheet view.
struct SavedAufmassblatt {
    int32_t ersteNummer = 1; // point number of the first row
    int zeilen = 0;
    int seiten = 1; // printed pages of the sheet
};

inline constexpr int kAufmassblattRowsPerPage = 20;

// Pages of a printed sheet with this many rows and objects starting within its range.
int aufmassblattPageCount(int rows, int objects);

// Stores a sheet with its rows as one piece of work: the sheet is added (Aufmassblatt_ID -1, the
// new identifier is written back) or updated; its rows get the point numbers following the last
// point of the sheets before it (by sheet number), later points and their rows on other sheets
// move up when the sheet needs more numbers than it had, numbers it no longer needs are deleted
// with their points, and the change date is renewed. Either all of it is stored or nothing:
// on failure the store's message and "Das Aufmaßblatt konnte nicht bearbeitet werden!" are
// shown, and the database and `sheet` are as they were.
std::optional<SavedAufmassblatt> saveAufmassblatt(CDb& db, CAufmassblatt& aufmassblatt,
                                                  std::span<const AufmassblattRow> rows);

} // namespace tessarin
