#pragma once

#include "app/Profile.h"
#include "app/Sortierung.h"
#include "core/model/Ids.h"
#include "store/CDb.h"

#include <cstdint>
#include <span>

namespace tessarin {

// The project, work item and sheet all views work on; kNoId where nothing is selected.
struct Auswahl {
    int32_t baumassnahme = kNoId;
    int32_t bauleistung = kNoId;
    int32_t aufmassblatt = kNoId;

    bool operator==(const Auswahl&) const = default;
};

// "Last Selection" of the profile, so that the next start shows what this one showed.
Auswahl letzteAuswahl(const Profile& profile);
void merkeAuswahl(Profile& profile, const Auswahl& auswahl);

// The current selection that the views share, with what the selection view keeps about the
// sheet list: how many sheets it lists and how they are sorted (ascending at first). The
// changed flag stays the database's: choosing another project or work item sets it, although
// no data changed, so that the choice is offered for saving.
class Auswahlzustand {
public:
    explicit Auswahlzustand(CDb& db, Auswahl auswahl = {}) : m_db(db), m_auswahl(auswahl) {}

    CDb& db() { return m_db; }
    const Auswahl& auswahl() const { return m_auswahl; }
    int32_t baumassnahme() const { return m_auswahl.baumassnahme; }
    int32_t bauleistung() const { return m_auswahl.bauleistung; }
    int32_t aufmassblatt() const { return m_auswahl.aufmassblatt; }

    // Plain assignments, for the dialogs and views that make a record current (a new work
    // item, the sheet to edit); they leave the changed flag alone.
    void setBaumassnahme(int32_t id) { m_auswahl.baumassnahme = id; }
    void setBauleistung(int32_t id) { m_auswahl.bauleistung = id; }
    void setAufmassblatt(int32_t id) { m_auswahl.aufmassblatt = id; }
    void setAuswahl(const Auswahl& auswahl) { m_auswahl = auswahl; }

    void ausProfil(const Profile& profile) { m_auswahl = letzteAuswahl(profile); }
    void inProfil(Profile& profile) const { merkeAuswahl(profile, m_auswahl); }

    // The project list reports another row: that project becomes current with the first of its
    // work items (by identifier; kNoId when it has none). False when it was current already,
    // and then nothing changes.
    bool baumassnahmeGewaehlt(int32_t id);
    // The work item list reports another entry. False when it was current already.
    bool bauleistungGewaehlt(int32_t id);
    // The work item list holds these entries: a current work item that is not among them gives
    // way to the first entry, or to kNoId when there is none. True when it was among them.
    bool bauleistungUnter(std::span<const int32_t> eintraege);
    // A project that was just created: current, with neither work item nor sheet.
    void neueBaumassnahme(int32_t id) { m_auswahl = Auswahl{id, kNoId, kNoId}; }

    int blattAnzahl() const { return m_blattAnzahl; }
    void setBlattAnzahl(int anzahl) { m_blattAnzahl = anzahl; }
    // The sheet list's last column and direction.
    Sortierung& blattSortierung() { return m_blattSortierung; }
    const Sortierung& blattSortierung() const { return m_blattSortierung; }

private:
    CDb& m_db;
    Auswahl m_auswahl;
    int m_blattAnzahl = 0;
    Sortierung m_blattSortierung{true};
};

// The project list starts descending, so that the newest projects come first.
inline Sortierung projektSortierungAmAnfang() {
    return Sortierung(false);
}

} // namespace tessarin
