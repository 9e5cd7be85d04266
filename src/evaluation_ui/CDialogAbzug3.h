#pragma once

#include "evaluation_ui/AbzugSeite.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace tessarin {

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

} // namespace tessarin
