#pragma once

#include "evaluation_ui/CDialogAbzug1.h"
#include "evaluation_ui/CDialogAbzug2.h"
#include "evaluation_ui/CDialogAbzug3.h"
#include "evaluation_ui/CDialogAbzug4.h"

#include <QDialog>
#include <array>

class QStackedWidget;

namespace tessarin {

// The deduction wizard: its four pages in one window, one at a time, each stored when it is left
// with "Weiter" or "Zurück" (Abzugsassistent). The view has started the assistant, so a wizard
// that comes back from its preview opens on the result page.
class CDialogAbzug : public QDialog {
    Q_OBJECT
public:
    CDialogAbzug(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                 std::vector<CWaehrung> waehrungen);

    void reject() override;
    // The result page was closed with "Beenden" or "Druckvorschau".
    bool beendet() const { return m_beendet; }
    bool vorschauGewuenscht() const { return m_vorschau; }
    // The page on screen (objectName "seite<dialog id>").
    AbzugSeite& seite();

private:
    void seiteZeigen();
    void weiter();
    void zurueck();
    void beenden(bool vorschau);

    Abzugsassistent& m_assistent;
    Messenger& m_messenger;
    QStackedWidget* m_stapel;
    std::array<AbzugSeite*, 4> m_seiten{};
    bool m_beendet = false;
    bool m_vorschau = false;
};

} // namespace tessarin
