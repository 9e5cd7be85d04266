#pragma once

#include "app/Beispielprojekt.h"
#include "evaluation_ui/CViewAuswertung.h"
#include "ui/Commands.h"
#include "ui/UiTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>

namespace tessarin::test {

// The main window with the evaluation view on the sample project (two work items, one billing
// area), and tessarin-cli on a copy of the same database.
class AuswertungViewFixture : public FrameFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(run.start(options()), StartResult::Started);
        messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
        ASSERT_TRUE(
            beispielprojektAnbieten(run, messenger, beispielprojektDatei(dir.path().string()).value_or("")));
        messenger.clear();
        ViewFactories views;
        views.auswertung = [](ViewHost& f) { return new CViewAuswertung(f); };
        frame = std::make_unique<CMainFrame>(run, messenger, profile, views);
        frame->resize(1100, 760);
        ASSERT_TRUE(run.db().list(store::ListQuery::where("Baumassnahme_ID", run.auswahl().baumassnahme())
                                      .orderBy("Bauleistung_ID"),
                                  bauleistungen));
        ASSERT_EQ(bauleistungen.size(), 2u);
    }

    // Switches to the evaluation of a work item.
    CViewAuswertung& zeigen(int32_t bauleistungId) {
        if (frame->activeViewNumber() != kViewAuswahl)
            frame->runCommand(cmd::kHauptmenue);
        run.auswahl().setBauleistung(bauleistungId);
        frame->switchView(kViewAuswertung, QStringLiteral("Auswertung"));
        return *static_cast<CViewAuswertung*>(frame->view(kViewAuswertung));
    }

    // Saves the run and runs tessarin-cli on a copy of the master; gives its standard output.
    QByteArray cli(const QStringList& args) {
        const std::string kopie = dir.file("cli");
        if (!std::filesystem::exists(kopie)) {
            EXPECT_TRUE(run.save());
            std::filesystem::create_directories(kopie);
            std::filesystem::copy_file(run.masterPath(), kopie + "/Tessarin.mdb");
        }
        QProcess process;
        process.start(QStringLiteral(TESSARIN_CLI),
                      QStringList{QStringLiteral("--data-dir"), QString::fromStdString(kopie)} + args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    std::vector<CBauleistung> bauleistungen;
};

} // namespace tessarin::test
