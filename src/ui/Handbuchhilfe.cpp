#include "ui/Handbuchhilfe.h"

#include "app/DataDirectory.h"
#include "app/Hilfezuordnung.h"
#include "core/messenger/Messenger.h"
#include "ui/Commands.h"
#include "ui/Hilfefenster.h"
#include "ui/ViewHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStackedWidget>

namespace tessarin {

namespace {

const Handbuchort kInhalt{"index.md", ""};

std::optional<Handbuchort> abschnittVon(const QWidget& w) {
    if (const QVariant eigener = w.property(Handbuchhilfe::kHilfeabschnitt); eigener.isValid()) {
        const std::string ort = eigener.toString().toStdString();
        return verweisziel(ort.substr(0, ort.find('#')), ort);
    }
    if (std::optional<Handbuchort> ort = hilfeZuFenster(w.objectName().toStdString()))
        return ort;
    // Qt's own print dialogs have no name of the program's.
    return hilfeZuFenster(w.metaObject()->className());
}

// The section of the manual for the window of `widget`: the first object name from `widget`
// outwards that has one (the active view for the main window); none when no window on the way has.
std::optional<Handbuchort> hilfeabschnittZu(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (std::optional<Handbuchort> ort = abschnittVon(*w))
            return ort;
        // The main window's help is that of the view it shows.
        if (const auto* hauptfenster = qobject_cast<const QMainWindow*>(w))
            if (const auto* ansichten = qobject_cast<const QStackedWidget*>(hauptfenster->centralWidget());
                ansichten && ansichten->currentWidget())
                return abschnittVon(*ansichten->currentWidget());
    }
    return std::nullopt;
}

} // namespace

Handbuchhilfe::Handbuchhilfe(Messenger& messenger) : m_messenger(messenger) {
    qApp->installEventFilter(this);
}

Handbuchhilfe::~Handbuchhilfe() = default;

void Handbuchhilfe::verbinden(ViewHost& frame) {
    frame.setCommandHandler(cmd::kHandbuch, [this] { inhaltZeigen(); });
}

bool Handbuchhilfe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() == Qt::Key_F1 && taste->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
            if (!taste->isAutoRepeat())
                hilfeZu(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Handbuchhilfe::inhaltZeigen() {
    oeffnen(kInhalt);
}

void Handbuchhilfe::hilfeZu(QWidget* widget) {
    oeffnen(hilfeabschnittZu(widget).value_or(kInhalt));
}

bool Handbuchhilfe::bereit() {
    if (m_fenster)
        return true;
    const std::optional<std::string> ordner = handbuchVerzeichnis(programDirectory());
    const std::optional<std::string> fehler =
        ordner ? m_handbuch.laden(*ordner, handbuchBilderDesBuilds())
               : std::optional<std::string>("Das Handbuch wurde nicht gefunden. Es gehört in den Ordner "
                                            "share/doc/tessarin/handbuch der Installation.");
    if (fehler) {
        m_messenger.message(*fehler, Icon::Warning);
        return false;
    }
    m_fenster = std::make_unique<Hilfefenster>(m_handbuch, m_messenger);
    return true;
}

void Handbuchhilfe::oeffnen(const Handbuchort& ort) {
    if (!bereit())
        return;
    // Beside a modal dialog the help window could not be used unless it is modal itself; beside
    // the main window it stays open while the user works.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality art = modal && modal != m_fenster.get() ? Qt::ApplicationModal : Qt::NonModal;
    if (m_fenster->windowModality() != art) {
        m_fenster->hide();
        m_fenster->setWindowModality(art);
    }
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
    m_fenster->zeigen(ort);
}

} // namespace tessarin
