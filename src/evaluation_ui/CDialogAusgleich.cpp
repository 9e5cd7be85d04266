/*
 * Builds the compensation dialog over an AusgleichDialogLogik that holds the sheet's values, so
 * the widgets only show text and pass it on. Each editable number field is checked by Feldpruefung
 * when it is left: the typed text goes to the logic, and the text the logic returns is shown.
 * editingFinished then takes the value over again and rewrites the field. Buttons and mode
 * switches first change the logic, then redraw everything through anzeigen, which also decides
 * which fields are read-only. OK takes every field over and stops at the first refused number;
 * only after that does it store place, date and the work item.
 */
#include "evaluation_ui/CDialogAusgleich.h"

#include "evaluation_ui/Datumsfeld.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"
#include "ui/OkAbbrechen.h"
#include "ui/Zahlanzeige.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Converts the logic's std::string values to QString as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Creates a line edit registered under its control number and accessible name through benannt. Its
// minimum width fits about `zeichen` average characters: 6 for the thickness columns, 14 for a mix
// name, 80 for a protocol line.
QLineEdit* feld(int id, const QString& vorgelesen, QWidget* parent, int zeichen) {
    auto* edit = benannt(new QLineEdit(parent), id, vorgelesen);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * zeichen);
    return edit;
}

// A read-only field also drops out of the tab order through NoFocus, so Tab stops only at fields
// that can be edited. Making the field editable again restores StrongFocus.
void nurLesen(QLineEdit* edit, bool nurLesen) {
    edit->setReadOnly(nurLesen);
    edit->setFocusPolicy(nurLesen ? Qt::NoFocus : Qt::StrongFocus);
}

// The control numbers of a row: mix name, target, mean, "+", "_" and billing thickness.
struct Zeilennummern {
    // The index into m_schichten for a layer row, or into m_zusatz for an extra row.
    int lage;
    // The row label shown in column 0. It is empty for the extra rows, which get no label and
    // build their accessible names from their index.
    const char* beschriftung;
    int name, soll, ist, plus, minus, abrechnung;
};

// The layer rows in their order on screen. The lage value, not the position in this array, decides
// which entry of m_schichten a row fills.
constexpr Zeilennummern kSchichtzeilen[] = {
    {kAusglDS, "Deckschicht", 1200, 1077, 1078, 1079, 1080, 1081},
    {kAusglBS, "Binderschicht", 1201, 1067, 1068, 1069, 1070, 1071},
    {kAusglTS2, "Tragschicht 2", 1202, 1072, 1073, 1074, 1075, 1076},
    {kAusglTS1, "Tragschicht 1", 1203, 1062, 1063, 1064, 1065, 1066},
    {kAusglFS, "Fundationssch.", 1205, 1108, 1109, 1110, 1111, 1112},
};
// The two extra rows, indexed 0 and 1, which are placed below the layers.
constexpr Zeilennummern kZusatzzeilen[] = {
    {0, "", 1198, 1098, 1099, 1100, 1101, 1102},
    {1, "", 1199, 1103, 1104, 1105, 1106, 1107},
};
// The control numbers of the protocol lines, in the order the lines appear on screen.
constexpr int kProtokollnummern[kProtokollzeilen] = {1082, 1083, 1084, 1085, 1086, 1087,
                                                     1088, 1089, 1090, 1093, 1095, 1097};

} // namespace

