// Filling the selection view (project list, work item list and sheet list of the current work
// item) on a database of 200 projects with 10 work items of 20 sheets each, side by side with
// reading the same rows through CDb alone. The ratio is what the lists, their texts and the
// widgets add to the reading. Runs on Qt's offscreen platform.
#include "app/TessarinRun.h"
#include "support/Fensterbenchmark.h"
#include "support/SilentMessenger.h"
#include "ui/CMainFrame.h"
#include "ui/CViewAuswahl.h"
#include "ui/SettingsProfile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

constexpr int kProjekte = 200;
constexpr int kBauleistungen = 10;
constexpr int kBlaetter = 20;

// One run on a fresh data directory, filled once and shared by both benchmarks.
struct Baustellen {
    fs::path dir = fs::temp_directory_path() / "tessarin-bench-auswahl";
    bench::SilentMessenger messenger;
    SettingsProfile profile{QString::fromStdString((dir / "Tessarin.conf").string())};
    TessarinRun run{messenger, profile};
    std::unique_ptr<CMainFrame> frame;

    Baustellen() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (run.start(RunOptions{dir.string(), (dir / "db").string(), std::nullopt}) != StartResult::Started)
            std::abort();
        CDb& db = run.db();
        CAuftraggeber ag;
        ag.AG1 = "Regierungspräsidium Tübingen";
        CAuftragnehmer an;
        an.AN1 = "Donau Asphaltbau GmbH";
        const int16_t agId = static_cast<int16_t>(db.findOrAdd(ag));
        const int16_t anId = static_cast<int16_t>(db.findOrAdd(an));
        store::Transaction transaction(db.database());
        for (int p = 0; p < kProjekte; ++p) {
            CBaumassnahme bm;
            bm.Name = "Baumaßnahme " + std::to_string(p);
            bm.Bemerkungen = "Deckenerneuerung mit Binder- und Tragschicht";
            bm.Auftraggeber_ID = agId;
            bm.Auftragnehmer_ID = anId;
            if (!db.add(bm))
                std::abort();
            for (int b = 0; b < kBauleistungen; ++b) {
                CBauleistung bl;
                bl.Baumassnahme_ID = bm.Baumassnahme_ID;
                bl.Name = "Los " + std::to_string(b);
                bl.Station_Anfang = 12.0f;
                bl.Station_Ende = 13.0f;
                if (!db.add(bl))
                    std::abort();
                for (int16_t s = 1; s <= kBlaetter; ++s) {
                    CAufmassblatt ab;
                    ab.Bauleistung_ID = bl.Bauleistung_ID;
                    ab.LfdNr = s;
                    ab.Station_Anfang = 12.0f + 0.05f * static_cast<float>(s - 1);
                    ab.Station_Ende = ab.Station_Anfang + 0.04f;
                    ab.MessType[0] = 1;
                    ab.MessType[1] = 3;
                    ab.Ort = "Ulm";
                    if (!db.add(ab))
                        std::abort();
                }
            }
        }
        if (!transaction.commit())
            std::abort();
        // The newest project with its first work item, as after choosing it in the list.
        run.auswahl().baumassnahmeGewaehlt(kProjekte - 1);
        frame = std::make_unique<CMainFrame>(run, messenger, profile);
    }
};

Baustellen& baustellen() {
    static Baustellen b;
    return b;
}

void BM_AuswahlFuellen(benchmark::State& state) {
    Baustellen& b = baustellen();
    auto* view = static_cast<CViewAuswahl*>(b.frame->view(kViewAuswahl));
    for (auto _ : state)
        view->neuLaden();
}

void BM_CdbLesen(benchmark::State& state) {
    Baustellen& b = baustellen();
    CDb& db = b.run.db();
    const Auswahl& auswahl = b.run.auswahl().auswahl();
    for (auto _ : state) {
        std::vector<CBaumassnahme> projekte;
        std::vector<CBauleistung> bauleistungen;
        std::vector<CAufmassblatt> blaetter;
        CAuftraggeber ag;
        ag.Auftraggeber_ID = 0;
        CAuftragnehmer an;
        an.Auftragnehmer_ID = 0;
        if (!db.list(store::ListQuery{}, projekte) || !db.read(ag) || !db.read(an) ||
            !db.list(
                store::ListQuery::where("Baumassnahme_ID", auswahl.baumassnahme).orderBy("Bauleistung_ID"),
                bauleistungen) ||
            !db.list(store::ListQuery::where("Bauleistung_ID", auswahl.bauleistung), blaetter))
            state.SkipWithError("Lesen fehlgeschlagen");
        benchmark::DoNotOptimize(projekte.data());
    }
}

} // namespace

BENCHMARK(BM_AuswahlFuellen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CdbLesen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    // The window goes before the application object does.
    return tessarin::bench::fensterbenchmarks(argc, argv, [] {
        baustellen().frame.reset();
        baustellen().run.abandon();
    });
}
