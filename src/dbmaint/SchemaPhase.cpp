/*
 * Adds the fields and tables that each older schema version lacks, with one entry per version
 * range in ascending order. runSchemaPhase starts at the entry whose range holds the database's
 * version number and runs that entry and every later one. A step gives Done, Failed when adding
 * fields or running a statement fails, or Error when rebuilding a table fails. Failed ends the
 * phase as Failed in entries before 16 and as Done from 16 on, leaving the later entries unrun.
 * Error ends the phase as Error at any entry.
 */
#include "dbmaint/SchemaPhase.h"

#include "dbmaint/UpdateFields.h"
#include "store/BauleistungTables.h"
#include "store/BaumassnahmeTables.h"
#include "store/TableEdit.h"

#include <array>

namespace tessarin {
namespace {

using store::FieldDef;
using store::FieldType;

// Only rebuild yields Error, after handing its status to the context's fail; every other failure
// is Failed.
enum class Step { Done, Failed, Error };

// The field definitions as the updates wrote them. Integer and Long fields get 0 as default
// (LageZurAchse its own), except in the groups that were written without one.
constexpr FieldDef counted(std::string_view name, FieldType type, int64_t value = 0) {
    // counted fields carry a default value, 0 unless one is given, and the default text length.
    return {name, type, {store::kDefaultTextLength, value}};
}
constexpr FieldDef plain(std::string_view name, FieldType type, int length = store::kDefaultTextLength) {
    // plain fields have no default value and take the given length, which is set to 50 or 80 for
    // the Text fields below.
    return {name, type, {length, std::nullopt}};
}

// Short names for the field types, so the groups below read like field lists.
constexpr FieldType Long = FieldType::Long, Integer = FieldType::Integer, Byte = FieldType::Byte,
                    Single = FieldType::Single, Double = FieldType::Double, Boolean = FieldType::Boolean,
                    Text = FieldType::Text;

constexpr std::array kAbrBerStationen{counted("Station_Anfang", Single), counted("Station_Ende", Single)};
constexpr std::array kEigeneDef{counted("eigene_Def", Boolean)};
constexpr std::array kRautiefe{plain("Rautiefe", Integer)};
constexpr std::array kPruefOK{plain("PruefOK", Boolean)};
constexpr std::array kLastKalDate{plain("LastKalDate", Long)};
constexpr std::array kBauleistungExtras{plain("RautiefeOK", Boolean), counted("BlOld", Integer)};
constexpr std::array kTeilleistungen{plain("Teilleistung1", Text, 50), plain("Teilleistung2", Text, 50),
                                     plain("Teilleistung3", Text, 50)};
constexpr std::array kNeueSpalten{counted("Schicht4", Integer), counted("Schicht5", Integer)};
constexpr std::array kMessTypen{plain("MessType1", Byte), plain("MessType2", Byte), plain("MessType3", Byte),
                                plain("MessType4", Byte), plain("MessType5", Byte)};
constexpr std::array kUntereSchichten{counted("Tragschicht2_ID", Integer), counted("Fundschicht_ID", Integer),
                                      plain("AD_Tragschicht2", Single),    plain("AD_Fundchicht", Single),
                                      plain("Soll_Tragschicht2", Single),  plain("Soll_Fundschicht", Single)};
constexpr std::array kOrdnungszahlen{plain("OZ4", Text, 50), plain("OZ5", Text, 50)};
constexpr std::array kAbzugTS2{plain("AEP_TS2", Single),         plain("Flaeche_TS2", Single),
                               plain("Teilflaeche_TS2", Single), plain("Einzel_TS2", Boolean),
                               plain("Mittel_TS2", Boolean),     counted("Anz_TS2", Integer)};
constexpr std::array kPunktflaecheTS2{plain("Flaeche_TS2", Single)};
constexpr std::array kLzaTyp{counted("LZA_Typ", Integer)};
// LageZurAchse defaults to kNoLageZurAchse instead of 0; it is the only counted field given its
// own value.
constexpr std::array kNivellement1{plain("HoeheDecke", Double), plain("HoeheDeckbuch", Double),
                                   counted("LageZurAchse", Long, kNoLageZurAchse)};
constexpr std::array kNivellement2{plain("Hoehe3", Double), plain("Hoehe4", Double), plain("Hoehe5", Double)};
constexpr std::array kGeraetInfo{plain("Info", Text, 80)};
constexpr std::array kBlattGeraet{counted("GeraeteTyp_ID", Integer), counted("Gegenpol1", Integer),
                                  counted("Gegenpol2", Integer),     counted("Gegenpol3", Integer),
                                  counted("Gegenpol4", Integer),     counted("Gegenpol5", Integer)};

// These groups name a table for each field and go to addEach. The other groups all go into the
// single table that their entry names.
constexpr std::array<TableField, 8> kMessmethodeUndOrt{{
    {"Bauleistung", counted("Messmethode_ID", Integer)},
    {"Standard", counted("Messmethode_ID", Integer)},
    {"Standard", counted("OrtAuswertung_ID", Integer)},
    {"Standard", counted("OrtAufmassblatt_ID", Integer)},
    {"Standard", plain("Aufm_AG", Boolean)},
    {"Standard", plain("Aufm_AN", Boolean)},
    {"Standard", plain("Ausw_AG", Boolean)},
    {"Standard", plain("Ausw_AN", Boolean)},
}};
constexpr std::array kDefZTVT{counted("def_ZTVT_ID", Integer)};
constexpr std::array<TableField, 2> kDeckSchicht48{{
    {"Bauleistung", plain("DeckSchicht48", Boolean)},
    {"Standard", plain("DeckSchicht48", Boolean)},
}};
constexpr std::array kSpAuswertung{counted("SpAuswertung", Long)};
constexpr std::array<TableField, 8> kBaulos{{
    {"Bauleistung", counted("BaulosTyp", Integer)},
    {"Bauleistung", plain("BaulosM2", Single)},
    {"Bauleistung", counted("Flags", Long)},
    {"Standard", counted("BaulosTyp", Integer)},
    {"Standard", plain("BaulosM2", Single)},
    {"Standard", counted("Flags", Long)},
    {"ZTV_Asphalt", counted("AD_KL_DE3", Integer)},
    {"ZTV_Asphalt", counted("AD_KL_DE4", Integer)},
}};
constexpr std::array<TableField, 4> kAdresseUndGeraet{{
    {"Auftraggeber", plain("AG3", Text)},
    {"Auftragnehmer", plain("AN3", Text)},
    {"Geraetetyp", plain("Geraetename", Text, 50)},
    {"Geraetetyp", plain("Lastcalib", Text, 50)},
}};

Step done(bool ok) {
    return ok ? Step::Done : Step::Failed;
}

Step add(UpdateContext& c, std::string_view table, std::span<const FieldDef> fields) {
    return done(addFields(c.store(), c.messenger(), table, fields));
}

// Several groups in a row; the first that fails ends the entry.
Step addAll(UpdateContext& c,
            std::initializer_list<std::pair<std::string_view, std::span<const FieldDef>>> groups) {
    // Groups after a failing one are not tried, and the groups before it stay added.
    for (const auto& [table, fields] : groups)
        if (!addFields(c.store(), c.messenger(), table, fields))
            return Step::Failed;
    return Step::Done;
}

Step addEach(UpdateContext& c, std::span<const TableField> fields) {
    return done(addEachField(c.store(), c.messenger(), fields));
}

// A field that starts out from a fixed statement once it exists.
Step addThen(UpdateContext& c, std::string_view table, std::span<const FieldDef> fields,
             std::string_view sql) {
    // The statement runs only once the fields exist; a failed add skips the statement and gives
    // Failed.
    if (!addFields(c.store(), c.messenger(), table, fields))
        return Step::Failed;
    return done(c.run(sql));
}

void createTable(UpdateContext& c, std::string_view sql, const char* failure) {
    // A failure is only shown. The caller gets nothing back, so entry 14 goes on after it.
    if (store::Status status = c.store().execute(sql); !status)
        c.messenger().message(status.error().textAfter(failure), Icon::Error);
}

Step rebuild(UpdateContext& c, const store::TableDef& table) {
    // The status goes to the context's fail, and Error ends the phase whatever the entry.
    store::Status status = store::rebuildTable(c.store(), table);
    return status ? Step::Done : (c.fail(status), Step::Error);
}

struct Entry {
    // `first` and `last` bound the version numbers at which the phase starts with this entry;
    // `step` does the entry's work.
    int first, last;
    Step (*step)(UpdateContext&);
};

// Version 13 has no entry of its own: entered there the phase does nothing, passed through
// from 12 it goes on with 14.
const Entry kEntries[] = {
    {10, 11, [](UpdateContext& c) { return add(c, "Abrechnungsbereich", kAbrBerStationen); }},
    {12, 12, [](UpdateContext& c) { return add(c, "TPD", kEigeneDef); }},
    {14, 14,
     [](UpdateContext& c) {
         createTable(
             c,
             "CREATE TABLE Messmethode (Messmethode_ID SMALLINT NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY, "
             "Messmethode VARCHAR(50))",
             "Fehler: Kann Tabelle Messmethode nicht erstellen:\n");
         createTable(
             c,
             "CREATE TABLE Ort (Ort_ID SMALLINT NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY, Ort VARCHAR(50))",
             "Fehler: Kann Tabelle Ort nicht erstellen:\n");
         addEach(c, kMessmethodeUndOrt);
         return Step::Done; // results ignored
     }},
    {15, 15,
     [](UpdateContext& c) {
         add(c, "ZTV_Asphalt", kDefZTVT);
         return Step::Done; // result ignored
     }},
    {16, 16, [](UpdateContext&) { return Step::Done; }},
    {17, 17, [](UpdateContext& c) { return add(c, "Bauleistung", kRautiefe); }},
    {18, 18, [](UpdateContext& c) { return add(c, "Aufmassblatt", kPruefOK); }},
    {19, 19,
     [](UpdateContext& c) {
         // Whether LastKalDate was added is kept in the context, and it also decides the step's
         // result.
         c.lastKalDateNew = addFields(c.store(), c.messenger(), "Aufmassblatt", kLastKalDate);
         return done(c.lastKalDateNew);
     }},
    {20, 20,
     [](UpdateContext& c) {
         return addAll(c, {{"Bauleistung", kBauleistungExtras}, {"Aufmassblatt", kTeilleistungen}});
     }},
    {21, 21,
     [](UpdateContext& c) {
         return addAll(c, {{"Messung", kNeueSpalten}, {"Aufmassblatt", kMessTypen}});
     }},
    {22, 22, [](UpdateContext& c) { return add(c, "Bauleistung", kUntereSchichten); }},
    {23, 23,
     [](UpdateContext& c) {
         return addAll(c, {{"Bauleistung", kOrdnungszahlen},
                           {"Baumassnahme", kOrdnungszahlen},
                           {"Abzugsberechnung", kAbzugTS2}});
     }},
    {24, 24, [](UpdateContext& c) { return add(c, "Messpunkt", kPunktflaecheTS2); }},
    // SQLite cannot alter a column's type; the table is made anew with Rautiefe as Single.
    {25, 25, [](UpdateContext& c) { return rebuild(c, store::CTable_Bauleistung::tableDef()); }},
    // Likewise Schicht4 and Schicht5 of Messung.
    {26, 26, [](UpdateContext& c) { return rebuild(c, store::CTable_Messung::tableDef()); }},
    {27, 27,
     [](UpdateContext& c) {
         return addThen(c, "Bauleistung", kLzaTyp, "UPDATE Bauleistung Set LZA_Typ = 0");
     }},
    {28, 28, [](UpdateContext&) { return Step::Done; }},
    {29, 29, [](UpdateContext& c) { return addEach(c, kDeckSchicht48); }},
    // The relationships of the mix-type references go; SQLite drops a constraint only by
    // making the table anew. A failure changes nothing and is of no consequence.
    {30, 30,
     [](UpdateContext& c) {
         store::rebuildTable(c.store(), store::CTable_Bauleistung::tableDef());
         return Step::Done;
     }},
    {31, 32, [](UpdateContext&) { return Step::Done; }},
    {33, 33,
     [](UpdateContext& c) {
         // The Standard field is added only after the Bauleistung field and its copy have
         // succeeded. Each copies DeckSchicht48 of its own table, which entry 29 added.
         Step step =
             addThen(c, "Bauleistung", kSpAuswertung, "UPDATE Bauleistung Set SpAuswertung = DeckSchicht48");
         return step == Step::Done ? addThen(c, "Standard", kSpAuswertung,
                                             "UPDATE Standard Set SpAuswertung = DeckSchicht48")
                                   : step;
     }},
    {34, 34, [](UpdateContext& c) { return addEach(c, kBaulos); }},
    {35, 35, [](UpdateContext& c) { return add(c, "Messung", kNivellement1); }},
    {36, 36, [](UpdateContext& c) { return add(c, "Messung", kNivellement2); }},
    {37, 37, [](UpdateContext& c) { return addEach(c, kAdresseUndGeraet); }},
    {38, 39,
     [](UpdateContext& c) {
         return addAll(c, {{"Geraetetyp", kGeraetInfo}, {"Aufmassblatt", kBlattGeraet}});
     }},
};

} // namespace

PhaseResult runSchemaPhase(UpdateContext& context, int number) {
    bool entered = false;
    for (const Entry& entry : kEntries) {
        // Once an entry's range holds `number`, `entered` stays true, so that entry and all after
        // it run; with 20, entries 10 to 19 are skipped. This relies on kEntries being in
        // ascending order. With 31 or 32 the empty entry runs and 33 follows.
        entered = entered || (number >= entry.first && number <= entry.last);
        if (!entered)
            continue;
        switch (entry.step(context)) {
        case Step::Done:
            break;
        case Step::Error:
            return PhaseResult::Error;
        case Step::Failed:
            // With 12, a failure of TPD's field makes the phase Failed. A failure at 17 or later
            // makes it Done, and the entries after it do not run.
            return entry.first < 16 ? PhaseResult::Failed : PhaseResult::Done;
        }
    }
    // This is also reached when no range holds `number`, as with 13, below 10 or above 39, and
    // then nothing has run.
    return PhaseResult::Done;
}

} // namespace tessarin
