/*
 * Tests the checks an object's entry must pass before it is accepted. isSchemaSubset compares the
 * names of a "Lage zur Achse" schema with the work item's schema. checkObjektSchemaField judges
 * the schema field as the user leaves it: it returns either the normalised text or a refusal
 * carrying the text the field should show instead, and it reports warnings through a
 * ScriptedMessenger. checkObjektForSave checks a whole ObjektEingabe in a fixed order and fills a
 * CBLObjekt. Each check uses a fresh or cleared messenger, so the recorded messages belong only to
 * the call under test.
 */
#include "core/stations/ObjektChecks.h"

#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessarin {
namespace {

using Texts = std::vector<std::string>;

// The work item's schema that object schemas are compared against; the spaces around the
// separators belong to the written form, not to the names.
const char* const kBauleistungSchema = "li ; mi ; re";

// Builds the expected warning for one name missing from the work item's schema; the name goes in
// exactly as typed, so the user sees the case they entered.
std::string unknownNameMessage(const std::string& name) {
    return "Der Eintrag \"" + name +
           "\" in der Zeichenkette \"Schema: Lage zur Achse\"\n"
           "existiert nicht in der Zeichenkette der Bauleistung.\n"
           "\n"
           "Die Einträge des Objekts müssen aber eine Teilmenge der Einträge\n"
           "der Bauleistung sein, d.h. jeder Eintrag im Objekt muss auch\n"
           "in der Zeichenkette der Bauleistung vorkommen.\n";
}

const std::string kEmptyNameMessage = "Sie müssen ein Schema \"Lage zur Achse\" eingeben!\n";

// Names are split at ';' and trimmed, but they are compared case-sensitively and only as whole
// names, so "LI" and "mi1" fail. An empty name between two separators fails the whole schema, and
// so does the empty string.
TEST(SchemaSubsetTest, ComparesNamesExactly) {
    EXPECT_TRUE(isSchemaSubset("li ; mi", kBauleistungSchema));
    EXPECT_TRUE(isSchemaSubset("re;li", kBauleistungSchema));
    EXPECT_TRUE(isSchemaSubset("li ; mi ; re", "li;mi;re"));
    EXPECT_FALSE(isSchemaSubset("LI ; mi", kBauleistungSchema));
    EXPECT_FALSE(isSchemaSubset("li ;; re", kBauleistungSchema));
    EXPECT_FALSE(isSchemaSubset("mi1", kBauleistungSchema));
    EXPECT_FALSE(isSchemaSubset("", kBauleistungSchema));
}

TEST(ObjektSchemaFieldTest, AcceptsASubsetAndNormalisesIt) {
    // The three inputs differ only in spacing; each must come back in the "name ; name" form the
    // work item uses, replacing the old text "re", and no message may be shown.
    for (const char* entered : {"li ; mi", "li;mi", "  li ;mi  "}) {
        test::ScriptedMessenger messenger;
        const auto result = checkObjektSchemaField(entered, "re", true, kBauleistungSchema, messenger);
        EXPECT_FALSE(result.refused) << entered;
        EXPECT_EQ(result.text, "li ; mi") << entered;
        EXPECT_TRUE(messenger.shown().empty()) << entered;
    }
}

TEST(ObjektSchemaFieldTest, RefusesNamesOfOtherCase) {
    test::ScriptedMessenger messenger;
    // On refusal the result text is the previous value passed as the second argument, so the field
    // goes back to what it held before the edit.
    const auto result =
        checkObjektSchemaField("LI ; mi", "li ; mi ; re", true, kBauleistungSchema, messenger);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.text, "li ; mi ; re");
    EXPECT_EQ(messenger.texts(), Texts{unknownNameMessage("LI")});
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);
}

