// The worked deduction example of the manual (abzugsberechnung.md, "Rechenbeispiel") is the
// sample project's: its tables and figures are read from the page and compared with what
// tessarin-cli evaluates, so the chapter cannot drift away from the program.
#include "app/Handbuch.h"
#include "support/CliFixture.h"
#include "support/Markdowntabelle.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>

using namespace tessarin;
using namespace tessarin::test;

namespace {

const std::string kSample = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";
const char* const kSpalten[] = {"Tragschicht 2", "Binderschicht", "Deckschicht", "Decke", "Decke + TS"};

class HandbuchRechenbeispiel : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        const std::optional<std::string> ordner = handbuchVerzeichnis("/nirgends");
        ASSERT_TRUE(ordner);
        ASSERT_EQ(handbuch.laden(*ordner), std::nullopt);
        ASSERT_EQ(cli({"import-edx", kSample}).code, 0);
        const Result r = cli({"--json", "evaluate", "0"});
        ASSERT_EQ(r.code, 0) << r.err;
        json = r.out;
    }

    std::string abschnitt(const std::string& anker) const {
        const std::optional<std::string> text = handbuch.abschnittstext({"abzugsberechnung.md", anker});
        EXPECT_TRUE(text) << anker;
        return text.value_or("");
    }

    // The JSON object that starts with `anfang` (a layer column, a deduction position, a point).
    std::string objekt(const std::string& anfang) const {
        const size_t stelle = json.find(anfang);
        EXPECT_NE(stelle, std::string::npos) << anfang;
        return stelle == std::string::npos ? "" : json.substr(stelle, json.find('}', stelle) - stelle);
    }

    // Each figure of a row of the manual's table, column by column, against the field of the
    // JSON objects of those columns.
    void vergleichen(const std::vector<std::vector<std::string>>& tabelle, const std::string& zeile,
                     const std::vector<std::string>& objekte, const std::string& feld) const {
        const std::vector<std::string> zellen = tabellenzeile(tabelle, zeile);
        ASSERT_EQ(zellen.size(), objekte.size() + 1) << zeile;
        for (size_t i = 0; i < objekte.size(); ++i) {
            const std::string erwartet = "\"" + feld + "\": \"" + zahlDerZelle(zellen[i + 1]) + "\"";
            EXPECT_NE(objekt(objekte[i]).find(erwartet), std::string::npos)
                << zeile << ", " << kSpalten[i] << ": " << erwartet << " in " << objekt(objekte[i]);
        }
    }

    Handbuch handbuch;
    std::string json;
};

TEST_F(HandbuchRechenbeispiel, TheLayersFiguresAreThoseOfTheEvaluation) {
    const auto tabelle = tabellenzeilen(abschnitt("ausgangswerte"));
    const std::vector<std::string> spalten = {"{\"slot\": 6,", "{\"slot\": 1,", "{\"slot\": 3,",
                                              "{\"slot\": 4,", "{\"slot\": 5,"};
    vergleichen(tabelle, "Solldicke", spalten, "Solldicke");
    vergleichen(tabelle, "Grenzdicke der Einzeldicke", spalten, "Grenzdicke_Einzel");
    vergleichen(tabelle, "Abrechnungsdicke", spalten, "Abrechnungsdicke");
    vergleichen(tabelle, "Grenzdicke der Abrechnungsdicke", spalten, "Grenzdicke_Abrechnung");
    EXPECT_NE(abschnitt("ausgangswerte").find("141 Messpunkte"), std::string::npos);
    EXPECT_NE(json.find("\"point_count\": 141"), std::string::npos);
}

TEST_F(HandbuchRechenbeispiel, ThePointsBelowALimitAndTheirAreasAreThoseTheCliLists) {
    const auto tabelle = tabellenzeilen(abschnitt("seite-3-im-beispiel"));
    const std::vector<std::string> anzahl = tabellenzeile(tabelle, "Anzahl Messpunkte");
    ASSERT_EQ(anzahl.size(), 3u);
    for (size_t i = 1; i < anzahl.size(); ++i)
        EXPECT_NE(json.find("\"point_count\": " + anzahl[i]), std::string::npos);
    // The table of the points: Station | LfdNr | below which limit | area.
    static const std::regex punkt(
        R"~(\{"lfdnr": "(\d+)", "station_text": "([^"]*)".*?"areas": \[([^\]]*)\])~");
    std::vector<std::string> imHandbuch, vomProgramm;
    for (const std::vector<std::string>& zeile : tabelle)
        if (zeile.size() == 4 && zeile[0] != "Station") {
            const std::string flaeche = zahlDerZelle(zeile[3]);
            imHandbuch.push_back(zeile[1] + " " + zeile[0] + " " + (flaeche.empty() ? "–" : flaeche));
        }
    for (auto it = std::sregex_iterator(json.begin(), json.end(), punkt); it != std::sregex_iterator();
         ++it) {
        // The page names the area of the surface course, the one position with areas here.
        std::smatch deckschicht;
        const std::string flaechen = (*it)[3].str();
        const bool hat = std::regex_search(flaechen, deckschicht, std::regex(R"~("", "", "([0-9.]+)")~"));
        vomProgramm.push_back((*it)[1].str() + " " + (*it)[2].str() + " " +
                              (hat ? deckschicht[1].str() : "–"));
    }
    EXPECT_EQ(imHandbuch, vomProgramm);
    EXPECT_EQ(imHandbuch.size(), 4u);
}

TEST_F(HandbuchRechenbeispiel, TheResultPageIsTheDeductionTheCliComputes) {
    const std::string text = abschnitt("seite-4-im-beispiel");
    const auto tabelle = tabellenzeilen(text);
    // The positions in the JSON: 0 TS1, 1 BS, 2 DS, 3 Decke, 4 Decke + TS, 5 TS2.
    const std::vector<std::string> positionen = {"{\"position\": 5,", "{\"position\": 1,",
                                                 "{\"position\": 2,", "{\"position\": 3,",
                                                 "{\"position\": 4,"};
    vergleichen(tabelle, "Angebots-EP (AEP)", positionen, "AEP");
    vergleichen(tabelle, "Abrechnungs-EP (EP)", positionen, "EP");
    vergleichen(tabelle, "1. Abzug Einzelwerte", positionen, "single");
    vergleichen(tabelle, "2. Abzug Mittelwert", positionen, "mean");
    vergleichen(tabelle, "3. Maximum (1. oder 2.)", positionen, "max");
    const std::vector<std::string> summe = tabellenzeile(tabelle, "4. Summe (aus 3.)");
    ASSERT_FALSE(summe.empty());
    EXPECT_NE(json.find("\"total\": \"" + zahlDerZelle(summe.back()) + "\""), std::string::npos)
        << summe.back();

    // "… = 44,88 EUR je Messpunkt": each point's amount of the surface course, rounded.
    std::smatch jePunkt;
    ASSERT_TRUE(std::regex_search(text, jePunkt, std::regex(R"(= ([0-9]+,[0-9]{2}) EUR je\s+Messpunkt)")));
    static const std::regex betrag(R"~("amounts": \[[^,]*, [^,]*, ([0-9.]+),)~");
    int punkte = 0;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), betrag); it != std::sregex_iterator(); ++it)
        if (const double wert = std::stod((*it)[1].str()); wert > 0) {
            char gerundet[32];
            std::snprintf(gerundet, sizeof gerundet, "%.2f", wert);
            EXPECT_EQ(gerundet, zahlDerZelle(jePunkt[1].str()));
            ++punkte;
        }
    EXPECT_EQ(punkte, 2);
}

} // namespace
