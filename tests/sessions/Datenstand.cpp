/*
 * Reads the measurement database into plain maps of projects, construction items (Bauleistungen)
 * and measurement sheets, keyed by their ids. While reading, it collects every duplicate id,
 * orphan and mismatch as a text in `fehler`. Projects are read before items and items before
 * sheets, so each owner check looks at owners already read. The removal methods cascade downwards
 * and renumber the sheets that remain. operator<< prints the whole state.
 */
#include "sessions/Datenstand.h"

#include <algorithm>

namespace tessarin::test {

std::vector<int32_t> Datenstand::bauleistungenVon(int32_t projekt) const {
    std::vector<int32_t> ids;
    for (const auto& [id, bl] : bauleistungen)
        if (bl.projekt == projekt)
            ids.push_back(id);
    return ids;
}

std::vector<int32_t> Datenstand::blaetterVon(int32_t bauleistung) const {
    std::vector<int32_t> ids;
    for (const auto& [id, blatt] : blaetter)
        if (blatt.bauleistung == bauleistung)
            ids.push_back(id);
    return ids;
}

// Each sheet holds one value per measurement row, so this counts the rows over all sheets of the
// item.
size_t Datenstand::punkteVon(int32_t bauleistung) const {
    size_t punkte = 0;
    for (int32_t id : blaetterVon(bauleistung))
        punkte += blaetter.at(id).werte.size();
    return punkte;
}

// `bereiche` is ordered, so rbegin is its largest id. The result is one past the largest id over
// all items, or 0 when none has any; for example, {2, 5} and {7} give 8.
int16_t Datenstand::naechsterBereich() const {
    int16_t naechster = 0;
    for (const auto& [id, bl] : bauleistungen)
        if (!bl.bereiche.empty())
            naechster = std::max<int16_t>(naechster, static_cast<int16_t>(*bl.bereiche.rbegin() + 1));
    return naechster;
}

// Removing each item also removes its sheets, so no sheet is left pointing at a removed project.
void Datenstand::projektEntfernen(int32_t id) {
    for (int32_t bl : bauleistungenVon(id))
        bauleistungEntfernen(bl);
    projekte.erase(id);
}

void Datenstand::bauleistungEntfernen(int32_t id) {
    for (int32_t blatt : blaetterVon(id))
        blaetter.erase(blatt);
    bauleistungen.erase(id);
}

// at requires the id to exist. The sheet is copied because its item and number are still needed
// after the erase.
void Datenstand::blattEntfernen(int32_t id) {
    const BlattStand weg = blaetter.at(id);
    blaetter.erase(id);
    // Later sheets of the same item move down by one: removing number 2 of 1, 2, 3 leaves 1 and 2.
    for (auto& [andere, blatt] : blaetter)
        if (blatt.bauleistung == weg.bauleistung && blatt.nummer > weg.nummer)
            --blatt.nummer;
}

std::ostream& operator<<(std::ostream& out, const Datenstand& stand) {
    for (const auto& [id, p] : stand.projekte)
        out << "Baumassnahme " << id << " \"" << p.name << "\"\n";
    for (const auto& [id, bl] : stand.bauleistungen) {
        out << "  Bauleistung " << id << " in " << bl.projekt << " \"" << bl.name << "\" " << bl.anfang
            << ".." << bl.ende << " DS " << bl.sollDS << " Bereiche";
        for (int16_t b : bl.bereiche)
            out << ' ' << b;
        if (bl.abzugPreisDS)
            out << " Abzug EP " << *bl.abzugPreisDS;
        out << '\n';
    }
    for (const auto& [id, blatt] : stand.blaetter) {
        out << "    Aufmassblatt " << id << " in " << blatt.bauleistung << " Nr " << blatt.nummer << ':';
        for (float w : blatt.werte)
            out << ' ' << w;
        out << '\n';
    }
    return out;
}

namespace {

// Reads every row of one record type, ordered by the given column. On failure it notes "nicht
// lesbar" with the column name and returns whatever rows it has.
template <class Rec> std::vector<Rec> alle(CDb& db, const char* ordnung, std::vector<std::string>& fehler) {
    std::vector<Rec> rows;
    if (!db.list(store::ListQuery{}.orderBy(ordnung), rows))
        fehler.push_back("nicht lesbar: " + std::string(ordnung));
    return rows;
}

} // namespace

Datenstand bestandLesen(CDb& db, std::vector<std::string>& fehler) {
    Datenstand stand;
    // `was` is taken by value, so append changes only the copy that becomes the message.
    const auto doppelt = [&](std::string was, int64_t id) {
        fehler.push_back(was.append(" ").append(std::to_string(id)).append(" doppelt"));
    };
    const auto verwaist = [&](std::string was, int64_t id, int64_t besitzer) {
        fehler.push_back(was.append(" ")
                             .append(std::to_string(id))
                             .append(" ohne Besitzer ")
                             .append(std::to_string(besitzer)));
    };
    for (const CBaumassnahme& p : alle<CBaumassnahme>(db, "Baumassnahme_ID", fehler))
        if (!stand.projekte.emplace(p.Baumassnahme_ID, ProjektStand{p.Name}).second)
            doppelt("Baumassnahme", p.Baumassnahme_ID);
    for (const CBauleistung& b : alle<CBauleistung>(db, "Bauleistung_ID", fehler)) {
        // An item without its project is reported but still added, so its sheets and points are
        // not reported as orphans too.
        if (!stand.projekte.contains(b.Baumassnahme_ID))
            verwaist("Bauleistung", b.Bauleistung_ID, b.Baumassnahme_ID);
        BauleistungStand bl{
            b.Baumassnahme_ID, b.Name, b.Station_Anfang, b.Station_Ende, b.Soll_Deckschicht, {}, {}};
        if (!stand.bauleistungen.emplace(b.Bauleistung_ID, bl).second)
            doppelt("Bauleistung", b.Bauleistung_ID);
    }
    for (const CAufmassblatt& a : alle<CAufmassblatt>(db, "Aufmassblatt_ID", fehler)) {
        if (!stand.bauleistungen.contains(a.Bauleistung_ID))
            verwaist("Aufmassblatt", a.Aufmassblatt_ID, a.Bauleistung_ID);
        if (!stand.blaetter.emplace(a.Aufmassblatt_ID, BlattStand{a.Bauleistung_ID, a.LfdNr, {}}).second)
            doppelt("Aufmassblatt", a.Aufmassblatt_ID);
    }
    // Every measurement row has its point under its number, and every point its row.
    std::map<int32_t, std::multiset<float>> zeilennummern, punktnummern;
    // Rows come ordered by number, so each sheet's values appear in that order. Only the first
    // layer value is kept, and a row without its sheet is skipped.
    for (const CMessung& m : alle<CMessung>(db, "LfdNr", fehler)) {
        auto blatt = stand.blaetter.find(m.Aufmassblatt_ID);
        if (blatt == stand.blaetter.end()) {
            verwaist("Messung", static_cast<int64_t>(m.LfdNr), m.Aufmassblatt_ID);
            continue;
        }
        blatt->second.werte.push_back(m.Schicht[0]);
        // Row numbers are grouped by the sheet's item, so that they can be compared with the
        // points, which belong to items directly.
        zeilennummern[blatt->second.bauleistung].insert(m.LfdNr);
    }
    for (const CMesspunkt& p : alle<CMesspunkt>(db, "LfdNr", fehler)) {
        if (!stand.bauleistungen.contains(p.Bauleistung_ID))
            verwaist("Messpunkt", static_cast<int64_t>(p.LfdNr), p.Bauleistung_ID);
        // Points are grouped even when their item is missing, so they also take part in the
        // comparison below.
        punktnummern[p.Bauleistung_ID].insert(p.LfdNr);
    }
    // A set drops repeated numbers, so a smaller size means some number occurs twice for the item.
    for (const auto& [bl, nummern] : punktnummern)
        if (std::set<float>(nummern.begin(), nummern.end()).size() != nummern.size())
            fehler.push_back("Messpunkte von Bauleistung " + std::to_string(bl) + " mit doppelter Nummer");
    // Multiset maps are equal only when they have the same items and the same numbers with the
    // same counts.
    if (zeilennummern != punktnummern)
        fehler.push_back("Messungen und Messpunkte passen nicht zueinander");
    // The ids are checked across all items, not per item.
    std::set<int16_t> bereiche;
    for (const CAbrBereich& a : alle<CAbrBereich>(db, "AbrBer_ID", fehler)) {
        if (!bereiche.insert(a.AbrBer_ID).second)
            doppelt("Abrechnungsbereich", a.AbrBer_ID);
        auto bl = stand.bauleistungen.find(a.Bauleistung_ID);
        if (bl == stand.bauleistungen.end())
            verwaist("Abrechnungsbereich", a.AbrBer_ID, a.Bauleistung_ID);
        else
            bl->second.bereiche.insert(a.AbrBer_ID);
    }
    // Only one deduction per item is kept: a second one is reported and the first price stays. For
    // an orphan, the item id appears as both id and owner.
    for (const CAbzugsberechnung& a : alle<CAbzugsberechnung>(db, "Bauleistung_ID", fehler)) {
        auto bl = stand.bauleistungen.find(a.Bauleistung_ID);
        if (bl == stand.bauleistungen.end())
            verwaist("Abzugsberechnung", a.Bauleistung_ID, a.Bauleistung_ID);
        else if (bl->second.abzugPreisDS)
            doppelt("Abzugsberechnung", a.Bauleistung_ID);
        else
            bl->second.abzugPreisDS = a.AEP_DS;
    }
    return stand;
}

} // namespace tessarin::test
