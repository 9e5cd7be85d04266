#pragma once

#include "evaluation_ui/AbzugSeite.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tessarin {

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

} // namespace tessarin
