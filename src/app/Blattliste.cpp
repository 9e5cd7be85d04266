/*
 * Builds the sheet list of the current work item. ladeBlattliste reads the work item and its
 * sheets from the store, takes each row's nine column texts from blattTexte and the measured
 * layers from gemesseneSchichten, then sorts the rows by number. vergleicheBlaetter gives the
 * three-way key per column that sortiereBlaetter hands to a stable sort, so the same comparison
 * serves both the load and later column sorts.
 */
#include "app/Blattliste.h"

#include "core/model/AufmassblattDefaults.h"
#include "core/model/LayerCodes.h"
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"

#include <cstdio>

namespace tessarin {

namespace {

// Padding to three places makes text comparison follow number order for numbers 0 to 999: 7
// becomes "  7" and sorts before " 12".
std::string nummer3(int zahl) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%3d", zahl);
    return puffer;
}

template <class Zahl> int vergleicheZahlen(Zahl a, Zahl b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Only emptiness decides, not the order of the texts: "" against "B" gives -1, while "A" against
// "B" and "B" against "A" both give 1.
int vergleicheTeilleistungen(const CAufmassblatt& a, const CAufmassblatt& b) {
    const std::string* erste[] = {&a.Teilleistung1, &a.Teilleistung2, &a.Teilleistung3};
    const std::string* zweite[] = {&b.Teilleistung1, &b.Teilleistung2, &b.Teilleistung3};
    for (int i = 0; i < 3; ++i) {
        if (*erste[i] != *zweite[i])
            return erste[i]->empty() ? -1 : 1;
    }
    return 0;
}

// True when any code of any sheet shares a bit with the layer mask; an empty span gives false.
bool misst(std::span<const CAufmassblatt> blaetter, uint8_t schicht) {
    for (const CAufmassblatt& blatt : blaetter)
        for (uint8_t code : blatt.MessType)
            if (code & schicht)
                return true;
    return false;
}

} // namespace

std::string eingabenText(const CAufmassblatt& blatt) {
    std::string text;
    for (uint8_t code : blatt.MessType) {
        if (code == 0)
            continue;
        text += schichtKombinationText(code);
        text += ' ';
    }
    return text;
}

std::array<std::string, 9> blattTexte(const CAufmassblatt& blatt, const CBauleistung& bl) {
    const StationForm form = stationFormOf(bl);
    return {nummer3(blatt.LfdNr),
            formatStation(blatt.Station_Anfang, form),
            formatStation(blatt.Station_Ende, form),
            eingabenText(blatt),
            blatt.Ort,
            dateText(blatt.aufgestellt_am),
            dateText(blatt.angelegt_am),
            dateText(blatt.geaendert_am),
            blatt.Bemerkungen};
}

GemesseneSchichten gemesseneSchichten(const CBauleistung& bl, std::span<const CAufmassblatt> blaetter) {
    const uint8_t vorhanden = vorhandeneSchichten(bl);
    // A layer counts only when the work item has it (its bit in vorhandeneSchichten) and some
    // sheet measured it.
    auto gemessen = [&](uint8_t schicht) { return (vorhanden & schicht) != 0 && misst(blaetter, schicht); };
    return GemesseneSchichten{gemessen(kDS), gemessen(kBS), gemessen(kTS2), gemessen(kTS1), gemessen(kFS)};
}

bool ladeBlattliste(Auswahlzustand& auswahl, Blattliste& liste) {
    // Reset before any return, so every early exit leaves an empty list and a count of 0.
    liste = Blattliste{};
    auswahl.setBlattAnzahl(0);
    if (auswahl.bauleistung() == kNoId)
        return true;
    CDb& db = auswahl.db();
    CBauleistung bl;
    bl.Bauleistung_ID = auswahl.bauleistung();
    if (!db.read(bl))
        return true;
    std::vector<CAufmassblatt> blaetter;
    if (!db.list(store::ListQuery::where("Bauleistung_ID", bl.Bauleistung_ID), blaetter))
        return false;
    liste.gemessen = gemesseneSchichten(bl, blaetter);
    for (CAufmassblatt& blatt : blaetter) {
        // The texts are taken before the record is moved into the row.
        std::array<std::string, 9> texte = blattTexte(blatt, bl);
        liste.zeilen.push_back(Blattzeile{std::move(blatt), std::move(texte)});
    }
    sortiereBlaetter(liste.zeilen, 0, auswahl.blattSortierung().aufsteigend());
    auswahl.setBlattAnzahl(static_cast<int>(liste.zeilen.size()));
    return true;
}

int vergleicheBlaetter(const CAufmassblatt& a, const CAufmassblatt& b, int spalte) {
    switch (spalte) {
    case 0:
        return vergleicheOhneGrossKlein(nummer3(a.LfdNr), nummer3(b.LfdNr));
    case 1:
        return vergleicheZahlen(a.Station_Anfang, b.Station_Anfang);
    case 2:
        return vergleicheZahlen(a.Station_Ende, b.Station_Ende);
    case 3:
        return vergleicheTeilleistungen(a, b);
    case 5:
        return vergleicheOhneGrossKlein(dateSortKey(a.aufgestellt_am), dateSortKey(b.aufgestellt_am));
    default:
        return 0;
    }
}

// Rows whose keys compare equal keep their order, so a column that sorts nothing leaves the list
// as it was.
void sortiereBlaetter(std::vector<Blattzeile>& zeilen, int spalte, bool aufsteigend) {
    stabilSortieren(
        zeilen,
        [spalte](const Blattzeile& a, const Blattzeile& b) {
            return vergleicheBlaetter(a.blatt, b.blatt, spalte);
        },
        aufsteigend);
}

} // namespace tessarin
