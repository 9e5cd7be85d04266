#pragma once

#include "app/Abrechnungsbereiche.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

namespace tessarin {

class AuswertungsQuelle;
class CAuswertung;
class Messenger;

// The billing areas of the work item: create, change and delete them, and OK restricts the
// evaluation to the one chosen.
class CDialogAbrBereich : public QDialog {
    Q_OBJECT
public:
    CDialogAbrBereich(QWidget* parent, CDb& db, Messenger& messenger, CAuswertung& auswertung,
                      AuswertungsQuelle& quelle, AbrBereichSortierung& sortierung);

    void accept() override;

private:
    void fuellen();
    // The area of the row that has the focus; -1 when no row has it.
    int gewaehlterBereich() const;
    void bearbeiten(int16_t id, const QString& titel);
    void loeschen();

    CDb& m_db;
    Messenger& m_messenger;
    CAuswertung& m_auswertung;
    AuswertungsQuelle& m_quelle;
    AbrBereichSortierung& m_sortierung;
    std::vector<AbrBereichZeile> m_zeilen;
    QTreeWidget* m_liste;
};

} // namespace tessarin
