/*
 * Builds one editing dialog for any reference list from the list's properties held by the
 * Listeneditor model, and wires each widget back to that model. Typing hands text to the editor by
 * field index. Leaving a field, pressing a step button or OK asks the editor to act, and anzeigen
 * then copies the editor's texts and enabled states back into the widgets. The field widgets sit
 * in m_felder in the same order as the properties' field list, so a widget's position is the field
 * index every editor call uses. The command table at the end lets the main window open this dialog
 * for each of its eleven lists.
 */
#include "ui/CDialogDb.h"

#include "app/Hilfezuordnung.h"
#include "app/TessarinRun.h"
#include "app/Wertelisten.h"
#include "core/model/Programmversion.h"
#include "ui/Benennung.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Feldpruefung.h"
#include "ui/Handbuchhilfe.h"
#include "ui/OkAbbrechen.h"
#include "ui/ViewHost.h"
#include "ui/Zahlanzeige.h"
#include "ui/Zeilenumbruch.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The button is created without text, so the same words that name it also serve as its tooltip.
QPushButton* schrittknopf(int id, QStyle::StandardPixmap bild, const QString& vorgelesen, QWidget* parent) {
    QPushButton* knopf = benannt(new QPushButton(parent), id, vorgelesen);
    knopf->setIcon(parent->style()->standardIcon(bild));
    knopf->setToolTip(vorgelesen);
    return knopf;
}

} // namespace

// m_editor is built before m_pruefung by declaration order, and aufbauen runs last because it
// reads the editor's list properties to lay out the fields.
CDialogDb::CDialogDb(QWidget* parent, CDb& db, Werteliste liste, const QString& titel)
    : QDialog(parent), m_editor(db, listenart(liste)), m_pruefung(new Feldpruefung(db.messenger(), this)) {
    setObjectName(QStringLiteral("CDialogDb"));
    // One dialog for all the lists: each list has its own section in the manual.
    const Handbuchort hilfe = hilfeZuWerteliste(liste);
    // Stored as page and section joined by "#", for example page "a" and section "b" give "a#b".
    setProperty(Handbuchhilfe::kHilfeabschnitt, QString::fromStdString(hilfe.seite + "#" + hilfe.abschnitt));
    setWindowTitle(titel);
    setAccessibleName(titel);
    aufbauen();
}

