#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/Abzugseingabe.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/Abzugsschalter.h"
#include "evaluation/Spalten.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessarin {

// The switch defaults the deduction pages leave for new deduction records: those in `Standard`,
// and the TS2 ones, which have no field there and are kept while the program runs.
struct Abzugsvorgaben {
    bool Mittel_TS2 = false;
    bool Einzel_TS2 = false;
};

// The price fields of the first page in the order of its columns.
inline constexpr std::array<int, 4> kPreispositionen{kPosTS1, kPosTS2, kPosBS, kPosDS};

// Page 1, the offered unit prices. A layer without a mix has no price to enter.
class EinheitspreisSeite {
public:
    void oeffnen(const CBauleistung& bauleistung, const CAbzugsberechnung& abzug);
    // What a price field shows when it is left with `text`; nothing changes.
    FieldText preisLesen(int position, const std::string& text) const;
    // Leaving a price field: the number with two decimals; an empty field stays empty; a refused
    // text stays in the field (ablehnungen) and the previous price in the page.
    void preisVerlassen(int position, const std::string& text);
    // Every writable price is filled.
    bool weiterMoeglich() const;
    // The prices (empty reads as 0) and the currency into the record.
    void speichern(CAbzugsberechnung& abzug) const;

    // Per deduction position; only those of kPreispositionen are used.
    std::array<std::string, kAbzugspositionen> preis;
    std::array<bool, kAbzugspositionen> beschreibbar{};
    uint8_t waehrungsId = 0;
    // By position.
    Ablehnungen ablehnungen;
};

// Page 2, the total areas for the deduction from the mean values (every position but Decke + TS).
class GesamtflaechenSeite {
public:
    void oeffnen(const CBauleistung& bauleistung, const CAbzugsberechnung& abzug, bool eingebauteZTVAsphalt);

    // The field of the total area in ablehnungen.
    static constexpr int kGesamt = -1;
    // What a field (kGesamt or a position) shows when it is left with `text`; nothing changes.
    FieldText flaecheLesen(int feld, const std::string& text) const;
    // Leaving the total area: the switched-on areas that still showed the old total follow it;
    // an empty field changes nothing.
    void gesamtVerlassen(const std::string& text);
    void flaecheVerlassen(int position, const std::string& text);
    // Switching on starts the area from the total, switching off empties it; a refused text of
    // the area goes either way.
    void schalten(int position, bool ein);
    bool flaecheBeschreibbar(int position) const;
    // At least one layer switched on, and each of them has its area.
    bool weiterMoeglich() const;
    // The areas (empty reads as 0) and the switches into the record; the enabled switches become
    // the defaults when any is on. True when `standard` changed.
    bool speichern(CAbzugsberechnung& abzug, CStandard& standard, Abzugsvorgaben& vorgaben) const;

    std::string gesamt;
    bool gesamtBeschreibbar = true;
    std::array<Schichtschalter, kAbzugspositionen> schalter{};
    std::array<std::string, kAbzugspositionen> flaeche;
    Ablehnungen ablehnungen;

private:
    bool m_bsNurLesen = false;
};

// Page 4, the result: whether the EP of the layer groups is scaled from the summed offered price.
struct ErgebnisSeite {
    // Sachsen-Anhalt always adds the EPs of the single layers, so the choice is not offered.
    void oeffnen(const CBauleistung& bauleistung, CAbzugsberechnung& abzug);
    bool wahlMoeglich = true;
};

} // namespace tessarin
