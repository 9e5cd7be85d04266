// The deduction wizard from the evaluation view, driven through its pages on the sample
// project, against what tessarin-cli evaluates and prints for the same database.
#include "AuswertungViewFixture.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation_ui/CDialogAbzug.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Fixture for the deduction wizard. It writes a deduction record, finds controls on the wizard's
// current page by the object name "c" plus a number, runs the wizard as a modal dialog, and reads
// back the CLI's evaluation and a PDF's text.
class AbzugView : public AuswertungViewFixture {
protected:
    // A deduction record for every layer, with total areas and partial areas derived from them.
    CAbzugsberechnung recordAnlegen(int32_t id) {
        CAbzugsberechnung r;
        r.Bauleistung_ID = id;
        r.AEP_TS = 30, r.AEP_TS2 = 25, r.AEP_BS = 20, r.AEP_DS = 15;
        r.Einzel_TS = r.Einzel_TS2 = r.Einzel_BS = r.Einzel_DS = r.Einzel_Decke = r.Einzel_Gesamt = true;
        r.Mittel_TS = r.Mittel_TS2 = r.Mittel_BS = r.Mittel_DS = r.Mittel_Decke = true;
        r.Flaeche_GesamtesLos = 5000;
        r.Flaeche_TS = r.Flaeche_TS2 = r.Flaeche_BS = r.Flaeche_DS = r.Flaeche_Decke = 5000;
        r.Teilflaeche_berechnen = true;
        r.EP_berechnen = true;
        // The imported sample may already carry an empty record.
        CAbzugsberechnung vorhanden = r;
        EXPECT_TRUE(run.db().read(vorhanden) ? run.db().update(r) : run.db().add(r));
        return r;
    }
    // Reads the stored record of a work item back. A failed read is a test failure, and the record
    // returned then holds only the ID.
    CAbzugsberechnung gespeichert(int32_t id) {
        CAbzugsberechnung r;
        r.Bauleistung_ID = id;
        EXPECT_TRUE(run.db().read(r));
        return r;
    }
    // Searches only the page now showing, so a control of another page is not found. For example,
    // 1151 looks up "c1151". A miss reports the number and the page's object name, then returns
    // nullptr.
    template <class W> static W* control(CDialogAbzug& dialog, int id) {
        W* w = dialog.seite().findChild<W*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(w, nullptr) << id << " on " << dialog.seite().objectName().toStdString();
        return w;
    }
    // The page's object name tells which page is showing, for example "seite200" for the result
    // page.
    static QString seite(CDialogAbzug& dialog) { return dialog.seite().objectName(); }
    static void klicken(CDialogAbzug& dialog, int id) {
        QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // setText alone does not fire editingFinished. Emitting it by hand runs the field's check and
    // reformatting as leaving it would, for example "30,0" becoming "30,00".
    static void eingeben(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->setText(text);
        emit feld->editingFinished();
    }
    // Runs the wizard; `work` drives it and must end it.
    void assistent(std::function<void(CDialogAbzug&)> work) {
        // runCommand blocks while the modal wizard is open, so the handler must be registered
        // first, and `work` must close the dialog or the test never returns.
        whenModalShows([work = std::move(work)](QWidget& w) { work(static_cast<CDialogAbzug&>(w)); });
        frame->runCommand(cmd::kAbzug);
    }
    // "Weiter" up to the result page.
    static void bisZumErgebnis(CDialogAbzug& dialog) {
        // Clicks button 1 ("Weiter") at most three times and stops as soon as "seite200" shows. A
        // wizard that skips a page still gets there, and a page that refuses ends the loop so the
        // check below fails instead of spinning.
        for (int i = 0; i < 3 && seite(dialog) != QStringLiteral("seite200"); ++i)
            klicken(dialog, 1);
        EXPECT_EQ(seite(dialog), QStringLiteral("seite200"));
    }
    // Runs `--json evaluate <id>` and returns its "deduction" object. Output that is not JSON
    // yields an empty object, whose "total" then reads as an empty string.
    QJsonObject cliAbzug(int32_t id) {
        return QJsonDocument::fromJson(
                   cli({QStringLiteral("--json"), QStringLiteral("evaluate"), QString::number(id)}))
            .object()
            .value(QStringLiteral("deduction"))
            .toObject();
    }
    // The "-layout" option keeps a label and its value on one text line, and "-" sends the text to
    // standard output. The wait lasts at most 30 s.
    static std::string pdfText(const std::string& pfad) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QString::fromStdString(pfad), QStringLiteral("-")});
        process.waitForFinished(30000);
        return process.readAllStandardOutput().toStdString();
    }
};

