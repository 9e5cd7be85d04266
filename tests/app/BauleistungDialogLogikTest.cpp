/*
 * Tests BauleistungDialogLogik, the logic behind the work-item dialog, and the free checks it
 * relies on: objektfolgeFehler, aufbauCode, binderAusgeschlossen and mischgutliste. The dialog is
 * opened with a work item id (kNoId for a new one) and the layers already measured. It is then
 * edited through eingaben() and its setters. ok() runs its checks in a fixed order, shows at most
 * one warning through messenger and returns the control to focus. Only when every check passes is
 * the work item written to cdb and selected in auswahl, and the dialog then keeps editing that
 * stored item. Field formatting, format changes and object edits ask the user through messenger
 * before they discard data.
 */
#include "app/BauleistungDialogLogik.h"

#include "AuswahlFixture.h"
#include "app/Objektpruefung.h"
#include "core/model/NumberText.h"
#include "core/stations/BauleistungStationFields.h"

#include <random>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Shared last line of the gap and overlap messages.
constexpr const char* kBerichtigen = "Berichtigen Sie die entsprechenden Stations-Werte!";

// Only the name and the range are set; the other object fields keep their defaults.
CBLObjekt objekt(const std::string& name, float anfang, float ende) {
    CBLObjekt o;
    o.Name = name;
    o.Station_Anfang = anfang;
    o.Station_Ende = ende;
    return o;
}

// One project with a schema, rule editions in the defaults and a second project whose work item
// carries the name the tests reuse.
class BauleistungDialogTest : public AuswahlFixture {
protected:
    // Two axis schemas, 0 and 1, and project B's work item 7 named "Los 1" for the name checks.
    // The defaults point at rule editions 0, and project A is selected with the changed flag
    // cleared, so tests see only what the dialog does.
    void SetUp() override {
        AuswahlFixture::SetUp();
        eintragen(CLZA{0, "li ; re"});
        eintragen(CLZA{1, "li ; mi ; re"});
        projektA = projekt("A");
        projektB = projekt("B");
        bauleistung(projektB.Baumassnahme_ID, 7, "Los 1");
        standard.ZTVA_ID = 0;
        standard.ZTVT_ID = 0;
        standard.TPD_ID = 0;
        auswahl.setBaumassnahme(projektA.Baumassnahme_ID);
        cdb.setChanged(false);
    }

    // A new work item that passes every check.
    void gueltigAusfuellen() {
        dialog.eingaben().name = "Los 1";
        dialog.waehleLza(1);
        dialog.eingaben().anfang = "0,000";
        dialog.eingaben().ende = "1,000";
        dialog.setMischgut(Schichtfeld::DS, 5);
        dialog.eingaben().soll[static_cast<int>(Schichtfeld::DS)] = "4,0";
    }

    std::vector<CBauleistung> bauleistungenVon(int32_t projektId) {
        std::vector<CBauleistung> alle;
        EXPECT_TRUE(cdb.list(store::ListQuery::where("Baumassnahme_ID", projektId), alle));
        return alle;
    }

    std::vector<CBLObjekt> gespeicherteObjekte(int32_t bauleistungId) {
        BLObjektList liste;
        EXPECT_TRUE(cdb.loadObjects(bauleistungId, liste));
        return liste.objects();
    }

    CBaumassnahme projektA, projektB;
    CStandard standard;
    // Declared after standard, so both members it is built from exist when it is constructed.
    BauleistungDialogLogik dialog{auswahl, standard};
};

} // namespace

