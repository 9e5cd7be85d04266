// The billing-area list and the edit dialog's walks on a stored work item whose points are not
// in station order everywhere: number 4 stands before number 3.
#include "app/Abrechnungsbereiche.h"

#include "app/Auswertungsansicht.h"
#include "app/AuswertungsansichtFixture.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Five points with running numbers 1 to 5 at stations 1.0, 1.1, 1.3, 1.2 and 1.4 km, so in station
// order they run 1, 2, 4, 3, 5.
class Bereiche : public test::AuswertungsansichtFixture {
protected:
    void SetUp() override {
        AuswertungsansichtFixture::SetUp();
        bauleistungAnlegen({{1, 1.0f, 4, 4, 10},
                            {2, 1.1f, 4, 4, 10},
                            {3, 1.3f, 4, 4, 10},
                            {4, 1.2f, 4, 4, 10},
                            {5, 1.4f, 4, 4, 10}});
        // Activating the view builds the evaluation rows that every edit dialog below is given.
        ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    }

    // Opens a dialog for a new area (kNoId) and replaces the dialog a test opened before.
    AbrBereichBearbeitung& neu() {
        bearbeitung = std::make_unique<AbrBereichBearbeitung>(cdb, ansicht.auswertung().zeilen(),
                                                              bl.Bauleistung_ID, kNoId);
        EXPECT_TRUE(bearbeitung->oeffnen());
        return *bearbeitung;
    }

    static std::vector<int> nummern(const std::vector<LfdNrEintrag>& liste) {
        std::vector<int> n;
        for (const LfdNrEintrag& e : liste)
            n.push_back(e.nummer);
        return n;
    }

    Auswertungsansicht ansicht{cdb, messenger};
    std::unique_ptr<AbrBereichBearbeitung> bearbeitung;
};

const char* const kErgaenzt = "Die Bereichsangaben waren unvollständig\nund wurden automatisch ergänzt!\n";

// Each OK on an incomplete range fills in one end, reports it and stores nothing; only the third
// OK, with both ends set, stores the area.
TEST_F(Bereiche, EmptyRangeIsCompletedOneEndPerOkThenStored) {
    AbrBereichBearbeitung& b = neu();
    EXPECT_EQ(b.kostenstelle, "KS 1");
    EXPECT_EQ(nummern(b.anfangsliste()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Ergaenzt);
    // The start takes the lowest number and that number's station 1.0 km.
    EXPECT_EQ(b.anfangNummer, "1");
    EXPECT_EQ(b.anfangStation, "1 + 000");
    EXPECT_EQ(b.endeNummer, "");
    EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Ergaenzt);
    // The end takes the highest number 5 and its station 1.4 km.
    EXPECT_EQ(b.endeNummer, "5");
    EXPECT_EQ(b.endeStation, "1 + 400");
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{kErgaenzt, kErgaenzt}));
    EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Gespeichert);

    CAbrBereich gespeichert;
    gespeichert.AbrBer_ID = 0; // the first billing area ever stored
    ASSERT_TRUE(cdb.read(gespeichert));
    EXPECT_EQ(gespeichert.Bauleistung_ID, bl.Bauleistung_ID);
    EXPECT_FLOAT_EQ(gespeichert.LfdNr_von, 1);
    EXPECT_FLOAT_EQ(gespeichert.LfdNr_bis, 5);
    EXPECT_FLOAT_EQ(gespeichert.Station_Ende, 1.4f);
    EXPECT_EQ(gespeichert.Kostenstelle, "KS 1");
}

