/*
 * Shows the import dialog for a levelling survey of one work item: the work item's schema, start
 * and end beside those found in the chosen files, one import code per level, and a statistics
 * table. Choosing data reads the chosen .d66 files with the codes typed at that moment and
 * prepares them into m_daten. Importieren hands m_daten and the codes to the Nivellementimport
 * and, on success, stores the new sheet's id and closes. The codes are held by reference to the
 * caller's copy, so they carry over to the next opening. verbindeNivellement hooks the dialog to
 * the selection view's command.
 */
#include "ui/CDialogNivellement.h"

#include "app/TessarinRun.h"
#include "core/stations/LzaSchema.h"
#include "core/stations/StationText.h"
#include "ui/Benennung.h"
#include "ui/CFileDialogImportMIT.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Importfortschritt.h"
#include "ui/QtDialogbenennung.h"
#include "ui/ViewHost.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Id and label of one level's code field. The label also heads that level's row in the statistics
// table.
struct Ebenenfeld {
    int id;
    const char* label;
};
// In the order of the level list.
constexpr std::array<Ebenenfeld, kEbenen> kEbenenfelder{{
    {1260, "Oberkante Bestand (Exel Export)"},
    {1261, "Oberkante STS/FSS (Exel Export)"},
    {1254, "Unterkante Messung:\nFräsebene (20) od. Keilfräsebene (25)"},
    {1255, "Oberkante Tragschicht 1 (optional)"},
    {1256, "Oberkante Tragschicht 2"},
    {1257, "Oberkante Binderschicht"},
    {1258, "Oberkante Deckschicht"},
    {1259, "Zielhöhe (Exel Export Deckenbuch)"},
}};

// A read-only display field that takes no keyboard focus, so tabbing skips it.
QLineEdit* anzeige(int id, const QString& vorgelesen, QWidget* parent) {
    auto* feld = benannt(new QLineEdit(parent), id, vorgelesen);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::NoFocus);
    return feld;
}

} // namespace

