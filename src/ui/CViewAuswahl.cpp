/*
 * Runs the selection view's three linked lists: projects, the work items of the chosen project and
 * the sheets of the chosen work item. Auswahlzustand from the run holds the current choices and
 * the sheet sort; the view keeps the loaded rows and the project sort. A choice is handed to
 * Auswahlzustand first, and the lists below it are refilled only if it accepts the choice.
 * aktualisieren refills the lower two lists and refreshes the frame's command states. Buttons,
 * menu commands and actions registered through setAktion all end by reloading the lists they
 * affect, and m_druckmodus decides which report a print command builds.
 */
#include "ui/CViewAuswahl.h"

#include "app/AuswahlLoeschen.h"
#include "app/Auswahlfreigaben.h"
#include "app/TessarinRun.h"
#include "reports/Berichtsauftrag.h"
#include "ui/AuswahlFormular.h"
#include "ui/CDialogBaumassnahme.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Listenfeld.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"
#include "ui/Zeilenumbruch.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// The id a Listenfeld returns from gewaehlteId for a project row is the project's Baumassnahme_ID.
int32_t idDerZeile(const Projektzeile& zeile) {
    return zeile.baumassnahme.Baumassnahme_ID;
}

// For a sheet row it is the sheet's Aufmassblatt_ID.
int32_t idDesBlatts(const Blattzeile& zeile) {
    return zeile.blatt.Aufmassblatt_ID;
}

} // namespace

// The form is made without a parent; setWidget below gives it to the scroll area, which then owns
// it.
CViewAuswahl::CViewAuswahl(ViewHost& frame)
    : FrameView(frame), m_formular(new AuswahlFormular(nullptr)),
      m_projektSortierung(projektSortierungAmAnfang()) {
    setAccessibleName(QStringLiteral("Auswahl"));
    // A window smaller than the form scrolls it instead of laying its controls over each other.
    auto* rollen = new QScrollArea(this);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    // The Tab key goes to the form's controls, not to the frame around them.
    rollen->setFocusPolicy(Qt::NoFocus);
    rollen->setWidget(m_formular);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rollen);

    AuswahlFormular& f = *m_formular;
    connect(f.projekte, &Listenfeld::zeileGewaehlt, this, [this] { projektGewaehlt(); });
    connect(f.projekte, &Listenfeld::spalteGeklickt, this, [this](int spalte) { projektSortieren(spalte); });
    connect(f.projekte, &Listenfeld::doppelklick, this,
            [this] { projektDialog(m_formular->projekte->gewaehlteId()); });
    connect(f.bauleistungen, &QComboBox::activated, this, [this](int index) { bauleistungGewaehlt(index); });
    connect(f.blaetter, &Listenfeld::spalteGeklickt, this, [this](int spalte) { blattSortieren(spalte); });
    connect(f.blaetter, &Listenfeld::doppelklick, this, [this] { blattBearbeiten(); });

    // knopf connects a button's clicked signal to the given lambda, so each button below takes one
    // line.
    auto knopf = [this](QPushButton* gedrueckt, auto wirkung) {
        connect(gedrueckt, &QPushButton::clicked, this, wirkung);
    };
    knopf(f.projektNeu, [this] { projektDialog(kNoId); });
    knopf(f.projektBearbeiten, [this] {
        // With no project selected, Bearbeiten does nothing, while Neu passes kNoId to open the
        // dialog for a new project.
        if (const int32_t id = m_formular->projekte->gewaehlteId(); id != kNoId)
            projektDialog(id);
    });
    knopf(f.projektLoeschen, [this] { projektLoeschen(); });
    // The work item dialog comes in through setAktion; false means the project list is not
    // reloaded afterwards.
    knopf(f.bauleistungNeu, [this] {
        if (m_formular->projekte->gewaehlteId() != kNoId)
            aktionAusfuehren(kBauleistungNeu, false);
    });
    knopf(f.bauleistungBearbeiten, [this] {
        if (auswahl().bauleistung() != kNoId)
            aktionAusfuehren(kBauleistungBearbeiten, false);
    });
    knopf(f.bauleistungLoeschen, [this] { bauleistungLoeschen(); });
    knopf(f.auswertung, [this] { zurAuswertung(); });
    knopf(f.blattNeu, [this] { neuesBlatt(); });
    knopf(f.blattBearbeiten, [this] { blattBearbeiten(); });
    knopf(f.blattLoeschen, [this] { blattLoeschen(); });
    knopf(f.alleAusdrucken, [this] { alleAusdrucken(); });
}

