/*
 * Builds the further-settings dialog over a WeitereEinstellungenLogik that edits a copy of the
 * work item. Each choice list writes into its Wahlliste in the logic as soon as the user activates
 * an entry. The cost centre, the ordinal numbers, the area and the condition flags reach the copy
 * only in accept(). Choosing an evaluation rule can reset and lock the base course rule, and the
 * lot type decides whether the area may be typed. accept() keeps the dialog open while the area is
 * refused, and after OK the caller takes ergebnis().
 */
#include "ui/CDialogBauleistungWeitereEinstellungen.h"

#include "core/model/Mischgutkataloge.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"
#include "ui/OkAbbrechen.h"
#include "ui/Zahlanzeige.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The special conditions and their bits of Flags.
struct Bedingung {
    int id;
    const char* text;
    int32_t bit;
};
constexpr std::array<Bedingung, 4> kBedingungen{{
    {1207, "Kommunale Straßen mit Randbefestigungen über 1.000 m²", 0x1},
    {1208, "Asphaltdeckschichten mit mehr als 50 kg/m²", 0x2},
    {1209, "Asphaltdeckschichten bis zu 50 kg/m²", 0x4},
    {1210, "Zweistufiger Aufbau, 1. Baustufe", 0x8},
}};

} // namespace

// Fills the box from the Wahlliste and selects the list's current index. The lambda keeps a
// reference to the list, so the list must outlive the box; here every list comes from m_logik.
// QComboBox::activated fires only on user choices, so the setCurrentIndex calls made elsewhere
// never reach waehle.
QComboBox* CDialogBauleistungWeitereEinstellungen::liste(int id, const QString& vorgelesen, Wahlliste& wahl) {
    auto* combo = benannt(new QComboBox(this), id, vorgelesen);
    for (const Wahleintrag& e : wahl.eintraege())
        combo->addItem(text(e.text), e.id);
    combo->setCurrentIndex(wahl.index());
    connect(combo, &QComboBox::activated, this, [&wahl](int index) { wahl.waehle(index); });
    return combo;
}

