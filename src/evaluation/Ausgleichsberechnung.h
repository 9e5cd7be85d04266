#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/AusgleichSchicht.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

class AuswertungsQuelle;
class CAuswertung;

// The layers of the compensation sheet, from the top.
enum AusgleichLage : int { kAusglDS = 0, kAusglBS, kAusglTS1, kAusglTS2, kAusglFS };
inline constexpr int kAusgleichSchichten = 5;
// Two rows the user fills in by hand; they take part in no computation.
inline constexpr int kZusatzschichten = 2;
inline constexpr int kProtokollzeilen = 12;

// Whether a layer may only be made up by the layer directly above it. The special evaluation of
// Sachsen-Anhalt always lets every layer above give.
bool ausgleichNurNaechsteSchicht(const CBauleistung& bauleistung);

// The compensation of under-thickness: a layer whose mean falls short of its target is made up
// by the over-thickness of the layers above it, the surface layers are cut at the over-thickness
// that is paid for, and the billing thicknesses go back into the evaluation. The protocol says
// what moved where.
class Ausgleichsberechnung {
public:
    Ausgleichsberechnung();

    // What the evaluation view does after every full evaluation: targets and means from the
    // evaluation, the paid over-thickness factor of the asphalt edition, the mode of the stored
    // work item, and the billing thicknesses written back.
    void einrichten(CAuswertung& auswertung, AuswertungsQuelle& quelle);
    void differenzenBilden();
    // Computes in automatic mode, takes the stored manual values otherwise. A work item that
    // cannot be read leaves the sheet as it is.
    void modusLaden(AuswertungsQuelle& quelle, int32_t bauleistungId);
    // Transfers, then the cuts of paid over-thickness, with a fresh protocol.
    void berechnen(bool nurNaechsteSchicht);
    void abrechnungsdickenSchreiben(CAuswertung& auswertung) const;
    // Adds a protocol line for every billing thickness below the minimum of its mix.
    void mindestdickenPruefen(const CBauleistung& bauleistung);
    // The protocol holds twelve lines, as the work item stores them; more are dropped.
    void protokollieren(std::string zeile);

    const AusgleichSchicht& schicht(int lage) const { return m_schichten[lage]; }
    AusgleichSchicht& schicht(int lage) { return m_schichten[lage]; }
    const AusgleichSchicht& zusatzschicht(int index) const { return m_zusatz[index]; }
    AusgleichSchicht& zusatzschicht(int index) { return m_zusatz[index]; }
    const std::vector<std::string>& protokoll() const { return m_protokoll; }
    // The compensation dialog starts from the remarks and the place the work item holds.
    void protokollSetzen(std::vector<std::string> zeilen) { m_protokoll = std::move(zeilen); }
    void ortSetzen(std::string ort) { m_ort = std::move(ort); }
    // The share of the surface course's target that is still paid for, e.g. 1.05.
    double faktor() const { return m_faktor; }
    const std::string& ort() const { return m_ort; }
    int32_t datum() const { return m_datum; }
    // The mode the work item was loaded with.
    bool nurNaechsteSchicht() const { return m_nurNaechsteSchicht; }
    bool automatisch() const { return m_automatisch; }

private:
    void uebertragen(int geber, int empfaenger);
    void mehreinbauKappen();
    void kappen(AusgleichSchicht& schicht, double grenze);
    void manuelleWerteLaden(const CBauleistung& bauleistung);

    std::array<AusgleichSchicht, kAusgleichSchichten> m_schichten;
    std::array<AusgleichSchicht, kZusatzschichten> m_zusatz;
    std::vector<std::string> m_protokoll;
    std::string m_ort;
    int32_t m_datum = 0;
    double m_faktor = 1;
    bool m_nurNaechsteSchicht = false;
    bool m_automatisch = false;
};

} // namespace tessarin
