/*
 * Fills each column's target text from the work item, then its limit and factor texts from that
 * target. solldickenSetzen must run first, because grenzdickenSetzen skips columns with an empty
 * target text. It derives every limit from the one-decimal target read back and writes limits with
 * two decimals. Which rule applies (the asphalt edition, the base-course edition, fixed two-stage
 * factors) is chosen per column from the layer build-up.
 */
#include "evaluation/Grenzdicken.h"

#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/Faktoren.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Schichtaufbau.h"

namespace tessarin {

namespace {

// A present layer whose target is exactly 0 gets no text, the same as an absent layer.
std::string solldicke(bool schichtVorhanden, float wert) {
    return schichtVorhanden && wert != 0 ? formatFixed(wert, 1) : std::string();
}

std::string grenzdicke(double wert) {
    return formatFixed(wert, 2);
}

// Limits as fractions of the target. Decke + TS leaves its billing limit out when the mean
// may not fall short at all.
void ztvaSetzen(Spaltenwerte& spalte, double sd, const CZTVA& ztva, Schichtgruppe gruppe,
                bool abrechnungNurMitText = false) {
    // Example: a target of 4.0 and a single factor of 0.85 give the limit "3.40" and the text
    // "0.85 x SD"; a mean factor of 1 leaves its text empty.
    const float einzel = ztva.einzelFaktor(gruppe);
    const float mittel = ztva.mittelFaktor(gruppe);
    spalte.Faktor_Einzel = faktorText(einzel);
    spalte.Grenzdicke_Einzel = grenzdicke(sd * einzel);
    spalte.Faktor_Abrechnung = faktorText(mittel);
    // When the billing limit is left out, the previous Grenzdicke_Abrechnung text stays as it was.
    if (!abrechnungNurMitText || !spalte.Faktor_Abrechnung.empty())
        spalte.Grenzdicke_Abrechnung = grenzdicke(sd * mittel);
}

// An asphalt base course under other layers follows the base-course edition: single values in
// centimetres below the target, the mean as a fraction of it.
void ztvtSetzen(Spaltenwerte& spalte, double sd, const CZTVT& ztvt) {
    spalte.Faktor_Einzel = ztvt.einzelText();
    // Example: a target of 10.0 and an ED_ATS of 2.5 give the single limit "7.50".
    spalte.Grenzdicke_Einzel = grenzdicke(sd - ztvt.ED_ATS);
    spalte.Faktor_Abrechnung = ztvt.mittelFaktorText();
    spalte.Grenzdicke_Abrechnung = grenzdicke(sd * ztvt.mittelFaktor());
}

} // namespace

void solldickenSetzen(const CBauleistung& bl, Spaltentabelle& spalten) {
    spalten[kSpalteTS1].Solldicke = solldicke(bl.Tragschicht_ID != 0, bl.Soll_Tragschicht);
    spalten[kSpalteBS].Solldicke = solldicke(bl.Binderschicht_ID != 0, bl.Soll_Abi1);
    spalten[kSpalteReserve].Solldicke = solldicke(true, bl.Soll_Abi2);
    spalten[kSpalteDS].Solldicke = solldicke(bl.Deckschicht_ID != 0, bl.Soll_Deckschicht);
    // Decke has a target only when Soll_Abi1 is positive, and that target adds Soll_Deckschicht
    // even when no surface mix type is set.
    spalten[kSpalteDecke].Solldicke = solldicke(bl.Soll_Abi1 > 0, bl.Soll_Abi1 + bl.Soll_Deckschicht);

    // Base-course targets that are zero or negative count as 0, so Decke + TS needs at least one
    // positive base course.
    float tragschichten = (bl.Soll_Tragschicht > 0 ? bl.Soll_Tragschicht : 0.0f) +
                          (bl.Soll_Tragschicht2 > 0 ? bl.Soll_Tragschicht2 : 0.0f);
    std::string deckePlusTS;
    if (tragschichten > 0) {
        // With a binder target, the sum is written whatever layers are set; without one, it needs
        // a surface mix type.
        if (bl.Soll_Abi1 > 0)
            deckePlusTS = solldicke(true, bl.Soll_Abi1 + tragschichten + bl.Soll_Deckschicht);
        else
            deckePlusTS = solldicke(bl.Deckschicht_ID != 0, bl.Soll_Deckschicht + tragschichten);
    }
    spalten[kSpalteDeckePlusTS].Solldicke = deckePlusTS;

    spalten[kSpalteTS2].Solldicke = solldicke(bl.Tragschicht2_ID != 0, bl.Soll_Tragschicht2);
    spalten[kSpalteFS].Solldicke = solldicke(bl.Fundschicht_ID != 0, bl.Soll_Fundschicht);
}

void grenzdickenSetzen(const CBauleistung& bl, const CZTVA& ztva, const CZTVT& ztvt,
                       Spaltentabelle& spalten) {
    const Schichtaufbau aufbau(bl);
    for (int s = 0; s < kSpalten; ++s) {
        Spaltenwerte& spalte = spalten[s];
        if (spalte.Solldicke.empty())
            continue;
        const double sd = readBack(spalte.Solldicke);
        switch (s) {
        // A TS1 of another kind under other layers gets no limits, and neither does a TS2 that is
        // not an asphalt base course.
        case kSpalteTS1:
            if (!aufbau.BS && !aufbau.DS && !aufbau.FS) // TS1 is a combined base and surface course
                ztvaSetzen(spalte, sd, ztva, Schichtgruppe::TDS);
            else if (aufbau.artTS1 == kArtAsphalttragschicht)
                ztvtSetzen(spalte, sd, ztvt);
            break;
        case kSpalteTS2:
            if (aufbau.artTS2 == kArtAsphalttragschicht)
                ztvtSetzen(spalte, sd, ztvt);
            break;
        case kSpalteBS:
            // In the first stage of a two-stage build the binder course is the temporary surface.
            if (aufbau.zweistufig) {
                spalte.Faktor_Einzel = "0.75 x SD";
                spalte.Grenzdicke_Einzel = grenzdicke(sd * 0.75);
            } else {
                // Otherwise the binder course, like the spare slot, may not fall short at all: its
                // single limit is the target, with no factor text.
                spalte.Grenzdicke_Einzel = grenzdicke(sd);
            }
            break;
        case kSpalteReserve:
            spalte.Grenzdicke_Einzel = grenzdicke(sd);
            break;
        case kSpalteDS:
            ztvaSetzen(spalte, sd, ztva, Schichtgruppe::DE);
            break;
        case kSpalteDecke:
            ztvaSetzen(spalte, sd, ztva,
                       aufbau.deckschichtNameLeer ? Schichtgruppe::DE : Schichtgruppe::DEBI);
            break;
        case kSpalteDeckePlusTS:
            if (aufbau.zweistufig) {
                spalte.Faktor_Einzel = "0.85 x SD";
                spalte.Grenzdicke_Einzel = grenzdicke(sd * 0.85);
            } else {
                // Without a surface name or without a Decke target, the group without binder
                // applies.
                bool ohneBinder = aufbau.deckschichtNameLeer || spalten[kSpalteDecke].Solldicke.empty();
                ztvaSetzen(spalte, sd, ztva, ohneBinder ? Schichtgruppe::DEATS : Schichtgruppe::DEBIATS,
                           true);
            }
            break;
        default: // FS has no limits
            break;
        }
    }
}

} // namespace tessarin
