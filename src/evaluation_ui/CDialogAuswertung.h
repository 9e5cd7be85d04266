#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QDateEdit;
class QLineEdit;

namespace tessarin {

// Place and date of the evaluation for the printout.
class CDialogAuswertung : public QDialog {
    Q_OBJECT
public:
    CDialogAuswertung(QWidget* parent, const std::string& ort, int32_t datum);

    std::string ort() const;
    int32_t datum() const;

private:
    QLineEdit* m_ort;
    QDateEdit* m_datum;
};

} // namespace tessarin
