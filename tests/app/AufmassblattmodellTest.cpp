/*
 * Tests the measurement sheet model: the rows generated for each arrangement of positions and each
 * direction, with object rows, the grid size, reading typed values and computing the layers, which
 * cells can be edited, the row operations, undo and redo, and the refusals that hold a sheet back
 * from saving. The plain tests build a context with kontext and open it with neuesBlatt, with no
 * stored rows and the allowed range 0 to 0.1 km. AufmassblattSpeichern opens and saves through a
 * store fixture, so its sheets are read back as stored.
 */
#include "app/Aufmassblattmodell.h"

#include "core/model/AufmassblattRowReading.h"
#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "core/model/NumberText.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>
#include <random>

namespace tessarin {
namespace {

// A work item from 0.000 to 0.100 km, 50 m apart, decimal notation, with surface and binder
// course, positions "li ; mi ; re"; its sheet covers the whole range.
Blattkontext kontext(int16_t lzaTyp = kLzaNormal, bool absteigend = false) {
    Blattkontext k;
    k.bauleistung.Station_Anfang = 0.0f;
    k.bauleistung.Station_Ende = 0.1f;
    k.bauleistung.Station_Abstand = 50;
    k.bauleistung.Deckschicht_ID = 9;
    k.bauleistung.Binderschicht_ID = 2;
    k.bauleistung.LZA_Typ = lzaTyp;
    k.bauleistung.Flags = absteigend ? kFlagStationenAbsteigend : 0;
    k.blatt.Station_Anfang = 0.0f;
    k.blatt.Station_Ende = 0.1f;
    // Column 1 measures the surface course alone, and column 2 measures surface and binder course
    // together, so layer values come from the difference of the two.
    k.blatt.MessType[0] = kDS;
    k.blatt.MessType[1] = kDS | kBS;
    k.lagen = {"li", "mi", "re"};
    return k;
}

Aufmassblattmodell neuesBlatt(Blattkontext k = kontext()) {
    Aufmassblattmodell modell;
    // No stored rows and the allowed range 0 to 0.1 km.
    modell.oeffnen(std::move(k), {}, true, {0.0f, 0.1f});
    return modell;
}

// "station/position" of the first rows, with "-name" for object rows.
std::vector<std::string> zeilenbild(const Aufmassblattmodell& modell, int anzahl) {
    std::vector<std::string> bild;
    for (int r = 0; r < anzahl; ++r) {
        const Rasterzeile& z = modell.raster().zeile(r);
        // Rows after the first of a station show two quote marks in the station cell; the free
        // rows after the generated ones show "/".
        bild.push_back(z.art == Zeilenart::Objekt ? "-" + z.zelle[spalte::kBemerkung]
                                                  : z.zelle[spalte::kStation] + "/" + z.zelle[spalte::kLage]);
    }
    return bild;
}

// Normal sheets give three rows per station, one for each position, and a descending work item
// reverses the stations. Each of the other two types gives one row per station with the next
// position. The object row stands before the rows of the station where the object starts.
TEST(Aufmassblattmodell, GeneratesRowsForEachArrangementInBothDirectionsWithObjects) {
    struct Fall {
        int16_t typ;
        bool absteigend;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {kLzaNormal,
         false,
         {"0,000/li", "\"\"/mi", "\"\"/re", "-Brücke", "0,050/li", "\"\"/mi", "\"\"/re", "0,100/li",
          "\"\"/mi", "\"\"/re", "/"}},
        {kLzaNormal,
         true,
         {"0,100/li", "\"\"/mi", "\"\"/re", "-Brücke", "0,050/li", "\"\"/mi", "\"\"/re", "0,000/li",
          "\"\"/mi", "\"\"/re", "/"}},
        {kLzaEinMesswertProStation, false, {"0,000/li", "-Brücke", "0,050/mi", "0,100/re", "/"}},
        {kLzaAufUndAb, true, {"0,100/li", "-Brücke", "0,050/mi", "0,000/re", "/"}},
    };
    for (const Fall& fall : faelle) {
        Blattkontext k = kontext(fall.typ, fall.absteigend);
        CBLObjekt bruecke;
        bruecke.Name = "Brücke";
        // The object starts at 0.05 km, so its row comes before the rows of 0,050, or after them
        // on a descending item, where 0,050 is reached from above.
        bruecke.Station_Anfang = 0.05f;
        bruecke.Station_Ende = 0.06f;
        k.objekte.add(bruecke);
        const Aufmassblattmodell modell = neuesBlatt(k);
        EXPECT_EQ(zeilenbild(modell, static_cast<int>(fall.erwartet.size())), fall.erwartet)
            << "typ " << fall.typ << (fall.absteigend ? " absteigend" : "");
    }
}

// Over five stations the positions go li, mi, re and then back mi, li.
TEST(Aufmassblattmodell, UpAndDownWalksThePositionsBackAndForth) {
    Blattkontext k = kontext(kLzaAufUndAb);
    k.bauleistung.Station_Ende = k.blatt.Station_Ende = 0.2f;
    Aufmassblattmodell modell;
    modell.oeffnen(k, {}, true, {0.0f, 0.2f});
    EXPECT_EQ(zeilenbild(modell, 6),
              (std::vector<std::string>{"0,000/li", "0,050/mi", "0,100/re", "0,150/mi", "0,200/li", "/"}));
    // The grid holds the generated rows and at least 100 free rows.
    EXPECT_GE(modell.zeilen(), 105);
}

// The grid holds the rows of the range or the points of the work item, whichever is more, plus the
// stored rows and 100 free rows. Without positions the range gives no rows, so 7 points and 3
// stored rows give 110.
TEST(Aufmassblattmodell, GridHasRoomForTheRangeOrAllPointsOfTheWorkItemPlusStoredAndFreeRows) {
    struct Fall {
        int64_t messpunkte;
        int gespeichert;
        bool ohneLagen;
        int erwartet;
    };
    // 0,000 to 0,100 km every 50 m: three stations, nine rows with three positions.
    const Fall faelle[] = {
        {0, 0, false, 9 + 100},         {5, 0, false, 9 + 100}, {40, 0, false, 40 + 100},
        {40, 12, false, 40 + 12 + 100}, {0, 0, true, 100},      {7, 3, true, 7 + 3 + 100},
    };
    for (const Fall& fall : faelle) {
        Blattkontext k = kontext();
        k.messpunkte = fall.messpunkte;
        if (fall.ohneLagen)
            k.lagen.clear();
        EXPECT_EQ(rasterGroesse(k, fall.gespeichert), fall.erwartet)
            << fall.messpunkte << " Punkte, " << fall.gespeichert << " gespeichert";
    }
}

// Two stored rows, at 0,000 li and 0,100 re, come first in their places, and the generated row
// 0,050 mi is filled in between them with no running number.
TEST(Aufmassblattmodell, StoredRowsComeFirstAndMissingPositionsAreFilledIn) {
    Blattkontext k = kontext(kLzaEinMesswertProStation);
    GespeicherteZeile erste, zweite;
    erste.messung.LfdNr = 1;
    erste.station = 0.0f;
    erste.lage = "li";
    erste.messung.Schicht[0] = 4.0f;
    zweite.messung.LfdNr = 2;
    zweite.station = 0.1f;
    zweite.lage = "re";
    Aufmassblattmodell modell;
    modell.oeffnen(k, {erste, zweite}, false, {0.0f, 0.1f});
    EXPECT_EQ(zeilenbild(modell, 4), (std::vector<std::string>{"0,000/li", "0,050/mi", "0,100/re", "/"}));
    EXPECT_EQ(modell.raster().text(0, spalte::kNr), "1");
    // The stored 4.0 cm shows with one decimal.
    EXPECT_EQ(modell.raster().text(0, spalte::kWert1), "4.0");
    EXPECT_EQ(modell.raster().text(1, spalte::kNr), "");
}

// nummerText must agree with "%g" on each of these, including the sign of -0 and the exponent at
// one million.
TEST(Aufmassblattmodell, PointNumbersShowAsPrintfG) {
    // Whole numbers take a shortcut past printf; it must give what "%g" gives.
    const std::pair<float, const char*> faelle[] = {{1.0f, "1"},           {0.0f, "0"},     {-0.0f, "-0"},
                                                    {999999.0f, "999999"}, {1e6f, "1e+06"}, {2.5f, "2.5"},
                                                    {-3.0f, "-3"}};
    for (const auto& [nummer, text] : faelle)
        EXPECT_EQ(nummerText(nummer), text) << nummer;
}

// Values are cut to one decimal, not rounded: 4,56 gives 4.5 and 7.29 gives 7.2. A "#" stores -1
// as a missing value, and spaces round a number are dropped.
TEST(Aufmassblattmodell, ReadsTypedValuesAndComputesTheLayers) {
    struct Fall {
        std::string getippt;
        std::string gezeigt;
        float gespeichert;
    };
    const Fall faelle[] = {
        {"4,56", "4.5", 4.5f}, {"#", "#", -1.0f}, {"7.29", "7.2", 7.2f}, {" 12 ", "12.0", 12.0f}};
    for (const Fall& fall : faelle) {
        Aufmassblattmodell modell = neuesBlatt();
        // An empty refusal text means the value was taken.
        EXPECT_TRUE(modell.setzeZelle(0, spalte::kWert1, fall.getippt).ablehnung.empty()) << fall.getippt;
        EXPECT_EQ(modell.raster().text(0, spalte::kWert1), fall.gezeigt) << fall.getippt;
        EXPECT_FLOAT_EQ(modell.speicherZeilen().at(0).messung.Schicht[0], fall.gespeichert) << fall.getippt;
        EXPECT_FALSE(modell.ersteSperre()) << fall.getippt;
    }

    Aufmassblattmodell modell = neuesBlatt();
    modell.setzeZelle(0, spalte::kWert1, "4");
    // Only row 0 has to be recomputed, so the range it returns is that single row.
    const Zeilenbereich bereich = modell.setzeZelle(0, spalte::kWert1 + 1, "12");
    EXPECT_EQ(bereich.erste, 0);
    EXPECT_EQ(bereich.letzte, 0);
    // Column 2 holds surface plus binder and column 1 the surface alone, so BS is 12 − 4 = 8 and
    // DS is 4.
    EXPECT_EQ(modell.raster().text(0, spalte::kBerechnetFS + 3), "8.0"); // BS
    EXPECT_EQ(modell.raster().text(0, spalte::kBerechnetFS + 4), "4.0"); // DS
    EXPECT_TRUE(modell.geaendert());

    // Another code for column 2 recomputes every row: BS alone is measured there now.
    EXPECT_EQ(modell.setzeCode(1, kBS).letzte, modell.zeilen() - 1);
    EXPECT_EQ(modell.raster().text(0, spalte::kBerechnetFS + 3), "12.0");
}

// Object rows take only a remark. Measurement rows take a station and values in the columns that
// have a code; position, number and computed columns are never edited there. Giving column 3 a
// code opens its cells.
TEST(Aufmassblattmodell, EditableCellsFollowTheColumnCodesAndRowKind) {
    Blattkontext k = kontext();
    CBLObjekt objekt;
    objekt.Name = "Brücke";
    objekt.Station_Anfang = 0.0f;
    k.objekte.add(objekt);
    Aufmassblattmodell modell = neuesBlatt(k);
    ASSERT_EQ(modell.raster().zeile(0).art, Zeilenart::Objekt);
    EXPECT_FALSE(modell.editierbar(0, spalte::kStation));
    EXPECT_FALSE(modell.editierbar(0, spalte::kWert1));
    EXPECT_TRUE(modell.editierbar(0, spalte::kBemerkung));
    EXPECT_TRUE(modell.editierbar(1, spalte::kStation));
    EXPECT_TRUE(modell.editierbar(1, spalte::kWert1));
    EXPECT_FALSE(modell.editierbar(1, spalte::kWert1 + 2)); // code 0
    EXPECT_FALSE(modell.editierbar(1, spalte::kLage));
    EXPECT_FALSE(modell.editierbar(1, spalte::kNr));
    EXPECT_FALSE(modell.editierbar(1, spalte::kBerechnetFS));
    // Setting a cell in a column without a code changes nothing and returns an empty range.
    EXPECT_TRUE(modell.setzeZelle(1, spalte::kWert1 + 2, "5").leer());
    modell.setzeCode(2, kBS);
    EXPECT_TRUE(modell.editierbar(1, spalte::kWert1 + 2));
}

// A station outside the sheet's 0 to 0.1 km is marked, and it is shown with three decimals. A row
// whose station is emptied stores the station of the row above, as ditto rows do.
TEST(Aufmassblattmodell, MarksStationsOutsideTheSheetAndTakesEmptyStationsFromAbove) {
    Aufmassblattmodell modell = neuesBlatt();
    modell.setzeZelle(3, spalte::kStation, "0,2");
    EXPECT_EQ(modell.raster().text(3, spalte::kStation), "0,200");
    EXPECT_TRUE(modell.raster().zeile(3).ausserhalb);
    EXPECT_FALSE(modell.raster().zeile(0).ausserhalb);
    modell.setzeZelle(3, spalte::kStation, "0,050");
    EXPECT_FALSE(modell.raster().zeile(3).ausserhalb);
    modell.setzeZelle(1, spalte::kStation, "");
    const std::vector<AufmassblattRow> zeilen = modell.speicherZeilen();
    // Row 1's station was emptied, so it stores row 0's 0.000.
    EXPECT_FLOAT_EQ(zeilen.at(1).punkt.Station, 0.0f);
    EXPECT_FLOAT_EQ(zeilen.at(3).punkt.Station, 0.05f);
    EXPECT_FLOAT_EQ(zeilen.at(4).punkt.Station, 0.05f);
    // Only the nine rows that have a position are stored; the free rows are left out.
    EXPECT_EQ(zeilen.size(), 9u);
}

// Filling down from a typed row continues its station in 50 m steps and its positions from the two
// typed below, and it copies the value into each row of the range, where each copy computes its
// own layers.
TEST(Aufmassblattmodell, FillDownContinuesStationsPositionsAndCopiesValues) {
    Blattkontext k = kontext();
    k.bauleistung.Station_Ende = k.blatt.Station_Ende = 0.05f;
    Aufmassblattmodell modell;
    modell.oeffnen(k, {}, true, {0.0f, 0.05f});
    // The generated rows end after 0,050; fill down below them.
    const int r0 = 6;
    modell.setzeZelle(r0, spalte::kStation, "1,000");
    modell.setzeZelle(r0, spalte::kLage, "re");
    modell.setzeZelle(r0 + 1, spalte::kLage, "li");
    modell.setzeZelle(r0, spalte::kWert1, "4,0");
    const Zeilenbereich bereich = modell.ausfuellen(r0, r0 + 4, spalte::kStation, spalte::kWert1);
    EXPECT_EQ(bereich.erste, r0);
    EXPECT_EQ(bereich.letzte, r0 + 4);
    EXPECT_EQ(zeilenbild(modell, r0 + 5),
              (std::vector<std::string>{"0,000/li", "\"\"/mi", "\"\"/re", "0,050/li", "\"\"/mi", "\"\"/re",
                                        "1,000/re", "\"\"/li", "\"\"/re", "1,050/li", "\"\"/re"}));
    for (int r = r0; r <= r0 + 4; ++r)
        EXPECT_EQ(modell.raster().text(r, spalte::kWert1), "4.0") << r;
    EXPECT_EQ(modell.raster().text(r0 + 4, spalte::kBerechnetFS + 4), "4.0");
}

// Blank rows are inserted one per position, before row 3 (0,050 li), at 0,025, halfway between
// 0,000 above and the 0,050 that follows. The grid keeps its size.
TEST(Aufmassblattmodell, BlankRowsGoHalfwayBetweenTheStationsAbove) {
    Aufmassblattmodell modell = neuesBlatt();
    const int zeilen = modell.zeilen();
    modell.leerzeilenEinfuegen(3); // before 0,050 li
    EXPECT_EQ(zeilenbild(modell, 7), (std::vector<std::string>{"0,000/li", "\"\"/mi", "\"\"/re", "0,025/li",
                                                               "\"\"/mi", "\"\"/re", "0,050/li"}));
    EXPECT_EQ(modell.zeilen(), zeilen);
}

// Copied rows are a header line and one tab-separated line per row, with values and the computed
// columns. Pasting them back stops at the first line with too few fields, and the grid keeps its
// size.
TEST(Aufmassblattmodell, CopiedRowsPasteBackAndShortLinesEndThePaste) {
    Aufmassblattmodell modell = neuesBlatt();
    modell.setzeZelle(0, spalte::kWert1, "4,1");
    modell.setzeZelle(1, spalte::kBemerkung, "Riss");
    const std::vector<int> reihen{0, 1};
    const std::string text = modell.zeilenKopieren(reihen);
    EXPECT_EQ(text, kopfzeileZwischenablage() + "\n0,000\tli\t4.1\t\t\t\t\t\t\t\t\t4.1\t\n" +
                        "\"\"\tmi\t\t\t\t\t\t\t\t\t\t\tRiss\n");
    // The header tells copied rows from a plain block of values such as a spreadsheet gives.
    EXPECT_TRUE(istZeilenformat(text));
    EXPECT_FALSE(istZeilenformat("4,1\t5,2\n"));

    const int zeilen = modell.zeilen();
    modell.zeilenEinfuegen(9, text + "too\tfew\n0,1\tli\n");
    EXPECT_EQ(modell.zeilen(), zeilen);
    // The eleventh row is the pasted mi row from the second copied line.
    EXPECT_EQ(zeilenbild(modell, 11).back(), "\"\"/mi");
    EXPECT_EQ(modell.raster().text(9, spalte::kWert1), "4.1");
    EXPECT_EQ(modell.raster().text(10, spalte::kBemerkung), "Riss");
    EXPECT_EQ(modell.raster().text(11, spalte::kStation), ""); // the short lines were not taken

    // A header alone, or too few fields in it, inserts nothing.
    EXPECT_TRUE(modell.zeilenEinfuegen(0, "a\tb\n").leer());
}

// Rows to delete may be given in any order. Deleting rows 0 to 2 moves 0,050 li, with the value
// typed into row 3, to the top. Duplicating it twice adds two full copies, station and value
// included. The row count stays the same throughout.
TEST(Aufmassblattmodell, DeleteAndDuplicateKeepTheRowCount) {
    Aufmassblattmodell modell = neuesBlatt();
    const int zeilen = modell.zeilen();
    modell.setzeZelle(3, spalte::kWert1, "5");
    const std::vector<int> weg{0, 2, 1};
    modell.zeilenLoeschen(weg);
    EXPECT_EQ(modell.zeilen(), zeilen);
    EXPECT_EQ(modell.raster().text(0, spalte::kStation), "0,050");
    modell.zeileDuplizieren(0, 2);
    EXPECT_EQ(modell.zeilen(), zeilen);
    EXPECT_EQ(zeilenbild(modell, 4),
              (std::vector<std::string>{"0,050/li", "0,050/li", "0,050/li", "\"\"/mi"}));
    EXPECT_EQ(modell.raster().text(1, spalte::kWert1), "5.0");
}

TEST(Aufmassblattmodell, RowOperationsDeepInTheBlankPartOfTheGridKeepItsSize) {
    Blattkontext k = kontext();
    // 1000 points of the work item give 1000 + 100 rows.
    k.messpunkte = 1000;
    Aufmassblattmodell modell = neuesBlatt(k);
    const int zeilen = modell.zeilen();
    const Blattraster anfang = modell.raster();
    ASSERT_EQ(zeilen, 1100);
    const std::string kopie = modell.zeilenKopieren(std::vector<int>{0, 1});
    // Pasted far below the generated rows, with blank rows between.
    EXPECT_EQ(modell.zeilenEinfuegen(900, kopie).erste, 900);
    EXPECT_EQ(modell.raster().text(900, spalte::kStation), "0,000");
    EXPECT_EQ(modell.raster().text(901, spalte::kLage), "mi");
    EXPECT_EQ(modell.raster().text(899, spalte::kStation), "");
    // Rows pasted at the very end push the last ones out of the grid.
    modell.zeilenEinfuegen(zeilen - 1, kopie);
    EXPECT_EQ(modell.raster().text(zeilen - 1, spalte::kStation), "0,000");
    EXPECT_EQ(modell.zeilen(), zeilen);
    // Deleting row 0 moves the rows pasted at 900 up to 899, and the grid is refilled with a blank
    // row at its end.
    modell.zeilenLoeschen(std::vector<int>{0, 950, zeilen - 1});
    EXPECT_EQ(modell.zeilen(), zeilen);
    EXPECT_EQ(modell.raster().text(899, spalte::kStation), "0,000");
    EXPECT_EQ(modell.raster().text(zeilen - 1, spalte::kStation), "");
    // Undoing every step gives back the grid as it was opened, and redo brings back the first
    // paste.
    while (modell.kannRueckgaengig())
        modell.rueckgaengig();
    EXPECT_EQ(modell.raster(), anfang);
    modell.wiederholen();
    EXPECT_EQ(modell.raster().text(900, spalte::kStation), "0,000");
}

// A block of values goes into the value columns row by row, starting at row 2. Object row 3 is
// passed over, so the second line lands in row 4. The third field of that line meets column 3,
// which has no code, and is dropped. Commas and points both read as decimals, and the lines may
// end in CR LF.
TEST(Aufmassblattmodell, SpreadsheetBlockLandsInTheValueCellsPassingObjectRows) {
    Blattkontext k = kontext();
    CBLObjekt objekt;
    objekt.Name = "Brücke";
    objekt.Station_Anfang = 0.05f;
    k.objekte.add(objekt);
    Aufmassblattmodell modell = neuesBlatt(k);
    ASSERT_EQ(modell.raster().zeile(3).art, Zeilenart::Objekt);
    const Zeilenbereich bereich = modell.blockEinfuegen(2, spalte::kWert1, "4,1\t12.3\r\n4.2\t12,4\t9\r\n");
    EXPECT_EQ(bereich.erste, 2);
    // The range returned runs from the first to the last row written, with the passed object row
    // inside it.
    EXPECT_EQ(bereich.letzte, 4);
    EXPECT_EQ(modell.raster().text(2, spalte::kWert1), "4.1");
    EXPECT_EQ(modell.raster().text(2, spalte::kWert1 + 1), "12.3");
    EXPECT_EQ(modell.raster().text(3, spalte::kWert1), "");
    EXPECT_EQ(modell.raster().text(4, spalte::kWert1), "4.2");
    EXPECT_EQ(modell.raster().text(4, spalte::kWert1 + 1), "12.4");
    EXPECT_EQ(modell.raster().text(4, spalte::kWert1 + 2), ""); // column not measured
    // BS is 12.4 − 4.2 = 8.2.
    EXPECT_EQ(modell.raster().text(4, spalte::kBerechnetFS + 3), "8.2");
}

// Three edits in turn: a typed cell, a pasted block and a deleted row. Each undo steps back
// through one of them, and redo steps forward again until a new edit is made.
TEST(Aufmassblattmodell, UndoAndRedoRestoreCellsAndRowOperations) {
    Aufmassblattmodell modell = neuesBlatt();
    const Blattraster anfang = modell.raster();
    EXPECT_FALSE(modell.kannRueckgaengig());
    modell.setzeZelle(0, spalte::kWert1, "4");
    const Blattraster getippt = modell.raster();
    modell.blockEinfuegen(0, spalte::kWert1, "5\t13\n6\t14\n");
    const Blattraster eingefuegt = modell.raster();
    modell.zeilenLoeschen(std::vector<int>{0});

    // Undoing the deletion reports the range from row 0, where the row came back.
    EXPECT_EQ(modell.rueckgaengig().erste, 0);
    EXPECT_EQ(modell.raster().zeilen(), eingefuegt.zeilen());
    modell.rueckgaengig();
    EXPECT_EQ(modell.raster().zeilen(), getippt.zeilen());
    modell.rueckgaengig();
    EXPECT_EQ(modell.raster().zeilen(), anfang.zeilen());
    EXPECT_FALSE(modell.kannRueckgaengig());
    modell.wiederholen();
    EXPECT_EQ(modell.raster().zeilen(), getippt.zeilen());
    // A new edit ends the redo history.
    modell.setzeZelle(5, spalte::kWert1, "3");
    EXPECT_FALSE(modell.kannWiederholen());
}

// A column is offered no code and the layers the work item has. A combination another column
// already uses is left out: column 3 loses DS, which column 1 uses, and DS|BS, which column 2
// uses.
TEST(Aufmassblattmodell, CodeListsOfferOnlyLayersOfTheWorkItemAndUnusedCombinations) {
    CBauleistung bl;
    bl.Deckschicht_ID = 9;
    bl.Binderschicht_ID = 2;
    const Spaltencodes codes{kDS, kDS | kBS, 0, 0, 0};
    EXPECT_EQ(codeAuswahl(bl, codes, 0), (std::vector<uint8_t>{0, kDS, kBS}));
    EXPECT_EQ(codeAuswahl(bl, codes, 2), (std::vector<uint8_t>{0, kBS}));
    EXPECT_TRUE(codeSpalteAktiv(bl, 1));
    EXPECT_FALSE(codeSpalteAktiv(bl, 2));
    EXPECT_EQ(hinweisText(kSpSchleswigHolstein),
              "Bitte '#' für fehlende Messwerte eintragen, '*' = Deckschicht auf 4,8 cm reduziert (SH)");
}

TEST(Aufmassblattmodell, AllowedRangeOfAnExistingSheetLiesBetweenItsNeighbours) {
    CBauleistung bl;
    bl.Station_Anfang = 0.0f;
    bl.Station_Ende = 2.0f;
    bl.Station_Abstand = 50;
    auto blatt = [](int32_t id, int16_t nr, float von, float bis) {
        CAufmassblatt b;
        b.Aufmassblatt_ID = id;
        b.LfdNr = nr;
        b.Station_Anfang = von;
        b.Station_Ende = bis;
        return b;
    };
    const std::vector<CAufmassblatt> blaetter{blatt(0, 1, 0.0f, 0.5f), blatt(1, 2, 0.55f, 1.0f),
                                              blatt(2, 3, 1.05f, 1.5f)};
    // Each sheet's allowed range starts at the sheet's own start. The third sheet, the last one,
    // may run up to the end of the work item at 2.0 km.
    const auto erster = erlaubterBereich(bl, blaetter[0], blaetter);
    EXPECT_FLOAT_EQ(erster.first, 0.0f);
    EXPECT_FLOAT_EQ(erster.second, 1.0f); // before sheet 3, the last higher one read
    const auto zweiter = erlaubterBereich(bl, blaetter[1], blaetter);
    EXPECT_FLOAT_EQ(zweiter.first, 0.55f);
    EXPECT_FLOAT_EQ(zweiter.second, 1.0f);
    const auto dritter = erlaubterBereich(bl, blaetter[2], blaetter);
    EXPECT_FLOAT_EQ(dritter.first, 1.05f);
    EXPECT_FLOAT_EQ(dritter.second, 2.0f);

    Aufmassblattmodell modell = neuesBlatt();
    // An empty start takes the allowed start.
    EXPECT_EQ(modell.setzeStationAnfang("").shown, "0,000");
    // An end past the allowed 0.1 km is held at 0,100, and an empty end takes it too.
    EXPECT_EQ(modell.setzeStationEnde("0,5").shown, "0,100");
    EXPECT_EQ(modell.setzeStationEnde("").shown, "0,100");
    // A text that is no station is refused and stays; the range is as it was.
    const FieldText falsch = modell.setzeStationAnfang("-1");
    EXPECT_EQ(falsch.shown, "-1");
    EXPECT_EQ(falsch.refusal,
              "Die Eingabe „-1“ im Feld „Station von“ liegt außerhalb des zulässigen Bereichs.\n\n"
              "Erlaubt sind Stationen von 0,000 bis 9999,999 km, z. B. „12,034“.");
    EXPECT_FLOAT_EQ(modell.blatt().Station_Anfang, 0.0f);
}

// A refused text stays in its cell as typed and is marked. The row no longer computes a value, and
// the cell becomes the first that holds the sheet back, with the refusal as its reason. Cases with
// an empty message check only that a refusal came.
TEST(Aufmassblattmodell, RefusedTextsStayAsTypedComputeNothingAndHoldTheSheetBack) {
    struct Fall {
        int spalte;
        std::string getippt;
        std::string meldung;
    };
    const Fall faelle[] = {
        {spalte::kWert1, "abc",
         "Die Eingabe „abc“ im Feld „Messwert 1 in Zeile 1 (0,000, li)“ ist keine Zahl.\n\n"
         "Erlaubt sind Zahlen von 0,0 bis 199,9 cm oder „#“ für einen fehlenden Messwert."},
        {spalte::kWert1, "4,0cm", ""},
        {spalte::kWert1, "1e3", ""},
        {spalte::kWert1 + 1, "-4",
         "Die Eingabe „-4“ im Feld „Messwert 2 in Zeile 1 (0,000, li)“ liegt außerhalb des zulässigen "
         "Bereichs.\n\nErlaubt sind Zahlen von 0,0 bis 199,9 cm oder „#“ für einen fehlenden Messwert."},
        {spalte::kWert1, "99999", ""},
        {spalte::kStation, "12000",
         "Die Eingabe „12000“ im Feld „Station in Zeile 1“ liegt außerhalb des zulässigen Bereichs.\n\n"
         "Stationswerte müssen kleiner als 10.000 km sein!"},
        {spalte::kStation, "abc", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Aufmassblattmodell modell = neuesBlatt();
        // A valid value first, so the test shows that a refused text also clears what the row
        // computed before.
        modell.setzeZelle(0, spalte::kWert1, "4,0");
        const Zeilenbereich bereich = modell.setzeZelle(0, fall.spalte, fall.getippt);
        EXPECT_FALSE(bereich.ablehnung.empty());
        if (!fall.meldung.empty()) {
            EXPECT_EQ(bereich.ablehnung, fall.meldung);
        }
        EXPECT_EQ(modell.raster().text(0, fall.spalte), fall.getippt);
        EXPECT_TRUE(modell.abgelehnt(0, fall.spalte));
        // The computed DS is checked only when a value cell was refused.
        if (fall.spalte != spalte::kStation) {
            EXPECT_EQ(modell.raster().text(0, spalte::kBerechnetFS + 4), "");
        }
        const std::optional<Zelle> sperre = modell.ersteSperre();
        ASSERT_TRUE(sperre);
        EXPECT_EQ(sperre->r, 0);
        EXPECT_EQ(sperre->c, fall.spalte);
        EXPECT_EQ(modell.sperrgrund(*sperre), bereich.ablehnung);

        // Undo brings the cell back as it was, redo the refused text with its mark.
        modell.rueckgaengig();
        EXPECT_FALSE(modell.ersteSperre());
        modell.wiederholen();
        EXPECT_TRUE(modell.abgelehnt(0, fall.spalte));
        // Corrected, the row computes again.
        EXPECT_TRUE(modell.setzeZelle(0, fall.spalte, fall.spalte == spalte::kStation ? "0" : "4,1")
                        .ablehnung.empty());
        EXPECT_FALSE(modell.ersteSperre());
    }

    // A pasted block and a fill-down check what they put into cells the same way.
    Aufmassblattmodell modell = neuesBlatt();
    // The second line lands in row 2, which the message numbers from 1 as "Zeile 3"; the first
    // line at row 1 is still taken.
    const Zeilenbereich eingefuegt = modell.blockEinfuegen(1, spalte::kWert1, "4,1\t12.3\nvier\t12\n");
    EXPECT_EQ(eingefuegt.letzte, 2);
    EXPECT_NE(eingefuegt.ablehnung.find("„vier“ im Feld „Messwert 1 in Zeile 3"), std::string::npos);
    EXPECT_EQ(modell.raster().text(2, spalte::kWert1), "vier");
    EXPECT_EQ(modell.raster().text(1, spalte::kWert1), "4.1");
    // Filling down copies the refused "vier" into rows 3 and 4, and each copy is refused as well.
    const Zeilenbereich gefuellt = modell.ausfuellen(2, 4, spalte::kWert1, spalte::kWert1);
    EXPECT_FALSE(gefuellt.ablehnung.empty());
    EXPECT_TRUE(modell.abgelehnt(4, spalte::kWert1));
}

// A value in a free row is taken and shown. The sheet is then held back at that row's position
// cell, and the message numbers the row from 1.
TEST(Aufmassblattmodell, SomethingTypedIntoARowWithoutPositionHoldsTheSheetBack) {
    Aufmassblattmodell modell = neuesBlatt();
    // Nine generated rows, then blank ones without a position.
    ASSERT_EQ(modell.raster().text(9, spalte::kLage), "");
    modell.setzeZelle(9, spalte::kWert1, "4,2");
    EXPECT_EQ(modell.raster().text(9, spalte::kWert1), "4.2");
    const std::optional<Zelle> sperre = modell.ersteSperre();
    ASSERT_TRUE(sperre);
    EXPECT_EQ(sperre->r, 9);
    EXPECT_EQ(sperre->c, spalte::kLage);
    EXPECT_EQ(modell.sperrgrund(*sperre),
              "In Zeile 10 fehlt die „Lage zur Achse“; ohne sie kann die Zeile nicht gespeichert werden.\n\n"
              "Bitte wählen Sie die Lage in der Spalte „Lage zur Achse“ aus oder löschen Sie die Zeile.");
    // Given a position, the row is a measurement and is stored.
    modell.setzeZelle(9, spalte::kLage, "mi");
    EXPECT_FALSE(modell.ersteSperre());
    // With its position the row becomes the tenth row stored, after the nine generated ones.
    EXPECT_EQ(modell.speicherZeilen().size(), 10u);
}

// Sheets here are opened from and saved to a store, with the work item's position scheme read from
// its own record.
class AufmassblattSpeichern : public test::StoreFixture {
protected:
    // A work item from 0 to `ende` km, 50 m apart, in decimal notation, with a surface course and
    // the positions "li ; re".
    CBauleistung bauleistungMitSchema(float ende) {
        CBauleistung bl;
        bl.Station_Anfang = 0.0f;
        bl.Station_Ende = ende;
        bl.Station_Abstand = 50;
        bl.Deckschicht_ID = 9;
        EXPECT_TRUE(cdb.add(bl));
        CLZA schema;
        schema.LZA_ID = 1;
        schema.LZA = "li ; re";
        EXPECT_TRUE(cdb.add(schema));
        // The scheme is added first, then the work item is linked to it by an update.
        bl.LZA_ID = 1;
        EXPECT_TRUE(cdb.update(bl));
        return bl;
    }
};

// A new sheet gets the next running number and starts one 50 m spacing past the end of the first
// sheet at 0.5 km, so at 0.55. Saving clears the undo history and makes the sheet an existing one,
// and the stored rows get their numbers.
TEST_F(AufmassblattSpeichern, SecondSheetStartsBehindTheFirstAndSavesTypedValues) {
    const CBauleistung bl = bauleistungMitSchema(1.0f);
    CAufmassblatt erstes;
    erstes.Bauleistung_ID = bl.Bauleistung_ID;
    erstes.LfdNr = 1;
    erstes.Station_Anfang = 0.0f;
    erstes.Station_Ende = 0.5f;
    ASSERT_TRUE(cdb.add(erstes));

    Aufmassblattmodell modell;
    ASSERT_EQ(modell.oeffnen(cdb, bl.Bauleistung_ID, kNoId), Oeffnung::Offen);
    EXPECT_TRUE(modell.neu());
    EXPECT_EQ(modell.blatt().LfdNr, 2);
    // Dated today, at the day's start as a date field stores it, not the neutral 0.
    EXPECT_EQ(modell.blatt().aufgestellt_am, todaySeconds());
    // The last second of the day still gives today's date, so todaySeconds is the day's start.
    EXPECT_EQ(dateText(todaySeconds() + 86399), dateText(todaySeconds()));
    EXPECT_FALSE(modell.geaendert());
    EXPECT_FLOAT_EQ(modell.blatt().Station_Anfang, 0.55f);
    EXPECT_EQ(modell.raster().text(0, spalte::kStation), "0,550");
    modell.setzeZelle(0, spalte::kWert1, "4,56");
    modell.setzeZelle(1, spalte::kWert1, "#");
    ASSERT_TRUE(modell.speichern(cdb));
    EXPECT_FALSE(modell.kannRueckgaengig());
    EXPECT_FALSE(modell.neu());
    EXPECT_EQ(modell.raster().text(0, spalte::kNr), "1");

    Aufmassblattmodell wieder;
    ASSERT_EQ(wieder.oeffnen(cdb, bl.Bauleistung_ID, modell.blatt().Aufmassblatt_ID), Oeffnung::Offen);
    // 4,56 was cut to 4.5 before it was stored, and the "#" for a missing value is stored and
    // shown again.
    EXPECT_EQ(wieder.raster().text(0, spalte::kWert1), "4.5");
    EXPECT_EQ(wieder.raster().text(1, spalte::kWert1), "#");
    EXPECT_EQ(wieder.blatt().aufgestellt_am, todaySeconds());
    EXPECT_FLOAT_EQ(wieder.erlaubt().first, 0.55f);
    // 0,550 to 1,000 with two positions: ten stations, 20 rows, all stored.
    EXPECT_EQ(wieder.raster().text(19, spalte::kNr), "20");
    EXPECT_EQ(wieder.raster().text(20, spalte::kNr), "");

    // The whole work item covered: no station left for a third sheet.
    Aufmassblattmodell drittes;
    // With both sheets covering 0 to 1.0 km, a new sheet is refused and the user is told.
    EXPECT_EQ(drittes.oeffnen(cdb, bl.Bauleistung_ID, kNoId), Oeffnung::KeineStationFrei);
    EXPECT_TRUE(messenger.sawText("Keine Stationsnummern mehr frei"));
}

TEST_F(AufmassblattSpeichern, GridCountsThePointsOfAllSheetsOfTheWorkItem) {
    const CBauleistung bl = bauleistungMitSchema(1.0f);
    // Sheet 1 covers 0,000 to 0,500 (22 rows by its range) but holds 150 points.
    CAufmassblatt erstes;
    erstes.Bauleistung_ID = bl.Bauleistung_ID;
    erstes.LfdNr = 1;
    erstes.Station_Anfang = 0.0f;
    erstes.Station_Ende = 0.5f;
    std::vector<AufmassblattRow> zeilen(150);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Integer division gives each station a li row and a re row, from 0.000 to 0.074 km.
        zeilen[i].punkt.Station = static_cast<float>(i / 2) * 0.001f;
        zeilen[i].punkt.LZA = i % 2 ? "re" : "li";
    }
    ASSERT_TRUE(saveAufmassblatt(cdb, erstes, zeilen));

    Aufmassblattmodell neues;
    ASSERT_EQ(neues.oeffnen(cdb, bl.Bauleistung_ID, kNoId), Oeffnung::Offen);
    // The work item's 150 points outnumber the rows of any range, so a new sheet gets 150 plus the
    // 100 free rows.
    EXPECT_EQ(neues.zeilen(), 150 + 100);
    Aufmassblattmodell bestehendes;
    ASSERT_EQ(bestehendes.oeffnen(cdb, bl.Bauleistung_ID, erstes.Aufmassblatt_ID), Oeffnung::Offen);
    // An existing sheet adds its 150 stored rows on top of the work item's 150 points.
    EXPECT_EQ(bestehendes.zeilen(), 150 + 150 + 100);
}

// Whatever is typed into a value or a station cell: either the sheet stores it and the stored
// value shows exactly as the cell does, or the text is refused and the store keeps what it had.
TEST_F(AufmassblattSpeichern, WhateverIsTypedIsStoredAsShownOrRefusedWithTheStoreUnchanged) {
    // Random texts from a fixed seed go alternately into the value cell of row 0 and the station
    // cell of row 1. Each is saved, then compared with what the store holds.
    const CBauleistung bl = bauleistungMitSchema(0.1f);
    Aufmassblattmodell modell;
    ASSERT_EQ(modell.oeffnen(cdb, bl.Bauleistung_ID, kNoId), Oeffnung::Offen);
    modell.setzeZelle(0, spalte::kWert1, "4");
    ASSERT_TRUE(modell.speichern(cdb));
    // Reads back layer 0 of the first stored measurement and the station of the second point by
    // running number, which is grid row 1.
    const auto gespeichert = [&] {
        std::vector<CMessung> messungen;
        std::vector<CMesspunkt> punkte;
        EXPECT_TRUE(
            cdb.list(store::ListQuery::where("Aufmassblatt_ID", modell.blatt().Aufmassblatt_ID), messungen));
        EXPECT_TRUE(
            cdb.list(store::ListQuery::where("Bauleistung_ID", bl.Bauleistung_ID).orderBy("LfdNr"), punkte));
        return std::pair{messungen.at(0).Schicht[0], punkte.at(1).Station};
    };

    const std::string zeichen = "0123456789,.+-# eE()";
    std::mt19937 zufall(35);
    int abgelehnt = 0;
    for (int i = 0; i < 150; ++i) {
        std::string text;
        // Zero to six characters, so an empty text is among the inputs.
        for (int n = static_cast<int>(zufall() % 7); n > 0; --n)
            text += zeichen[zufall() % zeichen.size()];
        const int c = i % 2 ? spalte::kStation : spalte::kWert1;
        const int r = c == spalte::kStation ? 1 : 0;
        SCOPED_TRACE("\"" + text + "\" in column " + std::to_string(c));
        const auto vorher = gespeichert();
        modell.setzeZelle(r, c, text);
        messenger.clear();
        // A refused save shows one message and leaves the store as it was. Undo then takes the
        // cell back to its last stored text, so the next pass starts from a sheet that saves.
        if (!modell.speichern(cdb)) {
            ++abgelehnt;
            EXPECT_EQ(messenger.texts().size(), 1u);
            EXPECT_EQ(gespeichert(), vorher);
            modell.rueckgaengig();
            continue;
        }
        const auto [wert, station] = gespeichert();
        const std::string zelle = modell.raster().text(r, c);
        if (c == spalte::kWert1) {
            EXPECT_EQ(schichtWertText(wert), zelle);
        } else if (zelle != kGridDitto && !zelle.empty()) {
            EXPECT_EQ(formatStation(station, stationFormOf(bl)), zelle);
        }
    }
    // The bounds make sure that both refused and stored texts came up in the run.
    EXPECT_GT(abgelehnt, 10);
    EXPECT_LT(abgelehnt, 140);
}

} // namespace
} // namespace tessarin
