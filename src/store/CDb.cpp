/*
 * Holds the non-template operations of the record store: opening and closing the database,
 * reporting store failures through the Messenger, reading and writing single special rows, looking
 * up or adding reference-list entries, and loading or saving a work item's objects and points.
 * Each operation calls a table member or BoundSql and turns a failed Status into fail(), so
 * callers see only true or false, or -1 where an identifier is returned. Writing operations set
 * m_changed once the store has accepted the change; saveObjects does so only after its transaction
 * commits.
 */
#include "store/CDb.h"

#include "store/BoundSql.h"
#include "store/CDbTemplates.h"

#include <ctime>

namespace tessarin {

using store::ListQuery;
using store::Status;

// The default clock is the system time in whole seconds, narrowed to 32 bits; setClock replaces
// it.
CDb::CDb(Messenger& messenger)
    : m_messenger(messenger), m_clock([] { return static_cast<int32_t>(std::time(nullptr)); }) {}

Status CDb::open(const std::string& path, const std::string& password, bool exclusive) {
    // Closing first resets the statements every table has prepared for any database opened before.
    close();
    // The file must already exist, because create is off.
    return m_db.open(path, password, {.exclusive = exclusive, .create = false});
}

void CDb::close() {
    // A fold expression calls resetStatements on every table in turn, so none keeps a statement
    // tied to the database that is closed next.
    auto reset = [](auto&... tables) { (tables.resetStatements(), ...); };
    reset(m_baumassnahme, m_bauleistung, m_aufmassblatt, m_messung, m_messpunkt, m_objekt, m_abrBer, m_abzug,
          m_standard, m_ag, m_an, m_gegenpol, m_geraetetyp, m_lza, m_messmethode, m_ort, m_qsnr, m_tl1, m_tl2,
          m_tl3, m_waehrung, m_tpd, m_ztvt, m_ztva, m_version);
    m_db.close();
}

bool CDb::fail(const Status& status) {
    // Always returns false, so a caller can write return fail(status) in one step.
    m_messenger.message(status.error().text(), Icon::Error);
    return false;
}

bool CDb::readAufmassblatt(int32_t bauleistungId, int16_t lfdNr, CAufmassblatt& aufmassblatt) {
    CAufmassblatt key;
    key.Bauleistung_ID = bauleistungId;
    key.LfdNr = lfdNr;
    CAufmassblatt stored;
    bool found = false;
    // The lookup goes by the sheet's position within its work item, not by its own identifier.
    if (Status status = m_aufmassblatt.findBySecondaryKey(key, stored, found); !status)
        return fail(status);
    // When nothing is found the output is left as it was and false is returned, just as on a
    // failure; only a failure also shows a message.
    if (found)
        aufmassblatt = stored;
    return found;
}

// Called by remove inside its transaction; each step returns false at once when it fails.
bool CDb::removeContentsOf(int32_t bauleistungId) {
    // The rows of all its sheets at once, while the sheets still say which they are.
    if (!BoundSql(*this).run(
            "DELETE FROM \"Messung\" WHERE \"Aufmassblatt_ID\" IN "
            "(SELECT \"Aufmassblatt_ID\" FROM \"Aufmassblatt\" WHERE \"Bauleistung_ID\" = ?1)",
            {int64_t{bauleistungId}}, "Delete"))
        return false;
    // The remaining tables carry the work item's identifier themselves, so one condition serves
    // them all.
    const ListQuery ofBauleistung = ListQuery::where("Bauleistung_ID", bauleistungId);
    auto drop = [&](auto& table) {
        Status status = table.deleteWhere(ofBauleistung);
        // The && chain below stops at the first table whose delete fails, leaving the later tables
        // untouched.
        return status.ok() || fail(status);
    };
    return drop(m_aufmassblatt) && drop(m_messpunkt) && drop(m_objekt) && drop(m_abrBer) && drop(m_abzug);
}

bool CDb::readStandard(CStandard& standard) {
    std::vector<CStandard> rows;
    if (!list(ListQuery{}, rows))
        return false;
    // An empty table gives false without a message.
    if (rows.empty())
        return false;
    standard = rows.front();
    return true;
}

bool CDb::writeStandard(const CStandard& standard) {
    // When the table can't be opened or holds no row, the defaults are inserted as a new row;
    // otherwise open has loaded the current row into m_rec.
    if (!m_standard.open().ok() || m_standard.isEOF()) {
        if (Status status = m_standard.insert(standard); !status)
            return fail(status);
        m_changed = true;
        return true;
    }
    // An equal row writes nothing and leaves the changed flag alone.
    if (m_standard.m_rec == standard)
        return true;
    m_standard.m_rec = standard;
    if (Status status = m_standard.update(); !status)
        return fail(status);
    m_changed = true;
    return true;
}

int CDb::findOrAdd(const CAuftraggeber& entry) {
    return findOrAddIn(
        m_ag, entry,
        [](const CAuftraggeber& a, const CAuftraggeber& b) {
            // Only the three name lines decide a match; the other fields of a stored entry are
            // ignored.
            return a.AG1 == b.AG1 && a.AG2 == b.AG2 && a.AG3 == b.AG3;
        },
        &CAuftraggeber::Auftraggeber_ID);
}

int CDb::findOrAdd(const CAuftragnehmer& entry) {
    return findOrAddIn(
        m_an, entry,
        [](const CAuftragnehmer& a, const CAuftragnehmer& b) {
            return a.AN1 == b.AN1 && a.AN2 == b.AN2 && a.AN3 == b.AN3;
        },
        &CAuftragnehmer::Auftragnehmer_ID);
}

int CDb::findOrAdd(const CGegenpol& entry) {
    return findOrAddIn(
        m_gegenpol, entry, [](const CGegenpol& a, const CGegenpol& b) { return a.Gegenpol == b.Gegenpol; },
        &CGegenpol::Gegenpol_ID);
}

int CDb::findOrAdd(const CGeraetetyp& entry) {
    // The type text is what the lists show; a new entry without one is kept as a single blank
    // so it stays visible and selectable.
    CGeraetetyp added = entry;
    // Matching below uses the entry as given; only the row that gets stored carries the blank.
    if (added.Geraetetyp.empty())
        added.Geraetetyp = " ";
    return findOrAddIn(
        m_geraetetyp, entry,
        [](const CGeraetetyp& a, const CGeraetetyp& b) {
            return a.Geraetetyp == b.Geraetetyp && a.Geraetename == b.Geraetename &&
                   a.Lastcalib == b.Lastcalib;
        },
        &CGeraetetyp::Geraetetyp_ID, added);
}

int CDb::findOrAdd(const CLZA& entry) {
    return findOrAddIn(
        m_lza, entry, [](const CLZA& a, const CLZA& b) { return a.LZA == b.LZA; }, &CLZA::LZA_ID);
}

int CDb::findOrAdd(const CMessmethode& entry) {
    return findOrAddIn(
        m_messmethode, entry,
        [](const CMessmethode& a, const CMessmethode& b) { return a.Messmethode == b.Messmethode; },
        &CMessmethode::Messmethode_ID);
}

int CDb::findOrAdd(const COrt& entry) {
    return findOrAddIn(
        m_ort, entry, [](const COrt& a, const COrt& b) { return a.Ort == b.Ort; }, &COrt::Ort_ID);
}

int CDb::findOrAdd(const CQSNr& entry) {
    return findOrAddIn(
        m_qsnr, entry, [](const CQSNr& a, const CQSNr& b) { return a.QSNr == b.QSNr; }, &CQSNr::QSNr_ID);
}

int CDb::findOrAdd(const CTPDData& entry) {
    return findOrAddIn(
        m_tpd, entry,
        [](const CTPDData& a, const CTPDData& b) {
            return a.Vorschrift == b.Vorschrift && a.Fassung == b.Fassung;
        },
        &CTPDData::TPD_ID);
}

int CDb::findOrAdd(const CZTVTData& entry) {
    return findOrAddIn(
        m_ztvt, entry,
        [](const CZTVTData& a, const CZTVTData& b) {
            return a.Vorschrift == b.Vorschrift && a.Fassung == b.Fassung && a.eigene_Def == b.eigene_Def &&
                   a.ED_ATS == b.ED_ATS && a.AD_ATS == b.AD_ATS;
        },
        &CZTVTData::ZTVT_ID);
}

int CDb::findOrAdd(const CZTVAData& entry) {
    // Every stored field but the identifier and the proposed base-course edition.
    auto equal = [](const CZTVAData& a, const CZTVAData& b) {
        CZTVAData x = a, y = b;
        // Both identifiers are cleared in the copies, so operator== compares everything else; two
        // editions differing only in def_ZTVT_ID count as equal.
        x.ZTV_Asphalt_ID = y.ZTV_Asphalt_ID = kNoId;
        x.def_ZTVT_ID = y.def_ZTVT_ID = kNoId;
        return x == y;
    };
    return findOrAddIn(m_ztva, entry, equal, &CZTVAData::ZTV_Asphalt_ID);
}

int CDb::findOrAddTeilleistung(int which, const std::string& text) {
    CTeilleistung entry;
    entry.Teilleistung = text;
    auto equal = [](const CTeilleistung& a, const CTeilleistung& b) {
        return a.Teilleistung == b.Teilleistung;
    };
    // Selects one of the three sub-item tables; any other value returns -1 without a message.
    switch (which) {
    case 1:
        return findOrAddIn(m_tl1, entry, equal, &CTeilleistung::Teilleistung_ID);
    case 2:
        return findOrAddIn(m_tl2, entry, equal, &CTeilleistung::Teilleistung_ID);
    case 3:
        return findOrAddIn(m_tl3, entry, equal, &CTeilleistung::Teilleistung_ID);
    }
    return -1;
}

bool CDb::listTeilleistung(int which, std::vector<CTeilleistung>& out) {
    Status status;
    switch (which) {
    case 1:
        status = m_tl1.selectList(ListQuery{}, out);
        break;
    case 2:
        status = m_tl2.selectList(ListQuery{}, out);
        break;
    case 3:
        status = m_tl3.selectList(ListQuery{}, out);
        break;
    // An unknown table number gives false without a message.
    default:
        return false;
    }
    return status ? true : fail(status);
}

bool CDb::loadObjects(int32_t bauleistungId, BLObjektList& objects) {
    std::vector<CBLObjekt> rows;
    if (!list(ListQuery::where("Bauleistung_ID", bauleistungId), rows))
        return false;
    objects = BLObjektList(std::move(rows));
    return true;
}

bool CDb::saveObjects(int32_t bauleistungId, const BLObjektList& objects) {
    // Deleting and reinserting share one transaction; any return before commit leaves it
    // uncommitted.
    store::Transaction transaction(m_db);
    if (!transaction.status())
        return fail(transaction.status());
    if (Status status = m_objekt.deleteWhere(ListQuery::where("Bauleistung_ID", bauleistungId)); !status)
        return fail(status);
    for (int i = 0; i < objects.size(); ++i) {
        CBLObjekt row = objects[i];
        row.Bauleistung_ID = bauleistungId;
        // Numbers follow list position from 1: the third object in the list is stored with LfdNr
        // 3, whatever number it had.
        row.LfdNr = static_cast<int16_t>(i + 1);
        if (Status status = m_objekt.insert(row); !status)
            return fail(status);
    }
    if (Status status = transaction.commit(); !status)
        return fail(status);
    // Marked changed only after a successful commit.
    m_changed = true;
    return true;
}

bool CDb::countPoints(int32_t bauleistungId, int64_t& count) {
    // Zeroed first, so a failed count leaves 0.
    count = 0;
    if (Status status = m_messpunkt.count(ListQuery::where("Bauleistung_ID", bauleistungId), count); !status)
        return fail(status);
    return true;
}

bool CDb::loadPointList(const CBauleistung& bauleistung, MesspunktList& points,
                        int32_t leaveOutAufmassblatt) {
    // Straight into the list, which has room for all of them: a hundred thousand points are
    // neither copied through a vector first nor moved as the list grows.
    const ListQuery ofBauleistung = ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID);
    int64_t pointCount = 0;
    if (Status status = m_messpunkt.count(ofBauleistung, pointCount); !status)
        return fail(status);
    // The work item's SpAuswertung and Deckschicht_ID go in together with the size just counted.
    points.reset({bauleistung.SpAuswertung, bauleistung.Deckschicht_ID}, static_cast<size_t>(pointCount));
    // Each point is moved out of the cursor's record into the list, in LfdNr order.
    if (Status status = m_messpunkt.forEach(ListQuery(ofBauleistung).orderBy("LfdNr"),
                                            [&](CMesspunkt& point) { points.addPoint(std::move(point)); });
        !status)
        return fail(status);
    std::vector<CAufmassblatt> aufmassblaetter;
    if (!list(ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID), aufmassblaetter))
        return false;
    // One vector is reused for the rows of every sheet.
    std::vector<CMessung> measurements;
    for (const CAufmassblatt& aufmassblatt : aufmassblaetter) {
        // The sheet being edited contributes neither its rows nor its own entry.
        if (aufmassblatt.Aufmassblatt_ID == leaveOutAufmassblatt)
            continue;
        // In the order of the key's index: a sheet's rows name distinct points, so their order
        // changes nothing, and store order would make the database sort every sheet's rows.
        if (!list(ListQuery::where("Aufmassblatt_ID", aufmassblatt.Aufmassblatt_ID).orderBy("LfdNr"),
                  measurements))
            return false;
        // Each sheet is added together with the rows just read for it.
        points.addAufmassblatt(aufmassblatt, measurements);
    }
    return true;
}

} // namespace tessarin