TEST_F(BauleistungDialogTest, OkChecksRunInOrderEachWithItsMessageAndFocus) {
    // A work item named "Belegt" already in project A makes the first check fail.
    auto vorhanden = bauleistung(projektA.Baumassnahme_ID, 3, "Belegt");
    (void)vorhanden;
    // No technical rules edition, so the rules check fails later in the sequence.
    standard.TPD_ID = kNoId;
    ASSERT_TRUE(dialog.oeffnen(kNoId, {}));
    dialog.eingaben().name = "Belegt";

    // Each step gives the expected warning, the control id ok() returns to focus, and the edit
    // that gets past that check.
    struct Schritt {
        std::string meldung;
        int fokus;
        std::function<void()> beheben;
    };
    const int ds = static_cast<int>(Schichtfeld::DS);
    const std::vector<Schritt> schritte{
        {"Der Name der Bauleistung ist bereits\nfür eine andere Bauleistung innerhalb\ndieser Baumaßnahme "
         "vergeben!\n\nWählen Sie bitte einen anderen Namen aus.",
         1143, [&] { dialog.eingaben().name = "Los 1"; }},
        {"Sie müssen ein \"Schema Lage zur Achse\" auswählen!", 1144, [&] { dialog.waehleLza(1); }},
        {"Sie müssen den Anfang und das Ende der Station eintragen!", 1208,
         [&] {
             // The end lies before the start; OK later stores the range swapped to 0.5 to 1.0.
             dialog.eingaben().anfang = "1,000";
             dialog.eingaben().ende = "0,5";
         }},
        {"Alle Vorschriften unter \"weitere Einstellungen...\"\nmüssen ausgewählt worden sein!\n", 0,
         [&] {
             // The object starts at 0.6 while the range starts at 0.5, so the next check fails on
             // the first object.
             dialog.bauleistung().TPD_ID = 0;
             dialog.objektUebernehmen(objekt("Brücke", 0.6f, 1.0f));
         }},
        {"Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n", 0,
         [&] { dialog.objektUebernehmen(objekt("Strecke", 0.5f, 0.6f)); }},
        {"Die Kombination der Schichten ist nicht zulässig!", 0,
         [&] {
             // Dropping the binder, with the surface course at mix 5, gives a combination that is
             // allowed.
             dialog.setMischgut(Schichtfeld::BS, 0);
             dialog.setMischgut(Schichtfeld::DS, 5);
         }},
        {"Zu jeder ausgewählten Schicht muss\ndie Solldicke eingetragen werden!", 1023,
         [&] { dialog.eingaben().soll[ds] = "4"; }},
    };
    // Binder and the third base course without surface course cannot be built.
    dialog.setMischgut(Schichtfeld::BS, 3);
    // Each ok() must fail at exactly one check, with one warning, and before anything is stored;
    // project A still holds only "Belegt".
    for (const Schritt& schritt : schritte) {
        messenger.clear();
        const BauleistungOk ergebnis = dialog.ok();
        EXPECT_FALSE(ergebnis.ok) << schritt.meldung;
        EXPECT_EQ(ergebnis.fokus, schritt.fokus) << schritt.meldung;
        ASSERT_EQ(messenger.texts(), std::vector<std::string>{schritt.meldung});
        EXPECT_EQ(messenger.shown().front().icon, Icon::Warning);
        EXPECT_TRUE(bauleistungenVon(projektA.Baumassnahme_ID).size() == 1)
            << "nothing stored before OK passes";
        schritt.beheben();
    }
    messenger.clear();
    ASSERT_TRUE(dialog.ok().ok);
    EXPECT_TRUE(messenger.texts().empty());

    // The swapped range was stored the right way round, with its objects in station order.
    const int32_t neu = auswahl.bauleistung();
    ASSERT_NE(neu, kNoId);
    CBauleistung gespeichert;
    gespeichert.Bauleistung_ID = neu;
    ASSERT_TRUE(cdb.read(gespeichert));
    EXPECT_FLOAT_EQ(gespeichert.Station_Anfang, 0.5f);
    EXPECT_FLOAT_EQ(gespeichert.Station_Ende, 1.0f);
    EXPECT_FLOAT_EQ(gespeichert.Soll_Deckschicht, 4.0f);
    EXPECT_EQ(gespeichert.LZA_ID, 1);
    EXPECT_EQ(gespeichert.Name, "Los 1");
    EXPECT_TRUE(cdb.isChanged());
    const std::vector<CBLObjekt> objekte = gespeicherteObjekte(neu);
    ASSERT_EQ(objekte.size(), 2u);
    // The objects were entered in the order "Brücke", "Strecke" but are stored sorted by station
    // and numbered from 1.
    EXPECT_EQ(objekte[0].Name, "Strecke");
    EXPECT_EQ(objekte[0].LfdNr, 1);
    EXPECT_EQ(objekte[1].Name, "Brücke");
    EXPECT_EQ(objekte[1].LfdNr, 2);

    // The dialog goes on with the work item it stored: a second OK updates it, it is not added again.
    dialog.eingaben().name = "";
    ASSERT_TRUE(dialog.ok().ok);
    EXPECT_EQ(bauleistungenVon(projektA.Baumassnahme_ID).size(), 2u);
}

