#pragma once

#include "core/messenger/Messenger.h"
#include "core/model/BLObjektList.h"
#include "core/model/MesspunktList.h"
#include "store/BauleistungTables.h"
#include "store/ReferenceTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace tessarin {

// The one place through which the program reads and writes its records. Every operation
// reports a store failure through the Messenger ("DAO error ...") and returns false; every
// add, every update that writes and every delete marks the database as changed.
class CDb {
public:
    explicit CDb(Messenger& messenger);

    store::Status open(const std::string& path, const std::string& password, bool exclusive = true);
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    store::Database& database() { return m_db; }
    Messenger& messenger() { return m_messenger; }

    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    // Seconds since 1970 used for creation and change times (replaceable for tests).
    void setClock(std::function<int32_t()> clock) { m_clock = std::move(clock); }
    int32_t now() const { return m_clock(); }

    // ---- single records ----

    // Exact seek on the primary key of `record`; fills it when found.
    template <class Rec> bool read(Rec& record);
    bool readAufmassblatt(int32_t bauleistungId, int16_t lfdNr, CAufmassblatt& aufmassblatt);

    // Projects, work items, sheets and billing areas: 0 in an empty table, highest + 1 for an
    // identifier of -1, a given identifier kept. Other tables take the record's key as it is.
    template <class Rec> bool add(Rec& record);
    // Imported projects' work items, sheets and billing areas take the smallest identifier that
    // no stored row uses.
    template <class Rec> bool addWithFreeId(Rec& record);
    // Writes nothing when the stored row is equal; otherwise rewrites it (with a new change time
    // for projects, work items and billing areas). False when no row has the key.
    template <class Rec> bool update(Rec& record);
    // Deleting a work item deletes its sheets first, deleting a project its work items.
    template <class Rec> bool remove(const Rec& record);

    bool readStandard(CStandard& standard);
    // Writes the defaults row back only where it differs from the stored one.
    bool writeStandard(const CStandard& standard);

    // ---- reference lists and rule editions ----

    // Identifier of the first stored entry equal to `entry`, or of the entry added under the
    // smallest free identifier; -1 on failure.
    int findOrAdd(const CAuftraggeber& entry);
    int findOrAdd(const CAuftragnehmer& entry);
    int findOrAdd(const CGegenpol& entry);
    int findOrAdd(const CGeraetetyp& entry);
    int findOrAdd(const CLZA& entry);
    int findOrAdd(const CMessmethode& entry);
    int findOrAdd(const COrt& entry);
    int findOrAdd(const CQSNr& entry);
    int findOrAdd(const CTPDData& entry);
    int findOrAdd(const CZTVTData& entry);
    int findOrAdd(const CZTVAData& entry);
    int findOrAddTeilleistung(int which, const std::string& text);

    // ---- lists ----

    template <class Rec> bool list(const store::ListQuery& query, std::vector<Rec>& out);
    bool listTeilleistung(int which, std::vector<CTeilleistung>& out);

    // Objects of a work item, sorted and numbered.
    bool loadObjects(int32_t bauleistungId, BLObjektList& objects);
    // Replaces the stored objects of a work item by the list, numbered in list order.
    bool saveObjects(int32_t bauleistungId, const BLObjektList& objects);

    // Builds the point list of a work item from its points, sheets and rows; one sheet can be
    // left out (the one being edited).
    bool loadPointList(const CBauleistung& bauleistung, MesspunktList& points,
                       int32_t leaveOutAufmassblatt = kNoId);
    // How many measuring points a work item has, counted by the store without reading them.
    bool countPoints(int32_t bauleistungId, int64_t& count);

    // Reports a store failure the standard way and returns false.
    bool fail(const store::Status& status);

private:
    template <class Rec> auto& tableFor();
    // `added` is what gets stored when nothing matches; by default the entry itself.
    template <class Table, class Rec, class Equal>
    int findOrAddIn(Table& table, const Rec& entry, Equal equal, int16_t Rec::*id);
    template <class Table, class Rec, class Equal>
    int findOrAddIn(Table& table, const Rec& entry, Equal equal, int16_t Rec::*id, Rec added);
    template <class Rec> bool freeId(int64_t& id);
    // Everything that belongs to a work item besides its own row: the sheets with their
    // measurement rows, the measuring points, objects, billing areas and the deduction record.
    // Left behind, they would turn up again under the next work item that gets this identifier.
    bool removeContentsOf(int32_t bauleistungId);

