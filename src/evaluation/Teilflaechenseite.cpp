/*
 * Holds the state of the partial-area page: a working copy of the deduction record, the position
 * switches, the common area text, the per-position texts and the refusals of entered fields.
 * oeffnen builds the lines and derives every position. Each edit is read and its refusal noted,
 * and cells still showing the replaced text follow the new one. pruefen and then speichern close
 * the page; speichern writes the record and the defaults and reports whether the defaults changed.
 */
#include "evaluation/Teilflaechenseite.h"

#include "core/model/NumberText.h"
#include "evaluation/Abzugseingabe.h"
#include "evaluation/Abzugspositionen.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {

struct Teilflaechenfelder {
    // Member pointers to a position's partial area and count in the record, indexed like the
    // deduction positions.
    float CAbzugsberechnung::*flaeche;
    int16_t CAbzugsberechnung::*anzahl;
};

const Teilflaechenfelder& felder(int p) {
    using A = CAbzugsberechnung;
    static const std::array<Teilflaechenfelder, kAbzugspositionen> tabelle{{
        {&A::Teilflaeche_TS, &A::Anz_TS},
        {&A::Teilflaeche_BS, &A::Anz_BS},
        {&A::Teilflaeche_DS, &A::Anz_DS},
        {&A::Teilflaeche_Decke, &A::Anz_Decke},
        {&A::Teilflaeche_DeckePlusTS, &A::Anz_Gesamt},
        {&A::Teilflaeche_TS2, &A::Anz_TS2},
    }};
    // at throws for a position outside the table.
    return tabelle.at(p);
}

std::string teilflaechenname(int p) {
    return std::string("zug. Teilfläche ") + abzugspositionsname(p);
}

} // namespace

bool TeilflaechenSeite::oeffnen(const CBauleistung& bl, const CAbzugsberechnung& abzug,
                                bool eingebauteZTVAsphalt, const MesspunktList& punkte) {
    m_abzug = abzug;
    m_rechnung.zeilenBilden(punkte);
    errechnet = abzug.Teilflaeche_berechnen;
    m_duenn = duenneDeckschicht(bl);
    schalter = schichtschalter(bl, Abzugsseite::Teilflaechen, eingebauteZTVAsphalt);
    bool einer = false;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        // A position can be on only when the record also has its single-value deduction set.
        schalter[p].ein = schalter[p].ein && abzug.*positionsfelder(p).einzel;
        einer = einer || schalter[p].ein;
    }
    // No lines, or a thin surface layer with no position on, leave the page unopened.
    if (zeilen().empty() || (!einer && m_duenn))
        return false;
    gemeinsam = abzugsflaechenText(abzug.Teilflaeche_GesamtesLos);
    texte = {};
    ablehnungen.clear();
    for (int p = 0; p < kAbzugspositionen; ++p) {
        // The record's text is set before deriving. Entered mode keeps it for a switched-on
        // position; derived mode and a switched-off position replace or clear it.
        texte.flaeche[p] = abzugsflaechenText(abzug.*felder(p).flaeche);
        ableiten(p);
    }
    return true;
}

void TeilflaechenSeite::ableiten(int p) {
    // The working copy takes the page's current mode and common area first, because
    // teilflaecheAbleiten reads both from the record.
    m_abzug.Teilflaeche_berechnen = errechnet;
    m_abzug.Teilflaeche_GesamtesLos = feldwert(gemeinsam);
    teilflaecheAbleiten(p, schalter[p].ein, m_abzug, m_auswertung, texte, zeilen());
}

void TeilflaechenSeite::modusWaehlen(bool neu) {
    errechnet = neu;
    // A mode change drops every refusal and derives all positions again.
    ablehnungen.clear();
    for (int p = 0; p < kAbzugspositionen; ++p) {
        ableiten(p);
        if (!errechnet)
            texte.anzahl[p].clear();
    }
}

