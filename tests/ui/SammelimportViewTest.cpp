// Many exchange files at once through the import dialog, all projects out to a folder, and the
// backup from the file menu, as a laboratory moving in and keeping its data safe meets them.
#include "UiTestSupport.h"
#include "app/Sicherungsstand.h"
#include "support/Austauschvarianten.h"
#include "support/FileBytes.h"
#include "ui/Austausch.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Datensicherungsbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// Bytes of the sample exchange file, read once before any test runs; every import here works on
// copies or variants built from them.
const std::string kBeispiel = fileBytes(std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx");

// Shows the frame so the import and summary dialogs open as modal windows, and finds the exchange
// component by its object name; each test replaces its file pickers with callbacks so no real file
// dialog appears.
class Sammelimport : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame->show();
        austausch = frame->findChild<Austausch*>(QStringLiteral("austausch"));
        ASSERT_NE(austausch, nullptr);
    }

    // Installs a picker that returns the given paths, captured by value so the callback owns its
    // copy, then triggers the import command; a later call replaces the picker.
    void importieren(std::vector<std::string> pfade) {
        austausch->importDateiWaehlen = [pfade] { return pfade; };
        frame->action(cmd::kImportieren)->trigger();
    }

    // Lists every project in the store with an empty query and returns the names in list order; a
    // failed list is recorded as a test failure, but whatever was read is still returned.
    std::vector<std::string> baumassnahmen() {
        std::vector<CBaumassnahme> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, alle));
        std::vector<std::string> namen;
        for (const CBaumassnahme& b : alle)
            namen.push_back(b.Name);
        return namen;
    }

    // Finds the push button named "c" plus the id; ASSERT_NE in a void helper returns from the
    // helper alone, so the click is skipped when the button is missing.
    static void klick(QWidget& dialog, int id) {
        auto* knopf = dialog.findChild<QPushButton*>(QStringLiteral("c%1").arg(id));
        ASSERT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    Austausch* austausch = nullptr;
};

} // namespace

TEST_F(Sammelimport, AFolderOfTwoHundredFilesGivesExactCountsAndStoresNothingOfTheBrokenOnes) {
    // The removal folder holds the generated exchange files built from the sample; datei(5) names
    // one of them, imported alone first so that the folder run meets a project that already
    // exists.
    const Umzugsordner umzug(dir.file("umzug"), kBeispiel);
    importieren({umzug.datei(5)}); // "Vorhanden" is stored before the run
    ASSERT_EQ(baumassnahmen().size(), 1u);

    // The first conflict is "Vorhanden": renamed by hand, and every later one the same way.
    int konflikte = 0;
    // The rename handler is registered inside the conflict handler and before the click on 1092,
    // because that click opens the rename dialog modally and the handler must already be waiting.
    whenModalShows(
        [&](QWidget& dialog) {
            ++konflikte;
            dialog.findChild<QCheckBox*>(QStringLiteral("c1095"))->setChecked(true);
            whenModalShows(
                [](QWidget& umbenennen) {
                    umbenennen.findChild<QLineEdit*>(QStringLiteral("c1211"))
                        ->setText(QStringLiteral("Vorhanden (2)"));
                    // Accepting ends the rename dialog's modal loop, so control returns to the
                    // conflict dialog's click.
                    static_cast<QDialog&>(umbenennen).accept();
                },
                QStringLiteral("CDialogBMUmbenennen"));
            klick(dialog, 1092);
        },
        QStringLiteral("CDialogBMVorhanden"));
    QString kopf;
    // Both maps are keyed by the file name in column 0; column 1 holds the outcome and column 3
    // the reason.
    std::map<QString, QString> ergebnisse, gruende;
    // Registered before the import because the summary dialog opens only after all files have run.
    whenModalShows(
        [&](QWidget& dialog) {
            kopf = dialog.findChild<QLabel*>(QStringLiteral("c1096"))->text();
            auto* liste = dialog.findChild<QTreeWidget*>(QStringLiteral("c1097"));
            for (int i = 0; i < liste->topLevelItemCount(); ++i) {
                ergebnisse[liste->topLevelItem(i)->text(0)] = liste->topLevelItem(i)->text(1);
                gruende[liste->topLevelItem(i)->text(0)] = liste->topLevelItem(i)->text(3);
            }
            static_cast<QDialog&>(dialog).accept();
        },
        QStringLiteral("CDialogSammelbilanz"));
    // Passing the folder itself makes the import take every exchange file in it.
    importieren({umzug.ordner});

    EXPECT_EQ(konflikte, 1);
    // The five outcomes add up to the total: 187 + 11 + 0 + 0 + 2 = 200.
    EXPECT_EQ(kopf.toStdString(),
              "200 Dateien: 187 importiert, 11 umbenannt, 0 ersetzt, 0 übersprungen, 2 abgelehnt");
    EXPECT_EQ(ergebnisse.size(), 200u);
    EXPECT_EQ(ergebnisse[QStringLiteral("f019.edx")], QStringLiteral("umbenannt"));
    EXPECT_EQ(ergebnisse[QStringLiteral("f050.edx")], QStringLiteral("abgelehnt"));
    EXPECT_TRUE(
        gruende[QStringLiteral("f050.edx")].startsWith(QStringLiteral("Die ausgewählte Datei ist keine")));
    EXPECT_EQ(ergebnisse[QStringLiteral("f150.edx")], QStringLiteral("abgelehnt"));
    EXPECT_TRUE(gruende[QStringLiteral("f150.edx")].contains(QStringLiteral("In Zeile")));

    const std::vector<std::string> namen = baumassnahmen();
    // The one project stored beforehand plus 187 imported and 11 renamed gives 199; the two
    // rejected files add nothing.
    EXPECT_EQ(namen.size(), 1u + 198u);
    for (const std::string& kaputt : {Umzugsordner::projekt(50), Umzugsordner::projekt(150)})
        EXPECT_EQ(std::count(namen.begin(), namen.end(), kaputt), 0) << kaputt;
    // Exactly one renamed copy under this name exists, so a rename does not remove or duplicate
    // it.
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Projekt 018 (2)"), 1);
    // No stored client carries the value from a broken file, so a rejected file leaves behind not
    // even its client row.
    std::vector<CAuftraggeber> kunden;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, kunden));
    for (const CAuftraggeber& kunde : kunden)
        EXPECT_NE(kunde.AG1, "Nur im kaputten");
}

