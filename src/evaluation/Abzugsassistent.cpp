/*
 * Drives the deduction wizard over one record held by the Abzugsdurchlauf. oeffnen re-reads the
 * work item and loads a page from the record, and speichern writes the page back into the record
 * and then through the Abzugsablage. weiter and zurueck check the page, store it and open the
 * neighbouring page. beginnen reads or starts the record and can walk forward on its own after a
 * preview, while durchreichen stores every page unchecked. Without an Abzugsablage nothing leaves
 * memory, and the wizard's own CStandard and Abzugsvorgaben take the caller's place.
 */
#include "evaluation/Abzugsassistent.h"

#include "core/messenger/Messenger.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/CZTVA.h"

namespace tessarin {

Abzugsassistent::Abzugsassistent(Abzugsdurchlauf& durchlauf, AuswertungsQuelle& quelle, Abzugsablage& ablage,
                                 CStandard& standard, Abzugsvorgaben& vorgaben)
    : teilflaechen(durchlauf.rechnung(), durchlauf.auswertung()), m_durchlauf(durchlauf), m_quelle(quelle),
      m_ablage(&ablage), m_standard(&standard), m_vorgaben(&vorgaben) {}

// Here m_standard and m_vorgaben point at this object's own members, so a copy would point at the
// original's; copying is deleted.
Abzugsassistent::Abzugsassistent(Abzugsdurchlauf& durchlauf, AuswertungsQuelle& quelle)
    : teilflaechen(durchlauf.rechnung(), durchlauf.auswertung()), m_durchlauf(durchlauf), m_quelle(quelle),
      m_ablage(nullptr), m_standard(&m_eigenerStandard), m_vorgaben(&m_eigeneVorgaben) {}

void Abzugsassistent::beginnen(int32_t bauleistungId, bool wiedereintritt, Messenger& messenger) {
    m_bauleistungId = bauleistungId;
    m_wiedereintritt = wiedereintritt;
    m_bestaetigt = false;
    // Page 1 reads the record afresh; a record that cannot be read counts as new.
    CAbzugsberechnung record;
    record.Bauleistung_ID = bauleistungId;
    m_gefunden = m_quelle.leseAbzugsberechnung(bauleistungId, record);
    // A new record offers the default currency, and the page's choice is what it keeps.
    if (!m_gefunden)
        record.Waehrungs_ID = m_standard->Waehrungs_ID;
    // The record replaces whatever the run held before, so every page of this run starts from it.
    m_durchlauf.abzug() = record;
    oeffnen(kEinheitspreise);
    // Replay after a preview: each weiter checks and stores the current page, then opens the next.
    // The loop stops at the result page, at the end page, or when a page refuses and its message
    // has been shown.
    while (m_wiedereintritt && m_seite != kErgebnis && m_seite != kEnde)
        if (!weiter(messenger))
            break;
    // Cleared also when the loop broke early, so later calls behave as for a user.
    m_wiedereintritt = false;
}

void Abzugsassistent::durchreichen() {
    m_bauleistungId = m_durchlauf.auswertung().bauleistung().Bauleistung_ID;
    // The caller has read the record; the pass does not insert one.
    m_gefunden = true;
    for (Seite seite : {kEinheitspreise, kGesamtflaechen}) {
        oeffnen(seite);
        speichern(seite);
    }
    oeffnen(kTeilflaechen);
    // oeffnen may already have moved on to the result page when page 3 could not open; in that
    // case there is no page-3 input to store.
    if (m_seite == kTeilflaechen)
        speichern(kTeilflaechen);
    oeffnen(kErgebnis);
}

void Abzugsassistent::oeffnen(Seite seite, bool vonErgebnis) {
    // Each page reads the work item as it is now.
    m_bauleistung = m_durchlauf.auswertung().bauleistung();
    m_quelle.leseBauleistung(m_bauleistungId, m_bauleistung);
    m_eingebauteZTVAsphalt = istEingebauteZTVAsphalt(m_quelle, m_bauleistung);
    m_seite = seite;
    CAbzugsberechnung& abzug = m_durchlauf.abzug();
    switch (seite) {
    case kEinheitspreise:
        einheitspreise.oeffnen(m_bauleistung, abzug);
        break;
    case kGesamtflaechen:
        gesamtflaechen.oeffnen(m_bauleistung, abzug, m_eingebauteZTVAsphalt);
        break;
    case kTeilflaechen:
        // Each fresh open of page 3 clears the line marked by an earlier check.
        m_zeileZeigen = -1;
        if (!teilflaechen.oeffnen(m_bauleistung, abzug, m_eingebauteZTVAsphalt,
                                  m_quelle.punktliste(m_bauleistung)))
            oeffnen(vonErgebnis ? kGesamtflaechen : kErgebnis);
        break;
    case kErgebnis:
        // Reaching the result page ends a replay started by beginnen.
        m_wiedereintritt = false;
        ergebnis.oeffnen(m_bauleistung, abzug);
        m_durchlauf.ergebnisBerechnen();
        break;
    case kEnde:
        break;
    }
}

void Abzugsassistent::abzugSpeichern() {
    if (!m_ablage)
        return;
    // neu stays true until the first successful store, so the record is inserted once and updated
    // after that. A failed insert keeps m_gefunden false, and the next store tries the insert
    // again.
    if (m_ablage->abzugSpeichern(m_durchlauf.abzug(), !m_gefunden))
        m_gefunden = true;
}

void Abzugsassistent::speichern(Seite seite) {
    CAbzugsberechnung& abzug = m_durchlauf.abzug();
    bool standardGeaendert = false;
    switch (seite) {
    case kEinheitspreise:
        einheitspreise.speichern(abzug);
        if (!m_gefunden)
            vorgabenEinsetzen(abzug);
        break;
    case kGesamtflaechen:
        standardGeaendert = gesamtflaechen.speichern(abzug, *m_standard, *m_vorgaben);
        break;
    case kTeilflaechen:
        standardGeaendert = teilflaechen.speichern(abzug, *m_standard, *m_vorgaben);
        break;
    case kErgebnis:
    case kEnde:
        break;
    }
    abzugSpeichern();
    if (!m_ablage)
        return;
    // The defaults are written only when page 2 or page 3 reported a change to them.
    if (standardGeaendert)
        m_ablage->standardSpeichern(*m_standard);
    if (seite == kTeilflaechen)
        m_ablage->punktflaechenSpeichern(m_bauleistungId, teilflaechen.punktflaechen());
}

void Abzugsassistent::vorgabenEinsetzen(CAbzugsberechnung& abzug) const {
    const CStandard& s = *m_standard;
    abzug.Mittel_TS = s.Mittel_TS, abzug.Einzel_TS = s.Einzel_TS;
    abzug.Mittel_BS = s.Mittel_BS, abzug.Einzel_BS = s.Einzel_BS;
    abzug.Mittel_DS = s.Mittel_DS, abzug.Einzel_DS = s.Einzel_DS;
    abzug.Mittel_Decke = s.Mittel_Decke, abzug.Einzel_Decke = s.Einzel_Decke;
    abzug.Einzel_Gesamt = s.Einzel_Gesamt;
    abzug.Mittel_TS2 = m_vorgaben->Mittel_TS2, abzug.Einzel_TS2 = m_vorgaben->Einzel_TS2;
    const CAuswertung& auswertung = m_durchlauf.auswertung();
    // Page 1 has nothing to offer against a count the 16-bit field cannot hold; page 3, which
    // shows the counts, stores its own or refuses.
    abzug.Anz_TS = gespeicherteAnzahl(auswertung.anzahlWerte(kPosTS1));
    abzug.Anz_BS = gespeicherteAnzahl(auswertung.anzahlWerte(kPosBS));
    abzug.Anz_DS = gespeicherteAnzahl(auswertung.anzahlWerte(kPosDS));
    abzug.Anz_Decke = gespeicherteAnzahl(auswertung.anzahlWerte(kPosDecke));
    abzug.Anz_Gesamt = gespeicherteAnzahl(auswertung.anzahlWerte(kPosDeckePlusTS));
    abzug.Anz_TS2 = gespeicherteAnzahl(auswertung.anzahlWerte(kPosTS2));
    abzug.Teilflaeche_berechnen = s.Teilflaeche_berechnen;
    abzug.EP_berechnen = s.EP_berechnen;
}

bool Abzugsassistent::eingabenPruefen(Messenger& messenger) const {
    std::optional<std::pair<int, std::string>> erste;
    switch (m_seite) {
    case kEinheitspreise:
        erste = einheitspreise.ablehnungen.erste();
        break;
    case kGesamtflaechen:
        erste = gesamtflaechen.ablehnungen.erste();
        break;
    case kTeilflaechen:
        // Page 3 checks and reports its own inputs instead of going through a list of refusals.
        return teilflaechen.eingabenPruefen(messenger);
    case kErgebnis:
    case kEnde:
        break;
    }
    if (erste)
        messenger.message(erste->second, Icon::Warning);
    return !erste;
}

bool Abzugsassistent::weiter(Messenger& messenger) {
    // Page 3 is checked by teilflaechen.pruefen below, not by eingabenPruefen.
    if (m_seite != kTeilflaechen && !eingabenPruefen(messenger))
        return false;
    switch (m_seite) {
    case kEinheitspreise:
        speichern(kEinheitspreise);
        // Confirmation comes only after page 1 passed its check and was stored.
        m_bestaetigt = true;
        oeffnen(kGesamtflaechen);
        return true;
    case kGesamtflaechen:
        speichern(kGesamtflaechen);
        oeffnen(kTeilflaechen);
        return true;
    case kTeilflaechen:
        // pruefen may name a line in m_zeileZeigen for the window to show.
        if (!teilflaechen.pruefen(messenger, m_zeileZeigen))
            return false;
        speichern(kTeilflaechen);
        oeffnen(kErgebnis);
        return true;
    case kErgebnis:
    case kEnde:
        break;
    }
    return false;
}

bool Abzugsassistent::zurueck(Messenger& messenger) {
    if (!eingabenPruefen(messenger))
        return false;
    switch (m_seite) {
    case kGesamtflaechen:
        speichern(kGesamtflaechen);
        oeffnen(kEinheitspreise);
        break;
    case kTeilflaechen:
        speichern(kTeilflaechen);
        oeffnen(kGesamtflaechen);
        break;
    case kErgebnis:
        // The switch in speichern has nothing to do for the result page; only the record as it
        // stands is written.
        speichern(kErgebnis);
        // vonErgebnis makes a page 3 that cannot open fall back to page 2 instead of returning to
        // the result page.
        oeffnen(kTeilflaechen, true);
        break;
    case kEinheitspreise:
    case kEnde:
        break;
    }
    return true;
}

void Abzugsassistent::beenden() {
    // Writes the record once more with the EP choice made on the result page, then closes the
    // wizard.
    speichern(kErgebnis);
    m_seite = kEnde;
}

void Abzugsassistent::epWaehlen(bool berechnen) {
    m_durchlauf.abzug().EP_berechnen = berechnen;
    // The result is recomputed at once with the new mode; the record stores the choice only when
    // the page is left.
    m_durchlauf.ergebnisBerechnen();
}

} // namespace tessarin
