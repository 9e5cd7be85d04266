#pragma once

#include "app/Listeneditor.h"

#include <algorithm>
#include <functional>
#include <variant>

namespace tessarin {

// Where a field of a list editor lives in the record: a text or a value.
template <class Rec> using Feldziel = std::variant<std::string Rec::*, float Rec::*>;

// A list editor's table as data: the record's identifier, the record member behind each field,
// the editor's order, the flag of user-defined rule editions, and the use of an entry.
template <class Rec> struct Tabelle {
    int16_t Rec::*id;
    std::vector<Feldziel<Rec>> ziele; // one per field
    store::ListQuery reihenfolge;
    bool Rec::*eigeneDef = nullptr;
    std::function<Verwendung(CDb&, int16_t)> verwendung;
};

// The list editor's view of one table of records.
template <class Rec> class Tabellenart final : public Listenart {
public:
    Tabellenart(Listeneigenschaften eigenschaften, Tabelle<Rec> tabelle)
        : Listenart(std::move(eigenschaften)), m_tabelle(std::move(tabelle)) {}

    bool laden(CDb& db, std::vector<Listeneintrag>& eintraege) const override {
        std::vector<Rec> rows;
        if (!db.list(m_tabelle.reihenfolge, rows))
            return false;
        for (const Rec& row : rows)
            eintraege.push_back(eintrag(row));
        return true;
    }

    bool schreiben(CDb& db, const std::vector<Listeneintrag>& eintraege) const override {
        std::vector<Rec> gespeichert;
        if (!db.list(store::ListQuery{}, gespeichert))
            return false;
        std::vector<bool> erledigt(eintraege.size(), false);
        for (Rec& row : gespeichert) {
            const auto passend =
                std::find_if(eintraege.begin(), eintraege.end(),
                             [&](const Listeneintrag& e) { return e.id == row.*m_tabelle.id; });
            if (passend == eintraege.end()) {
                if (!db.remove(row))
                    return false;
                continue;
            }
            erledigt[static_cast<std::size_t>(passend - eintraege.begin())] = true;
            Rec geaendert = row;
            uebertragen(*passend, geaendert, eintrag(row));
            if (!(geaendert == row) && !db.update(geaendert))
                return false;
        }
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            if (erledigt[i])
                continue;
            Rec neu;
            neu.*m_tabelle.id = static_cast<int16_t>(eintraege[i].id);
            if (m_tabelle.eigeneDef)
                neu.*m_tabelle.eigeneDef = !eintraege[i].eingebaut;
            uebertragen(eintraege[i], neu, Listeneintrag{});
            if (!db.add(neu))
                return false;
        }
        return true;
    }

    Verwendung verwendung(CDb& db, int32_t id) const override {
        return m_tabelle.verwendung(db, static_cast<int16_t>(id));
    }

    Listeneintrag neuerEintrag() const override {
        Listeneintrag neu = eintrag(Rec{});
        neu.eingebaut = false;
        for (std::size_t f = 0; f < neu.texte.size(); ++f)
            if (eigenschaften().felder[f].leerAnzeige && neu.texte[f].empty())
                neu.texte[f] = kLeer;
        return neu;
    }

private:
    Listeneintrag eintrag(const Rec& row) const {
        Listeneintrag e;
        e.id = row.*m_tabelle.id;
        e.eingebaut = m_tabelle.eigeneDef && !(row.*m_tabelle.eigeneDef);
        for (std::size_t f = 0; f < m_tabelle.ziele.size(); ++f) {
            const Feld& feld = eigenschaften().felder[f];
            std::visit(
                [&](auto ziel) {
                    if constexpr (std::is_same_v<decltype(ziel), float Rec::*>)
                        e.texte.push_back(zahlAnzeige(row.*ziel));
                    else
                        e.texte.push_back(feld.leerAnzeige && row.*ziel == " " ? std::string(kLeer)
                                                                               : row.*ziel);
                },
                m_tabelle.ziele[f]);
        }
        return e;
    }

    // Takes the fields whose text differs from what `vorher` showed, so that a value the editor
    // shows rounded is not rounded in the store when nobody changed it.
    void uebertragen(const Listeneintrag& e, Rec& row, const Listeneintrag& vorher) const {
        for (std::size_t f = 0; f < m_tabelle.ziele.size(); ++f) {
            if (f < vorher.texte.size() && vorher.texte[f] == e.texte[f])
                continue;
            const Feld& feld = eigenschaften().felder[f];
            std::visit(
                [&](auto ziel) {
                    if constexpr (std::is_same_v<decltype(ziel), float Rec::*>)
                        row.*ziel = zahlWert(e.texte[f]);
                    else
                        row.*ziel = feld.leerAnzeige && e.texte[f] == kLeer ? std::string(" ") : e.texte[f];
                },
                m_tabelle.ziele[f]);
        }
    }

    Tabelle<Rec> m_tabelle;
};

} // namespace tessarin