void TeilflaechenSeite::zellenNachziehen(int p, const std::string& alt, const std::string& neu) {
    for (int i = 0; i < static_cast<int>(zeilen().size()); ++i) {
        CAbrechnungszeile& zeile = zeilen()[i];
        // A cell that still shows a refused text keeps it.
        if (zeile.unter_Grenzdicke[p] && zeile.Flaeche[p] == alt && !ablehnungen.text(zellenfeld(i, p)))
            zeile.Flaeche[p] = neu;
    }
}

FieldText TeilflaechenSeite::gemeinsamLesen(const std::string& text) const {
    return abzugsfeldLesen(flaechenfeld("zug. Teilfläche", 0.01), text, false);
}

FieldText TeilflaechenSeite::teilflaecheLesen(int p, const std::string& text) const {
    return abzugsfeldLesen(flaechenfeld(teilflaechenname(p), 0), text, false);
}

FieldText TeilflaechenSeite::zelleLesen(int zeile, int p, const std::string& text) const {
    std::string name = teilflaechenname(p);
    if (zeile >= 0 && zeile < static_cast<int>(zeilen().size()))
        name += ", LfdNr " + zeilen()[zeile].LfdNrText;
    const Entry entry = abzugseingabe(flaechenfeld(name, 0), text, false);
    if (entry.refused())
        return {text, entry.refusal};
    // An emptied cell is none: it shows its previous text again, as the common area does.
    if (entry.state == Entry::State::Empty)
        return {zeile >= 0 && zeile < static_cast<int>(zeilen().size()) ? zeilen()[zeile].Flaeche[p]
                                                                        : std::string(),
                {}};
    return {abzugszahlText(entry.value), {}};
}

void TeilflaechenSeite::gemeinsamVerlassen(const std::string& text) {
    const FieldText gelesen = gemeinsamLesen(text);
    // Every entered text goes to the refusal memory first, whether it is accepted or not.
    ablehnungen.merken(kGemeinsam, text, gelesen);
    // An empty common area is none: the previous one stays and shows again.
    if (gelesen.refused() || gelesen.shown.empty())
        return;
    const std::string alt = gemeinsam;
    gemeinsam = gelesen.shown;
    // Only switched-on positions follow. A position text still equal to the old common area and
    // not refused takes the new one, and its cells do the same.
    for (int p = 0; p < kAbzugspositionen; ++p) {
        if (!schalter[p].ein)
            continue;
        if (texte.flaeche[p] == alt && !ablehnungen.text(p))
            texte.flaeche[p] = gemeinsam;
        zellenNachziehen(p, alt, gemeinsam);
    }
}

void TeilflaechenSeite::teilflaecheVerlassen(int p, const std::string& text) {
    const FieldText gelesen = teilflaecheLesen(p, text);
    ablehnungen.merken(p, text, gelesen);
    if (gelesen.refused())
        return;
    const std::string alt = texte.flaeche[p];
    // Any accepted text replaces the position text, and cells that still showed the old text
    // follow it.
    texte.flaeche[p] = gelesen.shown;
    zellenNachziehen(p, alt, texte.flaeche[p]);
}

bool TeilflaechenSeite::zelleVerlassen(int zeile, int p, const std::string& text) {
    if (zeile < 0 || zeile >= static_cast<int>(zeilen().size()))
        return false;
    const FieldText gelesen = zelleLesen(zeile, p, text);
    ablehnungen.merken(zellenfeld(zeile, p), text, gelesen);
    // The result is true only when a cell's text actually changed.
    if (gelesen.refused() || gelesen.shown == zeilen()[zeile].Flaeche[p])
        return false;
    zeilen()[zeile].Flaeche[p] = gelesen.shown;
    return true;
}

void TeilflaechenSeite::schalten(int p, bool ein) {
    schalter[p].ein = ein;
    // Switching drops the refusals of the position and of all its cells before deriving again.
    ablehnungen.vergessen(p);
    for (int i = 0; i < static_cast<int>(zeilen().size()); ++i)
        ablehnungen.vergessen(zellenfeld(i, p));
    ableiten(p);
}

