/*
 * Adds columns to tables and reports the ones that fail in one warning, made of
 * kFelderNichtErstellt followed by "table:field;" items.
 */
#include "dbmaint/UpdateFields.h"

#include "store/TableEdit.h"

#include <string>

namespace tessarin {
namespace {

std::string failedField(std::string_view table, const store::FieldDef& field) {
    // Each failed field becomes a "table:name;" item, e.g. "Version:Datum;", so that several can
    // be joined into one list.
    return std::string(table) + ":" + std::string(field.name) + ";";
}

} // namespace

bool addFields(store::Database& db, Messenger& messenger, std::string_view table,
               std::span<const store::FieldDef> fields) {
    for (const store::FieldDef& field : fields)
        if (!store::addColumn(db, table, field)) {
            messenger.message(kFelderNichtErstellt + failedField(table, field), Icon::Warning);
            return false;
        }
    return true;
}

bool addEachField(store::Database& db, Messenger& messenger, std::span<const TableField> fields) {
    std::string failed;
    for (const TableField& entry : fields)
        if (!store::addColumn(db, entry.table, entry.field))
            failed += failedField(entry.table, entry.field);
    // Success is judged by the collected text: any failure leaves at least one "table:name;" item
    // in it.
    if (failed.empty())
        return true;
    messenger.message(kFelderNichtErstellt + failed, Icon::Warning);
    return false;
}

} // namespace tessarin