// Lays out the widgets once from the list properties. It fills in no values; anzeigen does that
// after oeffnen.
void CDialogDb::aufbauen() {
    const Listeneigenschaften& e = m_editor.eigenschaften();
    auto* layout = new QVBoxLayout(this);
    if (!e.ueberschrift.empty()) {
        auto* ueberschrift = new QLabel(text(e.ueberschrift), this);
        QFont fett = ueberschrift->font();
        fett.setBold(true);
        ueberschrift->setFont(fett);
        layout->addWidget(ueberschrift);
    }

    // Fields without a group stand on top with their labels; the groups of values below them,
    // two side by side.
    auto* oben = new QFormLayout;
    // Indexed by group number, so a field's gruppe below picks its group's form directly.
    std::vector<QFormLayout*> gruppen;
    auto* gruppenRaster = new QGridLayout;
    for (std::size_t g = 0; g < e.gruppen.size(); ++g) {
        // A group's first line is its title; further lines say what else it applies to.
        const QStringList zeilen = text(e.gruppen[g]).split(QLatin1Char('\n'));
        auto* box = new QGroupBox(zeilen.front(), this);
        gruppen.push_back(new QFormLayout(box));
        if (zeilen.size() > 1) {
            auto* auch = new QLabel(zeilen.mid(1).join(QLatin1Char('\n')), box);
            auch->setWordWrap(true);
            gruppen.back()->addRow(auch);
        }
        // Two groups per row: g = 3 goes to row 1, column 1, and g = 4 to row 2, column 0.
        gruppenRaster->addWidget(box, static_cast<int>(g / 2), static_cast<int>(g % 2));
    }
    for (const Feld& feld : e.felder) {
        // A field without a label of its own is named after the list's heading.
        const QString name = text(feld.text);
        // A trailing colon is dropped for the spoken name, so "Name:" is read as "Name".
        QString vorgelesen = name.endsWith(QLatin1Char(':')) ? name.chopped(1) : name;
        // With a single unlabelled field the heading alone names it. With several fields each
        // takes the heading plus its 1-based position among all fields, so the third field is read
        // as "<heading>, Zeile 3".
        if (name.isEmpty())
            vorgelesen =
                e.felder.size() == 1
                    ? text(e.ueberschrift)
                    : QStringLiteral("%1, Zeile %2").arg(text(e.ueberschrift)).arg(m_felder.size() + 1);
        QWidget* eingabe = nullptr;
        // The widget's future position in m_felder, captured by the lambdas so that each edit
        // reaches the right field of the editor.
        const int index = static_cast<int>(m_felder.size());
        if (feld.mehrzeilig) {
            auto* mehrzeilig = new QPlainTextEdit(this);
            mehrzeilig->setTabChangesFocus(true);
            // Four text lines high plus 10 pixels.
            mehrzeilig->setFixedHeight(mehrzeilig->fontMetrics().lineSpacing() * 4 + 10);
            connect(mehrzeilig, &QPlainTextEdit::textChanged, this, [this, index, mehrzeilig] {
                // alsGespeichert turns the widget text into its stored form; feldText uses
                // alsAnzeige for the way back.
                m_editor.setzeText(index, alsGespeichert(mehrzeilig->toPlainText()));
            });
            eingabe = mehrzeilig;
        } else {
            auto* zeile = new QLineEdit(this);
            // A limit of 0 or less means no limit. anzeigen may widen it later for a longer stored
            // text.
            if (feld.maxLaenge > 0)
                zeile->setMaxLength(feld.maxLaenge);
            if (feld.eingabe == Eingabe::Zahl) {
                zeile->setAlignment(Qt::AlignRight);
                zeile->setMaximumWidth(zeile->fontMetrics().averageCharWidth() * 10);
            } else {
                zeile->setMinimumWidth(zeile->fontMetrics().averageCharWidth() * 40);
            }
            // textEdited fires only on user edits and not on setText, so filling the fields in
            // anzeigen does not write back into the editor.
            connect(zeile, &QLineEdit::textEdited, this,
                    [this, index](const QString& neu) { m_editor.setzeText(index, neu.toStdString()); });
            if (feld.eingabe == Eingabe::Zahl)
                m_pruefung->beobachten(zeile, [this, index](const std::string& text) {
                    return m_editor.zahlLesen(index, text);
                });
            eingabe = zeile;
        }
        benannt(eingabe, feld.control, vorgelesen);
        // Every field's events pass through this dialog, so leaving a field reaches eventFilter.
        eingabe->installEventFilter(this);
        m_felder.push_back(eingabe);
        // A field of a group goes into its group's form. Otherwise it goes into the top form,
        // without a label cell when it has no name.
        if (feld.gruppe >= 0)
            gruppen[static_cast<std::size_t>(feld.gruppe)]->addRow(name, eingabe);
        else if (name.isEmpty())
            oben->addRow(eingabe);
        else
            oben->addRow(name, eingabe);
    }
    layout->addLayout(oben);
    if (!e.gruppen.empty())
        layout->addLayout(gruppenRaster);

    // Built only for lists that have usage lines. m_zeile1 stays null otherwise, and anzeigen
    // checks for that.
    if (e.verwendungszeilen) {
        m_zeile1 = benannt(new QLabel(this), 1255, QStringLiteral("Verwendung"));
        m_zeile2 = benannt(new QLabel(this), 1256, QStringLiteral("Verwendet in"));
        layout->addWidget(m_zeile1);
        layout->addWidget(m_zeile2);
    }
    if (!e.hinweis.empty()) {
        auto* hinweis = new QLabel(QStringLiteral("Hinweis:\n") + text(e.hinweis), this);
        hinweis->setWordWrap(true);
        layout->addWidget(hinweis);
    }

    auto* knoepfe = new QHBoxLayout;
    m_erstes = schrittknopf(1009, QStyle::SP_MediaSkipBackward, QStringLiteral("Erster Eintrag"), this);
    m_vorheriges =
        schrittknopf(1010, QStyle::SP_MediaSeekBackward, QStringLiteral("Vorheriger Eintrag"), this);
    m_naechstes = schrittknopf(1012, QStyle::SP_MediaSeekForward, QStringLiteral("Nächster Eintrag"), this);
    m_letztes = schrittknopf(1011, QStyle::SP_MediaSkipForward, QStringLiteral("Letzter Eintrag"), this);
    m_neu = knopf(1008, QStringLiteral("&Neu"), this);
    m_loeschen = knopf(1007, QStringLiteral("&Löschen"), this);
    for (QPushButton* k : {m_erstes, m_vorheriges, m_naechstes, m_letztes})
        knoepfe->addWidget(k);
    knoepfe->addSpacing(16);
    knoepfe->addWidget(m_neu);
    knoepfe->addWidget(m_loeschen);
    knoepfe->addStretch();
    auto* standardknoepfe = okAbbrechen(this);
    knoepfe->addWidget(standardknoepfe);
    layout->addLayout(knoepfe);

    // Each step button runs the matching editor method through aktion. Only Neu moves the focus to
    // the first field afterwards.
    connect(m_erstes, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::erstes); });
    connect(m_vorheriges, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::vorheriges); });
    connect(m_naechstes, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::naechstes); });
    connect(m_letztes, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::letztes); });
    connect(m_neu, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::neu, true); });
    connect(m_loeschen, &QPushButton::clicked, this, [this] { aktion(&Listeneditor::loeschen); });
}