// m_logik is built from the sheet, the work item and the source before any widget reads it. The
// widgets are then created and connected, and only at the end is the logic opened and shown.
CDialogAusgleich::CDialogAusgleich(QWidget* parent, Ausgleichsberechnung& blatt,
                                   const CBauleistung& bauleistung, AuswertungsQuelle& quelle,
                                   Messenger& messenger, std::function<bool(CBauleistung&)> speichern)
    : QDialog(parent), m_logik(blatt, bauleistung, quelle), m_messenger(messenger),
      m_pruefung(new Feldpruefung(messenger, this)), m_speichern(std::move(speichern)),
      m_ort(feld(1091, QStringLiteral("Ort"), this, 30)),
      m_datum(datumsfeld(1096, QStringLiteral("Datum"), this)),
      m_nurNaechste(
          benannt(new QRadioButton(QStringLiteral("der &unmittelbar\ndarüberliegenden\nSchicht"), this), 1171,
                  QStringLiteral("Ausgleich mit der unmittelbar darüberliegenden Schicht"))),
      m_alle(benannt(new QRadioButton(QStringLiteral("a&ller darüberliegender\nSchichten"), this), 1172,
                     QStringLiteral("Ausgleich mit allen darüberliegenden Schichten"))),
      m_automatisch(benannt(new QCheckBox(QStringLiteral("&Automatisch berechnen"), this), 1250,
                            QStringLiteral("Automatisch berechnen"))) {
    setObjectName(QStringLiteral("CDialogAusgleich"));
    setWindowTitle(QStringLiteral("Mehr-, Minderdicken Ausgleichsberechnung"));
    setAccessibleName(windowTitle());

    // Column layout: 0 label, 1 mix name, 2 target, 3 mean, 4 plus, 5 minus, 6 billing thickness.
    // Rows 0 and 1 hold the headings, so data rows start at row 2.
    auto* tabelle = new QGridLayout;
    // Two heading rows: "Mehr - oder Minderdicke" stands over its "+" and "_" columns.
    const auto kopf = [&](const QString& text, int zeile, int spalte, int zeilen, int spalten) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(label, zeile, spalte, zeilen, spalten);
    };
    kopf(QStringLiteral("Mischgut"), 0, 1, 2, 1);
    kopf(QStringLiteral("Solldicke\ncm"), 0, 2, 2, 1);
    kopf(QStringLiteral("Istdicke\n(arithm. Mittel)\ncm"), 0, 3, 2, 1);
    kopf(QStringLiteral("Mehr - oder Minderdicke"), 0, 4, 1, 2);
    kopf(QStringLiteral("+\ncm"), 1, 4, 1, 1);
    kopf(QStringLiteral("_\ncm"), 1, 5, 1, 1);
    kopf(QStringLiteral("Abrechnungs-\ndicke\ncm"), 0, 6, 2, 1);
    // Builds the six fields of one row, prefixing each accessible name with the row's name. It
    // places them in columns 1 to 6 of `tabellenzeile` and right-aligns every column except the
    // name.
    const auto zeileBauen = [&](const Zeilennummern& n, int tabellenzeile, const QString& wer) {
        Zeile z{feld(n.name, wer + QStringLiteral(", Mischgut"), this, 14),
                feld(n.soll, wer + QStringLiteral(", Solldicke"), this, 6),
                feld(n.ist, wer + QStringLiteral(", Istdicke"), this, 6),
                feld(n.plus, wer + QStringLiteral(", Mehrdicke"), this, 6),
                feld(n.minus, wer + QStringLiteral(", Minderdicke"), this, 6),
                feld(n.abrechnung, wer + QStringLiteral(", Abrechnungsdicke"), this, 6)};
        QLineEdit* felder[] = {z.name, z.soll, z.ist, z.plus, z.minus, z.abrechnung};
        for (int spalte = 0; spalte < 6; ++spalte) {
            if (spalte > 0)
                felder[spalte]->setAlignment(Qt::AlignRight);
            tabelle->addWidget(felder[spalte], tabellenzeile, spalte + 1);
        }
        return z;
    };
    // The five layers fill table rows 2 to 6, and the two extra rows fill rows 7 and 8.
    int tabellenzeile = 2;
    for (const Zeilennummern& n : kSchichtzeilen) {
        auto* beschriftung = new QLabel(QString::fromUtf8(n.beschriftung), this);
        if (n.lage == kAusglBS)
            beschriftung->setObjectName(QStringLiteral("c1204"));
        tabelle->addWidget(beschriftung, tabellenzeile, 0);
        m_schichten[n.lage] = zeileBauen(n, tabellenzeile++, QString::fromUtf8(n.beschriftung));
        // In a layer row every field except the billing thickness is display only. Whether the
        // billing thickness can be edited is decided later, per layer, in schreibschutz.
        for (QLineEdit* nurAnzeige :
             {m_schichten[n.lage].name, m_schichten[n.lage].soll, m_schichten[n.lage].ist,
              m_schichten[n.lage].plus, m_schichten[n.lage].minus})
            nurLesen(nurAnzeige, true);
        // Copied out of the loop variable so that the lambdas capture plain values.
        const int lage = n.lage;
        QLineEdit* abrechnung = m_schichten[lage].abrechnung;
        // Leaving the field checks it (and tells a refusal); editing finished takes it over.
        m_pruefung->beobachten(abrechnung, [this, lage](const std::string& eingabe) {
            return m_logik.abrechnungsdickeGeaendert(lage, eingabe);
        });
        connect(abrechnung, &QLineEdit::editingFinished, this, [this, lage, abrechnung] {
            abrechnung->setText(
                zahlText(m_logik.abrechnungsdickeGeaendert(lage, abrechnung->text().toStdString()).shown));
        });
    }
    // In an extra row, only plus and minus are computed and read-only. Name, target, mean and
    // billing thickness each report to zusatzGeaendert with their own Zusatzfeld kind.
    for (const Zeilennummern& n : kZusatzzeilen) {
        const int index = n.lage;
        m_zusatz[index] = zeileBauen(n, tabellenzeile++, QStringLiteral("Zusatzschicht %1").arg(index + 1));
        Zeile& z = m_zusatz[index];
        nurLesen(z.plus, true);
        nurLesen(z.minus, true);
        const std::pair<QLineEdit*, Zusatzfeld> felder[] = {{z.name, Zusatzfeld::Name},
                                                            {z.soll, Zusatzfeld::Soll},
                                                            {z.ist, Zusatzfeld::Ist},
                                                            {z.abrechnung, Zusatzfeld::Abrechnung}};
        for (auto [edit, art] : felder) {
            // The name is free text and is not checked on leaving; only the three number fields
            // are.
            if (art != Zusatzfeld::Name)
                m_pruefung->beobachten(edit, [this, index, art](const std::string& eingabe) {
                    // After the change the whole row is redrawn from the logic, not only the
                    // edited field. The text the logic returned then goes back to the check.
                    const FieldText gezeigt = m_logik.zusatzGeaendert(index, art, eingabe);
                    zusatzZeigen(index);
                    return gezeigt;
                });
            // For every field, including the name, editingFinished takes the text over and redraws
            // the row.
            connect(edit, &QLineEdit::editingFinished, this, [this, index, edit, art] {
                m_logik.zusatzGeaendert(index, art, edit->text().toStdString());
                zusatzZeigen(index);
            });
        }
    }

    auto* protokoll = new QVBoxLayout;
    auto* protokollText = new QLabel(QStringLiteral("&Bemerkungen:"), this);
    protokoll->addWidget(protokollText);
    // Each protocol line is handed to the logic, by index, when editing of that line finishes.
    for (int i = 0; i < kProtokollzeilen; ++i) {
        m_protokoll[i] =
            feld(kProtokollnummern[i], QStringLiteral("Bemerkungen, Zeile %1").arg(i + 1), this, 80);
        protokoll->addWidget(m_protokoll[i]);
        connect(m_protokoll[i], &QLineEdit::editingFinished, this,
                [this, i] { m_logik.protokollzeileGeaendert(i, m_protokoll[i]->text().toStdString()); });
    }
    // The &B mnemonic of the label jumps to the first protocol line.
    protokollText->setBuddy(m_protokoll[0]);

    auto* ortDatum = new QHBoxLayout;
    auto* ortText = new QLabel(QStringLiteral("&Ort:"), this);
    ortText->setBuddy(m_ort);
    auto* datumText = new QLabel(QStringLiteral("&Datum:"), this);
    datumText->setBuddy(m_datum);
    ortDatum->addWidget(ortText);
    ortDatum->addWidget(m_ort, 1);
    ortDatum->addWidget(datumText);
    ortDatum->addWidget(m_datum);

    // The group's heading has three lines, which a group box title cannot hold.
    auto* modus = new QGroupBox(this);
    modus->setObjectName(QStringLiteral("ausgleichsmodus"));
    modus->setAccessibleName(QStringLiteral("Ausgleich der Minderdicke einer Schicht mit der Mehrdicke"));
    auto* modusLayout = new QVBoxLayout(modus);
    modusLayout->addWidget(
        new QLabel(QStringLiteral("Ausgleich der Minderdicke\neiner Schicht mit der\nMehrdicke"), modus));
    modusLayout->addWidget(m_nurNaechste);
    modusLayout->addWidget(m_alle);

    // Takes every field over first, so values typed into a field that has not been left still
    // count. It then recomputes and redraws.
    auto* neu = knopf(1092, QStringLiteral("&Neu berechnen"), this);
    auto* vorschau = knopf(1094, QStringLiteral("Druck&vorschau"), this);
    auto* knoepfe = okAbbrechen(this);
    knoepfe->addButton(neu, QDialogButtonBox::ActionRole);
    knoepfe->addButton(vorschau, QDialogButtonBox::ActionRole);
    connect(neu, &QPushButton::clicked, this, [this] {
        felderUebernehmen();
        m_logik.neuBerechnen();
        anzeigen();
    });
    // The preview is a way of closing with OK. The flag is set before accept, and accept clears it
    // again if a number is refused.
    connect(vorschau, &QPushButton::clicked, this, [this] {
        m_logik.vorschauGewuenscht = true;
        accept();
    });
    // The mode buttons and the automatic switch change the logic and then call anzeigen. anzeigen
    // also re-runs schreibschutz and re-enables the mode buttons, because these can depend on the
    // new state.
    connect(m_nurNaechste, &QRadioButton::clicked, this, [this] {
        m_logik.nurNaechsteSchichtWaehlen(true);
        anzeigen();
    });
    connect(m_alle, &QRadioButton::clicked, this, [this] {
        m_logik.nurNaechsteSchichtWaehlen(false);
        anzeigen();
    });
    connect(m_automatisch, &QCheckBox::toggled, this, [this](bool an) {
        m_logik.automatischSetzen(an);
        anzeigen();
    });

    // From top to bottom: the table, the protocol beside the mode group and the automatic switch,
    // place and date, then the buttons.
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(modus);
    rechts->addWidget(m_automatisch);
    rechts->addStretch();
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(protokoll, 1);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tabelle);
    layout->addLayout(mitte);
    layout->addLayout(ortDatum);
    layout->addWidget(knoepfe);

    // The logic is opened only after every field exists, so that anzeigen can fill them. Place and
    // date are shown here only, not in anzeigen, and are read back only in accept.
    m_logik.oeffnen();
    m_ort->setText(text(m_logik.ort));
    datumZeigen(*m_datum, m_logik.datum);
    anzeigen();
}