// The three fields for the selected data are built in the initialiser list and stay empty until
// data is chosen.
CDialogNivellement::CDialogNivellement(QWidget* parent, Nivellementimport& nivellement, CImpIList& codes)
    : QDialog(parent), m_import(nivellement), m_codes(codes),
      m_schema(anzeige(1032, QStringLiteral("Ausgewähltes Schema"), this)),
      m_anfang(anzeige(1209, QStringLiteral("Ausgewählter Anfang"), this)),
      m_ende(anzeige(1210, QStringLiteral("Ausgewähltes Ende"), this)),
      m_statistik(benannt(new QTableWidget(this), 1262, QStringLiteral("Statistik"))) {
    setObjectName(QStringLiteral("CDialogNivellement"));
    setWindowTitle(QStringLiteral("Liste der Ebenen"));
    setAccessibleName(windowTitle());

    const CBauleistung& bauleistung = nivellement.bauleistung();
    const StationForm form = stationFormOf(bauleistung);
    auto* bauleistungBox = new QGroupBox(QStringLiteral("Bauleistung"), this);
    auto* bForm = new QFormLayout(bauleistungBox);
    QLineEdit* schema = anzeige(1264, QStringLiteral("Schema der Bauleistung"), this);
    schema->setText(text(nivellement.schema()));
    QLineEdit* anfang = anzeige(1208, QStringLiteral("Anfang der Bauleistung"), this);
    anfang->setText(text(formatStation(bauleistung.Station_Anfang, form)));
    QLineEdit* ende = anzeige(1207, QStringLiteral("Ende der Bauleistung"), this);
    ende->setText(text(formatStation(bauleistung.Station_Ende, form)));
    bForm->addRow(QStringLiteral("Schema:"), schema);
    bForm->addRow(QStringLiteral("Anfang:"), anfang);
    bForm->addRow(QStringLiteral("Ende:"), ende);

    auto* gewaehltBox = new QGroupBox(QStringLiteral("Ausgewählte Daten"), this);
    auto* gForm = new QFormLayout(gewaehltBox);
    gForm->addRow(QStringLiteral("Schema:"), m_schema);
    gForm->addRow(QStringLiteral("Anfang:"), m_anfang);
    gForm->addRow(QStringLiteral("Ende:"), m_ende);

    // The code fields of the layers the work item lacks stay 0 and cannot be changed.
    const CImpIList gueltig = ebenencodesFuer(bauleistung, codes);
    auto* ebenen = new QGridLayout;
    ebenen->addWidget(new QLabel(QStringLiteral("Import Code:"), this), 0, 1);
    for (int i = 0; i < kEbenen; ++i) {
        const QString label = QString::fromUtf8(kEbenenfelder[i].label);
        m_codeFelder[i] =
            benannt(new QLineEdit(this), kEbenenfelder[i].id, QString(label).replace('\n', ' '));
        // Only whole numbers from 0 to 9999 can be typed, and an empty field reads as 0 in
        // eingegebeneCodes.
        m_codeFelder[i]->setValidator(new QIntValidator(0, 9999, m_codeFelder[i]));
        m_codeFelder[i]->setMaximumWidth(m_codeFelder[i]->fontMetrics().averageCharWidth() * 8);
        m_codeFelder[i]->setText(QString::number(gueltig[i]));
        // A layer level is disabled when the work item's id for that layer is 0. The levels the
        // condition does not cover always stay editable.
        const bool fehlt = (i == kEbeneDS && bauleistung.Deckschicht_ID == 0) ||
                           (i == kEbeneBS && bauleistung.Binderschicht_ID == 0) ||
                           (i == kEbeneTS2 && bauleistung.Tragschicht2_ID == 0) ||
                           (i == kEbeneTS1 && bauleistung.Tragschicht_ID == 0);
        m_codeFelder[i]->setEnabled(!fehlt);
        auto* beschriftung = new QLabel(label, this);
        beschriftung->setBuddy(m_codeFelder[i]);
        ebenen->addWidget(beschriftung, i + 1, 0);
        ebenen->addWidget(m_codeFelder[i], i + 1, 1);
    }
    auto* hinweis = new QLabel(QStringLiteral("Die Import Codes für die Ebenen bis zur Zielhöhe müssen in "
                                              "aufsteigender Reihenfolge sein."),
                               this);
    hinweis->setWordWrap(true);
    m_statistik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for the level names as row heads (on two lines where they have two) and six columns.
    m_statistik->setMinimumWidth(m_statistik->fontMetrics().averageCharWidth() * 80);
    // Fills the table from m_daten as it stands before any data is chosen.
    zeigeStatistik();

    QPushButton* auswaehlen = knopf(3, QStringLiteral("&Daten auswählen"), this);
    QPushButton* import = knopf(1, QStringLiteral("&Importieren"), this);
    QPushButton* abbrechen = knopf(2, QStringLiteral("Abbrechen"), this);
    connect(auswaehlen, &QPushButton::clicked, this, &CDialogNivellement::datenAuswaehlen);
    connect(import, &QPushButton::clicked, this, &CDialogNivellement::importieren);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(auswaehlen);
    knoepfe->addStretch();
    knoepfe->addWidget(import);
    knoepfe->addWidget(abbrechen);

    auto* oben = new QHBoxLayout;
    oben->addWidget(bauleistungBox);
    oben->addWidget(gewaehltBox);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(ebenen);
    auto* statistik = new QVBoxLayout;
    statistik->addWidget(new QLabel(QStringLiteral("Statistik:"), this));
    statistik->addWidget(m_statistik);
    mitte->addLayout(statistik, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(hinweis);
    layout->addLayout(mitte);
    layout->addLayout(knoepfe);
}

// Reads the code fields in level order. An empty field counts as 0, and disabled fields are read
// with the value they show.
CImpIList CDialogNivellement::eingegebeneCodes() const {
    CImpIList codes{};
    for (int i = 0; i < kEbenen; ++i)
        codes[i] = m_codeFelder[i]->text().toInt();
    return codes;
}

void CDialogNivellement::datenAuswaehlen() {
    std::vector<std::string> dateien;
    // When dateienWaehlen is set, it replaces the file dialog as the source of the file list.
    if (dateienWaehlen) {
        dateien = dateienWaehlen();
    } else {
        QFileDialog dialog(this, QStringLiteral("Nivellement importieren"), QDir::homePath());
        dialog.setObjectName(QStringLiteral("CFileDialogNivellement"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setDefaultSuffix(QStringLiteral("d66"));
        dialog.setNameFilters({QStringLiteral("Importdatei (*.d66)"), QStringLiteral("Alle Dateien (*)")});
        qtDialogBenennen(dialog);
        if (dialog.exec() == QDialog::Accepted)
            for (const QString& datei : dialog.selectedFiles())
                dateien.push_back(datei.toStdString());
    }
    // Cancel, or a choice of no files, leaves the earlier data and display untouched.
    if (dateien.empty())
        return;
    // The total size of all files sets the length of the progress. It is kept in m_bytes so that
    // the import's progress uses it too.
    m_bytes = 0;
    for (const std::string& datei : dateien)
        m_bytes += QFileInfo(QString::fromStdString(datei)).size();
    // The progress object lasts until the end of this function, across reading and preparing.
    Importfortschritt fortschritt(this, QStringLiteral("Das Nivellement wird gelesen ..."), m_bytes,
                                  kD66BytesProSekunde);
    const CImpIList codes = eingegebeneCodes();
    d66Liste elemente;
    // All files feed one element list, each read with the codes typed at this moment.
    for (const std::string& datei : dateien)
        d66Lesen(dateiInhalt(datei), codes, elemente);
    m_daten = d66Aufbereiten(std::move(elemente), codes);
    const StationForm form = stationFormOf(m_import.bauleistung());
    // With no elements the three selection fields are cleared. Otherwise the smallest and largest
    // station are divided by 1000000 and formatted in the work item's station form.
    const bool leer = m_daten.elemente.empty();
    m_schema->setText(leer ? QString() : text(m_daten.vorgeschlagenesSchema()));
    m_anfang->setText(leer ? QString() : text(formatStation(m_daten.kleinsteStation / 1000000.0, form)));
    m_ende->setText(leer ? QString() : text(formatStation(m_daten.groessteStation / 1000000.0, form)));
    zeigeStatistik();
}

// Rebuilds the table from scratch: one row per level plus a last row with each column's lage, and
// one column per prepared column.
void CDialogNivellement::zeigeStatistik() {
    const int spalten = static_cast<int>(m_daten.spalten.size());
    // clear drops the old items and headers before the sizes are set anew.
    m_statistik->clear();
    m_statistik->setRowCount(kEbenen + 1);
    m_statistik->setColumnCount(spalten);
    QStringList zeilen;
    for (const Ebenenfeld& feld : kEbenenfelder)
        zeilen << QString::fromUtf8(feld.label);
    zeilen << QStringLiteral("Lage:");
    m_statistik->setVerticalHeaderLabels(zeilen);
    for (int spalte = 0; spalte < spalten; ++spalte) {
        for (int ebene = 0; ebene < kEbenen; ++ebene)
            m_statistik->setItem(ebene, spalte,
                                 new QTableWidgetItem(QString::number(m_daten.statistik[ebene][spalte])));
        m_statistik->setItem(kEbenen, spalte,
                             new QTableWidgetItem(QString::number(m_daten.spalten[spalte].lage)));
    }
    m_statistik->resizeRowsToContents();
    m_statistik->resizeColumnsToContents();
}

// Does nothing until data has been chosen. The typed codes are written to the shared codes first,
// so they are kept even when the import then fails.
void CDialogNivellement::importieren() {
    if (m_daten.elemente.empty())
        return;
    m_codes = eingegebeneCodes();
    Importfortschritt fortschritt(this, QStringLiteral("Das Nivellement wird importiert ..."), m_bytes,
                                  kD66BytesProSekunde);
    // An empty result keeps the dialog open; a sheet id closes it as accepted.
    if (std::optional<int32_t> blatt = m_import.importieren(m_daten, m_codes)) {
        m_neuesBlatt = *blatt;
        accept();
    }
}

// Registers the command only when the selection view exists.
void verbindeNivellement(ViewHost& frame) {
    auto* ansicht = dynamic_cast<CViewAuswahl*>(frame.view(kViewAuswahl));
    if (!ansicht)
        return;
    // Remembered for the rest of the program run.
    auto codes = std::make_shared<CImpIList>(kStandardEbenencodes);
    // The shared codes start from the standard codes and are captured by the handler, so each
    // opening starts from the codes of the one before. The handler returns false when the work
    // item cannot be read or the dialog is cancelled, and true only after the new sheet has been
    // selected.
    ansicht->setAktion(cmd::kNivellement, [&frame, codes] {
        TessarinRun& run = frame.run();
        Nivellementimport import(run.db(), run.auswahl().bauleistung());
        if (!import.lesen())
            return false;
        CDialogNivellement dialog(&frame.mainWindow(), import, *codes);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        run.auswahl().setAufmassblatt(dialog.neuesBlatt());
        return true;
    });
}

} // namespace tessarin
