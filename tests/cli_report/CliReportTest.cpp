// tessarin-cli report: every report kind as a PDF of a work item built through CDb.
#include "app/Profile.h"
#include "cli/CliApp.h"
#include "cli/CliOptions.h"
#include "core/model/LayerCodes.h"
#include "reports/Testbaustelle.h"
#include "reports_pdf/QtTestumgebung.h"
#include "store/CDb.h"
#include "support/CliFixture.h"
#include "support/ScriptedMessenger.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;

namespace {

// Builds a small work item through CDb after `init`. It has one sheet with 35 rows and one object,
// plus a billing area over rows 1 to 5. The IDs are kept for the tests, and the database is closed
// before any test runs the CLI.
class CliReport : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        ASSERT_EQ(cli({"init"}).code, kExitDone);
        ScriptedMessenger messenger;
        CDb db(messenger);
        ASSERT_TRUE(db.open(dataDir() + "/Tessarin.mdb", "quappe").ok());
        Testbaustelle baustelle(db);
        bauleistung = baustelle.bauleistung.Bauleistung_ID;
        // The three used column codes each add one layer bit to the one before: kDS, then kDS|kBS,
        // then kDS|kBS|kTS2. The last two columns are 0.
        blatt = baustelle.blattAnlegen(1, 0.0f, 1.0f, {kDS, kDS | kBS, kDS | kBS | kTS2, 0, 0});
        // Row i sits at station 0.02 * i, so the rows run from 0.02 to 0.70. Each row holds 4, 12
        // and 26 in the three used columns. These 35 rows and the object make the 36 slots that
        // the "sheet" case expects on two pages.
        for (int i = 1; i <= 35; ++i)
            baustelle.zeileAnlegen(blatt, static_cast<float>(i), 0.02f * i, {4.0f, 12.0f, 26.0f, 0, 0}, "mi");
        baustelle.objektAnlegen("Brücke am Mühlbach", 0.3f, 0.32f);
        // Rows 1 to 5 lie at 0.02 to 0.02 * 5 = 0.1, so the area's stations match its rows. The
        // evaluation printout shows them as "0,020 - 0,100".
        CAbrBereich bereich;
        bereich.Bauleistung_ID = bauleistung;
        bereich.LfdNr_von = 1;
        bereich.LfdNr_bis = 5;
        bereich.Station_Anfang = 0.02f;
        bereich.Station_Ende = 0.1f;
        ASSERT_TRUE(db.add(bereich));
        // The ID is read only after db.add has succeeded, since add is what assigns it.
        abrechnungsbereich = bereich.AbrBer_ID;
        db.close();
    }

    // These stay -1 until SetUp has built the work item.
    int32_t bauleistung = -1;
    int32_t blatt = -1;
    int abrechnungsbereich = -1;
};

// Stops at the first missing part and adds one failure showing the whole text. It returns true
// only when every part is found, which includes an empty list.
bool enthaelt(const std::string& text, std::initializer_list<const char*> teile) {
    for (const char* teil : teile)
        if (text.find(teil) == std::string::npos) {
            ADD_FAILURE() << "\"" << teil << "\" fehlt in:\n" << text;
            return false;
        }
    return true;
}

} // namespace

