/*
 * Print preview dialog that joins three parts. A page recording is built from the job and the
 * printer's printable area. Vorschaulage holds the page, zoom, column and window state. A
 * Vorschauflaeche in a scroll area paints from both. Every control (tool bar action, page field,
 * zoom list, mouse wheel) first changes m_lage and then calls zeigen(). zeigen() passes the
 * viewport size to m_lage, resizes the painted area and brings the page field, the paging buttons,
 * the column check and the zoom list in line with m_lage. The tool bar must exist before the first
 * zeigen(), because zeigen() uses its actions and fields.
 */
#include "ui/Vorschau.h"

#include "core/messenger/Messenger.h"
#include "reports/Berichtsauftrag.h"
#include "reports/qt/Druckschleife.h"
#include "ui/Benennung.h"
#include "ui/ProgramInfo.h"
#include "ui/Vorschauflaeche.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace tessarin {

using reports::Vorschaulage;
using reports::Zoomart;

namespace {

// The commands of the preview's tool bar.
constexpr int kErsteSeite = 32920;
// These ids become the actions' object names "cmd<id>" in befehl().
constexpr int kVorigeSeite = 32921;
constexpr int kNaechsteSeite = 32922;
constexpr int kLetzteSeite = 32923;
constexpr int kSeitenbreite = 32924;
constexpr int kGanzeSeite = 32925;
constexpr int kVergroessern = 32926;
constexpr int kVerkleinern = 32927;
constexpr int kEineSeite = 32928;
constexpr int kZweiSeiten = 32929;
constexpr int kSchliessen = 32930;
// Its controls.
constexpr int kSeitenfeld = 2110;
constexpr int kZoomliste = 2111;
constexpr int kSeitenbild = 2112;

// The zoom list: the two fitted sizes, then the steps.
constexpr int kZoomSeitenbreite = 0;
// The zoom list holds these two fitted entries at 0 and 1, so the step at position i of stufen()
// sits at list index i + 2.
constexpr int kZoomGanzeSeite = 1;

Vorschaupapier papierVon(const QPrinter& drucker) {
    const QPageLayout layout = drucker.pageLayout();
    const QRectF blatt = layout.fullRectPoints();
    // fullRectPoints is in points, at 25.4 / 72 mm per point. An A4 sheet of about 595 × 842
    // points gives about 210 × 297 mm.
    const double mmJePunkt = 25.4 / 72.0;
    return {layout.paintRect(QPageLayout::Millimeter), blatt.width() * mmJePunkt, blatt.height() * mmJePunkt,
            drucker.resolution()};
}

} // namespace

// Members are initialised in their declaration order, which this list relies on: m_aufzeichnung
// needs m_messung, and m_lage comes last. logicalDpiX() / 25.4 is screen pixels per millimetre,
// about 3.78 at 96 dpi.
Vorschau::Vorschau(QWidget* parent, Messenger& messenger, const Berichtsauftrag& auftrag,
                   const QPrinter& drucker)
    : QDialog(parent), m_messenger(messenger), m_messung(auftrag.einheit, drucker.resolution()),
      m_aufzeichnung(auftrag, druckbereich(drucker, auftrag.einheit), m_messung),
      m_lage(auftrag.seiten, papierVon(drucker).breiteMm, papierVon(drucker).hoeheMm, logicalDpiX() / 25.4) {
    setObjectName(QStringLiteral("Vorschau"));
    setWindowTitle(programTitle(QStringLiteral("Seitenansicht")));
    setAccessibleName(windowTitle());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    m_bildlauf = benannt(new QScrollArea(this), kSeitenbild, QStringLiteral("Seiten"));
    // With widgetResizable off, the scroll area keeps the size zeigen() gives m_flaeche and shows
    // scroll bars when that is larger than the viewport.
    m_bildlauf->setWidgetResizable(false);
    m_bildlauf->setFrameShape(QFrame::NoFrame);
    m_bildlauf->setBackgroundRole(QPalette::Dark);
    m_flaeche = new Vorschauflaeche(m_aufzeichnung, m_lage, papierVon(drucker), m_bildlauf);
    m_bildlauf->setWidget(m_flaeche);
    // A positive wheel direction zooms in. zeigen(false) keeps the scroll position, so the visible
    // part does not jump back to the top.
    connect(m_flaeche, &Vorschauflaeche::zoomGedreht, this, [this](int richtung) {
        if (richtung > 0)
            m_lage.vergroessern();
        else
            m_lage.verkleinern();
        zeigen(false);
    });

    // The tool bar comes first: zeigen() writes to m_seite, m_erste, m_zoom and the other
    // controls, which are null until werkzeuge() creates them.
    werkzeuge();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(findChild<QToolBar*>());
    layout->addWidget(m_bildlauf, 1);
    // The fitted whole page is the starting zoom, set before the first zeigen() so the first
    // layout already uses it.
    m_lage.setZoomart(Zoomart::GanzeSeite);
    resize(1000, 800);
    m_bildlauf->setFocus();
    // The filter lets eventFilter refit the pages whenever the viewport changes size, including
    // when the dialog is first shown after this constructor.
    m_bildlauf->viewport()->installEventFilter(this);
    zeigen(true);
}

