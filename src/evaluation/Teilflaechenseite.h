#pragma once

#include "core/messenger/Messenger.h"
#include "core/model/MesspunktList.h"
#include "evaluation/Abzugsrechnung.h"
#include "evaluation/Abzugsschalter.h"
#include "evaluation/Abzugsseiten.h"
#include "evaluation/Teilflaechen.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

// The areas a single-value line gives its measuring point back when the page is stored.
struct Punktflaechen {
    float lfdNr = 0;
    // Per deduction position; empty texts read as 0.
    std::array<float, kAbzugspositionen> flaeche{};
};

// Page 3, the partial areas of the single values: one common area or one per position, and the
// area of every line below a limit, entered or derived from the total area and the point count.
// The lines are those of `rechnung`, which the page builds when it opens.
class TeilflaechenSeite {
public:
    TeilflaechenSeite(Abzugsrechnung& rechnung, const CAuswertung& auswertung)
        : m_rechnung(rechnung), m_auswertung(auswertung) {}

    // Builds the lines and sets the page up. False when there is nothing to enter: no line below a
    // limit, or no layer switched on over a thin surface layer. The page is then passed by.
    bool oeffnen(const CBauleistung& bauleistung, const CAbzugsberechnung& abzug, bool eingebauteZTVAsphalt,
                 const MesspunktList& punkte);

    // The fields in `ablehnungen`: the common area, the positions' areas (by position) and the
    // cells of the lines.
    static constexpr int kGemeinsam = -1;
    static constexpr int kErsteZelle = 100;
    static int zellenfeld(int zeile, int position) {
        return kErsteZelle + zeile * kAbzugspositionen + position;
    }

    // "eingegeben" (false) or "errechnet aus" (true); the areas are derived again, and refused
    // texts give way to them.
    void modusWaehlen(bool errechnet);
    // What a field shows when it is left with `text`; nothing changes. A position's area of 0 is
    // no area (empty); a cell takes 0, which is what a point without area shows, and an emptied
    // cell shows its previous text again.
    FieldText gemeinsamLesen(const std::string& text) const;
    FieldText teilflaecheLesen(int position, const std::string& text) const;
    FieldText zelleLesen(int zeile, int position, const std::string& text) const;
    // Leaving the common area: what still showed the old value follows it; empty changes nothing.
    void gemeinsamVerlassen(const std::string& text);
    // Leaving a position's area: the lines that showed the old value follow it.
    void teilflaecheVerlassen(int position, const std::string& text);
    // Leaving a cell of the table; false when the text is refused or the cell keeps the text it
    // had (an empty one shows it again).
    bool zelleVerlassen(int zeile, int position, const std::string& text);
    void schalten(int position, bool ein);

    // Before "Zurück": the refused texts and point counts the record cannot hold; the warning has
    // been shown when false.
    bool eingabenPruefen(Messenger& messenger) const;
    // Before "Weiter": true when the page may be left; otherwise the warning has been shown and
    // `zeile` names the line to scroll to (-1 for none).
    bool pruefen(Messenger& messenger, int& zeile) const;
    // The areas (empty reads as 0), switches, point counts and the mode into the record; the
    // enabled switches become the defaults when a layer is on. True when `standard` changed.
    bool speichern(CAbzugsberechnung& abzug, CStandard& standard, Abzugsvorgaben& vorgaben) const;
    // What the measuring points of the lines take over.
    std::vector<Punktflaechen> punktflaechen() const;

    std::vector<CAbrechnungszeile>& zeilen() { return m_rechnung.abzugszeilen(); }
    const std::vector<CAbrechnungszeile>& zeilen() const { return m_rechnung.abzugszeilen(); }

    bool errechnet = false;
    std::string gemeinsam;
    std::array<Schichtschalter, kAbzugspositionen> schalter{};
    // The partial area and the point count per position.
    Teilflaechen texte;
    Ablehnungen ablehnungen;

private:
    void ableiten(int position);
    // The lines below the limit of `position` whose cell shows `alt` take `neu`.
    void zellenNachziehen(int position, const std::string& alt, const std::string& neu);

    Abzugsrechnung& m_rechnung;
    const CAuswertung& m_auswertung;
    CAbzugsberechnung m_abzug;
    bool m_duenn = false;
};

} // namespace tessarin
