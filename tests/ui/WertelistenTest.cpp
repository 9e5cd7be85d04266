// The editors of the reference lists and rule editions, opened by the main window's commands and
// driven through their controls.
#include "UiTestSupport.h"
#include "core/model/RuleEditionRecords.h"
#include "support/FileBytes.h"
#include "ui/AuswahlFormular.h"
#include "ui/CDialogDb.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Listenfeld.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Adds helpers that find an editor's controls by the object name "c" plus their id, drive them
// with simulated input, and store a project with one work item that entries can be in use by.
class Wertelisten : public FrameFixture {
protected:
    // Runs `work` in the editor the command opens, and says whether the editor closed with OK.
    bool imEditor(int befehl, const std::function<void(QDialog&)>& work) {
        bool ok = false;
        // Registered before trigger, because the command runs the editor modally and trigger
        // returns only after it has closed; ok is read while the dialog still exists.
        whenModalShows([&](QWidget& dialog) {
            work(static_cast<QDialog&>(dialog));
            ok = static_cast<QDialog&>(dialog).result() == QDialog::Accepted;
            // A dialog that work left open is rejected, so trigger can return and the test goes
            // on; in that case the result read above stays not accepted.
            if (dialog.isVisible())
                static_cast<QDialog&>(dialog).reject();
        });
        frame->action(befehl)->trigger();
        return ok;
    }
    template <class W = QWidget> static W* control(QDialog& dialog, int id) {
        // For example, id 1013 looks for "c1013". A missing control fails the test but still
        // returns null, so the caller dereferences a null pointer.
        W* w = dialog.findChild<W*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    static void klick(QDialog& dialog, int id) {
        QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // Replaces the text of a field by typing, then leaves it with Tab.
    static void tippen(QDialog& dialog, int id, const QString& text) {
        auto* feld = control<QLineEdit>(dialog, id);
        feld->setFocus();
        // Selecting everything first makes the typed text replace the old text instead of adding
        // to it.
        feld->selectAll();
        QTest::keyClicks(feld, text);
        // Tab leaves the field the way a user would, which lets the editor react to the change;
        // the refused change in the tests below depends on this.
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    CBauleistung bauleistungMit(const std::function<void(CBauleistung&)>& setzen) {
        CBaumassnahme bm;
        bm.Name = "B 27";
        // The project is stored first so its new id can be set on the work item. setzen runs after
        // the defaults so it can override any field before the item is stored.
        EXPECT_TRUE(run.db().add(bm));
        CBauleistung bl;
        bl.Baumassnahme_ID = bm.Baumassnahme_ID;
        bl.Name = "Los 1";
        setzen(bl);
        EXPECT_TRUE(run.db().add(bl));
        return bl;
    }
};

TEST_F(Wertelisten, AClientInUseNamesItsWorkItemAndCannotBeChangedOrDeleted) {
    CAuftraggeber ag;
    ag.AG1 = "Regierungspräsidium";
    const auto id = static_cast<int16_t>(run.db().findOrAdd(ag));
    bauleistungMit([&](CBauleistung& bl) { bl.Auftraggeber_ID = id; });
    imEditor(cmd::kAuftraggeber, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessarin 2.6.23 - Auftraggeber bearbeiten"));
        EXPECT_EQ(control<QLabel>(dialog, 1255)->text(),
                  QStringLiteral("Wird u. a. verwendet in Bauleistung:"));
        EXPECT_EQ(control<QLabel>(dialog, 1256)->text(), QStringLiteral("B 27, Los 1"));
        // While a work item uses the client, its fields and control 1007 stay disabled.
        for (int feld : {1013, 1014, 1015, 1007})
            EXPECT_FALSE(control(dialog, feld)->isEnabled()) << feld;
    });
}

TEST_F(Wertelisten, ALineTakes35CharactersAndAFirstProjectCanBeCreated) {
    // The new database holds no client and no contractor: both editors start with a new entry.
    for (int befehl : {cmd::kAuftraggeber, cmd::kAuftragnehmer})
        EXPECT_TRUE(imEditor(befehl, [&](QDialog& dialog) {
            // 36 characters are typed and the check expects 35, so the field keeps no more than
            // 35.
            tippen(dialog, 1013, QString(36, QLatin1Char('x')));
            EXPECT_EQ(control<QLineEdit>(dialog, 1013)->text().size(), 35);
            tippen(dialog, 1013,
                   befehl == cmd::kAuftraggeber ? QStringLiteral("Stadt Ulm") : QStringLiteral("Bau GmbH"));
            klick(dialog, 1);
        }));
    // A new project is created in the selection view. Its dialog is answered below by picking the
    // first client and contractor, which are the entries the two editors just stored.
    auto* view = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl));
    whenModalShows([&](QWidget& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("c1155")),
                         QStringLiteral("Erste Baustelle"));
        dialog.findChild<QComboBox*>(QStringLiteral("c1157"))->setCurrentIndex(0);
        dialog.findChild<QComboBox*>(QStringLiteral("c1206"))->setCurrentIndex(0);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("c1")), Qt::LeftButton);
    });
    QTest::mouseClick(view->formular().projektNeu, Qt::LeftButton);
    // Exactly one project row must exist, and its summary must name the client and contractor
    // entered above.
    ASSERT_EQ(view->formular().projekte->zeilen(), 1);
    EXPECT_EQ(view->formular().projekte->text(0, 1), QStringLiteral("Erste Baustelle"));
    EXPECT_EQ(view->formular().projektZusammenfassung->toPlainText(),
              QStringLiteral("AG: Stadt Ulm\nAN: Bau GmbH\n"));
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(Wertelisten, BuiltInCounterPolesAndEditionsAreReadOnly) {
    imEditor(cmd::kGegenpol, [&](QDialog& dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, 1015)->text(), QStringLiteral("AL 16,5x16,5"));
        EXPECT_FALSE(control(dialog, 1015)->isEnabled());
        EXPECT_FALSE(control(dialog, 1007)->isEnabled());
    });
    imEditor(cmd::kZtvAsphalt, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("ZTV-Asphalt und ZTV LW 16 (Richtlinie für den Bau Ländlicher Wege)"));
        for (int feld : {1301, 1310, 1340, 1007})
            EXPECT_FALSE(control(dialog, feld)->isEnabled()) << feld;
    });
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(Wertelisten, UsedEntriesRefuseTheirChangeOrDeletionWithTheirTexts) {
    CLZA zwei;
    zwei.LZA = "li ; re";
    const auto lza = static_cast<int16_t>(run.db().findOrAdd(zwei));
    CZTVTData eigene;
    eigene.ZTVT_ID = 99;
    eigene.Vorschrift = "Hausregel";
    eigene.eigene_Def = true;
    ASSERT_TRUE(run.db().add(eigene));
    bauleistungMit([&](CBauleistung& bl) {
        bl.LZA_ID = lza;
        bl.ZTVT_ID = 99;
    });

    imEditor(cmd::kLageZurAchse, [&](QDialog& dialog) {
        auto* feld = control<QLineEdit>(dialog, 1017);
        // Steps with 1012 through the entries until the used one shows, and stops once 1012 is
        // disabled so the loop cannot run forever at the end of the list.
        while (feld->text() != QStringLiteral("li ; re") && control(dialog, 1012)->isEnabled())
            klick(dialog, 1012);
        ASSERT_EQ(feld->text(), QStringLiteral("li ; re"));
        tippen(dialog, 1017, QStringLiteral("li;mi;re"));
        // The change is refused, and the field shows the stored text again; the refusal message is
        // the first of the texts checked at the end.
        EXPECT_EQ(feld->text(), QStringLiteral("li ; re"));
    });
    // The delete question is answered Yes in advance so the deletion reaches its in-use check. The
    // texts therefore arrive as refusal, question, refusal.
    messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
    imEditor(cmd::kZtvt, [&](QDialog& dialog) {
        ASSERT_EQ(control<QLineEdit>(dialog, 1301)->text(), QStringLiteral("Hausregel"));
        klick(dialog, 1007);
        EXPECT_EQ(control<QLineEdit>(dialog, 1301)->text(), QStringLiteral("Hausregel"));
    });
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{"Dieses Schema \"Lage zur Achse\" ist in mindestens\n"
                                        "einer Bauleistung ausgewählt worden und\n"
                                        "darf daher NICHT VERÄNDERT werden!\n",
                                        "Wollen Sie den Datensatz wirklich löschen?\n",
                                        "Diese Vorschrift ist in mindestens\n"
                                        "einer Bauleistung ausgewählt worden und\n"
                                        "kann daher NICHT GELÖSCHT werden!\n"}));
}

