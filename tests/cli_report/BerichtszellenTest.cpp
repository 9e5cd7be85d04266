// Every page of every report of the sample project, drawn on a recording canvas: no text runs
// across a vertical rule, and the long client address stays in its cell shrunk or cut.
#include "app/DbAuswertungsQuelle.h"
#include "evaluation/Auswertungsstand.h"
#include "reports/A4Seite.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CFormatText.h"
#include "reports/RecordingCanvas.h"
#include "store/CDb.h"
#include "support/CliFixture.h"
#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;
using tessarin::cli::kExitDone;

namespace {

const std::string kSample = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";
const std::string kLangeAdresse = "Konrad-Adenauer-Straße 20, 72072 Tübingen";

struct Spanne {
    int links, rechts;
};

// Where a text's ink lies horizontally; a clipped text ends at its clip rectangle.
Spanne spanne(RecordingCanvas& canvas, const RecordingCanvas::Text& t) {
    const int breite = canvas.textExtent(t.text, t.style.font, t.style.charExtra).cx;
    Spanne s{t.at.x, t.at.x + breite};
    if (t.style.align == Align::Right)
        s = {t.at.x - breite, t.at.x};
    else if (t.style.align == Align::Centre)
        s = {t.at.x - breite / 2, t.at.x + breite - breite / 2};
    if (t.style.clip)
        s = {std::max(s.links, t.style.clip->left), std::min(s.rechts, t.style.clip->right)};
    return s;
}

// The vertical rules that a text crosses, as "text über x=…" for the failure message.
std::vector<std::string> ueberLinien(RecordingCanvas& canvas) {
    std::vector<std::string> befunde;
    for (const RecordingCanvas::Text& t : canvas.texts) {
        const Spanne s = spanne(canvas, t);
        const int oben = t.at.y;
        const int unten = t.at.y - std::abs(t.style.font.height);
        for (const RecordingCanvas::Line& linie : canvas.lines) {
            if (linie.from.x != linie.to.x)
                continue;
            const int linieOben = std::max(linie.from.y, linie.to.y);
            const int linieUnten = std::min(linie.from.y, linie.to.y);
            if (linieOben <= unten || linieUnten >= oben)
                continue;
            if (s.links < linie.from.x && linie.from.x < s.rechts)
                befunde.push_back("\"" + t.text + "\" über x=" + std::to_string(linie.from.x));
        }
    }
    return befunde;
}

class Musterprojekt : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        ASSERT_EQ(cli({"init"}).code, kExitDone);
        ASSERT_EQ(cli({"import-edx", kSample}).code, kExitDone);
        ASSERT_TRUE(db.open(dataDir() + "/Tessarin.mdb", "quappe").ok());
        ASSERT_TRUE(db.list(store::ListQuery{}, bauleistungen));
        ASSERT_FALSE(bauleistungen.empty());
    }

    // Draws every page of the job and gives the canvases.
    std::vector<RecordingCanvas> seiten(const std::optional<Berichtsauftrag>& auftrag) {
        std::vector<RecordingCanvas> canvases;
        EXPECT_TRUE(auftrag.has_value());
        if (!auftrag)
            return canvases;
        const Rect bereich = auftrag->einheit == Units::TenthMm ? kA4Zehntel : kA4Hundertstel;
        for (int n = 1; n <= auftrag->seiten; ++n) {
            canvases.emplace_back(auftrag->einheit);
            EXPECT_TRUE(auftrag->seite(canvases.back(), bereich, n)) << auftrag->titel << " Seite " << n;
        }
        return canvases;
    }

    ScriptedMessenger messenger;
    CDb db{messenger};
    Druckeinstellungen einstellungen;
    std::vector<CBauleistung> bauleistungen;
};

} // namespace

