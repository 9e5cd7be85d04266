#pragma once

#include "app/Aufmassblattmodell.h"
#include "ui/FrameView.h"

#include <QPersistentModelIndex>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tessarin {

class AufmassTabelle;
class CEditEx;
class CVAGridCtrl;
class Feldpruefung;
class Spaltenkopf;

// The measurement sheet view (view 4, menu 130): one sheet of the current work item in a grid
// with its header fields. It opens for the selection's current sheet, or a new sheet when there
// is none, and goes back to the selection view with OK (saving) or Abbrechen (not saving).
class CViewAufmassblatt : public FrameView {
    Q_OBJECT
public:
    explicit CViewAufmassblatt(ViewHost& frame);
    ~CViewAufmassblatt() override;

    int menuId() const override;
    void activate() override;
    void leave() override;
    bool handleCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;

    Aufmassblattmodell& modell() { return m_modell; }
    CVAGridCtrl& raster() { return *m_raster; }
    AufmassTabelle& tabelle() { return *m_tabelle; }

    // The buttons and the grid's commands, as the user reaches them.
    void ok();
    void abbrechen();
    // Stores the sheet; false after the store has said why.
    bool speichern();
    void rasterBefehl(int id);

protected:
    // Escape leaves the sheet as Abbrechen does; a cell's editor and an open list take it first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aufbauen();
    void kopfFuellen();
    void listenFuellen();
    void codeGewaehlt(int spalte);
    void wertspaltenBreiten();
    void geraetGewaehlt();
    void kalibrierungZeigen();
    void geaendert();
    // A header control was edited: `setzen` hands its value to the sheet.
    void kopfGesetzt(const std::function<void()>& setzen);
    // Tells the user about a refused entry and goes to the first cell that holds the sheet back.
    void melden(const Zeilenbereich& bereich);
    void ablehnungMelden(const QPersistentModelIndex& zelle);
    void zurSperre();
    // A station range field left: the grid follows a range taken.
    FieldText stationsbereich(FieldText ergebnis);
    void einfuegen();
    void zurAuswahl();

    Aufmassblattmodell m_modell;
    AufmassTabelle* m_tabelle = nullptr;
    CVAGridCtrl* m_raster = nullptr;
    Spaltenkopf* m_spaltenkopf = nullptr;
    CEditEx* m_stationVon = nullptr;
    CEditEx* m_stationBis = nullptr;
    std::array<QComboBox*, 5> m_codes{};
    std::array<QComboBox*, 5> m_gegenpole{};
    QComboBox* m_geraet = nullptr;
    QLabel* m_hinweis = nullptr;
    QCheckBox* m_pruefOk = nullptr;
    CEditEx* m_bemerkungen = nullptr;
    QDateEdit* m_kalibrierung = nullptr;
    CEditEx* m_ort = nullptr;
    QDateEdit* m_datum = nullptr;
    QMenu* m_kontext = nullptr;
    Feldpruefung* m_pruefung = nullptr;
    bool m_fuellt = false;
    bool m_druckt = false;
    bool m_vorgabeStation = true;
    bool m_vorgabeStationAktiv = true;
    bool m_vorgabeLage = true;
    int m_seiten = 1;
    // A refusal of a typed cell not told yet.
    QString m_offeneAblehnung;
};

} // namespace tessarin