TEST(ObjektSchemaFieldTest, ReportsEveryUnknownNameButStopsAtAnEmptyOne) {
    test::ScriptedMessenger messenger;
    // Each unknown name gets its own warning, in the order the names appear, all within one call.
    auto result = checkObjektSchemaField("xx ; mi ; yy", "mi", true, kBauleistungSchema, messenger);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.text, "mi");
    EXPECT_EQ(messenger.texts(), (Texts{unknownNameMessage("xx"), unknownNameMessage("yy")}));

    messenger.clear();
    // An empty name produces the empty-name warning and nothing else; the refused field again
    // shows the previous text "mi".
    result = checkObjektSchemaField("li ;; re", "mi", true, kBauleistungSchema, messenger);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.text, "mi");
    EXPECT_EQ(messenger.texts(), Texts{kEmptyNameMessage});
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);

    messenger.clear();
    // "xx" before the empty entry is still reported, but "yy" after it is not: the names are
    // checked left to right and the check stops at the first empty one.
    result = checkObjektSchemaField("xx ;; yy", "mi", true, kBauleistungSchema, messenger);
    EXPECT_EQ(result.text, "mi");
    EXPECT_EQ(messenger.texts(), (Texts{unknownNameMessage("xx"), kEmptyNameMessage}));
}

TEST(ObjektSchemaFieldTest, WithoutRecordingTheFieldIsEmptied) {
    test::ScriptedMessenger messenger;
    // The third argument is the choice whether measured values are recorded; false with a
    // non-empty schema refuses and empties the field instead of restoring the previous text.
    auto result = checkObjektSchemaField("li ; mi", "li ; mi", false, kBauleistungSchema, messenger);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(messenger.texts(), Texts{"Wenn keine Messwerte erfasst werden sollen,\n"
                                       "kann kein Schema \"Lage zur Achse\" eingegeben werden!\n"});
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);

    messenger.clear();
    // An empty field fits "nothing recorded", so there is neither a refusal nor a message.
    result = checkObjektSchemaField("", "li", false, kBauleistungSchema, messenger);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.text, "");
    EXPECT_TRUE(messenger.shown().empty());

    // Before the user has chosen, the text is not judged at all.
    result = checkObjektSchemaField("XX;", "li", std::nullopt, kBauleistungSchema, messenger);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.text, "XX;");
    EXPECT_TRUE(messenger.shown().empty());
}

// An entry that passes every save check in Decimal form; tests copy it and break one field so that
// only the intended check fails.
ObjektEingabe validEingabe() {
    ObjektEingabe eingabe;
    eingabe.name = "Brücke";
    eingabe.anfang = "12,034";
    eingabe.ende = "12,300";
    eingabe.messwerteErfassen = true;
    eingabe.schema = "li;mi";
    return eingabe;
}

TEST(ObjektSaveTest, StoresTheCheckedValues) {
    test::ScriptedMessenger messenger;
    // The schema is stored normalised ("li;mi" becomes "li ; mi") and both stations are read into
    // floats.
    auto result = checkObjektForSave(validEingabe(), StationForm::Decimal, messenger);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_EQ(result.objekt.Name, "Brücke");
    EXPECT_EQ(result.objekt.Station_Anfang, 12.034f);
    EXPECT_EQ(result.objekt.Station_Ende, 12.3f);
    EXPECT_TRUE(result.objekt.Messwerte_erfassen);
    EXPECT_EQ(result.objekt.LZA, "li ; mi");

    ObjektEingabe ohneMesswerte = validEingabe();
    ohneMesswerte.messwerteErfassen = false;
    // With recording switched off, the schema is stored empty even though the entry still holds
    // "li;mi".
    result = checkObjektForSave(ohneMesswerte, StationForm::Decimal, messenger);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.objekt.Messwerte_erfassen);
    EXPECT_EQ(result.objekt.LZA, "");
}