// Fails without showing anything when the editor cannot load. On success the first anzeigen fills
// every field.
bool CDialogDb::oeffnen() {
    if (!m_editor.oeffnen())
        return false;
    anzeigen();
    return true;
}

// Converts one field's stored text for display: multi-line text through alsAnzeige, number fields
// through zahlText, everything else as it is.
QString CDialogDb::feldText(int feld) const {
    const std::string& wert = m_editor.texte()[static_cast<std::size_t>(feld)];
    const Feld& art = m_editor.eigenschaften().felder[static_cast<std::size_t>(feld)];
    if (art.mehrzeilig)
        return alsAnzeige(wert);
    return art.eingabe == Eingabe::Zahl ? zahlText(wert) : text(wert);
}

// Mirrors the editor into the widgets after every step, every field left and every refused OK, so
// it must not itself write into the editor.
void CDialogDb::anzeigen() {
    const Editorzustand z = m_editor.zustand();
    for (std::size_t i = 0; i < m_felder.size(); ++i) {
        QWidget* feld = m_felder[i];
        // setPlainText fires textChanged, which would otherwise hand the text straight back to the
        // editor, so the field's signals are blocked while its text is set.
        const QSignalBlocker still(feld);
        const QString wert = feldText(static_cast<int>(i));
        // Only a changed text is set, leaving cursor and selection of an unchanged field alone.
        // Example: limit 10 and a stored text of 14 characters give a max length of 14, so setText
        // does not cut the text.
        if (auto* zeile = qobject_cast<QLineEdit*>(feld); zeile && zeile->text() != wert) {
            // Typing stops at the limit, but a longer stored text is shown whole.
            if (const int grenze = m_editor.eigenschaften().felder[i].maxLaenge; grenze > 0)
                zeile->setMaxLength(std::max<int>(grenze, static_cast<int>(wert.size())));
            zeile->setText(wert);
        } else if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(feld);
                   mehrzeilig && mehrzeilig->toPlainText() != wert)
            mehrzeilig->setPlainText(wert);
        // All fields are enabled or disabled together by the editor state.
        feld->setEnabled(z.felder);
    }
    m_loeschen->setEnabled(z.loeschen);
    m_erstes->setEnabled(z.erstes);
    m_vorheriges->setEnabled(z.vorheriges);
    m_naechstes->setEnabled(z.naechstes);
    m_letztes->setEnabled(z.letztes);
    // m_zeile2 exists whenever m_zeile1 does, since both are created together.
    if (m_zeile1) {
        m_zeile1->setText(text(m_editor.verwendung().zeile1));
        m_zeile2->setText(text(m_editor.verwendung().zeile2));
    }
}

// Runs one editor step through a member-function pointer. It refreshes the display even when the
// step is refused, so the widgets show whatever the editor now holds.
void CDialogDb::aktion(bool (Listeneditor::*schritt)(), bool fokusInsErsteFeld) {
    const bool getan = (m_editor.*schritt)();
    anzeigen();
    // A refused step focuses the field the editor names. A successful Neu focuses the first field,
    // but only if that field is enabled.
    if (!getan)
        fokusAufAbgelehntes();
    else if (fokusInsErsteFeld && m_felder.front()->isEnabled())
        m_felder.front()->setFocus();
}

