// A 1 000-row sheet that grows by 100 rows, at the front of a work item of 50 000 points:
// stored through saveAufmassblatt (later points moved with a few statements), side by side with raw
// sqlite3 statements that make the same changes row by row. Each iteration is rolled back
// while the clock is stopped, so every one starts from the same 50 000 points.
#include "store/AufmassblattStore.h"
#include "store/CDb.h"
#include "store/Schema.h"
#include "support/RawRows.h"
#include "support/SilentMessenger.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sqlite3.h>

using namespace tessarin;

namespace {

using bench::SilentMessenger;

constexpr int kAufmassblaetter = 50;
constexpr int kRowsPerAufmassblatt = 1000;
constexpr int kGrowth = 100;
constexpr const char* kPassword = "quappe";

// Sheet s gets stations s + i/1000, so sheet 0, row 5 gives 0.005. Positions alternate re and li
// from row 0, and every row gets the same two layer values.
std::vector<AufmassblattRow> aufmassblattRows(int aufmassblatt, int count) {
    std::vector<AufmassblattRow> rows(count);
    for (int i = 0; i < count; ++i) {
        rows[i].punkt.Station = static_cast<float>(aufmassblatt) + static_cast<float>(i) / 1000.0f;
        rows[i].punkt.LZA = i % 2 ? "li" : "re";
        rows[i].messung.Schicht[0] = 4.0f;
        rows[i].messung.Schicht[1] = 12.5f;
    }
    return rows;
}

// The work item 0 with its 50 sheets (identifiers 0 to 49) of 1 000 points each, made once.
const std::string& database() {
    // The file is built on the first call only, starting from an empty file. The inner scope
    // closes the handle that created the schema before CDb opens the same file.
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "tessarin-bench-sheet.mdb").string();
        std::filesystem::remove(file);
        {
            store::Database db;
            db.open(file, kPassword, {.exclusive = true, .create = true});
            store::createSchema(db);
        }
        SilentMessenger messenger;
        CDb cdb(messenger);
        cdb.open(file, kPassword);
        CBauleistung bauleistung;
        cdb.add(bauleistung);
        for (int s = 0; s < kAufmassblaetter; ++s) {
            CAufmassblatt aufmassblatt;
            aufmassblatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
            aufmassblatt.LfdNr = static_cast<int16_t>(s + 1);
            // Each sheet's 1 000 rows go in through the same call that the first benchmark times.
            saveAufmassblatt(cdb, aufmassblatt, aufmassblattRows(s, kRowsPerAufmassblatt));
        }
        return file;
    }();
    return path;
}

void BM_GrowAufmassblattThroughSaveAufmassblatt(benchmark::State& state) {
    SilentMessenger messenger;
    CDb cdb(messenger);
    cdb.open(database(), kPassword);
    // Sheet 0's 1 000 stored rows plus 100 more, the same in every iteration.
    const std::vector<AufmassblattRow> rows = aufmassblattRows(0, kRowsPerAufmassblatt + kGrowth);
    CAufmassblatt first;
    first.Aufmassblatt_ID = 0;
    cdb.read(first);
    for (auto _ : state) {
        // The transaction is held in an optional so it can be destroyed uncommitted, and so rolled
        // back, while the clock is paused rather than at the end of the loop body while the clock
        // runs.
        std::optional<store::Transaction> undo(std::in_place, cdb.database());
        // A fresh copy of the sheet read once, so each save starts from the same record.
        CAufmassblatt aufmassblatt = first;
        if (!saveAufmassblatt(cdb, aufmassblatt, rows))
            state.SkipWithError("saveSheet failed");
        state.PauseTiming();
        undo.reset();
        state.ResumeTiming();
    }
}

// Steps once and requires SQLITE_DONE, then resets the statement for its next use. Bindings stay
// in place until the next bind overwrites them.
void run(sqlite3_stmt* st) {
    // A yardstick that failed silently would make the ratio against it meaningless.
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "Rohes Schreiben fehlgeschlagen: %s\n", sqlite3_errmsg(sqlite3_db_handle(st)));
        std::abort();
    }
    sqlite3_reset(st);
}

