// The thickness chart reads its series from the evaluation and marks what the evaluation marked.
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "reports/Dickendiagramm.h"
#include "reports/RecordingCanvas.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace tessarin;
using namespace tessarin::reports;

namespace {

// Three measuring points feed the evaluation; the deck layer value 2.5 at station 1.1 is the only
// one expected below its single-value limit.
TEST(Dickendiagramm, SeriesOfTheLayersWithATargetAndTheirMarkedPoints) {
    test::SpeicherQuelle quelle;
    quelle.messpunkt(1, 1.0f, {.DS = 4.2f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.messpunkt(2, 1.1f, {.DS = 2.5f, .BS = 4.1f, .TS1 = 10.2f});
    quelle.messpunkt(3, 1.2f, {.DS = 4.0f, .BS = 3.9f, .TS1 = 9.9f});
    CAuswertung auswertung;
    ASSERT_TRUE(auswertung.auswerten(quelle, 1));
    const std::vector<Diagrammreihe> reihen = diagrammreihen(auswertung);
    std::vector<std::string> titel;
    for (const Diagrammreihe& r : reihen)
        titel.push_back(r.titel);
    EXPECT_EQ(titel, (std::vector<std::string>{"Deckschicht", "Binderschicht", "Decke", "Tragschicht 1",
                                               "Decke + Tragschicht"}));
    const Diagrammreihe& ds = reihen[0];
    EXPECT_DOUBLE_EQ(ds.soll, 4.0);
    // The chart takes its limit from the evaluation's column, read back the same way, so chart and
    // table show the same number.
    EXPECT_DOUBLE_EQ(ds.grenzeEinzel, readBack(auswertung.spalte(kSpalteDS).Grenzdicke_Einzel));
    ASSERT_EQ(ds.punkte.size(), 3u);
    // The station is compared with 1.1f, not 1.1, because the chart carries the float measuring
    // station.
    EXPECT_DOUBLE_EQ(ds.punkte[1].station, 1.1f);
    EXPECT_DOUBLE_EQ(ds.punkte[1].wert, 2.5);
    EXPECT_TRUE(ds.punkte[1].unterGrenze);
    EXPECT_FALSE(ds.punkte[0].unterGrenze);

    // A billing area narrows the chart as it narrows the table.
    auswertung.bereichWaehlen(1, 2);
    // After choosing area 1 to 2, only two of the three points remain in the first series.
    EXPECT_EQ(diagrammreihen(auswertung)[0].punkte.size(), 2u);

    RecordingCanvas canvas(Units::TenthMm);
    // reihen was taken before the area was chosen, so it still holds three points per series; the
    // chart is drawn in tenths of a millimetre into a box from y 0 down to -2700.
    dickendiagrammZeichnen(canvas, {0, 0, 1850, -2700}, reihen);
    int rot = 0;
    for (const auto& f : canvas.fills)
        rot += f.colour == Rgb{220, 0, 0};
    int markiert = 0;
    for (const Diagrammreihe& r : reihen)
        for (const Diagrammpunkt& p : r.punkte)
            markiert += p.unterGrenze;
    // Every marked point across all series must produce exactly one fill in the red 220, 0, 0, and
    // nothing else may use that red.
    EXPECT_EQ(rot, markiert);
    EXPECT_TRUE(canvas.drew("Deckschicht"));
    EXPECT_TRUE(canvas.drew("Soll 4,00"));
}

} // namespace

namespace {

TEST(Dickendiagramm, NumbersWithTheDecimalCommaAndStationsInTheWorkItemsForm) {
    // Each tuple gives the station form, the label expected for station 1.1, and the dotted form
    // that must never appear.
    for (const auto& [form, station, ohne] : {std::tuple{StationForm::Plus, "1 + 100", "1.100"},
                                              std::tuple{StationForm::Decimal, "1,100", "1.100"}}) {
        Diagrammreihe reihe;
        reihe.titel = "Deckschicht";
        reihe.stationsform = form;
        reihe.soll = 4.0;
        reihe.grenzeEinzel = 3.2;
        reihe.punkte = {{1.0, 4.2, false}, {1.1, 3.9, false}, {1.2, 4.0, false}};
        RecordingCanvas canvas(Units::TenthMm);
        dickendiagrammZeichnen(canvas, {0, 0, 1850, -2700}, {reihe});
        EXPECT_TRUE(canvas.drew("Soll 4,00"));
        EXPECT_TRUE(canvas.drew("Grenzwert Einzelwert 3,20"));
        EXPECT_TRUE(canvas.drew(station)) << station;
        EXPECT_FALSE(canvas.drew(ohne));
        // No drawn text may contain a period: numbers use the decimal comma, and stations use the
        // form of the series.
        for (const auto& text : canvas.texts)
            EXPECT_EQ(text.text.find('.'), std::string::npos) << text.text;
    }
}

} // namespace
