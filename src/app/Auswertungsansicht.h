#pragma once

#include "app/DbAbzugsablage.h"
#include "app/DbAuswertungsQuelle.h"
#include "core/model/ReferenceRecords.h"
#include "evaluation/Auswertungsstand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessarin {

class CDb;
class Messenger;

// Which printout the print commands of the evaluation view produce. The compensation and the
// deduction printouts are only asked for by the preview buttons of their dialogs; every print
// run ends in the evaluation again.
enum class Berichtsmodus { Ausgleich = 0, Abzug = 1, Auswertung = 2 };

// The evaluation as one long page on screen, in 0.1 mm with y growing upward: n lines of 43
// units each, rows of the evaluated range plus 34 for header, summary and signatures.
struct Bildschirmgeometrie {
    int zeilen = 34;
    int breite = 1850;
    int hoehe = 43 * 34;
    // Scroll sizes: the whole page, a page step and a line step.
    int gesamtBreite = 1860;
    int seitenschrittX = 930;
    int seitenschrittY = 43 * 34;
    int zeilenschrittX = 186;
    int zeilenschrittY = 43;
};

Bildschirmgeometrie bildschirmgeometrie(const CAuswertung& auswertung);

// What the evaluation view holds between its activations: the evaluation with compensation and
// deduction (built by the same sequence `tessarin-cli evaluate` runs), a copy of the work item for
// the dialogs, the report mode and the range flags.
class Auswertungsansicht {
public:
    Auswertungsansicht(CDb& db, Messenger& messenger) : m_db(db), m_messenger(messenger) {}

    // Evaluates the work item afresh over its whole range. A work item that cannot be read
    // leaves everything as it was and gives false.
    bool aktivieren(int32_t bauleistungId);
    bool aktiv() const { return m_aktiv; }

    // "Gesamter Bereich": the whole row list again. True when the range was a billing area
    // before, i.e. the page must be laid out and drawn again.
    bool gesamterBereich();
    // The billing area chosen in the view: the evaluation is built again with it by the one
    // sequence `tessarin-cli evaluate --billing-area` runs. False when the area cannot be read
    // (it has been said why); the view then shows the whole range.
    bool abrechnungsbereichWaehlen(int16_t abrBerId);
    bool ganzerBereich() const { return m_ganzerBereich; }
    bool abrechnungsbereich() const { return m_abrechnungsbereich; }

    // The deduction of the current range again, as the wizard's result page shows it after a pass
    // without edits; after the range changed or the wizard was cancelled.
    void abzugNeuBilden();
    // The deduction wizard on the view's deduction, storing into the database. Null while the
    // view has no evaluation.
    std::unique_ptr<Abzugsassistent> abzugsassistent(CStandard& standard);
    // After the wizard: a confirmed run keeps what the result page showed, a cancelled one shows
    // what is stored; the work item copy is read again either way.
    void nachAbzugsassistent(bool bestaetigt);

    // Writes the billing thicknesses of the compensation sheet into the evaluation's summary,
    // after the compensation dialog has been confirmed.
    void abrechnungsdickenUebernehmen();
    // The compensation dialog starts from the stored remarks and the evaluation's place.
    void ausgleichVorbereiten();
    // Place and date of the evaluation into the work item, the store and the evaluation's
    // header. False when the store refused (it has said why).
    bool ortDatumSpeichern(const std::string& ort, int32_t datum);
    // The place the place and date dialog proposes: the work item's, else the defaults' place.
    std::string ortVorschlag(const CStandard& standard) const;

    Auswertungsstand& stand() { return m_stand; }
    const Auswertungsstand& stand() const { return m_stand; }
    CAuswertung& auswertung() { return m_stand.auswertung; }
    const CAuswertung& auswertung() const { return m_stand.auswertung; }
    Ausgleichsberechnung& ausgleich() { return m_stand.ausgleich; }
    CBauleistung& bauleistung() { return m_bauleistung; }
    const CBauleistung& bauleistung() const { return m_bauleistung; }
    // What the evaluation reads through; lives as long as the evaluation it built.
    AuswertungsQuelle& quelle() { return *m_quelle; }
    CDb& db() { return m_db; }
    // Stores the work item as the compensation dialog changed it; false after a store failure
    // (reported).
    bool bauleistungSpeichern(CBauleistung& bauleistung);
    // The currencies of the deduction's price page, in the order of the store.
    std::vector<CWaehrung> waehrungen();

    Bildschirmgeometrie geometrie() const { return bildschirmgeometrie(m_stand.auswertung); }

    Berichtsmodus modus = Berichtsmodus::Auswertung;
    // The deduction wizard opens on its result page when it comes back from its preview.
    bool wiedereintritt = false;
    // The result page's "Druckvorschau" asks for the deduction printout.
    bool abzugVorschau = false;
    bool vorschau = false;
    bool druckAusVorschau = false;
    // The remarks dialog selects the point it had last time.
    int letzteBemerkungszeile = -1;

private:
    CDb& m_db;
    Messenger& m_messenger;
    std::unique_ptr<DbAuswertungsQuelle> m_quelle;
    std::unique_ptr<DbAbzugsablage> m_ablage;
    // The TS2 switch defaults of the deduction have no field in the store; they last the run.
    Abzugsvorgaben m_abzugsvorgaben;
    Auswertungsstand m_stand;
    CBauleistung m_bauleistung;
    bool m_aktiv = false;
    bool m_ganzerBereich = true;
    bool m_abrechnungsbereich = false;
};

// The billing thicknesses of the compensation sheet in the evaluation's summary: TS1, BS and DS
// when the work item builds them, Decke when it has a binder target, and Decke + TS from the base
// courses with the texts just written. TS2 and FS keep what the set-up wrote.
void abrechnungsdickenNachAusgleich(CAuswertung& auswertung, const CBauleistung& bauleistung,
                                    const Ausgleichsberechnung& ausgleich);

// Alt+"+" and Alt+"-": the shading gets stronger or paler in steps of 10 between 50 and 250,
// only while problem values are marked. True when the view must be drawn again.
bool schattierungStaerker(bool problemwerteMarkieren, int& schattierung);
bool schattierungBlasser(bool problemwerteMarkieren, int& schattierung);

} // namespace tessarin
