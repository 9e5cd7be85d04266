#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "core/memory/Heap.h"
#include "core/model/EingebauteRegelwerke.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/Auswertungsstand.h"
#include "support/SilentMessenger.h"
#include "support/WorkloadDirectory.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace tessarin;

namespace {

constexpr float kObjektabstand = 0.4f; // km
constexpr float kObjektlaenge = 0.05f; // km

// A work item with three positions per station every 25 m, sheets of 300 rows with five value
// columns, layers a little above their targets with every 41st surface course and every 53rd
// binder course too thin and every 97th binder value missing, and an object of 50 m every
// 400 m, every other one without measurements.
struct Workload {
    CBauleistung bauleistung;
    std::vector<CMesspunkt> points;
    std::vector<CAufmassblatt> aufmassblaetter;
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
    const int perAufmassblatt = 300;
    for (int first = 0; first < pointCount; first += perAufmassblatt) {
        CAufmassblatt s;
        s.Aufmassblatt_ID = first / perAufmassblatt;
        uint8_t sets[] = {15, 7, 3, 1, 8};
        std::copy(std::begin(sets), std::end(sets), s.MessType);
        w.aufmassblaetter.push_back(s);
        std::vector<CMessung> rows;
        for (int i = first; i < std::min(first + perAufmassblatt, pointCount); ++i) {
            CMessung m;
            m.Aufmassblatt_ID = s.Aufmassblatt_ID;
            m.LfdNr = static_cast<float>(i + 1);
            // Now and then a thin surface course, so that deduction lines are built.
            const float deckeUndBinder = i % 97 == 0 ? -1.0f : i % 53 == 0 ? 10.5f : 12.3f;
            float values[] = {32.5f, 22.4f, deckeUndBinder, i % 41 == 0 ? 3.2f : 4.1f, 10.0f};
            std::copy(std::begin(values), std::end(values), m.Schicht);
            m.Hoehe[0] = 100.5;
            rows.push_back(m);
        }
        w.rows.push_back(std::move(rows));
    }
    int nummer = 0;
    for (float anfang = 0.3f; anfang < bl.Station_Ende; anfang += kObjektabstand) {
        CBLObjekt o;
        o.Bauleistung_ID = 1;
        o.Name = "Objekt " + std::to_string(++nummer);
        o.Station_Anfang = anfang;
        o.Station_Ende = anfang + kObjektlaenge;
        o.Messwerte_erfassen = nummer % 2 == 1;
        w.objects.push_back(o);
    }
    return w;
}

// What the database does when the evaluation asks for the point list.
void buildPointList(const Workload& w, MesspunktList& list) {
    list.reset({w.bauleistung.SpAuswertung, w.bauleistung.Deckschicht_ID}, w.points.size());
    for (const CMesspunkt& point : w.points)
        list.addPoint(point);
    for (size_t i = 0; i < w.aufmassblaetter.size(); ++i)
        list.addAufmassblatt(w.aufmassblaetter[i], w.rows[i]);
}

// The deduction record of the workload: every single-value position switched on, with prices,
// so that the deduction pass builds and prices its lines.
CAbzugsberechnung abzugsrecord() {
    CAbzugsberechnung record;
    record.Bauleistung_ID = 1;
    record.Einzel_BS = record.Einzel_Decke = record.Einzel_DS = record.Einzel_Gesamt = record.Einzel_TS =
        record.Einzel_TS2 = true;
    record.AEP_DS = 12, record.AEP_BS = 10, record.AEP_TS = 8, record.AEP_TS2 = 8;
    record.Flaeche_GesamtesLos = 50000;
    return record;
}

// Hands out the records of the workload. Like the store's source, it keeps the point list of the
// work item, so the evaluation is measured without building it.
class BenchQuelle : public AuswertungsQuelle {
public:
    explicit BenchQuelle(const Workload& w) : m_w(w), m_objekte(w.objects), m_abzug(abzugsrecord()) {
        neuAufbauen();
    }

    // What the store does when the points or rows changed: the list it keeps is built again.
    void neuAufbauen() { buildPointList(m_w, m_punkte); }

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
    bool leseAbzugsberechnung(int32_t, CAbzugsberechnung& abzug) override {
        abzug = m_abzug;
        return true;
    }
    const MesspunktList& punktliste(const CBauleistung&) override { return m_punkte; }
    bool leseObjekte(int32_t, BLObjektList& objekte) override {
        objekte = m_objekte;
        return true;
    }

private:
    const Workload& m_w;
    MesspunktList m_punkte;
    BLObjektList m_objekte;
    CAbzugsberechnung m_abzug;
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

// The point list as the program builds it: read by the store from the encrypted working copy
// of a data directory whose work item has that many points.
void BM_PointListFromStore(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessarin-bench-punktliste";
    const bench::WorkloadIds ids =
        bench::writeWorkloadDirectory(dir.string(), static_cast<int>(state.range(0)));
    bench::SilentMessenger messenger;
    KeyValueProfile profile((dir / "profile.conf").string());
    TessarinRun run(messenger, profile);
    if (run.start(RunOptions{dir.string(), dir.string(), std::nullopt}) != StartResult::Started) {
        state.SkipWithError("Der Arbeitsbereich lässt sich nicht öffnen");
        return;
    }
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = ids.bauleistungId;
    MesspunktList list;
    if (!run.db().read(bauleistung) || !run.db().loadPointList(bauleistung, list)) {
        state.SkipWithError("Die Punktliste lässt sich nicht lesen");
        return;
    }
    for (auto _ : state) {
        run.db().loadPointList(bauleistung, list);
        benchmark::DoNotOptimize(list.entries().data());
    }
    run.close();
    std::filesystem::remove_all(dir);
}

// What the evaluation view and the deduction wizard compute once the point list is there: the
// full evaluation, the compensation set up on it, and the single-value deduction lines with
// every position switched on.
bool evaluateAll(AuswertungsQuelle& quelle, Auswertungsstand& stand) {
    bench::SilentMessenger messenger;
    if (!auswertungsstandBilden(quelle, messenger, 1, std::nullopt, stand))
        return false;
    benchmark::DoNotOptimize(stand.abzug->rechnung());
    return true;
}

void BM_Evaluate(benchmark::State& state) {
    Workload w = makeWorkload(static_cast<int>(state.range(0)));
    BenchQuelle quelle(w);
    // The evaluation view keeps its evaluation and evaluates again each time it is shown.
    Auswertungsstand stand;
    for (auto _ : state) {
        if (!evaluateAll(quelle, stand)) {
            state.SkipWithError("Die Bauleistung lässt sich nicht auswerten");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

// The whole path from the stored records: the point list built, then everything above.
void BM_PointListAndEvaluation(benchmark::State& state) {
    Workload w = makeWorkload(static_cast<int>(state.range(0)));
    BenchQuelle quelle(w);
    Auswertungsstand stand;
    for (auto _ : state) {
        quelle.neuAufbauen();
        if (!evaluateAll(quelle, stand)) {
            state.SkipWithError("Die Bauleistung lässt sich nicht auswerten");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Targets: ten times the points take at most twelve times as long for the whole path, and the
// evaluation with compensation and deduction lines takes at most three times as long as
// building its point list.
BENCHMARK(BM_BuildPointList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointListFromStore)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Evaluate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointListAndEvaluation)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The program keeps its large blocks in the heap; measured without that, the figures would
// show the kernel's page faults rather than the evaluation.
int main(int argc, char** argv) {
    keepLargeBlocksInHeap();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
