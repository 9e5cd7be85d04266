// The one-page summary of a work item.
#include "reports/A4Seite.h"
#include "reports/BauleistungSeite.h"
#include "reports/BerichtFixture.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CFormatText.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

int zeilenY(int n) {
    return -(1000 + 600 * n);
}

// Ten units per character, counted in characters, not bytes.
int breite(std::string_view text) {
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are skipped, so "ä" (two bytes)
    // counts once and gives width 10, the same as "a".
    int zeichen = 0;
    for (char c : text)
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 10 * zeichen;
}

class Bauleistungsseite : public BerichtFixture {
protected:
    // Builds the work item's report job from cdb by its ID, checks it is one page titled
    // "Bauleistung", and draws page 1 in A4 geometry onto a canvas in hundredths of a millimetre.
    RecordingCanvas zeichnen() {
        std::optional<Berichtsauftrag> auftrag =
            bauleistungAuftrag(cdb, einstellungen, bauleistung().Bauleistung_ID);
        EXPECT_TRUE(auftrag);
        EXPECT_EQ(auftrag->seiten, 1);
        EXPECT_EQ(auftrag->titel, "Bauleistung");
        RecordingCanvas canvas(Units::HundredthMm);
        EXPECT_TRUE(auftrag->seite(canvas, kA4Hundertstel, 1));
        return canvas;
    }
};

} // namespace

TEST(Bemerkungsumbruch, WordsMoveToTheNextLineAndALongWordIsCut) {
    struct Fall {
        const char* text;
        std::vector<std::string> zeilen;
    };
    // At width 50 a line holds five characters. For "abcdefgh ij", the 80-wide word is cut into
    // "abcde" and "fgh"; "fgh ij" would need 60, so "ij" starts a new line. The umlaut case wraps
    // at the same place because width counts characters, not bytes. A CRLF ends a line, an empty
    // line between two breaks is kept, and empty text gives no lines.
    const Fall faelle[] = {
        {"", {}},
        {"kurz", {"kurz"}},
        {"aa bb cc", {"aa bb", "cc"}},
        {"eins\r\nzwei drei", {"eins", "zwei", "drei"}},
        {"abcdefgh ij", {"abcde", "fgh", "ij"}},
        {"ääääääää", {"äääää", "äää"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(bemerkungUmbrechen(fall.text, 50, breite), fall.zeilen) << fall.text;
}

TEST_F(Bauleistungsseite, LinesStandAtTheirFixedPositions) {
    bauleistung().RautiefeOK = true;
    bauleistung().Rautiefe = 4.0f;
    bauleistung().Bemerkungen = "Nachmessung im Frühjahr";
    // The job is loaded from the database, so the edits must be stored before zeichnen runs.
    baustelle->bauleistungSpeichern();
    baustelle->objektAnlegen("Brücke", 0.5f, 0.6f, false);
    RecordingCanvas canvas = zeichnen();

    const auto& label = einmal(canvas, "Baumaßnahme:");
    EXPECT_EQ(label.at, (Point{2000, zeilenY(0)}));
    // Labels use 12-point bold; the remark at the end is checked against weight 400.
    EXPECT_EQ(label.style.font.height, fontHeight(Units::HundredthMm, 12));
    EXPECT_EQ(label.style.font.weight, 700);
    EXPECT_EQ(einmal(canvas, "Ortsumgehung Kleinstadt").at, (Point{8000, zeilenY(0)}));
    EXPECT_EQ(einmal(canvas, "Auftraggeber:").at, (Point{2000, zeilenY(2)}));
    EXPECT_EQ(einmal(canvas, "Nord").at, (Point{8000, zeilenY(4)}));
    EXPECT_EQ(einmal(canvas, "Auftragnehmer:").at, (Point{2000, zeilenY(5)}));
    EXPECT_EQ(einmal(canvas, "Werk 2").at, (Point{8000, zeilenY(6)}));
    EXPECT_EQ(einmal(canvas, "Bauleistung:").at, (Point{2000, zeilenY(8)}));
    EXPECT_EQ(einmal(canvas, "Kostenstelle:").at, (Point{2000, zeilenY(10)}));
    EXPECT_TRUE(canvas.drew("Schema \"Lage zur Achse\":"));
    EXPECT_EQ(einmal(canvas, "Stationierung Ende:").at, (Point{2000, zeilenY(13)}));
    EXPECT_EQ(einmal(canvas, "2,000").at, (Point{8000, zeilenY(13)}));

    EXPECT_EQ(einmal(canvas, "Schichtenaufbau").at, (Point{2000, zeilenY(15)}));
    EXPECT_EQ(einmal(canvas, "Ordnungszahl").at, (Point{14000, zeilenY(15)}));
    EXPECT_EQ(einmal(canvas, "Deckschicht:").at, (Point{2000, zeilenY(16)}));
    // The layer value is centred at x 8800, unlike the left-aligned labels at 2000.
    EXPECT_EQ(einmal(canvas, "SMA 11 S").at, (Point{8800, zeilenY(16)}));
    EXPECT_EQ(einmal(canvas, "SMA 11 S").style.align, Align::Centre);
    EXPECT_EQ(einmal(canvas, "4.0").at, (Point{11200, zeilenY(16)}));
    EXPECT_EQ(einmal(canvas, "01.02.0010").at, (Point{14000, zeilenY(16)}));
    EXPECT_EQ(einmal(canvas, "Tragschicht 2:").at, (Point{2000, zeilenY(18)}));
    // Only the layer line "Tragschicht 2:" is expected here; no "Tragschicht 1:" label is drawn.
    EXPECT_FALSE(canvas.drew("Tragschicht 1:"));
    EXPECT_EQ(einmal(canvas, "Rautiefe:").at, (Point{2000, zeilenY(19)}));
    EXPECT_EQ(einmal(canvas, "0.4").at, (Point{11200, zeilenY(19)}));

    EXPECT_EQ(einmal(canvas, "Objekte:").at, (Point{2000, zeilenY(21)}));
    EXPECT_EQ(einmal(canvas, "Lage z. Achse").at, (Point{17000, zeilenY(21)}));
    EXPECT_EQ(einmal(canvas, "Brücke").at, (Point{2000, zeilenY(22)}));
    EXPECT_EQ(einmal(canvas, "nein").at, (Point{14000, zeilenY(22)}));
    EXPECT_EQ(einmal(canvas, "Bemerkungen:").at, (Point{2000, zeilenY(24)}));
    const auto& bemerkung = einmal(canvas, "Nachmessung im Frühjahr");
    EXPECT_EQ(bemerkung.at, (Point{2000, zeilenY(25)}));
    EXPECT_EQ(bemerkung.style.font.weight, 400);
}
