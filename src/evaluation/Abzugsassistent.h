#pragma once

#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/Abzugsseiten.h"
#include "evaluation/Teilflaechenseite.h"

#include <cstdint>
#include <vector>

namespace tessarin {

class AuswertungsQuelle;
class Messenger;

// Where the deduction pages store what they show. Each write reports its own failure.
class Abzugsablage {
public:
    virtual ~Abzugsablage() = default;
    // Inserts the record (`neu`) or updates it.
    virtual bool abzugSpeichern(const CAbzugsberechnung& abzug, bool neu) = 0;
    virtual bool standardSpeichern(const CStandard& standard) = 0;
    // The partial areas back into the work item's measuring points.
    virtual void punktflaechenSpeichern(int32_t bauleistungId, const std::vector<Punktflaechen>& punkte) = 0;
};

// The four pages of the deduction wizard without their window: unit prices, total areas,
// partial areas and result, each stored when it is left with "Weiter" or "Zurück", so the record
// always holds the last state. The pages work on the deduction of the evaluation (`durchlauf`).
class Abzugsassistent {
public:
    enum Seite { kEnde = 0, kEinheitspreise = 1, kGesamtflaechen, kTeilflaechen, kErgebnis };

    Abzugsassistent(Abzugsdurchlauf& durchlauf, AuswertungsQuelle& quelle, Abzugsablage& ablage,
                    CStandard& standard, Abzugsvorgaben& vorgaben);
    // Without a store: the pages keep what they store in memory (the pass of durchreichen()).
    Abzugsassistent(Abzugsdurchlauf& durchlauf, AuswertungsQuelle& quelle);
    Abzugsassistent(const Abzugsassistent&) = delete;
    Abzugsassistent& operator=(const Abzugsassistent&) = delete;

    // Opens page 1. After a preview (`wiedereintritt`) pages 1 to 3 go on by themselves and the
    // result page shows, unless page 3 refuses (`messenger` says why).
    void beginnen(int32_t bauleistungId, bool wiedereintritt, Messenger& messenger);
    // Every page opened and stored as it shows itself, with no check, up to the result.
    void durchreichen();

    Seite seite() const { return m_seite; }
    // "Weiter" of pages 1 to 3; false when the page refused and stays open: a field holds a
    // refused text, or page 3 misses a layer or an area (`messenger` says why).
    bool weiter(Messenger& messenger);
    // "Zurück" of pages 2 to 4; false when a field holds a refused text (or page 3 a point count
    // the record cannot hold) and the page stays open.
    bool zurueck(Messenger& messenger);
    // "Beenden" (and "Druckvorschau") of the result page.
    void beenden();
    // "Abbrechen": what earlier pages stored stays.
    void abbrechen() { m_seite = kEnde; }
    // The result page's choice how the EP of the layer groups is formed.
    void epWaehlen(bool berechnen);

    // The wizard counts as confirmed once page 1 was left forward.
    bool bestaetigt() const { return m_bestaetigt; }
    // The line page 3's last check named, -1 for none.
    int zeileZeigen() const { return m_zeileZeigen; }
    const CBauleistung& bauleistung() const { return m_bauleistung; }
    const CAbzugsberechnung& abzug() const { return m_durchlauf.abzug(); }
    Abzugsdurchlauf& durchlauf() { return m_durchlauf; }

    EinheitspreisSeite einheitspreise;
    GesamtflaechenSeite gesamtflaechen;
    TeilflaechenSeite teilflaechen;
    ErgebnisSeite ergebnis;

private:
    void oeffnen(Seite seite, bool vonErgebnis = false);
    void speichern(Seite seite);
    void abzugSpeichern();
    // The refused texts of the page on screen; the first one's message is shown.
    bool eingabenPruefen(Messenger& messenger) const;
    // A new record starts with the switches from the defaults, the point counts of the
    // evaluation, and the modes from `Standard`.
    void vorgabenEinsetzen(CAbzugsberechnung& abzug) const;

    Abzugsdurchlauf& m_durchlauf;
    AuswertungsQuelle& m_quelle;
    Abzugsablage* m_ablage;
    CStandard* m_standard;
    Abzugsvorgaben* m_vorgaben;
    CStandard m_eigenerStandard;
    Abzugsvorgaben m_eigeneVorgaben;
    CBauleistung m_bauleistung;
    int32_t m_bauleistungId = kNoId;
    Seite m_seite = kEnde;
    bool m_gefunden = false;
    bool m_wiedereintritt = false;
    bool m_bestaetigt = false;
    bool m_eingebauteZTVAsphalt = false;
    int m_zeileZeigen = -1;
};

} // namespace tessarin
