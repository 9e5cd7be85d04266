#pragma once

#include "app/Bemerkungseingabe.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;

namespace tessarin {

class CAuswertung;
class CDb;

// Attaches a remark to a measuring point of the evaluation; each remark is stored when its field
// is left.
class CDialogBemerkungen : public QDialog {
    Q_OBJECT
public:
    // `letzteZeile` is the row chosen at the previous opening; the dialog keeps it up to date.
    CDialogBemerkungen(QWidget* parent, CDb& db, CAuswertung& auswertung, int& letzteZeile);

    void accept() override;

private:
    void punktGewaehlt(int index);
    void bemerkungUebernehmen();

    CDb& m_db;
    CAuswertung& m_auswertung;
    int& m_letzteZeile;
    std::vector<Bemerkungspunkt> m_punkte;
    QComboBox* m_punkt;
    QLineEdit* m_bemerkung;
    int m_zeile = -1;
};

} // namespace tessarin