CDialogBauleistungWeitereEinstellungen::CDialogBauleistungWeitereEinstellungen(
    QWidget* parent, CDb& db, const CBauleistung& bauleistung)
    : QDialog(parent), m_logik(db, bauleistung), m_messenger(db.messenger()) {
    setObjectName(QStringLiteral("CDialogBauleistungWeitereEinstellungen"));
    setWindowTitle(QStringLiteral("Weitere Einstellungen der Bauleistung"));
    setAccessibleName(windowTitle());
    CBauleistung& bl = m_logik.bauleistung();

    m_auftragnehmer = liste(1040, QStringLiteral("Auftragnehmer"), m_logik.auftragnehmer());
    m_auftraggeber = liste(1041, QStringLiteral("Auftraggeber"), m_logik.auftraggeber());
    m_parteizeilen = {zeile(1176, QStringLiteral("Auftragnehmer, Zeile 2"), this, true),
                      zeile(1177, QStringLiteral("Auftragnehmer, Zeile 3"), this, true),
                      zeile(1175, QStringLiteral("Auftraggeber, Zeile 2"), this, true),
                      zeile(1178, QStringLiteral("Auftraggeber, Zeile 3"), this, true)};
    connect(m_auftragnehmer, &QComboBox::activated, this, [this] { zeigeParteien(); });
    connect(m_auftraggeber, &QComboBox::activated, this, [this] { zeigeParteien(); });
    zeigeParteien();

    m_ztva = liste(1042, QStringLiteral("Vorschrift der Auswertung"), m_logik.ztva());
    m_ztvt = liste(1043, QStringLiteral("Vorschrift der Tragschicht"), m_logik.ztvt());
    QComboBox* tpd = liste(1044, QStringLiteral("Vorschrift des Aufmaßblatts"), m_logik.tpd());
    const auto ztvtZeigen = [this] {
        m_ztvt->setCurrentIndex(m_logik.ztvt().index());
        m_ztvt->setEnabled(!m_logik.ztvtGesperrt());
    };
    // Activating an evaluation rule first runs waehle from liste and then waehleZtva. The base
    // course box is then set to the logic's index and disabled while ztvtGesperrt() holds.
    connect(m_ztva, &QComboBox::activated, this, [this, ztvtZeigen](int index) {
        m_logik.waehleZtva(index);
        ztvtZeigen();
    });
    // Runs once at start so that the base course box shows the lock state of the stored rule
    // edition.
    ztvtZeigen();

    auto* vorschriften = new QGroupBox(QStringLiteral("Vorschriften"), this);
    auto* vForm = new QFormLayout(vorschriften);
    vForm->addRow(beschriftung(QStringLiteral("A&uswertung:"), m_ztva, this), m_ztva);
    vForm->addRow(beschriftung(QStringLiteral("Tragschicht:"), m_ztvt, this), m_ztvt);
    vForm->addRow(beschriftung(QStringLiteral("Auf&maßblatt:"), tpd, this), tpd);

    m_kostenstelle = zeile(1173, QStringLiteral("Kostenstelle"), this);
    m_kostenstelle->setText(text(bl.Kostenstelle));
    QComboBox* qsnr = liste(1060, QStringLiteral("Qualitätssicherungs-Nr"), m_logik.qsnr());

    // Ordinal numbers beside the mix type names of DS, BS, TS2, TS1, FS.
    auto* ordnung = new QGroupBox(QStringLiteral("Ordnungszahl(en)"), this);
    auto* oRaster = new QGridLayout(ordnung);
    const CTable_Deckschicht ds;
    const CTable_Binderschicht bs;
    const CTable_Tragschicht ts;
    // The names are looked up by the stored ids in the row order DS, BS, TS2, TS1, FS.
    // Tragschicht2_ID comes before Tragschicht_ID, so OZ3 pairs with Tragschicht 2 and OZ4 with
    // Tragschicht 1.
    const std::array<std::string, 5> namen{
        std::string(ds.name(bl.Deckschicht_ID)), std::string(bs.name(bl.Binderschicht_ID)),
        std::string(ts.name(bl.Tragschicht2_ID)), std::string(ts.name(bl.Tragschicht_ID)),
        std::string(fundschichtName(bl.Fundschicht_ID))};
    // The ids follow the row order above, not ascending order; index i of all five arrays belongs
    // to the same layer.
    const std::array<int, 5> ozIds{1050, 1048, 1049, 1051, 1052};
    const std::array<int, 5> labelIds{1244, 1245, 1246, 1247, 1248};
    const std::array<const char*, 5> schichten{"Deckschicht", "Binderschicht", "Tragschicht 2",
                                               "Tragschicht 1", "Fundationsschicht"};
    const std::array<std::string*, 5> ozFelder{&bl.OZ1, &bl.OZ2, &bl.OZ3, &bl.OZ4, &bl.OZ5};
    // Row i holds the label with the layer and mix type name in column 0 and that layer's ordinal
    // number field in column 1.
    for (int i = 0; i < 5; ++i) {
        m_oz[i] = zeile(ozIds[i], QStringLiteral("Ordnungszahl %1").arg(QLatin1String(schichten[i])), this);
        m_oz[i]->setText(text(*ozFelder[i]));
        auto* label = benannt(
            new QLabel(QStringLiteral("%1: %2").arg(QLatin1String(schichten[i]), text(namen[i])), ordnung),
            labelIds[i], QLatin1String(schichten[i]));
        oRaster->addWidget(label, i, 0);
        oRaster->addWidget(m_oz[i], i, 1);
    }

    QComboBox* geraet = liste(1004, QStringLiteral("Gerätetyp"), m_logik.geraetetyp());
    QComboBox* methode = liste(1222, QStringLiteral("Messmethode"), m_logik.messmethode());
    QComboBox* gegenpol = liste(1005, QStringLiteral("Gegenpol (alte Version)"), m_logik.gegenpol());

    auto* baulos = new QGroupBox(QStringLiteral("Größe der Baulose"), this);
    m_baulos = new QButtonGroup(this);
    auto* bRaster = new QHBoxLayout(baulos);
    // The three buttons get group ids 1 to 3, the values of BaulosTyp. A stored type outside 1..3
    // leaves no button checked.
    const std::array<std::pair<int, QString>, 3> bauloseKnoepfe{{{1045, QStringLiteral("<= 6000 m²")},
                                                                 {1046, QStringLiteral(">   6000 m²")},
                                                                 {1053, QStringLiteral("ca.")}}};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = benannt(new QRadioButton(bauloseKnoepfe[i].second, baulos), bauloseKnoepfe[i].first,
                              bauloseKnoepfe[i].second);
        m_baulos->addButton(knopf, i + 1);
        knopf->setChecked(bl.BaulosTyp == i + 1);
        bRaster->addWidget(knopf);
    }
    m_flaeche = zeile(1253, QStringLiteral("Fläche in m²"), this);
    m_flaeche->setText(zahlText(m_logik.flaecheText()));
    auto* pruefung = new Feldpruefung(m_messenger, this);
    // If the text equals the logic's own area text it passes untouched, so an unchanged stored
    // value is not re-read or reformatted. Any other text goes through baulosflaecheLesen.
    pruefung->beobachten(m_flaeche, [this](const std::string& eingabe) {
        // Unchanged, the area keeps the stored value exactly.
        return eingabe == m_logik.flaecheText() ? FieldText{eingabe, {}} : baulosflaecheLesen(eingabe);
    });
    // Whether the area can be typed follows flaecheFrei() for the current lot type, both at start
    // and after each click in the group.
    m_flaeche->setEnabled(m_logik.flaecheFrei());
    bRaster->addWidget(m_flaeche);
    bRaster->addWidget(new QLabel(QStringLiteral("m²"), baulos));
    connect(m_baulos, &QButtonGroup::idClicked, this, [this](int typ) {
        m_logik.setBaulosTyp(typ);
        m_flaeche->setEnabled(m_logik.flaecheFrei());
    });

    auto* bedingungen = new QVBoxLayout;
    // Checkbox i belongs to kBedingungen[i] and starts checked when the logic reports that bit as
    // set.
    for (size_t i = 0; i < kBedingungen.size(); ++i) {
        const QString label = QString::fromUtf8(kBedingungen[i].text);
        m_flags[i] = benannt(new QCheckBox(label, this), kBedingungen[i].id, label);
        m_flags[i]->setChecked(m_logik.flag(kBedingungen[i].bit));
        bedingungen->addWidget(m_flags[i]);
    }

    auto* parteien = new QFormLayout;
    parteien->addRow(beschriftung(QStringLiteral("Auftrag&nehmer:"), m_auftragnehmer, this), m_auftragnehmer);
    parteien->addRow(QString(), m_parteizeilen[0]);
    parteien->addRow(QString(), m_parteizeilen[1]);
    parteien->addRow(beschriftung(QStringLiteral("Auftrag&geber:"), m_auftraggeber, this), m_auftraggeber);
    parteien->addRow(QString(), m_parteizeilen[2]);
    parteien->addRow(QString(), m_parteizeilen[3]);
    parteien->addRow(beschriftung(QStringLiteral("&Kostenstelle:"), m_kostenstelle, this), m_kostenstelle);
    parteien->addRow(beschriftung(QStringLiteral("&Qualitätssicherungs-Nr:"), qsnr, this), qsnr);
    parteien->addRow(
        beschriftung(QStringLiteral("Gerätetyp, Gerätename, letzte Kalibrierung:"), geraet, this), geraet);
    parteien->addRow(beschriftung(QStringLiteral("Messmethode:"), methode, this), methode);
    parteien->addRow(beschriftung(QStringLiteral("Gegenpol (alte Version):"), gegenpol, this), gegenpol);

    auto* box = okAbbrechen(this);

    auto* spalten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addLayout(parteien);
    links->addWidget(baulos);
    links->addLayout(bedingungen);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(vorschriften);
    rechts->addWidget(ordnung);
    rechts->addStretch();
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spalten);
    layout->addWidget(box);
}

