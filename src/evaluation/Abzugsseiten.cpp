/*
 * Holds the state of three wizard pages: unit prices, total areas for the mean deduction, and the
 * result choice. Opening a page fills its shown texts from the work item and the deduction record
 * and clears its refusals. Leaving a field reads it and records any refusal, weiterMoeglich
 * decides whether the page can be left, and speichern writes the shown texts back into the record.
 * The total-area page also carries its switches into the stored defaults.
 */
#include "evaluation/Abzugsseiten.h"

#include "core/model/NumberText.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/Schichtaufbau.h"

#include <algorithm>

namespace tessarin {

namespace {

// "ca." lots carry their area in the work item.
constexpr int16_t kBaulosCirca = 3;

// The positions with a total area, in the order of the page.
constexpr std::array<int, 5> kMittelpositionen{kPosTS1, kPosTS2, kPosBS, kPosDS, kPosDecke};

// Any position not listed, Decke included, reads and writes the DS price.
float CAbzugsberechnung::*aepFeld(int position) {
    switch (position) {
    case kPosTS1:
        return &CAbzugsberechnung::AEP_TS;
    case kPosTS2:
        return &CAbzugsberechnung::AEP_TS2;
    case kPosBS:
        return &CAbzugsberechnung::AEP_BS;
    default:
        return &CAbzugsberechnung::AEP_DS;
    }
}

EntryField gesamtflaechenfeld(int feld) {
    // kGesamt is the lot's total; every other field number names its position. The minimum of 0.01
    // refuses a zero area.
    return flaechenfeld(feld == GesamtflaechenSeite::kGesamt
                            ? std::string("Gesamtfläche")
                            : std::string("Gesamtfläche ") + abzugspositionsname(feld),
                        0.01);
}

} // namespace

void EinheitspreisSeite::oeffnen(const CBauleistung& bl, const CAbzugsberechnung& abzug) {
    const Schichtaufbau aufbau(bl);
    // The flags are reset first, so positions missing from the layer structure stay not writable.
    beschreibbar = {};
    beschreibbar[kPosTS1] = aufbau.TS1;
    beschreibbar[kPosTS2] = aufbau.TS2;
    beschreibbar[kPosBS] = aufbau.BS;
    beschreibbar[kPosDS] = aufbau.DS;
    preis = {};
    for (int p : kPreispositionen)
        preis[p] = abzugsflaechenText(abzug.*aepFeld(p));
    waehrungsId = abzug.Waehrungs_ID;
    ablehnungen.clear();
}

FieldText EinheitspreisSeite::preisLesen(int p, const std::string& text) const {
    return abzugsfeldLesen(preisfeld(std::string("Einheitspreis ") + abzugspositionsname(p)), text, true);
}

void EinheitspreisSeite::preisVerlassen(int p, const std::string& text) {
    const FieldText gelesen = preisLesen(p, text);
    ablehnungen.merken(p, text, gelesen);
    if (!gelesen.refused())
        preis[p] = gelesen.shown;
}

bool EinheitspreisSeite::weiterMoeglich() const {
    // Every writable position needs a price; positions without the layer may stay empty.
    return std::none_of(kPreispositionen.begin(), kPreispositionen.end(),
                        [this](int p) { return beschreibbar[p] && preis[p].empty(); });
}

void EinheitspreisSeite::speichern(CAbzugsberechnung& abzug) const {
    for (int p : kPreispositionen)
        abzug.*aepFeld(p) = feldwert(preis[p]);
    abzug.Waehrungs_ID = waehrungsId;
}

void GesamtflaechenSeite::oeffnen(const CBauleistung& bl, const CAbzugsberechnung& abzug,
                                  bool eingebauteZTVAsphalt) {
    schalter = schichtschalter(bl, Abzugsseite::Gesamtflaechen, eingebauteZTVAsphalt);
    // Under a built-in ZTV Asphalt the BS area can only be read (see flaecheBeschreibbar).
    m_bsNurLesen = eingebauteZTVAsphalt;
    flaeche = {};
    for (int p : kMittelpositionen) {
        // A switch stays on only when it can start on and the record's mean switch for the
        // position is set; only then is its area shown.
        schalter[p].ein = schalter[p].ein && abzug.*positionsfelder(p).mittel;
        if (schalter[p].ein)
            flaeche[p] = abzugsflaechenText(abzug.*positionsfelder(p).flaeche);
    }
    // For a "ca." lot with a positive area, the total is taken from the work item and cannot be
    // written; otherwise it comes from the record.
    gesamtBeschreibbar = !(bl.BaulosTyp == kBaulosCirca && bl.BaulosM2 > 0);
    gesamt = abzugsflaechenText(gesamtBeschreibbar ? abzug.Flaeche_GesamtesLos : bl.BaulosM2);
    ablehnungen.clear();
}

FieldText GesamtflaechenSeite::flaecheLesen(int feld, const std::string& text) const {
    return abzugsfeldLesen(gesamtflaechenfeld(feld), text, true);
}

void GesamtflaechenSeite::gesamtVerlassen(const std::string& text) {
    const FieldText gelesen = flaecheLesen(kGesamt, text);
    ablehnungen.merken(kGesamt, text, gelesen);
    // An empty total is no total: the previous one stays and shows again.
    if (gelesen.refused() || gelesen.shown.empty())
        return;
    // Areas equal to the old total follow the new one, and changed areas keep their value. For
    // example, with total "500.00", TS "500.00" and BS "300.00", a new total "600.00" moves TS to
    // "600.00" and leaves BS unchanged.
    for (int p : kMittelpositionen)
        if (schalter[p].ein && flaeche[p] == gesamt)
            flaeche[p] = gelesen.shown;
    gesamt = gelesen.shown;
}

void GesamtflaechenSeite::flaecheVerlassen(int p, const std::string& text) {
    // A switched-off area is never read; its text and any refusal are dropped.
    if (!schalter[p].ein) {
        ablehnungen.vergessen(p);
        flaeche[p].clear();
        return;
    }
    const FieldText gelesen = flaecheLesen(p, text);
    ablehnungen.merken(p, text, gelesen);
    if (!gelesen.refused())
        flaeche[p] = gelesen.shown;
}

void GesamtflaechenSeite::schalten(int p, bool ein) {
    schalter[p].ein = ein;
    // Switching on starts the area at the total and switching off empties it; either way the
    // field's refusal is dropped.
    flaeche[p] = ein ? gesamt : std::string();
    ablehnungen.vergessen(p);
}

bool GesamtflaechenSeite::flaecheBeschreibbar(int p) const {
    return schalter[p].ein && !(p == kPosBS && m_bsNurLesen);
}

bool GesamtflaechenSeite::weiterMoeglich() const {
    bool einer = false;
    for (int p : kMittelpositionen) {
        if (!schalter[p].ein)
            continue;
        // The page can be left only with at least one switch on and an area for each switched-on
        // position.
        if (flaeche[p].empty())
            return false;
        einer = true;
    }
    return einer;
}

bool GesamtflaechenSeite::speichern(CAbzugsberechnung& abzug, CStandard& standard,
                                    Abzugsvorgaben& vorgaben) const {
    abzug.Flaeche_GesamtesLos = feldwert(gesamt);
    bool einer = false;
    for (int p : kMittelpositionen) {
        // Switched-off positions have empty area texts, so they are stored as area 0.
        abzug.*positionsfelder(p).flaeche = feldwert(flaeche[p]);
        abzug.*positionsfelder(p).mittel = schalter[p].ein;
        einer = einer || schalter[p].ein;
    }
    // With no switch on, the record's areas and switches are already written, but the defaults are
    // left alone and false is returned.
    if (!einer)
        return false;
    const CStandard vorher = standard;
    const auto vorgabe = [&](int p, bool& feld) {
        // Only usable switches change the defaults, so a layer the work item lacks keeps its
        // stored default.
        if (schalter[p].aktivierbar)
            feld = schalter[p].ein;
    };
    vorgabe(kPosTS1, standard.Mittel_TS);
    vorgabe(kPosBS, standard.Mittel_BS);
    vorgabe(kPosDS, standard.Mittel_DS);
    vorgabe(kPosDecke, standard.Mittel_Decke);
    vorgabe(kPosTS2, vorgaben.Mittel_TS2);
    // Only changes to the standard defaults make this true; a changed TS2 default in vorgaben
    // alone returns false.
    return !(standard == vorher);
}

void ErgebnisSeite::oeffnen(const CBauleistung& bl, CAbzugsberechnung& abzug) {
    wahlMoeglich = bl.SpAuswertung != kSpSachsenAnhalt;
    // Under the Sachsen-Anhalt evaluation there is no choice, and EP_berechnen is turned off in
    // the record.
    if (!wahlMoeglich)
        abzug.EP_berechnen = false;
}

} // namespace tessarin
