/*
 * Builds the dialog for one object of a work item and lets the station layer do the checks. The
 * constructor fills the name, schema, station range and the ja/nein choice from the given record
 * and lays them out. The schema field is checked through the dialog's event filter when it loses
 * focus. The station fields are checked through a Feldpruefung watcher that rewrites them in the
 * dialog's station form. On OK, checkObjektForSave decides, and only a passing result replaces
 * m_objekt, which keeps its running number and work item id.
 */
#include "ui/CDialogBauleistungObjekt.h"

#include "core/stations/ObjektChecks.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"
#include "ui/OkAbbrechen.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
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

std::string stationText(float wert, StationForm form) {
    return formatStation(wert, form);
}

} // namespace

CDialogBauleistungObjekt::CDialogBauleistungObjekt(QWidget* parent, Messenger& messenger,
                                                   const QString& titel, const CBLObjekt& objekt,
                                                   StationForm form, const std::string& schemaDerBauleistung)
    : QDialog(parent), m_messenger(messenger), m_objekt(objekt), m_form(form),
      m_schemaDerBauleistung(schemaDerBauleistung),
      m_name(benannt(new QLineEdit(this), 1158, QStringLiteral("Name des Objekts"))),
      m_schema(benannt(new QLineEdit(this), 1159, QStringLiteral("Schema Lage zur Achse"))),
      m_anfang(benannt(new QLineEdit(this), 1204, QStringLiteral("Anfang"))),
      m_ende(benannt(new QLineEdit(this), 1205, QStringLiteral("Ende"))),
      m_ja(benannt(new QRadioButton(QStringLiteral("&ja"), this), 1212,
                   QStringLiteral("Messwerte erfassen: ja"))),
      m_nein(benannt(new QRadioButton(QStringLiteral("n&ein"), this), 1213,
                     QStringLiteral("Messwerte erfassen: nein"))) {
    setObjectName(QStringLiteral("CDialogBauleistungObjekt"));
    setWindowTitle(titel);
    setAccessibleName(titel);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);

    // An object with LfdNr 0 or less is new. It gets the work item's schema as a proposal, its
    // stations stay empty and neither radio button is checked, so erfassen() returns nullopt until
    // one is chosen.
    const bool neu = objekt.LfdNr <= 0;
    m_name->setText(text(objekt.Name));
    if (neu) {
        m_schema->setText(text(schemaDerBauleistung));
    } else {
        m_schema->setText(text(objekt.LZA));
        m_anfang->setText(text(stationText(objekt.Station_Anfang, form)));
        m_ende->setText(text(stationText(objekt.Station_Ende, form)));
        (objekt.Messwerte_erfassen ? m_ja : m_nein)->setChecked(true);
    }
    // m_schemaVorher is the schema as last accepted; checkObjektSchemaField receives it as the
    // earlier value each time the field is left.
    m_schemaVorher = m_schema->text();

    auto* gruppe = new QGroupBox(QStringLiteral("Messwerte erfassen"), this);
    auto* knoepfe = new QButtonGroup(this);
    knoepfe->addButton(m_ja);
    knoepfe->addButton(m_nein);
    auto* wahl = new QHBoxLayout(gruppe);
    wahl->addWidget(m_ja);
    wahl->addWidget(m_nein);
    // Choosing "ja" puts the work item's schema back into an emptied field and records it as
    // accepted; "nein" clears both the field and the remembered value.
    connect(m_ja, &QRadioButton::clicked, this, [this] {
        if (m_schema->text().isEmpty())
            m_schema->setText(text(m_schemaDerBauleistung));
        m_schemaVorher = m_schema->text();
    });
    connect(m_nein, &QRadioButton::clicked, this, [this] {
        m_schema->clear();
        m_schemaVorher.clear();
    });

    auto* felder = new QFormLayout;
    // The label becomes the field's buddy, so its & shortcut focuses the field. With a unit, the
    // field and the unit label share one horizontal row.
    const auto zeile = [&](const QString& label, QLineEdit* feld, const QString& einheit = {}) {
        auto* beschriftung = new QLabel(label, this);
        beschriftung->setBuddy(feld);
        if (einheit.isEmpty()) {
            felder->addRow(beschriftung, feld);
            return;
        }
        auto* mitEinheit = new QHBoxLayout;
        mitEinheit->addWidget(feld);
        mitEinheit->addWidget(new QLabel(einheit, this));
        felder->addRow(beschriftung, mitEinheit);
    };
    // Profile numbers get no unit; every other station form shows "[km]".
    const QString einheit = form == StationForm::ProfilNr ? QString() : QStringLiteral("[km]");
    zeile(QStringLiteral("&Name des Objekts:"), m_name);
    zeile(QStringLiteral("&Schema \"Lage zur Achse\":"), m_schema);
    zeile(QStringLiteral("&Anfang:"), m_anfang, einheit);
    zeile(QStringLiteral("En&de:"), m_ende, einheit);

    auto* box = okAbbrechen(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(gruppe);
    layout->addWidget(box);
    // The dialog filters the schema field's own events so that leaving it runs schemaVerlassen().
    m_schema->installEventFilter(this);
    m_pruefung = new Feldpruefung(m_messenger, this);
    // The name passed on ("Anfang" or "Ende") picks the entry rule through stationField when the
    // field is left.
    m_pruefung->beobachten(m_anfang, [this](const std::string& e) { return stationVerlassen("Anfang", e); });
    m_pruefung->beobachten(m_ende, [this](const std::string& e) { return stationVerlassen("Ende", e); });
}

