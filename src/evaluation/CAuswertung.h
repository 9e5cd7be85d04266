#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/AuswertungsKopf.h"
#include "evaluation/CAuswZeilenListe.h"
#include "evaluation/Spalten.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {

class AuswertungsQuelle;

// The single-value deduction positions TS1, BS, DS, Decke, Decke + TS, TS2.
inline constexpr int kAbzugspositionen = 6;

// The summary of one column as the reports ask for it, with whether the column's single-value
// deduction position is switched on.
struct SpaltenAuskunft {
    Spaltenwerte werte;
    bool einzelabzugAktiv = false;
};

// One cell of a row as the reports ask for it.
struct ZellAuskunft {
    std::string text;
    bool unter_Grenzdicke = false;
    bool fehlender_Messwert = false;
    bool kein_Wert = false;
};

// The thickness evaluation of one work item: a row per measuring point with the thickness of
// every layer and layer group, flags for values below the single-value limit or missing, and
// per column the target, the limits, sum, mean and count over the evaluated range. It is
// computed, never stored; the compensation writes the billing thicknesses into its columns and
// the deduction reads rows and limits from it.
class CAuswertung {
public:
    // Evaluates the work item afresh. When the work item cannot be read the evaluation stays
    // empty and the result is false. Afterwards the whole row list is the evaluated range.
    bool auswerten(AuswertungsQuelle& quelle, int32_t bauleistungId);

    // Narrows the evaluation to a billing area (nullopt: the whole work item again). Takes effect
    // with the next bereichWaehlen.
    void abrechnungsbereichSetzen(std::optional<CAbrBereich> bereich);
    // Recomputes everything that depends on the evaluated range: sums, means, counts, range
    // text, length and number of measuring points. Indexes outside the row list are pulled in.
    void bereichWaehlen(int ersteZeile, int letzteZeile);
    // Selects the rows of a billing area as the billing-area choice does: from the last row that
    // carries the area's first running number to the last row that carries its last one (the
    // first and last row when a number has no row). False when the area cannot be read.
    bool abrechnungsbereichWaehlen(AuswertungsQuelle& quelle, int16_t abrBerId);

    const AuswertungsKopf& kopf() const { return m_kopf; }
    // Place and date of the evaluation as the user entered them for the printout.
    void ortDatumSetzen(std::string ort, int32_t datum);
    const CBauleistung& bauleistung() const { return m_bauleistung; }
    const CAuswZeilenListe& zeilen() const { return m_zeilen; }
    CAuswZeilenListe& zeilen() { return m_zeilen; }
    const Spaltenwerte& spalte(int spalte) const { return m_spalten[spalte]; }
    Spaltenwerte& spalte(int spalte) { return m_spalten[spalte]; }

    // The summary of a column by layer index (0 TS1, 1 TS2, 2 BS, 3 DS, 4 FS, 5 Decke,
    // 6 Decke + TS); an index without a column gives empty texts and false.
    SpaltenAuskunft zusammenfassung(int schichtIndex) const;
    // The same in the order TS1, TS2, BS, DS, Decke, Decke + TS.
    SpaltenAuskunft zusammenfassungSechserfolge(int position) const;
    // The same in the report's column order FS, TS1, TS2, BS, DS, Decke, Decke + TS.
    SpaltenAuskunft zusammenfassungBerichtsspalte(int spalte) const;

    // A cell of row `zeile` by layer index.
    ZellAuskunft zelle(int zeile, int schichtIndex) const;

    // The station a row stands at as text: a ditto mark is resolved to the station of the
    // nearest measuring point above (below, for descending stations) that shows one.
    std::string stationstext(int zeile) const;

    // How many measuring points of the whole row list have a value text for a deduction
    // position (0 TS1, 1 BS, 2 DS, 3 Decke, 4 Decke + TS, 5 TS2, 6 FS).
    int anzahlWerte(int abzugsposition) const;
    // Counted values of a column in the evaluated range.
    int anzahl(int spalte) const { return m_spalten[spalte].Anzahl; }

    // Whether a single-value deduction position is switched on; the deduction sets it when it
    // builds its lines.
    bool einzelabzugAktiv(int position) const { return m_einzelabzugAktiv[position]; }
    void einzelabzugAktivSetzen(int position, bool aktiv) { m_einzelabzugAktiv[position] = aktiv; }

private:
    void zuruecksetzen();
    bool absteigend() const { return (m_bauleistung.Flags & kFlagStationenAbsteigend) != 0; }
    void bereichstexteBilden();

    AuswertungsKopf m_kopf;
    CBauleistung m_bauleistung;
    std::optional<CAbrBereich> m_abrBereich;
    Spaltentabelle m_spalten;
    CAuswZeilenListe m_zeilen;
    std::array<bool, kAbzugspositionen> m_einzelabzugAktiv{};
};

} // namespace tessarin
