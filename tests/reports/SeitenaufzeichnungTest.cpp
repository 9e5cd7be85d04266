// The recorded pages of a job: laid out once, on demand, and replayed call for call.
#include "reports/Seitenaufzeichnung.h"

#include "core/model/LayerCodes.h"
#include "reports/A4Seite.h"
#include "reports/BerichtFixture.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CDib.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Everything a recording canvas holds, one line per drawn item, so two canvases compare as texts.
std::vector<std::string> inhalt(const RecordingCanvas& canvas) {
    std::vector<std::string> zeilen;
    for (const auto& t : canvas.texts) {
        std::ostringstream z;
        const Font& f = t.style.font;
        z << "text " << t.at.x << ',' << t.at.y << ' ' << t.text << " | " << f.face << ' ' << f.height << ' '
          << f.weight << f.italic << f.underline << f.strikeOut << ' ' << f.escapement << f.fixedPitch << ' '
          << static_cast<int>(t.style.align) << ' ' << t.style.charExtra << t.style.opaque;
        if (t.style.clip)
            z << " clip " << t.style.clip->left << ',' << t.style.clip->top << ',' << t.style.clip->right
              << ',' << t.style.clip->bottom;
        zeilen.push_back(z.str());
    }
    for (const auto& l : canvas.lines)
        zeilen.push_back("line " + std::to_string(l.from.x) + ',' + std::to_string(l.from.y) + ' ' +
                         std::to_string(l.to.x) + ',' + std::to_string(l.to.y) + ' ' +
                         std::to_string(l.pen.width) + std::to_string(static_cast<int>(l.pen.style)));
    for (const auto& f : canvas.fills)
        zeilen.push_back("fill " + std::to_string(f.rect.left) + ',' + std::to_string(f.rect.top) + ',' +
                         std::to_string(f.rect.right) + ',' + std::to_string(f.rect.bottom) + ' ' +
                         std::to_string(f.colour.r) + ',' + std::to_string(f.colour.g) + ',' +
                         std::to_string(f.colour.b));
    for (const auto& b : canvas.bitmaps)
        zeilen.push_back("bitmap " + std::to_string(b.rect.left) + ',' + std::to_string(b.rect.top) + ' ' +
                         std::to_string(b.width) + 'x' + std::to_string(b.height));
    return zeilen;
}

class Seitenaufzeichnungen : public BerichtFixture {
protected:
    // A sheet of three pages with both logos in the header, drawn through its print job.
    Berichtsauftrag blattAuftrag() {
        dateiSchreiben(dir.file("Logo.bmp"), bmpDatei(400, 200));
        dateiSchreiben(dir.file("Logor.bmp"), bmpDatei(200, 200));
        const int32_t blatt =
            baustelle->blattAnlegen(1, 0.0f, 3.0f, {kDS, kDS | kBS, kDS | kBS | kTS2, 0, 0});
        for (int i = 1; i <= 45; ++i)
            baustelle->zeileAnlegen(blatt, static_cast<float>(i), 0.05f * i, {4.0f, 12.0f, 26.0f, 0, 0}, "li",
                                    i % 7 == 0 ? "Riss quer zur Fahrbahn, Kernbohrung entnommen" : "");
        std::optional<Berichtsauftrag> auftrag = aufmassblattAuftrag(cdb, einstellungen, blatt);
        EXPECT_TRUE(auftrag);
        return auftrag.value_or(Berichtsauftrag{});
    }
};

// A job of `seiten` pages that notes every page it lays out and draws every kind of call the
// reports make; page `fehlerhaft` cannot read its data.
Berichtsauftrag notierenderAuftrag(int seiten, std::vector<int>& gezeichnet, int fehlerhaft = 0) {
    Berichtsauftrag auftrag{"Probe", Units::TenthMm, seiten, {}};
    auftrag.seite = [&gezeichnet, fehlerhaft](Canvas& canvas, const Rect& bereich, int seite) {
        gezeichnet.push_back(seite);
        if (seite == fehlerhaft)
            return false;
        const Font fett{"Arial", -40, 700};
        const Size breite = canvas.textExtent("Blatt-Nr.", fett, 0);
        canvas.text({bereich.left + breite.cx, -100}, "Blatt-Nr.: " + std::to_string(seite),
                    {fett, Align::Right, 0, std::nullopt, false});
        TextStyle eng{Font{"Courier New", -30}, Align::Centre, 5, Rect{10, -10, 400, -90}, true};
        canvas.text({200, -20}, "geschnitten", eng);
        eng.clip = Rect{0, 0, 50, -50};
        canvas.text({20, -20}, "anders geschnitten", eng);
        canvas.line({0, 0}, {bereich.right, bereich.bottom}, Pen{3, PenStyle::Dot});
        canvas.line({0, -5}, {seite, -5}, Pen{});
        canvas.fill({100, -200, 300, -400}, Rgb{255, 200, 0});
        return true;
    };
    return auftrag;
}

} // namespace

