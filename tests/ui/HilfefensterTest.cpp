// The help window on a small manual of its own, driven through its controls: contents, back
// and forward, search with its results, links, broken links and a missing picture.
#include "ui/Hilfefenster.h"

#include "app/Handbuch.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Fixture: SetUp writes a three-page manual into a temporary directory, loads it and opens a help
// window on the index page, so each test starts there. Members are destroyed in reverse order, so
// the window goes before the messenger, the manual and the directory.
class HilfefensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first test expects three top-level contents entries for these pages, the second
        // named Messen.
        schreiben("index.md", "# Handbuch\n\n1. [Messen](messen.md)\n2. [Rechnen](rechnen.md)\n");
        // Messen has two level-two sections, Geräte and Bilder. The picture under Bilder names a
        // file that is never written, which the third test reads back as a placeholder.
        schreiben("messen.md", "# Messen\n\nAllgemeines.\n\n## Geräte\n\nDas Messgerät misst die Dicke.\n\n"
                               "## Bilder\n\n![Ein Bild](bilder/fehlt.png)\n");
        // Only Geräte and Abzug contain "Dicke", so the search test finds two hits. The four links
        // cover an existing anchor, a missing page, a missing anchor and an address outside the
        // manual.
        schreiben("rechnen.md", "# Rechnen\n\n## Abzug\n\nDer Abzug folgt aus der Dicke. Siehe "
                                "[Geräte](messen.md#geräte), [weg](weg.md), [falsch](messen.md#falsch) "
                                "und [Web](https://example.org).\n");
        // laden returns nullopt on success. A fatal failure here ends SetUp before the window is
        // built, and the test body does not run.
        ASSERT_EQ(handbuch.laden(dir.path().string()), std::nullopt);
        fenster = std::make_unique<Hilfefenster>(handbuch, messenger);
        fenster->show();
        // Every test starts on the index page with no section, so the control the first test uses
        // to step back (2201) starts disabled.
        fenster->zeigen({"index.md", ""});
    }

    void schreiben(const std::string& name, const std::string& text) {
        // Binary mode writes the "\n" line ends unchanged. The temporary stream flushes and closes
        // at the end of the statement.
        std::ofstream(dir.path() / name, std::ios::binary) << text;
    }
    // Controls are found by the object name "c" plus their numeric id. A missing one is reported
    // with its id and yields null.
    template <class W> W* control(int id) {
        auto* w = fenster->findChild<W*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // A real mouse click, so a disabled button does nothing.
    void klick(int id) { QTest::mouseClick(control<QPushButton>(id), Qt::LeftButton); }
    std::optional<Handbuchort> ort() const { return fenster->ort(); }
    // Emits the browser's anchorClicked signal as a link click would. The string is parsed as a
    // URL, so the percent-encoded anchor of the first test arrives as "geräte".
    void verweis(const QString& ziel) { emit control<QTextBrowser>(2208)->anchorClicked(QUrl(ziel)); }

    TempDir dir;
    Handbuch handbuch;
    // Takes the messages the window shows instead of opening boxes; the tests compare its texts.
    ScriptedMessenger messenger;
    // Held by pointer so that it can be built in SetUp after the manual has loaded.
    std::unique_ptr<Hilfefenster> fenster;
};