Vorschau::~Vorschau() = default;

QAction* Vorschau::befehl(int id, const QString& text, const QKeySequence& taste,
                          const std::function<void()>& tun) {
    // The action is parented to the dialog, so it is deleted with it. Its object name is "cmd"
    // plus the id, e.g. "cmd32920". Print and PDF pass 0 and are renamed afterwards.
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(QStringLiteral("cmd%1").arg(id));
    if (!taste.isEmpty()) {
        aktion->setShortcut(taste);
        // The tool tip adds the shortcut in the platform's notation, e.g. "Erste Seite (Home)" on
        // systems that show the key that way.
        aktion->setToolTip(QStringLiteral("%1 (%2)").arg(text, taste.toString(QKeySequence::NativeText)));
    }
    connect(aktion, &QAction::triggered, this, tun);
    return aktion;
}

void Vorschau::werkzeuge() {
    auto* leiste = new QToolBar(this);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // blaettern turns a paging member function of Vorschaulage into a slot that steps and then
    // shows the new page scrolled to its top.
    const auto blaettern = [this](void (Vorschaulage::*schritt)()) {
        return [this, schritt] {
            (m_lage.*schritt)();
            zeigen(true);
        };
    };
    m_erste = befehl(kErsteSeite, QStringLiteral("Erste Seite"), QKeySequence(Qt::Key_Home),
                     blaettern(&Vorschaulage::ersteSeite));
    m_vorige = befehl(kVorigeSeite, QStringLiteral("Vorige Seite"), QKeySequence(Qt::Key_PageUp),
                      blaettern(&Vorschaulage::vorigeSeite));
    m_naechste = befehl(kNaechsteSeite, QStringLiteral("Nächste Seite"), QKeySequence(Qt::Key_PageDown),
                        blaettern(&Vorschaulage::naechsteSeite));
    m_letzte = befehl(kLetzteSeite, QStringLiteral("Letzte Seite"), QKeySequence(Qt::Key_End),
                      blaettern(&Vorschaulage::letzteSeite));
    m_erste->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_vorige->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    m_naechste->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_letzte->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    // The backward arrows go before the page field and the forward arrows after it, so the field
    // sits between them.
    for (QAction* a : {m_erste, m_vorige})
        leiste->addAction(a);

    m_seite = zeile(kSeitenfeld, QStringLiteral("Seite"), this);
    // The field is seven digits wide plus 12 pixels for its frame.
    m_seite->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    m_seite->setAlignment(Qt::AlignRight);
    connect(m_seite, &QLineEdit::editingFinished, this, &Vorschau::seiteEingegeben);
    leiste->addWidget(beschriftung(QStringLiteral(" &Seite: "), m_seite, this));
    leiste->addWidget(m_seite);
    // The page total is written once here, from the recording's page count at construction.
    m_von = new QLabel(QStringLiteral(" von %1 ").arg(m_aufzeichnung.seiten()), this);
    leiste->addWidget(m_von);
    for (QAction* a : {m_naechste, m_letzte})
        leiste->addAction(a);
    // The arrows say enough; the names are in their tool tips and for the screen reader.
    for (QAction* a : {m_erste, m_vorige, m_naechste, m_letzte})
        if (auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a)))
            knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->addSeparator();

    QAction* breite =
        befehl(kSeitenbreite, QStringLiteral("Seitenbreite"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
            m_lage.setZoomart(Zoomart::Seitenbreite);
            zeigen(false);
        });
    QAction* ganz =
        befehl(kGanzeSeite, QStringLiteral("Ganze Seite"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
            m_lage.setZoomart(Zoomart::GanzeSeite);
            zeigen(false);
        });
    QAction* kleiner = befehl(kVerkleinern, QStringLiteral("Verkleinern"), QKeySequence::ZoomOut, [this] {
        m_lage.verkleinern();
        zeigen(false);
    });
    QAction* groesser = befehl(kVergroessern, QStringLiteral("Vergrößern"), QKeySequence::ZoomIn, [this] {
        m_lage.vergroessern();
        zeigen(false);
    });
    kleiner->setIconText(QStringLiteral("−"));
    groesser->setIconText(QStringLiteral("+"));
    // Ctrl+= as well, where "+" needs the shift key.
    groesser->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoom = benannt(new QComboBox(this), kZoomliste, QStringLiteral("Zoomfaktor"));
    m_zoom->addItem(QStringLiteral("Seitenbreite"));
    m_zoom->addItem(QStringLiteral("Ganze Seite"));
    for (double stufe : Vorschaulage::stufen())
        m_zoom->addItem(QStringLiteral("%1 %").arg(std::lround(stufe * 100)));
    // activated fires only on the user's choice, not on setCurrentIndex in zeigen(), so updating
    // the list never triggers zoomGewaehlt.
    connect(m_zoom, &QComboBox::activated, this, &Vorschau::zoomGewaehlt);
    // The fitted sizes are the zoom list's first entries; their keys work all the same.
    addActions({breite, ganz});
    leiste->addAction(kleiner);
    leiste->addWidget(beschriftung(QStringLiteral(" &Zoom: "), m_zoom, this));
    leiste->addWidget(m_zoom);
    leiste->addAction(groesser);
    leiste->addSeparator();

    m_eine = befehl(kEineSeite, QStringLiteral("Eine Seite"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] {
        m_lage.setSpalten(1);
        zeigen(true);
    });
    m_zwei = befehl(kZweiSeiten, QStringLiteral("Zwei Seiten"), QKeySequence(Qt::CTRL | Qt::Key_2), [this] {
        m_lage.setSpalten(2);
        zeigen(true);
    });
    // The action group makes one page and two pages exclusive, so checking one unchecks the other.
    auto* spalten = new QActionGroup(this);
    for (QAction* a : {m_eine, m_zwei}) {
        a->setCheckable(true);
        spalten->addAction(a);
        leiste->addAction(a);
    }
    m_eine->setChecked(true);
    leiste->addSeparator();

    QAction* drucken = befehl(0, QStringLiteral("Drucken..."), QKeySequence::Print, [this] {
        // The flag is set before accept() so that the caller, after the dialog returns, can tell
        // printing from closing.
        m_druckenGewaehlt = true;
        accept();
    });
    drucken->setObjectName(QStringLiteral("vorschauDrucken"));
    QAction* pdf = befehl(0, QStringLiteral("Als PDF speichern..."),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
                              // While alsPdf is unset, the action does nothing.
                              if (alsPdf)
                                  alsPdf();
                          });
    pdf->setObjectName(QStringLiteral("vorschauAlsPdf"));
    QAction* schliessen =
        befehl(kSchliessen, QStringLiteral("Schließen"), QKeySequence(Qt::Key_Escape), [this] { reject(); });
    for (QAction* a : {drucken, pdf, schliessen})
        leiste->addAction(a);
    // A screen reader says a button's whole name, not its short text ("+").
    for (QAction* a : leiste->actions())
        if (QWidget* knopf = leiste->widgetForAction(a); knopf && qobject_cast<QToolButton*>(knopf))
            knopf->setAccessibleName(QString(a->text()).remove(QStringLiteral("...")));
}

