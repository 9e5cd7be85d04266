/*
 * ladeProjektliste builds the selection view's list. It reads every project and turns each into
 * its five column texts. It then sorts the rows with vergleicheProjekte on the list's column and
 * direction, and looks up the current project's row. The summary text is built only for the
 * current project.
 */
#include "app/Projektliste.h"

#include "core/model/NumberText.h"

#include <cstdio>

namespace tessarin {

namespace {

std::string nummer3(int32_t zahl) {
    char puffer[16];
    // Right-aligned in three places, 7 as "  7" and 42 as " 42": the space sorts before the
    // digits, so for non-negative numbers the text order of column 0 is the numeric order.
    std::snprintf(puffer, sizeof puffer, "%3d", zahl);
    return puffer;
}

} // namespace

std::array<std::string, 5> projektTexte(const CBaumassnahme& bm) {
    return {nummer3(bm.Baumassnahme_ID), bm.Name, dateText(bm.angelegt_am), dateText(bm.geaendert_am),
            bm.Bemerkungen};
}

std::string projektZusammenfassung(CDb& db, const CBaumassnahme& bm) {
    // A party that is not found keeps the empty name of a fresh record.
    CAuftraggeber auftraggeber;
    auftraggeber.Auftraggeber_ID = bm.Auftraggeber_ID;
    db.read(auftraggeber);
    CAuftragnehmer auftragnehmer;
    auftragnehmer.Auftragnehmer_ID = bm.Auftragnehmer_ID;
    db.read(auftragnehmer);
    std::string text = "AG: " + auftraggeber.AG1 + "\r\nAN: " + auftragnehmer.AN1 + "\r\n";
    if (!bm.Bemerkungen.empty())
        text += "\r\nBemerkungen:\r\n" + bm.Bemerkungen;
    return text;
}

bool ladeProjektliste(CDb& db, int32_t aktuell, const Sortierung& sortierung, Projektliste& liste) {
    // Reset first, so a failed read leaves an empty list.
    liste = Projektliste{};
    std::vector<CBaumassnahme> baumassnahmen;
    if (!db.list(store::ListQuery{}, baumassnahmen))
        return false;
    for (CBaumassnahme& bm : baumassnahmen) {
        // The summary is taken here, before the record is moved into its row.
        if (bm.Baumassnahme_ID == aktuell)
            liste.zusammenfassung = projektZusammenfassung(db, bm);
        std::array<std::string, 5> texte = projektTexte(bm);
        liste.zeilen.push_back(Projektzeile{std::move(bm), std::move(texte)});
    }
    sortiereProjekte(liste.zeilen, sortierung);
    // Looked up after sorting, since sorting moves the rows.
    liste.aktuelleZeile = zeileDerBaumassnahme(liste.zeilen, aktuell);
    return true;
}

int vergleicheProjekte(const CBaumassnahme& a, const CBaumassnahme& b, int spalte) {
    switch (spalte) {
    case 0:
        return vergleicheOhneGrossKlein(nummer3(a.Baumassnahme_ID), nummer3(b.Baumassnahme_ID));
    case 1:
        return vergleicheOhneGrossKlein(a.Name, b.Name);
    case 2:
        return vergleicheOhneGrossKlein(dateSortKey(a.angelegt_am), dateSortKey(b.angelegt_am));
    case 3:
        return vergleicheOhneGrossKlein(dateSortKey(a.geaendert_am), dateSortKey(b.geaendert_am));
    default:
        // Every pair compares equal, so the stable sort leaves the rows in the order the store
        // gave them.
        return 0;
    }
}

void sortiereProjekte(std::vector<Projektzeile>& zeilen, const Sortierung& sortierung) {
    const int spalte = sortierung.wirksameSpalte();
    stabilSortieren(
        zeilen,
        [spalte](const Projektzeile& a, const Projektzeile& b) {
            return vergleicheProjekte(a.baumassnahme, b.baumassnahme, spalte);
        },
        sortierung.aufsteigend());
}

int zeileDerBaumassnahme(const std::vector<Projektzeile>& zeilen, int32_t id) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].baumassnahme.Baumassnahme_ID == id)
            return static_cast<int>(i);
    return -1;
}

} // namespace tessarin