// Choosing a start leaves only numbers from it upwards in the end list, and choosing an end leaves
// only numbers up to it in the start list; each choice shows its number's own station.
TEST_F(Bereiche, ChosenNumbersBoundTheOtherListAndBringTheirStation) {
    AbrBereichBearbeitung& b = neu();
    b.anfangGewaehlt(3);
    EXPECT_EQ(nummern(b.endliste()), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(b.anfangStation, "1 + 300");
    b.endeGewaehlt(4);
    EXPECT_EQ(nummern(b.anfangsliste()), (std::vector<int>{1, 2, 3, 4}));
    // Number 4 lies at 1.2 km, so the end station shows below the start's 1 + 300.
    EXPECT_EQ(b.endeStation, "1 + 200");
}

TEST_F(Bereiche, TypedStationsPickTheirRunningNumbers) {
    struct Fall {
        const char* anfang;  // number already chosen, "" for none
        const char* station; // typed start station
        const char* nummer;  // number it gives
        const char* gezeigt; // station as it is written back
    };
    // Typed stations are written back with spaces around the plus and three digits of metres, e.g.
    // "0+500" as "0 + 500".
    for (const Fall& f : {
             Fall{"", "0+500", "1", "0 + 500"},  // below every point: the lowest station at or above
             Fall{"", "9+000", "5", "9 + 000"},  // above every point: the highest station
             Fall{"", "1+150", "4", "1 + 150"},  // the first point in station order at or above
             Fall{"3", "1+050", "2", "1 + 050"}, // down from 3 while the stations stay in between
             Fall{"5", "1+350", "5", "1 + 350"}, // 4 lies below the typed station: stays at 5
         }) {
        AbrBereichBearbeitung& b = neu();
        // An empty text means no start number is chosen before the station is typed.
        if (*f.anfang)
            b.anfangGewaehlt(std::stoi(f.anfang));
        b.anfangsstationVerlassen(f.station);
        EXPECT_EQ(b.anfangNummer, f.nummer) << f.station;
        EXPECT_EQ(b.anfangStation, f.gezeigt) << f.station;
    }
    AbrBereichBearbeitung& b = neu();
    // 1+250 gives end number 4, and the start list then stops at 4, as it does when 4 is chosen.
    b.endstationVerlassen("1+250");
    EXPECT_EQ(b.endeNummer, "4");
    EXPECT_EQ(nummern(b.anfangsliste()), (std::vector<int>{1, 2, 3, 4}));
}

// Texts that are no station, or that lie at or above 10,000 km, are refused. They stay in the
// field as typed, leave the chosen number 2 in place, and make OK return Abgelehnt with just that
// refusal and store nothing.
TEST_F(Bereiche, ARefusedStationStaysAsTypedMovesNothingAndIsNotStored) {
    for (const char* typed : {"abc", "1,2,3", "-1", "12000", "1+2345", "1 km"}) {
        messenger.clear();
        AbrBereichBearbeitung& b = neu();
        b.anfangGewaehlt(2);
        const FieldText gezeigt = b.anfangsstationVerlassen(typed);
        EXPECT_EQ(gezeigt.shown, typed);
        EXPECT_TRUE(gezeigt.refused()) << typed;
        EXPECT_EQ(b.anfangStation, typed);
        EXPECT_EQ(b.anfangNummer, "2") << typed;
        b.endeGewaehlt(4);
        EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Abgelehnt) << typed;
        // Only the start field is refused; the end chosen from the list is not.
        EXPECT_FALSE(b.endeAbgelehnt());
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{gezeigt.refusal});
    }
    EXPECT_EQ(
        bearbeitung->anfangsstationVerlassen("12000").refusal,
        "Die Eingabe „12000“ im Feld „Stationierung Anfang“ liegt außerhalb des zulässigen Bereichs.\n\n"
        "Stationswerte müssen kleiner als 10.000 km sein!");
    std::vector<CAbrBereich> bereiche;
    ASSERT_TRUE(cdb.list(store::ListQuery{}, bereiche));
    EXPECT_TRUE(bereiche.empty());

    // Corrected, it is stored as it is shown.
    AbrBereichBearbeitung& b = *bearbeitung;
    // A decimal comma reads as the point: 1,350 km shows as "1 + 350".
    EXPECT_EQ(b.endstationVerlassen("1,350").shown, "1 + 350");
    EXPECT_EQ(b.anfangsstationVerlassen(" 1+05 ").shown, "1 + 005"); // two digits: metres without their 0
    EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Gespeichert);
    ASSERT_TRUE(cdb.list(store::ListQuery{}, bereiche));
    ASSERT_EQ(bereiche.size(), 1u);
    // Both ends come back from the store as they were shown in the fields.
    EXPECT_EQ(formatStation(bereiche[0].Station_Anfang, StationForm::Plus), "1 + 005");
    EXPECT_EQ(formatStation(bereiche[0].Station_Ende, StationForm::Plus), "1 + 350");
}

