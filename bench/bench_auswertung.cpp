// The evaluation view on a work item of 100 000 points (offscreen): activating it, which
// evaluates and lays out the page and draws what the window shows, side by side with the
// evaluation `tessarin-cli evaluate` runs on the same run, in the same process; and scrolling the
// page by one page step, which draws only the rows in the window.
#include "app/DbAuswertungsQuelle.h"
#include "cli/AuswertungJson.h"
#include "evaluation_ui/Auswertungsbild.h"
#include "support/Auswertungsfenster.h"
#include "support/Fensterbenchmark.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace tessarin;

namespace {

struct Baustelle : bench::Auswertungsfenster {
    Baustelle() : Auswertungsfenster("tessarin-bench-auswertung") {}
};

Baustelle& baustelle() {
    static Baustelle b;
    return b;
}

void BM_AnsichtAktivieren(benchmark::State& state) {
    Baustelle& b = baustelle();
    for (auto _ : state) {
        b.view().activate();
        // What the window shows after the activation.
        benchmark::DoNotOptimize(b.view().bild().viewport()->grab());
    }
}

void BM_CliEvaluateImProzess(benchmark::State& state) {
    Baustelle& b = baustelle();
    for (auto _ : state) {
        DbAuswertungsQuelle quelle(b.run->db());
        Auswertungsstand stand;
        if (!auswertungsstandBilden(quelle, b.messenger, b.bauleistung, std::nullopt, stand))
            state.SkipWithError("Auswertung fehlgeschlagen");
        benchmark::DoNotOptimize(cli::auswertungText(b.bauleistung, stand));
    }
}

void BM_SeitenschrittBildlauf(benchmark::State& state) {
    Baustelle& b = baustelle();
    b.view().activate();
    QScrollBar* leiste = b.view().bild().verticalScrollBar();
    for (auto _ : state) {
        const int weiter = leiste->value() + leiste->pageStep();
        leiste->setValue(weiter > leiste->maximum() ? 0 : weiter);
        benchmark::DoNotOptimize(b.view().bild().viewport()->grab());
    }
    state.counters["Zeilen"] = b.view().ansicht().geometrie().zeilen;
}

} // namespace

BENCHMARK(BM_AnsichtAktivieren)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_CliEvaluateImProzess)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_SeitenschrittBildlauf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    // The window goes before the application object does.
    return tessarin::bench::fensterbenchmarks(argc, argv, [] {
        baustelle().frame.reset();
        baustelle().run->abandon();
    });
}