int CViewAuswahl::menuId() const {
    return kMenuAuswahl;
}

Auswahlzustand& CViewAuswahl::auswahl() const {
    return frame().run().auswahl();
}

void CViewAuswahl::activate() {
    // The project list is filled only on the first activation; later ones keep its rows and sort
    // order and refill only the lower lists.
    const bool erstesMal = !m_eingerichtet;
    if (erstesMal) {
        m_eingerichtet = true;
        fuelleProjekte();
    }
    // Back from another view: the lists are read again in one go, without showing them half-full.
    setUpdatesEnabled(false);
    aktualisieren();
    setUpdatesEnabled(true);
    // The keyboard starts where the work starts, in the projects; back from a sheet or the
    // evaluation, at the sheets the user came from.
    (erstesMal ? m_formular->projekte : m_formular->blaetter)->setFocus(Qt::OtherFocusReason);
}

void CViewAuswahl::neuLaden() {
    fuelleProjekte();
    aktualisieren();
}

void CViewAuswahl::setAktion(int id, std::function<bool()> aktion) {
    m_aktionen[id] = std::move(aktion);
    frame().updateCommands();
}

void CViewAuswahl::fuelleProjekte() {
    // Without an open run the project rows stay as they were.
    if (!frame().run().isOpen())
        return;
    // Fills m_projekte, including the row of the current project, which the list then selects.
    ladeProjektliste(auswahl().db(), auswahl().baumassnahme(), m_projektSortierung, m_projekte);
    Listenfeld& liste = *m_formular->projekte;
    liste.fuellen(m_projekte.zeilen, idDerZeile);
    liste.waehleZeile(m_projekte.aktuelleZeile);
    liste.zeigeSortierung(m_projektSortierung.wirksameSpalte(), m_projektSortierung.aufsteigend());
}

void CViewAuswahl::aktualisieren() {
    m_formular->projektZusammenfassung->setPlainText(alsAnzeige(m_projekte.zusammenfassung));
    fuelleBauleistungen();
    fuelleBlaetter();
    frame().updateCommands();
}

void CViewAuswahl::fuelleBauleistungen() {
    // The list is emptied first, so a closed run shows no work items.
    m_bauleistungen = Bauleistungsliste{};
    if (frame().run().isOpen())
        ladeBauleistungsliste(auswahl(), m_bauleistungen);
    QComboBox& liste = *m_formular->bauleistungen;
    // The blocker keeps clear, addItem and setCurrentIndex from sending the combo box's signals
    // while it is refilled.
    const QSignalBlocker still(&liste);
    liste.clear();
    for (const Bauleistungseintrag& eintrag : m_bauleistungen.eintraege)
        liste.addItem(QString::fromStdString(eintrag.text), eintrag.id);
    liste.setCurrentIndex(m_bauleistungen.gewaehlt);
    m_formular->bauleistungsZusammenfassung->setPlainText(alsAnzeige(m_bauleistungen.zusammenfassung));
}

void CViewAuswahl::fuelleBlaetter() {
    m_blaetter = Blattliste{};
    if (frame().run().isOpen())
        ladeBlattliste(auswahl(), m_blaetter);
    // A list filled anew is in the order of the sheet numbers.
    zeigeBlaetter();
    // The direction shown is the one kept in Auswahlzustand, which outlasts the refill.
    m_formular->blaetter->zeigeSortierung(0, auswahl().blattSortierung().aufsteigend());
}

void CViewAuswahl::zeigeBlaetter() {
    m_formular->blaetter->fuellen(m_blaetter.zeilen, idDesBlatts);
}