    Messenger& m_messenger;
    store::Database m_db;
    bool m_changed = false;
    std::function<int32_t()> m_clock;

    store::CTable_Baumassnahme m_baumassnahme{m_db};
    store::CTable_Bauleistung m_bauleistung{m_db};
    store::CTable_Aufmassblatt m_aufmassblatt{m_db};
    store::CTable_Messung m_messung{m_db};
    store::CTable_Messpunkt m_messpunkt{m_db};
    store::CTable_Objekt m_objekt{m_db};
    store::CTable_AbrBer m_abrBer{m_db};
    store::CTable_Abzugsberechnung m_abzug{m_db};
    store::CTable_Standard m_standard{m_db};
    store::CTable_AG m_ag{m_db};
    store::CTable_AN m_an{m_db};
    store::CTable_Gegenpol m_gegenpol{m_db};
    store::CTable_Geraetetyp m_geraetetyp{m_db};
    store::CTable_LZA m_lza{m_db};
    store::CTable_Messmethode m_messmethode{m_db};
    store::CTable_Ort m_ort{m_db};
    store::CTable_QSNr m_qsnr{m_db};
    store::CTable_TL1 m_tl1{m_db};
    store::CTable_TL2 m_tl2{m_db};
    store::CTable_TL3 m_tl3{m_db};
    store::CTable_Waehrung m_waehrung{m_db};
    store::CTable_TPD m_tpd{m_db};
    store::CTable_ZTVT m_ztvt{m_db};
    store::CTable_ZTVA m_ztva{m_db};
    store::CTable_Version m_version{m_db};
};

// The records that have a table of their own. The template members above are compiled once for
// each of them in CDbInstances.cpp instead of in every file that reads or writes a record: they
// pull in the whole statement and cursor machinery of the store.
// clang-format off
#define TESSARIN_CDB_RECORDS(X)                                                                       \
    X(CBaumassnahme) X(CBauleistung) X(CAufmassblatt) X(CMessung) X(CMesspunkt) X(CBLObjekt)          \
    X(CAbrBereich) X(CAbzugsberechnung) X(CStandard) X(CAuftraggeber) X(CAuftragnehmer) X(CGegenpol)  \
    X(CGeraetetyp) X(CLZA) X(CMessmethode) X(COrt) X(CQSNr) X(CWaehrung) X(CTPDData) X(CZTVTData)      \
    X(CZTVAData) X(CVersion)
// clang-format on
// Projects, work items, sheets and billing areas are given identifiers by the store.
#define TESSARIN_CDB_RECORDS_WITH_ID(X) X(CBaumassnahme) X(CBauleistung) X(CAufmassblatt) X(CAbrBereich)

#define TESSARIN_CDB_MEMBERS(Rec, prefix)                                                                    \
    prefix template bool CDb::read<Rec>(Rec&);                                                               \
    prefix template bool CDb::add<Rec>(Rec&);                                                                \
    prefix template bool CDb::update<Rec>(Rec&);                                                             \
    prefix template bool CDb::remove<Rec>(const Rec&);                                                       \
    prefix template bool CDb::list<Rec>(const store::ListQuery&, std::vector<Rec>&);
#define TESSARIN_CDB_EXTERN(Rec) TESSARIN_CDB_MEMBERS(Rec, extern)
#define TESSARIN_CDB_EXTERN_WITH_ID(Rec) extern template bool CDb::addWithFreeId<Rec>(Rec&);
TESSARIN_CDB_RECORDS(TESSARIN_CDB_EXTERN)
TESSARIN_CDB_RECORDS_WITH_ID(TESSARIN_CDB_EXTERN_WITH_ID)
#undef TESSARIN_CDB_EXTERN
#undef TESSARIN_CDB_EXTERN_WITH_ID

} // namespace tessarin
