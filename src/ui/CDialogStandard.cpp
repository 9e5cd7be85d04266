/*
 * Builds the defaults dialog on top of a StandardwerteLogik. The constructor creates the lists,
 * check boxes, radio pairs, area field and reminder box, lays them out in two columns and connects
 * each control to a setter of the logic, so a user's change reaches the logic at once. oeffnen
 * must run before exec: it loads the logic and fills every control while m_zeigt is set, then
 * refreshes the address lines and enabled states. accept only holds back a refused area and stores
 * the backup reminder, which belongs to Sicherungsstand rather than the logic.
 * verbindeStandardwerte ties the dialog to the main window's command.
 */
#include "ui/CDialogStandard.h"

#include "app/TessarinRun.h"
#include "app/WeitereEinstellungenLogik.h"
#include "ui/Benennung.h"
#include "ui/Commands.h"
#include "ui/Datensicherungsbefehle.h"
#include "ui/Feldpruefung.h"
#include "ui/OkAbbrechen.h"
#include "ui/ViewHost.h"
#include "ui/Zahlanzeige.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Turns the logic's std::string values into QString, reading them as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// An address line only shows text from the chosen list entry; NoFocus keeps it out of the Tab
// chain, so Tab stops only on controls that take input.
QLineEdit* adresszeile(int id, const QString& vorgelesen, QWidget* parent) {
    auto* zeile = benannt(new QLineEdit(parent), id, vorgelesen);
    zeile->setReadOnly(true);
    zeile->setFocusPolicy(Qt::NoFocus);
    return zeile;
}

// Gives the group the title as its accessible name, so a screen reader announces the section it
// enters.
QGroupBox* gruppe(const QString& titel, QWidget* parent) {
    auto* box = new QGroupBox(titel, parent);
    box->setAccessibleName(titel);
    return box;
}

// A checkbox or radio button; the screen reader says `vorgelesen`, which is its text unless the
// text alone would not say what it is for ("AG" below "Auswertung ohne").
template <class Knopf>
Knopf* schalter(int id, const QString& beschriftet, const QString& vorgelesen, QWidget* parent) {
    return benannt(new Knopf(beschriftet, parent), id, vorgelesen);
}
// Speaks the label with its mnemonic markers removed: "&ca." is read as "ca.".
template <class Knopf> Knopf* schalter(int id, const QString& beschriftet, QWidget* parent) {
    return schalter<Knopf>(id, beschriftet, QString(beschriftet).remove(QLatin1Char('&')), parent);
}

} // namespace

