/*
 * Edits one billing area: its client, its cost centre and the range of measurements it covers,
 * given as start and end running numbers and as start and end stations. The values live in
 * m_logik; the widgets only show them. Each user action is handed to m_logik and followed by
 * anzeigen, which repaints both number lists and both station fields. oeffnen must run before exec
 * so that the fields are filled from the database. Station fields are checked through a
 * Feldpruefung when they are left, and OK lets m_logik confirm, which can refuse or complete the
 * range.
 */
#include "evaluation_ui/CDialogAbrBereichBearbeiten.h"

#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"
#include "ui/OkAbbrechen.h"
#include "ui/ProgramInfo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A read-only field also gets no focus, so Tab skips the name and client lines, which only mirror
// stored data.
QLineEdit* feld(int id, const QString& vorgelesen, QWidget* parent, bool nurLesen = false) {
    auto* edit = benannt(new QLineEdit(parent), id, vorgelesen);
    edit->setReadOnly(nurLesen);
    if (nurLesen)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// abrBerId is the area to edit; for a new area, the list dialog passes kNoId.
CDialogAbrBereichBearbeiten::CDialogAbrBereichBearbeiten(QWidget* parent, CDb& db, Messenger& messenger,
                                                         const CAuswZeilenListe& zeilen,
                                                         int32_t bauleistungId, int16_t abrBerId,
                                                         const QString& titel)
    : QDialog(parent), m_messenger(messenger), m_logik(db, zeilen, bauleistungId, abrBerId),
      m_name(feld(1177, QStringLiteral("Name der Bauleistung"), this, true)),
      m_auftraggeberListe(benannt(new QComboBox(this), 1054, QStringLiteral("Auftraggeber"))),
      m_ag2(feld(1052, QStringLiteral("Auftraggeber, Zeile 2"), this, true)),
      m_ag3(feld(1053, QStringLiteral("Auftraggeber, Zeile 3"), this, true)),
      m_kostenstelle(feld(1173, QStringLiteral("Kostenstelle"), this)),
      m_anfang(benannt(new QComboBox(this), 1015, QStringLiteral("LfdNr Anfang"))),
      m_ende(benannt(new QComboBox(this), 1016, QStringLiteral("LfdNr Ende"))),
      m_anfangStation(feld(1208, QStringLiteral("Stationierung Anfang"), this)),
      m_endeStation(feld(1209, QStringLiteral("Stationierung Ende"), this)) {
    setObjectName(QStringLiteral("CDialogAbrBereichBearbeiten"));
    setWindowTitle(programTitle(titel));
    setAccessibleName(titel);
    m_anfangStation->setAlignment(Qt::AlignCenter);
    m_endeStation->setAlignment(Qt::AlignCenter);
    // About 50 average characters wide, so long names and client lines fit.
    for (QLineEdit* breit : {m_name, m_ag2, m_ag3})
        breit->setMinimumWidth(breit->fontMetrics().averageCharWidth() * 50);

    auto* oben = new QGridLayout;
    // Puts the label in column 0 and the control in column 1, and makes the control the label's
    // buddy so that the & mnemonic moves the focus to it.
    const auto beschriftet = [this, oben](int zeile, const QString& beschriftung, QWidget* control) {
        auto* label = new QLabel(beschriftung, this);
        label->setBuddy(control);
        oben->addWidget(label, zeile, 0);
        oben->addWidget(control, zeile, 1);
    };
    beschriftet(0, QStringLiteral("Name der Bauleistung"), m_name);
    beschriftet(1, QStringLiteral("Auf&traggeber"), m_auftraggeberListe);
    oben->addWidget(m_ag2, 2, 1);
    oben->addWidget(m_ag3, 3, 1);
    beschriftet(4, QStringLiteral("&Kostenstelle"), m_kostenstelle);

    auto* gruppe = new QGroupBox(QStringLiteral("Zum Abrechnungsbereich gehörende Messungen"), this);
    auto* bereich = new QGridLayout(gruppe);
    bereich->addWidget(new QLabel(QStringLiteral("Anfang"), gruppe), 0, 1, Qt::AlignCenter);
    bereich->addWidget(new QLabel(QStringLiteral("Ende"), gruppe), 0, 2, Qt::AlignCenter);
    // The mnemonics lead to the start widgets; the end widgets are reached by Tab.
    auto* lfdNr = new QLabel(QStringLiteral("&LfdNr"), gruppe);
    lfdNr->setBuddy(m_anfang);
    auto* station = new QLabel(QStringLiteral("&Stationierung"), gruppe);
    station->setBuddy(m_anfangStation);
    bereich->addWidget(lfdNr, 1, 0);
    bereich->addWidget(m_anfang, 1, 1);
    bereich->addWidget(m_ende, 1, 2);
    bereich->addWidget(station, 2, 0);
    bereich->addWidget(m_anfangStation, 2, 1);
    bereich->addWidget(m_endeStation, 2, 2);

    auto* knoepfe = okAbbrechen(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);

    // activated fires only on a user choice, not on setCurrentIndex, so refilling the list in
    // anzeigen does not call back here. The item data is the running number.
    connect(m_anfang, &QComboBox::activated, this, [this](int index) {
        m_logik.anfangGewaehlt(m_anfang->itemData(index).toInt());
        anzeigen();
    });
    connect(m_ende, &QComboBox::activated, this, [this](int index) {
        m_logik.endeGewaehlt(m_ende->itemData(index).toInt());
        anzeigen();
    });
    auto* pruefung = new Feldpruefung(messenger, this);
    // One check per station field; anfang tells stationVerlassen which field was left.
    for (const bool anfang : {true, false})
        pruefung->beobachten(
            anfang ? m_anfangStation : m_endeStation,
            [this, anfang](const std::string& eingabe) { return stationVerlassen(anfang, eingabe); });
    // currentIndexChanged also fires on changes made by the code, which is why oeffnen blocks it
    // while filling.
    connect(m_auftraggeberListe, &QComboBox::currentIndexChanged, this,
            &CDialogAbrBereichBearbeiten::auftraggeberZeigen);
}

// Returns false before touching any widget when m_logik cannot read. Otherwise the client list is
// filled with signals blocked, so auftraggeberZeigen never sees a half-built list and then runs
// once, explicitly. gewaehlt is the count before the stored client's addItem, so the third client
// gives 2. It stays -1 when no client matches, and the combo box then shows none.
bool CDialogAbrBereichBearbeiten::oeffnen() {
    if (!m_logik.oeffnen())
        return false;
    m_name->setText(text(m_logik.bauleistungsname()));
    m_kostenstelle->setText(text(m_logik.kostenstelle));
    const QSignalBlocker still(m_auftraggeberListe);
    int gewaehlt = -1;
    for (const CAuftraggeber& ag : m_logik.auftraggeber()) {
        if (ag.Auftraggeber_ID == m_logik.auftraggeberId)
            gewaehlt = m_auftraggeberListe->count();
        m_auftraggeberListe->addItem(text(ag.AG1), ag.Auftraggeber_ID);
    }
    m_auftraggeberListe->setCurrentIndex(gewaehlt);
    auftraggeberZeigen();
    anzeigen();
    return true;
}

// Refills with signals blocked, then selects by text. An empty number, or a text the list lacks
// (findText gives -1), leaves nothing selected.
void CDialogAbrBereichBearbeiten::listeZeigen(QComboBox& liste, const std::vector<LfdNrEintrag>& eintraege,
                                              const std::string& gewaehlt) {
    const QSignalBlocker still(&liste);
    liste.clear();
    for (const LfdNrEintrag& e : eintraege)
        liste.addItem(text(e.text), e.nummer);
    liste.setCurrentIndex(gewaehlt.empty() ? -1 : liste.findText(text(gewaehlt)));
}

// Both lists are rebuilt every time, since a choice or a station can change which numbers m_logik
// offers.
void CDialogAbrBereichBearbeiten::anzeigen() {
    listeZeigen(*m_anfang, m_logik.anfangsliste(), m_logik.anfangNummer);
    listeZeigen(*m_ende, m_logik.endliste(), m_logik.endeNummer);
    m_anfangStation->setText(text(m_logik.anfangStation));
    m_endeStation->setText(text(m_logik.endeStation));
}

void CDialogAbrBereichBearbeiten::auftraggeberZeigen() {
    const int i = m_auftraggeberListe->currentIndex();
    m_logik.auftraggeberId = i < 0 ? kNoId : static_cast<int16_t>(m_auftraggeberListe->itemData(i).toInt());
    m_ag2->setText(i < 0 ? QString() : text(m_logik.auftraggeber()[i].AG2));
    m_ag3->setText(i < 0 ? QString() : text(m_logik.auftraggeber()[i].AG3));
}

// Returns the text to show and any refusal. Unchanged input is only checked with readEntry against
// the station field; it is not passed to m_logik.
FieldText CDialogAbrBereichBearbeiten::stationVerlassen(bool anfang, const std::string& eingabe) {
    // Only a changed station moves the running numbers; leaving the field again does not.
    if (eingabe == (anfang ? m_logik.anfangStation : m_logik.endeStation))
        return {eingabe, readEntry(m_logik.stationsfeld(anfang), eingabe).refusal};
    // A changed station goes to m_logik, which may move the running numbers; anzeigen shows them
    // before the checked text goes back to the field.
    const FieldText gezeigt =
        anfang ? m_logik.anfangsstationVerlassen(eingabe) : m_logik.endstationVerlassen(eingabe);
    anzeigen();
    return gezeigt;
}

void CDialogAbrBereichBearbeiten::accept() {
    // The cost centre has no handler of its own; it is taken from the field only here.
    m_logik.kostenstelle = m_kostenstelle->text().toStdString();
    // A station typed but not yet left counts as left.
    if (m_anfangStation->text().toStdString() != m_logik.anfangStation)
        m_logik.anfangsstationVerlassen(m_anfangStation->text().toStdString());
    if (m_endeStation->text().toStdString() != m_logik.endeStation)
        m_logik.endstationVerlassen(m_endeStation->text().toStdString());
    // bestaetigen can change values, so anzeigen runs in every case. On Abgelehnt, the refused
    // station field gets the focus with its text selected. On Ergaenzt, the dialog stays open to
    // show the completed range.
    const AbrBereichBearbeitung::Ergebnis ergebnis = m_logik.bestaetigen(m_messenger);
    anzeigen();
    if (ergebnis == AbrBereichBearbeitung::Ergebnis::Abgelehnt) {
        QLineEdit* feld = m_logik.endeAbgelehnt() ? m_endeStation : m_anfangStation;
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return;
    }
    // A store failure has been reported; the dialog closes all the same.
    if (ergebnis != AbrBereichBearbeitung::Ergebnis::Ergaenzt)
        QDialog::accept();
}

} // namespace tessarin
