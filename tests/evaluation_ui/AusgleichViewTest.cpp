// The compensation dialog from the evaluation view, the marking keys, and the spreadsheet file
// and clipboard against tessarin-cli.
#include "AuswertungViewFixture.h"
#include "evaluation/Spalten.h"
#include "exchange/Windows1252.h"
#include "support/FileBytes.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Fixture for the compensation dialog. Unlike the deduction test, `control` searches the whole
// dialog and returns nullptr on a miss without a failure.
class AusgleichView : public AuswertungViewFixture {
protected:
    template <class W> W* control(QWidget& in, int id) {
        return in.findChild<W*>(QStringLiteral("c%1").arg(id));
    }

    // Opens the compensation dialog and hands it to `work`, which must close it.
    void ausgleich(std::function<void(QWidget&)> work) {
        // Registered before runCommand, because the modal dialog blocks until `work` closes it.
        whenModalShows(std::move(work));
        frame->runCommand(cmd::kAusgleich);
    }
    // Reads the work item back. A failed read is a test failure.
    CBauleistung gespeichert(int32_t id) {
        CBauleistung bl;
        bl.Bauleistung_ID = id;
        EXPECT_TRUE(run.db().read(bl));
        return bl;
    }
    // Types into a field and leaves it.
    static void eingeben(QLineEdit& feld, const QString& text) {
        feld.setFocus();
        feld.setText(text);
        emit feld.editingFinished();
    }
};

TEST_F(AusgleichView, ManualValuesSurviveAViewSwitchAndAutomaticOkClearsThem) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    CViewAuswertung& view = zeigen(id);
    ausgleich([&](QWidget& dialog) {
        // Unchecking 1250 (automatic calculation) makes the thickness fields editable.
        auto* automatisch = control<QCheckBox>(dialog, 1250);
        automatisch->setChecked(false);
        auto* ds = control<QLineEdit>(dialog, 1081);
        EXPECT_FALSE(ds->isReadOnly());
        eingeben(*ds, QStringLiteral("3,21"));
        EXPECT_EQ(ds->text(), QStringLiteral("3,21"));
        // Button 1 is OK and stores the dialog's values.
        QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    // The view holds the thickness with a decimal point, while the field shows a comma.
    EXPECT_EQ(view.ansicht().auswertung().spalte(kSpalteDS).Abrechnungsdicke, "3.21");
    // FLOAT_EQ, because 3.21 is not exact as a float.
    EXPECT_FLOAT_EQ(gespeichert(id).AD_Deckschicht, 3.21f);

    zeigen(bauleistungen[1].Bauleistung_ID);
    // Showing the other work item and coming back rebuilds the view, and the manual value is still
    // there.
    CViewAuswertung& wieder = zeigen(id);
    EXPECT_EQ(wieder.ansicht().auswertung().spalte(kSpalteDS).Abrechnungsdicke, "3.21");

    ausgleich([&](QWidget& dialog) {
        // The dialog opens with the computed proposal, not the stored value.
        EXPECT_NE(control<QLineEdit>(dialog, 1081)->text(), QStringLiteral("3,21"));
        // Checking automatic makes the fields read-only, and OK then clears the manual thickness
        // and its remark.
        control<QCheckBox>(dialog, 1250)->setChecked(true);
        EXPECT_TRUE(control<QLineEdit>(dialog, 1081)->isReadOnly());
        EXPECT_TRUE(control<QLineEdit>(dialog, 1082)->isReadOnly());
        QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    const CBauleistung bl = gespeichert(id);
    EXPECT_TRUE(bl.autom_Berechnung);
    EXPECT_EQ(bl.AD_Deckschicht, 0.0f);
    EXPECT_EQ(bl.AD_Bemerk1, "");
}

// A thickness that is no number of centimetres with two decimals stays in its field as typed,
// and OK refuses it with the message until it is corrected; the work item stays as it was.
TEST_F(AusgleichView, ARefusedThicknessStaysTypedAndOkStoresNothing) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    zeigen(id);
    const CBauleistung vorher = gespeichert(id);
    ausgleich([&](QWidget& dialog) {
        control<QCheckBox>(dialog, 1250)->setChecked(false);
        auto* ds = control<QLineEdit>(dialog, 1081);
        auto* zusatzSoll = control<QLineEdit>(dialog, 1098);
        for (QLineEdit* feld : {ds, zusatzSoll}) {
            // Refused for different reasons: not a number, a unit suffix, an exponent, a negative
            // sign, three decimals, and 100 above 99,99.
            for (const char* typed : {"abc", "4,0cm", "1e3", "-4", "3,215", "100"}) {
                messenger.clear();
                eingeben(*feld, QString::fromUtf8(typed));
                EXPECT_EQ(feld->text(), QString::fromUtf8(typed));
                QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
                // A refused value keeps the dialog open.
                EXPECT_TRUE(dialog.isVisible()) << typed;
                ASSERT_EQ(messenger.texts().size(), 1u) << typed;
                EXPECT_EQ(messenger.texts()[0].rfind(std::string("Die Eingabe „") + typed + "“ im Feld „", 0),
                          0u)
                    << messenger.texts()[0];
            }
            // Each field is corrected before the next one is tried. "3,2" is accepted and shown
            // with two decimals.
            eingeben(*feld, QStringLiteral("3,2"));
            EXPECT_EQ(feld->text(), QStringLiteral("3,20"));
        }
        // The last message comes from "100" in the second field.
        EXPECT_EQ(messenger.texts().back(),
                  "Die Eingabe „100“ im Feld „Solldicke Zusatzschicht 1“ liegt außerhalb des zulässigen "
                  "Bereichs.\n\nErlaubt sind Zahlen von 0,00 bis 99,99 cm mit höchstens 2 Nachkommastellen.");
        // Rejecting stores nothing, so the work item keeps its values.
        static_cast<QDialog&>(dialog).reject();
    });
    const CBauleistung nachher = gespeichert(id);
    EXPECT_EQ(nachher.AD_Deckschicht, vorher.AD_Deckschicht);
    EXPECT_EQ(nachher.Soll_OB2, vorher.Soll_OB2);
    EXPECT_EQ(nachher.autom_Berechnung, vorher.autom_Berechnung);
}

TEST_F(AusgleichView, SurfaceCourseBelowTheMinimumOfItsMixShowsAProtocolLine) {
    CBauleistung bl = bauleistungen[0];
    bl.Deckschicht_ID = 50; // AC 22 B S: at least 5.5 cm
    ASSERT_TRUE(run.db().update(bl));
    zeigen(bl.Bauleistung_ID);
    std::vector<std::string> zeilen;
    ausgleich([&](QWidget& dialog) {
        // Collects the texts of these twelve fields. The check only needs one of them to hold the
        // line.
        for (int id : {1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1093, 1095, 1097})
            zeilen.push_back(control<QLineEdit>(dialog, id)->text().toStdString());
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) {
        // The two spaces before the quoted mix name are part of the expected text.
        return z == "Die Mindestdicke der Deckschicht  \"AC 22 B S\" (5.50 cm) ist unterschritten";
    })) << ::testing::PrintToString(zeilen);
}

TEST_F(AusgleichView, ClosingTheCompensationPreviewWithoutPrintingReopensTheDialog) {
    zeigen(bauleistungen[0].Bauleistung_ID);
    bool vorschau = false;
    bool wiederOffen = false;
    // Checks the title and registers the handler for the reopened dialog before rejecting the
    // preview.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& dialog) {
        vorschau = dialog.aufzeichnung().auftrag().titel == "Ausgleichsberechnung";
        whenModalShows([&](QWidget& zweites) {
            wiederOffen = zweites.objectName() == QStringLiteral("CDialogAusgleich");
            static_cast<QDialog&>(zweites).reject();
        });
        dialog.reject();
    };
    ausgleich(
        [&](QWidget& dialog) { QTest::mouseClick(control<QPushButton>(dialog, 1094), Qt::LeftButton); });
    EXPECT_TRUE(processEventsUntil([&] { return wiederOffen; }));
    EXPECT_TRUE(vorschau);
}

