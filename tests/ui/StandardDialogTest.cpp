// The defaults dialog opened through the main window's command and driven through its controls:
// the lock of the base-course edition, lot size and enable rules, the print switches, and OK and
// Cancel against the run's copy of the defaults and the store.
#include "UiTestSupport.h"
#include "ui/Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Shows the frame and clears the change flag, so a test can tell from isChanged whether the dialog
// wrote to the store.
class StandardDialog : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame->show();
        run.db().setChanged(false);
    }

    // Opens the dialog with the frame's command; `work` must close it.
    QString bedienen(std::function<void(QWidget&)> work) {
        // The handler is registered before runCommand because the dialog is modal; the title is
        // read inside the handler, while the dialog is open, and returned after the command ends.
        QString titel;
        whenModalShows([&](QWidget& dialog) {
            titel = dialog.windowTitle();
            work(dialog);
        });
        frame->runCommand(cmd::kStandardwerte);
        return titel;
    }

    // Looks up a control named "c" plus the id; a miss is only an EXPECT failure naming the id, so
    // nullptr comes back and the test goes on.
    template <class W> static W* control(QWidget& dialog, int id) {
        W* found = dialog.findChild<W*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // Clicks a push button in its middle, a checkbox or radio button on its mark, as a user does:
    // its middle may lie beyond its text.
    static void klicken(QWidget& dialog, int id) {
        auto* knopf = control<QAbstractButton>(dialog, id);
        // For a box of height 20 the point is (10, 10), near the left edge where the mark sits; a
        // push button gets QPoint(), which QTest takes as the widget's middle.
        const QPoint marke(knopf->height() / 2, knopf->height() / 2);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, qobject_cast<QPushButton*>(knopf) ? QPoint() : marke);
    }
    static void waehlen(QWidget& dialog, int id, const QString& eintrag) {
        auto* liste = control<QComboBox>(dialog, id);
        // findText needs the whole entry text; when it is absent it gives -1 and the ASSERT ends
        // the helper without changing the selection.
        const int index = liste->findText(eintrag);
        ASSERT_GE(index, 0) << eintrag.toStdString();
        liste->setCurrentIndex(index);
    }

    // Reads the row from the store, apart from the run's own copy run.standard(), so the two can
    // be compared.
    CStandard gespeichert() {
        CStandard row;
        EXPECT_TRUE(run.db().readStandard(row));
        return row;
    }

    // Returns the first edition whose rule matches; on a miss it records a failure and returns a
    // default-constructed row.
    CZTVAData asphalt(const std::string& vorschrift) {
        std::vector<CZTVAData> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, alle));
        for (const CZTVAData& e : alle)
            if (e.Vorschrift == vorschrift)
                return e;
        ADD_FAILURE() << vorschrift;
        return {};
    }
};

} // namespace

TEST_F(StandardDialog, ABuiltInAsphaltEditionOf2007LocksTheBaseCourseEditionUntilAnotherIsChosen) {
    // A user-defined edition with the same Fassung as the built-in one, so the lock depends on the
    // edition itself and not on its Fassung.
    CZTVAData eigene;
    eigene.Vorschrift = "Hausregel";
    eigene.Fassung = "07";
    eigene.eigene_Def = true;
    ASSERT_GE(run.db().findOrAdd(eigene), 0);
    const CZTVAData stb07 = asphalt("ZTV Asphalt - StB 07");
    ASSERT_GE(stb07.def_ZTVT_ID, 0);

    std::vector<bool> gesperrt;
    QVariant tragschicht;
    const QString titel = bedienen([&](QWidget& dialog) {
        auto* ztvt = control<QComboBox>(dialog, 1043);
        ztvt->setCurrentIndex(0); // the empty entry: no base-course edition
        waehlen(dialog, 1042, QStringLiteral("ZTV Asphalt - StB 07 (Fassung 07)"));
        // Three states are recorded: built-in locks the list, the user's own unlocks it, built-in
        // again locks it, giving {true, false, true}.
        gesperrt.push_back(!ztvt->isEnabled());
        // Although the empty entry was picked first, choosing the built-in edition moves the
        // base-course list to that edition's default.
        tragschicht = ztvt->currentData();
        waehlen(dialog, 1042, QStringLiteral("Hausregel (Fassung 07)"));
        gesperrt.push_back(!ztvt->isEnabled());
        waehlen(dialog, 1042, QStringLiteral("ZTV Asphalt - StB 07 (Fassung 07)"));
        gesperrt.push_back(!ztvt->isEnabled());
        // Button 1 confirms: afterwards the stored row and the run's copy both hold the chosen
        // pair.
        klicken(dialog, 1);
    });
    EXPECT_EQ(titel, QStringLiteral("Tessarin 2.6.23 - Standardwerte vorgeben"));
    EXPECT_EQ(gesperrt, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tragschicht, QVariant(int{stb07.def_ZTVT_ID}));
    EXPECT_EQ(gespeichert().ZTVA_ID, stb07.ZTV_Asphalt_ID);
    EXPECT_EQ(gespeichert().ZTVT_ID, stb07.def_ZTVT_ID);
    EXPECT_EQ(run.standard(), gespeichert());

    // Opened again on that pair, the base-course list is shown locked.
    bool wiederGesperrt = false;
    bedienen([&](QWidget& dialog) {
        wiederGesperrt = !control<QComboBox>(dialog, 1043)->isEnabled();
        // Button 2 closes without saving; only the lock state was wanted here.
        klicken(dialog, 2);
    });
    EXPECT_TRUE(wiederGesperrt);
}

