// The work item dialog from the selection view: a new work item, Cancel, and the MIT import
// compared with tessarin-cli.
#include "UiTestSupport.h"
#include "exchange/MitDatei.h"
#include "ui/AuswahlFormular.h"
#include "ui/CDialogBauleistung.h"
#include "ui/CViewAuswahl.h"
#include "ui/Listenfeld.h"
#include "ui/SampleProject.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

using namespace tessarin;
using namespace tessarin::test;

namespace {

class BauleistungDialogView : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        view = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl));
        messenger.answerNext(Question::LoadSampleProject, Answer::Yes);
        ASSERT_TRUE(
            offerSampleProject(run, messenger, TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx"));
        view->neuLaden();
        messenger.clear();
    }

    template <class W = QWidget> static W* control(QWidget& dialog, int id) {
        W* gefunden = dialog.findChild<W*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(gefunden, nullptr) << id;
        return gefunden;
    }
    static void klick(QWidget& dialog, int id) {
        QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // Types into a field and leaves it, as Tab would; the focus events are sent directly, since an
    // offscreen window is not always the active one.
    static void eintragen(QWidget& dialog, int id, const QString& text) {
        auto* feld = control<QLineEdit>(dialog, id);
        QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &hinein);
        feld->setText(text);
        QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &hinaus);
    }
    static void waehle(QWidget& dialog, int id, const QString& text) {
        auto* liste = control<QComboBox>(dialog, id);
        const int index = liste->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        liste->setCurrentIndex(index);
        emit liste->activated(index);
    }
    // Fills the fields a new work item needs.
    static void ausfuellen(QWidget& dialog) {
        eintragen(dialog, 1143, QStringLiteral("Los Süd"));
        waehle(dialog, 1144, QStringLiteral("li ; mi ; re"));
        eintragen(dialog, 1208, QStringLiteral("1,0"));
        eintragen(dialog, 1207, QStringLiteral("2+5"));
        waehle(dialog, 1145, QStringLiteral("SMA 11 S"));
        eintragen(dialog, 1023, QStringLiteral("4"));
    }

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
    void neu() { QTest::mouseClick(view->formular().bauleistungNeu, Qt::LeftButton); }

    CViewAuswahl* view = nullptr;
};

QJsonDocument cli(const QString& dataDir, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TESSARIN_CLI),
                  QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--json")} + args);
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace

TEST_F(BauleistungDialogView, CancelWritesNothingAndOkStoresTheNewWorkItem) {
    const size_t vorher = bauleistungen().size();
    const size_t objekteVorher = objekte().size();
    run.db().setChanged(false);

    QString titel;
    whenModalShows([&](QWidget& dialog) {
        titel = dialog.windowTitle();
        ausfuellen(dialog);
        EXPECT_EQ(control<QLineEdit>(dialog, 1207)->text(), QStringLiteral("2 + 500"));
        whenModalShows([&](QWidget& objekt) {
            EXPECT_EQ(objekt.windowTitle(), QStringLiteral("Neues Objekt"));
            EXPECT_EQ(control<QLineEdit>(objekt, 1159)->text(), QStringLiteral("li ; mi ; re"));
            eintragen(objekt, 1158, QStringLiteral("Brücke"));
            eintragen(objekt, 1204, QStringLiteral("1,0"));
            eintragen(objekt, 1205, QStringLiteral("2,5"));
            control<QRadioButton>(objekt, 1212)->click();
            klick(objekt, 1);
        });
        klick(dialog, 1128);
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{});
        klick(dialog, 2);
    });
    neu();
    EXPECT_EQ(titel, QStringLiteral("Neue Bauleistung"));
    EXPECT_EQ(bauleistungen().size(), vorher);
    EXPECT_EQ(objekte().size(), objekteVorher);
    EXPECT_FALSE(run.db().isChanged());

    // A station of 10 000 km is refused and the old text comes back; OK then stores.
    whenModalShows([&](QWidget& dialog) {
        ausfuellen(dialog);
        eintragen(dialog, 1207, QStringLiteral("12000"));
        EXPECT_EQ(control<QLineEdit>(dialog, 1207)->text(), QStringLiteral("2 + 500"));
        klick(dialog, 1);
    });
    neu();
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Stationswerte müssen kleiner als 10.000 km sein!"});
    ASSERT_EQ(bauleistungen().size(), vorher + 1);
    CBauleistung neu;
    neu.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_TRUE(run.db().read(neu));
    EXPECT_EQ(neu.Name, "Los Süd");
    EXPECT_FLOAT_EQ(neu.Station_Ende, 2.5f);
    EXPECT_EQ(neu.Deckschicht_ID, 10);
    EXPECT_EQ(view->formular().bauleistungen->currentText(), QStringLiteral("Los Süd"));
}

TEST_F(BauleistungDialogView, MitImportThroughTheDialogMatchesTheCommandLine) {
    const std::string mit = dir.file("messung.mit");
    std::ofstream(mit, std::ios::binary) << "1;01.06.24;10:00;Nord:1 km100 m;40;a;D;L;0\r\n"
                                            "2;01.06.24;10:01;Nord:1 km100 m;120;a;DB;L;0\r\n"
                                            "3;01.06.24;10:02;Nord:0 km950 m;41;b;D;M;0\r\n"
                                            "4;01.06.24;10:03;Sued:1 km200 m;38;;D;R;0\r\n";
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
        klick(dialog, 1149);
        EXPECT_EQ(control<QLineEdit>(dialog, 1208)->text(), QStringLiteral("0 + 950"));
        klick(dialog, 1);
    });
    neu();
    ASSERT_EQ(bauleistungen().size(), vorher + 1);
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{
                  "Die Stationierung der Bauleistung wurde auf 0 + 950 - 2 + 500 angepasst\n"});
    EXPECT_EQ(view->formular().blaetter->zeilen(), 2);

    // Another new work item, stored without sheets; the command line and the dialog import the
    // same file into it, each on its own copy of the database.
    whenModalShows([&](QWidget& dialog) {
        ausfuellen(dialog);
        eintragen(dialog, 1143, QStringLiteral("Los Vergleich"));
        klick(dialog, 1);
    });
    neu();
    const int32_t id = run.auswahl().bauleistung();
    ASSERT_TRUE(run.save());
    const auto kopie = [&](const char* name) {
        const std::filesystem::path ziel = dir.file(name);
        std::filesystem::create_directories(ziel);
        std::filesystem::copy_file(run.masterPath(), ziel / "Tessarin.mdb",
                                   std::filesystem::copy_options::overwrite_existing);
        return QString::fromStdString(ziel.string());
    };
    const QString cliDir = kopie("cli");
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
    ASSERT_TRUE(run.save());
    const QString fensterDir = kopie("fenster");

    const QStringList auswerten{QStringLiteral("evaluate"), QString::number(id)};
    const QJsonDocument ausCli = cli(cliDir, auswerten);
    const QJsonDocument ausFenster = cli(fensterDir, auswerten);
    ASSERT_FALSE(ausCli.isNull());
    // One point per station and position: 1.100 km left (both readings), 0.950 km in the middle
    // (before the range, which both widen) and 1.200 km right.
    EXPECT_EQ(ausCli.object().value(QStringLiteral("point_count")).toInt(), 3);
    EXPECT_EQ(ausFenster.toJson().toStdString(), ausCli.toJson().toStdString());
}
