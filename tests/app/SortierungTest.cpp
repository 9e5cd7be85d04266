#include "app/Sortierung.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace tessarin;

TEST(Sortierung, TheFirstClickSortsAscendingAndTheSameColumnAgainReverses) {
    struct Fall {
        bool amAnfang;
        std::vector<int> klicks;
        int spalte;
        bool aufsteigend;
    };
    const Fall faelle[] = {
        {false, {}, -1, false},    // the project list before any click: column 0, descending
        {false, {1}, 1, true},     // first click on "Baumaßnahme": ascending
        {false, {1, 1}, 1, false}, // the second on it: descending
        {false, {1, 1, 1}, 1, true},
        {false, {0}, 0, true},      // column 0 was never clicked, so it is another column
        {true, {2, 2, 3}, 3, true}, // another column starts ascending again
        {true, {2, 2, 3, 2}, 2, true},
    };
    for (const Fall& fall : faelle) {
        Sortierung sortierung(fall.amAnfang);
        for (int spalte : fall.klicks)
            sortierung.klick(spalte);
        EXPECT_EQ(sortierung.spalte(), fall.spalte) << testing::PrintToString(fall.klicks);
        EXPECT_EQ(sortierung.aufsteigend(), fall.aufsteigend) << testing::PrintToString(fall.klicks);
        EXPECT_EQ(sortierung.wirksameSpalte(), fall.spalte < 0 ? 0 : fall.spalte);
    }
}

TEST(Sortierung, TextsCompareWithoutRegardToCase) {
    EXPECT_EQ(vergleicheOhneGrossKlein("Abc", "aBC"), 0);
    EXPECT_LT(vergleicheOhneGrossKlein("abc", "ABD"), 0);
    EXPECT_GT(vergleicheOhneGrossKlein("B", "a"), 0);
    EXPECT_LT(vergleicheOhneGrossKlein("ab", "ABC"), 0);
    EXPECT_LT(vergleicheOhneGrossKlein("  9", " 10"), 0); // "%3d" keys sort like the numbers
    EXPECT_LT(vergleicheOhneGrossKlein("Z", "Ä"), 0);     // bytes above ASCII after the letters
}

namespace {

using Zeile = std::pair<int, std::string>; // key, where the row came from

std::vector<std::string> herkunft(const std::vector<Zeile>& zeilen) {
    std::vector<std::string> texte;
    for (const Zeile& zeile : zeilen)
        texte.push_back(zeile.second);
    return texte;
}

int nachSchluessel(const Zeile& a, const Zeile& b) {
    return a.first - b.first;
}

} // namespace

TEST(Sortierung, EqualRowsKeepTheirOrderInBothDirections) {
    std::vector<Zeile> zeilen{{2, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {1, "e"}, {2, "f"}, {1, "g"}};
    std::vector<Zeile> auf = zeilen, ab = zeilen;
    stabilSortieren(auf, nachSchluessel, true);
    stabilSortieren(ab, nachSchluessel, false);
    EXPECT_EQ(herkunft(auf), (std::vector<std::string>{"b", "e", "g", "a", "c", "f", "d"}));
    EXPECT_EQ(herkunft(ab), (std::vector<std::string>{"d", "a", "c", "f", "b", "e", "g"}));

    std::vector<Zeile> gleich = zeilen; // a column that sorts nothing leaves the list as it is
    stabilSortieren(
        gleich, [](const Zeile&, const Zeile&) { return 0; }, false);
    EXPECT_EQ(gleich, zeilen);
}

// A comparison that says "after" both ways round is no order; the rows must all survive it.
TEST(Sortierung, AComparisonThatIsNoOrderLosesNoRow) {
    std::vector<Zeile> zeilen;
    for (int i = 0; i < 1000; ++i)
        zeilen.push_back({i, std::to_string(i)});
    for (bool aufsteigend : {true, false}) {
        std::vector<Zeile> sortiert = zeilen;
        stabilSortieren(
            sortiert, [](const Zeile&, const Zeile&) { return 1; }, aufsteigend);
        std::vector<Zeile> wieder = sortiert;
        stabilSortieren(wieder, nachSchluessel, true);
        EXPECT_EQ(wieder, zeilen);
    }
}