void BM_GrowAufmassblattRawSqliteRowByRow(benchmark::State& state) {
    database();
    sqlite3* db = bench::openRaw(database());
    sqlite3_stmt *movePoint = nullptr, *moveRow = nullptr, *updatePoint = nullptr, *insertPoint = nullptr,
                 *updateRow = nullptr, *insertRow = nullptr;
    // Each statement is prepared once, outside the loop, and reused through run. The move
    // statements shift numbers, and the update and insert pairs write sheet 0.
    sqlite3_prepare_v2(db, "UPDATE Messpunkt SET LfdNr = ?1 WHERE Bauleistung_ID = 0 AND LfdNr = ?2", -1,
                       &movePoint, nullptr);
    sqlite3_prepare_v2(db, "UPDATE Messung SET LfdNr = ?1 WHERE Aufmassblatt_ID = ?3 AND LfdNr = ?2", -1,
                       &moveRow, nullptr);
    sqlite3_prepare_v2(db,
                       "UPDATE Messpunkt SET Station = ?2, LZA = ?3, Bemerkungen = '' "
                       "WHERE Bauleistung_ID = 0 AND LfdNr = ?1",
                       -1, &updatePoint, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Bemerkungen) "
                       "VALUES (0, ?1, ?2, ?3, '')",
                       -1, &insertPoint, nullptr);
    sqlite3_prepare_v2(
        db, "UPDATE Messung SET Schicht1 = ?2, Schicht2 = ?3 WHERE Aufmassblatt_ID = 0 AND LfdNr = ?1", -1,
        &updateRow, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Schicht2) VALUES (0, ?1, ?2, ?3)", -1,
        &insertRow, nullptr);
    const std::vector<AufmassblattRow> rows = aufmassblattRows(0, kRowsPerAufmassblatt + kGrowth);
    // 50 sheets of 1 000 rows: 50 000 points before the growth.
    constexpr int kPoints = kAufmassblaetter * kRowsPerAufmassblatt;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Highest numbers first, so no number is taken while it moves.
        for (int n = kPoints; n > kRowsPerAufmassblatt; --n) {
            // Point and row n move up by 100: 50 000 becomes 50 100 and 1 001 becomes 1 101, which
            // frees the numbers 1 001 to 1 100 for the new rows of sheet 0.
            sqlite3_bind_int64(movePoint, 1, n + kGrowth);
            sqlite3_bind_int64(movePoint, 2, n);
            run(movePoint);
            sqlite3_bind_int64(moveRow, 1, n + kGrowth);
            sqlite3_bind_int64(moveRow, 2, n);
            // Row n belongs to sheet (n - 1) / 1000: n = 1 001 gives sheet 1, and n = 50 000 gives
            // sheet 49.
            sqlite3_bind_int64(moveRow, 3, (n - 1) / kRowsPerAufmassblatt);
            run(moveRow);
        }
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            // Rows 0 to 999 overwrite numbers 1 to 1 000, and rows 1 000 to 1 099 are inserted as
            // 1 001 to 1 100.
            const bool exists = i < kRowsPerAufmassblatt;
            sqlite3_stmt* point = exists ? updatePoint : insertPoint;
            sqlite3_bind_int64(point, 1, i + 1);
            sqlite3_bind_double(point, 2, rows[i].punkt.Station);
            // SQLITE_TRANSIENT makes sqlite copy the text before the bind returns.
            sqlite3_bind_text(point, 3, rows[i].punkt.LZA.c_str(), -1, SQLITE_TRANSIENT);
            run(point);
            sqlite3_stmt* row = exists ? updateRow : insertRow;
            sqlite3_bind_int64(row, 1, i + 1);
            sqlite3_bind_double(row, 2, rows[i].messung.Schicht[0]);
            sqlite3_bind_double(row, 3, rows[i].messung.Schicht[1]);
            run(row);
        }
        state.PauseTiming();
        // Undoes the whole iteration outside the measured time, so the next one again starts from
        // 50 000 points.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    // All six statements are finalized before the connection closes.
    for (sqlite3_stmt* st : {movePoint, moveRow, updatePoint, insertPoint, updateRow, insertRow})
        sqlite3_finalize(st);
    sqlite3_close(db);
}

} // namespace

// A fixed five iterations for each benchmark, since every iteration shifts the 49 000 points that
// follow sheet 0.
BENCHMARK(BM_GrowAufmassblattThroughSaveAufmassblatt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GrowAufmassblattRawSqliteRowByRow)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