void CDialogBauleistungWeitereEinstellungen::zeigeParteien() {
    const Wahleintrag& an = m_logik.auftragnehmer().gewaehlt();
    const Wahleintrag& ag = m_logik.auftraggeber().gewaehlt();
    m_parteizeilen[0]->setText(text(an.zeile2));
    m_parteizeilen[1]->setText(text(an.zeile3));
    m_parteizeilen[2]->setText(text(ag.zeile2));
    m_parteizeilen[3]->setText(text(ag.zeile3));
}

// The cost centre and ordinal numbers are written into the copy before the area check, so a
// refused area leaves them written but the dialog open. The flags are set only once the area has
// been accepted.
void CDialogBauleistungWeitereEinstellungen::accept() {
    CBauleistung& bl = m_logik.bauleistung();
    bl.Kostenstelle = m_kostenstelle->text().toStdString();
    const std::array<std::string*, 5> ozFelder{&bl.OZ1, &bl.OZ2, &bl.OZ3, &bl.OZ4, &bl.OZ5};
    for (int i = 0; i < 5; ++i)
        *ozFelder[i] = m_oz[i]->text().toStdString();
    // When setFlaeche refuses the area, the area field gets the focus with its text selected so it
    // can be corrected at once.
    if (!m_logik.setFlaeche(m_flaeche->text().toStdString(), m_messenger)) {
        m_flaeche->setFocus(Qt::OtherFocusReason);
        m_flaeche->selectAll();
        return;
    }
    for (size_t i = 0; i < kBedingungen.size(); ++i)
        m_logik.setFlag(kBedingungen[i].bit, m_flags[i]->isChecked());
    QDialog::accept();
}

} // namespace tessarin