// An empty selection, or a project that Auswahlzustand does not take, leaves everything unchanged.
// Otherwise the summary is built from the database for the new row before the lower lists are
// refilled.
void CViewAuswahl::projektGewaehlt() {
    const int32_t id = m_formular->projekte->gewaehlteId();
    if (id == kNoId || !auswahl().baumassnahmeGewaehlt(id))
        return;
    m_projekte.aktuelleZeile = zeileDerBaumassnahme(m_projekte.zeilen, id);
    m_projekte.zusammenfassung =
        projektZusammenfassung(auswahl().db(), m_projekte.zeilen[m_projekte.aktuelleZeile].baumassnahme);
    aktualisieren();
}

void CViewAuswahl::bauleistungGewaehlt(int index) {
    // The item data holds the work item's id, stored by fuelleBauleistungen.
    const int32_t id = m_formular->bauleistungen->itemData(index).toInt();
    if (!auswahl().bauleistungGewaehlt(id))
        return;
    fuelleBauleistungen();
    fuelleBlaetter();
    frame().updateCommands();
}

// The project sort belongs to the view. After sorting, the current project's row is looked up
// again because its index has moved.
void CViewAuswahl::projektSortieren(int spalte) {
    m_projektSortierung.klick(spalte);
    sortiereProjekte(m_projekte.zeilen, m_projektSortierung);
    m_projekte.aktuelleZeile = zeileDerBaumassnahme(m_projekte.zeilen, auswahl().baumassnahme());
    Listenfeld& liste = *m_formular->projekte;
    liste.fuellen(m_projekte.zeilen, idDerZeile);
    liste.waehleZeile(m_projekte.aktuelleZeile);
    liste.zeigeSortierung(spalte, m_projektSortierung.aufsteigend());
}

// The sheet sort is kept in Auswahlzustand; the loaded rows are sorted in place and shown again
// without reading the database.
void CViewAuswahl::blattSortieren(int spalte) {
    Sortierung& sortierung = auswahl().blattSortierung();
    sortierung.klick(spalte);
    sortiereBlaetter(m_blaetter.zeilen, spalte, sortierung.aufsteigend());
    zeigeBlaetter();
    m_formular->blaetter->zeigeSortierung(spalte, sortierung.aufsteigend());
}

// id kNoId opens the dialog for a new project; if oeffnen fails or the dialog is cancelled,
// nothing is reloaded.
void CViewAuswahl::projektDialog(int32_t id) {
    if (!frame().run().isOpen())
        return;
    CDialogBaumassnahme dialog(this, auswahl());
    if (!dialog.oeffnen(id) || dialog.exec() != QDialog::Accepted)
        return;
    WaitCursor warten;
    neuLaden();
}

// The deleted project's summary is cleared so that the reload does not show it again.
void CViewAuswahl::projektLoeschen() {
    if (baumassnahmeLoeschen(auswahl(), m_formular->projekte->gewaehlteId()) != Loeschergebnis::Geloescht)
        return;
    WaitCursor warten;
    m_projekte.zusammenfassung.clear();
    neuLaden();
}

// Every result other than cancelled or nothing selected refreshes the lists.
void CViewAuswahl::bauleistungLoeschen() {
    const Loeschergebnis ergebnis = tessarin::bauleistungLoeschen(auswahl());
    if (ergebnis != Loeschergebnis::Abgebrochen && ergebnis != Loeschergebnis::NichtsGewaehlt)
        aktualisieren();
}

// A missing id, an empty std::function or a false result leaves the lists as they are. projekteNeu
// also reloads the projects, as the import needs.
void CViewAuswahl::aktionAusfuehren(int id, bool projekteNeu) {
    const auto aktion = m_aktionen.find(id);
    if (aktion == m_aktionen.end() || !aktion->second || !aktion->second())
        return;
    WaitCursor warten;
    if (projekteNeu)
        fuelleProjekte();
    aktualisieren();
}

// With no sheets loaded, the evaluation is not opened.
void CViewAuswahl::zurAuswertung() {
    if (m_blaetter.zeilen.empty())
        return;
    WaitCursor warten;
    frame().switchView(kViewAuswertung, QStringLiteral("Auswertung"));
}

void CViewAuswahl::neuesBlatt() {
    if (auswahl().bauleistung() == kNoId)
        return;
    // The current sheet is set to kNoId before the sheet view is opened under the title of a new
    // sheet.
    auswahl().setAufmassblatt(kNoId);
    WaitCursor warten;
    frame().switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
}

