#pragma once

#include "app/BaumassnahmeDialogLogik.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tessarin {

// The project dialog: name, contractor and client (each with its second and third line),
// internal remarks and cost centre of a new or an existing project. The checks and the storing
// are the dialog logic's; OK closes the dialog only when the logic says so.
class CDialogBaumassnahme : public QDialog {
    Q_OBJECT
public:
    CDialogBaumassnahme(QWidget* parent, Auswahlzustand& auswahl);

    // kNoId for a new project. False when the project cannot be read (nothing to show then).
    bool oeffnen(int32_t baumassnahmeId);

    void accept() override;

private:
    void zeigeAuftragnehmer(int index);
    void zeigeAuftraggeber(int index);

    BaumassnahmeDialogLogik m_logik;
    QLineEdit* m_name;
    QComboBox* m_auftragnehmer;
    QLineEdit* m_an2;
    QLineEdit* m_an3;
    QComboBox* m_auftraggeber;
    QLineEdit* m_ag2;
    QLineEdit* m_ag3;
    QPlainTextEdit* m_bemerkungen;
    QLineEdit* m_kostenstelle;
};

} // namespace tessarin