// For every kind, stdout must be exactly the JSON with the path and page count, and stderr must be
// empty. The PDF must then have that page count and contain every listed text.
TEST_F(CliReport, EveryKindWritesItsPdfWithTitleAndLabels) {
    struct Fall {
        const char* art;
        int32_t id;
        int seiten;
        std::initializer_list<const char*> texte;
    };
    const Fall faelle[] = {
        // 35 rows and one object on the sheet: 36 slots, two pages.
        {"sheet",
         blatt,
         2,
         {"Dickenmessung mit elektromagnetischen Messverfahren", "Aufmaßblatt", "Auftragnehmer:",
          "Bezeichnung der Bauleistung:", "Messwerte", "Berechnete Werte", "1.2", "Gerätetyp:"}},
        {"sheets", bauleistung, 2, {"Aufmaßblatt", "1.1", "1.2"}},
        {"summary",
         bauleistung,
         1,
         {"Baumaßnahme:", "Auftraggeber:", "Schichtenaufbau",
          "Objekte:", "Bemerkungen:", "Brücke am Mühlbach"}},
        // 35 points and one object row: 29 rows on page 1, 7 on page 2.
        {"evaluation",
         bauleistung,
         2,
         {"Auswertung der Dickenmessung", "Messmethode:", "Bereich [km]:", "Zwischensumme", "Übertrag",
          "Istdicke (arith. Mittel)", "Blatt-Nr.: 2 von 2", "Aufgestellt AN:", "Geprüft AG:"}},
        // Every layer at its target, billed by hand with nothing entered; no deduction record.
        {"compensation",
         bauleistung,
         1,
         {"Ermittlung der Abrechnungsdicke", "Mischgut", "Mehr- oder Minderdicke", "Deckschicht",
          "Binderschicht", "Tragschicht", "14,00",
          "Bemerkungen:", "Legende:", "Ort / Datum:", ", den 01.01.2000"}},
        {"deduction",
         bauleistung,
         1,
         {"Ermittlung des Abzugs bei Unterschreitung der Einbaudicke", "Blatt-Nr.: 1 von 1",
          "Ermittlung der Abrechnungseinheitspreise",
          "Es gibt keinen Abzug durch Unterschreitung der Einbaudicke"}},
        {"chart",
         bauleistung,
         1,
         {"Schichtdicken entlang der Station", "Deckschicht", "Soll 4,00", "Grenzwert Einzelwert"}},
    };
    for (const Fall& fall : faelle) {
        // Each kind writes its own file, so a failing case does not hide behind an earlier one's
        // output.
        const std::string pdf = dir.file(std::string(fall.art) + ".pdf");
        Result e = cli({"--json", "report", fall.art, std::to_string(fall.id), "--pdf", pdf});
        ASSERT_EQ(e.code, kExitDone) << fall.art << ": " << e.err;
        EXPECT_EQ(e.out, "{\"path\": \"" + pdf + "\", \"pages\": " + std::to_string(fall.seiten) + "}\n");
        EXPECT_EQ(e.err, "");
        EXPECT_EQ(pdfSeiten(pdf), fall.seiten) << fall.art;
        EXPECT_TRUE(enthaelt(pdfText(pdf), fall.texte)) << fall.art;
    }
}

// --without-an and --without-ag drop both signature labels. --billing-area limits the evaluation
// to rows 1 to 5, which fit on one page. The second call reuses the same path and overwrites it.
TEST_F(CliReport, FlagsReachThePrintOptions) {
    const std::string pdf = dir.file("ohne.pdf");
    ASSERT_EQ(cli({"report", "evaluation", std::to_string(bauleistung), "--pdf", pdf, "--without-an",
                   "--without-ag", "--mark-problems", "--billing-area", std::to_string(abrechnungsbereich)})
                  .code,
              kExitDone);
    const std::string text = pdfText(pdf);
    EXPECT_EQ(text.find("Aufgestellt AN:"), std::string::npos);
    EXPECT_EQ(text.find("Geprüft AG:"), std::string::npos);
    EXPECT_EQ(pdfSeiten(pdf), 1);
    EXPECT_TRUE(enthaelt(text, {"0,020 - 0,100"}));

    ASSERT_EQ(
        cli({"report", "sheet", std::to_string(blatt), "--pdf", pdf, "--without-client-contractor"}).code,
        kExitDone);
    EXPECT_EQ(pdfText(pdf).find("für den Auftraggeber:"), std::string::npos);
}