TEST_F(Seitenaufzeichnungen, ReplayedPagesDrawWhatTheJobDrawsAndMeasureThroughTheGivenCanvas) {
    const Berichtsauftrag auftrag = blattAuftrag();
    ASSERT_EQ(auftrag.seiten, 3);
    RecordingCanvas messung(Units::HundredthMm);
    Seitenaufzeichnung aufzeichnung(auftrag, kA4Hundertstel, messung);
    size_t nachErsterSeite = 0;
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        RecordingCanvas direkt(Units::HundredthMm);
        ASSERT_TRUE(auftrag.seite(direkt, kA4Hundertstel, seite));
        // The first replay lays the page out, the second plays the recording alone.
        for (int mal = 0; mal < 2; ++mal) {
            RecordingCanvas wieder(Units::HundredthMm);
            ASSERT_TRUE(aufzeichnung.abspielen(seite, wieder));
            EXPECT_EQ(inhalt(wieder), inhalt(direkt));
        }
        EXPECT_EQ(direkt.bitmaps.size(), 2u);
        if (seite == 1)
            nachErsterSeite = aufzeichnung.bytes();
    }
    // Each logo is kept once for the whole job, not once per page.
    const size_t logos = 400 * 200 * 3 + 200 * 200 * 3;
    EXPECT_GT(nachErsterSeite, logos);
    EXPECT_LT(aufzeichnung.bytes() - nachErsterSeite, logos / 2);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST(Seitenaufzeichnung, LaysOutAPageOnlyWhenFirstAskedForAndAFailedPageOnce) {
    std::vector<int> gezeichnet;
    RecordingCanvas messung(Units::TenthMm);
    Seitenaufzeichnung aufzeichnung(notierenderAuftrag(5000, gezeichnet, 7), kA4Zehntel, messung);
    EXPECT_EQ(aufzeichnung.seiten(), 5000);
    EXPECT_TRUE(gezeichnet.empty());

    RecordingCanvas erste(Units::TenthMm);
    ASSERT_TRUE(aufzeichnung.abspielen(1, erste));
    EXPECT_EQ(gezeichnet, std::vector<int>{1});
    EXPECT_TRUE(aufzeichnung.aufgezeichnet(1));
    EXPECT_FALSE(aufzeichnung.aufgezeichnet(5000));
    ASSERT_EQ(erste.texts.size(), 3u);
    // The width the job measured came from the measuring canvas: nine characters of half 40.
    EXPECT_EQ(erste.texts[0].at.x, 9 * 20);
    EXPECT_EQ(erste.texts[2].style.clip, (Rect{0, 0, 50, -50}));

    RecordingCanvas letzte(Units::TenthMm);
    ASSERT_TRUE(aufzeichnung.abspielen(5000, letzte));
    ASSERT_TRUE(aufzeichnung.abspielen(1, erste));
    EXPECT_EQ(gezeichnet, (std::vector<int>{1, 5000}));
    EXPECT_EQ(letzte.only("Blatt-Nr.: 5000")->style.align, Align::Right);
    EXPECT_EQ(letzte.lines[1].to, (Point{5000, -5}));

    // A page that cannot read its data draws nothing and is not asked for again; pages outside
    // the job are none.
    for (int mal = 0; mal < 2; ++mal) {
        RecordingCanvas leer(Units::TenthMm);
        EXPECT_FALSE(aufzeichnung.abspielen(7, leer));
        EXPECT_TRUE(inhalt(leer).empty());
    }
    RecordingCanvas ausserhalb(Units::TenthMm);
    EXPECT_FALSE(aufzeichnung.abspielen(0, ausserhalb));
    EXPECT_FALSE(aufzeichnung.abspielen(5001, ausserhalb));
    EXPECT_EQ(gezeichnet, (std::vector<int>{1, 5000, 7}));
    EXPECT_EQ(aufzeichnung.aufgezeichneteSeiten(), 3);
}