void CDialogAusgleich::zusatzZeigen(int index) {
    zeileZeigen(m_zusatz[index], m_logik.zusatz(index));
}

// Maps a field the logic refused to its line edit. For a layer this is always the billing
// thickness. For an extra row, Soll and Ist map to their own fields and any other kind maps to the
// billing thickness.
QLineEdit* CDialogAusgleich::zahlenfeld(const Ausgleichsfeld& feld) const {
    if (!feld.zusatz)
        return m_schichten[feld.index].abrechnung;
    const Zeile& z = m_zusatz[feld.index];
    return feld.art == Zusatzfeld::Soll ? z.soll : feld.art == Zusatzfeld::Ist ? z.ist : z.abrechnung;
}

// Writes all six columns of a row from the logic's row; numbers go through zahlText.
void CDialogAusgleich::zeileZeigen(Zeile& z, const AusgleichZeile& s) {
    z.name->setText(text(s.name));
    z.soll->setText(zahlText(s.soll));
    z.ist->setText(zahlText(s.ist));
    z.plus->setText(zahlText(s.plus));
    z.minus->setText(zahlText(s.minus));
    z.abrechnung->setText(zahlText(s.abrechnung));
}

// Redraws every layer row, extra row and protocol line from the logic, then the switches and the
// read-only state.
void CDialogAusgleich::anzeigen() {
    for (int lage = 0; lage < kAusgleichSchichten; ++lage)
        zeileZeigen(m_schichten[lage], m_logik.schicht(lage));
    for (int i = 0; i < kZusatzschichten; ++i)
        zeileZeigen(m_zusatz[i], m_logik.zusatz(i));
    for (int i = 0; i < kProtokollzeilen; ++i)
        m_protokoll[i]->setText(text(m_logik.protokoll()[i]));
    {
        // Blocks toggled while the box is set from the logic. Otherwise the handler would call
        // automatischSetzen and anzeigen again from inside anzeigen.
        const QSignalBlocker still(m_automatisch);
        m_automatisch->setChecked(m_logik.automatisch());
    }
    m_nurNaechste->setEnabled(m_logik.nurNaechsteWaehlbar());
    (m_logik.nurNaechsteSchicht() ? m_nurNaechste : m_alle)->setChecked(true);
    schreibschutz();
}

