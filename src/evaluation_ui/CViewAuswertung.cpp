/*
 * Shows the evaluation of the selected work item as a page image, with an optional chart below it.
 * It routes the evaluation commands to dialogs, switches and output. The state lives in m_ansicht:
 * each handler changes it and then calls neuZeichnen, which rebuilds page and chart only while the
 * evaluation is active. Output goes through auftrag, which picks the report from m_ansicht.modus.
 * Afterwards the mode falls back to the evaluation, and a compensation or deduction preview closed
 * without printing reopens its dialog through a zero-delay timer.
 */
#include "evaluation_ui/CViewAuswertung.h"

#include "app/TessarinRun.h"
#include "evaluation_ui/Auswertungsbild.h"
#include "evaluation_ui/CDialogAbrBereich.h"
#include "evaluation_ui/CDialogAbrBereichBearbeiten.h"
#include "evaluation_ui/CDialogAbzug.h"
#include "evaluation_ui/CDialogAusgleich.h"
#include "evaluation_ui/CDialogAuswertung.h"
#include "evaluation_ui/CDialogBemerkungen.h"
#include "evaluation_ui/Diagrammbild.h"
#include "exchange/TabellenExport.h"
#include "reports/Berichtsauftrag.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace tessarin {

// Page and chart share a vertical splitter in a 3:2 ratio. The chart starts hidden until the chart
// command shows it.
CViewAuswertung::CViewAuswertung(ViewHost& frame)
    : FrameView(frame), m_ansicht(frame.run().db(), frame.messenger()), m_bild(new Auswertungsbild(this)),
      m_diagramm(new Diagrammbild(this)) {
    setAccessibleName(QStringLiteral("Auswertung"));
    auto* teilung = new QSplitter(Qt::Vertical, this);
    teilung->addWidget(m_bild);
    teilung->addWidget(m_diagramm);
    teilung->setStretchFactor(0, 3);
    teilung->setStretchFactor(1, 2);
    m_diagramm->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(teilung);
    // Alt and the characters "+" and "-" make the marking stronger or paler.
    for (auto [taste, staerker] : {std::pair{Qt::Key_Plus, true}, std::pair{Qt::Key_Minus, false}}) {
        // WidgetWithChildrenShortcut makes the shortcuts fire only while the focus is inside this
        // view.
        auto* kurz = new QShortcut(QKeySequence(Qt::ALT | taste), this);
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
        connect(kurz, &QShortcut::activated, this, [this, s = staerker] { schattierung(s); });
    }
}

int CViewAuswertung::menuId() const {
    return kMenuAuswertung;
}

void CViewAuswertung::activate() {
    WaitCursor warten;
    // Redraws only when aktivieren returns true. The focus then goes to the page so that keyboard
    // input and the shortcuts reach it.
    if (m_ansicht.aktivieren(frame().run().auswahl().bauleistung()))
        neuZeichnen();
    m_bild->setFocus();
}

void CViewAuswertung::leave() {
    frame().switchView(kViewAuswahl, QStringLiteral("Auswahl"));
}

void CViewAuswertung::neuZeichnen() {
    if (!m_ansicht.aktiv())
        return;
    // Counts each rebuild that actually happens; an inactive evaluation returns above without
    // counting.
    ++m_aufbauten;
    m_bild->setSeite(
        auswertungBildschirm(frame().run().db(), frame().druckeinstellungen(), m_ansicht.auswertung()),
        m_ansicht.geometrie());
    // The chart panel follows the evaluated range as the page does.
    m_diagramm->setReihen(diagrammreihen(m_ansicht.auswertung()));
}

bool CViewAuswertung::handleCommand(int id) {
    Druckoptionen& optionen = frame().druckoptionen();
    // Returns true for every command this view handles, even when the action ends up doing
    // nothing, and false for any other id.
    switch (id) {
    case cmd::kAuswertung:
        return true;
    case cmd::kGesamterBereich:
        if (m_ansicht.gesamterBereich())
            neuZeichnen();
        return true;
    case cmd::kAbrechnungsbereich:
        abrechnungsbereichWaehlen();
        return true;
    case cmd::kAusgleich:
        ausgleich();
        return true;
    case cmd::kAbzug:
        abzug();
        return true;
    case cmd::kBemerkungen:
        bemerkungen();
        return true;
    case cmd::kOrtDatum:
        ortDatum();
        return true;
    case cmd::kOhneAufgestelltAN:
        schalten(frame().run().standard().Ausw_AN);
        return true;
    case cmd::kOhneGeprueftAG:
        schalten(frame().run().standard().Ausw_AG);
        return true;
    case cmd::kProblemwerte:
        schalten(optionen.problemwerteMarkieren);
        return true;
    case cmd::kExcel:
        csvExport();
        return true;
    case cmd::kKopieren:
        kopieren();
        return true;
    case cmd::kDrucken:
        ausgeben(Ausgabe::Drucken);
        return true;
    case cmd::kSeitenansicht:
        ausgeben(Ausgabe::Vorschau);
        return true;
    case cmd::kAlsPdf:
        ausgeben(Ausgabe::Pdf);
        return true;
    case cmd::kDiagramm:
        // isVisibleTo(this) gives the chart's own state, even while the view is hidden. The redraw
        // then fills the chart with the current range.
        m_diagramm->setVisible(!m_diagramm->isVisibleTo(this));
        neuZeichnen();
        return true;
    case cmd::kDiagrammDrucken:
        // Prints only while an evaluation is active; the command is still reported as handled.
        if (m_ansicht.aktiv())
            frame().druckablauf().drucken(diagrammAuftrag(m_ansicht.auswertung()));
        return true;
    default:
        return false;
    }
}