// Rows show "von - bis" as their numbers, the stations as "km + m" and the client's name looked up
// by its id. Sorting a column twice reverses it, and a new column starts ascending again.
TEST_F(Bereiche, ListRowsAndTheirSort) {
    CAuftraggeber ag{7, "Stadt", "", ""};
    ASSERT_TRUE(cdb.add(ag));
    for (auto [von, bis, station, kostenstelle] :
         {std::tuple{3.f, 5.f, 1.3f, "b"}, std::tuple{1.f, 2.f, 1.0f, "A"}}) {
        CAbrBereich a;
        a.Bauleistung_ID = bl.Bauleistung_ID;
        a.LfdNr_von = von, a.LfdNr_bis = bis, a.Station_Anfang = station, a.Kostenstelle = kostenstelle;
        a.Auftraggeber_ID = 7;
        ASSERT_TRUE(cdb.add(a));
    }
    std::vector<AbrBereichZeile> zeilen;
    ASSERT_TRUE(abrechnungsbereicheLesen(cdb, bl.Bauleistung_ID, zeilen));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].lfdNr, "1 - 2");
    EXPECT_EQ(zeilen[0].vonStation, "1 + 000");
    EXPECT_EQ(zeilen[0].auftraggeber, "Stadt");
    AbrBereichSortierung sortierung;
    // With column 5 the rows sort by cost centre, as the results show, ignoring case so that "A"
    // comes before "b".
    abrechnungsbereicheSortieren(cdb, zeilen, sortierung, 5);
    EXPECT_EQ(zeilen[0].kostenstelle, "A"); // case does not count
    abrechnungsbereicheSortieren(cdb, zeilen, sortierung, 5);
    EXPECT_EQ(zeilen[0].kostenstelle, "b");
    // A different column starts ascending again, whatever the direction before.
    abrechnungsbereicheSortieren(cdb, zeilen, sortierung, 2);
    EXPECT_FALSE(sortierung.absteigend);
    EXPECT_EQ(zeilen[0].lfdNr, "1 - 2");

    // Deleting by the row's id and reading again leaves the other area.
    ASSERT_TRUE(abrechnungsbereichLoeschen(cdb, zeilen[0].id));
    ASSERT_TRUE(abrechnungsbereicheLesen(cdb, bl.Bauleistung_ID, zeilen));
    EXPECT_EQ(zeilen.size(), 1u);
}

// An existing area opens with its stored numbers and stations; each list stops at the other end
// already chosen. Saving changes only what the dialog edits: OZ1 keeps its stored text.
TEST_F(Bereiche, ExistingAreaOpensWithItsNumbersAndStoresChanges) {
    CAbrBereich a;
    a.Bauleistung_ID = bl.Bauleistung_ID;
    a.LfdNr_von = 2, a.LfdNr_bis = 4, a.Station_Anfang = 1.1f, a.Station_Ende = 1.2f;
    a.OZ1 = "bleibt";
    ASSERT_TRUE(cdb.add(a));
    AbrBereichBearbeitung b(cdb, ansicht.auswertung().zeilen(), bl.Bauleistung_ID, a.AbrBer_ID);
    ASSERT_TRUE(b.oeffnen());
    EXPECT_EQ(b.anfangNummer, "2");
    EXPECT_EQ(b.endeStation, "1 + 200");
    // The start list stops at the stored end 4, and the end list begins at the stored start 2.
    EXPECT_EQ(nummern(b.anfangsliste()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(nummern(b.endliste()), (std::vector<int>{2, 3, 4, 5}));
    b.kostenstelle = "neu";
    EXPECT_EQ(b.bestaetigen(messenger), AbrBereichBearbeitung::Ergebnis::Gespeichert);
    ASSERT_TRUE(cdb.read(a));
    EXPECT_EQ(a.Kostenstelle, "neu");
    EXPECT_EQ(a.OZ1, "bleibt");
}

} // namespace
