// The single-value pages of the deduction printout: how many, and which lines stand on which page.
#include "reports/Seitenaufteilung.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin;

namespace {

// "A" is a compensated list (heading 7), "Z" a deduction list (heading 9, carry-over 1).
Einzelwertliste A(int zeilen) {
    return {Listenart::Ausgleich, 0, zeilen};
}
Einzelwertliste Z(int zeilen) {
    return {Listenart::Abzug, 0, zeilen};
}

std::string beschreibung(const std::vector<Einzelwertliste>& listen) {
    std::ostringstream s;
    for (const Einzelwertliste& l : listen)
        s << (l.art == Listenart::Ausgleich ? "A" : "Z") << l.zeilen << " ";
    return s.str();
}

} // namespace

TEST(Einzelwertseiten, PageCountsDerivedByHand) {
    struct Fall {
        std::vector<Einzelwertliste> listen;
        int seiten;
    };
    const Fall faelle[] = {
        // No list, no page.
        {{}, 0},
        // L = 1 + 9 = 10.
        {{Z(1)}, 1},
        // L = 39 + 9 = 48, one line to spare.
        {{Z(39)}, 1},
        // L = 49 leaves 0 on page 1, and 0 counts as running on: L = 49 + 11 = 60, P = 2.
        {{Z(40)}, 2},
        // The same for a compensated list: 41 + 7 = 48 fits; 42 + 7 = 49 runs on to L = 57.
        {{A(41)}, 1},
        {{A(42)}, 2},
        // L = 109 > 49: L = 120, P = 2; 98 - 120 <= 0: L = 131, P = 3; 147 - 131 > 0.
        {{Z(100)}, 3},
        // After Z(30) L = 39 leaves 10 < 9 + 2: Z(10) starts on page 2, L = 49 + 19 = 68, P = 2.
        {{Z(30), Z(10)}, 2},
        // After Z(29) L = 38 leaves 11, just enough: L = 38 + 19 = 57, runs on to L = 68, P = 2.
        {{Z(29), Z(10)}, 2},
        // After Z(40) L = 60 on page 2; A(36): 98 - 60 = 38 >= 9, L = 60 + 43 = 103 > 98, runs on
        // to L = 111, P = 3.
        {{Z(40), A(36)}, 3},
        // The other way round: A(36) gives L = 43, 6 left < 11; Z(40) starts on page 2 with
        // L = 49 + 49 = 98, and 2 * 49 - 98 = 0 is no overflow: P = 97 / 49 + 1 = 2.
        {{A(36), Z(40)}, 2},
        // A(3): L = 10; Z(35): 39 left, L = 54 runs on to 65, P = 2; A(29): 33 left, L = 101
        // runs on to 109, P = 3.
        {{A(3), Z(35), A(29)}, 3},
        // A(3): L = 10; A(29): L = 46; Z(35): 3 left, starts on page 2, L = 49 + 44 = 93, P = 2.
        {{A(3), A(29), Z(35)}, 2},
        // Z(35): L = 44; Z(100): 5 left, starts on page 2 with L = 49 + 109 = 158, overflows once
        // to L = 169; P = 168 / 49 + 1 = 4 (the one continuation of a list that starts on a
        // fresh page).
        {{Z(35), Z(100)}, 4},
        // A list that starts on a fresh page and fills it exactly does not run on:
        // Z(39): L = 48, 1 left; A(42): L = 49 + 49 = 98, 98 - 98 = 0 is no overflow; P = 2.
        {{Z(39), A(42)}, 2},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(einzelwertSeitenzahl(fall.listen), fall.seiten) << beschreibung(fall.listen);
}

TEST(Einzelwertseiten, AListThatDoesNotFitWithItsHeadingAndTwoLinesStartsOnTheNextPage) {
    // Z(30) ends at line 39: 10 lines are left, one short of the heading and two lines.
    const std::vector<Einzelwertliste> listen = {Z(30), Z(10)};
    const std::vector<Listenstueck> plan = einzelwertseitenPlan(listen);
    const std::vector<Listenstueck> erwartet = {
        {0, 1, 0, 0, 30, false, true, Listenschluss::Summe},
        {1, 2, 0, 0, 10, false, true, Listenschluss::Summe},
    };
    EXPECT_EQ(plan, erwartet);

    // One line earlier it fits: its first line on page 1, a subtotal, the other nine on page 2.
    const std::vector<Einzelwertliste> knapp = {Z(29), Z(10)};
    const std::vector<Listenstueck> erwartetKnapp = {
        {0, 1, 0, 0, 29, false, true, Listenschluss::Summe},
        {1, 1, 38, 0, 1, false, true, Listenschluss::Zwischensumme},
        {1, 2, 0, 1, 9, true, true, Listenschluss::Summe},
    };
    EXPECT_EQ(einzelwertseitenPlan(knapp), erwartetKnapp);
}

TEST(Einzelwertseiten, RunningOnRepeatsTheHeadingAndKeepsRoomForTheClosingLine) {
    // Z(100): 49 - 9 - 1 = 39 lines on page 1, 49 - 9 - 1 - 1 = 38 on page 2, 23 on page 3.
    const std::vector<Einzelwertliste> listen = {Z(100)};
    const std::vector<Listenstueck> erwartet = {
        {0, 1, 0, 0, 39, false, true, Listenschluss::Zwischensumme},
        {0, 2, 0, 39, 38, true, true, Listenschluss::Zwischensumme},
        {0, 3, 0, 77, 23, true, true, Listenschluss::Summe},
    };
    EXPECT_EQ(einzelwertseitenPlan(listen), erwartet);

    // A compensated list has no carry-over and no closing line.
    const std::vector<Einzelwertliste> ausgleich = {A(42)};
    const std::vector<Listenstueck> erwartetAusgleich = {
        {0, 1, 0, 0, 41, false, true, Listenschluss::Keiner},
        {0, 2, 0, 41, 1, true, true, Listenschluss::Keiner},
    };
    EXPECT_EQ(einzelwertseitenPlan(ausgleich), erwartetAusgleich);
}

TEST(Einzelwertseiten, ALongListOnAFreshPageRunsOnBareWhereTheCountGaveNoContinuation) {
    // Z(100) starts on page 2 and is given one continuation: 39 lines on page 2, 42 on page 3
    // after its heading and carry-over, and the last 19 at the top of page 4, the fourth page
    // the count allows.
    const std::vector<Einzelwertliste> listen = {Z(35), Z(100)};
    ASSERT_EQ(einzelwertSeitenzahl(listen), 4);
    const std::vector<Listenstueck> erwartet = {
        {0, 1, 0, 0, 35, false, true, Listenschluss::Summe},
        {1, 2, 0, 0, 39, false, true, Listenschluss::Zwischensumme},
        {1, 3, 0, 39, 42, true, true, Listenschluss::Keiner},
        {1, 4, 0, 81, 19, true, false, Listenschluss::Summe},
    };
    EXPECT_EQ(einzelwertseitenPlan(listen), erwartet);
}

TEST(Einzelwertseiten, ThePlanPrintsEveryLineOnceWithinTheCountedPages) {
    // Lists of every size from a fixed sequence, in both kinds and in many orders.
    uint32_t zufall = 12345;
    auto naechste = [&](int grenze) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<int>((zufall >> 8) % static_cast<uint32_t>(grenze));
    };
    for (int fall = 0; fall < 2000; ++fall) {
        std::vector<Einzelwertliste> listen;
        const int anzahl = 1 + naechste(9);
        for (int i = 0; i < anzahl; ++i)
            listen.push_back(
                {naechste(2) == 0 ? Listenart::Ausgleich : Listenart::Abzug, i, 1 + naechste(140)});
        const int seiten = einzelwertSeitenzahl(listen);
        const std::vector<Listenstueck> plan = einzelwertseitenPlan(listen);
        std::vector<int> gedruckt(listen.size(), 0);
        int seite = 1, frei = 0;
        for (const Listenstueck& s : plan) {
            const Einzelwertliste& liste = listen[s.liste];
            ASSERT_EQ(s.ersteZeile, gedruckt[s.liste]) << beschreibung(listen);
            gedruckt[s.liste] += s.anzahl;
            if (s.seite != seite) {
                // The next page, never one further: no page stays empty.
                ASSERT_EQ(s.seite, seite + 1) << beschreibung(listen);
                seite = s.seite;
                frei = 0;
            }
            ASSERT_GE(s.oben, frei) << beschreibung(listen);
            const int kopf =
                s.mitKopf ? kListenkopfOben + (s.fortsetzung ? listenfortsetzung(liste.art) : 0) : 0;
            frei = s.oben + kopf + s.anzahl + (s.schluss == Listenschluss::Keiner ? 0 : 1);
            ASSERT_LE(frei, kEinzelwertZeilenJeSeite) << beschreibung(listen);
        }
        for (size_t i = 0; i < listen.size(); ++i)
            ASSERT_EQ(gedruckt[i], listen[i].zeilen) << beschreibung(listen);
        // Only the blank lines below the end of a list that ran on bare can fall onto a page of
        // their own.
        ASSERT_LE(plan.back().seite, seiten) << beschreibung(listen);
        ASSERT_GE(plan.back().seite, seiten - 1) << beschreibung(listen);
    }
}