TEST_F(StandardDialog, CaWith6500IsALargeLotAndSaxonyAnhaltSwitchesOffTheCalculationChoices) {
    std::vector<bool> flaecheAktiv;
    std::vector<bool> berechnungAktiv;
    bedienen([&](QWidget& dialog) {
        auto* flaeche = control<QLineEdit>(dialog, 1253);
        // The area field is disabled until 1053 is clicked, recorded as {false, true}.
        flaecheAktiv.push_back(flaeche->isEnabled());
        klicken(dialog, 1053);
        flaecheAktiv.push_back(flaeche->isEnabled());
        QTest::keyClicks(flaeche, QStringLiteral("6500"));

        auto* spezielle = control<QComboBox>(dialog, 1152);
        // At index 2 all six calculation buttons are disabled, at index 3 all six are enabled,
        // twelve values in all.
        for (int index : {2, 3}) {
            spezielle->setCurrentIndex(index);
            for (int id : {1202, 1203, 1171, 1172, 1173, 1174})
                berechnungAktiv.push_back(control<QRadioButton>(dialog, id)->isEnabled());
        }
        klicken(dialog, 1);
    });
    EXPECT_EQ(flaecheAktiv, (std::vector<bool>{false, true}));
    EXPECT_EQ(berechnungAktiv, (std::vector<bool>{false, false, false, false, false, false, //
                                                  true, true, true, true, true, true}));
    const CStandard row = gespeichert();
    EXPECT_EQ(row.BaulosTyp, 3);
    EXPECT_EQ(row.BaulosM2, 6500.0f);
    EXPECT_TRUE(row.Grosses_Baulos);
    // The last index chosen, 3, is the one stored.
    EXPECT_EQ(row.SpAuswertung, 3);
    EXPECT_TRUE(run.db().isChanged());

    // ">   6000 m²" is a large lot whatever the area says; the area is kept as typed.
    bedienen([&](QWidget& dialog) {
        // The stored area comes back with a comma as the decimal sign and one decimal place.
        EXPECT_EQ(control<QLineEdit>(dialog, 1253)->text(), QStringLiteral("6500,0"));
        // Clicking 1046 disables the area field again; the stored type becomes 2 and the lot stays
        // large.
        klicken(dialog, 1046);
        EXPECT_FALSE(control<QLineEdit>(dialog, 1253)->isEnabled());
        klicken(dialog, 1);
    });
    EXPECT_EQ(gespeichert().BaulosTyp, 2);
    EXPECT_TRUE(gespeichert().Grosses_Baulos);
}

TEST_F(StandardDialog, OkWithoutChangesWritesNothing) {
    CAuftraggeber ag;
    ag.AG1 = "Land";
    ag.AG2 = "Straßenbauamt";
    ag.AG3 = "Abteilung 2";
    const int agId = run.db().findOrAdd(ag);
    ASSERT_GE(agId, 0);
    // findOrAdd gives an int id; the cast fits it to the row's 16-bit field.
    run.standard().AG_ID = static_cast<int16_t>(agId);
    run.standard().Ausw_AN = true;
    ASSERT_TRUE(run.writeStandard());
    // The flag is cleared after writing, so only writes made by the dialog would set it again.
    run.db().setChanged(false);
    const CStandard vorher = gespeichert();

    QStringList zeilen;
    bedienen([&](QWidget& dialog) {
        // Fields 1175 and 1178 show the client's second and third lines, and 1226 reflects
        // Ausw_AN.
        zeilen << control<QLineEdit>(dialog, 1175)->text() << control<QLineEdit>(dialog, 1178)->text();
        EXPECT_TRUE(control<QCheckBox>(dialog, 1226)->isChecked());
        klicken(dialog, 1);
    });
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Straßenbauamt"), QStringLiteral("Abteilung 2")}));
    EXPECT_FALSE(run.db().isChanged());
    EXPECT_EQ(gespeichert(), vorher);
    EXPECT_EQ(run.standard(), vorher);
    // OK without edits also shows no message.
    EXPECT_TRUE(messenger.texts().empty());
}