// Nonexistent IDs, whether a work item, a sheet or a billing area, give kExitFailed and a single
// error line naming the ID.
TEST_F(CliReport, RefusalsAndUsageErrors) {
    const std::string pdf = dir.file("x.pdf");
    for (const char* art : {"evaluation", "compensation", "deduction", "chart"}) {
        Result keine = cli({"report", art, "77", "--pdf", pdf});
        EXPECT_EQ(keine.code, kExitFailed) << art;
        EXPECT_EQ(keine.err, "Fehler: Die Bauleistung 77 gibt es nicht.\n") << art;
    }

    Result fehlt = cli({"report", "sheet", "77", "--pdf", pdf});
    EXPECT_EQ(fehlt.code, kExitFailed);
    EXPECT_EQ(fehlt.err, "Fehler: Das Aufmaßblatt 77 gibt es nicht.\n");
    Result bereich =
        cli({"report", "evaluation", std::to_string(bauleistung), "--pdf", pdf, "--billing-area", "9"});
    EXPECT_EQ(bereich.code, kExitFailed);
    EXPECT_EQ(bereich.err, "Fehler: Die Bauleistung " + std::to_string(bauleistung) +
                               " hat keinen Abrechnungsbereich 9.\n");
    // Every call above failed, so none of them may have left a file at this path.
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // Usage errors, in order: no --pdf, a non-numeric ID, an unknown kind, --billing-area with
    // sheet or summary, and an unknown flag.
    for (std::vector<std::string> falsch : {std::vector<std::string>{"report", "sheet", "0"},
                                            {"report", "sheet", "x", "--pdf", pdf},
                                            {"report", "bild", "0", "--pdf", pdf},
                                            {"report", "sheet", "0", "--pdf", pdf, "--billing-area", "1"},
                                            {"report", "summary", "0", "--pdf", pdf, "--billing-area", "1"},
                                            {"report", "sheet", "0", "--pdf", pdf, "--farbig"}})
        EXPECT_EQ(cli(falsch).code, kExitUsage);
}

// The program alone, without the PDF module beside it: it does not link Qt, what needs no PDF
// works, and a report says that the PDF output is missing and writes nothing.
TEST_F(CliReport, WithoutThePdfModuleOnlyTheReportsAreMissing) {
    // The built program is copied alone into an empty folder, so no PDF module lies beside it.
    const std::string programm = dir.file("allein/tessarin-cli");
    std::filesystem::create_directories(dir.file("allein"));
    std::filesystem::copy_file(TESSARIN_CLI, programm);
    // Runs a command through popen with stderr merged into stdout. The code is the exit status if
    // the process exited normally, and -1 otherwise or when popen failed.
    const auto shell = [](const std::string& befehl) {
        std::string ausgabe;
        FILE* pipe = popen((befehl + " 2>&1").c_str(), "r");
        char puffer[4096];
        // Reads in 4096-byte chunks until fread returns 0. A null pipe skips the loop and leaves
        // the output empty.
        for (size_t n; pipe && (n = std::fread(puffer, 1, sizeof puffer, pipe)) > 0;)
            ausgabe.append(puffer, n);
        const int status = pipe ? pclose(pipe) : -1;
        return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe};
    };
    const auto lauf = [&](const std::string& args) {
        return shell(programm + " --data-dir '" + dataDir() + "' " + args);
    };
    // ldd lists the shared libraries the copy loads. No libQt entry means the program runs without
    // Qt.
    const auto [lddCode, bibliotheken] = shell("ldd " + programm);
    EXPECT_EQ(lddCode, 0);
    EXPECT_EQ(bibliotheken.find("libQt"), std::string::npos) << bibliotheken;
    // `evaluate` needs no PDF output and still succeeds. Its stdout is discarded because only the
    // exit code matters here.
    EXPECT_EQ(lauf("evaluate " + std::to_string(bauleistung) + " >/dev/null").first, kExitDone);

    const std::string pdf = dir.file("fehlt.pdf");
    // The report fails with exactly one message naming the missing module, and it leaves no file
    // behind.
    const auto [code, text] = lauf("report sheet " + std::to_string(blatt) + " --pdf " + pdf);
    EXPECT_EQ(code, kExitFailed);
    EXPECT_EQ(text,
              "Fehler: Die PDF-Ausgabe konnte nicht geladen werden (tessarin-pdf.so nicht gefunden).\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Both kinds accept a billing area together with --without-an. Each gives one page without the
// contractor's signature label. The same path is overwritten on the second pass.
TEST_F(CliReport, CompensationAndDeductionFollowTheBillingArea) {
    const std::string pdf = dir.file("bereich.pdf");
    for (const char* art : {"compensation", "deduction"}) {
        Result e = cli({"--json", "report", art, std::to_string(bauleistung), "--pdf", pdf, "--billing-area",
                        std::to_string(abrechnungsbereich), "--without-an"});
        ASSERT_EQ(e.code, kExitDone) << art << ": " << e.err;
        EXPECT_EQ(pdfSeiten(pdf), 1) << art;
        EXPECT_EQ(pdfText(pdf).find("Aufgestellt AN:"), std::string::npos) << art;
    }
}

namespace {

const std::string kBeispiel = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";

// The value of a flat JSON text member after `nach`, e.g. "total" of the deduction.
std::string jsonText(const std::string& json, const std::string& nach, const std::string& name) {
    // The search starts at the first occurrence of `nach`. If `nach` is absent, find returns npos,
    // the second search from npos also fails, and the result is empty.
    const size_t ab = json.find("\"" + name + "\": \"", json.find(nach));
    if (ab == std::string::npos)
        return {};
    // Adds 5 to skip the opening quote, the closing quote, the colon, the space and the value's
    // opening quote. For "total" at ab, `"total": "` is 5 + 5 = 10 characters long.
    const size_t anfang = ab + name.size() + 5;
    return json.substr(anfang, json.find('"', anfang) - anfang);
}

// The PDFs print decimals with a comma, so figures taken from the JSON are converted, e.g. "12.5"
// becomes "12,5".
std::string komma(std::string text) {
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

class CliReportBeispiel : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        ASSERT_EQ(cli({"init"}).code, kExitDone);
        // The import must report work item 0, because the test addresses the sample by that ID.
        ASSERT_EQ(cli({"import-edx", kBeispiel}).out, "Importierte Baumaßnahme: 0\n");
    }
};

} // namespace