// The reminder state is built from the folder that holds the database file, not from the file
// itself.
CDialogStandard::CDialogStandard(QWidget* parent, CDb& db, CStandard& standard, const QString& datenbankPfad)
    : QDialog(parent), m_logik(db, standard),
      m_an2(adresszeile(1176, QStringLiteral("Auftragnehmer, Zeile 2"), this)),
      m_an3(adresszeile(1177, QStringLiteral("Auftragnehmer, Zeile 3"), this)),
      m_ag2(adresszeile(1175, QStringLiteral("Auftraggeber, Zeile 2"), this)),
      m_ag3(adresszeile(1178, QStringLiteral("Auftraggeber, Zeile 3"), this)),
      m_baulos(new QButtonGroup(this)),
      m_flaeche(benannt(new QLineEdit(this), 1253, QStringLiteral("Fläche des Bauloses in m²"))),
      m_sicherungsstand(QFileInfo(datenbankPfad).absolutePath().toStdString()),
      m_erinnerung(
          benannt(new QSpinBox(this), 1255, QStringLiteral("Erinnerung an die Datensicherung nach Tagen"))),
      m_messenger(db.messenger()) {
    setObjectName(QStringLiteral("CDialogStandard"));
    setWindowTitle(text(StandardwerteLogik::titel()));
    setAccessibleName(windowTitle());

    // Each list gets its control id and spoken name; the box is stored at the slot of its enum
    // value, which is how liste() finds it later.
    const std::pair<Standardliste, std::pair<int, const char*>> listen[] = {
        {Standardliste::Auftragnehmer, {1040, "Auftragnehmer"}},
        {Standardliste::Auftraggeber, {1041, "Auftraggeber"}},
        {Standardliste::ZTVA, {1042, "Auswertung"}},
        {Standardliste::ZTVT, {1043, "Auswertung, Tragschicht"}},
        {Standardliste::TPD, {1044, "Aufmaßblatt"}},
        {Standardliste::OrtAuswertung, {1047, "Ortsbezeichnung"}},
        {Standardliste::QSNr, {1060, "QS-Nr."}},
        {Standardliste::Waehrung, {1147, "Währung"}},
        {Standardliste::Geraetetyp, {1004, "Gerätetyp, Gerätename, letzte Kalibrierung"}},
        {Standardliste::Messmethode, {1222, "Messmethode"}},
        {Standardliste::SpezielleAuswertung, {1152, "Spezielle Auswertung"}},
    };
    for (const auto& [art, control] : listen) {
        auto* box = benannt(new QComboBox(this), control.first, QString::fromUtf8(control.second));
        m_listen[static_cast<int>(art)] = box;
        // The lambda captures the list's kind so one handler serves all lists; the index changes
        // caused by clear and addItem in oeffnen reach gewaehlt too, which ignores them while
        // m_zeigt is set.
        connect(box, &QComboBox::currentIndexChanged, this, [this, art](int index) { gewaehlt(art, index); });
    }

    // Client and contractor side by side, each with its address lines.
    auto* parteien = new QGridLayout;
    parteien->addWidget(
        beschriftung(QStringLiteral("Auftrag&nehmer"), liste(Standardliste::Auftragnehmer), this), 0, 0);
    parteien->addWidget(liste(Standardliste::Auftragnehmer), 1, 0);
    parteien->addWidget(m_an2, 2, 0);
    parteien->addWidget(m_an3, 3, 0);
    parteien->addWidget(
        beschriftung(QStringLiteral("Auftragge&ber"), liste(Standardliste::Auftraggeber), this), 0, 1);
    parteien->addWidget(liste(Standardliste::Auftraggeber), 1, 1);
    parteien->addWidget(m_ag2, 2, 1);
    parteien->addWidget(m_ag3, 3, 1);

    QGroupBox* vorschriften = gruppe(QStringLiteral("Vorschriften"), this);
    auto* vorschriftenForm = new QFormLayout(vorschriften);
    vorschriftenForm->addRow(beschriftung(QStringLiteral("Aus&wertung"), liste(Standardliste::ZTVA), this),
                             liste(Standardliste::ZTVA));
    // The base-course list has no label of its own and sits under the evaluation list it depends
    // on.
    vorschriftenForm->addRow(QString(), liste(Standardliste::ZTVT));
    vorschriftenForm->addRow(beschriftung(QStringLiteral("Auf&maßblatt"), liste(Standardliste::TPD), this),
                             liste(Standardliste::TPD));

    QGroupBox* messgeraet = gruppe(QStringLiteral("Messgerät"), this);
    auto* messgeraetLayout = new QVBoxLayout(messgeraet);
    messgeraetLayout->addWidget(beschriftung(QStringLiteral("Gerä&tetyp, Gerätename, letzte Kalibrierung"),
                                             liste(Standardliste::Geraetetyp), this));
    messgeraetLayout->addWidget(liste(Standardliste::Geraetetyp));

    auto* allgemein = new QFormLayout;
    allgemein->addRow(beschriftung(QStringLiteral("Messmet&hode"), liste(Standardliste::Messmethode), this),
                      liste(Standardliste::Messmethode));
    allgemein->addRow(beschriftung(QStringLiteral("&QS-Nr."), liste(Standardliste::QSNr), this),
                      liste(Standardliste::QSNr));
    allgemein->addRow(beschriftung(QStringLiteral("Währ&ung:"), liste(Standardliste::Waehrung), this),
                      liste(Standardliste::Waehrung));

    // The print switches of the reports, beside the place the evaluation is signed at.
    struct Druckschalter {
        int id;
        const char* text;
        const char* vorgelesen;
        Standardschalter art;
    };
    // The short text is shown beside a row label; the spoken text repeats that row label so the
    // box makes sense on its own.
    const Druckschalter druckschalter[] = {
        {1225, "AG", "Auswertung ohne AG", Standardschalter::AuswertungOhneGeprueftAG},
        {1226, "AN", "Auswertung ohne AN", Standardschalter::AuswertungOhneAufgestelltAN},
        {1223, "Kopf", "Aufmaßblatt ohne Kopf", Standardschalter::AufmassblattOhneKopf},
        {1224, "AG/AN", "Aufmaßblatt ohne AG/AN", Standardschalter::AufmassblattOhneAGAN},
    };
    QGroupBox* ausgabe = gruppe(QStringLiteral("Ausgabe"), this);
    auto* ausgabeForm = new QFormLayout(ausgabe);
    ausgabeForm->addRow(
        beschriftung(QStringLiteral("O&rtsbezeichnung"), liste(Standardliste::OrtAuswertung), this),
        liste(Standardliste::OrtAuswertung));
    QHBoxLayout* zeilen[2] = {new QHBoxLayout, new QHBoxLayout};
    // i / 2 puts entries 0 and 1 (AG, AN) on the first row and entries 2 and 3 on the second,
    // matching the row labels added below.
    for (int i = 0; i < 4; ++i) {
        const Druckschalter& d = druckschalter[i];
        auto* box =
            schalter<QCheckBox>(d.id, QString::fromUtf8(d.text), QString::fromUtf8(d.vorgelesen), this);
        // A checkbox is a switch on its own, so it has no "no" button.
        m_schalter.push_back({box, nullptr, d.art});
        zeilen[i / 2]->addWidget(box);
    }
    for (QHBoxLayout* zeile : zeilen)
        zeile->addStretch(1);
    ausgabeForm->addRow(QStringLiteral("Auswertung ohne"), zeilen[0]);
    ausgabeForm->addRow(QStringLiteral("Aufmaßblatt ohne"), zeilen[1]);

    QGroupBox* baulose = gruppe(QStringLiteral("Größe der Baulose"), this);
    auto* bauloseLayout = new QVBoxLayout(baulose);
    const char* const groessen[] = {"<= 6000 m²", ">   6000 m²", "&ca."};
    const int groessenIds[] = {1045, 1046, 1053};
    auto* circa = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* knopf = schalter<QRadioButton>(groessenIds[i], QString::fromUtf8(groessen[i]), this);
        // The button id in the group is the index 0, 1 or 2, and the handlers below cast it to
        // Baulosgroesse, so this order must match the enum's values.
        m_baulos->addButton(knopf, i);
        // The first two sizes stand on their own lines; "ca." shares its line with the area field.
        if (i < 2)
            bauloseLayout->addWidget(knopf);
        else
            circa->addWidget(knopf);
    }
    // The area follows "ca." on its line, wide enough for a large lot with its decimal.
    m_flaeche->setMaximumWidth(m_flaeche->fontMetrics().horizontalAdvance(QStringLiteral("0000000000.0")));
    circa->addWidget(m_flaeche);
    circa->addWidget(new QLabel(QStringLiteral("m²"), this));
    circa->addStretch(1);
    bauloseLayout->addLayout(circa);

    QGroupBox* bauleistung = gruppe(QStringLiteral("Bauleistung"), this);
    auto* bauleistungLayout = new QVBoxLayout(bauleistung);
    const char* const arten[] = {"Kommunale Straßen mit Randbefestigungen über 1.000 m²",
                                 "Asphaltdeckschichten mit mehr als &50 kg/m²",
                                 "Asphaltdeckschichten bis &zu 50 kg/m²",
                                 "Zweistufiger Aufbau, &1. Baustufe"};
    for (int i = 0; i < 4; ++i) {
        // Ids run 1207 to 1210, and each box sets or clears its own bit from kBauleistungsarten.
        auto* box = schalter<QCheckBox>(1207 + i, QString::fromUtf8(arten[i]), this);
        const int32_t bit = kBauleistungsarten[i];
        m_arten[i] = box;
        connect(box, &QCheckBox::toggled, this, [this, bit](bool an) {
            if (!m_zeigt)
                m_logik.setBauleistungsart(bit, an);
        });
        bauleistungLayout->addWidget(box);
    }

    auto* spezielle = new QVBoxLayout;
    spezielle->addWidget(beschriftung(QStringLiteral("&Spezielle Auswertung:"),
                                      liste(Standardliste::SpezielleAuswertung), this));
    spezielle->addWidget(liste(Standardliste::SpezielleAuswertung));

    // The three choices of how the deduction computes, each a pair of radio buttons of which the
    // first or the second means yes.
    struct Berechnungsart {
        const char* titel;
        int idJa, idNein;
        const char *ja, *nein;
        bool jaZuerst;
        Standardschalter art;
    };
    // The "yes" button keeps its meaning wherever it stands: for the partial area, "eingegeben" is
    // shown first, yet "errechnet" (id 1174) is still the one that turns TeilflaecheBerechnen on.
    const Berechnungsart berechnungsarten[] = {
        {"Berechnung des EP für Schichtenpakete", 1202, 1203, "(Abr.Dicke / Solldicke) * summierter AEP",
         "summierte EP der Einzelschichten", true, Standardschalter::EPBerechnen},
        {"Minderdicken-Ausgleich", 1171, 1172, "der unmittelbar darüberliegenden Schicht",
         "aller darüberliegender Schichten", true, Standardschalter::AusgleichNur1Schicht},
        {"zugeordnete Teilfläche", 1174, 1173, "errechnet aus: Gesamtfläche / Anz. d. Messpkte", "eingegeben",
         false, Standardschalter::TeilflaecheBerechnen},
    };
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(baulose);
    rechts->addWidget(bauleistung);
    rechts->addLayout(spezielle);
    for (int i = 0; i < 3; ++i) {
        const Berechnungsart& b = berechnungsarten[i];
        QGroupBox* box = gruppe(QString::fromUtf8(b.titel), this);
        auto* layout = new QVBoxLayout(box);
        auto* ja = schalter<QRadioButton>(b.idJa, QString::fromUtf8(b.ja), box);
        auto* nein = schalter<QRadioButton>(b.idNein, QString::fromUtf8(b.nein), box);
        layout->addWidget(b.jaZuerst ? ja : nein);
        layout->addWidget(b.jaZuerst ? nein : ja);
        m_schalter.push_back({ja, nein, b.art});
        // Both buttons of group i fill slots 2i and 2i+1, so all six can be enabled or disabled
        // together.
        m_berechnungsarten[2 * i] = ja;
        m_berechnungsarten[2 * i + 1] = nein;
        rechts->addWidget(box);
    }
    rechts->addStretch(1);

    // Only the "yes" button is connected: the two radio buttons share a parent and are therefore
    // exclusive, so checking "no" unchecks "yes" and one toggled signal reports every change. This
    // loop must follow both loops that fill m_schalter.
    for (const Knopfschalter& s : m_schalter) {
        const Standardschalter art = s.art;
        connect(s.ja, &QAbstractButton::toggled, this, [this, art](bool an) {
            if (!m_zeigt)
                m_logik.setSchalter(art, an);
        });
    }

    auto* links = new QVBoxLayout;
    links->addLayout(parteien);
    links->addWidget(vorschriften);
    links->addWidget(messgeraet);
    links->addLayout(allgemein);
    links->addWidget(ausgabe);
    links->addStretch(1);

    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 1);
    // Keeps a gap of two average characters between the columns.
    spalten->addSpacing(fontMetrics().averageCharWidth() * 2);
    spalten->addLayout(rechts, 1);

    auto* pfad = benannt(new QLineEdit(datenbankPfad, this), 1254, QStringLiteral("Datenbank Speicherort"));
    pfad->setReadOnly(true);
    pfad->setToolTip(datenbankPfad);
    // Puts the cursor at the start, so a path longer than the field shows its beginning; the full
    // path is in the tooltip.
    pfad->setCursorPosition(0);
    auto* speicherort = new QFormLayout;
    speicherort->addRow(beschriftung(QStringLiteral("&Datenbank Speicherort:"), pfad, this), pfad);
    // The range is 0 to 3650 days, and 0, the minimum, is shown as "nie".
    m_erinnerung->setRange(0, 3650);
    m_erinnerung->setSuffix(QStringLiteral(" Tagen"));
    m_erinnerung->setSpecialValueText(QStringLiteral("nie"));
    // The reminder is read from the backup state, not from the defaults logic.
    m_erinnerung->setValue(m_sicherungsstand.erinnerungNachTagen());
    speicherort->addRow(
        beschriftung(QStringLiteral("&Erinnerung an die Datensicherung nach"), m_erinnerung, this),
        m_erinnerung);

    auto* knoepfe = okAbbrechen(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spalten);
    layout->addLayout(speicherort);
    layout->addWidget(knoepfe);

    // Tab goes through the controls as they are laid out, left column first.
    const int reihenfolge[] = {1040, 1041, 1042, 1043, 1044, 1004, 1222, 1060, 1147, 1047, 1225,
                               1226, 1223, 1224, 1045, 1046, 1053, 1253, 1207, 1208, 1209, 1210,
                               1152, 1202, 1203, 1171, 1172, 1173, 1174, 1254, 1255, 1,    2};
    // The controls are found by the name built from their id. An id that is not found gives null
    // and breaks the chain: the next control found is not linked to the one before the gap.
    QWidget* vorher = nullptr;
    for (int id : reihenfolge) {
        QWidget* naechstes = findChild<QWidget*>(QStringLiteral("c%1").arg(id));
        if (vorher && naechstes)
            setTabOrder(vorher, naechstes);
        vorher = naechstes;
    }

    // A click on the button already chosen is a choice too: it settles a lot size not chosen yet.
    connect(m_baulos, &QButtonGroup::idClicked, this, [this](int id) {
        m_logik.waehleBaulos(static_cast<Baulosgroesse>(id));
        zeigeFreigaben();
    });
    // Checking a button from oeffnen toggles it as well; m_zeigt keeps that from being taken as a
    // choice.
    connect(m_baulos, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an && !m_zeigt) {
            m_logik.waehleBaulos(static_cast<Baulosgroesse>(id));
            zeigeFreigaben();
        }
    });
    // textEdited fires only on the user's typing, not on setText in oeffnen, so no m_zeigt check
    // is needed here.
    connect(m_flaeche, &QLineEdit::textEdited, this,
            [this](const QString& eingabe) { m_logik.setFlaecheText(eingabe.toStdString()); });
    // Leaving the area shows it as it will be stored, or keeps a refused one and says why.
    auto* pruefung = new Feldpruefung(db.messenger(), this);
    // On leaving the field, the entry is read as a lot area and its display text goes to the
    // logic; the result is handed back so the checker can show it or refuse it.
    pruefung->beobachten(m_flaeche, [this](const std::string& eingabe) {
        const FieldText gezeigt = baulosflaecheLesen(eingabe);
        m_logik.setFlaecheText(gezeigt.shown);
        return gezeigt;
    });
}

