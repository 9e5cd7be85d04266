// Save of a 50 MB database against `cp` of the same file, side by side in one run.
#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "support/SilentMessenger.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

using bench::SilentMessenger;

const fs::path kDir = fs::temp_directory_path() / "tessarin-bench-save";

// A data directory whose working copy holds about 50 MB of measurement rows.
TessarinRun& openRun() {
    static SilentMessenger messenger;
    static KeyValueProfile profile((kDir / "profile.conf").string());
    // The run and its 50 MB of rows are made on first use only, and both benchmarks then share
    // that run, so the build never enters the measured time.
    static TessarinRun* run = [] {
        fs::remove_all(kDir);
        fs::create_directories(kDir / "db");
        auto* r = new TessarinRun(messenger, profile);
        r->start(RunOptions{kDir.string(), (kDir / "db").string(), std::nullopt});
        int next = 0;
        // The size is checked only between batches of 10 000 rows, each in its own transaction, so
        // the working copy can end somewhat above 50 MB.
        while (fs::file_size(r->workingCopyPath()) < 50u * 1024 * 1024) {
            store::Transaction transaction(r->db().database());
            for (int i = 0; i < 10000; ++i, ++next) {
                CMessung row;
                // Three hundred rows go to each sheet: rows 0 to 299 go to sheet 0, and rows 300
                // to 599 go to sheet 1.
                row.Aufmassblatt_ID = next / 300;
                row.LfdNr = static_cast<float>(next);
                row.Schicht[0] = 4.1f;
                row.Bemerkungen =
                    "Messwert mit einer etwas längeren Bemerkung, wie sie auf Baustellen vorkommt";
                r->db().add(row);
            }
            transaction.commit();
        }
        r->save();
        return r;
    }();
    return *run;
}

void BM_Save(benchmark::State& state) {
    TessarinRun& run = openRun();
    for (auto _ : state)
        run.save();
    // The size is read from the master, which save writes, while cp reads the working copy.
    state.counters["MB"] = static_cast<double>(fs::file_size(run.masterPath())) / (1024 * 1024);
}

void BM_CopyWithCp(benchmark::State& state) {
    TessarinRun& run = openRun();
    std::string command = "cp '" + run.workingCopyPath() + "' '" + (kDir / "copy.mdb").string() + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
}

} // namespace

// Wall-clock time, because the work is mostly file writing and, for cp, a child process whose CPU
// time the benchmark's own clock would not count.
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

BENCHMARK_MAIN();
