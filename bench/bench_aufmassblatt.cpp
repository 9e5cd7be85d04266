// The measurement sheet view on a sheet of 1 000 rows in a work item of 50 000 points: opening the
// sheet in the view side by side with reading its rows and their points through CDb alone, and
// typing one value into a cell, which must recompute that row only. Runs on Qt's offscreen
// platform.
#include "app/TessarinRun.h"
#include "sheet_ui/AufmassTabelle.h"
#include "sheet_ui/CViewAufmassblatt.h"
#include "support/Fensterbenchmark.h"
#include "support/SilentMessenger.h"
#include "ui/CMainFrame.h"
#include "ui/SettingsProfile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

// With 1 000 rows per sheet, the 50 sheets give the work item its 50 000 points.
constexpr int kBlaetter = 50;
constexpr int kZeilenJeBlatt = 1000;
// Each row goes to one position, cycling through z % kLagen, so this count has to match the two
// positions of the schema "li ; re" stored below.
constexpr int kLagen = 2;
// Two positions per station, 50 m apart.
constexpr float kBlattlaenge = kZeilenJeBlatt / kLagen * 0.05f;

// Members are built in declaration order: profile reads dir, and run takes messenger and profile,
// so they must stay above run.
struct Baustelle {
    fs::path dir = fs::temp_directory_path() / "tessarin-bench-aufmassblatt";
    bench::SilentMessenger messenger;
    SettingsProfile profile{QString::fromStdString((dir / "Tessarin.conf").string())};
    TessarinRun run{messenger, profile};
    std::unique_ptr<CMainFrame> frame;
    // This holds the id of sheet s == 25, the middle one, which the selection and the view open.
    // It stays kNoId until that sheet is saved.
    int32_t blattId = kNoId;

    Baustelle() {
        // Removing the old directory first means the store starts without rows from an earlier
        // run.
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (run.start(RunOptions{dir.string(), (dir / "db").string(), std::nullopt}) != StartResult::Started)
            std::abort();
        CDb& db = run.db();
        CLZA schema;
        schema.LZA = "li ; re";
        // The work item links to this two-position schema through LZA_ID.
        const int16_t lza = static_cast<int16_t>(db.findOrAdd(schema));
        CBaumassnahme bm;
        bm.Name = "Langstrecke";
        CBauleistung bl;
        // add gives bm its id, and the work item reads that id on the next line, so this call has
        // to come first.
        if (!db.add(bm))
            std::abort();
        bl.Baumassnahme_ID = bm.Baumassnahme_ID;
        bl.Name = "Los 1";
        bl.Station_Anfang = 0;
        // The end station is 50 × 25 = 1250, which is exactly the span the sheets cover.
        bl.Station_Ende = kBlaetter * kBlattlaenge;
        bl.Station_Abstand = 50;
        bl.Deckschicht_ID = 9;
        bl.Binderschicht_ID = 2;
        bl.LZA_ID = lza;
        if (!db.add(bl))
            std::abort();
        for (int s = 0; s < kBlaetter; ++s) {
            CAufmassblatt blatt;
            blatt.Bauleistung_ID = bl.Bauleistung_ID;
            blatt.LfdNr = static_cast<int16_t>(s + 1);
            blatt.Station_Anfang = s * kBlattlaenge;
            // The end is the last row's station: for sheet 1, 25 + 24.95 = 49.95.
            blatt.Station_Ende = blatt.Station_Anfang + kBlattlaenge - 0.05f;
            blatt.MessType[0] = 1;
            blatt.MessType[1] = 3;
            std::vector<AufmassblattRow> zeilen(kZeilenJeBlatt);
            for (int z = 0; z < kZeilenJeBlatt; ++z) {
                // Two rows share one station, left position first and then right. For example, z =
                // 3 gives z / kLagen = 1, so the station is Station_Anfang + 0.05 with position
                // "re".
                zeilen[z].punkt.Station = blatt.Station_Anfang + static_cast<float>(z / kLagen) * 0.05f;
                zeilen[z].punkt.LZA = z % kLagen ? "re" : "li";
                // The values repeat with z % 7 and z % 5. For example, z = 8 gives 4.1 and 12.3.
                zeilen[z].messung.Schicht[0] = 4.0f + static_cast<float>(z % 7) / 10;
                zeilen[z].messung.Schicht[1] = 12.0f + static_cast<float>(z % 5) / 10;
            }
            // saveAufmassblatt fills in blatt.Aufmassblatt_ID, which the next check reads.
            if (!saveAufmassblatt(db, blatt, zeilen))
                std::abort();
            if (s == kBlaetter / 2)
                blattId = blatt.Aufmassblatt_ID;
        }
        // The selection names the project, work item and sheet that the view shows when it is
        // switched to.
        run.auswahl().setBaumassnahme(bm.Baumassnahme_ID);
        run.auswahl().setBauleistung(bl.Bauleistung_ID);
        run.auswahl().setAufmassblatt(blattId);
        ViewFactories views;
        // The frame gets only the sheet view's factory.
        views.aufmassblatt = [](ViewHost& f) { return new CViewAufmassblatt(f); };
        frame = std::make_unique<CMainFrame>(run, messenger, profile, views);
        frame->resize(1200, 800);
        frame->show();
        frame->switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
    }

