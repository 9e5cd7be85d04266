#pragma once

// The window program's frame on the evaluation view of a generated work item of 100 000 points,
// offscreen, for the window benchmarks of the evaluation.
#include "app/TessarinRun.h"
#include "evaluation_ui/CViewAuswertung.h"
#include "support/SilentMessenger.h"
#include "support/WorkloadDirectory.h"
#include "ui/CMainFrame.h"
#include "ui/SettingsProfile.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace tessarin::bench {

struct Auswertungsfenster {
    std::filesystem::path dir;
    SilentMessenger messenger;
    std::unique_ptr<SettingsProfile> profile;
    std::unique_ptr<TessarinRun> run;
    std::unique_ptr<CMainFrame> frame;
    int32_t bauleistung = kNoId;

    // The data directory is a folder of that name in the temporary directory, made anew.
    explicit Auswertungsfenster(const std::string& ordner)
        : dir(std::filesystem::temp_directory_path() / ordner) {
        std::filesystem::remove_all(dir);
        bauleistung = writeWorkloadDirectory((dir / "db").string(), 100000).bauleistungId;
        profile = std::make_unique<SettingsProfile>(QString::fromStdString((dir / "Tessarin.conf").string()));
        run = std::make_unique<TessarinRun>(messenger, *profile);
        if (run->start(RunOptions{dir.string(), (dir / "db").string(), std::nullopt}) != StartResult::Started)
            std::abort();
        run->auswahl().setBauleistung(bauleistung);
        ViewFactories views;
        views.auswertung = [](ViewHost& f) { return new CViewAuswertung(f); };
        frame = std::make_unique<CMainFrame>(*run, messenger, *profile, views);
        frame->resize(1280, 900);
        frame->show();
        frame->switchView(kViewAuswertung, QStringLiteral("Auswertung"));
    }

    CViewAuswertung& view() { return *static_cast<CViewAuswertung*>(frame->view(kViewAuswertung)); }
};

} // namespace tessarin::bench
