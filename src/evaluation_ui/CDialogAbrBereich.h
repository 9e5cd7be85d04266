#pragma once

#include "app/Abrechnungsbereiche.h"

#include <QDialog>
#include <functional>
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
    // `waehlen` takes the chosen area into the evaluation; the dialog closes when it did.
    CDialogAbrBereich(QWidget* parent, CDb& db, Messenger& messenger, const CAuswertung& auswertung,
                      std::function<bool(int16_t)> waehlen, AbrBereichSortierung& sortierung);

    void accept() override;

private:
    void fuellen();
    // The area of the row that has the focus; -1 when no row has it.
    int gewaehlterBereich() const;
    void bearbeiten(int16_t id, const QString& titel);
    void loeschen();

    CDb& m_db;
    Messenger& m_messenger;
    const CAuswertung& m_auswertung;
    std::function<bool(int16_t)> m_waehlen;
    AbrBereichSortierung& m_sortierung;
    std::vector<AbrBereichZeile> m_zeilen;
    QTreeWidget* m_liste;
};

} // namespace tessarin