// If the logic cannot load, nothing is filled and false is returned, so the caller must not show
// the dialog.
bool CDialogStandard::oeffnen() {
    if (!m_logik.oeffnen())
        return false;
    // Every setter below fires signals; m_zeigt makes the handlers ignore them until the controls
    // match the logic.
    m_zeigt = true;
    for (int i = 0; i < kStandardlisten; ++i) {
        const Wahlliste& werte = m_logik.liste(static_cast<Standardliste>(i));
        QComboBox* box = m_listen[i];
        box->clear();
        for (const Wahleintrag& eintrag : werte.eintraege())
            box->addItem(text(eintrag.text), int{eintrag.id});
        box->setCurrentIndex(werte.index());
    }
    m_baulos->button(static_cast<int>(m_logik.baulos()))->setChecked(true);
    m_flaeche->setText(zahlText(m_logik.flaecheText()));
    for (const Knopfschalter& s : m_schalter) {
        const bool an = m_logik.schalter(s.art);
        // A checked radio button in an exclusive pair cannot be unchecked by setChecked(false), so
        // the "no" button has to be checked explicitly to show off.
        s.ja->setChecked(an);
        if (s.nein)
            s.nein->setChecked(!an);
    }
    for (int i = 0; i < 4; ++i)
        m_arten[i]->setChecked(m_logik.bauleistungsart(kBauleistungsarten[i]));
    // Cleared before the refresh, which only reads from the logic and sets no choice.
    m_zeigt = false;
    zeigeAnschriften();
    zeigeFreigaben();
    return true;
}

