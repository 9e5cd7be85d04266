/*
 * Tests for the table export of an evaluation. The fixture stores a work item with all four
 * asphalt layers, and addMeasurements adds one sheet of three rows plus a bridge object.
 * CAuswertung evaluates these rows through DbAuswertungsQuelle, and the export functions take the
 * evaluation: tabellenKopf gives three header lines, tabellenZeilen gives semicolon rows with
 * decimal commas, and zwischenablageText gives the clipboard form with tabs and summary lines.
 * tabelleSpeichern writes Windows-1252 with CRLF and asks before replacing an existing file.
 */
#include "exchange/TabellenExport.h"

#include "app/DbAuswertungsQuelle.h"
#include "evaluation/CAuswertung.h"
#include "store/AufmassblattStore.h"
#include "store/StoreFixture.h"
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Builds one sheet row: station and side on the point, four layer values into the first Schicht
// entries and an optional remark.
AufmassblattRow row(float station, const char* position, std::array<float, 4> values,
                    const char* remark = "") {
    AufmassblattRow r;
    r.punkt.Station = station;
    r.punkt.LZA = position;
    std::copy(values.begin(), values.end(), r.messung.Schicht);
    r.messung.Bemerkungen = remark;
    return r;
}

class TabellenExportTest : public StoreFixture {
protected:
    // DS, BS, TS2 and TS1 (both asphalt base courses) from 12.000 to 13.000.
    void SetUp() override {
        StoreFixture::SetUp();
        bauleistung.Station_Anfang = 12.0f;
        bauleistung.Station_Ende = 13.0f;
        bauleistung.Deckschicht_ID = 1;
        bauleistung.Binderschicht_ID = 1;
        bauleistung.Tragschicht_ID = 1;
        bauleistung.Tragschicht2_ID = 1;
        ASSERT_TRUE(cdb.add(bauleistung));
    }

    // The third row also gets heights and a lateral offset. The bridge lies between 12.05 and
    // 12.07, so it falls between the rows at 12.034 and 12.084.
    void addMeasurements() {
        CAufmassblatt aufmassblatt;
        aufmassblatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
        aufmassblatt.LfdNr = 1;
        const uint8_t codes[] = {1, 3, 11, 15, 0};
        std::copy(std::begin(codes), std::end(codes), aufmassblatt.MessType);
        std::vector<AufmassblattRow> rows{row(12.034f, "mi", {4, 12, 20, 30}, "ca. 1.5 cm"),
                                          row(12.034f, "re", {4.5f, 12.5f, 20.5f, 30.5f}),
                                          row(12.084f, "li", {4, 12, 20, 30})};
        rows[2].messung.Hoehe[0] = 10.1; // HoeheDecke
        rows[2].messung.Hoehe[1] = 10.2; // HoeheDeckbuch
        rows[2].messung.Hoehe[2] = 10.3; // Hoehe3
        rows[2].messung.Hoehe[3] = 10.4;
        rows[2].messung.Hoehe[4] = 10.5;
        rows[2].messung.LageZurAchse = -2500;
        ASSERT_TRUE(saveAufmassblatt(cdb, aufmassblatt, rows));
        BLObjektList objects;
        CBLObjekt bridge;
        bridge.Name = "Brücke B.1";
        bridge.Station_Anfang = 12.05f;
        bridge.Station_Ende = 12.07f;
        bridge.Messwerte_erfassen = true;
        objects.add(bridge);
        ASSERT_TRUE(cdb.saveObjects(bauleistung.Bauleistung_ID, objects));
    }

    // Runs the evaluation through the database source for the stored work item and flags a failed
    // evaluation.
    CAuswertung evaluate() {
        CAuswertung evaluation;
        EXPECT_TRUE(evaluation.auswerten(source, bauleistung.Bauleistung_ID));
        return evaluation;
    }

    CBauleistung bauleistung;
    DbAuswertungsQuelle source{cdb};
};

// Third header line: the numbers of the 17 columns.
constexpr const char* kNumbers = "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17";

} // namespace

