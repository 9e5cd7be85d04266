// The work item dialog from the selection view: a new work item, Cancel, and the MIT import
// compared with tessarin-cli.
#include "DialogTestSupport.h"
#include "app/Beispielprojekt.h"
#include "exchange/MitDatei.h"
#include "ui/AuswahlFormular.h"
#include "ui/CDialogBauleistung.h"
#include "ui/CViewAuswahl.h"
#include "ui/Listenfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Each test starts with the sample project loaded and drives the work item dialog through its
// controls by number.
class BauleistungDialogView : public BeispielprojektFrame {
protected:
    // Fills the fields a new work item needs.
    static void ausfuellen(QWidget& dialog) {
        // Field 1143 takes the name and 1144 the schema; start "1,0" and end "2+5" mean 1.0 km and
        // 2.5 km, and the end is shown as "2 + 500" after editing.
        eintragen(dialog, 1143, QStringLiteral("Los Süd"));
        waehle(dialog, 1144, QStringLiteral("li ; mi ; re"));
        eintragen(dialog, 1208, QStringLiteral("1,0"));
        eintragen(dialog, 1207, QStringLiteral("2+5"));
        // Surface course by its shown name, with 4 in its thickness field 1023.
        waehle(dialog, 1145, QStringLiteral("SMA 11 S"));
        eintragen(dialog, 1023, QStringLiteral("4"));
    }

    // An empty ListQuery lists every work item in the database.
    std::vector<CBauleistung> bauleistungen() {
        std::vector<CBauleistung> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, alle));
        return alle;
    }
    std::vector<CBLObjekt> objekte() {
        std::vector<CBLObjekt> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, alle));
        return alle;
    }
    // The click opens the dialog modally, so the whenModalShows callback must be set before
    // calling this.
    void neu() { QTest::mouseClick(view->formular().bauleistungNeu, Qt::LeftButton); }
};

} // namespace

TEST_F(BauleistungDialogView, CancelWritesNothingAndOkStoresTheNewWorkItem) {
    const size_t vorher = bauleistungen().size();
    const size_t objekteVorher = objekte().size();
    // The changed flag is cleared so the check after Cancel sees only what the dialog did.
    run.db().setChanged(false);

    QString titel;
    whenModalShows([&](QWidget& dialog) {
        titel = dialog.windowTitle();
        ausfuellen(dialog);
        // Leaving the end field reformats "2+5" to the metre form "2 + 500".
        EXPECT_EQ(control<QLineEdit>(dialog, 1207)->text(), QStringLiteral("2 + 500"));
        // Set before the click on 1128 that opens the object dialog, which then runs this callback
        // inside it.
        whenModalShows([&](QWidget& objekt) {
            EXPECT_EQ(objekt.windowTitle(), QStringLiteral("Neues Objekt"));
            // The new object takes over the schema chosen in the work item dialog.
            EXPECT_EQ(control<QLineEdit>(objekt, 1159)->text(), QStringLiteral("li ; mi ; re"));
            eintragen(objekt, 1158, QStringLiteral("Brücke"));
            eintragen(objekt, 1204, QStringLiteral("1,0"));
            eintragen(objekt, 1205, QStringLiteral("2,5"));
            control<QRadioButton>(objekt, 1212)->click();
            // Button 1 is OK and button 2 Cancel in both dialogs.
            klick(objekt, 1);
        });
        klick(dialog, 1128);
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{});
        // Cancel drops both the work item and the object just entered; the counts and the changed
        // flag below show nothing was stored.
        klick(dialog, 2);
    });
    neu();
    EXPECT_EQ(titel, QStringLiteral("Neue Bauleistung"));
    EXPECT_EQ(bauleistungen().size(), vorher);
    EXPECT_EQ(objekte().size(), objekteVorher);
    EXPECT_FALSE(run.db().isChanged());

    // A station of 10 000 km is refused: it stays as typed for correcting, and OK stores nothing
    // until it is. One slip, one message: OK says it, the one of leaving the field is dropped.
    whenModalShows([&](QWidget& dialog) {
        ausfuellen(dialog);
        // "12000" without a plus sign is read as 12 000 km, beyond the limit of 10 000 km.
        eintragen(dialog, 1207, QStringLiteral("12000"));
        EXPECT_EQ(control<QLineEdit>(dialog, 1207)->text(), QStringLiteral("12000"));
        // OK is refused and the dialog stays open with the wrong text still in the field.
        klick(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(bauleistungen().size(), vorher);
        // The corrected end lets the second OK store the work item.
        eintragen(dialog, 1207, QStringLiteral("2+5"));
        klick(dialog, 1);
    });
    neu();
    // Leaving the field and pressing OK gave only one message between them.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Eingabe „12000“ im Feld „Ende“ liegt außerhalb des zulässigen "
                                       "Bereichs.\n\nStationswerte müssen kleiner als 10.000 km sein!"});
    ASSERT_EQ(bauleistungen().size(), vorher + 1);
    CBauleistung neu;
    // The stored work item is found through the current selection, which the dialog set to it.
    neu.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_TRUE(run.db().read(neu));
    EXPECT_EQ(neu.Name, "Los Süd");
    EXPECT_FLOAT_EQ(neu.Station_Ende, 2.5f);
    // The surface course chosen by name is stored as its id.
    EXPECT_EQ(neu.Deckschicht_ID, 10);
    // The combo box in the selection view shows the new work item as current.
    EXPECT_EQ(view->formular().bauleistungen->currentText(), QStringLiteral("Los Süd"));
}

