/*
 * Builds and drives the manual's help window: a contents tree of pages and their level-2 headings,
 * a search field with its list of finds, and the page view. The tree, the finds, links and
 * Startseite all open a place through zeigen, which renders it with anzeigen and records it in
 * m_verlauf. Zurück and Vorwärts go through schritt, which renders without recording. Both end in
 * knoepfeSetzen, so the buttons follow the history.
 */
#include "ui/Hilfefenster.h"

#include "core/messenger/Messenger.h"
#include "ui/Benennung.h"
#include "ui/Handbuchansicht.h"
#include "ui/ProgramInfo.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// The place Startseite opens, and the page a relative link is resolved against while nothing has
// been shown yet.
const Handbuchort kStartseite{"index.md", ""};
// Item data roles of the contents tree. A page item sets no anchor, so it reads back as an empty
// string and opens the page at its top.
constexpr int kSeiteRolle = Qt::UserRole;
constexpr int kAbschnittRolle = Qt::UserRole + 1;

} // namespace

Hilfefenster::Hilfefenster(const Handbuch& handbuch, Messenger& messenger)
    : QWidget(nullptr, Qt::Window), m_handbuch(handbuch), m_messenger(messenger),
      m_ansicht(benannt(new Handbuchansicht(handbuch, this), 2208, QStringLiteral("Seite des Handbuchs"))) {
    setObjectName(QStringLiteral("hilfefenster"));
    setWindowTitle(programTitle(QStringLiteral("Handbuch")));
    resize(1100, 760);
    aufbauen();
    inhaltFuellen();
    knoepfeSetzen();
}

