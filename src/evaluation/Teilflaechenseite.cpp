#include "evaluation/Teilflaechenseite.h"

#include "core/model/NumberText.h"
#include "evaluation/Abzugseingabe.h"
#include "evaluation/Abzugspositionen.h"

#include <algorithm>

namespace tessarin {

namespace {

struct Teilflaechenfelder {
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
    return tabelle.at(p);
}

bool leer(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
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
        schalter[p].ein = schalter[p].ein && abzug.*positionsfelder(p).einzel;
        einer = einer || schalter[p].ein;
    }
    if (zeilen().empty() || (!einer && m_duenn))
        return false;
    gemeinsam = abzugsflaechenText(abzug.Teilflaeche_GesamtesLos);
    texte = {};
    for (int p = 0; p < kAbzugspositionen; ++p) {
        texte.flaeche[p] = abzugsflaechenText(abzug.*felder(p).flaeche);
        ableiten(p);
    }
    return true;
}

void TeilflaechenSeite::ableiten(int p) {
    m_abzug.Teilflaeche_berechnen = errechnet;
    m_abzug.Teilflaeche_GesamtesLos = feldwert(gemeinsam);
    teilflaecheAbleiten(p, schalter[p].ein, m_abzug, m_auswertung, texte, zeilen());
}

void TeilflaechenSeite::modusWaehlen(bool neu) {
    errechnet = neu;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        ableiten(p);
        if (!errechnet)
            texte.anzahl[p].clear();
    }
}

void TeilflaechenSeite::zellenNachziehen(int p, const std::string& alt, const std::string& neu) {
    for (CAbrechnungszeile& zeile : zeilen())
        if (zeile.unter_Grenzdicke[p] && zeile.Flaeche[p] == alt)
            zeile.Flaeche[p] = neu;
}

void TeilflaechenSeite::gemeinsamVerlassen(const std::string& text) {
    if (leer(text))
        return;
    const std::optional<double> wert = abzugszahl(text, false);
    if (!wert || *wert <= 0)
        return; // the previous value stays
    const std::string alt = gemeinsam;
    gemeinsam = formatFixed(*wert, 2);
    for (int p = 0; p < kAbzugspositionen; ++p) {
        if (!schalter[p].ein)
            continue;
        if (texte.flaeche[p] == alt)
            texte.flaeche[p] = gemeinsam;
        zellenNachziehen(p, alt, gemeinsam);
    }
}

void TeilflaechenSeite::teilflaecheVerlassen(int p, const std::string& text) {
    const std::optional<double> wert = abzugszahl(text, false);
    const std::string alt = texte.flaeche[p];
    texte.flaeche[p] = wert && *wert > 0 ? formatFixed(*wert, 2) : std::string();
    zellenNachziehen(p, alt, texte.flaeche[p]);
}

bool TeilflaechenSeite::zelleVerlassen(int zeile, int p, const std::string& text) {
    const std::optional<double> wert = abzugszahl(text, false);
    if (!wert || *wert <= 0 || zeile < 0 || zeile >= static_cast<int>(zeilen().size()))
        return false;
    zeilen()[zeile].Flaeche[p] = formatFixed(*wert, 2);
    return true;
}

void TeilflaechenSeite::schalten(int p, bool ein) {
    schalter[p].ein = ein;
    ableiten(p);
}

bool TeilflaechenSeite::pruefen(Messenger& messenger, int& zeile) const {
    zeile = -1;
    std::array<bool, kAbzugspositionen> ein{};
    for (int p = 0; p < kAbzugspositionen; ++p)
        ein[p] = schalter[p].ein;
    // Over a thin surface layer there may be nothing to deduct from single values at all.
    const bool keiner = std::none_of(ein.begin(), ein.end(), [](bool e) { return e; });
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
        abzug.*felder(p).anzahl = static_cast<int16_t>(feldwert(texte.anzahl[p]));
        abzug.*positionsfelder(p).einzel = schalter[p].ein;
    }
    const bool schicht = schalter[kPosTS1].ein || schalter[kPosTS2].ein || schalter[kPosBS].ein ||
                         schalter[kPosDS].ein || schalter[kPosDecke].ein;
    if (!schicht)
        return false;
    const CStandard vorher = standard;
    const auto vorgabe = [&](int p, bool& feld) {
        if (schalter[p].aktivierbar)
            feld = schalter[p].ein;
    };
    vorgabe(kPosTS1, standard.Einzel_TS);
    vorgabe(kPosBS, standard.Einzel_BS);
    vorgabe(kPosDS, standard.Einzel_DS);
    vorgabe(kPosDecke, standard.Einzel_Decke);
    vorgabe(kPosDeckePlusTS, standard.Einzel_Gesamt);
    vorgabe(kPosTS2, vorgaben.Einzel_TS2);
    return !(standard == vorher);
}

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
