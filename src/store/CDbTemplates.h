/*
 * Supplies the members of CDb that are generic over the record type. tableFor picks the table
 * member for a record type at compile time, and kAssignsId, assignedId and kStampsChange tell the
 * members which records get store-given identifiers and change times. add, addWithFreeId, update,
 * remove and list each look up that table, call it, turn a failed Status into fail() and set the
 * changed flag after a successful write. findOrAddIn serves the reference lists of CDb.cpp by
 * scanning a table once for both a match and the smallest unused identifier.
 */
#pragma once

// Template members of CDb. Only the files of the store that instantiate them include this; every
// other file sees the explicit instantiations declared in CDb.h.

#include "store/CDb.h"

namespace tessarin {

namespace cdb_detail {

// Records whose identifier add and addWithFreeId fill in and whose creation and change times they
// set.
template <class Rec>
constexpr bool kAssignsId = std::is_same_v<Rec, CBaumassnahme> || std::is_same_v<Rec, CBauleistung> ||
                            std::is_same_v<Rec, CAufmassblatt> || std::is_same_v<Rec, CAbrBereich>;

inline int32_t& assignedId(CBaumassnahme& r) {
    return r.Baumassnahme_ID;
}
inline int32_t& assignedId(CBauleistung& r) {
    return r.Bauleistung_ID;
}
inline int32_t& assignedId(CAufmassblatt& r) {
    return r.Aufmassblatt_ID;
}
// Billing areas use a 16-bit identifier and the other three use 32 bits; callers narrow to
// whichever type this returns.
inline int16_t& assignedId(CAbrBereich& r) {
    return r.AbrBer_ID;
}

// Projects, work items and billing areas carry a change time that a writing update renews.
template <class Rec>
constexpr bool kStampsChange = std::is_same_v<Rec, CBaumassnahme> || std::is_same_v<Rec, CBauleistung> ||
                               std::is_same_v<Rec, CAbrBereich>;

} // namespace cdb_detail

// Each branch returns a different table type, which auto& allows because only one branch is
// compiled; a record with no table stops the build at the static_assert.
template <class Rec> auto& CDb::tableFor() {
    if constexpr (std::is_same_v<Rec, CBaumassnahme>)
        return m_baumassnahme;
    else if constexpr (std::is_same_v<Rec, CBauleistung>)
        return m_bauleistung;
    else if constexpr (std::is_same_v<Rec, CAufmassblatt>)
        return m_aufmassblatt;
    else if constexpr (std::is_same_v<Rec, CMessung>)
        return m_messung;
    else if constexpr (std::is_same_v<Rec, CMesspunkt>)
        return m_messpunkt;
    else if constexpr (std::is_same_v<Rec, CBLObjekt>)
        return m_objekt;
    else if constexpr (std::is_same_v<Rec, CAbrBereich>)
        return m_abrBer;
    else if constexpr (std::is_same_v<Rec, CAbzugsberechnung>)
        return m_abzug;
    else if constexpr (std::is_same_v<Rec, CStandard>)
        return m_standard;
    else if constexpr (std::is_same_v<Rec, CAuftraggeber>)
        return m_ag;
    else if constexpr (std::is_same_v<Rec, CAuftragnehmer>)
        return m_an;
    else if constexpr (std::is_same_v<Rec, CGegenpol>)
        return m_gegenpol;
    else if constexpr (std::is_same_v<Rec, CGeraetetyp>)
        return m_geraetetyp;
    else if constexpr (std::is_same_v<Rec, CLZA>)
        return m_lza;
    else if constexpr (std::is_same_v<Rec, CMessmethode>)
        return m_messmethode;
    else if constexpr (std::is_same_v<Rec, COrt>)
        return m_ort;
    else if constexpr (std::is_same_v<Rec, CQSNr>)
        return m_qsnr;
    else if constexpr (std::is_same_v<Rec, CWaehrung>)
        return m_waehrung;
    else if constexpr (std::is_same_v<Rec, CTPDData>)
        return m_tpd;
    else if constexpr (std::is_same_v<Rec, CZTVTData>)
        return m_ztvt;
    else if constexpr (std::is_same_v<Rec, CZTVAData>)
        return m_ztva;
    else if constexpr (std::is_same_v<Rec, CVersion>)
        return m_version;
    else
        static_assert(sizeof(Rec) == 0, "no table holds this record");
}

template <class Rec> bool CDb::read(Rec& record) {
    // A copy of the record serves as the output, so its key fields are already set; the caller's
    // record changes only when a row is found.
    Rec stored = record;
    bool found = false;
    if (store::Status status = tableFor<Rec>().findByKey(record, stored, found); !status)
        return fail(status);
    if (found)
        record = stored;
    return found;
}

template <class Rec> bool CDb::add(Rec& record) {
    auto& table = tableFor<Rec>();
    if constexpr (cdb_detail::kAssignsId<Rec>) {
        int64_t highest = 0;
        bool empty = true;
        if (store::Status status = table.maxKey(highest, empty); !status)
            return fail(status);
        auto& id = cdb_detail::assignedId(record);
        // An empty table always starts at 0, even over a given identifier; kNoId takes highest +
        // 1, e.g. 8 when the largest stored key is 7.
        if (empty)
            id = 0;
        else if (id == kNoId)
            id = static_cast<std::remove_reference_t<decltype(id)>>(highest + 1);
        // Creation and change times are both set to now, also when a given identifier is kept.
        record.angelegt_am = record.geaendert_am = now();
    }
    if (store::Status status = table.insert(record); !status)
        return fail(status);
    m_changed = true;
    return true;
}

template <class Rec> bool CDb::freeId(int64_t& id) {
    std::vector<int64_t> used;
    if (store::Status status = tableFor<Rec>().keyValues(used); !status)
        return fail(status);
    id = 0;
    // The candidate moves up each time it meets a used value: keys 0, 1 and 3 give 2, and no keys
    // give 0.
    for (int64_t value : used)
        if (value == id)
            ++id;
    return true;
}

template <class Rec> bool CDb::addWithFreeId(Rec& record) {
    static_assert(cdb_detail::kAssignsId<Rec>);
    int64_t id = 0;
    if (!freeId<Rec>(id))
        return false;
    auto& target = cdb_detail::assignedId(record);
    // The free identifier is narrowed to the type of the record's identifier.
    target = static_cast<std::remove_reference_t<decltype(target)>>(id);
    record.angelegt_am = record.geaendert_am = now();
    if (store::Status status = tableFor<Rec>().insert(record); !status)
        return fail(status);
    m_changed = true;
    return true;
}

template <class Rec> bool CDb::update(Rec& record) {
    auto& table = tableFor<Rec>();
    Rec stored{};
    bool found = false;
    if (store::Status status = table.findByKey(record, stored, found); !status)
        return fail(status);
    if (!found)
        return false;
    // Compared before the change time is stamped, so an unchanged record keeps its old time and
    // the flag stays as it was.
    if (stored == record)
        return true;
    Rec changed = record;
    if constexpr (cdb_detail::kStampsChange<Rec>)
        changed.geaendert_am = now();
    if (store::Status status = table.updateByKey(changed, found); !status)
        return fail(status);
    // The caller sees the stamped time only after the store has taken the row.
    record = changed;
    m_changed = true;
    return true;
}

template <class Rec> bool CDb::remove(const Rec& record) {
    store::Transaction transaction(m_db);
    if (!transaction.status())
        return fail(transaction.status());
    // Dependent rows go first and all deletions share one transaction; a failure at any step
    // returns before commit.
    if constexpr (std::is_same_v<Rec, CBauleistung>) {
        if (!removeContentsOf(record.Bauleistung_ID))
            return false;
    } else if constexpr (std::is_same_v<Rec, CBaumassnahme>) {
        std::vector<CBauleistung> bauleistungen;
        if (!list(store::ListQuery::where("Baumassnahme_ID", record.Baumassnahme_ID), bauleistungen))
            return false;
        // Each work item of the project loses its contents and then its own row before the project
        // row is deleted below.
        for (const CBauleistung& bauleistung : bauleistungen) {
            bool found = false;
            if (!removeContentsOf(bauleistung.Bauleistung_ID))
                return false;
            if (store::Status status = m_bauleistung.deleteByKey(bauleistung, found); !status)
                return fail(status);
        }
    }
    bool found = false;
    if (store::Status status = tableFor<Rec>().deleteByKey(record, found); !status)
        return fail(status);
    if (store::Status status = transaction.commit(); !status)
        return fail(status);
    // A key with no stored row returns false and leaves the flag alone.
    if (found)
        m_changed = true;
    return found;
}

template <class Rec> bool CDb::list(const store::ListQuery& query, std::vector<Rec>& out) {
    if (store::Status status = tableFor<Rec>().selectList(query, out); !status)
        return fail(status);
    return true;
}

template <class Table, class Rec, class Equal>
int CDb::findOrAddIn(Table& table, const Rec& entry, Equal equal, int16_t Rec::*id) {
    return findOrAddIn(table, entry, equal, id, entry);
}

template <class Table, class Rec, class Equal>
int CDb::findOrAddIn(Table& table, const Rec& entry, Equal equal, int16_t Rec::*id, Rec added) {
    int found = -1;
    int16_t counter = 0;
    store::ListQuery ascending;
    // Ascending key order lets one pass find the smallest unused identifier.
    ascending.orderBy(Table::kPrimaryKey.front());
    store::Status status = table.forEach(ascending, [&](Rec& stored) {
        // Only the first match is kept, but the scan goes on to finish the count; keys 0, 1, 2 and
        // 4 leave counter at 3, the identifier a new entry gets.
        if (found < 0 && equal(stored, entry))
            found = stored.*id;
        if (stored.*id == counter)
            ++counter;
    });
    // The comma operator reports the failure and then yields -1.
    if (!status)
        return fail(status), -1;
    if (found >= 0)
        return found;
    added.*id = counter;
    if (store::Status inserted = table.insert(added); !inserted)
        return fail(inserted), -1;
    m_changed = true;
    return counter;
}

} // namespace tessarin
