/*
 * Holds the state of the project dialog. oeffnen loads or resets the project and builds the
 * contractor and client lists with their preselected entries. The waehle methods move the choices,
 * and ok checks the name and the choices before it adds or updates the record. The loaded name is
 * kept so that ok can tell a renamed project from one that keeps its name.
 */
#include "app/BaumassnahmeDialogLogik.h"

#include "core/model/EntryRule.h"
#include "core/model/Programmversion.h"

namespace tessarin {

namespace {

// The warnings ok() shows: the first four refuse OK, and the last two follow a failed add or
// update.
constexpr const char* kOhneName = "Sie müssen der Baumaßnahme einen Namen geben!";
constexpr const char* kNameVergeben = "Der Name der Baumaßnahme ist bereits\n"
                                      "für eine andere Baumaßnahme vergeben!\n"
                                      "\n"
                                      "Wählen Sie bitte einen anderen Namen aus.";
constexpr const char* kOhneAuftragnehmer = "Sie müssen einen Auftragnehmer wählen!";
constexpr const char* kOhneAuftraggeber = "Sie müssen einen Auftraggeber wählen!";
constexpr const char* kNichtHinzugefuegt = "Die Baumaßnahme konnte nicht hinzugefügt werden!";
constexpr const char* kNichtAktualisiert = "Die Baumaßnahme konnte nicht aktualisiert werden!";

// The table's entries; the one with the identifier `vorgabe` is chosen (-1 when none has it).
template <class Rec> std::vector<Wahleintrag> lesen(CDb& db, int16_t vorgabe, int& gewaehlt) {
    std::vector<Rec> eintraege;
    db.list(store::ListQuery{}, eintraege);
    std::vector<Wahleintrag> liste;
    // Only the first entry with the identifier is chosen; with no match, or an empty table, the
    // index stays -1.
    gewaehlt = -1;
    for (const Rec& rec : eintraege) {
        liste.push_back(wahleintrag(rec));
        if (gewaehlt < 0 && liste.back().id == vorgabe)
            gewaehlt = static_cast<int>(liste.size()) - 1;
    }
    return liste;
}

int gueltig(int index, const std::vector<Wahleintrag>& liste) {
    // An index outside the list, e.g. 5 in a three-entry list, becomes -1, so the id getters
    // answer kNoId instead of reading past the end.
    return index >= 0 && index < static_cast<int>(liste.size()) ? index : -1;
}

} // namespace

bool BaumassnahmeDialogLogik::oeffnen(int32_t baumassnahmeId) {
    CDb& db = m_auswahl.db();
    m_neu = baumassnahmeId == kNoId;
    // Reset so that a reopened dialog keeps nothing of the project it edited before.
    m_baumassnahme = CBaumassnahme{};
    int16_t auftragnehmer = kNoId, auftraggeber = kNoId;
    if (m_neu) {
        CStandard standard;
        // When the defaults cannot be read, both stay kNoId.
        if (db.readStandard(standard)) {
            auftragnehmer = standard.AN_ID;
            auftraggeber = standard.AG_ID;
        }
    } else {
        m_baumassnahme.Baumassnahme_ID = baumassnahmeId;
        if (!db.read(m_baumassnahme))
            return false;
        auftragnehmer = m_baumassnahme.Auftragnehmer_ID;
        auftraggeber = m_baumassnahme.Auftraggeber_ID;
    }
    // Empty for a new project; ok() compares the edited name against it.
    m_geladenerName = m_baumassnahme.Name;
    m_auftraggeber = lesen<CAuftraggeber>(db, auftraggeber, m_auftraggeberIndex);
    m_auftragnehmer = lesen<CAuftragnehmer>(db, auftragnehmer, m_auftragnehmerIndex);
    return true;
}

std::string BaumassnahmeDialogLogik::titel() const {
    return fensterTitel(m_neu ? "Neue Baumaßnahme" : "Baumaßnahme bearbeiten");
}

void BaumassnahmeDialogLogik::waehleAuftragnehmer(int index) {
    m_auftragnehmerIndex = gueltig(index, m_auftragnehmer);
}
void BaumassnahmeDialogLogik::waehleAuftraggeber(int index) {
    m_auftraggeberIndex = gueltig(index, m_auftraggeber);
}

int16_t BaumassnahmeDialogLogik::auftragnehmerId() const {
    return m_auftragnehmerIndex < 0 ? int16_t{kNoId}
                                    : static_cast<int16_t>(m_auftragnehmer[m_auftragnehmerIndex].id);
}

int16_t BaumassnahmeDialogLogik::auftraggeberId() const {
    return m_auftraggeberIndex < 0 ? int16_t{kNoId}
                                   : static_cast<int16_t>(m_auftraggeber[m_auftraggeberIndex].id);
}

bool BaumassnahmeDialogLogik::nameVergeben() {
    std::vector<CBaumassnahme> alle;
    m_auswahl.db().list(store::ListQuery{}, alle);
    // Compares against every project, including the one being edited, with exact string equality;
    // this is why ok() calls it only for a new or renamed project.
    for (const CBaumassnahme& bm : alle)
        if (bm.Name == m_baumassnahme.Name)
            return true;
    return false;
}

bool BaumassnahmeDialogLogik::ok() {
    CDb& db = m_auswahl.db();
    Messenger& messenger = db.messenger();
    // A name of blanks only names nothing.
    if (isBlankName(m_baumassnahme.Name)) {
        messenger.message(kOhneName, Icon::Warning);
        return false;
    }
    // Keeping its own name is no clash; names differing only in case are different names.
    if ((m_neu || m_baumassnahme.Name != m_geladenerName) && nameVergeben()) {
        messenger.message(kNameVergeben, Icon::Warning);
        return false;
    }
    if (m_auftragnehmerIndex < 0) {
        messenger.message(kOhneAuftragnehmer, Icon::Warning);
        return false;
    }
    if (m_auftraggeberIndex < 0) {
        messenger.message(kOhneAuftraggeber, Icon::Warning);
        return false;
    }
    // The indices were checked above, so both identifiers come from chosen entries.
    m_baumassnahme.Auftragnehmer_ID = auftragnehmerId();
    m_baumassnahme.Auftraggeber_ID = auftraggeberId();
    if (m_neu) {
        m_baumassnahme.Baumassnahme_ID = kNoId;
        // On success, the identifier the record holds after add becomes the current project.
        if (db.add(m_baumassnahme))
            m_auswahl.neueBaumassnahme(m_baumassnahme.Baumassnahme_ID);
        else
            messenger.message(kNichtHinzugefuegt, Icon::Warning);
    } else if (!db.update(m_baumassnahme)) {
        messenger.message(kNichtAktualisiert, Icon::Warning);
    }
    // Also true after a failed store: the warning has been shown and the dialog closes.
    return true;
}

} // namespace tessarin