TEST_F(AusgleichView, CancellingThePrintDialogOfTheCompensationPreviewReopensTheDialog) {
    zeigen(bauleistungen[0].Bauleistung_ID);
    int gefragt = 0;
    bool wiederOffen = false;
    // Returning false cancels the print dialog. The printout is one page.
    frame->druckablauf().druckdialog = [&](QPrinter&, int seiten) {
        ++gefragt;
        EXPECT_EQ(seiten, 1);
        return false;
    };
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& dialog) {
        whenModalShows([&](QWidget& zweites) {
            wiederOffen = zweites.objectName() == QStringLiteral("CDialogAusgleich");
            static_cast<QDialog&>(zweites).reject();
        });
        // Printing from the preview calls the print dialog hook above.
        dialog.findChild<QAction*>(QStringLiteral("vorschauDrucken"))->trigger();
    };
    ausgleich(
        [&](QWidget& dialog) { QTest::mouseClick(control<QPushButton>(dialog, 1094), Qt::LeftButton); });
    EXPECT_TRUE(processEventsUntil([&] { return wiederOffen; }));
    EXPECT_EQ(gefragt, 1);
}

TEST_F(AusgleichView, ShadeKeysStayBetween50And250AndNeedTheMarking) {
    CViewAuswertung& view = zeigen(bauleistungen[0].Bauleistung_ID);
    const auto tasten = view.findChildren<QShortcut*>();
    ASSERT_EQ(tasten.size(), 2);
    // Picks each shortcut by its key sequence rather than by its position in the list.
    QShortcut* staerker = tasten[0]->key() == QKeySequence(Qt::ALT | Qt::Key_Plus) ? tasten[0] : tasten[1];
    QShortcut* blasser = staerker == tasten[0] ? tasten[1] : tasten[0];
    // aufbauten counts the view's rebuilds. Changing the shade without marking must not rebuild.
    const int vorher = view.aufbauten();
    emit staerker->activated();
    EXPECT_EQ(frame->druckoptionen().schattierung, 200);
    EXPECT_EQ(view.aufbauten(), vorher);
    // Switching on the problem-value marking lets the shade keys take effect in the view.
    frame->runCommand(cmd::kProblemwerte);
    EXPECT_TRUE(frame->action(cmd::kProblemwerte)->isChecked());
    // Thirty presses clamp the shade at 50, and thirty the other way clamp it at 250.
    for (int i = 0; i < 30; ++i)
        emit staerker->activated();
    EXPECT_EQ(frame->druckoptionen().schattierung, 50);
    for (int i = 0; i < 30; ++i)
        emit blasser->activated();
    EXPECT_EQ(frame->druckoptionen().schattierung, 250);
}

