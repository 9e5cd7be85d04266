#pragma once

// What the store benchmarks compare against: measurement rows written by raw sqlite3 prepared
// inserts in one transaction, into a keyed database with the program's schema.
#include "core/model/BaumassnahmeRecords.h"
#include "store/Schema.h"
#include "store/Sqlite.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace tessarin::bench {

inline constexpr int kRowsPerAufmassblatt = 300;
inline constexpr const char* kBenchPassword = "quappe";

// An empty database with the program's tables in the temporary directory, replacing an old one.
inline std::string freshDatabase(const char* fileName) {
    std::string path = (std::filesystem::temp_directory_path() / fileName).string();
    std::filesystem::remove(path);
    store::Database db;
    db.open(path, kBenchPassword, {.exclusive = true, .create = true});
    store::createSchema(db);
    return path;
}

// Row i of a work item whose sheets hold 300 rows each: four layer columns, now and then a remark.
inline CMessung measurementRow(int i) {
    CMessung m;
    m.Aufmassblatt_ID = i / kRowsPerAufmassblatt;
    m.LfdNr = static_cast<float>(i + 1);
    const float values[] = {4.2f, 10.3f, 20.5f, 30.5f};
    std::copy(std::begin(values), std::end(values), m.Schicht);
    m.Bemerkungen = i % 50 == 0 ? "Kern entnommen" : "";
    return m;
}

// The database opened as the program opens it: keyed, exclusive.
inline sqlite3* openRaw(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, kBenchPassword, static_cast<int>(std::char_traits<char>::length(kBenchPassword)));
    // The program's new databases have 4 KiB pages; without saying so the file does not read.
    sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    return db;
}

// Rows 0 to count - 1 in one transaction through one prepared statement.
inline void insertRowsRaw(sqlite3* db, int count) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, "
        "Schicht4, Schicht5, HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        -1, &st, nullptr);
    for (int i = 0; i < count; ++i) {
        const CMessung m = measurementRow(i);
        sqlite3_bind_int64(st, 1, m.Aufmassblatt_ID);
        sqlite3_bind_double(st, 2, m.LfdNr);
        sqlite3_bind_text(st, 3, m.Bemerkungen.c_str(), -1, SQLITE_TRANSIENT);
        for (int c = 0; c < kValueColumns; ++c)
            sqlite3_bind_double(st, 4 + c, m.Schicht[c]);
        for (int h = 0; h < kHeights; ++h)
            sqlite3_bind_double(st, 9 + h, m.Hoehe[h]);
        sqlite3_bind_int64(st, 14, m.LageZurAchse);
        // A yardstick that failed silently would make every ratio against it meaningless.
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "Rohes Einfügen fehlgeschlagen: %s\n", sqlite3_errmsg(db));
            std::abort();
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The yardstick benchmark: `count` rows inserted raw into a fresh database per iteration; only
// the inserts are timed.
inline void measureRawInserts(benchmark::State& state, const char* fileName, int count) {
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshDatabase(fileName));
        state.ResumeTiming();
        insertRowsRaw(db, count);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace tessarin::bench