void Vorschau::seiteEingegeben() {
    // seitennummer parses the typed text; on bad input the page stays empty and fehler holds the
    // message to show.
    const reports::Seitennummer nummer = m_lage.seitennummer(m_seite->text().toStdString());
    if (!nummer.seite) {
        // The field is reset to the current page before the warning, so the bad text does not stay
        // in it.
        m_seite->setText(QString::number(m_lage.seite()));
        m_messenger.message(nummer.fehler, Icon::Warning);
        return;
    }
    // Entering the current page again neither redraws nor scrolls back to the top.
    if (*nummer.seite == m_lage.seite())
        return;
    m_lage.gehe(*nummer.seite);
    zeigen(true);
}

void Vorschau::zoomGewaehlt(int index) {
    if (index == kZoomSeitenbreite)
        m_lage.setZoomart(Zoomart::Seitenbreite);
    else if (index == kZoomGanzeSeite)
        m_lage.setZoomart(Zoomart::GanzeSeite);
    else
        m_lage.setFaktor(Vorschaulage::stufen().at(static_cast<size_t>(index - 2)));
    zeigen(false);
}

bool Vorschau::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_bildlauf->viewport() && event->type() == QEvent::Resize)
        zeigen(false);
    return QDialog::eventFilter(objekt, event);
}

void Vorschau::zeigen(bool nachOben) {
    const QSize fenster = m_bildlauf->viewport()->size();
    // The viewport size goes into m_lage first, because the area's width and height are worked out
    // from it.
    m_lage.setFenster(fenster.width(), fenster.height());
    m_flaeche->resize(m_lage.flaechenbreite(), m_lage.flaechenhoehe());
    m_flaeche->update();
    if (nachOben)
        m_bildlauf->verticalScrollBar()->setValue(0);

    m_seite->setText(QString::number(m_lage.seite()));
    m_erste->setEnabled(!m_lage.amAnfang());
    m_vorige->setEnabled(!m_lage.amAnfang());
    m_naechste->setEnabled(!m_lage.amEnde());
    m_letzte->setEnabled(!m_lage.amEnde());
    m_zwei->setChecked(m_lage.spalten() == 2);
    int index = m_lage.zoomart() == Zoomart::Seitenbreite ? kZoomSeitenbreite : kZoomGanzeSeite;
    // Only a step zoom searches the list. Factors are compared within 1e-6 because they are
    // floating values; a match at step i selects list index i + 2.
    if (m_lage.zoomart() == Zoomart::Faktor)
        for (size_t i = 0; i < Vorschaulage::stufen().size(); ++i)
            if (std::abs(Vorschaulage::stufen()[i] - m_lage.faktor()) < 1e-6)
                index = static_cast<int>(i) + 2;
    m_zoom->setCurrentIndex(index);
}

} // namespace tessarin
