// The preview of the evaluation report of a work item of 100 000 points (3 260 pages), offscreen:
// from the command "Seitenansicht" to the first page painted, with the memory it takes beyond the
// pages it recorded; one page step (the next page laid out and painted); and every page laid out,
// which is what a preview paged through to its end holds.
#include "reports/Berichtsauftrag.h"
#include "support/Auswertungsfenster.h"
#include "support/Fensterbenchmark.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"
#include "ui/Vorschauflaeche.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tessarin;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr double kMB = 1024.0 * 1024.0;

// The resident memory of the process.
double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long seiten = 0, resident = 0;
    statm >> seiten >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMB;
}

// A canvas that draws nothing: the pages are only laid out.
class Nirgends : public reports::Canvas {
public:
    reports::Units units() const override { return reports::Units::TenthMm; }
    void line(reports::Point, reports::Point, const reports::Pen&) override {}
    void fill(const reports::Rect&, reports::Rgb) override {}
    void text(reports::Point, std::string_view, const reports::TextStyle&) override {}
    reports::Size textExtent(std::string_view, const reports::Font&, int) override { return {}; }
    void bitmap(const CDib&, const reports::Rect&) override {}
};

struct Baustelle : bench::Auswertungsfenster {
    Baustelle() : Auswertungsfenster("tessarin-bench-vorschau") {}

    Berichtsauftrag auftrag() {
        std::optional<Berichtsauftrag> job =
            auswertungAuftrag(run->db(), frame->druckeinstellungen(), view().ansicht().auswertung());
        if (!job)
            std::abort();
        return *job;
    }
};

Baustelle& baustelle() {
    static Baustelle b;
    return b;
}

// The user's command, timed until the preview has painted its first page.
void BM_VorschauErsteSeite(benchmark::State& state) {
    Baustelle& b = baustelle();
    // The growth of a first run: later runs reuse the memory earlier ones gave back, so the
    // largest growth seen in the process counts.
    static double zuwachsMB = 0;
    double aufzeichnungMB = 0;
    int seiten = 0;
    for (auto _ : state) {
        const double vorher = residentMB();
        Uhr::time_point gemalt;
        b.frame->druckablauf().vorschauGezeigt = [&](Vorschau& vorschau) {
            gemalt = Uhr::now();
            seiten = vorschau.lage().seiten();
            aufzeichnungMB = static_cast<double>(vorschau.aufzeichnung().bytes()) / kMB;
            zuwachsMB = std::max(zuwachsMB, residentMB() - vorher);
            vorschau.reject();
        };
        const Uhr::time_point start = Uhr::now();
        b.frame->runCommand(cmd::kSeitenansicht);
        state.SetIterationTime(std::chrono::duration<double>(gemalt - start).count());
    }
    b.frame->druckablauf().vorschauGezeigt = nullptr;
    state.counters["Seiten"] = seiten;
    state.counters["Zuwachs_MB"] = zuwachsMB;
    state.counters["Aufzeichnung_MB"] = aufzeichnungMB;
}

// The next page from the key PgDown: laid out (the first time it shows) and painted.
void BM_VorschauSeitenschritt(benchmark::State& state) {
    Baustelle& b = baustelle();
    const Berichtsauftrag job = b.auftrag();
    Vorschau vorschau(b.frame.get(), b.messenger, job, b.frame->druckablauf().drucker());
    vorschau.resize(1280, 900);
    vorschau.show();
    QApplication::processEvents();
    QAction* naechste = vorschau.findChild<QAction*>(QStringLiteral("cmd32922"));
    QAction* erste = vorschau.findChild<QAction*>(QStringLiteral("cmd32920"));
    for (auto _ : state) {
        if (vorschau.lage().amEnde())
            erste->trigger();
        naechste->trigger();
        vorschau.flaeche().repaint();
    }
    state.counters["Seiten"] = vorschau.lage().seiten();
}

// Every page laid out onto the recording, as a preview paged to its end holds them.
void BM_VorschauAlleSeitenAufgezeichnet(benchmark::State& state) {
    Baustelle& b = baustelle();
    for (auto _ : state) {
        const double vorher = residentMB();
        const Berichtsauftrag job = b.auftrag();
        reports::Papiermessung messung(job.einheit, 1200);
        reports::Seitenaufzeichnung aufzeichnung(job, reports::Rect{0, 0, 2000, -2870}, messung);
        Nirgends nirgends;
        for (int seite = 1; seite <= aufzeichnung.seiten(); ++seite)
            aufzeichnung.abspielen(seite, nirgends);
        // As above: the first run's growth counts.
        static double zuwachsMB = 0;
        zuwachsMB = std::max(zuwachsMB, residentMB() - vorher);
        state.counters["Seiten"] = aufzeichnung.seiten();
        state.counters["Aufzeichnung_MB"] = static_cast<double>(aufzeichnung.bytes()) / kMB;
        state.counters["Zuwachs_MB"] = zuwachsMB;
    }
}

} // namespace

BENCHMARK(BM_VorschauErsteSeite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_VorschauSeitenschritt)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VorschauAlleSeitenAufgezeichnet)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // The window goes before the application object does.
    return tessarin::bench::fensterbenchmarks(argc, argv, [] {
        baustelle().frame.reset();
        baustelle().run->abandon();
    });
}