TEST_F(Musterprojekt, NoTextOfAnyReportRunsAcrossAVerticalRule) {
    for (const CBauleistung& bl : bauleistungen) {
        DbAuswertungsQuelle quelle(db);
        Auswertungsstand stand;
        ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, bl.Bauleistung_ID, std::nullopt, stand));
        const std::pair<const char*, std::optional<Berichtsauftrag>> auftraege[] = {
            {"Auswertung", auswertungAuftrag(db, einstellungen, stand.auswertung)},
            {"Ausgleich", ausgleichAuftrag(db, einstellungen, stand.auswertung, stand.ausgleich)},
            {"Abzug", abzugAuftrag(db, einstellungen, stand.auswertung, *stand.abzug)},
            {"Aufmaßblätter", aufmassblaetterAuftrag(db, einstellungen, bl.Bauleistung_ID)},
        };
        for (const auto& [name, auftrag] : auftraege) {
            int seite = 0;
            for (RecordingCanvas& canvas : seiten(auftrag)) {
                ++seite;
                EXPECT_EQ(ueberLinien(canvas), std::vector<std::string>{})
                    << bl.Name << ", " << name << ", Seite " << seite;
            }
        }
    }
}

// The compensation and deduction reports print at 9 pt, where the third line of the client needs
// more room than the three columns of its cell; the evaluation pages print at 8 pt.
TEST_F(Musterprojekt, TheLongClientAddressStaysInsideItsCellOfEveryReportHead) {
    DbAuswertungsQuelle quelle(db);
    Auswertungsstand stand;
    ASSERT_TRUE(
        auswertungsstandBilden(quelle, messenger, bauleistungen[0].Bauleistung_ID, std::nullopt, stand));
    const std::pair<const char*, std::optional<Berichtsauftrag>> auftraege[] = {
        {"Auswertung", auswertungAuftrag(db, einstellungen, stand.auswertung)},
        {"Ausgleich", ausgleichAuftrag(db, einstellungen, stand.auswertung, stand.ausgleich)},
        {"Abzug", abzugAuftrag(db, einstellungen, stand.auswertung, *stand.abzug)},
    };
    int gekuerzt = 0;
    for (const auto& [name, auftrag] : auftraege) {
        std::vector<RecordingCanvas> canvases = seiten(auftrag);
        ASSERT_FALSE(canvases.empty()) << name;
        RecordingCanvas& canvas = canvases[0];
        // The frame's left rule is the leftmost vertical line; the client's cell ends at
        // column 3, where the project's block begins.
        int xLeft = INT32_MAX;
        for (const RecordingCanvas::Line& linie : canvas.lines)
            if (linie.from.x == linie.to.x)
                xLeft = std::min(xLeft, linie.from.x);
        const int spalte = (2000 - 10 - 50) / 11;
        const RecordingCanvas::Text* adresse = nullptr;
        for (const RecordingCanvas::Text& t : canvas.texts)
            if (t.text.rfind("Konrad-Adenauer-Stra", 0) == 0)
                adresse = &t;
        ASSERT_NE(adresse, nullptr) << name << ": the address line is drawn, not dropped";
        const Spanne s = spanne(canvas, *adresse);
        EXPECT_GT(s.links, xLeft) << name;
        EXPECT_LT(s.rechts, xLeft + 3 * spalte) << name;
        EXPECT_GE(std::abs(adresse->style.font.height), std::abs(fontHeight(Units::TenthMm, 6))) << name;

        // The report's size is that of its labels; the shorter first line keeps it.
        ASSERT_NE(canvas.only("Auftraggeber:"), nullptr) << name;
        const Font berichtsschrift{"Arial", canvas.only("Auftraggeber:")->style.font.height};
        ASSERT_NE(canvas.only("Regierungspräsidium Tübingen"), nullptr) << name;
        EXPECT_EQ(canvas.only("Regierungspräsidium Tübingen")->style.font.height, berichtsschrift.height)
            << name;
        if (canvas.textExtent(kLangeAdresse, berichtsschrift, 0).cx > 3 * spalte) {
            ++gekuerzt;
            EXPECT_TRUE(adresse->text != kLangeAdresse ||
                        adresse->style.font.height != berichtsschrift.height)
                << name;
        }
    }
    EXPECT_EQ(gekuerzt, 2) << "the 9 pt reports need the smaller line";
}