TEST_F(BauleistungDialogView, ASpacingTheStoreCannotHoldIsRefusedAndTheLargestIsStoredAsTyped) {
    const std::string zuGross =
        "Die Eingabe „70000“ im Feld „Stationsabstand“ liegt außerhalb des zulässigen "
        "Bereichs.\n\nErlaubt sind ganze Zahlen von 0 bis 32.767 m.";
    whenModalShows([&](QWidget& dialog) {
        ausfuellen(dialog);
        // 70000 does not fit the field range of 0 to 32 767 m.
        eintragen(dialog, 1211, QStringLiteral("70000"));
        // Leaving the field tells the user at once, and the text stays.
        QApplication::processEvents();
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{zuGross});
        EXPECT_EQ(control<QLineEdit>(dialog, 1211)->text(), QStringLiteral("70000"));
        // OK repeats the same message and stays open, so the log holds it twice.
        klick(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        // 32767, the largest allowed value, is accepted and stored unchanged.
        eintragen(dialog, 1211, QStringLiteral("32767"));
        klick(dialog, 1);
    });
    const size_t vorher = bauleistungen().size();
    neu();
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{zuGross, zuGross}));
    ASSERT_EQ(bauleistungen().size(), vorher + 1);
    CBauleistung neu;
    neu.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_TRUE(run.db().read(neu));
    EXPECT_EQ(neu.Station_Abstand, 32767);

    // Opened again, the field shows what was typed.
    QString gezeigt;
    whenModalShows([&](QWidget& dialog) {
        gezeigt = control<QLineEdit>(dialog, 1211)->text();
        // Cancel only closes the dialog; the value was read on opening.
        klick(dialog, 2);
    });
    QTest::mouseClick(view->formular().bauleistungBearbeiten, Qt::LeftButton);
    EXPECT_EQ(gezeigt, QStringLiteral("32767"));
}