TEST_F(AusgleichView, SpreadsheetFileIsTheCliFileAndTheClipboardItsTextWithTabs) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    CViewAuswertung& view = zeigen(id);
    const std::string datei = dir.file("ansicht.csv");
    view.csvDateiWaehlen = [&] { return datei; };
    // kExcel writes to the file that the csvDateiWaehlen hook returns.
    frame->runCommand(cmd::kExcel);
    const std::string cliDatei = dir.file("cli.csv");
    cli({QStringLiteral("csv"), QString::number(id), QString::fromStdString(cliDatei)});
    const std::string bytes = fileBytes(datei);
    ASSERT_FALSE(bytes.empty());
    // Byte equality covers the encoding and the line ends as well as the values.
    EXPECT_EQ(bytes, fileBytes(cliDatei));

    frame->runCommand(cmd::kKopieren);
    // Decoded from Windows-1252 to compare with the clipboard text, with semicolons turned into
    // tabs.
    std::string erwartet = fromWindows1252(bytes);
    std::replace(erwartet.begin(), erwartet.end(), ';', '\t');
    // Only the header's two inner line breaks stay single line feeds on the clipboard.
    for (int i = 0; i < 2; ++i)
        erwartet.erase(erwartet.find("\r\n"), 1);
    // The rows as in the file, then the page's sums, means and limits.
    const std::string kopiert = QGuiApplication::clipboard()->text().toStdString();
    // The clipboard starts with the file's rows.
    EXPECT_EQ(kopiert.substr(0, erwartet.size()), erwartet);
    // The six characters after the rows are the sum row's label and a tab.
    EXPECT_EQ(kopiert.substr(erwartet.size(), 6), "Summe\t");

    // An existing file is replaced only on Yes.
    messenger.answerNext(Question::OverwriteFile, Answer::No);
    frame->runCommand(cmd::kExcel);
    EXPECT_EQ(messenger.shown().back().question, Question::OverwriteFile);
}

} // namespace

namespace {

TEST_F(AusgleichView, RemarkIsTypedForAChosenPointOnlyAndAtMostFiftyCharacters) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    CViewAuswertung& view = zeigen(id);
    std::string nummer;
    // Registered before kBemerkungen runs, since the dialog is modal.
    whenModalShows([&](QWidget& dialog) {
        auto* punkt = control<QComboBox>(dialog, 1015);
        auto* bemerkung = control<QLineEdit>(dialog, 1017);
        // The remark field is read-only until a point is chosen.
        EXPECT_TRUE(bemerkung->isReadOnly());
        punkt->setCurrentIndex(2);
        nummer = punkt->currentText().toStdString();
        EXPECT_FALSE(bemerkung->isReadOnly());
        bemerkung->clear();
        // Sixty characters are typed, and the field keeps only 50.
        QTest::keyClicks(bemerkung, QString(60, QLatin1Char('x')));
        EXPECT_EQ(bemerkung->text().size(), 50);
        QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    frame->runCommand(cmd::kBemerkungen);
    CMesspunkt p;
    p.Bauleistung_ID = id;
    // The combo text is the point's number, parsed as the float LfdNr key.
    p.LfdNr = std::stof(nummer);
    ASSERT_TRUE(run.db().read(p));
    EXPECT_EQ(p.Bemerkungen, std::string(50, 'x'));
    const auto& zeilen = view.ansicht().auswertung().zeilen();
    // The view's row for that point shows the stored remark.
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&](const CAuswertungszeile& z) {
        return z.LfdNrText == nummer && z.Bemerkung == std::string(50, 'x');
    }));
    // The next opening selects the same point again.
    whenModalShows([&](QWidget& dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, 1015)->currentText().toStdString(), nummer);
        // Accepting closes the dialog so runCommand returns.
        static_cast<QDialog&>(dialog).accept();
    });
    frame->runCommand(cmd::kBemerkungen);
}

} // namespace