TEST_F(BauleistungDialogTest, NameIsUniqueWithinTheProjectOnly) {
    // "Los 1" exists in project B; in project A it is free, and an empty name is always accepted.
    ASSERT_TRUE(dialog.oeffnen(kNoId, {}));
    gueltigAusfuellen();
    ASSERT_TRUE(dialog.ok().ok);
    const int32_t erste = auswahl.bauleistung();

    // Two unnamed work items are both accepted: an empty name never clashes. Neither sets a layer.
    for (const char* name : {"", ""}) {
        BauleistungDialogLogik weitere{auswahl, standard};
        ASSERT_TRUE(weitere.oeffnen(kNoId, {}));
        weitere.eingaben().name = name;
        weitere.waehleLza(0);
        weitere.eingaben().anfang = "0";
        weitere.eingaben().ende = "1";
        EXPECT_TRUE(weitere.ok().ok);
    }
    // "Los 1" is now taken in project A by the first item, so OK stops at the name check.
    BauleistungDialogLogik doppelt{auswahl, standard};
    ASSERT_TRUE(doppelt.oeffnen(kNoId, {}));
    doppelt.eingaben().name = "Los 1";
    EXPECT_EQ(doppelt.ok().fokus, 1143);

    // Editing a work item without changing its name is no clash with itself.
    BauleistungDialogLogik bearbeiten{auswahl, standard};
    ASSERT_TRUE(bearbeiten.oeffnen(erste, {}));
    EXPECT_TRUE(bearbeiten.ok().ok);
    // Three items: "Los 1" and the two unnamed ones; editing added none.
    EXPECT_EQ(bauleistungenVon(projektA.Baumassnahme_ID).size(), 3u);
}

TEST_F(BauleistungDialogTest, MeasuringPointsOutsideTheRangeAreRefused) {
    // Work item 4 runs from 0.2 to 0.9 in plus notation, with points at 0.25 and 0.85.
    CBauleistung bl = bauleistung(projektA.Baumassnahme_ID, 4, "Mit Punkten");
    bl.LZA_ID = 0;
    bl.Station_Anfang = 0.2f;
    bl.Station_Ende = 0.9f;
    bl.ZTVT_ID = bl.ZTV_Asphalt_ID = bl.TPD_ID = 0;
    bl.PlusNotation = true;
    ASSERT_TRUE(cdb.update(bl));
    for (float station : {0.25f, 0.85f}) {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = 4;
        // Running numbers 25 and 85.
        punkt.LfdNr = station * 100;
        punkt.Station = station;
        ASSERT_TRUE(cdb.add(punkt));
    }
    ASSERT_TRUE(dialog.oeffnen(4, {}));
    EXPECT_EQ(dialog.eingaben().anfang, "0 + 200");
    // The allowed value in each message is indented by 21 blanks.
    const std::string abstand(21, ' ');

    // A start after the first point, at 0.3 against 0.25, is refused, and so is an end before the
    // last point below.
    dialog.eingaben().anfang = "0,3";
    EXPECT_FALSE(dialog.ok().ok);
    dialog.eingaben().anfang = "0,25";
    dialog.eingaben().ende = "0,8";
    EXPECT_FALSE(dialog.ok().ok);
    dialog.eingaben().ende = "0,85";
    // Bounds exactly at the outer points are accepted.
    EXPECT_TRUE(dialog.ok().ok);
    const std::vector<std::string> erwartet{
        "Zu dieser Bauleistung gibt es bereits Messpunkte, deren\nStationierung vor der hier angegebenen "
        "Anfangsstation liegen!\n\nDer größte zulässige Wert für den Stationsanfang liegt bei:\n" +
            abstand + "0 + 250",
        "Zu dieser Bauleistung gibt es bereits Messpunkte, deren\nStationierung hinter dem hier angegebenen "
        "Stationsende liegen!\n\nDer kleinste zulässige Wert für das Stationsende liegt bei:\n" +
            abstand + "0 + 850",
    };
    EXPECT_EQ(messenger.texts(), erwartet);
}

