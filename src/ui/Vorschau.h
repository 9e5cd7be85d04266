#pragma once

#include "reports/Seitenaufzeichnung.h"
#include "reports/Vorschaulage.h"
#include "reports/qt/Papiermessung.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;

namespace tessarin {

class Messenger;
class Vorschauflaeche;
struct Berichtsauftrag;

// The print preview ("Seitenansicht"): the job's pages, laid out as the printer lays them out and
// painted only as far as the window shows them, so page 1 of a report of thousands shows at once.
// The tool bar pages (first, previous, a page number, next, last), zooms (the page's width, the
// whole page, steps, Ctrl with the mouse wheel), shows one or two pages side by side, prints
// (its action "vorschauDrucken" closes the preview so that the caller prints) and saves as PDF.
class Vorschau : public QDialog {
    Q_OBJECT
public:
    // The page size, margins and resolution come from `drucker`.
    Vorschau(QWidget* parent, Messenger& messenger, const Berichtsauftrag& auftrag, const QPrinter& drucker);
    ~Vorschau() override;

    const reports::Vorschaulage& lage() const { return m_lage; }
    const reports::Seitenaufzeichnung& aufzeichnung() const { return m_aufzeichnung; }
    Vorschauflaeche& flaeche() { return *m_flaeche; }
    // True when the preview closed through its print action.
    bool druckenGewaehlt() const { return m_druckenGewaehlt; }

    // What "Als PDF speichern..." does with the job.
    std::function<void()> alsPdf;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QAction* befehl(int id, const QString& text, const QKeySequence& taste, const std::function<void()>& tun);
    void werkzeuge();
    void seiteEingegeben();
    void zoomGewaehlt(int index);
    // After every change of page, zoom or window size: the drawing area and the controls.
    void zeigen(bool nachOben);

    Messenger& m_messenger;
    reports::Papiermessung m_messung;
    reports::Seitenaufzeichnung m_aufzeichnung;
    reports::Vorschaulage m_lage;
    QScrollArea* m_bildlauf = nullptr;
    Vorschauflaeche* m_flaeche = nullptr;
    QLineEdit* m_seite = nullptr;
    QLabel* m_von = nullptr;
    QComboBox* m_zoom = nullptr;
    QAction* m_erste = nullptr;
    QAction* m_vorige = nullptr;
    QAction* m_naechste = nullptr;
    QAction* m_letzte = nullptr;
    QAction* m_eine = nullptr;
    QAction* m_zwei = nullptr;
    bool m_druckenGewaehlt = false;
};

} // namespace tessarin