TEST_F(StandardDialog, CancelLeavesCopyAndStoreAsTheyWere) {
    // A view has just switched "Ausdruck ohne Kopf" on; the store does not know it yet.
    run.standard().Aufm_AG = true;
    const CStandard kopie = run.standard();
    const CStandard vorher = gespeichert();
    // The copy must differ from the store, or the Cancel check below could not tell them apart.
    ASSERT_NE(kopie, vorher);

    bool kopfGezeigt = false;
    bedienen([&](QWidget& dialog) {
        // The box shows the run's copy, not the stored row.
        kopfGezeigt = control<QCheckBox>(dialog, 1223)->isChecked();
        klicken(dialog, 1224);
        klicken(dialog, 1207);
        klicken(dialog, 1053);
        waehlen(dialog, 1152,
                QStringLiteral("Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke"));
        // Cancel after several edits must undo all of them in both the copy and the store.
        klicken(dialog, 2);
    });
    EXPECT_TRUE(kopfGezeigt);
    EXPECT_EQ(run.standard(), kopie);
    EXPECT_EQ(gespeichert(), vorher);
    EXPECT_FALSE(run.db().isChanged());

    // Confirmed, the switch the view set reaches the store with the dialog's row.
    bedienen([&](QWidget& dialog) { klicken(dialog, 1); });
    EXPECT_TRUE(gespeichert().Aufm_AG);
}

TEST_F(StandardDialog, EachPrintSwitchTickedReachesItsReportOption) {
    // Each checkbox id is paired with the report option it must set.
    const std::pair<int, bool Druckoptionen::*> schalter[] = {
        {1223, &Druckoptionen::ohneKopf},
        {1224, &Druckoptionen::ohneAGAN},
        {1225, &Druckoptionen::ohneGeprueftAG},
        {1226, &Druckoptionen::ohneAufgestelltAN},
    };
    for (const auto& [id, option] : schalter) {
        // id is captured by name because lambdas cannot capture structured bindings before C++20.
        bedienen([&, id = id](QWidget& dialog) {
            klicken(dialog, id);
            klicken(dialog, 1);
        });
        const Druckoptionen optionen = frame->druckeinstellungen().optionen;
        for (const auto& [anderer, andere] : schalter)
            EXPECT_EQ(optionen.*andere, anderer == id) << id << " " << anderer;
        // Off again for the next one.
        bedienen([&, id = id](QWidget& dialog) {
            klicken(dialog, id);
            klicken(dialog, 1);
        });
    }
    // After every toggle, copy and store agree.
    EXPECT_EQ(run.standard(), gespeichert());
}

TEST_F(StandardDialog, EveryControlIsNamedAndTabFollowsTheLayout) {
    QStringList unbenannt, kette;
    bedienen([&](QWidget& dialog) {
        // The pattern needs "c" and at least two digits, so buttons c1 and c2 are left out of the
        // naming check.
        for (QWidget* w : dialog.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^c\\d\\d+$"))))
            if (w->accessibleName().isEmpty())
                unbenannt << w->objectName();
        QWidget* start = control<QWidget>(dialog, 1040);
        QWidget* w = start;
        // The focus chain is circular, so the walk runs from 1040 until it reaches 1040 again;
        // only widgets taking Tab focus and named with "c" are recorded, without the "c".
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->objectName().startsWith(QLatin1Char('c')))
                kette << w->objectName().mid(1);
            w = w->nextInFocusChain();
        } while (w != start);
        klicken(dialog, 2);
    });
    EXPECT_EQ(unbenannt, QStringList{});
    EXPECT_EQ(
        kette.join(QLatin1Char(' ')),
        QStringLiteral("1040 1041 1042 1043 1044 1004 1222 1060 1147 1047 1225 1226 1223 1224 1045 1046 1053 "
                       "1253 1207 1208 1209 1210 1152 1202 1203 1171 1172 1173 1174 1254 1255 1 2"));
}