// The base and binder course identifiers change the labels of columns 4 to 10, including the
// column after "Decke", while the rest of the header stays the same.
TEST_F(TabellenExportTest, HeaderFollowsTheLayersAndTheConstructionCode) {
    struct Case {
        int16_t ts1, ts2, bs;
        std::string line1, line2;
    } cases[] = {
        {1, 1, 1,
         "Station bzw.;Messpunkt;;Fundations-;Asphalttrag-;Asphalttrag-;Binder-;Deck-;Decke;Decke "
         "+;Bemerkungen;Höhe;"
         "Höhe;Höhe;Höhe;Höhe Unterk.;Lage;",
         "[km]; Nr.;Ort;schicht [cm];schicht 1[cm];schicht 2 [cm];schicht [cm];schicht [cm];6 + 7 [cm];"
         "Tragschicht [cm];;Bestand [m];Deckbuch [m];Decke [m];Frässchicht [m];STS/FSS [m];zur Achse [m];"},
        {0, 2, 1,
         "Station bzw.;Messpunkt;;Fundations-;;Tragdeck-;Binder-;Deck-;Decke;Decke "
         "+;Bemerkungen;Höhe;Höhe;Höhe;Höhe;"
         "Höhe Unterk.;Lage;",
         "[km]; Nr.;Ort;schicht [cm];;schicht [cm];schicht [cm];schicht [cm];6 + 7 [cm];Tragschicht "
         "[cm];;Bestand [m];"
         "Deckbuch [m];Decke [m];Frässchicht [m];STS/FSS [m];zur Achse [m];"},
        {2, 0, 0,
         "Station bzw.;Messpunkt;;Fundations-;Tragdeck-;Asphalttrag-;Binder-;Deck-;Decke;Deckschicht "
         "+;Bemerkungen;"
         "Höhe;Höhe;Höhe;Höhe;Höhe Unterk.;Lage;",
         "[km]; Nr.;Ort;schicht [cm];schicht[cm];schicht 2 [cm];schicht [cm];schicht [cm]; [cm];Tragschicht "
         "[cm];;"
         "Bestand [m];Deckbuch [m];Decke [m];Frässchicht [m];STS/FSS [m];zur Achse [m];"},
    };
    for (const Case& c : cases) {
        bauleistung.Tragschicht_ID = c.ts1;
        bauleistung.Tragschicht2_ID = c.ts2;
        bauleistung.Binderschicht_ID = c.bs;
        ASSERT_TRUE(cdb.update(bauleistung));
        // The three header lines are joined with bare "\n", with no line break after the numbers.
        EXPECT_EQ(tabellenKopf(evaluate()), c.line1 + "\n" + c.line2 + "\n" + kNumbers);
    }
}

