// Page 3 of the deduction wizard: the partial areas and the table of the single values.
#include "evaluation_ui/CDialogAbzug3.h"

#include "core/model/NumberText.h"
#include "evaluation_ui/Abzugsfelder.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tessarin {

namespace {

using namespace abzugsfelder;

// The table has five columns of areas side by side: narrower fields than on the other pages.
constexpr int kZeichen = 10;

// The controls of the page per column, in the order of kSpaltenfolge.
struct Spaltennummern {
    // The numbers of the switch, the area field and the count field of one column.
    int schalter, flaeche, anzahl;
};
// Six entries, one per column, in the order of kSpaltenfolge. The constructor indexes this array
// by column, not by position.
constexpr std::array<Spaltennummern, kAbzugspositionen> kSpaltennummern{{{1172, 1171, 1197},
                                                                         {1205, 1193, 1202},
                                                                         {1173, 1177, 1198},
                                                                         {1174, 1178, 1199},
                                                                         {1176, 1179, 1200},
                                                                         {1175, 1180, 1201}}};
// Station, LfdNr and the six area cells of each visible line.
constexpr int kZellen[CDialogAbzug3::kSichtbar][8] = {
    {1147, 1146, 1168, 1194, 1142, 1169, 1181, 1186}, {1152, 1151, 1149, 1195, 1150, 1148, 1182, 1187},
    {1157, 1156, 1249, 1196, 1155, 1153, 1183, 1188}, {1162, 1161, 1159, 1203, 1160, 1158, 1184, 1189},
    {1167, 1166, 1164, 1204, 1165, 1163, 1185, 1190},
};

} // namespace