std::optional<CommandState> CViewAuswertung::commandState(int id) const {
    // In each state, the first value follows aktiv for commands that need an evaluation, or is
    // true for the switches. The second value mirrors the current switch, range or chart
    // visibility.
    const bool aktiv = m_ansicht.aktiv();
    switch (id) {
    case cmd::kAuswertung:
        return CommandState{true, true};
    case cmd::kGesamterBereich:
        return CommandState{aktiv, m_ansicht.ganzerBereich()};
    case cmd::kAbrechnungsbereich:
        return CommandState{aktiv, m_ansicht.abrechnungsbereich()};
    case cmd::kOhneAufgestelltAN:
        return CommandState{true, frame().run().standard().Ausw_AN};
    case cmd::kOhneGeprueftAG:
        return CommandState{true, frame().run().standard().Ausw_AG};
    case cmd::kProblemwerte:
        return CommandState{true, frame().druckoptionen().problemwerteMarkieren};
    case cmd::kAbzug:
    case cmd::kAusgleich:
    case cmd::kBemerkungen:
    case cmd::kOrtDatum:
    case cmd::kExcel:
    case cmd::kKopieren:
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf:
    case cmd::kDiagrammDrucken:
        return CommandState{aktiv, false};
    case cmd::kDiagramm:
        return CommandState{aktiv, m_diagramm->isVisibleTo(this)};
    default:
        return std::nullopt;
    }
}

void CViewAuswertung::abrechnungsbereichWaehlen() {
    CDialogAbrBereich dialog(
        this, frame().run().db(), frame().messenger(), m_ansicht.auswertung(),
        [this](int16_t id) { return m_ansicht.abrechnungsbereichWaehlen(id); }, m_sortierung);
    const bool gewaehlt = dialog.exec() == QDialog::Accepted;
    // A choice that failed may have brought the whole range back.
    if (gewaehlt || !m_ansicht.abrechnungsbereich())
        neuZeichnen();
}

