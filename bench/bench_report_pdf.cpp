// Writing the evaluation report of a 2 000-point work item (72 pages) as PDF, against drawing the
// same pages on the recording canvas, which leaves only the report's own layout work, and against
// writing them through Qt's PDF engine.
#include "app/DbAuswertungsQuelle.h"
#include "dbmaint/NewDatabase.h"
#include "evaluation/CAuswertung.h"
#include "reports/Berichtsauftrag.h"
#include "reports/RecordingCanvas.h"
#include "reports/qt/Druckschleife.h"
#include "reports/qt/PdfAusgabe.h"
#include "reports/qt/QtAnwendung.h"
#include "store/CDb.h"
#include "support/SilentMessenger.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace tessarin;

namespace {

constexpr int kPunkte = 2000;
const char* const kKennwort = "quappe";

// A work item of surface, binder and two base courses with three positions per station every
// 20 m, some values below their limits and a remark now and then, stored through CDb.
struct Baustelle {
    Baustelle() {
        char vorlage[] = "/tmp/tessarin-bench-XXXXXX";
        verzeichnis = mkdtemp(vorlage);
        // The PDFs go to memory where the machine has a folder there: the sync at the end of a
        // file then costs nothing, and what is measured is the writing, not the disk.
        char ablage[] = "/dev/shm/tessarin-bench-XXXXXX";
        ausgabe = mkdtemp(ablage) ? ablage : verzeichnis;
        const std::string pfad = verzeichnis + "/Tessarin.mdb";
        if (!createDatabase(pfad, kKennwort) || !db.open(pfad, kKennwort))
            std::abort();
        CBaumassnahme projekt;
        projekt.Name = "B 27 Ortsdurchfahrt";
        CBauleistung bl;
        if (!db.add(projekt))
            std::abort();
        bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
        bl.Name = "Los 1 Fahrbahn";
        bl.ZTV_Asphalt_ID = 3, bl.ZTVT_ID = 1;
        bl.Deckschicht_ID = 12, bl.Binderschicht_ID = 3, bl.Tragschicht2_ID = 4, bl.Tragschicht_ID = 4;
        bl.Soll_Deckschicht = 4, bl.Soll_Abi1 = 8, bl.Soll_Tragschicht2 = 10, bl.Soll_Tragschicht = 10;
        if (!db.add(bl))
            std::abort();
        CAufmassblatt blatt;
        blatt.Bauleistung_ID = bl.Bauleistung_ID;
        const uint8_t spalten[] = {1, 2, 8, 4, 0};
        std::copy(std::begin(spalten), std::end(spalten), blatt.MessType);
        store::Transaction transaktion(db.database());
        if (!db.add(blatt))
            std::abort();
        const char* lagen[] = {"li", "mi", "re"};
        for (int i = 0; i < kPunkte; ++i) {
            CMesspunkt punkt;
            punkt.Bauleistung_ID = bl.Bauleistung_ID;
            punkt.LfdNr = static_cast<float>(i + 1);
            punkt.Station = 12.0f + (i / 3) * 0.02f;
            punkt.LZA = lagen[i % 3];
            CMessung messung;
            messung.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
            messung.LfdNr = punkt.LfdNr;
            const float werte[] = {i % 41 == 0 ? 2.9f : 4.2f, 8.3f, i % 53 == 0 ? -1.0f : 10.4f, 9.8f, 0};
            std::copy(std::begin(werte), std::end(werte), messung.Schicht);
            if (i % 17 == 0)
                messung.Bemerkungen = "Kernbohrung entnommen, Schichtgrenze undeutlich";
            if (!db.add(punkt) || !db.add(messung))
                std::abort();
        }
        if (!transaktion.commit())
            std::abort();
        DbAuswertungsQuelle quelle(db);
        if (!auswertung.auswerten(quelle, bl.Bauleistung_ID))
            std::abort();
        Druckeinstellungen einstellungen;
        einstellungen.optionen.problemwerteMarkieren = true;
        auftrag = auswertungAuftrag(db, einstellungen, auswertung);
        if (!auftrag)
            std::abort();
    }
    ~Baustelle() {
        std::filesystem::remove_all(verzeichnis);
        std::filesystem::remove_all(ausgabe);
    }

    std::string verzeichnis;
    std::string ausgabe;
    bench::SilentMessenger messenger;
    CDb db{messenger};
    CAuswertung auswertung;
    std::optional<Berichtsauftrag> auftrag;
};

Baustelle& baustelle() {
    static Baustelle b;
    return b;
}

void BM_AuswertungAlsPdf(benchmark::State& state) {
    Baustelle& b = baustelle();
    const std::string pdf = b.ausgabe + "/Auswertung.pdf";
    for (auto _ : state)
        if (!pdfSchreiben(*b.auftrag, pdf, b.messenger))
            state.SkipWithError("PDF nicht geschrieben");
    state.SetItemsProcessed(state.iterations() * b.auftrag->seiten);
    state.counters["Seiten"] = b.auftrag->seiten;
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
}
BENCHMARK(BM_AuswertungAlsPdf)->Unit(benchmark::kMillisecond);

// The same file through Qt's PDF engine, as the printer path draws it (QtCanvas on a QPrinter),
// synced to the disk like the writer's: the reference the writer is measured against.
void BM_AuswertungAlsQtPdf(benchmark::State& state) {
    Baustelle& b = baustelle();
    const std::string pdf = b.ausgabe + "/Qt.pdf";
    for (auto _ : state) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(pdf));
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        QPainter painter(&drucker);
        if (seitenDrucken(*b.auftrag, drucker, painter) != Seitenlauf::Gezeichnet || !painter.end())
            state.SkipWithError("PDF nicht geschrieben");
        const int fd = ::open(pdf.c_str(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
}
BENCHMARK(BM_AuswertungAlsQtPdf)->Unit(benchmark::kMillisecond);

void BM_AuswertungAufgezeichnet(benchmark::State& state) {
    Baustelle& b = baustelle();
    const reports::Rect a4{0, 0, 2000, -2870};
    for (auto _ : state)
        for (int seite = 1; seite <= b.auftrag->seiten; ++seite) {
            reports::RecordingCanvas canvas(reports::Units::TenthMm);
            b.auftrag->seite(canvas, a4, seite);
            benchmark::DoNotOptimize(canvas.texts.data());
        }
    state.SetItemsProcessed(state.iterations() * b.auftrag->seiten);
}
BENCHMARK(BM_AuswertungAufgezeichnet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    reports::QtAnwendung qt;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
