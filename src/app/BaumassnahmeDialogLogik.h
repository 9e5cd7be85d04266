#pragma once

#include "app/Auswahlzustand.h"
#include "app/Wahlliste.h"
#include "core/model/BaumassnahmeRecords.h"

#include <string>
#include <vector>

namespace tessarin {

// What the project dialog decides, without the window: it creates a project ("Neue
// Baumaßnahme") or edits one ("Baumaßnahme bearbeiten"). The widget shows the fields and the
// two lists, passes changes in and calls ok(); the dialog closes when ok() says so.
class BaumassnahmeDialogLogik {
public:
    explicit BaumassnahmeDialogLogik(Auswahlzustand& auswahl) : m_auswahl(auswahl) {}

    // kNoId for a new project, which starts with the client and contractor of the defaults.
    // False when the project to edit cannot be read; the store has said why if it failed.
    bool oeffnen(int32_t baumassnahmeId);

    bool istNeu() const { return m_neu; }
    // "Tessarin 2.6.23 - Neue Baumaßnahme" or "... - Baumaßnahme bearbeiten".
    std::string titel() const;

    const std::string& name() const { return m_baumassnahme.Name; }
    const std::string& bemerkungen() const { return m_baumassnahme.Bemerkungen; }
    const std::string& kostenstelle() const { return m_baumassnahme.Kostenstelle; }
    void setName(std::string name) { m_baumassnahme.Name = std::move(name); }
    void setBemerkungen(std::string text) { m_baumassnahme.Bemerkungen = std::move(text); }
    void setKostenstelle(std::string text) { m_baumassnahme.Kostenstelle = std::move(text); }

    // Both lists in the order the store returns the tables.
    const std::vector<Wahleintrag>& auftragnehmer() const { return m_auftragnehmer; }
    const std::vector<Wahleintrag>& auftraggeber() const { return m_auftraggeber; }
    // The chosen entry (-1: none) and the choice of another one.
    int auftragnehmerIndex() const { return m_auftragnehmerIndex; }
    int auftraggeberIndex() const { return m_auftraggeberIndex; }
    void waehleAuftragnehmer(int index);
    void waehleAuftraggeber(int index);
    // The chosen entry's identifier, kNoId while none is chosen.
    int16_t auftragnehmerId() const;
    int16_t auftraggeberId() const;

    // Checks the entries in the order the user is told about them and stores the project; a
    // new one becomes the current project with neither work item nor sheet. False keeps the
    // dialog open (a message has been shown); after a store failure the dialog closes anyway.
    bool ok();

    const CBaumassnahme& baumassnahme() const { return m_baumassnahme; }

private:
    bool nameVergeben();

    Auswahlzustand& m_auswahl;
    CBaumassnahme m_baumassnahme;
    std::string m_geladenerName;
    bool m_neu = true;
    std::vector<Wahleintrag> m_auftragnehmer;
    std::vector<Wahleintrag> m_auftraggeber;
    int m_auftragnehmerIndex = -1;
    int m_auftraggeberIndex = -1;
};

} // namespace tessarin
