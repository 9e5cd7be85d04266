#pragma once

#include "app/Abrechnungsbereiche.h"
#include "app/Auswertungsansicht.h"
#include "ui/FrameView.h"

#include <functional>
#include <optional>
#include <string>

namespace tessarin {

class Auswertungsbild;
class Diagrammbild;
struct Berichtsauftrag;

// The evaluation view (view 3, menu 129): the evaluation of the selected work item drawn by the
// report code as one long page, recomputed on every activation, with the range, compensation,
// remarks, place and date, print option, marking, print and export commands.
class CViewAuswertung : public FrameView {
    Q_OBJECT
public:
    explicit CViewAuswertung(ViewHost& frame);

    int menuId() const override;
    void activate() override;
    void leave() override;
    bool handleCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;

    const Auswertungsansicht& ansicht() const { return m_ansicht; }
    Auswertungsbild& bild() { return *m_bild; }
    Diagrammbild& diagramm() { return *m_diagramm; }
    // How often the page was laid out since the view was made.
    int aufbauten() const { return m_aufbauten; }

    // Test hook: what the spreadsheet file dialog answers (empty: cancelled). Unset, it asks.
    std::function<std::string()> csvDateiWaehlen;

private:
    // Lays the page out again for the current range and options and draws it.
    void neuZeichnen();
    void abrechnungsbereichWaehlen();
    void ausgleich();
    void abzug();
    void bemerkungen();
    void ortDatum();
    void schalten(bool& schalter);
    void schattierung(bool staerker);
    void csvExport();
    void kopieren();
    enum class Ausgabe { Drucken, Vorschau, Pdf };
    void ausgeben(Ausgabe ausgabe);
    std::optional<Berichtsauftrag> auftrag();

    Auswertungsansicht m_ansicht;
    AbrBereichSortierung m_sortierung;
    Auswertungsbild* m_bild;
    Diagrammbild* m_diagramm;
    int m_aufbauten = 0;
};

} // namespace tessarin