CDialogAbzug3::CDialogAbzug3(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger)
    : AbzugSeite(parent, assistent, messenger, 199,
                 QStringLiteral("Abzugsberechnung - zugehörige Teilflächen (Einzelwerte)")),
      m_gemeinsam(zahlenfeld(1170, QStringLiteral("zugeordnete Teilfläche"), this, false, kZeichen)),
      m_eingegeben(benannt(new QRadioButton(QStringLiteral("&eingegeben"), this), 1191,
                           QStringLiteral("zugeordnete Teilfläche wird eingegeben"))),
      m_errechnet(
          benannt(new QRadioButton(QStringLiteral("e&rrechnet aus:"), this), 1192,
                  QStringLiteral("zugeordnete Teilfläche wird errechnet aus Gesamtfläche durch Anzahl der "
                                 "Messpunkte"))),
      m_scroll(benannt(new QScrollBar(Qt::Vertical, this), 1144, QStringLiteral("Einzelwerte blättern"))) {
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(beschriftung(QStringLiteral("zug. &Teilfläche [m²]"), m_gemeinsam, this));
    oben->addWidget(m_gemeinsam);
    auto* modus = new QGroupBox(QStringLiteral("zugeordnete Teilfläche wird"), this);
    auto* modusLayout = new QHBoxLayout(modus);
    modusLayout->addWidget(m_eingegeben);
    modusLayout->addWidget(m_errechnet);
    modusLayout->addWidget(new QLabel(QStringLiteral("Gesamtfläche\n/ Anz. d. Messpkte"), modus));
    oben->addWidget(modus);
    oben->addStretch();
    layout->addLayout(oben);
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(m_eingegeben);
    gruppe->addButton(m_errechnet);
    // The two radio buttons choose whether the shared partial area is typed in (false) or computed
    // (true). After the model is switched, the page is redrawn, because anzeigen makes the shared
    // field writable only in typed mode.
    connect(m_eingegeben, &QRadioButton::clicked, this, [this] {
        m_assistent.teilflaechen.modusWaehlen(false);
        anzeigen();
    });
    connect(m_errechnet, &QRadioButton::clicked, this, [this] {
        m_assistent.teilflaechen.modusWaehlen(true);
        anzeigen();
    });
    m_pruefung->beobachten(m_gemeinsam, [this](const std::string& eingabe) {
        return lesen(m_gemeinsam, eingabe,
                     [&](const std::string& t) { return m_assistent.teilflaechen.gemeinsamLesen(t); });
    });
    connect(m_gemeinsam, &QLineEdit::editingFinished, this, [this] {
        m_assistent.teilflaechen.gemeinsamVerlassen(m_gemeinsam->text().toStdString());
        anzeigen();
    });

    // Grid rows 0 to 2 hold the column switches, the partial areas and the point counts, with
    // their labels in columns 0 and 1. The visible lines start at row 3. The position columns
    // start at grid column 2.
    auto* tabelle = new QGridLayout;
    tabelle->addWidget(new QLabel(QStringLiteral("zug. Teilfläche [m²]"), this), 1, 1);
    tabelle->addWidget(new QLabel(QStringLiteral("Anzahl Messpunkte"), this), 2, 1);
    tabelle->addWidget(new QLabel(QStringLiteral("Station"), this), 0, 0);
    tabelle->addWidget(new QLabel(QStringLiteral("LfdNr"), this), 0, 1);
    for (int spalte = 0; spalte < kAbzugspositionen; ++spalte) {
        const int p = kSpaltenfolge[spalte];
        const QString name = positionsname(p);
        m_schalter[p] = benannt(new QCheckBox(name, this), kSpaltennummern[spalte].schalter, name);
        m_flaechen[p] = zahlenfeld(kSpaltennummern[spalte].flaeche,
                                   name + QStringLiteral(", zugeordnete Teilfläche"), this, false, kZeichen);
        // The point count is created read-only. anzeigen only shows the count that the model
        // holds.
        m_anzahl[p] = zahlenfeld(kSpaltennummern[spalte].anzahl, name + QStringLiteral(", Anzahl Messpunkte"),
                                 this, true, kZeichen);
        tabelle->addWidget(m_schalter[p], 0, spalte + 2);
        tabelle->addWidget(m_flaechen[p], 1, spalte + 2);
        tabelle->addWidget(m_anzahl[p], 2, spalte + 2);
        connect(m_schalter[p], &QCheckBox::clicked, this, [this, p](bool ein) {
            m_assistent.teilflaechen.schalten(p, ein);
            anzeigen();
        });
        m_pruefung->beobachten(m_flaechen[p], [this, p](const std::string& eingabe) {
            return lesen(m_flaechen[p], eingabe, [&](const std::string& t) {
                return m_assistent.teilflaechen.teilflaecheLesen(p, t);
            });
        });
        connect(m_flaechen[p], &QLineEdit::editingFinished, this, [this, p] {
            m_assistent.teilflaechen.teilflaecheVerlassen(p, m_flaechen[p]->text().toStdString());
            anzeigen();
        });
    }
    // Only kSichtbar rows of widgets exist. Each row shows the model line m_erste + reihe, so
    // scrolling changes which line a widget row stands for without creating any new widgets.
    for (int reihe = 0; reihe < kSichtbar; ++reihe) {
        const QString zeilenname = QStringLiteral("Einzelwert %1").arg(reihe + 1);
        m_station[reihe] = zeile(kZellen[reihe][0], zeilenname + QStringLiteral(", Station"), this, true);
        m_lfdNr[reihe] =
            zahlenfeld(kZellen[reihe][1], zeilenname + QStringLiteral(", LfdNr"), this, true, kZeichen);
        tabelle->addWidget(m_station[reihe], reihe + 3, 0);
        tabelle->addWidget(m_lfdNr[reihe], reihe + 3, 1);
        for (int spalte = 0; spalte < kAbzugspositionen; ++spalte) {
            const int p = kSpaltenfolge[spalte];
            QLineEdit* zelle =
                zahlenfeld(kZellen[reihe][spalte + 2], zeilenname + QStringLiteral(", ") + positionsname(p),
                           this, false, kZeichen);
            m_zellen[reihe][p] = zelle;
            tabelle->addWidget(zelle, reihe + 3, spalte + 2);
            // The line the cell shows is the one under it when it is left.
            m_pruefung->beobachten(zelle, [this, zelle, reihe, p](const std::string& eingabe) {
                return lesen(zelle, eingabe, [&](const std::string& t) {
                    return m_assistent.teilflaechen.zelleLesen(m_erste + reihe, p, t);
                });
            });
            // zelleVerlassen also works out the line from m_erste at the time the field is left.
            connect(zelle, &QLineEdit::editingFinished, this, [this, reihe, p] { zelleVerlassen(reihe, p); });
        }
    }
    // The scroll bar spans all kSichtbar table rows in the column to the right of the last
    // position column.
    tabelle->addWidget(m_scroll, 3, kAbzugspositionen + 2, kSichtbar, 1);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(4);
    // Handing over the focused cell first is needed because the cell's line is derived from
    // m_erste. Changing m_erste first would store the typed text into a different line.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int wert) {
        // The cell with the focus keeps what was typed into it before the lines move.
        fokusUebernehmen();
        m_erste = wert;
        tabelleZeigen();
    });
    layout->addLayout(tabelle);
    layout->addStretch();
    layout->addWidget(knopfleiste(false));
}

void CDialogAbzug3::anzeigen() {
    const TeilflaechenSeite& seite = m_assistent.teilflaechen;
    zeigen(m_gemeinsam, seite.gemeinsam, seite.ablehnungen.text(TeilflaechenSeite::kGemeinsam));
    beschreibbar(m_gemeinsam, !seite.errechnet);
    m_eingegeben->setChecked(!seite.errechnet);
    m_errechnet->setChecked(seite.errechnet);
    for (int p : kSpaltenfolge) {
        m_schalter[p]->setEnabled(seite.schalter[p].aktivierbar);
        m_schalter[p]->setChecked(seite.schalter[p].ein);
        zeigen(m_flaechen[p], seite.texte.flaeche[p], seite.ablehnungen.text(p));
        beschreibbar(m_flaechen[p], seite.schalter[p].ein);
        zeigen(m_anzahl[p], seite.texte.anzahl[p]);
    }
    // The scroll range is 0 to lines minus kSichtbar. With 12 lines and 5 visible rows, hoechste
    // is 7. With 3 lines it is 0, and the rows with no line stay empty.
    const int anzahl = static_cast<int>(seite.zeilen().size());
    const int hoechste = std::max(0, anzahl - kSichtbar);
    // The clamp pulls m_erste back into range after lines are removed, or after zeileZeigen has
    // set it past hoechste.
    m_erste = std::clamp(m_erste, 0, hoechste);
    {
        // Blocks valueChanged while the range and value are set. Otherwise the handler would run
        // fokusUebernehmen and tabelleZeigen in the middle of this redraw.
        const QSignalBlocker still(m_scroll);
        m_scroll->setRange(0, hoechste);
        m_scroll->setValue(m_erste);
    }
    tabelleZeigen();
}