void CDialogStandard::gewaehlt(Standardliste art, int index) {
    if (m_zeigt)
        return;
    m_logik.waehle(art, index);
    // A changed evaluation edition can move the base-course list in the logic. The blocker keeps
    // that programmatic index change from re-entering gewaehlt, which m_zeigt does not guard here.
    if (art == Standardliste::ZTVA) {
        // The lock may have chosen another base-course edition.
        const QSignalBlocker still(liste(Standardliste::ZTVT));
        liste(Standardliste::ZTVT)->setCurrentIndex(m_logik.liste(Standardliste::ZTVT).index());
    }
    zeigeAnschriften();
    zeigeFreigaben();
}

void CDialogStandard::zeigeAnschriften() {
    const Wahleintrag& an = m_logik.liste(Standardliste::Auftragnehmer).gewaehlt();
    const Wahleintrag& ag = m_logik.liste(Standardliste::Auftraggeber).gewaehlt();
    m_an2->setText(text(an.zeile2));
    m_an3->setText(text(an.zeile3));
    m_ag2->setText(text(ag.zeile2));
    m_ag3->setText(text(ag.zeile3));
}

void CDialogStandard::zeigeFreigaben() {
    liste(Standardliste::ZTVT)->setEnabled(!m_logik.ztvtGesperrt());
    m_flaeche->setEnabled(m_logik.flaecheAktiv());
    // One flag from the logic enables or disables all six calculation buttons.
    for (QRadioButton* knopf : m_berechnungsarten)
        knopf->setEnabled(m_logik.berechnungsartenAktiv());
}

