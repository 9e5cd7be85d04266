// The levelling dialog from the selection view's command: the code fields, reading the files,
// the statistics, the import compared with tessarin-cli import-d66, and the occupied range.
#include "DialogTestSupport.h"
#include "ui/CDialogNivellement.h"
#include "ui/Commands.h"
#include "ui/Listenfeld.h"

#include <QAction>
#include <QJsonObject>
#include <QTableWidget>
#include <cstdio>

using namespace tessarin;
using namespace tessarin::test;

namespace {

struct Punkt {
    int lage, hoehe;
};

// A survey line in the fixed columns of the format.
std::string zeile(int art, int code, int stationMm, std::initializer_list<Punkt> punkte) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "%7d%2d%9d  ", art, code, stationMm);
    std::string text = puffer;
    for (const Punkt& punkt : punkte) {
        std::snprintf(puffer, sizeof puffer, "%8d%7d", punkt.lage, punkt.hoehe);
        text += puffer;
    }
    return text + "\r\n";
}

// Three stations, three lateral positions, the levels existing surface (10), milled surface (20),
// TS2, binder and surface course tops (70, 80, 90) and a target height under code 95. The right
// position has no binder top at the second station, and one line of another record type and one
// of an unknown level are to be ignored.
std::string vermessung() {
    std::string text = zeile(12, 90, 12100000, {{-3000, 10450}});
    for (int station : {12100000, 12150000, 12200000}) {
        const int schief = (station - 12100000) / 10000; // a slope along the road, in mm
        for (auto [code, hoehe] :
             {std::pair{95, 10460}, {90, 10450}, {80, 10410}, {70, 10330}, {20, 10150}, {10, 10120}}) {
            if (code == 80 && station == 12150000) {
                text += zeile(66, code, station, {{-3000, hoehe + schief}, {0, hoehe + schief + 2}});
                continue;
            }
            text += zeile(66, code, station,
                          {{-3000, hoehe + schief}, {0, hoehe + schief + 2}, {3000, hoehe + schief - 3}});
        }
    }
    return text + zeile(66, 55, 12150000, {{0, 9000}});
}

class NivellementDialogView : public BeispielprojektFrame {
protected:
    // A copy of the sample's first work item without sheets, made current.
    CBauleistung leereBauleistung() {
        std::vector<CBauleistung> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}.orderBy("Bauleistung_ID"), alle));
        CBauleistung kopie = alle.front();
        kopie.Bauleistung_ID = kNoId;
        kopie.Name = "Nivellement";
        EXPECT_TRUE(run.db().add(kopie));
        run.auswahl().setAuswahl(Auswahl{kopie.Baumassnahme_ID, kopie.Bauleistung_ID, kNoId});
        view->neuLaden();
        return kopie;
    }
    void importieren() { frame->action(cmd::kNivellement)->trigger(); }
};

} // namespace