TEST_F(AbzugView, APassWithoutEditsStoresTheRecordTheCliComputesAndAllShowItsTotal) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    recordAnlegen(id);
    CViewAuswertung& view = zeigen(id);
    ASSERT_TRUE(frame->action(cmd::kAbzug)->isEnabled());
    // What the view and the CLI compute before the wizard ran: the pages passed without edits.
    const CAbzugsberechnung erwartet = view.ansicht().stand().abzug->abzug();
    QString ergebnis;
    assistent([&](CDialogAbzug& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abzugsberechnung - Einheitspreise"));
        // Button 12323 ("Zurück") is disabled on the first page.
        EXPECT_FALSE(control<QPushButton>(dialog, 12323)->isEnabled());
        bisZumErgebnis(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abzugsberechnung - Ergebnis"));
        ergebnis = control<QLineEdit>(dialog, 1156)->text();
        // Button 1 on the result page ends the wizard and stores the record.
        klicken(dialog, 1);
    });
    // The stored record equals the one the view held before the wizard, so passing the pages
    // without edits changes nothing.
    EXPECT_EQ(gespeichert(id), erwartet);
    // Read after the wizard, so this is the view's recomputed result.
    const std::string gesamt = view.ansicht().stand().abzug->rechnung().gesamtabzug();
    ASSERT_NE(gesamt, "");
    // The page shows the total with the decimal comma; the evaluation holds it with the point.
    EXPECT_EQ(ergebnis.replace(QLatin1Char(','), QLatin1Char('.')).toStdString(), gesamt);
    // The CLI evaluates a saved copy of the master, so its total checks that what is stored gives
    // the same figure.
    EXPECT_EQ(cliAbzug(id).value(QStringLiteral("total")).toString().toStdString(), gesamt);

    // The printout: "Druckvorschau", saved as PDF from the preview.
    const std::string pdf = dir.file("abzug.pdf");
    // Both hooks replace the file chooser and the preview, so the printout runs without a person
    // at the screen.
    frame->druckablauf().pdfDateiWaehlen = [&](const std::string&) { return pdf; };
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& vorschau) {
        EXPECT_EQ(vorschau.aufzeichnung().auftrag().titel, "Abzugsberechnung");
        vorschau.findChild<QAction*>(QStringLiteral("vorschauAlsPdf"))->trigger();
        // Printed from the preview, so the wizard does not come back.
        vorschau.accept();
    };
    assistent([&](CDialogAbzug& dialog) {
        bisZumErgebnis(dialog);
        // Button 1092 on the result page opens the print preview.
        klicken(dialog, 1092);
    });
    // "Gesamtabzug" with the decimal separator the printout is given.
    std::string zahl = gesamt;
    std::replace(zahl.begin(), zahl.end(), '.', ',');
    const std::string text = pdfText(pdf);
    const auto gesamtabzug = text.find("Gesamtabzug ");
    ASSERT_NE(gesamtabzug, std::string::npos);
    // Cuts from "Gesamtabzug " up to the next line break. If no break follows, the count is huge
    // and substr takes the rest of the text.
    const std::string zeile = text.substr(gesamtabzug, text.find('\n', gesamtabzug) - gesamtabzug);
    // Either separator is accepted: for example "123.45" or "123,45".
    EXPECT_TRUE(zeile.find(gesamt) != std::string::npos || zeile.find(zahl) != std::string::npos) << zeile;
    // The short wait lets queued events run, so a wizard reopened after the preview would be the
    // active modal widget here.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AbzugView, AnEditedUnitPriceScalesTheBillingPriceAndChangesTheTotal) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    recordAnlegen(id);
    CViewAuswertung& view = zeigen(id);
    // The surface-course EP before any edit, parsed as a number with a decimal point.
    const double epVorher = std::stod(view.ansicht().stand().abzug->preise().ep(kPosDS));
    const std::string gesamtVorher = view.ansicht().stand().abzug->rechnung().gesamtabzug();
    QString epNachher;
    assistent([&](CDialogAbzug& dialog) {
        QLineEdit* ds = control<QLineEdit>(dialog, 1151);
        // "30,0" doubles the AEP_DS of 15 that recordAnlegen stored.
        eingeben(ds, QStringLiteral("30,0"));
        EXPECT_EQ(ds->text(), QStringLiteral("30,00"));
        bisZumErgebnis(dialog);
        // Field 1199 on the result page shows the surface-course EP after the change.
        epNachher = control<QLineEdit>(dialog, 1199)->text();
        klicken(dialog, 1);
    });
    EXPECT_EQ(gespeichert(id).AEP_DS, 30.0f);
    // EP = billing thickness / target * AEP: twice the price, twice the EP.
    EXPECT_NEAR(epNachher.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 2 * epVorher, 0.011);
    EXPECT_NE(view.ansicht().stand().abzug->rechnung().gesamtabzug(), gesamtVorher);
    EXPECT_EQ(cliAbzug(id).value(QStringLiteral("total")).toString().toStdString(),
              view.ansicht().stand().abzug->rechnung().gesamtabzug());
}

