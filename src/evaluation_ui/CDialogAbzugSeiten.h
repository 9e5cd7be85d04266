#pragma once

#include "core/model/ReferenceRecords.h"
#include "evaluation/Abzugsassistent.h"

#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tessarin {

class Feldpruefung;
class Messenger;

// One page of the deduction wizard: its controls, bound to its page of the Abzugsassistent, and
// its row of buttons. The dialog (CDialogAbzug) shows one page at a time and chains them.
class AbzugSeite : public QWidget {
    Q_OBJECT
public:
    AbzugSeite(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger, int dialogId,
               const QString& titel);

    // The page shows what its part of the wizard holds; a field with a refused text shows it.
    virtual void anzeigen() = 0;
    // Takes over the field that has the focus, as if it had been left, before a button acts.
    virtual void fokusUebernehmen() {}
    // A button checks the page itself: a message still waiting from leaving a field is dropped.
    void meldungenVerwerfen();
    // After the page refused to be left: the focus goes to the first field with a refused text.
    virtual void abgelehntesZeigen() {}
    const QString& titel() const { return m_titel; }

    QPushButton* zurueck = nullptr;
    // "Weiter >", or "Beenden" on the result page.
    QPushButton* weiter = nullptr;
    QPushButton* vorschau = nullptr;
    QPushButton* abbrechen = nullptr;

protected:
    // The button row at the bottom of the page.
    QWidget* knopfleiste(bool ergebnis);
    Abzugsassistent& m_assistent;
    // Checks the number fields when they are left.
    Feldpruefung* m_pruefung;

private:
    QString m_titel;
};

// Page 1, dialog 150: the offered unit prices of the layers and the currency.
class CDialogAbzug1 : public AbzugSeite {
    Q_OBJECT
public:
    CDialogAbzug1(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                  std::vector<CWaehrung> waehrungen);
    void anzeigen() override;
    void fokusUebernehmen() override;
    void abgelehntesZeigen() override;

private:
    std::vector<CWaehrung> m_waehrungen;
    std::array<QLineEdit*, kAbzugspositionen> m_namen{};
    std::array<QLineEdit*, kAbzugspositionen> m_preise{};
    QLabel* m_einheit;
    QComboBox* m_waehrung;
};

// Page 2, dialog 198: the total areas for the deduction from the mean values.
class CDialogAbzug2 : public AbzugSeite {
    Q_OBJECT
public:
    CDialogAbzug2(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger);
    void anzeigen() override;
    void fokusUebernehmen() override;
    void abgelehntesZeigen() override;

private:
    QLineEdit* m_gesamt;
    std::array<QCheckBox*, kAbzugspositionen> m_schalter{};
    std::array<QLineEdit*, kAbzugspositionen> m_flaechen{};
};

// Page 3, dialog 199: the partial areas of the single values with five lines of them at a time.
class CDialogAbzug3 : public AbzugSeite {
    Q_OBJECT
public:
    static constexpr int kSichtbar = 5;

    CDialogAbzug3(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger);
    void anzeigen() override;
    void fokusUebernehmen() override;
    void abgelehntesZeigen() override;
    // Scrolls so that `zeile` is visible.
    void zeileZeigen(int zeile);
    int ersteZeile() const { return m_erste; }

private:
    void tabelleZeigen();
    void zelleVerlassen(int reihe, int position);

    QLineEdit* m_gemeinsam;
    QRadioButton* m_eingegeben;
    QRadioButton* m_errechnet;
    std::array<QCheckBox*, kAbzugspositionen> m_schalter{};
    std::array<QLineEdit*, kAbzugspositionen> m_flaechen{};
    std::array<QLineEdit*, kAbzugspositionen> m_anzahl{};
    std::array<QLineEdit*, kSichtbar> m_station{};
    std::array<QLineEdit*, kSichtbar> m_lfdNr{};
    std::array<std::array<QLineEdit*, kAbzugspositionen>, kSichtbar> m_zellen{};
    QScrollBar* m_scroll;
    int m_erste = 0;
};

// Page 4, dialog 200: the result with unit prices and deductions per position.
class CDialogAbzug4 : public AbzugSeite {
    Q_OBJECT
public:
    CDialogAbzug4(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                  std::vector<CWaehrung> waehrungen);
    void anzeigen() override;

private:
    std::vector<CWaehrung> m_waehrungen;
    // Rows AEP, EP, single, mean, maximum; per position.
    std::array<std::array<QLineEdit*, kAbzugspositionen>, 5> m_werte{};
    QLineEdit* m_summe;
    std::array<QLabel*, 6> m_einheiten{};
    QRadioButton* m_berechnen;
    QRadioButton* m_summiert;
};

// The columns of the pages in their order on screen.
inline constexpr std::array<int, kAbzugspositionen> kSpaltenfolge{kPosTS1, kPosTS2,   kPosBS,
                                                                  kPosDS,  kPosDecke, kPosDeckePlusTS};
QString positionsname(int position);
QString waehrungstext(const std::vector<CWaehrung>& waehrungen, uint8_t id);

} // namespace tessarin