TEST_F(BauleistungDialogView, MitImportThroughTheDialogMatchesTheCommandLine) {
    const std::string mit = dir.file("messung.mit");
    // Four readings, with one at 0.950 km before the range start of 1.0 km.
    std::ofstream(mit, std::ios::binary) << "1;01.06.24;10:00;Nord:1 km100 m;40;a;D;L;0\r\n"
                                            "2;01.06.24;10:01;Nord:1 km100 m;120;a;DB;L;0\r\n"
                                            "3;01.06.24;10:02;Nord:0 km950 m;41;b;D;M;0\r\n"
                                            "4;01.06.24;10:03;Sued:1 km200 m;38;;D;R;0\r\n";
    // Replaces the file chooser: it gives the dialog the file's path and returns whether MitDatei
    // could parse its bytes.
    const auto mitDatei = [&](std::string& datei, MitDatei& inhalt) {
        datei = mit;
        std::ifstream in(mit, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return inhalt.lesen(bytes);
    };
    // A new work item whose MIT import runs before it was ever stored: the import stores it first,
    // and the dialog's OK then updates that work item instead of adding it again.
    const size_t vorher = bauleistungen().size();
    whenModalShows([&](QWidget& widget) {
        auto& dialog = static_cast<CDialogBauleistung&>(widget);
        dialog.mitDateiWaehlen = mitDatei;
        ausfuellen(dialog);
        // Button 1149 runs the MIT import through the replaced chooser.
        klick(dialog, 1149);
        // The start was widened from 1.0 to the earliest reading, 0.950 km.
        EXPECT_EQ(control<QLineEdit>(dialog, 1208)->text(), QStringLiteral("0 + 950"));
        klick(dialog, 1);
    });
    neu();
    ASSERT_EQ(bauleistungen().size(), vorher + 1);
    // The import reports the widened range, from start to end, once.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{
                  "Die Stationierung der Bauleistung wurde auf 0 + 950 - 2 + 500 angepasst\n"});
    // The import created two sheets for the new work item.
    EXPECT_EQ(view->formular().blaetter->zeilen(), 2);

    // Another new work item, stored without sheets; the command line and the dialog import the
    // same file into it, each on its own copy of the database.
    whenModalShows([&](QWidget& dialog) {
        ausfuellen(dialog);
        eintragen(dialog, 1143, QStringLiteral("Los Vergleich"));
        klick(dialog, 1);
    });
    neu();
    // The new work item is current after OK, which gives the id both imports use.
    const int32_t id = run.auswahl().bauleistung();
    // Each side works on its own copy of the master database, so both imports start from the same
    // state.
    const QString cliDir = kopieDesMasters("cli");
    // A null document means the command line import gave no JSON.
    ASSERT_FALSE(cli(cliDir, {QStringLiteral("import-mit"), QString::number(id), QString::fromStdString(mit)})
                     .isNull());

    whenModalShows([&](QWidget& widget) {
        auto& dialog = static_cast<CDialogBauleistung&>(widget);
        dialog.mitDateiWaehlen = mitDatei;
        klick(dialog, 1149);
        klick(dialog, 2); // the sheets stay, whatever the dialog ends with
    });
    QTest::mouseClick(view->formular().bauleistungBearbeiten, Qt::LeftButton);
    EXPECT_EQ(view->formular().blaetter->zeilen(), 2);
    // The copy is taken after the dialog's import, which stayed stored even though the dialog was
    // cancelled.
    const QString fensterDir = kopieDesMasters("fenster");

    const QStringList auswerten{QStringLiteral("evaluate"), QString::number(id)};
    const QJsonDocument ausCli = cli(cliDir, auswerten);
    const QJsonDocument ausFenster = cli(fensterDir, auswerten);
    ASSERT_FALSE(ausCli.isNull());
    // One point per station and position: 1.100 km left (both readings), 0.950 km in the middle
    // (before the range, which both widen) and 1.200 km right.
    EXPECT_EQ(ausCli.object().value(QStringLiteral("point_count")).toInt(), 3);
    // Both evaluations must produce the same JSON text, byte for byte.
    EXPECT_EQ(ausFenster.toJson().toStdString(), ausCli.toJson().toStdString());
}

