/*
 * Times building a MesspunktList from generated data. makeWorkload builds the points, sheets and
 * rows once, before the timed loop. Each iteration then resets a fresh list with all points and
 * adds every sheet with its rows in the order they were made. It runs at 10 000 and 100 000
 * points, and the complexity fit is taken against the point count.
 */
#include "core/model/MesspunktList.h"

#include <benchmark/benchmark.h>

using namespace tessarin;

namespace {

// A work item with three positions per station, sheets of 300 rows with five value columns.
struct Workload {
    std::vector<CMesspunkt> points;
    std::vector<CAufmassblatt> sheets;
    std::vector<std::vector<CMessung>> rows;
};

Workload makeWorkload(int pointCount) {
    Workload w;
    const std::string positions[] = {"li", "mi", "re"};
    for (int i = 0; i < pointCount; ++i) {
        CMesspunkt p;
        p.Bauleistung_ID = 1;
        p.LfdNr = static_cast<float>(i + 1);
        // Integer division puts three points on one station: i = 0..2 give 0, and i = 3..5 give
        // 0.025.
        p.Station = static_cast<float>((i / 3) * 0.025);
        p.LZA = positions[i % 3];
        w.points.push_back(p);
    }
    const int perSheet = 300;
    for (int first = 0; first < pointCount; first += perSheet) {
        CAufmassblatt s;
        s.Aufmassblatt_ID = first / perSheet;
        uint8_t sets[] = {15, 7, 3, 1, 8};
        std::copy(std::begin(sets), std::end(sets), s.MessType);
        w.sheets.push_back(s);
        std::vector<CMessung> rows;
        // The last sheet takes only what is left: 10 000 points make 34 sheets, the last of them
        // with 100 rows.
        for (int i = first; i < std::min(first + perSheet, pointCount); ++i) {
            CMessung m;
            m.Aufmassblatt_ID = s.Aufmassblatt_ID;
            m.LfdNr = static_cast<float>(i + 1);
            float values[] = {30.0f, 24.0f, 8.0f, 4.0f, 6.0f};
            std::copy(std::begin(values), std::end(values), m.Schicht);
            rows.push_back(m);
        }
        w.rows.push_back(std::move(rows));
    }
    return w;
}

void BM_BuildPointList(benchmark::State& state) {
    Workload w = makeWorkload(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MesspunktList list;
        list.reset(w.points, {kSpSchleswigHolstein, 0});
        for (size_t i = 0; i < w.sheets.size(); ++i)
            list.addSheet(w.sheets[i], w.rows[i]);
        benchmark::DoNotOptimize(list.entries().data());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_BuildPointList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
