// 200 000 measurement rows added through CDb in one transaction, side by side with raw
// sqlite3 prepared inserts of the same rows in one transaction. The ratio of the two is what
// counts; both write the same encrypted file format.
#include "support/SilentMessenger.h"
#include "store/CDb.h"
#include "store/Schema.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sqlite3.h>

using namespace tessarin;

namespace {

using bench::SilentMessenger;

constexpr int kRows = 200000;

std::string freshDatabase() {
    std::string path = (std::filesystem::temp_directory_path() / "tessarin-bench-insert.mdb").string();
    std::filesystem::remove(path);
    store::Database db;
    db.open(path, "quappe", {.exclusive = true, .create = true});
    store::createSchema(db);
    return path;
}

CMessung rowFor(int i) {
    CMessung m;
    m.Aufmassblatt_ID = i / 300;
    m.LfdNr = static_cast<float>(i + 1);
    m.Schicht[0] = 30.5f;
    m.Schicht[1] = 24.0f;
    m.Schicht[2] = 8.1f;
    m.Schicht[3] = 4.2f;
    m.Bemerkungen = i % 50 == 0 ? "Riss" : "";
    return m;
}

void BM_InsertThroughCDb(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = freshDatabase();
        SilentMessenger messenger;
        CDb cdb(messenger);
        cdb.open(path, "quappe");
        state.ResumeTiming();
        store::Transaction transaction(cdb.database());
        for (int i = 0; i < kRows; ++i) {
            CMessung m = rowFor(i);
            cdb.add(m);
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRawSqlite(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = freshDatabase();
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_key(db, "quappe", 6);
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, "
                           "Schicht4, Schicht5, HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            CMessung m = rowFor(i);
            sqlite3_bind_int64(st, 1, m.Aufmassblatt_ID);
            sqlite3_bind_double(st, 2, m.LfdNr);
            sqlite3_bind_text(st, 3, m.Bemerkungen.c_str(), -1, SQLITE_TRANSIENT);
            for (int c = 0; c < 5; ++c)
                sqlite3_bind_double(st, 4 + c, m.Schicht[c]);
            for (int h = 0; h < 5; ++h)
                sqlite3_bind_double(st, 9 + h, m.Hoehe[h]);
            sqlite3_bind_int64(st, 14, m.LageZurAchse);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BM_InsertThroughCDb)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
