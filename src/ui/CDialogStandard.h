#pragma once

#include "app/Sicherungsstand.h"
#include "app/StandardwerteLogik.h"
#include "core/messenger/Messenger.h"

#include <QDialog>
#include <array>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tessarin {

class ViewHost;

// The defaults dialog "Standardwerte vorgeben": what new work items, the deduction and the
// reports start with. It shows the run's copy of the defaults row; OK stores the controls in it
// and writes the row, Cancel leaves it as it was. What the controls mean and which of them are
// enabled is the dialog logic's.
class CDialogStandard : public QDialog {
    Q_OBJECT
public:
    CDialogStandard(QWidget* parent, CDb& db, CStandard& standard, const QString& datenbankPfad);

    // False when a list cannot be read (nothing to show then).
    bool oeffnen();

    void accept() override;

private:
    // A checkbox, or the pair of radio buttons whose first one means yes.
    struct Knopfschalter {
        QAbstractButton* ja;
        QAbstractButton* nein;
        Standardschalter art;
    };

    QComboBox* liste(Standardliste liste) const { return m_listen[static_cast<int>(liste)]; }
    void gewaehlt(Standardliste liste, int index);
    void zeigeAnschriften();
    void zeigeFreigaben();

    StandardwerteLogik m_logik;
    std::array<QComboBox*, kStandardlisten> m_listen{};
    QLineEdit* m_an2;
    QLineEdit* m_an3;
    QLineEdit* m_ag2;
    QLineEdit* m_ag3;
    QButtonGroup* m_baulos;
    QLineEdit* m_flaeche;
    // The radio buttons of unit prices, compensation and partial areas.
    std::array<QRadioButton*, 6> m_berechnungsarten{};
    std::array<QCheckBox*, 4> m_arten{};
    std::vector<Knopfschalter> m_schalter;
    // The reminder of a backup belongs to the data directory, not to the defaults row.
    Sicherungsstand m_sicherungsstand;
    QSpinBox* m_erinnerung;
    Messenger& m_messenger;
    // While the controls are set from the logic, their signals are no choices of the user.
    bool m_zeigt = false;
};

// Lets command 32795 "Standardwerte vorgeben..." of the main window open the dialog on the run's
// defaults.
void verbindeStandardwerte(ViewHost& frame);

} // namespace tessarin