void Hilfefenster::aufbauen() {
    m_zurueck = knopf(2201, QStringLiteral("&Zurück"), this);
    m_vor = knopf(2202, QStringLiteral("&Vorwärts"), this);
    QPushButton* start = knopf(2203, QStringLiteral("Sta&rtseite"), this);
    m_suche = zeile(2204, QStringLiteral("Suchbegriff"), this);
    m_suche->setPlaceholderText(QStringLiteral("Wörter, die ein Abschnitt enthalten soll"));
    QPushButton* suchknopf = knopf(2205, QStringLiteral("S&uchen"), this);
    QPushButton* schliessen = knopf(2209, QStringLiteral("&Schließen"), this);
    for (QPushButton* k : {m_zurueck, m_vor, start, suchknopf, schliessen})
        k->setAutoDefault(false);

    m_inhalt = benannt(new QTreeWidget(this), 2206, QStringLiteral("Inhalt"));
    m_inhalt->setHeaderHidden(true);
    m_fundstellen = benannt(new QListWidget(this), 2207, QStringLiteral("Fundstellen"));
    m_fundstellen->setWordWrap(true);
    m_fundstellen->setAlternatingRowColors(true);
    m_fundstellen->setSpacing(2);
    m_anzahl = benannt(new QLabel(this), 2210, QStringLiteral("Anzahl der Fundstellen"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(m_zurueck);
    oben->addWidget(m_vor);
    oben->addWidget(start);
    oben->addSpacing(24);
    oben->addWidget(beschriftung(QStringLiteral("Such&begriff:"), m_suche, this));
    oben->addWidget(m_suche, 1);
    oben->addWidget(suchknopf);

    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(beschriftung(QStringLiteral("&Inhalt:"), m_inhalt, links));
    linksLayout->addWidget(m_inhalt, 3);
    auto* fundkopf = new QHBoxLayout;
    fundkopf->addWidget(beschriftung(QStringLiteral("&Fundstellen:"), m_fundstellen, links));
    fundkopf->addWidget(m_anzahl, 1, Qt::AlignRight);
    linksLayout->addLayout(fundkopf);
    linksLayout->addWidget(m_fundstellen, 2);

    auto* teilung = new QSplitter(this);
    teilung->addWidget(links);
    teilung->addWidget(m_ansicht);
    teilung->setStretchFactor(1, 1);
    // The contents column starts at 340 pixels and the page at 760. Only the page (index 1) grows
    // when the window widens.
    teilung->setSizes({340, 760});

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(teilung, 1);
    layout->addLayout(unten);

    // Stepping goes through schritt, which shows the history's target without calling besuchen
    // again.
    connect(m_zurueck, &QPushButton::clicked, this, [this] { schritt(m_verlauf.zurueck()); });
    connect(m_vor, &QPushButton::clicked, this, [this] { schritt(m_verlauf.vor()); });
    connect(start, &QPushButton::clicked, this, [this] { zeigen(kStartseite); });
    connect(suchknopf, &QPushButton::clicked, this, [this] { suchen(m_suche->text()); });
    connect(m_suche, &QLineEdit::returnPressed, this, [this] { suchen(m_suche->text()); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ansicht, &QTextBrowser::anchorClicked, this, &Hilfefenster::verweisFolgen);
    // An entry opens its place whether it is activated or clicked.
    const auto eintragOeffnen = [this](QTreeWidgetItem* eintrag) {
        zeigen({eintrag->data(0, kSeiteRolle).toString().toStdString(),
                eintrag->data(0, kAbschnittRolle).toString().toStdString()});
    };
    connect(m_inhalt, &QTreeWidget::itemActivated, this, eintragOeffnen);
    connect(m_inhalt, &QTreeWidget::itemClicked, this, eintragOeffnen);
    const auto fundOeffnen = [this](QListWidgetItem* eintrag) {
        fundstelleOeffnen(m_fundstellen->row(eintrag));
    };
    connect(m_fundstellen, &QListWidget::itemActivated, this, fundOeffnen);
    connect(m_fundstellen, &QListWidget::itemClicked, this, fundOeffnen);

    // The keys of a web browser for going back and forth, and Esc as in a dialog.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_zurueck, &QPushButton::click);
    // The shortcuts click the buttons, which does nothing while a button is disabled, so the keys
    // follow the history state as well.
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_vor, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, m_suche,
            [this] { m_suche->setFocus(Qt::ShortcutFocusReason); });
    // Nothing sets WA_DeleteOnClose, so close only hides the window. History and finds remain for
    // the next time it is shown.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void Hilfefenster::inhaltFuellen() {
    // Adds one top-level item per page, in the manual's page order, with a child for each level-2
    // heading. Other heading levels stay out of the tree.
    for (const Handbuchseite& seite : m_handbuch.seiten()) {
        auto* eintrag = new QTreeWidgetItem(m_inhalt, {QString::fromStdString(seite.titel)});
        eintrag->setData(0, kSeiteRolle, QString::fromStdString(seite.datei));
        for (const Ueberschrift& u : seite.abschnitte)
            if (u.ebene == 2) {
                auto* abschnitt = new QTreeWidgetItem(eintrag, {QString::fromStdString(u.text)});
                abschnitt->setData(0, kSeiteRolle, QString::fromStdString(seite.datei));
                abschnitt->setData(0, kAbschnittRolle, QString::fromStdString(u.anker));
            }
    }
}

// Only a place that could be shown enters the history. An unknown page leaves both the view and
// the history as they were.
void Hilfefenster::zeigen(const Handbuchort& ort) {
    if (anzeigen(ort))
        m_verlauf.besuchen(ort);
    knoepfeSetzen();
}

bool Hilfefenster::anzeigen(const Handbuchort& ort) {
    const Handbuchseite* seite = m_handbuch.seite(ort.seite);
    if (!seite) {
        m_messenger.message("Die Seite „" + ort.seite + "“ gibt es im Handbuch nicht.", Icon::Warning);
        return false;
    }
    // A missing heading is only reported: the page still shows from its top, and it counts as
    // shown.
    if (!m_ansicht->zeigen(*seite, ort.abschnitt))
        m_messenger.message("Die Seite „" + seite->titel + "“ des Handbuchs hat keinen Abschnitt „" +
                                ort.abschnitt + "“; sie wird von ihrem Anfang an gezeigt.",
                            Icon::Warning);
    // The contents show where the page stands, without opening it a second time.
    const QSignalBlocker ruhig(m_inhalt);
    // Selects the page's item, or a child whose anchor equals the shown one; the last match wins.
    // With an empty anchor no child matches, so the page item stays selected.
    for (int i = 0; i < m_inhalt->topLevelItemCount(); ++i) {
        QTreeWidgetItem* eintrag = m_inhalt->topLevelItem(i);
        if (eintrag->data(0, kSeiteRolle).toString().toStdString() != ort.seite)
            continue;
        QTreeWidgetItem* gewaehlt = eintrag;
        for (int k = 0; k < eintrag->childCount(); ++k)
            if (eintrag->child(k)->data(0, kAbschnittRolle).toString().toStdString() == ort.abschnitt)
                gewaehlt = eintrag->child(k);
        m_inhalt->setCurrentItem(gewaehlt);
    }
    return true;
}

void Hilfefenster::verweisFolgen(const QUrl& verweis) {
    // Puts the link back together as its decoded path and #fragment, so verweisziel can resolve it
    // against the page now shown.
    const std::string geschrieben =
        verweis.path(QUrl::FullyDecoded).toStdString() +
        (verweis.hasFragment() ? "#" + verweis.fragment(QUrl::FullyDecoded).toStdString() : std::string());
    const std::optional<Handbuchort> aktuell = m_verlauf.aktuell();
    // A web address has a scheme; its path alone would read as a link within the page.
    const std::optional<Handbuchort> ziel =
        verweis.scheme().isEmpty() ? verweisziel(aktuell ? aktuell->seite : kStartseite.seite, geschrieben)
                                   : std::nullopt;
    // A link with a scheme, or one that verweisziel cannot resolve, is only reported, and the view
    // stays where it is.
    if (!ziel) {
        m_messenger.message("Der Verweis „" + verweis.toString().toStdString() +
                                "“ führt aus dem Handbuch heraus und wird hier nicht geöffnet.",
                            Icon::Information);
        return;
    }
    zeigen(*ziel);
}

void Hilfefenster::suchen(const QString& begriff) {
    // Keeps the field in step with m_funde, because fundstelleOeffnen later reads its term from
    // the field.
    m_suche->setText(begriff);
    m_funde = m_handbuch.suchen(begriff.toStdString());
    m_fundstellen->clear();
    for (const Fundstelle& fund : m_funde)
        m_fundstellen->addItem(QStringLiteral("%1 – %2\n%3")
                                   .arg(QString::fromStdString(fund.ueberschrift),
                                        QString::fromStdString(fund.seitentitel),
                                        QString::fromStdString(fund.auszug)));
    // With no finds the count reads "keine". Otherwise the first find is selected but not opened,
    // since setCurrentRow emits neither itemClicked nor itemActivated.
    m_anzahl->setText(m_funde.empty() ? QStringLiteral("keine") : QString::number(m_funde.size()));
    if (!m_funde.empty())
        m_fundstellen->setCurrentRow(0);
}

void Hilfefenster::fundstelleOeffnen(int zeile) {
    // List rows index m_funde directly, because the list was filled from it in the same order. A
    // row outside it, such as -1, is ignored.
    if (zeile < 0 || static_cast<size_t>(zeile) >= m_funde.size())
        return;
    zeigen(m_funde[static_cast<size_t>(zeile)].ort);
    // Highlights only the first word of the search field, skipping leading spaces: "  Export
    // Datei" marks "Export". An empty field marks nothing.
    m_ansicht->markieren(m_suche->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
}

// An empty step, with nothing left in that direction, shows nothing but still refreshes the
// buttons.
void Hilfefenster::schritt(std::optional<Handbuchort> ort) {
    if (ort)
        anzeigen(*ort);
    knoepfeSetzen();
}

void Hilfefenster::knoepfeSetzen() {
    m_zurueck->setEnabled(m_verlauf.kannZurueck());
    m_vor->setEnabled(m_verlauf.kannVor());
}

} // namespace tessarin