// Fills the kSichtbar rows from the model lines starting at m_erste. A row past the last line gets
// empty texts, no rejection and a read-only state.
void CDialogAbzug3::tabelleZeigen() {
    const TeilflaechenSeite& seite = m_assistent.teilflaechen;
    const auto& zeilen = seite.zeilen();
    for (int reihe = 0; reihe < kSichtbar; ++reihe) {
        const int index = m_erste + reihe;
        const bool da = index < static_cast<int>(zeilen.size());
        zeigen(m_station[reihe], da ? zeilen[index].StationText : std::string());
        zeigen(m_lfdNr[reihe], da ? zeilen[index].LfdNrText : std::string());
        for (int p : kSpaltenfolge) {
            // A rejection is looked up with the model key of the line and position. The key comes
            // from zellenfeld, not from the widget row.
            zeigen(m_zellen[reihe][p], da ? zeilen[index].Flaeche[p] : std::string(),
                   da ? seite.ablehnungen.text(TeilflaechenSeite::zellenfeld(index, p)) : nullptr);
            // A cell is there to be filled only where the point is below the limit of a switched-on layer.
            beschreibbar(m_zellen[reihe][p],
                         da && seite.schalter[p].ein && zeilen[index].unter_Grenzdicke[p]);
        }
    }
}

// Stores the text of one table cell into the line that is visible in that row, then redraws only
// that cell.
void CDialogAbzug3::zelleVerlassen(int reihe, int p) {
    TeilflaechenSeite& seite = m_assistent.teilflaechen;
    const int index = m_erste + reihe;
    // A row past the last line has no model line, so an edit left in it is dropped.
    if (index >= static_cast<int>(seite.zeilen().size()))
        return;
    seite.zelleVerlassen(index, p, m_zellen[reihe][p]->text().toStdString());
    // Only this one cell is refreshed with the stored text and any rejection.
    zeigen(m_zellen[reihe][p], seite.zeilen()[index].Flaeche[p],
           seite.ablehnungen.text(TeilflaechenSeite::zellenfeld(index, p)));
}

// Hands every focused, writable field to its leave path: the shared area, a column area or a table
// cell. Read-only fields are skipped because their text is never an edit.
void CDialogAbzug3::fokusUebernehmen() {
    TeilflaechenSeite& seite = m_assistent.teilflaechen;
    if (m_gemeinsam->hasFocus() && !m_gemeinsam->isReadOnly())
        seite.gemeinsamVerlassen(m_gemeinsam->text().toStdString());
    for (int p : kSpaltenfolge) {
        if (m_flaechen[p]->hasFocus() && !m_flaechen[p]->isReadOnly())
            seite.teilflaecheVerlassen(p, m_flaechen[p]->text().toStdString());
        for (int reihe = 0; reihe < kSichtbar; ++reihe)
            if (m_zellen[reihe][p]->hasFocus() && !m_zellen[reihe][p]->isReadOnly())
                zelleVerlassen(reihe, p);
    }
}

// Focuses the first rejected field and scrolls a rejected table cell into view first.
void CDialogAbzug3::abgelehntesZeigen() {
    const auto erste = m_assistent.teilflaechen.ablehnungen.erste();
    if (!erste)
        return;
    const int feld = erste->first;
    // Keys below kErsteZelle belong to the fields above the table. kGemeinsam is the shared area,
    // and any other such key is a position.
    if (feld < TeilflaechenSeite::kErsteZelle) {
        fokussieren(feld == TeilflaechenSeite::kGemeinsam ? m_gemeinsam : m_flaechen[feld]);
        return;
    }
    const int zeile = (feld - TeilflaechenSeite::kErsteZelle) / kAbzugspositionen;
    zeileZeigen(zeile);
    // The widget row is the line minus m_erste. This is valid because zeileZeigen has just put the
    // line into the visible window.
    fokussieren(m_zellen[zeile - m_erste][(feld - TeilflaechenSeite::kErsteZelle) % kAbzugspositionen]);
}

// A negative line is ignored.
void CDialogAbzug3::zeileZeigen(int zeile) {
    if (zeile < 0)
        return;
    if (zeile < m_erste || zeile >= m_erste + kSichtbar)
        m_erste = zeile;
    // Redraws the whole page, which also moves the scroll bar to the new m_erste without firing
    // its handler.
    anzeigen();
}

} // namespace tessarin