// The protocol lines and the four editable fields of each extra row all follow one switch,
// manuellBearbeitbar. Each layer's billing thickness follows its own abrechnungBearbeitbar.
void CDialogAusgleich::schreibschutz() {
    const bool manuell = m_logik.manuellBearbeitbar();
    for (QLineEdit* zeile : m_protokoll)
        nurLesen(zeile, !manuell);
    for (Zeile& z : m_zusatz)
        for (QLineEdit* edit : {z.name, z.soll, z.ist, z.abrechnung})
            nurLesen(edit, !manuell);
    for (int lage = 0; lage < kAusgleichSchichten; ++lage)
        nurLesen(m_schichten[lage].abrechnung, !m_logik.abrechnungBearbeitbar(lage));
}

void CDialogAusgleich::felderUebernehmen() {
    // With manual editing off, the fields only mirror the logic, so nothing is taken over.
    if (!m_logik.manuellBearbeitbar())
        return;
    // Only layers whose billing thickness is editable are taken over. Then all four fields of each
    // extra row follow, name first, and finally the protocol lines.
    for (int lage = 0; lage < kAusgleichSchichten; ++lage)
        if (m_logik.abrechnungBearbeitbar(lage))
            m_logik.abrechnungsdickeGeaendert(lage, m_schichten[lage].abrechnung->text().toStdString());
    for (int i = 0; i < kZusatzschichten; ++i) {
        m_logik.zusatzGeaendert(i, Zusatzfeld::Name, m_zusatz[i].name->text().toStdString());
        m_logik.zusatzGeaendert(i, Zusatzfeld::Soll, m_zusatz[i].soll->text().toStdString());
        m_logik.zusatzGeaendert(i, Zusatzfeld::Ist, m_zusatz[i].ist->text().toStdString());
        m_logik.zusatzGeaendert(i, Zusatzfeld::Abrechnung, m_zusatz[i].abrechnung->text().toStdString());
    }
    for (int i = 0; i < kProtokollzeilen; ++i)
        m_logik.protokollzeileGeaendert(i, m_protokoll[i]->text().toStdString());
}

// The order matters: the fields are taken over and then checked. On a refusal the preview request
// is dropped, and the dialog stays open with the refused field focused and its text selected.
void CDialogAusgleich::accept() {
    felderUebernehmen();
    // A refused number stays in its field; nothing is stored until it is corrected.
    if (const std::optional<Ausgleichsfeld> abgelehnt = m_logik.eingabenPruefen(m_messenger)) {
        m_logik.vorschauGewuenscht = false;
        QLineEdit* feld = zahlenfeld(*abgelehnt);
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return;
    }
    // Place and date reach the logic only after every number has passed the check.
    m_logik.ort = m_ort->text().toStdString();
    m_logik.datum = gewaehltesDatum(*m_datum);
    // A work item that cannot be written has been reported; the sheet holds what the store has.
    m_logik.bestaetigen(m_speichern);
    QDialog::accept();
}

} // namespace tessarin
