/*
 * Tests the single record lines of the exchange format. They check each line's fixed number of
 * fields, the exact text of chosen fields, and round trips through the read functions. They also
 * cover how older or hand-edited lines are read, proposed file names, and how a file is recognised
 * as an exchange file by its project line. Lines are split with FieldReader; where a test edits
 * fields, it rejoins them with ';' before reading them back.
 */
#include "core/model/Mischgutkataloge.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxFields.h"
#include "exchange/EdxImport.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::edx;

namespace {

// raw() gives a field as written, so escapes such as {#SK#} and {#CR#} stay in the text, as the
// field checks expect.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    FieldReader reader(line);
    for (size_t i = 0; i < reader.count(); ++i)
        fields.emplace_back(reader.raw(i));
    return fields;
}

// Sets many fields and every attached part to values other than their defaults, so that a round
// trip shows any field that is lost or swapped.
EdxBauleistung fullBauleistung() {
    EdxBauleistung item;
    CBauleistung& r = item.record;
    r.Bauleistung_ID = 12;
    r.Name = "Los 1";
    r.Kostenstelle = "K;1";
    r.OZ1 = "1";
    r.OZ4 = "4";
    r.OZ5 = "5";
    r.ProfilNr = r.GrossesBaulos = r.autom_Berechnung = r.DeckSchicht48 = r.RautiefeOK = true;
    r.Station_Anfang = 12.034f;
    r.Station_Ende = 13.5f;
    r.Station_Abstand = 25;
    r.Deckschicht_ID = 20;  // PA 11
    r.Binderschicht_ID = 4; // AC 16 B S
    r.Tragschicht_ID = 3;   // AC 32 T S
    r.Tragschicht2_ID = 9;  // AC 16 T S
    r.Fundschicht_ID = 2;   // HGT
    r.Soll_Deckschicht = 4;
    r.Soll_Abi1 = 6;
    r.Soll_Abi2 = 1.5f;
    r.Soll_Tragschicht = 12;
    r.Soll_Tragschicht2 = 10;
    r.Soll_Fundschicht = 15;
    r.AD_Deckschicht = 3.6f;
    r.AD_Tragschicht2 = 9.25f;
    r.AD_Fundchicht = 13.5f;
    r.Auswertungsort = "Ulm";
    r.Auswertungsdatum = 1695124800;
    r.Bemerkungen = "Zeile 1\r\nZeile 2";
    r.Rautiefe = 0.8f;
    r.BlOld = 3;
    r.BaulosTyp = 3;
    r.BaulosM2 = 6500.5f;
    r.Flags = kFlagKommunaleStrassen | kFlagZweistufigErsteBaustufe;
    r.Name_OB1 = "Vlies";
    r.Soll_OB1 = 0.25f;
    r.Ist_OB2 = 1.75f;
    r.AD_OB1 = 0.2f;
    r.AD_Ort = "Ulm";
    r.AD_Datum = 1695124801;
    r.AD_Bemerk1 = "erste";
    r.AD_Bemerk12 = "zwölfte";
    r.SpAuswertung = kSpAutobahnGmbH;
    item.client = {kNoId, "AG1", "AG2", "AG3"};
    item.contractor = {kNoId, "AN1", "AN2", "AN3"};
    item.schema.LZA = "li ; re";
    item.qsNumber.QSNr = "QS 1";
    item.device = {"T3", kNoId, "T3-0815", "01/2023", "Info"};
    item.counterPole.Gegenpol = "AL 30x50";
    item.method.Messmethode = "Wirbelstromverfahren";
    item.baseCourseEdition = {kNoId, "95", "ZTVT - StB 95", true, 1.5f, 12.5f};
    CZTVAData& a = item.asphaltEdition;
    a.Vorschrift = "ZTV Asphalt - StB 07 / 13";
    a.Fassung = "13";
    a.eigene_Def = true;
    a.ED_DEBIATS = 10;
    a.ED_TDS = 25;
    a.AD_GR_DEBI = 10;
    a.AD_KL_TDS = 15;
    a.AD_KL_DE3 = 12;
    a.AD_KL_DE4 = 14;
    a.vergueteter_ME = 5;
    a.def_ZTVT_ID = 1;
    item.testEdition = {kNoId, "TP D-StB 12", "12", false};
    item.currency.Waehrung = "EUR";
    CAbzugsberechnung& d = item.deduction;
    d.Ausgleich_nur1Schicht = d.Teilflaeche_berechnen = d.EP_berechnen = true;
    d.AEP_TS = 1.1f;
    d.AEP_BS = 1.85f;
    d.AEP_DS = 2.35f;
    d.AEP_TS2 = 1.4f;
    d.Flaeche_GesamtesLos = 9800;
    d.Flaeche_TS2 = 9500;
    d.Teilflaeche_DeckePlusTS = 120.5f;
    d.Teilflaeche_TS2 = 80.25f;
    d.Mittel_DS = d.Mittel_TS2 = d.Einzel_Gesamt = d.Einzel_TS2 = true;
    d.Anz_BS = 4;
    d.Anz_Gesamt = 9;
    return item;
}

} // namespace