// The current sheet is set even to kNoId, so an empty selection clears it and no view change
// follows.
void CViewAuswahl::blattBearbeiten() {
    const int32_t id = m_formular->blaetter->gewaehlteId();
    auswahl().setAufmassblatt(id);
    if (id == kNoId)
        return;
    WaitCursor warten;
    frame().switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
}

void CViewAuswahl::blattLoeschen() {
    if (aufmassblattLoeschen(auswahl(), m_formular->blaetter->gewaehlteId()) == Loeschergebnis::Geloescht)
        aktualisieren();
}

// Goes through runCommand, so the same enabled check applies as for the menu command.
void CViewAuswahl::alleAusdrucken() {
    if (!m_blaetter.zeilen.empty())
        frame().runCommand(cmd::kDrucken);
}

// m_druckmodus is 1 only during the preview call, so druckauftrag and commandState see the summary
// page while the preview is open. Without a job the end counts as Fehler, and the dialog is not
// reopened.
void CViewAuswahl::bauleistungsblattVorschau() {
    if (auswahl().bauleistung() == kNoId)
        return;
    m_druckmodus = 1;
    const std::optional<Berichtsauftrag> auftrag = druckauftrag();
    const Vorschauende ende = auftrag ? frame().druckablauf().vorschau(*auftrag) : Vorschauende::Fehler;
    m_druckmodus = 0;
    // Back to the work item dialog, which asked for the preview, unless the page was printed.
    if (ende == Vorschauende::Geschlossen)
        QTimer::singleShot(0, m_formular->bauleistungBearbeiten, &QPushButton::click);
}

// Mode 1 builds the work item's summary job whether or not sheets exist; mode 0 needs at least one
// loaded sheet.
std::optional<Berichtsauftrag> CViewAuswahl::druckauftrag() const {
    CDb& db = auswahl().db();
    const int32_t bauleistung = auswahl().bauleistung();
    if (m_druckmodus == 1)
        return bauleistungAuftrag(db, frame().druckeinstellungen(), bauleistung);
    if (m_blaetter.zeilen.empty())
        return std::nullopt;
    return aufmassblaetterAuftrag(db, frame().druckeinstellungen(), bauleistung);
}

// The print commands are claimed even when no job can be built, so the frame's handlers never get
// them; export also needs a selected project.
bool CViewAuswahl::handleCommand(int id) {
    switch (id) {
    case cmd::kAuswertung:
        zurAuswertung();
        return true;
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf: {
        std::optional<Berichtsauftrag> auftrag = druckauftrag();
        if (!auftrag)
            return true;
        frame().druckablauf().nachBefehl(id, *auftrag);
        return true;
    }
    case cmd::kExportieren:
        if (m_formular->projekte->gewaehlteId() != kNoId)
            aktionAusfuehren(id, false);
        return true;
    case cmd::kImportieren:
        aktionAusfuehren(id, true);
        return true;
    case cmd::kNivellement:
    case cmd::kAlleExportieren:
        aktionAusfuehren(id, false);
        return true;
    }
    return false;
}

// Enabled states come from auswahlfreigaben. verbunden is true only when a non-empty handler is
// registered. In print mode 1 the print commands stay enabled. Ids not listed give nullopt, so the
// frame decides them.
std::optional<CommandState> CViewAuswahl::commandState(int id) const {
    const Auswahlfreigaben frei =
        auswahlfreigaben(auswahl(), m_formular->projekte->gewaehlteId() != kNoId, m_bauleistungen.lzaSchema);
    const auto verbunden = [this](int aktion) {
        const auto it = m_aktionen.find(aktion);
        return it != m_aktionen.end() && it->second;
    };
    switch (id) {
    case cmd::kAuswertung:
        return CommandState{frei.auswertung, false};
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf:
        return CommandState{m_druckmodus == 1 || frei.alleAusdrucken, false};
    case cmd::kExportieren:
        return CommandState{frei.exportieren && verbunden(id), false};
    case cmd::kImportieren:
    case cmd::kAlleExportieren:
        return CommandState{verbunden(id), false};
    case cmd::kNivellement:
        return CommandState{frei.nivellementImportieren && verbunden(id), false};
    }
    return std::nullopt;
}

} // namespace tessarin
