#pragma once

#include "app/Handbuch.h"
#include "app/Hilfeverlauf.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace tessarin {

class Handbuchansicht;
class Messenger;

// The help window: the contents of the manual (its pages with their sections) and the search
// on the left, the page on the right, "Zurück" and "Vorwärts" through the places shown. Links
// between pages open the page they name at its section.
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    Hilfefenster(const Handbuch& handbuch, Messenger& messenger);

    // Goes to the place, which joins the history; a missing page or section is said.
    void zeigen(const Handbuchort& ort);
    // The place shown now; none before the first.
    std::optional<Handbuchort> ort() const { return m_verlauf.aktuell(); }
    // Searches every page and lists the sections found; the first is not opened.
    void suchen(const QString& begriff);

private:
    void aufbauen();
    void inhaltFuellen();
    bool anzeigen(const Handbuchort& ort);
    void verweisFolgen(const QUrl& verweis);
    void fundstelleOeffnen(int zeile);
    void schritt(std::optional<Handbuchort> ort);
    void knoepfeSetzen();

    const Handbuch& m_handbuch;
    Messenger& m_messenger;
    Hilfeverlauf m_verlauf;
    Handbuchansicht* m_ansicht;
    QPushButton* m_zurueck = nullptr;
    QPushButton* m_vor = nullptr;
    QLineEdit* m_suche = nullptr;
    QTreeWidget* m_inhalt = nullptr;
    QLabel* m_anzahl = nullptr;
    QListWidget* m_fundstellen = nullptr;
    std::vector<Fundstelle> m_funde;
};

} // namespace tessarin
