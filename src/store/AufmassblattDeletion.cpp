#include "store/AufmassblattDeletion.h"

#include "store/BoundSql.h"

namespace tessarin {

using store::Status;

namespace {

// The points first, while the rows still say which numbers the sheet held.
constexpr const char* kPunkteLoeschen =
    "DELETE FROM \"Messpunkt\" WHERE \"Bauleistung_ID\" = ?1 AND \"LfdNr\" IN "
    "(SELECT \"LfdNr\" FROM \"Messung\" WHERE \"Aufmassblatt_ID\" = ?2)";
// Every row of the sheet goes, also one whose point is missing: left behind, it would turn up
// on the next sheet that is given this identifier.
constexpr const char* kZeilenLoeschen = "DELETE FROM \"Messung\" WHERE \"Aufmassblatt_ID\" = ?1";
constexpr const char* kBlattLoeschen = "DELETE FROM \"Aufmassblatt\" WHERE \"Aufmassblatt_ID\" = ?1";
// Sheet numbers are not unique in the store, so the later sheets move down in one statement.
constexpr const char* kNachruecken =
    "UPDATE \"Aufmassblatt\" SET \"LfdNr\" = \"LfdNr\" - 1 WHERE \"Bauleistung_ID\" = ?1 AND \"LfdNr\" > ?2";

} // namespace

bool deleteAufmassblatt(CDb& db, int32_t aufmassblattId) {
    CAufmassblatt aufmassblatt;
    aufmassblatt.Aufmassblatt_ID = aufmassblattId;
    if (!db.read(aufmassblatt))
        return false;

    store::Transaction transaction(db.database());
    if (!transaction.status())
        return db.fail(transaction.status());
    BoundSql sql(db);
    const int64_t bauleistung = aufmassblatt.Bauleistung_ID, blatt = aufmassblatt.Aufmassblatt_ID;
    if (!sql.run(kPunkteLoeschen, {bauleistung, blatt}, "Delete") ||
        !sql.run(kZeilenLoeschen, {blatt}, "Delete") || !sql.run(kBlattLoeschen, {blatt}, "Delete") ||
        !sql.run(kNachruecken, {bauleistung, int64_t{aufmassblatt.LfdNr}}, "Update"))
        return false;
    if (Status status = transaction.commit(); !status)
        return db.fail(status);
    db.setChanged(true);
    return true;
}

} // namespace tessarin