TEST_F(HilfefensterTest, ContentsLinksAndTheHistoryLeadThroughThePages) {
    auto* inhalt = control<QTreeWidget>(2206);
    // The second top-level entry is Messen, with its two sections as children in file order.
    ASSERT_EQ(inhalt->topLevelItemCount(), 3);
    EXPECT_EQ(inhalt->topLevelItem(1)->text(0), QStringLiteral("Messen"));
    ASSERT_EQ(inhalt->topLevelItem(1)->childCount(), 2);
    QTreeWidgetItem* geraete = inhalt->topLevelItem(1)->child(0);
    EXPECT_EQ(geraete->text(0), QStringLiteral("Geräte"));
    // Just after opening there is no earlier page, so 2201 is disabled.
    EXPECT_FALSE(control<QPushButton>(2201)->isEnabled());

    emit inhalt->itemActivated(inhalt->topLevelItem(2), 0);
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", ""}));
    EXPECT_TRUE(control<QTextBrowser>(2208)->toPlainText().startsWith(QStringLiteral("Rechnen")));
    // The anchor is matched in its decoded, lowercase form.
    verweis(QStringLiteral("messen.md#ger%C3%A4te"));
    EXPECT_EQ(ort(), (Handbuchort{"messen.md", "geräte"}));
    // The contents show the section shown.
    EXPECT_EQ(inhalt->currentItem(), geraete);
    // The text cursor sits on the heading block of the section opened.
    EXPECT_EQ(control<QTextBrowser>(2208)->textCursor().block().text(), QStringLiteral("Geräte"));

    // History traced: index, rechnen, messen#geräte. Two steps back reach index with 2201 disabled
    // again, 2202 steps forward to rechnen, and 2203 returns to index, after which nothing lies
    // ahead and 2202 is disabled.
    klick(2201);
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", ""}));
    klick(2201);
    EXPECT_EQ(ort(), (Handbuchort{"index.md", ""}));
    EXPECT_FALSE(control<QPushButton>(2201)->isEnabled());
    klick(2202);
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", ""}));
    klick(2203);
    EXPECT_EQ(ort(), (Handbuchort{"index.md", ""}));
    EXPECT_FALSE(control<QPushButton>(2202)->isEnabled());
    // Valid links and history steps show no message.
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(HilfefensterTest, ASearchListsTheSectionsAndAHitOpensItsPlaceWithTheWordMarked) {
    // Lowercase "dicke" finds "Dicke" in both sections, so the search ignores case.
    QTest::keyClicks(control<QLineEdit>(2204), QStringLiteral("dicke"));
    klick(2205);
    auto* fundstellen = control<QListWidget>(2207);
    // The label 2210 shows the number of hits as text.
    ASSERT_EQ(fundstellen->count(), 2);
    EXPECT_EQ(control<QLabel>(2210)->text(), QStringLiteral("2"));
    // A hit reads "section – page", then the section's text with the link markup reduced to the
    // link words.
    EXPECT_EQ(fundstellen->item(1)->text(),
              QStringLiteral("Abzug – Rechnen\nDer Abzug folgt aus der Dicke. Siehe "
                             "Geräte, weg, falsch und Web."));
    emit fundstellen->itemActivated(fundstellen->item(1));
    // Activating the hit opens its section and selects the found word in its original case.
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", "abzug"}));
    EXPECT_EQ(control<QTextBrowser>(2208)->textCursor().selectedText(), QStringLiteral("Dicke"));

    control<QLineEdit>(2204)->clear();
    QTest::keyClicks(control<QLineEdit>(2204), QStringLiteral("Asphaltbau"));
    // Return in the field searches as button 2205 does. With no hit the list empties and the label
    // reads "keine".
    QTest::keyClick(control<QLineEdit>(2204), Qt::Key_Return);
    EXPECT_EQ(fundstellen->count(), 0);
    EXPECT_EQ(control<QLabel>(2210)->text(), QStringLiteral("keine"));
}

TEST_F(HilfefensterTest, ABrokenLinkIsSaidAndLeavesThePageAMissingPictureIsNamed) {
    // Starting on Abzug lets each refused link be checked against an unchanged place.
    fenster->zeigen({"rechnen.md", "abzug"});
    verweis(QStringLiteral("weg.md"));
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", "abzug"}));
    // An outside address is refused like a missing page. A missing anchor on an existing page
    // still opens that page from its top, keeping the anchor in the place. Each case leaves one
    // message, in this order.
    verweis(QStringLiteral("https://example.org"));
    EXPECT_EQ(ort(), (Handbuchort{"rechnen.md", "abzug"}));
    verweis(QStringLiteral("messen.md#falsch"));
    EXPECT_EQ(ort(), (Handbuchort{"messen.md", "falsch"}));
    EXPECT_EQ(
        messenger.texts(),
        (std::vector<std::string>{
            "Die Seite „weg.md“ gibt es im Handbuch nicht.",
            "Der Verweis „https://example.org“ führt aus dem Handbuch heraus und wird hier nicht geöffnet.",
            "Die Seite „Messen“ des Handbuchs hat keinen Abschnitt „falsch“; sie wird von ihrem Anfang an "
            "gezeigt."}));

    // In place of the picture a box that names it.
    const QImage bild = control<QTextBrowser>(2208)
                            ->document()
                            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/fehlt.png")))
                            .value<QImage>();
    // The missing picture is replaced in the document's resources, under its own path, by a 480 by
    // 72 image.
    EXPECT_EQ(bild.size(), QSize(480, 72));
}

} // namespace
