// The manual's pages without a window: anchors of headings, links, the search, the sections F1
// shows, broken pages and links, and the manual of the sources itself.
#include "app/Handbuch.h"

#include "app/Hilfeverlauf.h"
#include "app/Hilfezuordnung.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Missing parent folders are created first so pages can go into subfolders such as bilder. Binary
// mode writes "\n" line ends exactly as given on every platform.
void schreiben(const std::filesystem::path& pfad, const std::string& text) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
}

TEST(Handbuchtext, AnchorsAreThoseTheLinksOfTheManualWrite) {
    // Anchors are lowercased, umlauts included, and spaces become hyphens. Punctuation,
    // typographic quotes, code and emphasis marks are dropped, and a link keeps only its text. In
    // "Mehr-, Minderdicken „Ausgleich“ – kurz", "Mehr-," gives "mehr-" and the following space a
    // second hyphen. The spaced dash gives "--" because only its two spaces remain.
    const std::pair<const char*, const char*> faelle[] = {
        {"Seite 1: Einheitspreise", "seite-1-einheitspreise"},
        {"ZTV Asphalt, LW, BEA", "ztv-asphalt-lw-bea"},
        {"Neues Objekt und Objekt ändern", "neues-objekt-und-objekt-ändern"},
        {"Überblick", "überblick"},
        {"Mehr-, Minderdicken „Ausgleich“ – kurz", "mehr--minderdicken-ausgleich--kurz"},
        {"Das Kommando `tessarin-cli` und **Optionen**", "das-kommando-tessarin-cli-und-optionen"},
        {"Siehe [Glossar](glossar.md)", "siehe-glossar"},
    };
    for (const auto& [ueberschrift, anker] : faelle)
        EXPECT_EQ(abschnittsanker(ueberschrift), anker) << ueberschrift;

    // Of the six lines starting with "#", the one inside the fenced block and "#kein Titel" (no
    // space after the hash) are not headings, leaving 4. Repeated anchors get -1, -2 in order of
    // appearance, whatever their level.
    const std::vector<Ueberschrift> u = ueberschriften("# Titel\n\n## Zweimal\n```\n## kein Titel\n```\n"
                                                       "#kein Titel\n### Zweimal\n## Zweimal\n");
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[0].ebene, 1);
    EXPECT_EQ(u[1].anker, "zweimal");
    EXPECT_EQ(u[2].anker, "zweimal-1");
    EXPECT_EQ(u[2].ebene, 3);
    EXPECT_EQ(u[3].anker, "zweimal-2");
}

TEST(Handbuchtext, LinksLeadToAPageAndSectionOrOutOfTheManual) {
    // A target is taken relative to the current page. A bare anchor stays on that page, and a page
    // without an anchor gives an empty section. External addresses, paths leaving the folder and
    // files other than pages give no place in the manual.
    const std::tuple<const char*, std::optional<Handbuchort>> faelle[] = {
        {"auswertung.md#das-auswertungsfenster", Handbuchort{"auswertung.md", "das-auswertungsfenster"}},
        {"index.md", Handbuchort{"index.md", ""}},
        {"#seite-4-ergebnis", Handbuchort{"abzugsberechnung.md", "seite-4-ergebnis"}},
        {"https://example.org/a.md", std::nullopt},
        {"../README.md", std::nullopt},
        {"bilder/info.png", std::nullopt},
    };
    for (const auto& [verweis, ziel] : faelle)
        EXPECT_EQ(verweisziel("abzugsberechnung.md", verweis), ziel) << verweis;

    // Links inside inline code or a fenced block do not count. An image link is marked as a
    // picture, and its quoted title is not part of the target.
    const std::vector<Verweis> v = verweise("Siehe [A](a.md#x) und ![Bild](bilder/b.png "
                                            "\"Titel\").\n`[kein](code.md)`\n```\n[nein](n.md)\n```\n");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].ziel, "a.md#x");
    EXPECT_FALSE(v[0].bild);
    EXPECT_EQ(v[1].ziel, "bilder/b.png");
    EXPECT_TRUE(v[1].bild);
}

