/*
 * Saves a measurement sheet and its rows in one transaction, numbering the rows so they continue
 * the point numbers of the sheets before it. saveAufmassblatt drives an AufmassblattSaver through
 * a fixed order: write the sheet record, find the number range the sheet holds, move later points
 * and other sheets' rows up when more numbers are needed, write points and rows, delete what the
 * sheet no longer uses, and renew the change date. The saver carries the range (m_erste, m_grenze)
 * and whether anything was written from step to step. The caller's sheet takes the working copy
 * only after the commit.
 */
#include "store/AufmassblattStore.h"

#include "store/BoundSql.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

using store::Status;

namespace {

// Shown by the failed lambda in saveAufmassblatt whenever any step of a save fails.
constexpr const char* kNichtBearbeitet = "Das Aufmaßblatt konnte nicht bearbeitet werden!";

// The highest point number on the sheets that come before this one: lower sheet numbers, and
// among equal numbers the older sheet first. Each sheet's maximum is a seek on the row key.
constexpr const char* kLetzteNummerDavor =
    "SELECT max((SELECT max(m.\"LfdNr\") FROM \"Messung\" m WHERE m.\"Aufmassblatt_ID\" = "
    "a.\"Aufmassblatt_ID\")) "
    "FROM \"Aufmassblatt\" a WHERE a.\"Bauleistung_ID\" = ?1 "
    "AND (a.\"LfdNr\" < ?2 OR (a.\"LfdNr\" = ?2 AND a.\"Aufmassblatt_ID\" < ?3))";

// When the sheet has no rows the max is NULL; numbersHeld reads an empty result as a sheet that
// holds no numbers.
constexpr const char* kLetzteEigeneNummer =
    "SELECT max(\"LfdNr\") FROM \"Messung\" WHERE \"Aufmassblatt_ID\" = ?1";

// Moving numbers up by d in one statement would collide with the keys of the rows still to
// move, so the rows first go to the negative numbers -(n + d), which nothing uses, and then
// back to n + d. Two statements per table, however many points follow.
constexpr const char* kPunkteWeg = "UPDATE \"Messpunkt\" SET \"LfdNr\" = -(\"LfdNr\" + ?1) WHERE "
                                   "\"Bauleistung_ID\" = ?2 AND \"LfdNr\" >= ?3";
// Only the numbers sent negative by kPunkteWeg satisfy LfdNr <= -(grenze + mehr), since the
// smallest moved number lands exactly there. Example with grenze 19 and mehr 2: 19 becomes -21 and
// 25 becomes -27; both match and negation gives 21 and 27.
constexpr const char* kPunkteZurueck = "UPDATE \"Messpunkt\" SET \"LfdNr\" = -\"LfdNr\" WHERE "
                                       "\"Bauleistung_ID\" = ?2 AND \"LfdNr\" <= -(?3 + ?1)";
// The rows of the work item's other sheets move like the points; this sheet's own rows are left
// out, as storeRows numbers them itself.
constexpr const char* kZeilenWeg =
    "UPDATE \"Messung\" SET \"LfdNr\" = -(\"LfdNr\" + ?1) WHERE \"LfdNr\" >= ?3 AND \"Aufmassblatt_ID\" IN "
    "(SELECT \"Aufmassblatt_ID\" FROM \"Aufmassblatt\" WHERE \"Bauleistung_ID\" = ?2 AND \"Aufmassblatt_ID\" "
    "<> ?4)";
constexpr const char* kZeilenZurueck =
    "UPDATE \"Messung\" SET \"LfdNr\" = -\"LfdNr\" WHERE \"LfdNr\" <= -(?3 + ?1) AND \"Aufmassblatt_ID\" IN "
    "(SELECT \"Aufmassblatt_ID\" FROM \"Aufmassblatt\" WHERE \"Bauleistung_ID\" = ?2 AND \"Aufmassblatt_ID\" "
    "<> ?4)";

// The sheet's own rows outside its new numbers (fractional numbers included), and the points of
// the numbers it held before and no longer needs.
constexpr const char* kEigeneZeilenLoeschen =
    "DELETE FROM \"Messung\" WHERE \"Aufmassblatt_ID\" = ?1 "
    "AND (\"LfdNr\" < ?2 OR \"LfdNr\" >= ?3 OR \"LfdNr\" <> CAST(\"LfdNr\" AS INTEGER))";
// Points in [erste, grenze) belonged to this sheet; of those, the ones at or past the new end, or
// with a fractional number, are deleted. Example: erste 13, grenze 19 and 4 rows give end 17, so
// points 17 and 18 go, and 19 onward stay with the next sheet.
constexpr const char* kFreiePunkteLoeschen =
    "DELETE FROM \"Messpunkt\" WHERE \"Bauleistung_ID\" = ?1 AND \"LfdNr\" >= ?2 AND \"LfdNr\" < ?4 "
    "AND (\"LfdNr\" >= ?3 OR \"LfdNr\" <> CAST(\"LfdNr\" AS INTEGER))";

// The steps are only valid in the order saveAufmassblatt calls them, since each reads what the
// earlier ones set.
class AufmassblattSaver {
public:
    AufmassblattSaver(CDb& db, CAufmassblatt& aufmassblatt)
        : m_db(db), m_sql(db), m_aufmassblatt(aufmassblatt) {}