TEST_F(BauleistungDialogTest, ACombinedBaseCourseRefusesAChosenBinderAndStoresNoneOtherwise) {
    // TS1 2 is "TDS", TS2 8 "AC 16 T D" (combined courses), TS1 4 "AC 22 T S" (an ordinary one).
    struct Fall {
        const char* was;
        Mischgutauswahl gewaehlt;
        bool angenommen;
    };
    // A chosen binder with a combined first base course is refused. In the third case the binder
    // is chosen but the combined course is in TS2; OK passes and stores no binder.
    const std::vector<Fall> faelle{
        {"DS + BS + TDS", {.ds = 5, .bs = 3, .ts1 = 2}, false},
        {"DS + TDS", {.ds = 5, .ts1 = 2}, true},
        {"DS + BS + base course + AC 16 T D", {.ds = 5, .bs = 3, .ts2 = 8, .ts1 = 4}, true},
    };
    for (const Fall& fall : faelle) {
        BauleistungDialogLogik logik{auswahl, standard};
        ASSERT_TRUE(logik.oeffnen(kNoId, {}));
        logik.eingaben().name = fall.was;
        logik.waehleLza(1);
        logik.eingaben().anfang = "0,000";
        logik.eingaben().ende = "1,000";
        // TS1 is set last, and every layer, including empty ones, gets the text "4" as target.
        const std::array<std::pair<Schichtfeld, int16_t>, 4> schichten{
            {{Schichtfeld::DS, fall.gewaehlt.ds},
             {Schichtfeld::BS, fall.gewaehlt.bs},
             {Schichtfeld::TS2, fall.gewaehlt.ts2},
             {Schichtfeld::TS1, fall.gewaehlt.ts1}}};
        for (auto [schicht, id] : schichten) {
            logik.setMischgut(schicht, id);
            logik.eingaben().soll[static_cast<int>(schicht)] = "4";
        }
        // In every case one base-course slot holds a combined course (TS1 2 or TS2 8), so the
        // binder and its thickness are locked.
        EXPECT_FALSE(logik.binderFrei()) << fall.was;
        EXPECT_FALSE(logik.dickeFrei(Schichtfeld::BS)) << fall.was;
        messenger.clear();
        const size_t vorher = bauleistungenVon(projektA.Baumassnahme_ID).size();
        EXPECT_EQ(logik.ok().ok, fall.angenommen) << fall.was;
        if (!fall.angenommen) {
            EXPECT_EQ(messenger.texts(),
                      std::vector<std::string>{"Die Kombination der Schichten ist nicht zulässig!"});
            EXPECT_EQ(bauleistungenVon(projektA.Baumassnahme_ID).size(), vorher);
            continue;
        }
        EXPECT_TRUE(messenger.texts().empty()) << fall.was;
        CBauleistung gespeichert;
        gespeichert.Bauleistung_ID = auswahl.bauleistung();
        ASSERT_TRUE(cdb.read(gespeichert));
        EXPECT_EQ(gespeichert.Name, fall.was);
        // Whatever binder was chosen, the stored item has none and a binder target of 0.
        EXPECT_EQ(gespeichert.Binderschicht_ID, 0) << fall.was;
        EXPECT_FLOAT_EQ(gespeichert.Soll_Abi1, 0.0f) << fall.was;
        EXPECT_EQ(gespeichert.Tragschicht_ID, fall.gewaehlt.ts1) << fall.was;
    }
}