TEST_F(TabellenExportTest, RowsCarryNumericStationsAndDecimalCommas) {
    addMeasurements();
    CAuswertung evaluation = evaluate();
    // The evaluation shows a ditto mark for a repeated station, but the export writes the number
    // again.
    ASSERT_EQ(evaluation.zeilen()[1].StationText, "\"");
    // Values 4, 12, 20 and 30 give TS1 30-20 = 10, TS2 20-12 = 8, BS 12-4 = 8, DS 4, DS+BS 12 and
    // 30 in total. Every dot becomes a comma, in remarks and object names too. The heights appear
    // in the order of entries 2, 1, 0, 3 and 4.
    const std::vector<std::string> expected{
        "12,034;1;mi;;10,0;8,0;8,0;4,0;12,0;30,0;ca, 1,5 cm;;;;;;",
        "12,034;2;re;;10,0;8,0;8,0;4,5;12,5;30,5;;;;;;;",
        ";Brücke B,1",
        "12,084;3;li;;10,0;8,0;8,0;4,0;12,0;30,0;;10,300;10,200;10,100;10,400;10,500;-2500",
    };
    EXPECT_EQ(tabellenZeilen(evaluation), expected);

    // A billing area narrows the rows, not the header.
    CAbrBereich area;
    area.Bauleistung_ID = bauleistung.Bauleistung_ID;
    area.LfdNr_von = 3;
    area.LfdNr_bis = 3;
    ASSERT_TRUE(cdb.add(area));
    const std::string header = tabellenKopf(evaluation);
    // The area covers running numbers 3 to 3 only, so just the third measurement row remains.
    ASSERT_TRUE(evaluation.abrechnungsbereichWaehlen(source, area.AbrBer_ID));
    EXPECT_EQ(tabellenZeilen(evaluation), std::vector<std::string>{expected[3]});
    EXPECT_EQ(tabellenKopf(evaluation), header);

    const std::string clipboard = zwischenablageText(evaluation);
    std::string tabbed = header + "\r\n" + expected[3] + "\r\n";
    // The clipboard uses tabs where the file uses semicolons, and CRLF after each line.
    std::replace(tabbed.begin(), tabbed.end(), ';', '\t');
    EXPECT_EQ(clipboard.substr(0, tabbed.size()), tabbed);
    // The page's sums, means and limits follow the rows, each layer under its column (4 to 10);
    // this work item has no targets, so they are empty.
    std::string summen;
    // Each summary line is its title plus nine tabs, because no layer has a target value here.
    for (const char* titel : {"Summe", "Istdicke (arith. Mittel)", "Abrechnungsdicke",
                              "Faktor der Grenzdicke", "Grenzdicke der Abrechnungsdicke"})
        summen += std::string(titel) + std::string(9, '\t') + "\r\n";
    EXPECT_EQ(clipboard.substr(tabbed.size()), summen);
    EXPECT_EQ(clipboard.substr(0, 13), "Station bzw.\t");
    // Inside the header, the label lines stay separated by a bare "\n".
    EXPECT_NE(clipboard.find("Lage\t\n[km]\t Nr.\t"), std::string::npos);
}

// The file is encoded in Windows-1252, so ö is written as \xF6 and ü as \xFC, and every line,
// header lines included, ends in CRLF.
TEST_F(TabellenExportTest, TheFileIsWindows1252WithCrLfAndReplacedOnlyWhenConfirmed) {
    addMeasurements();
    const CAuswertung evaluation = evaluate();
    const std::string tabelle = dir.file("tabelle.csv");
    ASSERT_TRUE(tabelleSpeichern(evaluation, tabelle, messenger));
    const std::string bytes = test::fileBytes(tabelle);
    EXPECT_EQ(bytes.substr(0, 13), "Station bzw.;");
    EXPECT_NE(bytes.find(";H\xF6he;H\xF6he;"), std::string::npos);
    EXPECT_NE(bytes.find("Lage;\r\n[km]; Nr.;"), std::string::npos);
    EXPECT_NE(bytes.find(";zur Achse [m];\r\n1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17\r\n12,034;1;mi;"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n;Br\xFC"
                         "cke B,1\r\n"),
              std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), ";-2500\r\n");
    EXPECT_TRUE(messenger.shown().empty());

    // Asked before replacing: No keeps the file, Yes writes it again.
    std::ofstream(tabelle, std::ios::binary) << "alt";
    // With no answer queued, the replace question is declined, the call returns false and the old
    // file is kept.
    EXPECT_FALSE(tabelleSpeichern(evaluation, tabelle, messenger));
    EXPECT_EQ(test::fileBytes(tabelle), "alt");
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datei existiert bereits. Soll sie überschrieben werden?\n"});
    // After a Yes answer, the file is rewritten with exactly the first bytes.
    messenger.answerNext(Question::OverwriteFile, Answer::Yes);
    ASSERT_TRUE(tabelleSpeichern(evaluation, tabelle, messenger));
    EXPECT_EQ(test::fileBytes(tabelle), bytes);

    messenger.clear();
    // A missing folder makes the save fail with a warning message.
    EXPECT_FALSE(tabelleSpeichern(evaluation, dir.file("fehlt/tabelle.csv"), messenger));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Fehler beim Speichern der Datei"});
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);
}