    // Must run first: the number queries and every row need the sheet's identifier, which a new
    // sheet only has after add.
    bool aufmassblattRecord() {
        if (m_aufmassblatt.Aufmassblatt_ID == kNoId)
            return m_db.add(m_aufmassblatt);
        return m_db.update(m_aufmassblatt);
    }

    // Where this sheet's numbers start and how many it holds up to the next sheet's points.
    bool numbersHeld() {
        // Read as double and floored, since point numbers may be fractional.
        std::optional<double> davor, eigene;
        if (!m_sql.query(kLetzteNummerDavor,
                         {int64_t{m_aufmassblatt.Bauleistung_ID}, int64_t{m_aufmassblatt.LfdNr},
                          int64_t{m_aufmassblatt.Aufmassblatt_ID}},
                         davor) ||
            !m_sql.query(kLetzteEigeneNummer, {int64_t{m_aufmassblatt.Aufmassblatt_ID}}, eigene))
            return false;
        // Example: the sheets before end at 12.5, so this sheet starts at 13; with no earlier rows
        // at all it starts at 1.
        m_erste = davor ? static_cast<int64_t>(std::floor(*davor)) + 1 : 1;
        // m_grenze never falls below m_erste. Example: own rows up to 18 with m_erste 13 give
        // m_grenze 19; a sheet without rows holds nothing, m_grenze = m_erste.
        m_grenze = eigene ? std::max(m_erste, static_cast<int64_t>(std::floor(*eigene)) + 1) : m_erste;
        return true;
    }

    bool makeRoom(int rows) {
        // mehr is how many numbers the sheet lacks. Example: range 13..18 (m_grenze 19) and 8 rows
        // give 13 + 8 - 19 = 2, so everything from 19 on moves up by 2; with 6 rows or fewer
        // nothing moves.
        const int64_t mehr = m_erste + rows - m_grenze;
        if (mehr <= 0)
            return true;
        const int64_t bl = m_aufmassblatt.Bauleistung_ID, blatt = m_aufmassblatt.Aufmassblatt_ID;
        // Each pair runs away-then-back in this order, points before rows; the first failure stops
        // the chain.
        return m_sql.run(kPunkteWeg, {mehr, bl, m_grenze}, "Update") &&
               m_sql.run(kPunkteZurueck, {mehr, bl, m_grenze}, "Update") &&
               m_sql.run(kZeilenWeg, {mehr, bl, m_grenze, blatt}, "Update") &&
               m_sql.run(kZeilenZurueck, {mehr, bl, m_grenze, blatt}, "Update");
    }

    bool storeRows(std::span<const AufmassblattRow> rows) {
        store::CTable_Messpunkt punkte(m_db.database());
        store::CTable_Messung messungen(m_db.database());
        // Rows take consecutive numbers from m_erste in span order, on both point and measurement,
        // whatever numbers they arrived with.
        int64_t nummer = m_erste;
        for (const AufmassblattRow& row : rows) {
            CMesspunkt punkt = row.punkt;
            // The work item and sheet identifiers are overwritten from the sheet, so the caller's
            // rows need not carry them.
            punkt.Bauleistung_ID = m_aufmassblatt.Bauleistung_ID;
            punkt.LfdNr = static_cast<float>(nummer);
            CMessung messung = row.messung;
            messung.Aufmassblatt_ID = m_aufmassblatt.Aufmassblatt_ID;
            messung.LfdNr = static_cast<float>(nummer);
            ++nummer;
            if (!storePoint(punkte, punkt) || !upsert(messungen, messung))
                return false;
        }
        // Set whenever rows were passed, even when upsert found every record unchanged and wrote
        // nothing.
        m_gespeichert = !rows.empty();
        return true;
    }

