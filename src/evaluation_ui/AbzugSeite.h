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

// The columns of the pages in their order on screen.
inline constexpr std::array<int, kAbzugspositionen> kSpaltenfolge{kPosTS1, kPosTS2,   kPosBS,
                                                                  kPosDS,  kPosDecke, kPosDeckePlusTS};
QString positionsname(int position);
QString waehrungstext(const std::vector<CWaehrung>& waehrungen, uint8_t id);

} // namespace tessarin
