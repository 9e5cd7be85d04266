/*
 * Builds a test database laid out as an earlier program version had it, so update code can run
 * against it. The constructor walks the current table definitions and drops each field that
 * addedFields lists as missing up to the requested version. It also restores a few earlier integer
 * types and the old foreign keys, creates the tables, keeps the reduced definitions in m_tables
 * and writes the version row. insert then stores only the values whose fields exist in that old
 * layout, so tests can pass the same value list for any version.
 */
#include "OldDatabase.h"

#include "store/ReferenceTables.h"
#include "store/Schema.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <variant>

namespace tessarin::test {
namespace {

// One update entry's additions to one table; a table may appear in several entries.
struct Added {
    int entry; // the last version the entry runs for: the field is missing up to it
    std::string_view table;
    std::vector<std::string_view> fields;
};

// What each update entry adds, written down once more from what the versions had, so that a
// field the update forgets shows up as a gap after updating.
const std::vector<Added>& addedFields() {
    // Built once on first use; missingUpTo scans it in order.
    static const std::vector<Added> added{
        {11, "Abrechnungsbereich", {"Station_Anfang", "Station_Ende"}},
        {12, "TPD", {"eigene_Def"}},
        {14, "Bauleistung", {"Messmethode_ID"}},
        {14,
         "Standard",
         {"Messmethode_ID", "OrtAuswertung_ID", "OrtAufmassblatt_ID", "Aufm_AG", "Aufm_AN", "Ausw_AG",
          "Ausw_AN"}},
        {15, "ZTV_Asphalt", {"def_ZTVT_ID"}},
        {17, "Bauleistung", {"Rautiefe"}},
        {18, "Aufmassblatt", {"PruefOK"}},
        {19, "Aufmassblatt", {"LastKalDate"}},
        {20, "Bauleistung", {"RautiefeOK", "BlOld"}},
        {20, "Aufmassblatt", {"Teilleistung1", "Teilleistung2", "Teilleistung3"}},
        {21, "Messung", {"Schicht4", "Schicht5"}},
        {21, "Aufmassblatt", {"MessType1", "MessType2", "MessType3", "MessType4", "MessType5"}},
        {22,
         "Bauleistung",
         {"Tragschicht2_ID", "Fundschicht_ID", "AD_Tragschicht2", "AD_Fundchicht", "Soll_Tragschicht2",
          "Soll_Fundschicht"}},
        {23, "Bauleistung", {"OZ4", "OZ5"}},
        {23, "Baumassnahme", {"OZ4", "OZ5"}},
        {23,
         "Abzugsberechnung",
         {"AEP_TS2", "Flaeche_TS2", "Teilflaeche_TS2", "Einzel_TS2", "Mittel_TS2", "Anz_TS2"}},
        {24, "Messpunkt", {"Flaeche_TS2"}},
        {27, "Bauleistung", {"LZA_Typ"}},
        {29, "Bauleistung", {"DeckSchicht48"}},
        {29, "Standard", {"DeckSchicht48"}},
        {33, "Bauleistung", {"SpAuswertung"}},
        {33, "Standard", {"SpAuswertung"}},
        {34, "Bauleistung", {"BaulosTyp", "BaulosM2", "Flags"}},
        {34, "Standard", {"BaulosTyp", "BaulosM2", "Flags"}},
        {34, "ZTV_Asphalt", {"AD_KL_DE3", "AD_KL_DE4"}},
        {35, "Messung", {"HoeheDecke", "HoeheDeckbuch", "LageZurAchse"}},
        {36, "Messung", {"Hoehe3", "Hoehe4", "Hoehe5"}},
        {37, "Auftraggeber", {"AG3"}},
        {37, "Auftragnehmer", {"AN3"}},
        {37, "Geraetetyp", {"Geraetename", "Lastcalib"}},
        {39, "Geraetetyp", {"Info"}},
        {39,
         "Aufmassblatt",
         {"GeraeteTyp_ID", "Gegenpol1", "Gegenpol2", "Gegenpol3", "Gegenpol4", "Gegenpol5"}},
    };
    return added;
}

// The version up to which the field is missing; 0 for a field every version has.
int missingUpTo(std::string_view table, std::string_view field) {
    // The first entry naming this table and field decides; for example ("Bauleistung", "Rautiefe")
    // gives 17.
    for (const Added& entry : addedFields())
        if (entry.table == table)
            for (std::string_view name : entry.fields)
                if (name == field)
                    return entry.entry;
    return 0;
}

// The relationships that Access kept between work items and the mix-type lists.
const char* const kMixConstraints =
    ", CONSTRAINT DeckschichtBauleistung FOREIGN KEY (Deckschicht_ID) REFERENCES Deckschicht (Deckschicht_ID)"
    ", CONSTRAINT BinderschichtBauleistung FOREIGN KEY (Binderschicht_ID) REFERENCES Binderschicht "
    "(Binderschicht_ID)"
    ", CONSTRAINT TragschichtBauleistung FOREIGN KEY (Tragschicht_ID) REFERENCES Tragschicht "
    "(Tragschicht_ID)";

} // namespace

OldDatabase::OldDatabase(const std::string& path, int version) {
    EXPECT_TRUE(m_db.open(path, "", {.exclusive = false, .create = true}).ok());
    // A test file need not survive a power cut; this keeps the many small writes fast.
    EXPECT_TRUE(m_db.execute("PRAGMA synchronous = OFF").ok());
    for (const store::TableDef* current : store::allTables()) {
        // The method and place tables are left out up to version 14, the same entry that adds the
        // Standard fields referring to them.
        if ((current->name == "Messmethode" || current->name == "Ort") && version <= 14)
            continue;
        // Copies the current definition, so the name and other properties stay while the field
        // list is rebuilt.
        store::TableDef old = *current;
        old.fields.clear();
        for (store::FieldDef field : current->fields) {
            // A field is left out while version <= its entry: Rautiefe, entry 17, is missing at 17
            // and present from 18.
            if (version <= missingUpTo(current->name, field.name))
                continue;
            // These fields existed earlier as integers: Rautiefe up to 25, Schicht4 and Schicht5
            // up to 26; for those versions the current type is replaced.
            bool wasInteger = (current->name == "Bauleistung" && field.name == "Rautiefe" && version <= 25) ||
                              (current->name == "Messung" &&
                               (field.name == "Schicht4" || field.name == "Schicht5") && version <= 26);
            if (wasInteger)
                field.type = store::FieldType::Integer;
            old.fields.push_back(field);
        }
        std::vector<std::string> statements = old.createStatements();
        // Up to version 30 the mix-type foreign keys are inserted into the first Bauleistung
        // statement, just before its final character.
        if (current->name == "Bauleistung" && version <= 30)
            statements.front().insert(statements.front().size() - 1, kMixConstraints);
        for (const std::string& sql : statements)
            EXPECT_TRUE(m_db.execute(sql).ok()) << sql;
        // The reduced definition is kept so that hasField, and through it insert, see the old
        // layout.
        m_tables.push_back(std::move(old));
    }
    // The version text splits the number into its tens and units: 39 becomes "3.9".
    add<store::CTable_Version>(
        CVersion{std::to_string(version / 10) + "." + std::to_string(version % 10), 0, "alte Version"});
}

// A table missing from the old layout reports no fields, so insert drops every value for it.
bool OldDatabase::hasField(std::string_view table, std::string_view field) const {
    for (const store::TableDef& def : m_tables)
        if (def.name == table)
            return def.hasField(field);
    return false;
}

// Values for fields the old layout lacks are dropped without notice; the columns and placeholders
// are built only from the values kept.
void OldDatabase::insert(std::string_view table, const Values& values) {
    std::string columns, placeholders;
    Values stored;
    for (const auto& value : values)
        if (hasField(table, value.first)) {
            // stored.empty() marks the first kept column, which gets no leading comma.
            columns += (stored.empty() ? "" : ", ") + store::quoted(value.first);
            placeholders += stored.empty() ? "?" : ", ?";
            stored.push_back(value);
        }
    store::Statement statement;
    ASSERT_TRUE(m_db.prepare("INSERT INTO " + store::quoted(table) + " (" + columns + ") VALUES (" +
                                 placeholders + ")",
                             statement)
                    .ok())
        << table;
    // Placeholders are numbered from 1. Strings are bound as string_view, and every other
    // alternative is bound as its own type through std::visit.
    for (size_t i = 0; i < stored.size(); ++i)
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    statement.bind(static_cast<int>(i + 1), std::string_view(v));
                else
                    statement.bind(static_cast<int>(i + 1), v);
            },
            stored[i].second);
    store::Status status = statement.run("test");
    // On failure the store's error text is added to the test output.
    ASSERT_TRUE(status.ok()) << status.error().text();
}

} // namespace tessarin::test