    bool deleteUnused(int rows) {
        // ende is one past the last number the new rows use.
        const int64_t ende = m_erste + rows;
        if (!m_sql.run(kEigeneZeilenLoeschen, {int64_t{m_aufmassblatt.Aufmassblatt_ID}, m_erste, ende},
                       "Delete"))
            return false;
        // Read before the next statement runs, so it counts only the rows deleted by the first
        // one.
        int geloescht = m_db.database().changes();
        if (!m_sql.run(kFreiePunkteLoeschen,
                       {int64_t{m_aufmassblatt.Bauleistung_ID}, m_erste, ende, m_grenze}, "Delete"))
            return false;
        geloescht += m_db.database().changes();
        // A save that only removes rows still counts as a change for changeDate.
        m_gespeichert = m_gespeichert || geloescht > 0;
        return true;
    }

    // Writes the sheet record a second time, with the new date, only when rows were passed or
    // something was deleted.
    bool changeDate() {
        if (!m_gespeichert)
            return true;
        m_aufmassblatt.geaendert_am = m_db.now();
        return m_db.update(m_aufmassblatt);
    }

    // Narrowed for SavedAufmassblatt::ersteNummer.
    int32_t ersteNummer() const { return static_cast<int32_t>(m_erste); }

private:
    // An existing point keeps what the sheet does not show: its areas.
    bool storePoint(store::CTable_Messpunkt& table, CMesspunkt punkt) {
        CMesspunkt stored;
        bool found = false;
        if (Status status = table.findByKey(punkt, stored, found); !status)
            return m_db.fail(status);
        // Only Station, LZA and Bemerkungen come from the sheet; the area columns and the rest
        // keep their stored values.
        if (found) {
            stored.Station = punkt.Station;
            stored.LZA = punkt.LZA;
            stored.Bemerkungen = punkt.Bemerkungen;
            punkt = stored;
        }
        return write(table, punkt, found);
    }

    template <class Table, class Rec> bool upsert(Table& table, const Rec& record) {
        Rec stored;
        bool found = false;
        if (Status status = table.findByKey(record, stored, found); !status)
            return m_db.fail(status);
        // An identical stored record is not written again.
        if (found && stored == record)
            return true;
        return write(table, record, found);
    }

    template <class Table, class Rec> bool write(Table& table, const Rec& record, bool exists) {
        bool found = false;
        // Status alone decides the result; a failure goes to m_db.fail, whose result is returned.
        Status status = exists ? table.updateByKey(record, found) : table.insert(record);
        return status ? true : m_db.fail(status);
    }

    CDb& m_db;
    BoundSql m_sql;
    CAufmassblatt& m_aufmassblatt;
    int64_t m_erste = 1;
    // First number behind the ones this sheet holds; the points from here on belong to others.
    int64_t m_grenze = 1;
    bool m_gespeichert = false;
};

} // namespace

// Objects count like rows for paging. Example with 20 rows per page: 20 rows and no objects give 1
// + 19/20 = 1; 21 rows give 2; 0 rows and 0 objects give 1 + (-1)/20 = 1, as integer division
// truncates toward zero.
int aufmassblattPageCount(int rows, int objects) {
    return 1 + (rows + objects - 1) / kAufmassblattRowsPerPage;
}

std::optional<SavedAufmassblatt> saveAufmassblatt(CDb& db, CAufmassblatt& aufmassblatt,
                                                  std::span<const AufmassblattRow> rows) {
    // failed restores this flag, so a failed save does not leave the database marked changed by
    // its own steps.
    const bool changedBefore = db.isChanged();
    // Every step works on this copy; the caller's sheet is only assigned after the commit.
    CAufmassblatt working = aufmassblatt;
    auto failed = [&]() -> std::optional<SavedAufmassblatt> {
        db.setChanged(changedBefore);
        db.messenger().message(kNichtBearbeitet, Icon::Warning);
        return std::nullopt;
    };

    store::Transaction transaction(db.database());
    if (!transaction.status()) {
        db.fail(transaction.status());
        // Each early return from here on leaves the transaction without a commit.
        return failed();
    }
    AufmassblattSaver saver(db, working);
    const int count = static_cast<int>(rows.size());
    if (!saver.aufmassblattRecord() || !saver.numbersHeld() || !saver.makeRoom(count) ||
        !saver.storeRows(rows) || !saver.deleteUnused(count) || !saver.changeDate())
        return failed();
    BLObjektList objects;
    // Loaded inside the transaction, so a failure here also abandons the whole save.
    if (!db.loadObjects(working.Bauleistung_ID, objects))
        return failed();
    if (Status status = transaction.commit(); !status) {
        db.fail(status);
        return failed();
    }
    db.setChanged(true);
    aufmassblatt = working;
    // The page count adds the objects that countStartingIn finds over the sheet's station range.
    return SavedAufmassblatt{
        saver.ersteNummer(), count,
        aufmassblattPageCount(count, objects.countStartingIn(working.Station_Anfang, working.Station_Ende))};
}

} // namespace tessarin
