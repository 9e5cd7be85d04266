// Building the single-value lines of Abzugsrechnung.
#include "evaluation/Abzugsrechnung.h"

#include "core/model/NumberText.h"
#include "core/stations/StationText.h"
#include "evaluation/Abzugseingabe.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/Einzelwertausgleich.h"
#include "evaluation/Schichtaufbau.h"

#include <optional>

namespace tessarin {

// Sets each position's single-deduction flag from the layers. TS1, TS2, BS and DS follow their own
// layer, Decke follows the binder course, and Decke + TS needs a base course together with a
// binder or surface course. zeilenBilden calls this first because unterGrenze reads these flags.
void Abzugsrechnung::aktivitaetSetzen() {
    const Schichtaufbau aufbau(m_auswertung.bauleistung());
    const bool tragschicht = aufbau.TS1 || aufbau.TS2;
    m_auswertung.einzelabzugAktivSetzen(kPosTS1, aufbau.TS1);
    m_auswertung.einzelabzugAktivSetzen(kPosTS2, aufbau.TS2);
    m_auswertung.einzelabzugAktivSetzen(kPosDeckePlusTS, tragschicht && (aufbau.BS || aufbau.DS));
    m_auswertung.einzelabzugAktivSetzen(kPosBS, aufbau.BS);
    m_auswertung.einzelabzugAktivSetzen(kPosDecke, aufbau.BS);
    m_auswertung.einzelabzugAktivSetzen(kPosDS, aufbau.DS);
}

void Abzugsrechnung::zeilenBilden(const MesspunktList& punkte) {
    m_ausgleichszeilen.clear();
    m_abzugszeilen.clear();
    aktivitaetSetzen();
    // Limits and columns are looked up once per position, before the row loop.
    std::array<double, kAbzugspositionen> grenzen;
    std::array<int, kAbzugspositionen> spalten;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        grenzen[p] = positionswert(m_auswertung, p, &Spaltenwerte::Grenzdicke_Einzel);
        spalten[p] = positionsfelder(p).spalte;
    }
    const CAuswZeilenListe& zeilen = m_auswertung.zeilen();
    for (int r = 0; r < zeilen.size(); ++r) {
        const CAuswertungszeile& z = zeilen[r];
        if (z.Objektzeile)
            continue;
        std::array<float, kAbzugspositionen> werte;
        bool unter = false;
        for (int p = 0; p < kAbzugspositionen; ++p) {
            werte[p] = z.Wert[spalten[p]];
            // A row qualifies when any active position has a value above 0 and below its limit; a
            // value of 0 never counts.
            unter = unter || unterGrenze(p, werte[p], grenzen[p]);
        }
        // Most points are thick enough; only those below a limit get a line of their own.
        if (!unter)
            continue;
        CAbrechnungszeile zeile;
        // Messwert keeps the measured values, while Wert is the copy that compensation may change.
        zeile.Wert = zeile.Messwert = werte;
        grenzenPruefen(zeile, grenzen);
        zeile.LfdNrText = z.LfdNrText;
        // stationstext compares with m_abzugszeilen.back(), so it must run before this row's line
        // is appended.
        zeile.StationText = stationstext(r);
        // Only rows below a limit in TS1, BS or TS2 are compensated. Each such row is listed among
        // the compensation lines with its values after compensation. It becomes a deduction line
        // only if some position is still below its limit once the flags are recomputed.
        if (zeile.unter_Grenzdicke[kPosTS1] || zeile.unter_Grenzdicke[kPosBS] ||
            zeile.unter_Grenzdicke[kPosTS2]) {
            einzelwertAusgleich(zeile, m_auswertung);
            const bool bleibtUnter = grenzenPruefen(zeile, grenzen);
            m_ausgleichszeilen.push_back(zeile);
            if (!bleibtUnter)
                continue;
        }
        flaechenSetzen(zeile, punkte);
        m_abzugszeilen.push_back(std::move(zeile));
    }
}

bool Abzugsrechnung::grenzenPruefen(CAbrechnungszeile& zeile,
                                    const std::array<double, kAbzugspositionen>& grenzen) const {
    bool unter = false;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        // Every flag is recomputed from the current Wert, which overwrites the flags set before
        // compensation.
        zeile.unter_Grenzdicke[p] = unterGrenze(p, zeile.Wert[p], grenzen[p]);
        unter = unter || zeile.unter_Grenzdicke[p];
    }
    return unter;
}

bool Abzugsrechnung::unterGrenze(int position, float wert, double grenze) const {
    // An inactive position, or a value of 0 or less, is never below its limit.
    return m_auswertung.einzelabzugAktiv(position) && wert > 0 && wert < grenze;
}

std::string Abzugsrechnung::stationstext(int r) const {
    const CAuswZeilenListe& zeilen = m_auswertung.zeilen();
    const std::string& text = zeilen[r].StationText;
    if (text != kDittoMark)
        return text;
    // Directly after the line of the point before it, the mark still reads right in the list.
    if (!m_abzugszeilen.empty()) {
        const std::optional<double> diese = readNumber(zeilen[r].LfdNrText);
        const std::optional<double> vorige = readNumber(m_abzugszeilen.back().LfdNrText);
        if (diese && vorige && *diese == *vorige + 1)
            return text;
    }
    const int quelle = zeilen.stationsquelle(r, false);
    return quelle < 0 ? std::string() : zeilen[quelle].StationText;
}

void Abzugsrechnung::flaechenSetzen(CAbrechnungszeile& zeile, const MesspunktList& punkte) const {
    const std::optional<double> nummer = readNumber(zeile.LfdNrText);
    // The point is looked up by the work item's ID and the running number as a float. A running
    // number that does not read as a number finds no point.
    const MesspunktEintrag* eintrag =
        nummer ? punkte.find(m_auswertung.bauleistung().Bauleistung_ID, static_cast<float>(*nummer))
               : nullptr;
    // A point that cannot be found stands for no area until one is entered.
    for (int p = 0; p < kAbzugspositionen; ++p)
        zeile.Flaeche[p] = abzugszahlText(eintrag ? eintrag->punkt.*positionsfelder(p).punktflaeche : 0.0f);
}

} // namespace tessarin