TEST_F(Sammelimport, AllProjectsGoOutToAFolderUnderNamesEveryFileSystemTakes) {
    const std::string a = dir.file("a.edx"), b = dir.file("b.edx");
    // The names contain characters that some file systems forbid, and "CON" is a reserved device
    // name on Windows; the export must still produce a valid file for each.
    schreibeDatei(a, mitProjektname(kBeispiel, "Ost/West: Los *1*"));
    schreibeDatei(b, mitProjektname(kBeispiel, "CON"));
    // The summary is accepted without checks, so only the two projects matter for what follows.
    whenModalShows([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); },
                   QStringLiteral("CDialogSammelbilanz"));
    importieren({a, b});
    ASSERT_EQ(baumassnahmen().size(), 2u);

    const std::string ordner = dir.file("alle");
    austausch->exportOrdnerWaehlen = [ordner] { return ordner; };
    frame->action(cmd::kAlleExportieren)->trigger();
    // Exactly one message is expected, and it names the folder and the count of exported projects.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"2 Baumaßnahmen wurden in den Ordner\n" + ordner + "\nexportiert."});
    std::vector<std::string> dateien;
    for (const auto& eintrag : fs::directory_iterator(ordner))
        dateien.push_back(eintrag.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    ASSERT_EQ(dateien.size(), 2u);
    // find_first_of returns npos when none of the forbidden characters occurs; two entries in the
    // folder also show that the two projects did not end up under the same name.
    for (const std::string& datei : dateien)
        EXPECT_EQ(datei.find_first_of(R"(/\:*?"<>|)"), std::string::npos) << datei;
}

TEST_F(Sammelimport, TheBackupTakesTheSavedStateSaysSoAndTheReminderGoes) {
    // The program's start gives the frame these commands.
    verbindeDatensicherung(*frame, nullptr);
    auto* befehle = frame->findChild<Datensicherungsbefehle*>(QStringLiteral("datensicherung"));
    ASSERT_NE(befehle, nullptr);
    auto* erinnerung = frame->findChild<QLabel*>(QStringLiteral("sicherungserinnerung"));
    // The reminder is checked with isVisibleTo the frame, so it counts as visible whether or not
    // the window is on screen.
    EXPECT_TRUE(erinnerung->isVisibleTo(frame.get())); // no backup yet
    EXPECT_TRUE(erinnerung->text().startsWith(QStringLiteral("Noch keine Datensicherung")));

    // Unsaved: a project only in the working copy.
    CBaumassnahme neu;
    neu.Name = "Nur im Arbeitsstand";
    // Added without saving, so the working copy differs from the saved state and the backup
    // command must warn first.
    ASSERT_TRUE(run.db().add(neu));
    const std::string ziel = dir.file("sicherung.mdb");
    // The picker gets a suggested path, ignores it and always answers with the fixed target.
    befehle->sicherungsdateiWaehlen = [ziel](const std::string&) { return ziel; };
    frame->action(cmd::kDatensicherung)->trigger();
    // Two messages in this order: the warning about unsaved changes, then the confirmation with
    // the target path.
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{"Die Datensicherung enthält den zuletzt gespeicherten Stand.\n"
                                        "Die noch nicht gespeicherten Änderungen sind nicht darin.",
                                        "Die Datensicherung wurde geschrieben und geprüft:\n" + ziel}));
    EXPECT_TRUE(fs::exists(ziel));
    EXPECT_FALSE(erinnerung->isVisibleTo(frame.get()));
    // A fresh Sicherungsstand read from the data directory names the target, so the record of the
    // last backup is on disk, not only in memory.
    EXPECT_EQ(Sicherungsstand(run.dataDir()).letzteDatei(), ziel);
}