TEST(Objektfolge, ObjectsMustCoverTheRangeWithoutGapOrOverlap) {
    const std::string gap =
        std::string("Zwischen Objekt \"A\" und Objekt \"B\"\nist eine Lücke!\n") + kBerichtigen;
    const std::string overlap =
        std::string("Das Objekt \"A\" und das Objekt \"B\"\nüberschneiden sich!\n") + kBerichtigen;
    const std::string first = "Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n";
    const std::string last = "Stations-Ende muss mit dem Ende des letzten Objekts übereinstimmen!\n";
    struct Fall {
        const char* was;
        std::vector<CBLObjekt> objekte;
        double anfang, ende;
        StationForm form;
        std::string fehler; // empty: accepted
    };
    // With kilometres, a next object must start exactly where the previous one ends. With profile
    // numbers it must start one number later, so 10 after 10 overlaps and 12 after 10 leaves a
    // gap. A single object that misses both ends reports the start first, and no objects at all is
    // no error.
    const std::vector<Fall> faelle{
        {"touching km", {objekt("A", 0, 0.5f), objekt("B", 0.5f, 1)}, 0, 1, StationForm::Decimal, ""},
        {"gap km", {objekt("A", 0, 0.5f), objekt("B", 0.501f, 1)}, 0, 1, StationForm::Plus, gap},
        {"overlap km", {objekt("A", 0, 0.5f), objekt("B", 0.499f, 1)}, 0, 1, StationForm::Plus, overlap},
        {"profile +1", {objekt("A", 1, 10), objekt("B", 11, 20)}, 1, 20, StationForm::ProfilNr, ""},
        {"profile touching",
         {objekt("A", 1, 10), objekt("B", 10, 20)},
         1,
         20,
         StationForm::ProfilNr,
         overlap},
        {"profile gap", {objekt("A", 1, 10), objekt("B", 12, 20)}, 1, 20, StationForm::ProfilNr, gap},
        {"first", {objekt("A", 0.1f, 0.5f), objekt("B", 0.5f, 1)}, 0, 1, StationForm::Plus, first},
        {"last", {objekt("A", 0, 0.5f), objekt("B", 0.5f, 0.9f)}, 0, 1, StationForm::Plus, last},
        {"first before last", {objekt("A", 0.1f, 0.5f)}, 0, 0.9, StationForm::Plus, first},
        {"no objects", {}, 0, 1, StationForm::Plus, ""},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(objektfolgeFehler(fall.objekte, fall.anfang, fall.ende, fall.form).value_or(""),
                  fall.fehler)
            << fall.was;
}

TEST(Mischgutwahl, CombinationsOfLayersAndTheirBuildUpCode) {
    // Base course identifiers: 0 none (kind 1), 1 "ATS" (2), 2 "TDS" (3), 4 "AC 22 T S" (2), 8 "AC 16 T D"
    // (3).
    struct Fall {
        Mischgutauswahl auswahl;
        std::optional<int> code;
    };
    // Traced from the kinds above: DS alone gives 1, DS + TDS (kind 3) gives 3, DS + "AC 22 T S"
    // (kind 2) gives 2. A binder with any combined course, a binder alone, and unknown ids such as
    // 15 or -1 give no code. Nothing chosen gives 1, the same as DS alone.
    const std::vector<Fall> faelle{
        {{.ds = 5}, 1},
        {{.ds = 5, .ts1 = 2}, 3},
        {{.ds = 5, .ts1 = 4}, 2},
        {{.ds = 5, .bs = 3}, 4},
        {{.ds = 5, .bs = 3, .ts1 = 4}, 11},
        {{.ds = 5, .bs = 3, .ts1 = 2}, std::nullopt},
        {{.ds = 5, .bs = 3, .ts1 = 8}, std::nullopt},
        {{.bs = 3, .ts2 = 4}, 8},
        {{.bs = 3, .ts1 = 4}, 8},
        {{.bs = 3}, std::nullopt},
        {{.bs = 3, .ts2 = 2}, std::nullopt},
        {{.ts1 = 4}, 2},
        {{}, 1},
        {{.ts1 = 15}, std::nullopt},
        {{.ds = 5, .ts1 = -1}, std::nullopt},
    };
    for (size_t i = 0; i < faelle.size(); ++i)
        EXPECT_EQ(aufbauCode(faelle[i].auswahl), faelle[i].code) << "case " << i;

    // A combined course in either slot excludes the binder.
    EXPECT_TRUE(binderAusgeschlossen({.ts1 = 2}));
    EXPECT_TRUE(binderAusgeschlossen({.ts2 = 8}));
    EXPECT_FALSE(binderAusgeschlossen({.ts2 = 1, .ts1 = 4}));
}

TEST(Mischgutwahl, ListsFollowMeasurementsAndTheOldCatalogue) {
    const auto ids = [](const std::vector<Wahleintrag>& liste) {
        std::vector<int> result;
        for (const Wahleintrag& eintrag : liste)
            result.push_back(eintrag.id);
        return result;
    };
    const auto enthaelt = [&](const std::vector<Wahleintrag>& liste, int id) {
        const std::vector<int> alle = ids(liste);
        return std::find(alle.begin(), alle.end(), id) != alle.end();
    };
    // A measured layer keeps its mix type; a measured binder without a name has nothing to offer.
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::DS, 10, true, false)), std::vector<int>{10});
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::TS1, 4, true, true)), std::vector<int>{4});
    EXPECT_TRUE(mischgutliste(Schichtfeld::BS, 0, true, false).empty());
    // The old catalogue's generic entries, and only those.
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::DS, 0, false, true)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::BS, 0, false, true)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::TS1, 0, false, true)), (std::vector<int>{0, 1, 2}));
    // Current work items: the generic entries are gone, and the base courses offer no combined course.
    const std::vector<Wahleintrag> ds = mischgutliste(Schichtfeld::DS, 0, false, false);
    // The surface-course list has 55 entries, and id 3 is not among them.
    EXPECT_EQ(ds.size(), 59u - 4u);
    EXPECT_EQ(ds[1].text, "AC 5 D L");
    EXPECT_FALSE(enthaelt(ds, 3));
    EXPECT_EQ(ids(mischgutliste(Schichtfeld::BS, 0, false, false)), (std::vector<int>{0, 3, 4, 5, 6, 7, 8}));
    // Id 2 is offered only in the old catalogue's TS1 list, id 8 never, and id 14 in every other
    // case.
    for (Schichtfeld ts : {Schichtfeld::TS1, Schichtfeld::TS2})
        for (bool blOld : {false, true}) {
            const std::vector<Wahleintrag> liste = mischgutliste(ts, 0, false, blOld);
            EXPECT_EQ(enthaelt(liste, 2), blOld && ts == Schichtfeld::TS1);
            EXPECT_FALSE(enthaelt(liste, 8));
            EXPECT_EQ(enthaelt(liste, 14), !(blOld && ts == Schichtfeld::TS1));
        }
    std::vector<std::string> fs;
    for (const Wahleintrag& eintrag : mischgutliste(Schichtfeld::FS, 0, false, false))
        fs.push_back(eintrag.text);
    EXPECT_EQ(fs, (std::vector<std::string>{"", "Ja", "HGT", "HGF"}));
}