void CViewAuswertung::ausgleich() {
    // The sheet is prepared before the dialog binds to it.
    m_ansicht.ausgleichVorbereiten();
    CDialogAusgleich dialog(this, m_ansicht.ausgleich(), m_ansicht.bauleistung(), m_ansicht.quelle(),
                            frame().messenger(),
                            [this](CBauleistung& bl) { return m_ansicht.bauleistungSpeichern(bl); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On OK, the dialog's copy of the work item replaces the view's, and its billing thicknesses
    // are taken into the evaluation before the redraw.
    m_ansicht.bauleistung() = dialog.bauleistung();
    m_ansicht.abrechnungsdickenUebernehmen();
    neuZeichnen();
    if (dialog.vorschauGewuenscht()) {
        // The mode is set before ausgeben so that auftrag builds the compensation report.
        m_ansicht.modus = Berichtsmodus::Ausgleich;
        ausgeben(Ausgabe::Vorschau);
    }
}

void CViewAuswertung::abzug() {
    std::unique_ptr<Abzugsassistent> assistent = m_ansicht.abzugsassistent(frame().run().standard());
    // Nothing happens when m_ansicht cannot make a wizard.
    if (!assistent)
        return;
    // The request is cleared whenever the result page opens; "Druckvorschau" sets it.
    m_ansicht.abzugVorschau = false;
    assistent->beginnen(m_ansicht.bauleistung().Bauleistung_ID, m_ansicht.wiedereintritt,
                        frame().messenger());
    // wiedereintritt is used for this one start only and is cleared at once.
    m_ansicht.wiedereintritt = false;
    CDialogAbzug dialog(this, *assistent, frame().messenger(), m_ansicht.waehrungen());
    // The result is read whether the wizard was finished or cancelled; nachAbzugsassistent is told
    // which through beendet.
    dialog.exec();
    m_ansicht.abzugVorschau = dialog.vorschauGewuenscht();
    m_ansicht.nachAbzugsassistent(dialog.beendet());
    neuZeichnen();
    if (m_ansicht.abzugVorschau) {
        m_ansicht.modus = Berichtsmodus::Abzug;
        ausgeben(Ausgabe::Vorschau);
    }
}

void CViewAuswertung::bemerkungen() {
    CDialogBemerkungen dialog(this, frame().run().db(), m_ansicht.auswertung(),
                              m_ansicht.letzteBemerkungszeile);
    // The dialog stores remarks itself, so the page is redrawn however the dialog was closed.
    dialog.exec();
    neuZeichnen();
}

void CViewAuswertung::ortDatum() {
    const CBauleistung& bl = m_ansicht.bauleistung();
    // The place is prefilled with a proposal from the defaults and the date comes from the work
    // item. Both are stored only on OK.
    CDialogAuswertung dialog(this, m_ansicht.ortVorschlag(frame().run().standard()), bl.Auswertungsdatum);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_ansicht.ortDatumSpeichern(dialog.ort(), dialog.datum());
    neuZeichnen();
}

void CViewAuswertung::schalten(bool& schalter) {
    // The print switches change the run's copy of the defaults, as in the sheet view; the
    // defaults dialog stores them when it is confirmed.
    schalter = !schalter;
    neuZeichnen();
}

void CViewAuswertung::schattierung(bool staerker) {
    Druckoptionen& optionen = frame().druckoptionen();
    // The helper returns whether the shading changed, and the page is rebuilt only in that case.
    const bool zeichnen = staerker
                              ? schattierungStaerker(optionen.problemwerteMarkieren, optionen.schattierung)
                              : schattierungBlasser(optionen.problemwerteMarkieren, optionen.schattierung);
    if (zeichnen)
        neuZeichnen();
}

void CViewAuswertung::csvExport() {
    std::string pfad;
    // When csvDateiWaehlen is set, it supplies the path instead of the file dialog. An empty path
    // from either source cancels the export.
    if (csvDateiWaehlen) {
        pfad = csvDateiWaehlen();
    } else {
        QFileDialog dialog(this, QStringLiteral("Speichern unter"));
        dialog.setObjectName(QStringLiteral("CFileDialogTabelle"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setNameFilters({QStringLiteral("Exceldatei (*.csv)"), QStringLiteral("Alle Dateien (*.*)")});
        // The question whether to overwrite is the program's own, below.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            pfad = dialog.selectedFiles().front().toStdString();
    }
    if (pfad.empty())
        return;
    tabelleSpeichern(m_ansicht.auswertung(), pfad, frame().messenger());
    // Only the page's viewport is repainted; the evaluation itself is not rebuilt.
    m_bild->viewport()->update();
}

void CViewAuswertung::kopieren() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(zwischenablageText(m_ansicht.auswertung())));
}

// Builds the print job for the current mode. In deduction mode with no stored deduction result it
// returns nothing; ausgeben then outputs nothing but still resets the mode.
std::optional<Berichtsauftrag> CViewAuswertung::auftrag() {
    CDb& db = frame().run().db();
    const Druckeinstellungen einstellungen = frame().druckeinstellungen();
    switch (m_ansicht.modus) {
    case Berichtsmodus::Ausgleich:
        return ausgleichAuftrag(db, einstellungen, m_ansicht.auswertung(), m_ansicht.stand().ausgleich);
    case Berichtsmodus::Abzug:
        if (m_ansicht.stand().abzug)
            return abzugAuftrag(db, einstellungen, m_ansicht.auswertung(), *m_ansicht.stand().abzug);
        return std::nullopt;
    case Berichtsmodus::Auswertung:
        break;
    }
    return auswertungAuftrag(db, einstellungen, m_ansicht.auswertung());
}

void CViewAuswertung::ausgeben(Ausgabe ausgabe) {
    const std::optional<Berichtsauftrag> job = auftrag();
    // The mode is read before output, because it is reset to Auswertung afterwards but still
    // decides whether a dialog reopens.
    const Berichtsmodus modus = m_ansicht.modus;
    bool ausVorschauGedruckt = false;
    if (job) {
        Druckablauf& ablauf = frame().druckablauf();
        switch (ausgabe) {
        case Ausgabe::Drucken:
            ablauf.drucken(*job);
            break;
        case Ausgabe::Pdf:
            ablauf.alsPdf(*job);
            break;
        case Ausgabe::Vorschau:
            // m_ansicht.vorschau is true only for as long as the preview is open.
            m_ansicht.vorschau = true;
            ausVorschauGedruckt = ablauf.vorschau(*job) == Vorschauende::Gedruckt;
            m_ansicht.vorschau = false;
            break;
        }
    }
    // Every print run ends in the evaluation; a compensation or deduction printout that was not
    // printed from its preview leads back into its dialog, the deduction wizard on its result page.
    m_ansicht.modus = Berichtsmodus::Auswertung;
    m_ansicht.abzugVorschau = false;
    if (ausVorschauGedruckt)
        return;
    if (modus == Berichtsmodus::Ausgleich)
        QTimer::singleShot(0, this, [this] { frame().runCommand(cmd::kAusgleich); });
    if (modus == Berichtsmodus::Abzug) {
        // Tells the next abzug call that it is a re-entry after the preview; that call then clears
        // it.
        m_ansicht.wiedereintritt = true;
        QTimer::singleShot(0, this, [this] { frame().runCommand(cmd::kAbzug); });
    }
}

} // namespace tessarin