TEST_F(AbzugView, CancellingOnALaterPageKeepsOnlyWhatEarlierPagesStored) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    const CAbzugsberechnung vorher = recordAnlegen(id);
    std::vector<CMesspunkt> punkteVorher;
    // Snapshot of the measuring points, to show that cancelling leaves them as they were.
    ASSERT_TRUE(run.db().list(store::ListQuery::where("Bauleistung_ID", id), punkteVorher));
    CViewAuswertung& view = zeigen(id);
    assistent([&](CDialogAbzug& dialog) {
        // 31 replaces the 30 stored for AEP_TS, and "Weiter" stores the first page.
        eingeben(control<QLineEdit>(dialog, 1149), QStringLiteral("31"));
        klicken(dialog, 1);
        ASSERT_EQ(seite(dialog), QStringLiteral("seite198"));
        eingeben(control<QLineEdit>(dialog, 1157), QStringLiteral("6000"));
        // The total area is carried into the surface-course area field 1154, formatted with two
        // decimals.
        EXPECT_EQ(control<QLineEdit>(dialog, 1154)->text(), QStringLiteral("6000,00"));
        // The second "Weiter" stores page two, including Flaeche_DS = 6000. Depending on the data,
        // the wizard then shows seite199 or goes past it.
        klicken(dialog, 1);
        // Typed on the last page, then cancelled.
        if (seite(dialog) == QStringLiteral("seite199")) {
            control<QRadioButton>(dialog, 1191)->click();
            eingeben(control<QLineEdit>(dialog, 1170), QStringLiteral("77"));
        } else {
            control<QRadioButton>(dialog, 1203)->click();
        }
        // Button 2 cancels, dropping only what was typed on this last page.
        klicken(dialog, 2);
    });
    const CAbzugsberechnung nachher = gespeichert(id);
    EXPECT_EQ(nachher.AEP_TS, 31.0f);
    EXPECT_EQ(nachher.Flaeche_DS, 6000.0f);
    // The partial-area and EP settings belong to the cancelled page, so they keep their earlier
    // values.
    EXPECT_EQ(nachher.Teilflaeche_GesamtesLos, vorher.Teilflaeche_GesamtesLos);
    EXPECT_EQ(nachher.Teilflaeche_berechnen, vorher.Teilflaeche_berechnen);
    EXPECT_EQ(nachher.EP_berechnen, vorher.EP_berechnen);
    std::vector<CMesspunkt> punkteNachher;
    ASSERT_TRUE(run.db().list(store::ListQuery::where("Bauleistung_ID", id), punkteNachher));
    EXPECT_EQ(punkteNachher, punkteVorher);
    // The view shows what is stored.
    EXPECT_EQ(view.ansicht().stand().abzug->abzug().AEP_TS, 31.0f);
}

TEST_F(AbzugView, ClosingThePreviewWithoutPrintingReopensTheWizardOnItsResultPage) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    recordAnlegen(id);
    zeigen(id);
    int vorschauen = 0;
    QString wiederTitel;
    bool wiederOffen = false;
    // The handler for the reopened wizard is registered before the preview is rejected, because
    // the wizard reopens as the next modal dialog.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& vorschau) {
        ++vorschauen;
        whenModalShows([&](QWidget& w) {
            auto& dialog = static_cast<CDialogAbzug&>(w);
            wiederOffen = true;
            wiederTitel = dialog.windowTitle();
            EXPECT_EQ(seite(dialog), QStringLiteral("seite200"));
            // Ending the reopened wizard with button 1 lets the test go on. Without it the modal
            // dialog would stay open.
            klicken(dialog, 1);
        });
        vorschau.reject();
    };
    assistent([&](CDialogAbzug& dialog) {
        bisZumErgebnis(dialog);
        klicken(dialog, 1092);
    });
    // The wizard reopens only once queued events run, so the test waits for it.
    EXPECT_TRUE(processEventsUntil([&] { return wiederOffen; }));
    EXPECT_EQ(wiederTitel, QStringLiteral("Abzugsberechnung - Ergebnis"));
    // Exactly one preview: the reopened wizard was ended without printing again.
    EXPECT_EQ(vorschauen, 1);
    // The evaluation is the mode of every later print.
    frame->druckablauf().vorschauGezeigt = [](Vorschau& vorschau) { vorschau.reject(); };
    frame->runCommand(cmd::kSeitenansicht);
    // The page view after the deduction printout names its print job "Auswertung".
    EXPECT_EQ(frame->druckablauf().drucker().docName(), QStringLiteral("Auswertung"));
}

