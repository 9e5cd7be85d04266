#include "core/model/EingebauteRegelwerke.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/CAuswertung.h"

#include <benchmark/benchmark.h>

using namespace tessarin;

namespace {

constexpr int kObjekte = 50;

// A work item with three positions per station every 25 m, sheets of 300 rows with five value
// columns, every 97th BS value missing, and 50 objects of 200 m spread over the whole range,
// every other one without measurements.
struct Workload {
    CBauleistung bauleistung;
    std::vector<CMesspunkt> points;
    std::vector<CAufmassblatt> sheets;
    std::vector<std::vector<CMessung>> rows;
    std::vector<CBLObjekt> objects;
};

Workload makeWorkload(int pointCount) {
    Workload w;
    CBauleistung& bl = w.bauleistung;
    bl.Bauleistung_ID = 1;
    bl.ZTV_Asphalt_ID = 3, bl.ZTVT_ID = 1;
    bl.Deckschicht_ID = 12, bl.Binderschicht_ID = 3, bl.Tragschicht2_ID = 4, bl.Tragschicht_ID = 4;
    bl.Soll_Deckschicht = 4, bl.Soll_Abi1 = 8, bl.Soll_Tragschicht2 = 10, bl.Soll_Tragschicht = 10;
    bl.SpAuswertung = kSpSachsenAnhalt;
    bl.RautiefeOK = true, bl.Rautiefe = 1;
    const std::string positions[] = {"li", "mi", "re"};
    for (int i = 0; i < pointCount; ++i) {
        CMesspunkt p;
        p.Bauleistung_ID = 1;
        p.LfdNr = static_cast<float>(i + 1);
        p.Station = static_cast<float>((i / 3) * 0.025);
        p.LZA = positions[i % 3];
        w.points.push_back(p);
    }
    bl.Station_Ende = w.points.back().Station;
    const int perSheet = 300;
    for (int first = 0; first < pointCount; first += perSheet) {
        CAufmassblatt s;
        s.Aufmassblatt_ID = first / perSheet;
        uint8_t sets[] = {15, 7, 3, 1, 8};
        std::copy(std::begin(sets), std::end(sets), s.MessType);
        w.sheets.push_back(s);
        std::vector<CMessung> rows;
        for (int i = first; i < std::min(first + perSheet, pointCount); ++i) {
            CMessung m;
            m.Aufmassblatt_ID = s.Aufmassblatt_ID;
            m.LfdNr = static_cast<float>(i + 1);
            float values[] = {32.0f, 22.0f, i % 97 == 0 ? -1.0f : 12.0f, 4.1f, 10.0f};
            std::copy(std::begin(values), std::end(values), m.Schicht);
            m.Hoehe[0] = 100.5;
            rows.push_back(m);
        }
        w.rows.push_back(std::move(rows));
    }
    const float spacing = bl.Station_Ende / kObjekte;
    for (int i = 0; i < kObjekte; ++i) {
        CBLObjekt o;
        o.Bauleistung_ID = 1;
        o.Name = "Objekt " + std::to_string(i + 1);
        o.Station_Anfang = spacing * i + 0.01f;
        o.Station_Ende = o.Station_Anfang + 0.2f;
        o.Messwerte_erfassen = i % 2 == 0;
        w.objects.push_back(o);
    }
    return w;
}

// What the database does when the evaluation asks for the point list.
void buildPointList(const Workload& w, MesspunktList& list) {
    list.reset(w.points, {w.bauleistung.SpAuswertung, w.bauleistung.Deckschicht_ID});
    for (size_t i = 0; i < w.sheets.size(); ++i)
        list.addSheet(w.sheets[i], w.rows[i]);
}

// Hands out the records of the workload. Like the database, it keeps the point list of the work
// item, so the evaluation is measured without building it.
class BenchQuelle : public AuswertungsQuelle {
public:
    explicit BenchQuelle(const Workload& w) : m_w(w), m_objekte(w.objects) { buildPointList(w, m_punkte); }

    bool leseBauleistung(int32_t, CBauleistung& bl) override {
        bl = m_w.bauleistung;
        return true;
    }
    bool leseZTVA(int16_t id, CZTVAData& e) override {
        e = eingebauteZTVA()[id].daten;
        return true;
    }
    bool leseZTVT(int16_t id, CZTVTData& e) override {
        e = eingebauteZTVT()[id];
        return true;
    }
    bool leseTPD(int16_t, CTPDData&) override { return false; }
    bool leseAbrBereich(int16_t, CAbrBereich&) override { return false; }
    const MesspunktList& punktliste(const CBauleistung&) override { return m_punkte; }
    bool leseObjekte(int32_t, BLObjektList& objekte) override {
        objekte = m_objekte;
        return true;
    }

private:
    const Workload& m_w;
    MesspunktList m_punkte;
    BLObjektList m_objekte;
};

void BM_BuildPointList(benchmark::State& state) {
    Workload w = makeWorkload(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MesspunktList list;
        buildPointList(w, list);
        benchmark::DoNotOptimize(list.entries().data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Evaluate(benchmark::State& state) {
    Workload w = makeWorkload(static_cast<int>(state.range(0)));
    BenchQuelle quelle(w);
    // The evaluation view keeps its evaluation and evaluates again each time it is shown.
    CAuswertung auswertung;
    for (auto _ : state) {
        auswertung.auswerten(quelle, 1);
        benchmark::DoNotOptimize(auswertung.zeilen().size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Targets: ten times the points take at most twelve times as long, and the evaluation takes at
// most three times as long as building its point list.
BENCHMARK(BM_BuildPointList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
