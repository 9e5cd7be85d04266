#pragma once

#include "core/model/BLObjektList.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/MesspunktList.h"
#include "core/stations/StationText.h"
#include "evaluation/CAuswZeilenListe.h"
#include "evaluation/Spalten.h"

#include <array>

namespace tessarin {

// Turns the point list of a work item into evaluation rows: one row per measuring point with a
// whole number, in the order of the list, and an object row before the first point that
// reaches the object's start. Points inside an object without measurements and inserted points
// (fractional numbers) give no row.
class Zeilenaufbau {
public:
    Zeilenaufbau(const CBauleistung& bauleistung, const Spaltentabelle& spalten);

    // Appends the rows and gives, per column, how many rows miss their value. The special
    // fill-in needs those counts, and taking them while the rows are at hand saves a pass over
    // all rows.
    std::array<int, kSpalten> aufbauen(const MesspunktList& punkte, const BLObjektList& objekte,
                                       CAuswZeilenListe& zeilen) const;

private:
    void messpunktZeileFuellen(CAuswertungszeile& zeile, const MesspunktEintrag& eintrag,
                               StationDittoFormatter& stationen) const;
    void schichtSetzen(CAuswertungszeile& zeile, int spalte, float dicke, int16_t mischgutId) const;

    const CBauleistung& m_bauleistung;
    StationForm m_form;
    std::array<double, kSpalten> m_grenzdickeEinzel;
};

// The running number as rows show it: its whole part.
std::string lfdNrText(float lfdNr);

} // namespace tessarin