void CDialogDb::fokusAufAbgelehntes() {
    const int feld = m_editor.abgelehntesFeld();
    // A negative index means the editor names no field, and the focus stays where it is.
    if (feld < 0)
        return;
    QWidget* widget = m_felder[static_cast<std::size_t>(feld)];
    widget->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the user overtype the refused value at once.
    if (auto* zeile = qobject_cast<QLineEdit*>(widget))
        zeile->selectAll();
}

// On leaving a field, the editor is told its position in m_felder and the display is refreshed, so
// a value the editor changes on leaving shows at once. The event then goes on to QDialog's own
// filter.
bool CDialogDb::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto feld = std::find(m_felder.begin(), m_felder.end(), watched);
        if (feld != m_felder.end()) {
            m_editor.feldVerlassen(static_cast<int>(feld - m_felder.begin()));
            anzeigen();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// OK closes only when the editor's ok agrees. Otherwise the dialog stays open, shows the editor's
// state and focuses the refused field.
void CDialogDb::accept() {
    if (m_editor.ok()) {
        QDialog::accept();
        return;
    }
    anzeigen();
    fokusAufAbgelehntes();
}

namespace {

// Each entry ties a main-window command to a list and its window title. The last flag chooses the
// program-style title; two of the eleven entries use their text alone.
constexpr Editorbefehl kEditoren[] = {
    {cmd::kAuftraggeber, Werteliste::Auftraggeber, "Auftraggeber bearbeiten", true},
    {cmd::kAuftragnehmer, Werteliste::Auftragnehmer, "Auftragnehmer bearbeiten", true},
    {cmd::kZtvt, Werteliste::Ztvt, "ZTVT", true},
    {cmd::kZtvAsphalt, Werteliste::ZtvAsphalt,
     "ZTV-Asphalt und ZTV LW 16 (Richtlinie für den Bau Ländlicher Wege)", false},
    {cmd::kTpd, Werteliste::Tpd, "TPD", true},
    {cmd::kLageZurAchse, Werteliste::LageZurAchse, "\"Lage zur Achse\" Typen bearbeiten", true},
    {cmd::kGeraetetyp, Werteliste::Geraetetyp, "Gerätetypen bearbeiten", true},
    {cmd::kGegenpol, Werteliste::Gegenpol, "Gegenpol bearbeiten", true},
    {cmd::kMessmethode, Werteliste::Messmethode, "Messmethoden bearbeiten", true},
    {cmd::kQsNr, Werteliste::QSNr, "Qualitätssicherungs-Nummern bearbeiten", true},
    {cmd::kOrtsbezeichnung, Werteliste::Ort, "Ortsbezeichnungen für Aufmaßblätter bearbeiten", false},
};

} // namespace

std::span<const Editorbefehl> editorbefehle() {
    return kEditoren;
}

QString Editorbefehl::fenstertitel() const {
    // fensterTitel builds the program-style title from the text. Otherwise the UTF-8 text is used
    // unchanged.
    return alsProgrammtitel ? QString::fromStdString(fensterTitel(titel)) : QString::fromUtf8(titel);
}

// Registers one handler per table entry. Each handler captures its entry by value and the frame by
// reference, so the frame must outlive the handlers.
void verbindeWertelisten(ViewHost& frame) {
    for (const Editorbefehl& e : kEditoren)
        frame.setCommandHandler(e.befehl, [&frame, e] {
            // A fresh dialog is built on the stack for each call, so nothing is kept between
            // openings.
            CDialogDb dialog(&frame.mainWindow(), frame.run().db(), e.liste, e.fenstertitel());
            // Nothing further happens when loading fails or the user cancels.
            if (!dialog.oeffnen() || dialog.exec() != QDialog::Accepted)
                return;
            // A changed client or contractor shows in the project summary.
            if (frame.activeViewNumber() == kViewAuswahl)
                static_cast<CViewAuswahl*>(frame.view(kViewAuswahl))->neuLaden();
        });
}

} // namespace tessarin