TEST_F(AbzugView, Page3RefusesWithItsMessagesAndScrollsToTheLineWithoutArea) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    // A thicker target surface course puts more points below their limit than the table shows.
    CBauleistung bl = bauleistungen[0];
    bl.Soll_Deckschicht += 1.5f;
    ASSERT_TRUE(run.db().update(bl));
    recordAnlegen(id);
    zeigen(id);
    assistent([&](CDialogAbzug& dialog) {
        klicken(dialog, 1);
        klicken(dialog, 1);
        // With the raised target, two "Weiter" clicks must reach seite199. The message names the
        // cause if they do not.
        ASSERT_EQ(seite(dialog), QStringLiteral("seite199")) << "no single value below a limit";
        auto& page = static_cast<CDialogAbzug3&>(dialog.seite());
        auto* scroll = control<QScrollBar>(dialog, 1144);
        // Lines in the table = highest scroll value + visible lines. For example, a maximum of 3
        // means kSichtbar + 3 lines.
        const int zeilen = scroll->maximum() + CDialogAbzug3::kSichtbar;
        ASSERT_GT(zeilen, CDialogAbzug3::kSichtbar) << "too few lines to scroll";
        EXPECT_EQ(scroll->pageStep(), 4);

        // Every layer off.
        std::vector<QCheckBox*> an;
        // The six layer switches. Only the checked ones are clicked off, and they are remembered
        // so they can be switched back on.
        for (int schalter : {1172, 1205, 1173, 1174, 1176, 1175})
            if (auto* box = control<QCheckBox>(dialog, schalter); box->isChecked()) {
                box->click();
                an.push_back(box);
            }
        // Cleared so that only the message from this "Weiter" is compared.
        messenger.clear();
        klicken(dialog, 1);
        EXPECT_EQ(messenger.texts(),
                  std::vector<std::string>{"Es muss mindestens eine Schicht aktiviert sein!"});
        EXPECT_EQ(seite(dialog), QStringLiteral("seite199"));

        // Entered areas without a common one: the lines switched on again have no area.
        control<QRadioButton>(dialog, 1191)->click();
        // With entered areas chosen, the common area field 1170 starts empty.
        EXPECT_EQ(control<QLineEdit>(dialog, 1170)->text(), QString());
        for (QCheckBox* box : an)
            box->click();
        // Scrolling to the bottom puts the last lines in view, so the refusal must scroll back for
        // the check below.
        scroll->setValue(scroll->maximum());
        EXPECT_EQ(page.ersteZeile(), zeilen - CDialogAbzug3::kSichtbar);
        messenger.clear();
        klicken(dialog, 1);
        EXPECT_EQ(messenger.texts(),
                  std::vector<std::string>{"Alle aktivierten Eingabefelder für die Teilflächen\n"
                                           "der Einzelwerte müssen gefüllt sein!\n"});
        EXPECT_EQ(seite(dialog), QStringLiteral("seite199"));
        EXPECT_EQ(page.ersteZeile(), 0);
        EXPECT_EQ(scroll->value(), 0);
        // Rejecting closes the wizard and ends the modal run.
        dialog.reject();
    });
}