bool TeilflaechenSeite::eingabenPruefen(Messenger& messenger) const {
    // The first remembered refusal blocks confirmation before any count is checked.
    if (const auto erste = ablehnungen.erste()) {
        messenger.message(erste->second, Icon::Warning);
        return false;
    }
    for (int p = 0; p < kAbzugspositionen; ++p) {
        // An unreadable count is checked as 0.
        const auto anzahl = readNumber(texte.anzahl[p]);
        if (const auto zuGross = anzahlZuGross(abzugspositionsname(p), anzahl ? std::llround(*anzahl) : 0)) {
            messenger.message(*zuGross, Icon::Warning);
            return false;
        }
    }
    return true;
}

bool TeilflaechenSeite::pruefen(Messenger& messenger, int& zeile) const {
    // zeile stays -1 unless a line without an area is found.
    zeile = -1;
    if (!eingabenPruefen(messenger))
        return false;
    std::array<bool, kAbzugspositionen> ein{};
    for (int p = 0; p < kAbzugspositionen; ++p)
        ein[p] = schalter[p].ein;
    // Over a thin surface layer there may be nothing to deduct from single values at all.
    const bool keiner = std::none_of(ein.begin(), ein.end(), [](bool e) { return e; });
    // A thin surface layer with nothing switched on therefore passes without the other checks.
    if (keiner && m_duenn)
        return true;
    if (!schichtAktiviert(ein, messenger))
        return false;
    zeile = zeileOhneTeilflaeche(ein, zeilen(), messenger);
    return zeile < 0;
}

bool TeilflaechenSeite::speichern(CAbzugsberechnung& abzug, CStandard& standard,
                                  Abzugsvorgaben& vorgaben) const {
    abzug.Teilflaeche_GesamtesLos = feldwert(gemeinsam);
    abzug.Teilflaeche_berechnen = errechnet;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        abzug.*felder(p).flaeche = feldwert(texte.flaeche[p]);
        // The count text is rounded to the nearest integer before gespeicherteAnzahl turns it into
        // the stored count.
        abzug.*felder(p).anzahl = gespeicherteAnzahl(std::llround(feldwert(texte.anzahl[p])));
        abzug.*positionsfelder(p).einzel = schalter[p].ein;
    }
    // Decke + TS being the only position switched on is not enough to touch the defaults.
    const bool schicht = schalter[kPosTS1].ein || schalter[kPosTS2].ein || schalter[kPosBS].ein ||
                         schalter[kPosDS].ein || schalter[kPosDecke].ein;
    if (!schicht)
        return false;
    const CStandard vorher = standard;
    const auto vorgabe = [&](int p, bool& feld) {
        // Only switches that can be activated update their default.
        if (schalter[p].aktivierbar)
            feld = schalter[p].ein;
    };
    vorgabe(kPosTS1, standard.Einzel_TS);
    vorgabe(kPosBS, standard.Einzel_BS);
    vorgabe(kPosDS, standard.Einzel_DS);
    vorgabe(kPosDecke, standard.Einzel_Decke);
    vorgabe(kPosDeckePlusTS, standard.Einzel_Gesamt);
    vorgabe(kPosTS2, vorgaben.Einzel_TS2);
    // The result reports only changes to CStandard; the TS2 default in vorgaben is written but not
    // compared.
    return !(standard == vorher);
}

// Builds one entry per line, in line order, holding its number and the area of each position read
// from the texts.
std::vector<Punktflaechen> TeilflaechenSeite::punktflaechen() const {
    std::vector<Punktflaechen> punkte;
    punkte.reserve(zeilen().size());
    for (const CAbrechnungszeile& zeile : zeilen()) {
        Punktflaechen punkt;
        punkt.lfdNr = feldwert(zeile.LfdNrText);
        for (int p = 0; p < kAbzugspositionen; ++p)
            punkt.flaeche[p] = feldwert(zeile.Flaeche[p]);
        punkte.push_back(punkt);
    }
    return punkte;
}

} // namespace tessarin