TEST_F(Wertelisten, LeerStandsForABlankInBothDirections) {
    CGeraetetyp geraet;
    geraet.Geraetetyp = " ";
    geraet.Geraetename = "MIT-SCAN-T2";
    ASSERT_GE(run.db().findOrAdd(geraet), 0);
    EXPECT_TRUE(imEditor(cmd::kGeraetetyp, [&](QDialog& dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, 1013)->text(), QStringLiteral("<leer>"));
        tippen(dialog, 1015, QStringLiteral("03/2023"));
        klick(dialog, 1);
    }));
    std::vector<CGeraetetyp> rows;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Geraetetyp, " ");
    EXPECT_EQ(rows[0].Lastcalib, "03/2023");
}

TEST_F(Wertelisten, CancelLeavesTheWorkingCopyAsItWas) {
    // Byte snapshot of the working copy before any editor runs; after abandon the file must match
    // it byte for byte.
    const std::string before = fileBytes(run.workingCopyPath());
    for (const Editorbefehl& editor : editorbefehle()) {
        // Answered ahead so that any delete asked about inside the editor goes ahead, leaving
        // Cancel as the only thing that keeps the changes out of the file.
        messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
        EXPECT_FALSE(imEditor(editor.befehl, [&](QDialog& dialog) {
            // Change the shown entry where it can be changed, delete another, add a new one.
            for (QLineEdit* feld : dialog.findChildren<QLineEdit*>())
                if (feld->isEnabled()) {
                    // The id comes from the object name, so "c1013" gives 1013.
                    tippen(dialog, feld->objectName().mid(1).toInt(), QStringLiteral("Neuer Text"));
                    break;
                }
            klick(dialog, 1011);
            // 1007 is clicked only when it is enabled, because for built-in and used entries it is
            // not.
            if (control(dialog, 1007)->isEnabled())
                klick(dialog, 1007);
            klick(dialog, 1008);
            // Control 2 ends the editor without OK, so imEditor must report false for every
            // editor.
            klick(dialog, 2);
        })) << editor.titel;
    }
    run.abandon();
    EXPECT_EQ(fileBytes(run.workingCopyPath()), before);
}

} // namespace
