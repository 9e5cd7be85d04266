/*
 * Gathers the definition of every table into one list, built on the first call and shared
 * afterwards. createSchema and verifySchema both walk this list. createSchema runs each table's
 * create statements in order inside one transaction. The first failing statement returns at once,
 * and the uncommitted transaction is rolled back when it goes out of scope, so a failed creation
 * leaves none of the tables behind.
 */
#include "store/Schema.h"

#include "store/BauleistungTables.h"
#include "store/ReferenceTables.h"

namespace tessarin::store {

const std::vector<const TableDef*>& allTables() {
    // A function-local static, built once on first use; its order is the order in which tables are
    // created.
    static const std::vector<const TableDef*> tables{
        &CTable_Baumassnahme::tableDef(), &CTable_Bauleistung::tableDef(),
        &CTable_Aufmassblatt::tableDef(), &CTable_Messung::tableDef(),
        &CTable_Messpunkt::tableDef(),    &CTable_Objekt::tableDef(),
        &CTable_AbrBer::tableDef(),       &CTable_Abzugsberechnung::tableDef(),
        &CTable_Standard::tableDef(),     &CTable_AG::tableDef(),
        &CTable_AN::tableDef(),           &CTable_Gegenpol::tableDef(),
        &CTable_Geraetetyp::tableDef(),   &CTable_LZA::tableDef(),
        &CTable_Messmethode::tableDef(),  &CTable_Ort::tableDef(),
        &CTable_QSNr::tableDef(),         &CTable_TL1::tableDef(),
        &CTable_TL2::tableDef(),          &CTable_TL3::tableDef(),
        &CTable_Waehrung::tableDef(),     &CTable_TPD::tableDef(),
        &CTable_ZTVT::tableDef(),         &CTable_ZTVA::tableDef(),
        &CTable_Version::tableDef(),
    };
    return tables;
}

Status createSchema(Database& db) {
    Transaction transaction(db);
    if (!transaction.status().ok())
        return transaction.status();
    // Returning early skips commit, so the Transaction destructor rolls back every table created
    // so far.
    for (const TableDef* table : allTables())
        for (const std::string& sql : table->createStatements())
            if (Status status = db.execute(sql, "CreateTable"); !status)
                return status;
    return transaction.commit();
}

} // namespace tessarin::store