namespace {

// Finds the combo box named "c" plus the number, selects the entry whose data equals the value and
// emits activated as a user choice would; an id missing from the list fails the test here.
void waehleId(QWidget& dialog, int id, int wert) {
    auto* liste = dialog.findChild<QComboBox*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(liste, nullptr) << id;
    const int index = liste->findData(wert);
    ASSERT_GE(index, 0) << id << ": " << wert;
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

// One decimal with a dot, as QString::number always writes it: 4.0f becomes "4.0".
QString zahltext(float wert) {
    return QString::number(static_cast<double>(wert), 'f', 1);
}

// Everything the work item dialog stores of a work item without objects, entered through its
// controls and those of its further-settings dialog.
void bauleistungEingeben(QWidget& dialog, const CBauleistung& bl, const std::string& schema) {
    eintragen(dialog, 1143, QString::fromStdString(bl.Name));
    waehle(dialog, 1144, QString::fromStdString(schema));
    // The schema type is chosen by its index in the list.
    dialog.findChild<QComboBox*>(QStringLiteral("c1147"))->setCurrentIndex(bl.LZA_Typ);
    // Profile numbers take radio 1183; otherwise a record without plus notation takes radio 1003,
    // and plus notation keeps the dialog's default.
    if (bl.ProfilNr)
        dialog.findChild<QRadioButton*>(QStringLiteral("c1183"))->click();
    else if (!bl.PlusNotation)
        dialog.findChild<QRadioButton*>(QStringLiteral("c1003"))->click();
    // The stations are written in the same form the record uses, so the dialog reads them back
    // unchanged.
    const StationForm form = stationFormOf(bl);
    eintragen(dialog, 1208, QString::fromStdString(formatStation(bl.Station_Anfang, form)));
    eintragen(dialog, 1207, QString::fromStdString(formatStation(bl.Station_Ende, form)));
    // The spacing field is filled only without profile numbers.
    if (!bl.ProfilNr)
        eintragen(dialog, 1211, QString::number(bl.Station_Abstand));
    if (bl.Flags & 0x10)
        dialog.findChild<QRadioButton*>(QStringLiteral("c1006"))->click();
    // For each layer: its list, its thickness field, the chosen id and the target thickness.
    const std::array<std::tuple<int, int, int16_t, float>, 5> schichten{{
        {1145, 1023, bl.Deckschicht_ID, bl.Soll_Deckschicht},
        {1209, 1146, bl.Binderschicht_ID, bl.Soll_Abi1},
        {1214, 1150, bl.Tragschicht2_ID, bl.Soll_Tragschicht2},
        {1210, 1148, bl.Tragschicht_ID, bl.Soll_Tragschicht},
        {1215, 1151, bl.Fundschicht_ID, bl.Soll_Fundschicht},
    }};
    for (const auto& [liste, feld, id, soll] : schichten) {
        waehleId(dialog, liste, id);
        // Id 0 means no layer, and then no thickness is entered.
        if (id != 0)
            eintragen(dialog, feld, zahltext(soll));
    }
    dialog.findChild<QCheckBox*>(QStringLiteral("c1234"))->setChecked(bl.RautiefeOK);
    if (bl.RautiefeOK)
        eintragen(dialog, 1213, zahltext(bl.Rautiefe));
    dialog.findChild<QComboBox*>(QStringLiteral("c1152"))->setCurrentIndex(bl.SpAuswertung);
    // The record's CRLF line ends become LF, as a plain text edit holds them.
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("c1017"))
        ->setPlainText(
            QString::fromStdString(bl.Bemerkungen).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Set before the click on 1142 at the end, which opens the further-settings dialog and runs
    // this callback inside it.
    whenModalShows([&](QWidget& weitere) {
        waehleId(weitere, 1040, bl.Auftragnehmer_ID);
        waehleId(weitere, 1041, bl.Auftraggeber_ID);
        waehleId(weitere, 1042, bl.ZTV_Asphalt_ID);
        // List 1043 is filled only when the dialog has it enabled after the earlier choices.
        if (weitere.findChild<QComboBox*>(QStringLiteral("c1043"))->isEnabled())
            waehleId(weitere, 1043, bl.ZTVT_ID);
        waehleId(weitere, 1044, bl.TPD_ID);
        waehleId(weitere, 1060, bl.QSNr_ID);
        waehleId(weitere, 1004, bl.Geraetetyp_ID);
        waehleId(weitere, 1222, bl.Messmethode_ID);
        waehleId(weitere, 1005, bl.Gegenpol_ID);
        eintragen(weitere, 1173, QString::fromStdString(bl.Kostenstelle));
        const std::array<std::pair<int, const std::string*>, 5> oz{
            {{1050, &bl.OZ1}, {1048, &bl.OZ2}, {1049, &bl.OZ3}, {1051, &bl.OZ4}, {1052, &bl.OZ5}}};
        for (const auto& [id, text] : oz)
            eintragen(weitere, id, QString::fromStdString(*text));
        const std::array<int, 3> baulos{1045, 1046, 1053};
        // BaulosTyp 1 to 3 chooses one of the three radio buttons; type 3 also needs the area in
        // 1253.
        if (bl.BaulosTyp >= 1 && bl.BaulosTyp <= 3)
            weitere.findChild<QRadioButton*>(QStringLiteral("c%1").arg(baulos[bl.BaulosTyp - 1]))->click();
        if (bl.BaulosTyp == 3)
            eintragen(weitere, 1253, zahltext(bl.BaulosM2));
        // Flag bits 0x1 to 0x8 map to four check boxes of this dialog; these numbers also name
        // controls in the work item dialog, a different window.
        for (auto [id, bit] : {std::pair{1207, 0x1}, {1208, 0x2}, {1209, 0x4}, {1210, 0x8}})
            weitere.findChild<QCheckBox*>(QStringLiteral("c%1").arg(id))->setChecked((bl.Flags & bit) != 0);
        klick(weitere, 1);
    });
    klick(dialog, 1142);
}

} // namespace

TEST_F(BauleistungDialogView, ANewWorkItemEvaluatesLikeTheSameWorkItemFromTheExchangeFile) {
    // The sample's first work item came in with the exchange file. The same work item is entered
    // through the dialogs, under another name; what other windows edit (compensation, the deduction
    // record, the evaluation place and date) and the sheets are copied through CDb. Its objects
    // cover only parts of its range, which the dialog refuses, so they go first. (The second work
    // item's "AC 16 T D" as second base course is no longer offered for new work items.)
    const CBauleistung vorlage = bauleistungen().front();
    // The template's objects are removed first, since the dialog would refuse objects that cover
    // only parts of the range.
    ASSERT_TRUE(run.db().saveObjects(vorlage.Bauleistung_ID, BLObjektList()));
    // The schema is read so its text can be chosen in the dialog.
    CLZA lza;
    lza.LZA_ID = vorlage.LZA_ID;
    ASSERT_TRUE(run.db().read(lza));
    CBauleistung eingabe = vorlage;
    eingabe.Name = "Los 1 aus dem Fenster";

    whenModalShows([&](QWidget& dialog) {
        bauleistungEingeben(dialog, eingabe, lza.LZA);
        klick(dialog, 1);
        // On a refusal Cancel closes the dialog so the test does not hang; the messages then fail
        // the next check.
        if (dialog.isVisible()) // refused: the messages say why
            klick(dialog, 2);
    });
    neu();
    ASSERT_EQ(messenger.texts(), std::vector<std::string>{});
    CBauleistung neu;
    neu.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_NE(neu.Bauleistung_ID, vorlage.Bauleistung_ID);
    ASSERT_TRUE(run.db().read(neu));

    // The dialog stored every field it edits as the exchange file had it.
    CBauleistung erwartet = vorlage;
    // Id, name and timestamps necessarily differ between the two records and are cleared in both
    // before comparing.
    for (CBauleistung* bl : {&erwartet, &neu}) {
        bl->Bauleistung_ID = kNoId;
        bl->Name.clear();
        bl->angelegt_am = bl->geaendert_am = 0;
    }
    // Filled in by the evaluation view and its dialogs, not by the work item dialog.
    neu.AD_Abi1 = vorlage.AD_Abi1;
    neu.AD_Abi2 = vorlage.AD_Abi2;
    neu.AD_Deckschicht = vorlage.AD_Deckschicht;
    neu.AD_Tragschicht = vorlage.AD_Tragschicht;
    neu.AD_Tragschicht2 = vorlage.AD_Tragschicht2;
    neu.AD_Fundchicht = vorlage.AD_Fundchicht;
    neu.AD_OB1 = vorlage.AD_OB1;
    neu.AD_OB2 = vorlage.AD_OB2;
    neu.AD_Datum = vorlage.AD_Datum;
    neu.AD_Ort = vorlage.AD_Ort;
    for (auto [ziel, quelle] : {std::pair{&neu.AD_Bemerk1, &vorlage.AD_Bemerk1},
                                {&neu.AD_Bemerk2, &vorlage.AD_Bemerk2},
                                {&neu.AD_Bemerk3, &vorlage.AD_Bemerk3},
                                {&neu.AD_Bemerk4, &vorlage.AD_Bemerk4},
                                {&neu.AD_Bemerk5, &vorlage.AD_Bemerk5},
                                {&neu.AD_Bemerk6, &vorlage.AD_Bemerk6},
                                {&neu.AD_Bemerk7, &vorlage.AD_Bemerk7},
                                {&neu.AD_Bemerk8, &vorlage.AD_Bemerk8},
                                {&neu.AD_Bemerk9, &vorlage.AD_Bemerk9},
                                {&neu.AD_Bemerk10, &vorlage.AD_Bemerk10},
                                {&neu.AD_Bemerk11, &vorlage.AD_Bemerk11},
                                {&neu.AD_Bemerk12, &vorlage.AD_Bemerk12},
                                {&neu.Name_OB1, &vorlage.Name_OB1},
                                {&neu.Name_OB2, &vorlage.Name_OB2},
                                {&neu.Auswertungsort, &vorlage.Auswertungsort}})
        *ziel = *quelle;
    neu.Auswertungsdatum = vorlage.Auswertungsdatum;
    neu.autom_Berechnung = vorlage.autom_Berechnung;
    neu.Ausgleich_nur1Schicht = vorlage.Ausgleich_nur1Schicht;
    neu.AB_ohne_LfdNr = vorlage.AB_ohne_LfdNr;
    neu.Ist_OB1 = vorlage.Ist_OB1;
    neu.Ist_OB2 = vorlage.Ist_OB2;
    neu.Soll_OB1 = vorlage.Soll_OB1;
    neu.Soll_OB2 = vorlage.Soll_OB2;
    neu.Soll_Abi2 = vorlage.Soll_Abi2;
    // Station start and flags are checked on their own first, so a mismatch there is reported
    // plainly before the whole-record comparison.
    EXPECT_EQ(neu.Station_Anfang, erwartet.Station_Anfang);
    EXPECT_EQ(neu.Flags, erwartet.Flags);
    EXPECT_EQ(neu, erwartet);

    // The rest through CDb: the record's other fields, the deduction record, sheets, rows, points.
    neu.Bauleistung_ID = run.auswahl().bauleistung();
    neu.Baumassnahme_ID = vorlage.Baumassnahme_ID;
    neu.Name = eingabe.Name;
    CDb& db = run.db();
    {
        CBauleistung gespeichert;
        gespeichert.Bauleistung_ID = neu.Bauleistung_ID;
        ASSERT_TRUE(db.read(gespeichert));
        neu.angelegt_am = gespeichert.angelegt_am;
        neu.geaendert_am = gespeichert.geaendert_am;
    }
    ASSERT_TRUE(db.update(neu));
    std::vector<CAbzugsberechnung> abzuege;
    ASSERT_TRUE(db.list(store::ListQuery::where("Bauleistung_ID", vorlage.Bauleistung_ID), abzuege));
    // Each deduction record is added again with the new work item's id.
    for (CAbzugsberechnung abzug : abzuege) {
        abzug.Bauleistung_ID = neu.Bauleistung_ID;
        ASSERT_TRUE(db.add(abzug));
    }
    std::vector<CMesspunkt> punkte;
    ASSERT_TRUE(db.list(store::ListQuery::where("Bauleistung_ID", vorlage.Bauleistung_ID), punkte));
    for (CMesspunkt punkt : punkte) {
        punkt.Bauleistung_ID = neu.Bauleistung_ID;
        ASSERT_TRUE(db.add(punkt));
    }
    std::vector<CAufmassblatt> blaetter;
    ASSERT_TRUE(db.list(store::ListQuery::where("Bauleistung_ID", vorlage.Bauleistung_ID), blaetter));
    ASSERT_FALSE(blaetter.empty());
    // The sheet's rows are listed before its id is cleared; kNoId lets add create a new sheet,
    // whose new id the copied rows then take.
    for (CAufmassblatt blatt : blaetter) {
        std::vector<CMessung> zeilen;
        ASSERT_TRUE(db.list(store::ListQuery::where("Aufmassblatt_ID", blatt.Aufmassblatt_ID), zeilen));
        blatt.Aufmassblatt_ID = kNoId;
        blatt.Bauleistung_ID = neu.Bauleistung_ID;
        ASSERT_TRUE(db.add(blatt));
        for (CMessung zeile : zeilen) {
            zeile.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
            ASSERT_TRUE(db.add(zeile));
        }
    }
    // The comparison copy is taken after all changes through CDb, so it holds both work items in
    // full.
    const QString daten = kopieDesMasters("vergleich");
    const auto auswertung = [&](int32_t id) {
        QJsonObject json = cli(daten, {QStringLiteral("evaluate"), QString::number(id)}).object();
        // The work item id is taken out of the result, checked, and left out of the text, since it
        // is the one value that must differ.
        EXPECT_EQ(json.take(QStringLiteral("work_item_id")).toInt(), id);
        return QJsonDocument(json).toJson().toStdString();
    };
    const std::string ausDatei = auswertung(vorlage.Bauleistung_ID);
    // A long result shows the evaluation produced real content, so equal texts are not two empty
    // results.
    EXPECT_GT(ausDatei.size(), 1000u);
    EXPECT_EQ(auswertung(neu.Bauleistung_ID), ausDatei);
}

TEST_F(BauleistungDialogView, ACombinedBaseCourseLocksTheBinderAndRefusesOneChosenBefore) {
    // A work item of the old catalogue, whose first base course may be the combined "TDS".
    CBauleistung alt = bauleistungen().front();
    alt.Bauleistung_ID = kNoId;
    alt.Name = "Altbestand";
    // BlOld marks the record as one of the old catalogue, where TDS is offered.
    alt.BlOld = 1;
    alt.Deckschicht_ID = 1;   // "AB"
    alt.Binderschicht_ID = 0; // none yet
    alt.Tragschicht2_ID = 0;
    alt.Tragschicht_ID = 0;
    ASSERT_TRUE(run.db().add(alt));
    run.auswahl().setAuswahl(Auswahl{alt.Baumassnahme_ID, alt.Bauleistung_ID, kNoId});
    view->neuLaden();

    whenModalShows([&](QWidget& dialog) {
        // List 1209 holds the binder, 1210 the first base course and 1146 and 1148 their
        // thicknesses.
        auto* binder = control<QComboBox>(dialog, 1209);
        waehle(dialog, 1209, QStringLiteral("1-lagig"));
        eintragen(dialog, 1146, QStringLiteral("3"));
        waehle(dialog, 1210, QStringLiteral("TDS"));
        eintragen(dialog, 1148, QStringLiteral("8"));
        // Locked, but still showing the binder chosen: OK refuses surface, binder and TDS.
        EXPECT_FALSE(binder->isEnabled());
        EXPECT_EQ(binder->currentText(), QStringLiteral("1-lagig"));
        EXPECT_TRUE(control<QLineEdit>(dialog, 1146)->isReadOnly());
        // The binder's thickness field is emptied and read-only, and control 1252 is shown.
        EXPECT_EQ(feldtext(dialog, 1146), QString());
        EXPECT_TRUE(control(dialog, 1252)->isVisibleTo(&dialog));
        klick(dialog, 1);
        EXPECT_EQ(messenger.texts(),
                  std::vector<std::string>{"Die Kombination der Schichten ist nicht zulässig!"});
        ASSERT_TRUE(dialog.isVisible());

        // Without the binder, surface course and TDS are a build-up.
        waehle(dialog, 1210, QString());
        EXPECT_TRUE(binder->isEnabled());
        // The binder is cleared before TDS is chosen again, so surface course and TDS alone pass
        // the check.
        waehle(dialog, 1209, QString());
        waehle(dialog, 1210, QStringLiteral("TDS"));
        eintragen(dialog, 1148, QStringLiteral("8"));
        klick(dialog, 1);
    });
    QTest::mouseClick(view->formular().bauleistungBearbeiten, Qt::LeftButton);
    // The refused OK gave the only message; the second OK stored without one.
    EXPECT_EQ(messenger.texts().size(), 1u);
    CBauleistung gespeichert;
    gespeichert.Bauleistung_ID = alt.Bauleistung_ID;
    ASSERT_TRUE(run.db().read(gespeichert));
    EXPECT_EQ(gespeichert.Binderschicht_ID, 0);
    // TDS is stored as the first base course with its thickness, and no binder.
    EXPECT_EQ(gespeichert.Tragschicht_ID, 2);
    EXPECT_FLOAT_EQ(gespeichert.Soll_Tragschicht, 8.0f);
}