// The counts hold for empty records as well, so every separator is written even when the fields
// are empty.
TEST(EdxLines, EveryRecordLineHasItsFixedNumberOfFields) {
    EXPECT_EQ(fieldCount(baumassnahmeLine({})), 20u);
    EXPECT_EQ(fieldCount(bauleistungLine({})), 186u);
    EXPECT_EQ(fieldCount(objectLine({})), 17u);
    EXPECT_EQ(fieldCount(abrechnungsbereichLine({})), 24u);
    EXPECT_EQ(fieldCount(pointLine({})), 20u);
    EXPECT_EQ(fieldCount(aufmassblattLine({})), 31u);
    EXPECT_EQ(fieldCount(rowLine({})), 16u);
}

// The samples show several write rules. A ';' in a text becomes {#SK#}, and CR LF becomes
// {#CR#}{#LF#}. Mix identifiers are written as mix names. A zero value is written empty. Decimals
// follow a fixed number of places per field, for example "1.40" for 1.4 and "15.0" for 15.
TEST(EdxLines, AWorkItemLineCarriesEveryFieldAndComesBackUnchanged) {
    EdxBauleistung item = fullBauleistung();
    const std::string line = bauleistungLine(item);
    std::vector<std::string> f = fieldsOf(line);
    ASSERT_EQ(f.size(), 186u);
    EXPECT_EQ(f[0], "12");
    EXPECT_EQ(f[6], "K{#SK#}1");
    EXPECT_EQ(f[18], "12.034");
    EXPECT_EQ(f[21], "PA 11");
    EXPECT_EQ(f[23], "AC 32 T S");
    EXPECT_EQ(f[26], "1.5");
    EXPECT_EQ(f[29], ""); // AD_Abi1 is 0
    EXPECT_EQ(f[36], "Zeile 1{#CR#}{#LF#}Zeile 2");
    EXPECT_EQ(f[39], "1");
    EXPECT_EQ(f[44], "6500.5");
    EXPECT_EQ(f[45], "9");
    EXPECT_EQ(f[68], "zwölfte");
    EXPECT_EQ(f[113], "1");
    EXPECT_EQ(f[150], "EUR");
    EXPECT_EQ(f[155], "0"); // the mean-deduction flag of the whole lot has no stored field
    EXPECT_EQ(f[168], "1.40");
    EXPECT_EQ(f[171], "AC 16 T S");
    EXPECT_EQ(f[172], "HGT");
    EXPECT_EQ(f[174], "15.0");
    EXPECT_EQ(f[175], "9.25");
    EXPECT_EQ(std::vector<std::string>(f.begin() + 181, f.begin() + 185),
              (std::vector<std::string>{"10.000", "25.000", "15.000", "15.000"}));

    // Reading back must make every part equal again; the currency is compared by its text only.
    EdxBauleistung back = readBauleistungLine(line);
    EXPECT_EQ(back.record, item.record);
    EXPECT_EQ(back.deduction, item.deduction);
    EXPECT_EQ(back.client, item.client);
    EXPECT_EQ(back.contractor, item.contractor);
    EXPECT_EQ(back.schema, item.schema);
    EXPECT_EQ(back.qsNumber, item.qsNumber);
    EXPECT_EQ(back.device, item.device);
    EXPECT_EQ(back.counterPole, item.counterPole);
    EXPECT_EQ(back.method, item.method);
    EXPECT_EQ(back.baseCourseEdition, item.baseCourseEdition);
    EXPECT_EQ(back.asphaltEdition, item.asphaltEdition);
    EXPECT_EQ(back.testEdition, item.testEdition);
    EXPECT_EQ(back.currency.Waehrung, "EUR");
}

// Target thicknesses of layers without a chosen mix are written empty, and so is a zero foundation
// target. Foundation kind 1 is still written by name, as "FS".
TEST(EdxLines, TargetsOfAbsentLayersAndZeroLimitsAreWrittenEmpty) {
    EdxBauleistung item;
    item.record.Soll_Deckschicht = 4;  // no surface mix chosen
    item.record.Soll_Tragschicht2 = 8; // no TS2 mix chosen
    item.record.Fundschicht_ID = 1;
    item.record.Soll_Fundschicht = 0;
    std::vector<std::string> f = fieldsOf(bauleistungLine(item));
    for (size_t i : {21u, 24u, 25u, 27u, 28u, 171u, 173u, 174u, 175u, 176u})
        EXPECT_EQ(f[i], "") << i;
    EXPECT_EQ(f[172], "FS");
}

