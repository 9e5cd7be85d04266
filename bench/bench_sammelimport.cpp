// A laboratory moving in: 200 exchange files of 1 000 points each, imported by one
// `tessarin-cli import-edx FOLDER` against 200 calls of `tessarin-cli import-edx FILE`. Both
// start from the same empty encrypted master; the one run saves once, the single calls each
// start, check and save a run of their own.
#include "support/WorkloadDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tessarin;
namespace fs = std::filesystem;

namespace {

constexpr int kDateien = 200;
const fs::path kDir = fs::temp_directory_path() / "tessarin-bench-sammelimport";

std::string cli() {
    return TESSARIN_CLI;
}

void ausfuehren(benchmark::State& state, const std::string& befehl) {
    if (std::system(befehl.c_str()) != 0)
        state.SkipWithError(befehl.c_str());
}

// The folder of the 200 files: the export of a work item of 1 000 points, each under a name of
// its own.
const fs::path& ordner() {
    static const fs::path dateien = [] {
        bench::WorkloadIds ids = bench::writeWorkloadDirectory((kDir / "quelle").string(), 1000);
        const fs::path vorlage = kDir / "vorlage.edx";
        if (std::system((cli() + " --data-dir '" + (kDir / "quelle").string() + "' export-edx " +
                         std::to_string(ids.baumassnahmeId) + " '" + vorlage.string() +
                         "' --force >/dev/null")
                            .c_str()) != 0)
            std::abort();
        std::ifstream in(vorlage, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string beginn = "[**BEGIN BAUMASSNAHME**]\r\n";
        const size_t name = bytes.find(beginn) + beginn.size();
        const fs::path ziel = kDir / "dateien";
        fs::create_directories(ziel);
        for (int i = 0; i < kDateien; ++i) {
            char datei[32];
            std::snprintf(datei, sizeof datei, "f%03d.edx", i);
            std::ofstream(ziel / datei, std::ios::binary)
                << bytes.substr(0, name) << "Projekt " << i << bytes.substr(bytes.find(';', name));
        }
        return ziel;
    }();
    return dateien;
}

// An empty master for each round, made outside the measured time.
std::string leeresDatenverzeichnis(benchmark::State& state) {
    const fs::path daten = kDir / "ziel";
    fs::remove_all(daten);
    ausfuehren(state, cli() + " --data-dir '" + daten.string() + "' init >/dev/null");
    return daten.string();
}

void BM_SammelimportEinLauf(benchmark::State& state) {
    const fs::path& dateien = ordner();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string daten = leeresDatenverzeichnis(state);
        state.ResumeTiming();
        ausfuehren(state, cli() + " --data-dir '" + daten + "' import-edx '" + dateien.string() +
                              "' >/dev/null 2>&1");
    }
}

void BM_ZweihundertEinzelimporte(benchmark::State& state) {
    const fs::path& dateien = ordner();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string daten = leeresDatenverzeichnis(state);
        state.ResumeTiming();
        for (int i = 0; i < kDateien; ++i) {
            char datei[32];
            std::snprintf(datei, sizeof datei, "f%03d.edx", i);
            ausfuehren(state, cli() + " --data-dir '" + daten + "' import-edx '" +
                                  (dateien / datei).string() + "' >/dev/null 2>&1");
        }
    }
}

} // namespace

BENCHMARK(BM_SammelimportEinLauf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ZweihundertEinzelimporte)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
