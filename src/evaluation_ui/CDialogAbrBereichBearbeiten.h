#pragma once

#include "app/Abrechnungsbereiche.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;

namespace tessarin {

class Messenger;

// One billing area: client, cost centre, and its range as running numbers and stations, which
// the dialog logic keeps in step. OK completes a half-filled range first.
class CDialogAbrBereichBearbeiten : public QDialog {
    Q_OBJECT
public:
    CDialogAbrBereichBearbeiten(QWidget* parent, CDb& db, Messenger& messenger,
                                const CAuswZeilenListe& zeilen, int32_t bauleistungId, int16_t abrBerId,
                                const QString& titel);

    // False when the work item or the area cannot be read.
    bool oeffnen();
    void accept() override;

private:
    void anzeigen();
    void listeZeigen(QComboBox& liste, const std::vector<LfdNrEintrag>& eintraege, const std::string& text);
    void auftraggeberZeigen();
    // Leaving a station field: the numbers follow a changed station; a refused one stays.
    FieldText stationVerlassen(bool anfang, const std::string& eingabe);

    Messenger& m_messenger;
    AbrBereichBearbeitung m_logik;
    QLineEdit* m_name;
    QComboBox* m_auftraggeberListe;
    QLineEdit* m_ag2;
    QLineEdit* m_ag3;
    QLineEdit* m_kostenstelle;
    QComboBox* m_anfang;
    QComboBox* m_ende;
    QLineEdit* m_anfangStation;
    QLineEdit* m_endeStation;
};

} // namespace tessarin