TEST_F(BauleistungDialogTest, StationFieldsFormatChangeAndCancelledObjects) {
    ASSERT_TRUE(dialog.oeffnen(kNoId, {}));
    // Plus notation and kilometres for a new work item. A refused text stays as typed, with the
    // reason for the user.
    using namespace bauleistung_feld;
    // Leaving a field formats the text; a refused text stays as typed and the reason comes back in
    // the FieldText.
    EXPECT_EQ(dialog.feldVerlassen(kAnfang, "1,5").shown, "1 + 500");
    const FieldText zuWeit = dialog.feldVerlassen(kAnfang, "12000");
    EXPECT_EQ(zuWeit.shown, "12000");
    EXPECT_EQ(zuWeit.refusal,
              "Die Eingabe „12000“ im Feld „Anfang“ liegt außerhalb des zulässigen Bereichs.\n\n"
              "Stationswerte müssen kleiner als 10.000 km sein!");
    // Targets show one decimal; a second decimal is refused, and 0 shows as empty.
    EXPECT_EQ(dialog.feldVerlassen(kSoll[0], "4,2").shown, "4.2");
    EXPECT_TRUE(dialog.feldVerlassen(kSoll[0], "4,26").refused());
    EXPECT_EQ(dialog.feldVerlassen(kSoll[0], "0").shown, "");
    EXPECT_EQ(dialog.feldVerlassen(kAbstand, "0").shown, "");
    EXPECT_EQ(dialog.feldVerlassen(kAbstand, "32767").shown, "32767");
    // Negative, too large, fractional, unit-suffixed and non-numeric spacings are kept unchanged.
    for (const char* falsch : {"-5", "70000", "12,5", "50 m", "abc"})
        EXPECT_EQ(dialog.feldVerlassen(kAbstand, falsch).shown, falsch);
    // None of these refusals went to messenger.
    EXPECT_TRUE(messenger.texts().empty());

    dialog.eingaben().anfang = "1 + 500";
    // Leaving plus notation rewrites the start in decimal form.
    dialog.setNotation(false);
    EXPECT_EQ(dialog.eingaben().anfang, "1,500");

    // A new object needs a schema, a start and an end first.
    messenger.clear();
    // One warning per refused call: first the missing schema, then the missing end.
    EXPECT_FALSE(dialog.objektAnlegenErlaubt());
    dialog.waehleLza(0);
    EXPECT_FALSE(dialog.objektAnlegenErlaubt());
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{"Sie müssen ein Schema \"Lage zur Achse\" auswählen!",
                                        "Sie müssen die Endstation eintragen!"}));
    dialog.objektUebernehmen(objekt("Brücke", 1.5f, 2));

    // Changing to profile numbers costs the stations: only after Yes.
    messenger.answerNext(Question::ChangeStationFormat, Answer::No);
    EXPECT_FALSE(dialog.setProfilnummern(true));
    EXPECT_EQ(dialog.eingaben().anfang, "1,500");
    messenger.answerNext(Question::ChangeStationFormat, Answer::Yes);
    EXPECT_TRUE(dialog.setProfilnummern(true));
    EXPECT_EQ(dialog.form(), StationForm::ProfilNr);
    EXPECT_EQ(dialog.eingaben().anfang, "");
    EXPECT_EQ(dialog.objekte()[0].Station_Ende, 0);

    // Deleting asks; the dialog is then dropped without OK: nothing was stored.
    messenger.answerNext(Question::DeleteObject, Answer::No);
    // Answering No keeps the object and returns false.
    EXPECT_FALSE(dialog.objektLoeschen(1));
    EXPECT_EQ(dialog.objekte().size(), 1);
    // Nothing is in the store, no object either, and the changed flag is still clear.
    EXPECT_EQ(bauleistungenVon(projektA.Baumassnahme_ID).size(), 0u);
    std::vector<CBLObjekt> alle;
    ASSERT_TRUE(cdb.list(store::ListQuery{}, alle));
    EXPECT_TRUE(alle.empty());
    EXPECT_FALSE(cdb.isChanged());
}