TEST_F(Sammelimport, ARestoredBackupIsTheDataOfTheNextRunAndTheFormerMasterStays) {
    verbindeDatensicherung(*frame, nullptr);
    auto* befehle = frame->findChild<Datensicherungsbefehle*>(QStringLiteral("datensicherung"));
    // Adds a project and saves at once, so every name exists in the saved state; an ASSERT here
    // returns from the lambda only.
    const auto anlegen = [this](const char* name) {
        CBaumassnahme neu;
        neu.Name = name;
        ASSERT_TRUE(run.db().add(neu));
        ASSERT_TRUE(run.save());
    };
    anlegen("Gesichert");
    const std::string ziel = dir.file("sicherung.mdb");
    befehle->sicherungsdateiWaehlen = [ziel](const std::string&) { return ziel; };
    // The backup holds only "Gesichert"; "Danach" is saved after it.
    frame->action(cmd::kDatensicherung)->trigger();
    anlegen("Danach");

    // No: nothing changes. Yes: the backup's data, the former master beside it.
    befehle->rueckspieldateiWaehlen = [ziel] { return ziel; };
    // With no answer scripted for this trigger, both names are still listed afterwards.
    frame->action(cmd::kRueckspielen)->trigger();
    EXPECT_EQ(baumassnahmen(), (std::vector<std::string>{"Gesichert", "Danach"}));
    // The answer must be scripted before the trigger that asks.
    messenger.answerNext(Question::RestoreBackup, Answer::Yes);
    frame->action(cmd::kRueckspielen)->trigger();
    // After restoring, the run is open again on the backup's data.
    ASSERT_TRUE(run.isOpen());
    EXPECT_EQ(baumassnahmen(), std::vector<std::string>{"Gesichert"});
    bool behalten = false;
    for (const auto& eintrag : fs::directory_iterator(run.dataDir()))
        behalten |= eintrag.path().filename().string().rfind("Tessarin.mdb.vor-", 0) == 0;
    EXPECT_TRUE(behalten);
}

TEST_F(Sammelimport, TheDefaultsSetTheDaysOfTheReminderAndZeroSilencesIt) {
    verbindeDatensicherung(*frame, nullptr);
    auto* erinnerung = frame->findChild<QLabel*>(QStringLiteral("sicherungserinnerung"));
    // The reminder must be visible first, or hiding it below would prove nothing.
    ASSERT_TRUE(erinnerung->isVisibleTo(frame.get()));
    whenModalShows(
        [](QWidget& dialog) {
            auto* tage = dialog.findChild<QSpinBox*>(QStringLiteral("c1255"));
            EXPECT_EQ(tage->value(), Sicherungsstand::kErinnerungStandard);
            // At zero the box shows the word "nie" instead of a number.
            tage->setValue(0);
            EXPECT_EQ(tage->text(), QStringLiteral("nie"));
            static_cast<QDialog&>(dialog).accept();
        },
        QStringLiteral("CDialogStandard"));
    frame->action(cmd::kStandardwerte)->trigger();
    // Read back from a fresh Sicherungsstand, so the zero is stored in the data directory, and the
    // label is hidden at once.
    EXPECT_EQ(Sicherungsstand(run.dataDir()).erinnerungNachTagen(), 0);
    EXPECT_FALSE(erinnerung->isVisibleTo(frame.get()));
}