TEST_F(CliReportBeispiel, ThePrintoutsShowTheFiguresOfEvaluate) {
    // The carriageway: surface, binder and base course, two DS values below their limit, the TS2
    // value of point 118 made up by the binder, and deduction prices in EUR.
    const Result bewertet = cli({"--json", "evaluate", "0"});
    ASSERT_EQ(bewertet.code, kExitDone) << bewertet.err;
    const std::string& json = bewertet.out;
    // Takes the first "total" after the "deduction" key, i.e. the total of the deduction, not
    // another total earlier in the JSON.
    const std::string gesamt = jsonText(json, "\"deduction\"", "total");
    ASSERT_FALSE(gesamt.empty());

    const std::string abzug = dir.file("abzug.pdf");
    // Unlike the small fixture, the sample's deduction report needs two pages.
    Result e = cli({"--json", "report", "deduction", "0", "--pdf", abzug});
    ASSERT_EQ(e.code, kExitDone) << e.err;
    EXPECT_EQ(e.out, "{\"path\": \"" + abzug + "\", \"pages\": 2}\n");
    const std::string text = pdfText(abzug);
    EXPECT_TRUE(
        enthaelt(text, {"Blatt-Nr.: 1 von 2", "Blatt-Nr.: 2 von 2", "Ermittlung des Gesamtabzuges",
                        "Gesamtabzug", "[EUR]", "Ermittlung des Abzugs aufgrund der Einzelwerte",
                        "Ausgleich Einzelwerte Tragschicht", "Abzüge Einzelwerte Deckschicht", "Summe"}));
    // The total of evaluate, and the unit price and single-value total of the surface course.
    const std::string ds = "\"position\": 2";
    // The deduction total and position 2's EP and single-value figures from evaluate must appear
    // in the PDF once converted to commas.
    EXPECT_TRUE(enthaelt(text, {komma(gesamt).c_str(), komma(jsonText(json, ds, "EP")).c_str(),
                                komma(jsonText(json, ds, "single")).c_str()}));

    const std::string ausgleich = dir.file("ausgleich.pdf");
    // The compensation report of the sample fits on one page and carries fixed figures and
    // remarks.
    ASSERT_EQ(cli({"report", "compensation", "0", "--pdf", ausgleich}).code, kExitDone);
    const std::string text2 = pdfText(ausgleich);
    EXPECT_EQ(pdfSeiten(ausgleich), 1);
    EXPECT_TRUE(
        enthaelt(text2, {"(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar darüberliegenden "
                         "Schicht)",
                         "Deckschicht", "Binderschicht", "Tragschicht", "4,18", "6,19", "10,33",
                         "Deckschicht: 4.5 % vergüteter Mehreinbau, entspricht 0.18 cm",
                         "Binderschicht: 0.19 cm nicht vergüteter Mehreinbau"}));
}