TEST_F(BauleistungDialogTest, MeasuredLayersFixTheFormatAndTheMixType) {
    // Work item 4 with surface-course mix 10 and target 4, and one object on the middle lane "mi".
    CBauleistung bl = bauleistung(projektA.Baumassnahme_ID, 4, "Gemessen");
    bl.Deckschicht_ID = 10;
    bl.Soll_Deckschicht = 4;
    bl.LZA_ID = 0;
    ASSERT_TRUE(cdb.update(bl));
    CBLObjekt mitte = objekt("Mitte", 0, 0);
    mitte.Bauleistung_ID = 4;
    mitte.LZA = "mi";
    mitte.LfdNr = 1;
    ASSERT_TRUE(cdb.add(mitte));

    ASSERT_TRUE(dialog.oeffnen(4, GemesseneSchichten{.deckschicht = true}));
    // A measured surface course keeps its mix: the list offers only id 10.
    EXPECT_EQ(dialog.mischgutliste(Schichtfeld::DS).size(), 1u);
    EXPECT_EQ(dialog.eingaben().soll[0], "4.0");
    // The object uses "mi": only the schema that has it is offered, though "li ; re" is current.
    ASSERT_EQ(dialog.lzaListe().eintraege().size(), 1u);
    EXPECT_EQ(dialog.lzaListe().eintraege()[0].text, "li ; mi ; re");
    // No entry is selected, because the item's schema 0 has no middle lane and is not offered.
    EXPECT_EQ(dialog.lzaListe().index(), -1);

    // A measured layer locks the station format, and the refusal is shown as a message.
    EXPECT_FALSE(dialog.setProfilnummern(true));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Da zu dieser Bauleistung schon Aufmaßblätter existieren,\nkann das "
                                       "Stationsformat nicht mehr geändert werden!\n"});

    // The enabling rules: a combined course as first base course locks the binder out.
    EXPECT_FALSE(dialog.hinweisSichtbar());
    // A binder with a target first, so the next step can be seen clearing it.
    dialog.setMischgut(Schichtfeld::BS, 3);
    dialog.eingaben().soll[1] = "3.0";
    EXPECT_TRUE(dialog.dickeFrei(Schichtfeld::BS));
    dialog.setMischgut(Schichtfeld::TS1, 2);
    EXPECT_TRUE(dialog.hinweisSichtbar());
    EXPECT_FALSE(dialog.binderFrei());
    EXPECT_FALSE(dialog.dickeFrei(Schichtfeld::BS));
    // Choosing the combined course TDS for TS1 locks the binder, clears its target and locks the
    // TS2 thickness.
    EXPECT_EQ(dialog.eingaben().soll[1], "");
    EXPECT_FALSE(dialog.dickeFrei(Schichtfeld::TS2));
}