void CDialogStandard::accept() {
    // A failed write has been reported by the store; the copy holds the new values all the same.
    // A refused area has been told; it stays as typed for the user to correct.
    if (!m_logik.ok() && m_logik.flaecheAbgelehnt()) {
        // The dialog stays open, and the refused text is selected, so the next keystroke replaces
        // it.
        m_flaeche->setFocus(Qt::OtherFocusReason);
        m_flaeche->selectAll();
        return;
    }
    // The reminder is written only when it changed. A failed write is reported, but the dialog
    // still closes with OK.
    if (m_erinnerung->value() != m_sicherungsstand.erinnerungNachTagen() &&
        !m_sicherungsstand.setErinnerungNachTagen(m_erinnerung->value()))
        m_messenger.message("Die Erinnerung an die Datensicherung konnte nicht gespeichert werden.",
                            Icon::Warning);
    QDialog::accept();
}

void verbindeStandardwerte(ViewHost& frame) {
    frame.setCommandHandler(cmd::kStandardwerte, [&frame] {
        TessarinRun& run = frame.run();
        CDialogStandard dialog(&frame.mainWindow(), run.db(), run.standard(),
                               QString::fromStdString(run.masterPath()));
        // exec runs only after oeffnen succeeds. After OK, the backup commands found among the
        // main window's children are asked to show their reminder.
        if (dialog.oeffnen() && dialog.exec() == QDialog::Accepted)
            if (auto* befehle = frame.mainWindow().findChild<Datensicherungsbefehle*>())
                befehle->erinnerungZeigen();
    });
}

} // namespace tessarin
