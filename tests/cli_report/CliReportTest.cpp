// tessarin-cli report: every report kind as a PDF of a work item built through CDb.
#include "app/Profile.h"
#include "cli/CliApp.h"
#include "cli/CliOptions.h"
#include "core/model/LayerCodes.h"
#include "reports/Testbaustelle.h"
#include "reports_pdf/QtTestumgebung.h"
#include "store/CDb.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;

namespace {

struct Ergebnis {
    int code;
    std::string out, err;
};

class CliReport : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        ASSERT_EQ(cli({"init"}).code, kExitDone);
        ScriptedMessenger messenger;
        CDb db(messenger);
        ASSERT_TRUE(db.open(dir.file("daten") + "/Tessarin.mdb", "quappe").ok());
        Testbaustelle baustelle(db);
        bauleistung = baustelle.bauleistung.Bauleistung_ID;
        blatt = baustelle.blattAnlegen(1, 0.0f, 1.0f, {kDS, kDS | kBS, kDS | kBS | kTS2, 0, 0});
        for (int i = 1; i <= 35; ++i)
            baustelle.zeileAnlegen(blatt, static_cast<float>(i), 0.02f * i, {4.0f, 12.0f, 26.0f, 0, 0}, "mi");
        baustelle.objektAnlegen("Brücke am Mühlbach", 0.3f, 0.32f);
        CAbrBereich bereich;
        bereich.Bauleistung_ID = bauleistung;
        bereich.LfdNr_von = 1;
        bereich.LfdNr_bis = 5;
        bereich.Station_Anfang = 0.02f;
        bereich.Station_Ende = 0.1f;
        ASSERT_TRUE(db.add(bereich));
        abrechnungsbereich = bereich.AbrBer_ID;
        db.close();
    }

    Ergebnis cli(std::vector<std::string> args) {
        std::vector<std::string> argv{"--data-dir", dir.file("daten")};
        argv.insert(argv.end(), args.begin(), args.end());
        std::ostringstream out, err;
        int code = runCli(argv, out, err);
        return {code, out.str(), err.str()};
    }

    TempDir dir;
    int32_t bauleistung = -1;
    int32_t blatt = -1;
    int abrechnungsbereich = -1;
};

bool enthaelt(const std::string& text, std::initializer_list<const char*> teile) {
    for (const char* teil : teile)
        if (text.find(teil) == std::string::npos) {
            ADD_FAILURE() << "\"" << teil << "\" fehlt in:\n" << text;
            return false;
        }
    return true;
}

} // namespace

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
    };
    for (const Fall& fall : faelle) {
        const std::string pdf = dir.file(std::string(fall.art) + ".pdf");
        Ergebnis e = cli({"--json", "report", fall.art, std::to_string(fall.id), "--pdf", pdf});
        ASSERT_EQ(e.code, kExitDone) << fall.art << ": " << e.err;
        EXPECT_EQ(e.out, "{\"path\": \"" + pdf + "\", \"pages\": " + std::to_string(fall.seiten) + "}\n");
        EXPECT_EQ(e.err, "");
        EXPECT_EQ(pdfSeiten(pdf), fall.seiten) << fall.art;
        EXPECT_TRUE(enthaelt(pdfText(pdf), fall.texte)) << fall.art;
    }
}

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

TEST_F(CliReport, RefusalsAndUsageErrors) {
    const std::string pdf = dir.file("x.pdf");
    Ergebnis spaeter = cli({"report", "compensation", std::to_string(bauleistung), "--pdf", pdf});
    EXPECT_EQ(spaeter.code, kExitFailed);
    EXPECT_EQ(spaeter.err,
              "Fehler: Der Bericht \"compensation\" kommt mit der Ausgleichs- und Abzugsberechnung; er "
              "kann noch nicht gedruckt werden.\n");
    EXPECT_EQ(cli({"report", "deduction", "0", "--pdf", pdf}).code, kExitFailed);

    Ergebnis fehlt = cli({"report", "sheet", "77", "--pdf", pdf});
    EXPECT_EQ(fehlt.code, kExitFailed);
    EXPECT_EQ(fehlt.err, "Fehler: Das Aufmaßblatt 77 gibt es nicht.\n");
    Ergebnis bereich =
        cli({"report", "evaluation", std::to_string(bauleistung), "--pdf", pdf, "--billing-area", "9"});
    EXPECT_EQ(bereich.code, kExitFailed);
    EXPECT_EQ(bereich.err, "Fehler: Die Bauleistung " + std::to_string(bauleistung) +
                               " hat keinen Abrechnungsbereich 9.\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));

    for (std::vector<std::string> falsch : {std::vector<std::string>{"report", "sheet", "0"},
                                            {"report", "sheet", "x", "--pdf", pdf},
                                            {"report", "bild", "0", "--pdf", pdf},
                                            {"report", "sheet", "0", "--pdf", pdf, "--billing-area", "1"},
                                            {"report", "sheet", "0", "--pdf", pdf, "--farbig"}})
        EXPECT_EQ(cli(falsch).code, kExitUsage);
}