TEST_F(NivellementDialogView, ImportMatchesTheCommandLineAndTheCodesAreRemembered) {
    const CBauleistung bauleistung = leereBauleistung();
    ASSERT_EQ(bauleistung.Tragschicht_ID, 0) << "the sample's work item has no first base course";
    ASSERT_NE(bauleistung.Tragschicht2_ID, 0);
    const std::string d66 = datei("strasse.d66", vermessung());
    const QString cliDir = kopieDesMasters("cli");
    frame->updateCommands();
    ASSERT_TRUE(frame->action(cmd::kNivellement)->isEnabled());

    whenModalShows([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Liste der Ebenen"));
        EXPECT_EQ(feldtext(dialog, 1264), QStringLiteral("li ; mi ; re"));
        EXPECT_EQ(feldtext(dialog, 1208), QStringLiteral("12,000"));
        // The work item has no first base course: its code is 0 and cannot be changed.
        const std::vector<std::pair<int, QString>> codes{{1260, "10"}, {1261, "15"}, {1254, "20"},
                                                         {1255, "0"},  {1256, "70"}, {1257, "80"},
                                                         {1258, "90"}, {1259, "99"}};
        for (const auto& [id, code] : codes)
            EXPECT_EQ(feldtext(dialog, id), code) << id;
        EXPECT_FALSE(control(dialog, 1255)->isEnabled());
        EXPECT_TRUE(control(dialog, 1256)->isEnabled());
        control<QLineEdit>(dialog, 1259)->setText(QStringLiteral("95"));

        // Nothing read yet: "&Importieren" does nothing.
        klick(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        auto& nivellement = static_cast<CDialogNivellement&>(dialog);
        nivellement.dateienWaehlen = [&] { return std::vector<std::string>{d66}; };
        klick(dialog, 3);
        EXPECT_EQ(feldtext(dialog, 1032), QStringLiteral("li ; mi ; re"));
        EXPECT_EQ(feldtext(dialog, 1209), QStringLiteral("12,100"));
        EXPECT_EQ(feldtext(dialog, 1210), QStringLiteral("12,200"));
        auto* statistik = control<QTableWidget>(dialog, 1262);
        ASSERT_EQ(statistik->columnCount(), 3);
        ASSERT_EQ(statistik->rowCount(), 9);
        const auto zelle = [statistik](int zeile, int spalte) {
            return statistik->item(zeile, spalte)->text();
        };
        // Rows in the order of the level list; the binder top misses once on the right.
        const std::vector<QStringList> erwartet{{"3", "3", "3"}, {"0", "0", "0"}, {"3", "3", "3"},
                                                {"0", "0", "0"}, {"3", "3", "3"}, {"3", "3", "2"},
                                                {"3", "3", "3"}, {"3", "3", "3"}, {"-3000", "0", "3000"}};
        for (int zeile = 0; zeile < 9; ++zeile)
            EXPECT_EQ((QStringList{zelle(zeile, 0), zelle(zeile, 1), zelle(zeile, 2)}), erwartet[zeile])
                << statistik->verticalHeaderItem(zeile)->text().toStdString();
        klick(dialog, 1);
    });
    importieren();
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{});
    EXPECT_EQ(view->formular().blaetter->zeilen(), 1);
    ASSERT_NE(run.auswahl().aufmassblatt(), kNoId);
    const QString fensterDir = kopieDesMasters("fenster");

    const QJsonDocument import =
        cli(cliDir, {QStringLiteral("import-d66"), QString::number(bauleistung.Bauleistung_ID),
                     QString::fromStdString(d66), QStringLiteral("--codes"),
                     QStringLiteral("10,15,20,0,70,80,90,95")});
    ASSERT_TRUE(import.object().contains(QStringLiteral("sheet")));
    const QStringList auswerten{QStringLiteral("evaluate"), QString::number(bauleistung.Bauleistung_ID)};
    const QJsonDocument ausCli = cli(cliDir, auswerten);
    const QJsonDocument ausFenster = cli(fensterDir, auswerten);
    ASSERT_FALSE(ausCli.isNull());
    EXPECT_EQ(ausCli.object().value(QStringLiteral("point_count")).toInt(), 9);
    EXPECT_EQ(ausFenster.toJson().toStdString(), ausCli.toJson().toStdString());

    // The codes used are kept for the run; the same range again is refused as occupied.
    whenModalShows([&](QWidget& dialog) {
        EXPECT_EQ(feldtext(dialog, 1259), QStringLiteral("95"));
        static_cast<CDialogNivellement&>(dialog).dateienWaehlen = [&] {
            return std::vector<std::string>{d66};
        };
        klick(dialog, 3);
        klick(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        klick(dialog, 2);
    });
    importieren();
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Der Stationsbereich km 12.100 - 12.200 ist von:\n"
                                       "Aufmaßblatt 1 Stationen km 12.100 - 12.200 belegt"});
    EXPECT_EQ(view->formular().blaetter->zeilen(), 1);
}
