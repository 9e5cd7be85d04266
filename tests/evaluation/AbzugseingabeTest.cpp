// The number fields of the deduction pages: what each kind takes, how it shows it, and that a
// value it takes reads back from its float exactly as shown.
#include "evaluation/Abzugseingabe.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

struct Fall {
    const char* eingabe;
    const char* gezeigt; // nullptr: refused
};

void pruefen(const EntryField& feld, bool semikolon, std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        const FieldText gelesen = abzugsfeldLesen(feld, fall.eingabe, semikolon);
        if (!fall.gezeigt) {
            EXPECT_TRUE(gelesen.refused())
                << feld.name << ": \"" << fall.eingabe << "\" -> " << gelesen.shown;
            EXPECT_EQ(gelesen.shown, fall.eingabe) << "a refused text stays as typed";
            continue;
        }
        EXPECT_EQ(gelesen.refusal, "") << feld.name << ": \"" << fall.eingabe << "\"";
        EXPECT_EQ(gelesen.shown, fall.gezeigt) << feld.name << ": \"" << fall.eingabe << "\"";
        // Stored as a float and shown again: the same text.
        EXPECT_EQ(abzugsflaechenText(feldwert(gelesen.shown)), gelesen.shown) << fall.eingabe;
    }
}

} // namespace

TEST(Abzugseingabe, WhatEachKindOfFieldTakesAndShows) {
    // Prices (page 1): cents up to 99 999,99; ";" is read as the comma where nothing else reads.
    pruefen(preisfeld("Einheitspreis Deckschicht"), true,
            {{"12,5", "12.50"},
             {" 12.5 ", "12.50"},
             {"12;5", "12.50"},
             {"0,01", "0.01"},
             {"99999,99", "99999.99"},
             {"", ""},
             {"0", nullptr},
             {"0,00", nullptr},
             {"100000", nullptr},
             {"12,345", nullptr},
             {"-12", nullptr},
             {"+12", nullptr},
             {"12 €", nullptr},
             {"1e3", nullptr},
             {"1,2,3", nullptr},
             {"12;5;0", nullptr},
             {"1;2,3", nullptr},
             {"abc", nullptr}});
    // Total areas (page 2): as prices up to 99 999,99 m², one decimal from 100 000 m² on.
    pruefen(flaechenfeld("Gesamtfläche", 0.01), true,
            {{"1200;5", "1200.50"},
             {"131072,1", "131072.10"},
             {"999999,9", "999999.90"},
             {"100000", "100000.00"},
             {"99999,99", "99999.99"},
             {"131072,11", nullptr},
             {"1000000", nullptr},
             {"0", nullptr},
             {"5000m²", nullptr},
             {"5.000,00", nullptr}});
    // Partial areas (page 3): 0 is no area; ";" is not read there.
    pruefen(flaechenfeld("zug. Teilfläche Deckschicht", 0), false,
            {{"0", ""}, {"25", "25.00"}, {"12;5", nullptr}, {"-0,5", nullptr}});
}

TEST(Abzugseingabe, RefusalsNameTheFieldTheTypedTextAndTheRange) {
    EXPECT_EQ(
        abzugsfeldLesen(preisfeld("Einheitspreis Tragschicht 1"), "0", true).refusal,
        "Die Eingabe „0“ im Feld „Einheitspreis Tragschicht 1“ liegt außerhalb des zulässigen Bereichs.\n\n"
        "Erlaubt sind Zahlen von 0,01 bis 99.999,99 mit höchstens 2 Nachkommastellen.");
    // The refusal quotes what was typed, not the reading with a comma.
    EXPECT_EQ(abzugsfeldLesen(flaechenfeld("Gesamtfläche", 0.01), "1;2;3", true).refusal,
              "Die Eingabe „1;2;3“ im Feld „Gesamtfläche“ ist keine Zahl.\n\n"
              "Erlaubt sind Zahlen von 0,01 bis 999.999,9 m² mit höchstens 2 Nachkommastellen, ab 100.000 m² "
              "mit höchstens einer Nachkommastelle.");
}

TEST(Abzugseingabe, StoredFloatsShowAsTyped) {
    // "%.2f" of the float would show 131072.09 and 999999.88.
    EXPECT_EQ(abzugsflaechenText(131072.1f), "131072.10");
    EXPECT_EQ(abzugsflaechenText(999999.9f), "999999.90");
    EXPECT_EQ(abzugsflaechenText(99999.99f), "99999.99");
    EXPECT_EQ(abzugsflaechenText(0.0f), "");
    EXPECT_EQ(abzugszahlText(0.0f), "0.00");
}

TEST(Abzugseingabe, PointCountsThatTheRecordCannotHoldAreNeverWrapped) {
    EXPECT_EQ(gespeicherteAnzahl(32767), 32767);
    EXPECT_EQ(gespeicherteAnzahl(32768), 0);
    EXPECT_EQ(gespeicherteAnzahl(70000), 0); // wrapped, it was 4464
    EXPECT_EQ(anzahlZuGross("Deckschicht", 32767), std::nullopt);
    EXPECT_EQ(anzahlZuGross("Deckschicht", 40000),
              "Die Anzahl der Messpunkte für „Deckschicht“ (40.000) ist größer, als die Abzugsberechnung sie "
              "speichern kann (höchstens 32.767).\n\nWählen Sie „eingegeben“ und geben Sie die zugeordnete "
              "Teilfläche selbst ein.");
}