// A price and an area that the pages cannot store as typed stay in their fields; "Weiter" and
// "Zurück" refuse with the message naming the field and range, the focus goes back, and the
// record is what it was.
TEST_F(AbzugView, RefusedPriceAndAreaStayTypedAndHoldThePageWithNothingStored) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    const CAbzugsberechnung vorher = recordAnlegen(id);
    zeigen(id);
    // The range sentence that ends every area message below.
    const std::string flaechen = "Erlaubt sind Zahlen von 0,01 bis 999.999,9 m² mit höchstens 2 "
                                 "Nachkommastellen, ab 100.000 m² mit höchstens einer Nachkommastelle.";
    assistent([&](CDialogAbzug& dialog) {
        // Left with Tab: one message once the focus has moved, then the focus comes back. Focus
        // moves only in the active window.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* preis = control<QLineEdit>(dialog, 1151);
        messenger.clear();
        preis->setFocus();
        // "15 €" is no number. Tab moves the focus, and the check reports afterwards, so the test
        // waits for the message.
        preis->setText(QStringLiteral("15 €"));
        QTest::keyClick(preis, Qt::Key_Tab);
        EXPECT_TRUE(processEventsUntil([&] { return !messenger.texts().empty(); }));
        const std::string preisMeldung =
            "Die Eingabe „15 €“ im Feld „Einheitspreis Deckschicht“ ist keine "
            "Zahl.\n\nErlaubt sind Zahlen von 0,01 bis 99.999,99 mit höchstens 2 "
            "Nachkommastellen.";
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{preisMeldung});
        EXPECT_EQ(preis->text(), QStringLiteral("15 €"));
        // After the message, the focus returns to the refused field.
        EXPECT_TRUE(preis->hasFocus());
        // Each of these is refused on "Weiter", for its own reason. Only the start of the message,
        // naming the input and the field, is compared.
        for (const char* typed : {"0", "1e3", "-15", "15,005", "12;5;0"}) {
            messenger.clear();
            eingeben(preis, QString::fromUtf8(typed));
            EXPECT_EQ(preis->text(), QString::fromUtf8(typed));
            klicken(dialog, 1);
            // The wizard stays on its first page, "seite150".
            EXPECT_EQ(seite(dialog), QStringLiteral("seite150")) << typed;
            ASSERT_EQ(messenger.texts().size(), 1u) << typed;
            // rfind with position 0 equal to 0 is a starts-with test.
            EXPECT_EQ(messenger.texts()[0].rfind(std::string("Die Eingabe „") + typed +
                                                     "“ im Feld „Einheitspreis "
                                                     "Deckschicht“",
                                                 0),
                      0u)
                << messenger.texts()[0];
        }
        // None of the refused inputs reached the record.
        EXPECT_EQ(gespeichert(id), vorher);
        // ";" beside "," is read as the comma there.
        eingeben(preis, QStringLiteral("15;0"));
        // Accepted and formatted to two decimals.
        EXPECT_EQ(preis->text(), QStringLiteral("15,00"));
        klicken(dialog, 1);
        ASSERT_EQ(seite(dialog), QStringLiteral("seite198"));

        QLineEdit* gesamt = control<QLineEdit>(dialog, 1157);
        QLineEdit* ds = control<QLineEdit>(dialog, 1154);
        // The area was left before; its message has been seen.
        ds->setText(QStringLiteral("5000m²"));
        emit ds->editingFinished();
        // From 100,000 m² only one decimal is allowed, so the two decimals of 123456,78 are
        // refused.
        eingeben(gesamt, QStringLiteral("123456,78"));
        EXPECT_EQ(gesamt->text(), QStringLiteral("123456,78"));
        EXPECT_EQ(ds->text(), QStringLiteral("5000m²"));
        // "Zurück" (12323) and "Weiter" (1) refuse alike. The total area is reported first, and
        // its field gets the focus.
        for (int knopf : {12323, 1}) {
            messenger.clear();
            klicken(dialog, knopf);
            EXPECT_EQ(seite(dialog), QStringLiteral("seite198")) << knopf;
            EXPECT_EQ(messenger.texts(),
                      std::vector<std::string>{"Die Eingabe „123456,78“ im Feld „Gesamtfläche“ "
                                               "hat zu viele Nachkommastellen.\n\n" +
                                               flaechen})
                << knopf;
            EXPECT_TRUE(gesamt->hasFocus());
        }
        eingeben(gesamt, QStringLiteral("123456,7"));
        // One decimal is accepted above 100,000 and shown with two.
        EXPECT_EQ(gesamt->text(), QStringLiteral("123456,70"));
        messenger.clear();
        klicken(dialog, 1);
        // With the total fixed, the still refused surface-course area is reported next and gets
        // the focus.
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Die Eingabe „5000m²“ im Feld „Gesamtfläche "
                                                              "Deckschicht“ ist keine Zahl.\n\n" +
                                                              flaechen});
        EXPECT_TRUE(ds->hasFocus());
        EXPECT_EQ(ds->text(), QStringLiteral("5000m²"));
        EXPECT_EQ(gespeichert(id), vorher);
        dialog.reject();
    });
    // Rejecting after the refusals leaves the record as it was.
    EXPECT_EQ(gespeichert(id), vorher);
}

} // namespace