// A small manual: index.md lists zweite before erste. erste.md has section A with a subsection,
// and section B with three pictures: one beside the pages, one only in the build folder and one
// nowhere. README.md is not listed in the contents.
class HandbuchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        schreiben(dir.path() / "handbuch" / "index.md",
                  "# Handbuch\n\n1. [Zweite](zweite.md)\n2. [Erste](erste.md#abschnitt-b)\n");
        schreiben(dir.path() / "handbuch" / "erste.md",
                  "# Erste Seite\n\nEinleitung.\n\n## Abschnitt A\n\nDie **Größe** der Fläche.\n\n"
                  "### Unterabschnitt\n\nMehr zur Fläche.\n\n## Abschnitt B\n\n![Bild](bilder/da.png)\n"
                  "![Bild](bilder/im_build.png)\n![Bild](bilder/fehlt.png)\n");
        schreiben(
            dir.path() / "handbuch" / "zweite.md",
            "# Zweite Seite\n\n## Flächen\n\nSiehe [A](erste.md#abschnitt-a) und [Anfang](#zweite-seite).\n");
        schreiben(dir.path() / "handbuch" / "README.md", "# Für die Schreiber\n\nFläche\n");
        schreiben(dir.path() / "handbuch" / "bilder" / "da.png", "png");
        schreiben(dir.path() / "build" / "im_build.png", "png");
        // laden gives nullopt on success and an error text otherwise. The second argument is a
        // further folder where pictures are looked up.
        ASSERT_EQ(handbuch.laden(ordner(), (dir.path() / "build").string()), std::nullopt);
    }

    std::string ordner() const { return (dir.path() / "handbuch").string(); }

    test::TempDir dir;
    Handbuch handbuch;
};

TEST_F(HandbuchFixture, PagesComeInTheOrderOfTheContentsWithTheirTitles) {
    std::vector<std::string> seiten;
    // Pages follow the numbered list of index.md, with index.md itself first. Each title is the
    // page's first heading.
    for (const Handbuchseite& s : handbuch.seiten())
        seiten.push_back(s.datei + " " + s.titel);
    EXPECT_EQ(seiten, (std::vector<std::string>{"index.md Handbuch", "zweite.md Zweite Seite",
                                                "erste.md Erste Seite"}));
    // The link to bilder/fehlt.png reports no error here, while "screenshot.png" does below. So
    // picture links are checked by the folder they name, not by whether the file exists.
    EXPECT_TRUE(handbuch.verweisfehler().empty());
}

TEST_F(HandbuchFixture, ASectionReachesToTheNextHeadingOfItsLevel) {
    // Section A ends before "## Abschnitt B", the next level-2 heading, and so keeps its level-3
    // subsection. An empty anchor gives the whole page, and an unknown anchor or page gives
    // nullopt.
    EXPECT_EQ(handbuch.abschnittstext({"erste.md", "abschnitt-a"}),
              "## Abschnitt A\n\nDie **Größe** der Fläche.\n\n### Unterabschnitt\n\nMehr zur Fläche.\n\n");
    EXPECT_EQ(handbuch.abschnittstext({"erste.md", ""}), handbuch.seite("erste.md")->text);
    EXPECT_EQ(handbuch.abschnittstext({"erste.md", "abschnitt-c"}), std::nullopt);
    EXPECT_EQ(handbuch.abschnittstext({"dritte.md", ""}), std::nullopt);
}

