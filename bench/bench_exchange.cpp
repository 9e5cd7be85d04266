// The exchange file of a project with 200 000 measurement rows: importing it (bytes to stored
// records, in one transaction) side by side with raw sqlite3 prepared inserts of the same rows
// in one transaction, and exporting it side by side with fwrite of the same bytes. The ratios
// are what counts.
#include "exchange/CDatei.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxImport.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"
#include "store/CDb.h"
#include "support/RawRows.h"
#include "support/SilentMessenger.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <sqlite3.h>

using namespace tessarin;
using bench::SilentMessenger;

namespace {

// This decider answers every name conflict with a default-constructed decision, so the import
// never waits for a choice.
class NoConflicts : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string&) override { return {}; }
};

constexpr int kRows = 200000;
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// The import and the raw inserts use the same file name.
std::string freshDatabase() {
    return bench::freshDatabase("tessarin-bench-exchange.mdb");
}

// One project, one work item, its sheets and the rows, as the program writes them.
const std::string& exchangeFileBytes() {
    // The bytes are built once, on the first call. The import, the export source and the fwrite
    // comparison all use them.
    static const std::string bytes = [] {
        CDatei file;
        // Each section is its begin marker, whatever fill appends, and its end marker.
        auto section = [&](const edx::Section& s, auto&& fill) {
            file.append(std::string(s.begin));
            fill();
            file.append(std::string(s.end));
        };
        file.append(std::string(edx::kVersionLine));
        section(edx::kBaumassnahmeSection, [&] {
            edx::EdxBaumassnahme baumassnahme;
            baumassnahme.record.Name = "B 27 Ortsdurchfahrt Süd";
            file.append(edx::baumassnahmeLine(baumassnahme));
        });
        section(edx::kBauleistungSection, [&] {
            edx::EdxBauleistung bauleistung;
            // Id 0 is the value the sheets below carry in Bauleistung_ID, which ties them to this
            // work item within the file.
            bauleistung.record.Bauleistung_ID = 0;
            bauleistung.record.Name = "Los 1";
            file.append(edx::bauleistungLine(bauleistung));
        });
        // These sections are still written, with their markers, but hold no lines.
        for (const edx::Section* empty :
             {&edx::kObjectSection, &edx::kAbrechnungsbereichSection, &edx::kPointSection})
            section(*empty, [] {});
        section(edx::kAufmassblattSection, [&] {
            // Integer division drops a remainder, so the + 1 gives the remaining rows a sheet as
            // well.
            for (int s = 0; s < kRows / bench::kRowsPerAufmassblatt + 1; ++s) {
                edx::EdxAufmassblatt aufmassblatt;
                aufmassblatt.record.Bauleistung_ID = 0;
                // Sheet ids start at 0, while their running numbers start at 1.
                aufmassblatt.record.Aufmassblatt_ID = s;
                aufmassblatt.record.LfdNr = static_cast<int16_t>(s + 1);
                file.append(edx::aufmassblattLine(aufmassblatt));
            }
        });
        section(edx::kRowSection, [&] {
            for (int i = 0; i < kRows; ++i)
                file.append(edx::rowLine(bench::measurementRow(i)));
        });
        std::string out;
        file.toBytes(out);
        return out;
    }();
    return bytes;
}

void BM_ImportExchangeFile(benchmark::State& state) {
    for (auto _ : state) {
        // Creating and opening the fresh database are left out of the timing. Only reading the
        // bytes and the import are measured.
        state.PauseTiming();
        std::string path = freshDatabase();
        SilentMessenger messenger;
        NoConflicts decider;
        CDb db(messenger);
        db.open(path, bench::kBenchPassword);
        state.ResumeTiming();
        CDatei file;
        file.setBytes(exchangeFileBytes());
        // Any outcome other than Imported marks the benchmark as failed.
        edx::ImportResult result = edx::importExchangeFile(db, messenger, decider, file);
        if (result.outcome != edx::ImportOutcome::Imported)
            state.SkipWithError("Import fehlgeschlagen");
    }
    // The rate is reported in measurement rows per second: 200 000 per iteration.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRowsRawSqlite(benchmark::State& state) {
    bench::measureRawInserts(state, "tessarin-bench-exchange.mdb", kRows);
}

// A database holding the imported project, for the export.
struct ExportSource {
    // messenger is declared before db, so it exists when db receives it here. The project is
    // imported once, and its id is kept for the export.
    ExportSource() : db(messenger) {
        db.open(freshDatabase(), bench::kBenchPassword);
        NoConflicts decider;
        CDatei file;
        file.setBytes(exchangeFileBytes());
        baumassnahmeId = edx::importExchangeFile(db, messenger, decider, file).baumassnahmeId;
    }
    SilentMessenger messenger;
    CDb db;
    int32_t baumassnahmeId = kNoId;
};

void BM_ExportExchangeFile(benchmark::State& state) {
    // The source is built outside the loop, so only building and writing the file are timed.
    ExportSource source;
    const std::string path = tempPath("tessarin-bench-export.edx");
    for (auto _ : state) {
        CDatei file(path);
        if (!edx::buildExchangeFile(source.db, source.baumassnahmeId, file) || !file.write())
            state.SkipWithError("Export fehlgeschlagen");
    }
    // The byte rate is counted against the size of the imported bytes, the same figure that
    // BM_FwriteSameBytes uses.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(exchangeFileBytes().size()));
}

// The least an export has to do before writing: read the same rows with a raw sqlite3 prepared
// statement, every column, in the order the file has them.
void BM_ReadRowsRawSqlite(benchmark::State& state) {
    ExportSource source;
    // This is the raw handle of the same database the export reads.
    sqlite3* db = source.db.database().handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, Schicht4, "
            "Schicht5, HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse FROM Messung "
            "ORDER BY Aufmassblatt_ID, LfdNr",
            -1, &st, nullptr);
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Adding up the column values forces every value to be read.
            sum += static_cast<double>(sqlite3_column_int64(st, 0)) + sqlite3_column_double(st, 1);
            benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
            // Columns 3 to 13 are the eleven numeric columns, from Schicht1 through LageZurAchse.
            for (int c = 3; c < 14; ++c)
                sum += sqlite3_column_double(st, c);
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FwriteSameBytes(benchmark::State& state) {
    const std::string& bytes = exchangeFileBytes();
    const std::string path = tempPath("tessarin-bench-fwrite.edx");
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

} // namespace

// Every benchmark here runs exactly three iterations.
BENCHMARK(BM_ImportExchangeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertRowsRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportExchangeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadRowsRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