// Three states: true for ja, false for nein, and nullopt while neither is checked.
std::optional<bool> CDialogBauleistungObjekt::erfassen() const {
    if (m_ja->isChecked())
        return true;
    if (m_nein->isChecked())
        return false;
    return std::nullopt;
}

bool CDialogBauleistungObjekt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_schema)
            schemaVerlassen();
    }
    // The event is always passed on, so the focus change itself still takes place.
    return QDialog::eventFilter(watched, event);
}

// The check gets the current text, the last accepted text, the erfassen state and the work item
// schema, and it may report through the messenger. Its text replaces the field's and becomes the
// new accepted value.
void CDialogBauleistungObjekt::schemaVerlassen() {
    const ObjektSchemaFieldResult ergebnis =
        checkObjektSchemaField(m_schema->text().toStdString(), m_schemaVorher.toStdString(), erfassen(),
                               m_schemaDerBauleistung, m_messenger);
    m_schema->setText(text(ergebnis.text));
    m_schemaVorher = m_schema->text();
}

// A refused entry keeps the typed text together with the refusal. A value is rewritten in the
// dialog's station form, and any other entry state empties the field.
FieldText CDialogBauleistungObjekt::stationVerlassen(const char* name, const std::string& eingabe) const {
    const Entry entry = readEntry(stationField(name, m_form), eingabe);
    if (entry.refused())
        return {eingabe, entry.refusal};
    return {entry.state == Entry::State::Value ? formatStation(entry.value, m_form) : std::string(), {}};
}

void CDialogBauleistungObjekt::accept() {
    m_pruefung->verwerfen();
    // The schema is checked once more so that the stored schema is the checked text, even when the
    // field was never left before OK.
    schemaVerlassen();
    const ObjektEingabe eingabe{m_name->text().toStdString(), m_anfang->text().toStdString(),
                                m_ende->text().toStdString(), erfassen(), m_schema->text().toStdString()};
    const ObjektSaveResult ergebnis = checkObjektForSave(eingabe, m_form, m_messenger);
    // On failure the field named by the check gets the focus and the dialog stays open.
    // MesswerteErfassen and None move the focus nowhere.
    if (!ergebnis.ok) {
        QWidget* fokus = nullptr;
        switch (ergebnis.field) {
        case ObjektField::Name:
            fokus = m_name;
            break;
        case ObjektField::Anfang:
            fokus = m_anfang;
            break;
        case ObjektField::Ende:
            fokus = m_ende;
            break;
        case ObjektField::Schema:
            fokus = m_schema;
            break;
        case ObjektField::MesswerteErfassen:
        case ObjektField::None:
            break;
        }
        if (fokus)
            fokus->setFocus();
        return;
    }
    // The checked record replaces m_objekt, but LfdNr and Bauleistung_ID come from the record
    // passed in. A new object therefore still has LfdNr 0 or less afterwards.
    const int16_t lfdNr = m_objekt.LfdNr;
    const int32_t bauleistung = m_objekt.Bauleistung_ID;
    m_objekt = ergebnis.objekt;
    m_objekt.LfdNr = lfdNr;
    m_objekt.Bauleistung_ID = bauleistung;
    QDialog::accept();
}

} // namespace tessarin
