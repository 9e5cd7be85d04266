#pragma once

#include "app/Bauleistungsliste.h"
#include "app/Blattliste.h"
#include "app/Projektliste.h"
#include "ui/FrameView.h"

#include <functional>
#include <map>
#include <optional>

namespace tessarin {

class AuswahlFormular;
class Auswahlzustand;
struct Berichtsauftrag;

// The selection view (view 1, menu 128), the hub of the program: the projects, the work items of
// the current project and the sheets of the current work item, with the actions on each. It
// prints all sheets of the current work item (print mode 0) or the work item's summary page
// (print mode 1, after the work item dialog asked for its preview).
class CViewAuswahl : public FrameView {
public:
    // The buttons of the work item area that open the work item dialog.
    static constexpr int kBauleistungNeu = 1007;
    static constexpr int kBauleistungBearbeiten = 1008;

    explicit CViewAuswahl(ViewHost& frame);

    int menuId() const override;
    void activate() override;
    bool handleCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;

    AuswahlFormular& formular() const { return *m_formular; }

    // Reads all three lists anew, as after a project came in from outside.
    void neuLaden();
    // The summary page of the current work item in the preview (print mode 1), as the work item
    // dialog asks for it. A preview closed without printing opens the work item dialog again.
    void bauleistungsblattVorschau();

    // Connects an action that comes with a later part of the program: the work item dialog
    // (buttons 1007 and 1008; the dialog gets the current work item, kNoId for a new one) and the
    // project export, project import and levelling import (commands 32803, 32804, 32821). The
    // handler returns true when it changed data; the view then reads its lists anew. An action
    // without a handler does nothing, and its command shows disabled.
    void setAktion(int id, std::function<bool()> aktion);

private:
    Auswahlzustand& auswahl() const;
    void fuelleProjekte();
    void fuelleBauleistungen();
    void fuelleBlaetter();
    void zeigeBlaetter();
    void aktualisieren();

    void projektGewaehlt();
    void bauleistungGewaehlt(int index);
    void projektSortieren(int spalte);
    void blattSortieren(int spalte);

    void projektDialog(int32_t id);
    void projektLoeschen();
    void bauleistungLoeschen();
    void aktionAusfuehren(int id, bool projekteNeu);
    void zurAuswertung();
    void neuesBlatt();
    void blattBearbeiten();
    void blattLoeschen();
    void alleAusdrucken();
    std::optional<Berichtsauftrag> druckauftrag() const;

    AuswahlFormular* m_formular;
    Projektliste m_projekte;
    Sortierung m_projektSortierung;
    Bauleistungsliste m_bauleistungen;
    Blattliste m_blaetter;
    bool m_eingerichtet = false;
    // 0: the sheets of the work item; 1: its summary page, while its preview is open.
    int m_druckmodus = 0;
    std::map<int, std::function<bool()>> m_aktionen;
};

} // namespace tessarin