TEST_F(HandbuchFixture, SearchFindsEveryWordInASectionHeadingsFirstAndCaseAside) {
    // The search ignores case, umlauts included, so "FLÄCHE" matches both "Flächen" and "Fläche".
    // A match in a heading comes first, then the sections whose text matches, in page order. A
    // subsection is a hit of its own. The excerpt drops the "**" markup, and README.md yields
    // nothing.
    const std::vector<Fundstelle> funde = handbuch.suchen("FLÄCHE");
    ASSERT_EQ(funde.size(), 3u);
    EXPECT_EQ(funde[0].ort, (Handbuchort{"zweite.md", "flächen"}));
    EXPECT_EQ(funde[0].seitentitel, "Zweite Seite");
    EXPECT_EQ(funde[1].ort, (Handbuchort{"erste.md", "abschnitt-a"}));
    EXPECT_EQ(funde[1].ueberschrift, "Abschnitt A");
    EXPECT_EQ(funde[1].auszug, "Die Größe der Fläche.");
    EXPECT_EQ(funde[2].ort, (Handbuchort{"erste.md", "unterabschnitt"}));

    // All words must occur in one section. "flächen" appears only in zweite.md, which lacks
    // "größe", so nothing is found. A query of blanks finds nothing.
    EXPECT_EQ(handbuch.suchen("größe fläche").size(), 1u);
    EXPECT_TRUE(handbuch.suchen("größe flächen").empty());
    EXPECT_TRUE(handbuch.suchen("   ").empty());
}

TEST_F(HandbuchFixture, PicturesComeFromTheFolderBesideThePagesOrFromTheBuild) {
    // A picture is looked up in bilder beside the pages, then by file name in the build folder. A
    // path with ".." is refused even though the file exists. bildnamen lists the sorted names of
    // pictures the pages refer to, the missing one included.
    EXPECT_EQ(handbuch.bilddatei("bilder/da.png"), (dir.path() / "handbuch" / "bilder" / "da.png").string());
    EXPECT_EQ(handbuch.bilddatei("bilder/im_build.png"), (dir.path() / "build" / "im_build.png").string());
    EXPECT_EQ(handbuch.bilddatei("bilder/fehlt.png"), std::nullopt);
    EXPECT_EQ(handbuch.bilddatei("bilder/../../build/im_build.png"), std::nullopt);
    EXPECT_EQ(handbuch.bildnamen(), (std::vector<std::string>{"da.png", "fehlt.png", "im_build.png"}));
}

TEST_F(HandbuchFixture, BrokenLinksAndPicturesAreNamed) {
    // zweite.md is rewritten with one link of each kind and the manual reloaded. Only the external
    // link goes unreported, and the errors come in link order, each prefixed with its page.
    schreiben(dir.path() / "handbuch" / "zweite.md",
              "# Zweite Seite\n\n[A](erste.md#abschnitt-x) [B](dritte.md) [C](https://example.org) "
              "![D](screenshot.png) [E](../README.md)\n");
    ASSERT_EQ(handbuch.laden(ordner()), std::nullopt);
    EXPECT_EQ(
        handbuch.verweisfehler(),
        (std::vector<std::string>{"zweite.md: „erste.md#abschnitt-x“ führt zu keinem Abschnitt von erste.md",
                                  "zweite.md: „dritte.md“ führt zu keiner Seite des Handbuchs",
                                  "zweite.md: „screenshot.png“ ist kein Bild im Ordner bilder",
                                  "zweite.md: „../README.md“ führt zu keiner Seite des Handbuchs"}));
}

TEST_F(HandbuchFixture, AMissingManualOrABrokenPageIsSaidAndTheReadPagesStay) {
    Handbuch leer;
    // Without index.md in the folder the error names that folder, and nothing is loaded.
    EXPECT_EQ(leer.laden((dir.path() / "nirgends").string()),
              "Das Handbuch wurde nicht gefunden: Im Ordner\n" + (dir.path() / "nirgends").string() +
                  "\nfehlt die Seite index.md.");
    EXPECT_TRUE(leer.seiten().empty());

    // kaputt.md is not in the contents, yet it is read, and having no heading it makes laden fail.
    // The three pages read before stay.
    schreiben(dir.path() / "handbuch" / "kaputt.md", "nur Text, keine Überschrift\n");
    EXPECT_EQ(handbuch.laden(ordner()),
              "Die Seite „kaputt.md“ des Handbuchs hat keine Überschrift und ist wohl beschädigt:\n" +
                  (dir.path() / "handbuch" / "kaputt.md").string());
    EXPECT_EQ(handbuch.seiten().size(), 3u);
    // The build folder from the fixture's laden still serves pictures, although this call names
    // none.
    EXPECT_TRUE(handbuch.bilddatei("bilder/im_build.png"));
}