TEST(ObjektSaveTest, ComparesStationsAsNumbers) {
    struct Case {
        const char* anfang;
        const char* ende;
        StationForm form;
        bool ok;
    };
    // Order is judged on the values read, not on the text: "9" comes before "10" only as a number,
    // equal start and end is allowed, and "12,3" equals "12,300".
    const Case cases[] = {
        {"9", "10", StationForm::ProfilNr, true},
        {"10", "9", StationForm::ProfilNr, false},
        {"5", "5", StationForm::ProfilNr, true},
        {"9 + 500", "10 + 000", StationForm::Plus, true},
        {"12,300", "12,034", StationForm::Decimal, false},
        {"12,3", "12,300", StationForm::Decimal, true},
        // The entry rule applies: "12+34" is 12.034, before 12.1.
        {"12+34", "12,100", StationForm::Decimal, true},
    };
    for (const auto& c : cases) {
        ObjektEingabe eingabe = validEingabe();
        eingabe.anfang = c.anfang;
        eingabe.ende = c.ende;
        test::ScriptedMessenger messenger;
        const auto result = checkObjektForSave(eingabe, c.form, messenger);
        EXPECT_EQ(result.ok, c.ok) << c.anfang << " / " << c.ende;
        // Only the refused cases check the field and the message; the refusal points at the start
        // field, not the end.
        if (!c.ok) {
            EXPECT_EQ(result.field, ObjektField::Anfang);
            EXPECT_EQ(messenger.texts(), Texts{"Station-Anfang darf nicht größer als Station-Ende sein!\n"});
        }
    }
}

TEST(ObjektSaveTest, RefusesInOrderWithOneMessage) {
    struct Case {
        void (*breakIt)(ObjektEingabe&);
        ObjektField field;
        const char* message;
    };
    // Each case breaks the earliest failing check. Several also break a later one, to show that
    // only the first failure is reported and that exactly one warning is shown.
    const Case cases[] = {
        {[](ObjektEingabe& e) { e = ObjektEingabe{}; }, ObjektField::Name,
         "Sie müssen dem Objekt einen Namen geben!"},
        {[](ObjektEingabe& e) { e.name = "  "; }, ObjektField::Name,
         "Sie müssen dem Objekt einen Namen geben!"},
        {[](ObjektEingabe& e) {
             // With both stations empty, the start is reported, not the end.
             e.anfang = "";
             e.ende = "";
         },
         ObjektField::Anfang, "Sie müssen den Anfang der Station eintragen!"},
        {[](ObjektEingabe& e) {
             // A missing end and an unset choice together: the end is reported, not the choice.
             e.ende = "";
             e.messwerteErfassen.reset();
         },
         ObjektField::Ende, "Sie müssen das Ende der Station eintragen!"},
        {[](ObjektEingabe& e) {
             // "13" lies after "12,300", so the order check fires before the missing choice is
             // noticed.
             e.anfang = "13";
             e.messwerteErfassen.reset();
         },
         ObjektField::Anfang, "Station-Anfang darf nicht größer als Station-Ende sein!\n"},
        {[](ObjektEingabe& e) {
             // An unset choice with an empty schema reports the choice, not the schema.
             e.messwerteErfassen.reset();
             e.schema = "";
         },
         ObjektField::MesswerteErfassen,
         "Sie müssen wählen, ob Messwerte erfasst werden sollen\noder nicht!\n"},
        {[](ObjektEingabe& e) { e.schema = " "; }, ObjektField::Schema,
         "Wenn Messwerte erfaßt werden sollen, muss auch\n"
         "mindestens ein Eintrag in \"Schema: Lage zur Achse\"\n"
         "vorhanden sein!\n"},
    };
    for (const auto& c : cases) {
        ObjektEingabe eingabe = validEingabe();
        c.breakIt(eingabe);
        test::ScriptedMessenger messenger;
        const auto result = checkObjektForSave(eingabe, StationForm::Decimal, messenger);
        EXPECT_FALSE(result.ok) << c.message;
        EXPECT_EQ(result.field, c.field) << c.message;
        EXPECT_EQ(messenger.texts(), Texts{c.message});
        // ASSERT rather than EXPECT, so that index 0 below is in range.
        ASSERT_EQ(messenger.shown().size(), 1u);
        EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);
    }
}

} // namespace
} // namespace tessarin
