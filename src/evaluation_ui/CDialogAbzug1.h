#pragma once

#include "evaluation_ui/AbzugSeite.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tessarin {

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

} // namespace tessarin