    // The cast relies on the view registered under kViewAufmassblatt being the one built by the
    // factory above.
    CViewAufmassblatt& view() { return *static_cast<CViewAufmassblatt*>(frame->view(kViewAufmassblatt)); }
};

// The static is built on the first call, and the three benchmarks share it. main's callback takes
// it down.
Baustelle& baustelle() {
    static Baustelle b;
    return b;
}

void BM_BlattOeffnen(benchmark::State& state) {
    Baustelle& b = baustelle();
    for (auto _ : state) {
        b.view().activate();
        // processEvents runs what the activation posted, so that work counts in the timed loop.
        QApplication::processEvents();
    }
    // This reports how many rows the model holds after opening, which should be kZeilenJeBlatt.
    state.counters["Zeilen"] = b.view().modell().zeilen();
}

void BM_BlattzeilenUeberCdb(benchmark::State& state) {
    Baustelle& b = baustelle();
    CDb& db = b.run.db();
    for (auto _ : state) {
        std::vector<CMessung> messungen;
        // The rows come ordered by LfdNr. Each row's point is then found by work item and LfdNr,
        // which is the lookup the view needs per row.
        if (!db.list(store::ListQuery::where("Aufmassblatt_ID", b.blattId).orderBy("LfdNr"), messungen))
            state.SkipWithError("Lesen fehlgeschlagen");
        for (const CMessung& messung : messungen) {
            CMesspunkt punkt;
            punkt.Bauleistung_ID = b.run.auswahl().bauleistung();
            punkt.LfdNr = messung.LfdNr;
            benchmark::DoNotOptimize(db.read(punkt));
        }
    }
}

void BM_ZelleBearbeiten(benchmark::State& state) {
    Baustelle& b = baustelle();
    b.view().activate();
    AufmassTabelle& tabelle = b.view().tabelle();
    // zeile cycles through rows 0 to 999 and values 3.0 to 7.9. For example, zeile = 57 writes
    // "3.7" into row 57.
    int zeile = 0;
    for (auto _ : state) {
        const QModelIndex index = tabelle.index(zeile % kZeilenJeBlatt, spalte::kWert1);
        tabelle.setData(index, QString::number(3.0 + (zeile % 50) / 10.0), Qt::EditRole);
        // processEvents lets what setData posts run inside the measured step.
        QApplication::processEvents();
        ++zeile;
    }
}

} // namespace

BENCHMARK(BM_BlattOeffnen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BlattzeilenUeberCdb)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A single edit is reported in microseconds, because the other two benchmarks are reported in
// milliseconds.
BENCHMARK(BM_ZelleBearbeiten)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // The window goes before the application object does.
    return tessarin::bench::fensterbenchmarks(argc, argv, [] {
        baustelle().frame.reset();
        // The run is abandoned only after the frame built on it is gone.
        baustelle().run.abandon();
    });
}
