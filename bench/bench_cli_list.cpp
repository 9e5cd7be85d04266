// `tessarin-cli list` on a data directory whose database holds a work item of 50 000 points,
// side by side with the sqlcipher shell opening the same file and counting the rows of its
// tables. Both are whole processes with the same key derivation, so the ratio shows what the
// run adds: the working copy, the checks on opening and the listing.
#include "support/WorkloadDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

const fs::path kDir = fs::temp_directory_path() / "tessarin-bench-list";

const fs::path& dataDirectory() {
    static const fs::path dir = [] {
        bench::writeWorkloadDirectory(kDir.string(), 50000);
        return kDir;
    }();
    return dir;
}

void runCommand(benchmark::State& state, const std::string& command) {
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError(command.c_str());
}

void BM_CliList(benchmark::State& state) {
    runCommand(state,
               std::string(TESSARIN_CLI) + " --data-dir '" + dataDirectory().string() + "' list >/dev/null");
}

void BM_SqlcipherCount(benchmark::State& state) {
    runCommand(state, "sqlcipher '" + (dataDirectory() / "Tessarin.mdb").string() +
                          "' \"PRAGMA key='quappe'; PRAGMA cipher_page_size=4096; "
                          "SELECT count(*) FROM Baumassnahme; "
                          "SELECT count(*) FROM Bauleistung; SELECT count(*) FROM Messpunkt; "
                          "SELECT count(*) FROM Messung;\" >/dev/null");
}

} // namespace

BENCHMARK(BM_CliList)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SqlcipherCount)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

BENCHMARK_MAIN();
