#pragma once

#include "app/WeitereEinstellungenLogik.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tessarin {

class Messenger;

// "Weitere Einstellungen der Bauleistung": parties, rule editions, cost centre, QS number,
// ordinal numbers, device, lot size and the special conditions of a work item. Edits a copy;
// ergebnis() is what the work item dialog takes over after OK.
class CDialogBauleistungWeitereEinstellungen : public QDialog {
    Q_OBJECT
public:
    CDialogBauleistungWeitereEinstellungen(QWidget* parent, CDb& db, const CBauleistung& bauleistung);

    CBauleistung ergebnis() const { return m_logik.ergebnis(); }
    void accept() override;

private:
    QComboBox* liste(int id, const QString& vorgelesen, Wahlliste& wahl);
    void zeigeParteien();

    WeitereEinstellungenLogik m_logik;
    Messenger& m_messenger;
    QComboBox* m_auftragnehmer;
    QComboBox* m_auftraggeber;
    QComboBox* m_ztva;
    QComboBox* m_ztvt;
    std::array<QLineEdit*, 4> m_parteizeilen{};
    std::array<QLineEdit*, 5> m_oz{};
    QLineEdit* m_kostenstelle;
    QLineEdit* m_flaeche;
    QButtonGroup* m_baulos;
    std::array<QCheckBox*, 4> m_flags{};
};

} // namespace tessarin
