/*
 * Runs the data steps of a database update in the table's fixed order. It starts at the entry
 * whose number range contains the given update number and then runs every later entry. Each step
 * runs in its own transaction through perform. An entry that writes the version sets the caller's
 * SchemaVersion to the entry's version and its date in seconds, before its step runs. A failure
 * ends the run only for entries whose first number is at most kLastEssentialEntry; later failures
 * are passed over.
 */
#include "dbmaint/DataPhase.h"

#include "dbmaint/DataSteps.h"

#include <chrono>
#include <cstdio>

namespace tessarin {
namespace {

struct Date {
    int day, month, year;
};

// first and last give the range of update numbers that start the phase at this entry.
struct Entry {
    int first, last;
    // The version the label names, written from entry 15 on.
    const char* version;
    Date date;
    bool writesVersion;
    bool (*step)(UpdateContext&); // nullptr: the entry only moves the version on
};

// Copies each billing range's start and end stations from the measuring points of the same
// Bauleistung whose LfdNr matches LfdNr_von and LfdNr_bis. Where no point matches, the station is
// 0.
bool fillAbrechnungsbereichStations(UpdateContext& c) {
    return c.run("UPDATE Abrechnungsbereich SET "
                 "Station_Anfang = COALESCE((SELECT Station FROM Messpunkt WHERE Messpunkt.Bauleistung_ID = "
                 "Abrechnungsbereich.Bauleistung_ID AND Messpunkt.LfdNr = Abrechnungsbereich.LfdNr_von), 0), "
                 "Station_Ende = COALESCE((SELECT Station FROM Messpunkt WHERE Messpunkt.Bauleistung_ID = "
                 "Abrechnungsbereich.Bauleistung_ID AND Messpunkt.LfdNr = Abrechnungsbereich.LfdNr_bis), 0)");
}

bool resetTextureDepth(UpdateContext& c) {
    return c.run("UPDATE Bauleistung SET Rautiefe = 0");
}

// Only a field this update made starts from 0; one that was there keeps its dates.
bool resetCalibrationDate(UpdateContext& c) {
    // When the field was not new, this short-circuits to true without running the update.
    return !c.lastKalDateNew || c.run("UPDATE Aufmassblatt SET LastKalDate = 0");
}

bool subItemsAndTextureFlags(UpdateContext& c) {
    // The && chain stops at the first failing sub-step. All three sub-steps share the single
    // transaction opened by perform. RautiefeOK becomes 1 exactly where Rautiefe is nonzero.
    return fillSubItemTexts(c) &&
           c.run(
               "UPDATE Bauleistung SET RautiefeOK = CASE WHEN Rautiefe <> 0 THEN 1 ELSE 0 END, BlOld = 1") &&
           addGaugeMethods(c);
}

bool tpd12AndColumnLayers(UpdateContext& c) {
    return addTpd12(c) && deriveColumnLayers(c);
}

bool resetPointAreaTS2(UpdateContext& c) {
    return c.run("UPDATE Messpunkt SET Flaeche_TS2 = 0");
}

bool aufmassblattDevicesAndLists(UpdateContext& c) {
    return takeDeviceOfBauleistung(c) && addCounterPolesAndLevelling(c);
}

// Version 13 has no entry of its own: entered there the phase does nothing, passed through
// from 12 it goes on with 14.
const Entry kEntries[] = {
    {10, 11, "1.2", {11, 10, 1999}, false, fillAbrechnungsbereichStations},
    {12, 12, "1.4", {23, 6, 2000}, false, addAsphaltoberbauAndMarkOwnTpd},
    {14, 14, "1.5", {14, 5, 2006}, false, addMessmethodeAndOrt},
    {15, 16, "1.7", {25, 10, 2009}, true, addStB07},
    {17, 17, "1.8", {15, 7, 2013}, true, resetTextureDepth},
    {18, 18, "1.9", {15, 8, 2013}, true, nullptr},
    {19, 19, "2.0", {20, 8, 2013}, true, resetCalibrationDate},
    {20, 20, "2.1", {14, 10, 2013}, true, subItemsAndTextureFlags},
    {21, 21, "2.2", {4, 11, 2013}, true, tpd12AndColumnLayers},
    {22, 22, "2.3", {20, 11, 2013}, true, mergeRowsOfEqualPoints},
    {23, 23, "2.4", {3, 2, 2014}, true, nullptr},
    {24, 24, "2.5", {31, 3, 2014}, true, resetPointAreaTS2},
    {25, 25, "2.6", {22, 4, 2014}, true, addStB0713},
    {26, 26, "2.7", {22, 5, 2014}, true, nullptr},
    {27, 27, "2.8", {8, 10, 2014}, true, nullptr},
    {28, 28, "2.9", {9, 4, 2015}, true, nullptr},
    {29, 29, "3.0", {21, 6, 2016}, true, nullptr},
    {30, 30, "3.1", {15, 8, 2016}, true, nullptr},
    {31, 31, "3.2", {19, 1, 2017}, true, pointFullyBoundToAsphaltoberbau},
    {32, 32, "3.3", {19, 4, 2017}, true, addLw16},
    {33, 33, "3.4", {23, 8, 2017}, true, nullptr},
    {34, 34, "3.5", {5, 9, 2018}, true, addBea},
    {35, 35, "3.6", {5, 8, 2019}, true, nullptr},
    {36, 36, "3.7", {14, 2, 2020}, true, nullptr},
    {37, 37, "3.8", {20, 7, 2020}, true, nullptr},
    {38, 39, "4.0", {9, 9, 2020}, true, aufmassblattDevicesAndLists},
};

// The last entry whose failure fails the run.
constexpr int kLastEssentialEntry = 17;

std::string label(const Entry& entry) {
    char text[64];
    // %02d pads day and month to two digits, so day 4 is written "04". snprintf cuts the text to
    // 63 characters.
    std::snprintf(text, sizeof text, "Update auf Version %s vom %02d.%02d.%d", entry.version, entry.date.day,
                  entry.date.month, entry.date.year);
    return text;
}

// Midnight UTC of the date, as the version dates are stored.
int64_t seconds(Date date) {
    using namespace std::chrono;
    // The civil date is turned into a day count since the epoch, and that count into seconds.
    sys_days day = year{date.year} / month{static_cast<unsigned>(date.month)} /
                   std::chrono::day{static_cast<unsigned>(date.day)};
    return duration_cast<std::chrono::seconds>(day.time_since_epoch()).count();
}

// One entry's step, all or nothing.
bool perform(UpdateContext& c, const Entry& entry) {
    // An entry without a step succeeds without opening a transaction.
    if (!entry.step)
        return true;
    store::Transaction transaction(c.store());
    if (!transaction.status())
        return c.fail(transaction.status());
    // A failing step returns false before commit, so the transaction is never committed.
    if (!entry.step(c))
        return false;
    store::Status committed = transaction.commit();
    return committed ? true : c.fail(committed);
}

} // namespace

bool runDataPhase(UpdateContext& context, int number, const UpdateProgress& progress,
                  std::optional<SchemaVersion>& version) {
    bool entered = false;
    for (const Entry& entry : kEntries) {
        // Once entered becomes true it stays true, so every later entry runs too. Number 12 enters
        // at the {12, 12} entry and continues with 14. Number 13 matches no range, so nothing
        // runs: there is no progress call, the version is not written, and the result is true.
        entered = entered || (number >= entry.first && number <= entry.last);
        if (!entered)
            continue;
        if (progress)
            progress(label(entry));
        // The version is written before perform, so a non-essential step that fails still leaves
        // the version at this entry.
        if (entry.writesVersion)
            version = SchemaVersion{entry.version, seconds(entry.date)};
        // Failures from the entry starting at 17 and every entry before it fail the run. Failures
        // from later entries are ignored and the loop goes on.
        if (!perform(context, entry) && entry.first <= kLastEssentialEntry)
            return false;
    }
    return true;
}

} // namespace tessarin