// Whatever is typed into the spacing, a target thickness or the range: OK either stores it so
// that the stored value shows exactly as the field then does, or refuses it and stores nothing.
TEST_F(BauleistungDialogTest, WhateverIsTypedIsStoredAsShownOrRefusedWithTheStoreUnchanged) {
    using namespace bauleistung_feld;
    // The end is set near the upper limit of 10,000 km, so random end values are checked against
    // that range.
    ASSERT_TRUE(dialog.oeffnen(kNoId, {}));
    gueltigAusfuellen();
    dialog.eingaben().ende = "9999,999";
    ASSERT_TRUE(dialog.ok().ok);
    const int32_t id = auswahl.bauleistung();
    const auto gespeichert = [&] {
        CBauleistung bl;
        bl.Bauleistung_ID = id;
        EXPECT_TRUE(cdb.read(bl));
        return bl;
    };
    const int ds = static_cast<int>(Schichtfeld::DS);
    const int felder[] = {kAbstand, kSoll[ds], kEnde};
    const std::string zeichen = "0123456789,.+- eE#";
    // A fixed seed makes the 300 inputs the same on every run: up to six characters from the set
    // above, rotated over the three fields.
    std::mt19937 zufall(35);
    int abgelehnt = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (int n = static_cast<int>(zufall() % 7); n > 0; --n)
            text += zeichen[zufall() % zeichen.size()];
        const int feld = felder[i % 3];
        SCOPED_TRACE("\"" + text + "\" in " + std::to_string(feld));
        const CBauleistung vorher = gespeichert();
        // As leaving the field does it, then OK.
        const FieldText gezeigt = dialog.feldVerlassen(feld, text);
        std::string& eingabe = feld == kAbstand ? dialog.eingaben().abstand
                               : feld == kEnde  ? dialog.eingaben().ende
                                                : dialog.eingaben().soll[ds];
        eingabe = gezeigt.shown;
        messenger.clear();
        // A refused OK must leave the stored item as it was; valid inputs are then restored for
        // the next round.
        if (!dialog.ok().ok) {
            ++abgelehnt;
            EXPECT_EQ(gespeichert(), vorher);
            gueltigAusfuellen();
            dialog.eingaben().abstand.clear();
            dialog.eingaben().ende = "9999,999";
            continue;
        }
        EXPECT_FALSE(gezeigt.refused());
        const CBauleistung nachher = gespeichert();
        // An accepted value, formatted back from the store, must equal the text shown in the
        // field.
        if (feld == kAbstand) {
            EXPECT_EQ(spacingText(nachher.Station_Abstand), gezeigt.shown);
        } else if (feld == kEnde) {
            EXPECT_EQ(formatStation(nachher.Station_Ende, dialog.form()), dialog.eingaben().ende);
        } else {
            EXPECT_EQ(formatFixed(nachher.Soll_Deckschicht, 1), gezeigt.shown);
        }
    }
    // Both paths must occur often enough for the test to mean anything.
    EXPECT_GT(abgelehnt, 20);
    EXPECT_LT(abgelehnt, 280);
}

// Blanks are no station: OK asks for both ends instead of storing station 0 (the session test
// found a work item stored from " " to 0,050).
TEST_F(BauleistungDialogTest, AStationFieldOfBlanksCountsAsEmpty) {
    ASSERT_TRUE(dialog.oeffnen(kNoId, {}));
    gueltigAusfuellen();
    // Blanks in either station field count as empty: OK focuses the start and stores nothing.
    for (auto [anfang, ende] : {std::pair{" ", "0,05"}, std::pair{"0,000", "   "}}) {
        SCOPED_TRACE(std::string("\"") + anfang + "\" bis \"" + ende + "\"");
        dialog.eingaben().anfang = anfang;
        dialog.eingaben().ende = ende;
        messenger.clear();
        EXPECT_EQ(dialog.ok().fokus, bauleistung_feld::kAnfang);
        EXPECT_EQ(messenger.texts(),
                  std::vector<std::string>{"Sie müssen den Anfang und das Ende der Station eintragen!"});
        EXPECT_TRUE(bauleistungenVon(projektA.Baumassnahme_ID).empty());
    }
}