TEST(HandbuchVerzeichnis, AnInstalledProgramTakesTheManualBesideItElseTheSources) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "bin");
    // Without a manual beside bin, the lookup falls back to the manual in the sources, recognised
    // here by erste-schritte.md.
    const std::optional<std::string> quellen = handbuchVerzeichnis((dir.path() / "bin").string());
    ASSERT_TRUE(quellen);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(*quellen) / "erste-schritte.md"));
    // Once share/doc/tessarin/handbuch/index.md exists beside bin, that folder is taken instead.
    schreiben(dir.path() / "share" / "doc" / "tessarin" / "handbuch" / "index.md", "# Handbuch\n");
    EXPECT_EQ(handbuchVerzeichnis((dir.path() / "bin").string()),
              (dir.path() / "share" / "doc" / "tessarin" / "handbuch").string());
}

// Visiting the current place again adds nothing, so after a, b, b, c two steps back end at a.
// Visiting d after one step forward drops what lay ahead, so the history becomes a, b, d.
TEST(Hilfeverlauf, BackAndForwardAsABrowserAndANewPlaceDropsThoseAhead) {
    Hilfeverlauf verlauf;
    EXPECT_FALSE(verlauf.aktuell());
    EXPECT_FALSE(verlauf.zurueck());
    const Handbuchort a{"a.md", ""}, b{"b.md", "x"}, c{"c.md", ""}, d{"d.md", ""};
    verlauf.besuchen(a);
    verlauf.besuchen(b);
    verlauf.besuchen(b);
    verlauf.besuchen(c);
    EXPECT_EQ(verlauf.zurueck(), b);
    EXPECT_EQ(verlauf.zurueck(), a);
    EXPECT_FALSE(verlauf.kannZurueck());
    EXPECT_EQ(verlauf.vor(), b);
    verlauf.besuchen(d);
    EXPECT_FALSE(verlauf.kannVor());
    EXPECT_EQ(verlauf.zurueck(), b);
    EXPECT_EQ(verlauf.zurueck(), a);
}

// The manual of the sources: every link leads to a page and section, and every section F1 opens
// is there (the window tests check that F1 in each window reaches its section).
TEST(HandbuchDerQuellen, EveryLinkAndEverySectionOfAWindowExists) {
    // A path with no installation beside it makes the lookup use the sources' manual.
    const std::optional<std::string> ordner = handbuchVerzeichnis("/nirgends");
    ASSERT_TRUE(ordner);
    Handbuch handbuch;
    ASSERT_EQ(handbuch.laden(*ordner), std::nullopt);
    EXPECT_GE(handbuch.seiten().size(), 13u);
    // Each link error becomes a failure of its own, so all of them are reported in one run.
    for (const std::string& fehler : handbuch.verweisfehler())
        ADD_FAILURE() << fehler;
    for (Werteliste liste :
         {Werteliste::Auftraggeber, Werteliste::Auftragnehmer, Werteliste::Geraetetyp, Werteliste::Gegenpol,
          Werteliste::LageZurAchse, Werteliste::Messmethode, Werteliste::Ort, Werteliste::QSNr,
          Werteliste::ZtvAsphalt, Werteliste::Ztvt, Werteliste::Tpd})
        EXPECT_TRUE(handbuch.abschnittstext(hilfeZuWerteliste(liste))) << hilfeZuWerteliste(liste).abschnitt;
}

} // namespace
