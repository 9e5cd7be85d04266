#pragma once

#include "evaluation_ui/AbzugSeite.h"

class QCheckBox;
class QLineEdit;

namespace tessarin {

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

} // namespace tessarin