TEST(EdxLines, FoundationKindsAndUnknownMixNames) {
    // Kinds 1 to 3 survive a trip through their names; 0 and 7 come back as 0. Reading "hgt" as 0
    // shows the names are matched case for case.
    for (int16_t id : {0, 1, 2, 3, 7})
        EXPECT_EQ(foundationKindOf(fundschichtName(id)), id >= 1 && id <= 3 ? id : 0) << id;
    EXPECT_EQ(foundationKindOf("hgt"), 0);
    std::string line = bauleistungLine({});
    std::vector<std::string> f = fieldsOf(line);
    // An unknown mix name is read as identifier 0, while a known name such as "AC 16 B S" is read
    // as its identifier, 4.
    f[21] = "Gussasphalt X"; // no such mix: 0
    f[22] = "AC 16 B S";
    f[168] = "0.00";
    std::string changed;
    for (size_t i = 0; i < f.size(); ++i)
        changed += (i ? ";" : "") + f[i];
    EdxBauleistung back = readBauleistungLine(changed);
    EXPECT_EQ(back.record.Deckschicht_ID, 0);
    EXPECT_EQ(back.record.Binderschicht_ID, 4);
    EXPECT_EQ(back.record.LZA_Typ, kLzaNormal);
}

TEST(EdxLines, AnOlderWorkItemLineHasItsBaseCourseMovedToTS2) {
    EdxBauleistung item = fullBauleistung();
    std::vector<std::string> f = fieldsOf(bauleistungLine(item));
    // Reading the 168-field form moves the base course to TS2. Identifier 3 and target 12 move
    // over, AEP_TS 1.1 becomes AEP_TS2, and TS2 takes its mean and single flags from TS.
    // AD_Tragschicht was 0, so AD_Tragschicht2 becomes 0 and not 9.25. The foundation field 172 is
    // gone, so its kind is 0.
    f.resize(168); // the older, shorter form ends before AEP_TS2
    std::string line;
    for (size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    EdxBauleistung back = readBauleistungLine(line);
    EXPECT_EQ(back.record.Tragschicht_ID, 0);
    EXPECT_EQ(back.record.Tragschicht2_ID, 3);
    EXPECT_EQ(back.record.Soll_Tragschicht, 0);
    EXPECT_EQ(back.record.Soll_Tragschicht2, 12);
    EXPECT_EQ(back.record.AD_Tragschicht2, 0); // AD_Tragschicht was 0
    EXPECT_EQ(back.deduction.AEP_TS, 0);
    EXPECT_FLOAT_EQ(back.deduction.AEP_TS2, 1.1f);
    EXPECT_EQ(back.deduction.Mittel_TS2, back.deduction.Mittel_TS);
    EXPECT_EQ(back.deduction.Einzel_TS2, back.deduction.Einzel_TS);
    EXPECT_EQ(back.record.Fundschicht_ID, 0);
}

TEST(EdxLines, SheetColumnsWithoutALayerTakeTheDefaultsOfANewSheet) {
    EdxAufmassblatt aufmassblatt;
    aufmassblatt.record.Bauleistung_ID = 3;
    aufmassblatt.record.Aufmassblatt_ID = 9;
    aufmassblatt.record.LfdNr = 2;
    // Columns 3 and 5 have no measuring type. The read-back below expects them filled with 11 and
    // 31, the defaults of a new sheet, while the given types 1, 3 and 15 stay.
    const uint8_t types[] = {1, 3, 0, 15, 0};
    std::copy(std::begin(types), std::end(types), aufmassblatt.record.MessType);
    aufmassblatt.counterPoles[1].Gegenpol = "AL 30x50";
    std::vector<std::string> f = fieldsOf(aufmassblattLine(aufmassblatt));
    ASSERT_EQ(f.size(), 31u);
    EXPECT_EQ(f[15], "0");
    f[17] = "-4";
    std::string line;
    for (size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    EdxAufmassblatt back = readAufmassblattLine(line);
    EXPECT_EQ(std::vector<int>(back.record.MessType, back.record.MessType + 5),
              (std::vector<int>{1, 3, 11, 15, 31}));
    // deviceGiven is false when the line names no device. The short line at the end, with "T3" in
    // its last field, sets it.
    EXPECT_FALSE(back.deviceGiven);
    EXPECT_EQ(back.counterPoles[1].Gegenpol, "AL 30x50");
    EXPECT_EQ(back.record.Teilleistung1_ID, 0);
    EXPECT_TRUE(readAufmassblattLine("1;2;3;;;;0;0;;0;;0;0;1;1;1;1;1;;T3").deviceGiven);
}

TEST(EdxLines, PointAndRowNumbersTravelWithOneDecimal) {
    CMesspunkt point;
    point.LfdNr = 2.5f;
    point.Station = 12.02f;
    point.LZA = "li";
    // Number 2.5 and station 12.02 come back exactly. 2.26 is written with one decimal and comes
    // back as 2.3.
    EXPECT_EQ(readPointLine(pointLine(point)), point);
    point.LfdNr = 2.26f;
    EXPECT_FLOAT_EQ(readPointLine(pointLine(point)).LfdNr, 2.3f);

    CMessung row;
    row.LfdNr = 7.24f;
    row.Schicht[0] = 4.2f;
    row.Schicht[4] = -1;
    row.Bemerkungen = "Kern; entnommen";
    row.Hoehe[0] = 3.5; // levelling heights stay behind
    // The expected line shows layers written with three decimals, the number with one, and ';' in
    // the remark as {#SK#}. No height is written.
    EXPECT_EQ(rowLine(row), "-1;7.2;4.200;0.000;0.000;Kern{#SK#} entnommen;0.000;-1.000;;;;;;;;");
    CMessung back = readRowLine(rowLine(row));
    EXPECT_FLOAT_EQ(back.LfdNr, 7.2f);
    EXPECT_EQ(back.Hoehe[0], 0);
    // Fields the row line does not carry come back as defaults: heights 0 and no position relative
    // to the axis.
    EXPECT_EQ(back.LageZurAchse, kNoLageZurAchse);
}

TEST(EdxLines, ProposedFileNames) {
    // Umlauts and ß are spelled out, and spaces become '_'. ':', '/' and 'é' are dropped, while
    // '(', ')' and '§' are kept. An empty name gives only the extension.
    const std::pair<const char*, const char*> cases[] = {
        {"Straße Süd 1", "Strasse_Sued_1.edx"},
        {"__A  B", "A_B.edx"},
        {"ÄÖÜ äöü", "AEOEUE_aeoeue.edx"},
        {"B 27 / Los 3: (Nord) §5", "B_27__Los_3_(Nord)_§5.edx"},
        {"é_x", "_x.edx"},
        {"", ".edx"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(proposedFileName(name), file) << name;
}

TEST(EdxLines, OnlyAProjectLineOfExactlyTwentyFieldsMakesAnExchangeFile) {
    auto fileWith = [](const std::string& baumassnahmeLine) {
        CDatei file;
        file.append(std::string(kVersionLine));
        file.append(std::string(kBaumassnahmeSection.begin));
        file.append(baumassnahmeLine);
        return file;
    };
    // The text holds 19 separators, so it has exactly 20 fields; its remark uses the escaped line
    // break.
    const std::string twenty = "Name;AG1;AG2;AN1;;;;;;Bem{#CR#}{#LF#}2;;;;;;;;;;";
    ASSERT_EQ(fieldCount(twenty), 20u);
    EXPECT_TRUE(isExchangeFile(fileWith(twenty)));
    // Dropping the last ';' leaves 19 fields, and appending one makes 21; both are refused. So is
    // a file that holds only a begin line with no line after it.
    EXPECT_FALSE(isExchangeFile(fileWith(twenty.substr(0, twenty.size() - 1))));
    EXPECT_FALSE(isExchangeFile(fileWith(twenty + ";")));
    CDatei noLineAfter;
    noLineAfter.append(std::string(kBaumassnahmeSection.begin));
    EXPECT_FALSE(isExchangeFile(noLineAfter));

    // The preview puts the name, the client and contractor lines and the remark each on their own
    // CR LF line, and empty fields add no line. The escaped line break in the remark becomes a
    // real one. A file that is no exchange file gets the warning text instead.
    EXPECT_EQ(importPreview(fileWith(twenty)),
              "Name: Name\r\nAG: AG1\r\n    AG2\r\nAN: AN1\r\n\r\nBemerkungen:\r\nBem\r\n2");
    EXPECT_EQ(importPreview(fileWith(twenty + ";")), "F A L S C H E    D A T E I  ! ! !\r\n\r\n"
                                                     "Der ausgewählte Dateiname gehört zu\r\n"
                                                     "keiner Tessarin-Datei!");
}
