#pragma once

#include "app/AusgleichDialogLogik.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace tessarin {

class Feldpruefung;
class Messenger;

// The compensation of under-thickness: the five layers with target, mean, over- and
// under-thickness and billing thickness, two extra rows, twelve protocol lines, place and date,
// the mode of compensation and whether it is computed. Works on the view's compensation sheet.
class CDialogAusgleich : public QDialog {
    Q_OBJECT
public:
    // `speichern` writes the work item on OK; `messenger` says why a typed number is refused.
    CDialogAusgleich(QWidget* parent, Ausgleichsberechnung& blatt, const CBauleistung& bauleistung,
                     AuswertungsQuelle& quelle, Messenger& messenger,
                     std::function<bool(CBauleistung&)> speichern);

    void accept() override;
    // "Druckvorschau" was used to close it.
    bool vorschauGewuenscht() const { return m_logik.vorschauGewuenscht; }
    const CBauleistung& bauleistung() const { return m_logik.bauleistung(); }

private:
    struct Zeile {
        QLineEdit* name;
        QLineEdit* soll;
        QLineEdit* ist;
        QLineEdit* plus;
        QLineEdit* minus;
        QLineEdit* abrechnung;
    };

    void anzeigen();
    static void zeileZeigen(Zeile& z, const AusgleichZeile& s);
    void schreibschutz();
    // Takes over every field as if it had been left.
    void felderUebernehmen();
    // The row of an extra layer as the logic shows it now.
    void zusatzZeigen(int index);
    QLineEdit* zahlenfeld(const Ausgleichsfeld& feld) const;

    AusgleichDialogLogik m_logik;
    Messenger& m_messenger;
    Feldpruefung* m_pruefung;
    std::function<bool(CBauleistung&)> m_speichern;
    std::array<Zeile, kAusgleichSchichten> m_schichten{};
    std::array<Zeile, kZusatzschichten> m_zusatz{};
    std::array<QLineEdit*, kProtokollzeilen> m_protokoll{};
    QLineEdit* m_ort;
    QDateEdit* m_datum;
    QRadioButton* m_nurNaechste;
    QRadioButton* m_alle;
    QCheckBox* m_automatisch;
};

} // namespace tessarin
