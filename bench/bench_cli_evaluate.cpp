// `tessarin-cli evaluate` as a user runs it, on a data directory with one work item of 100 000
// points, side by side with the sqlcipher shell reading every column of the same measurement
// rows and measuring points from the same file (aggregated, so that the shell prints nothing).
// Both are whole processes with the same key derivation. The shell scans whole tables; the
// program has to find a work item's rows through their keys, which the shell does in a third
// run for comparison. Then `--json evaluate` against writing
// the same number of bytes with fwrite, which is what its extra time is measured by.
#include "support/WorkloadDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

const fs::path kDir = fs::temp_directory_path() / "tessarin-bench-evaluate";

struct Workload {
    fs::path data = kDir / "data";
    std::string bauleistung;
};

const Workload& workload() {
    static const Workload w = [] {
        fs::remove_all(kDir);
        Workload made;
        made.bauleistung =
            std::to_string(bench::writeWorkloadDirectory(made.data.string(), 100000).bauleistungId);
        return made;
    }();
    return w;
}

std::string shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The shell has to be told the page size of the encrypted file.
std::string sqlcipher(const std::string& sql) {
    return "sqlcipher '" + (workload().data / "Tessarin.mdb").string() +
           "' \"PRAGMA key='quappe'; PRAGMA cipher_page_size=4096; " + sql + "\"";
}

// "SELECT count(*), max(a), max(b), ... FROM table WHERE ..." over every column of the table, so
// that each value is read.
std::string everyColumn(const std::string& table, const std::string& where = "") {
    // "cid|name|type|notnull|default|pk" per column.
    std::istringstream lines(shell(sqlcipher("PRAGMA table_info(" + table + ");")));
    std::string sql, line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find('|'), second = line.find('|', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string column = line.substr(first + 1, second - first - 1);
        sql += (sql.empty() ? "" : ", ") + ("max(\\\"" + column + "\\\")");
    }
    return "SELECT count(*), " + sql + " FROM \\\"" + table + "\\\"" + where + ";";
}

void run(benchmark::State& state, const std::string& command) {
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError(command.c_str());
}

std::string cli(const std::string& options) {
    return std::string(TESSARIN_CLI) + " --data-dir '" + workload().data.string() + "' " + options +
           " evaluate " + workload().bauleistung + " >/dev/null";
}

void BM_CliEvaluate(benchmark::State& state) {
    run(state, cli(""));
}

void BM_SqlcipherReadsTheRows(benchmark::State& state) {
    run(state, sqlcipher(everyColumn("Messung") + " " + everyColumn("Messpunkt")) + " >/dev/null");
}

void BM_SqlcipherReadsTheRowsByKey(benchmark::State& state) {
    const std::string bauleistung = workload().bauleistung;
    run(state, sqlcipher(everyColumn("Messung", " WHERE Aufmassblatt_ID IN (SELECT Aufmassblatt_ID FROM "
                                                "Aufmassblatt WHERE Bauleistung_ID = " +
                                                    bauleistung + ")") +
                         " " + everyColumn("Messpunkt", " WHERE Bauleistung_ID = " + bauleistung)) +
                   " >/dev/null");
}

void BM_CliEvaluateJson(benchmark::State& state) {
    run(state, cli("--json"));
}

// As many bytes as --json writes, written with fwrite into a file and closed.
void BM_FwriteJsonBytes(benchmark::State& state) {
    static const std::string bytes =
        shell(std::string(TESSARIN_CLI) + " --data-dir '" + workload().data.string() + "' --json evaluate " +
              workload().bauleistung);
    const std::string file = (kDir / "fwrite.json").string();
    for (auto _ : state) {
        FILE* out = std::fopen(file.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0)
            state.SkipWithError("fwrite");
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

} // namespace

BENCHMARK(BM_CliEvaluate)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_SqlcipherReadsTheRows)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_SqlcipherReadsTheRowsByKey)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_CliEvaluateJson)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_FwriteJsonBytes)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

BENCHMARK_MAIN();
