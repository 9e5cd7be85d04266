// 200 000 measurement rows added through CDb in one transaction, side by side with raw
// sqlite3 prepared inserts of the same rows in one transaction. The ratio of the two is what
// counts; both write the same encrypted file format.
#include "store/CDb.h"
#include "support/RawRows.h"
#include "support/SilentMessenger.h"

#include <benchmark/benchmark.h>

using namespace tessarin;

namespace {

using bench::SilentMessenger;

constexpr int kRows = 200000;

void BM_InsertThroughCDb(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = bench::freshDatabase("tessarin-bench-insert.mdb");
        SilentMessenger messenger;
        CDb cdb(messenger);
        cdb.open(path, bench::kBenchPassword);
        state.ResumeTiming();
        store::Transaction transaction(cdb.database());
        for (int i = 0; i < kRows; ++i) {
            CMessung m = bench::measurementRow(i);
            cdb.add(m);
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRawSqlite(benchmark::State& state) {
    bench::measureRawInserts(state, "tessarin-bench-insert.mdb", kRows);
}

} // namespace

BENCHMARK(BM_InsertThroughCDb)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
