/*
 * Opens MIT measurement files in Qt's own file dialog with a preview panel added to the right.
 * Each file that becomes current is read in full into a fresh MitDatei, whose preview, or the
 * wrong-format message, fills the text box. The location box lists "alle Orte" and then the file's
 * locations; choosing one shows the text ortWaehlen returns for it. The "Vorschau" button previews
 * the first selected file.
 */
#include "ui/CFileDialogImportMIT.h"

#include "ui/Benennung.h"
#include "ui/QtDialogbenennung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

namespace tessarin {

namespace {

// Turns CRLF line ends into single line breaks for the text box.
QString anzeige(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Reads the file in binary mode, so no line ends are changed; a file that cannot be opened gives
// an empty string.
std::string dateiInhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream bytes;
    if (datei)
        bytes << datei.rdbuf();
    return std::move(bytes).str();
}

CFileDialogImportMIT::CFileDialogImportMIT(QWidget* parent, const QString& ordner)
    : QFileDialog(parent, QStringLiteral("Import MIT Daten"), ordner) {
    setObjectName(QStringLiteral("CFileDialogImportMIT"));
    setOption(QFileDialog::DontUseNativeDialog); // the preview panel lives in Qt's own dialog
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("mit"));
    setNameFilters({QStringLiteral("Messwerte (*.mit)"), QStringLiteral("Alle Dateien (*)")});
    setLabelText(QFileDialog::Accept, QStringLiteral("Importieren"));
    qtDialogBenennen(*this);

    auto* panel = benannt(new QGroupBox(QStringLiteral("Vorschau"), this), 172, QStringLiteral("Vorschau"));
    m_text = benannt(new QPlainTextEdit(panel), 1213, QStringLiteral("Dateiinhalt"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 50);
    QPushButton* knopf = tessarin::knopf(1092, QStringLiteral("&Vorschau"), panel);
    m_orte = benannt(new QComboBox(panel), 1214, QStringLiteral("Ort"));
    m_orte->setEnabled(false);
    auto* ortZeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Ort:"), panel);
    label->setBuddy(m_orte);
    ortZeile->addWidget(label);
    ortZeile->addWidget(m_orte, 1);
    auto* spalte = new QVBoxLayout(panel);
    spalte->addWidget(m_text);
    spalte->addWidget(knopf);
    spalte->addLayout(ortZeile);
    // The panel becomes a new last column spanning every row of the dialog's grid; if the layout
    // is not a grid, the panel is not added.
    if (auto* raster = qobject_cast<QGridLayout*>(layout()))
        raster->addWidget(panel, 0, raster->columnCount(), raster->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, [this](const QString& pfad) { vorschau(pfad); });
    connect(knopf, &QPushButton::clicked, this, [this] {
        const QStringList gewaehlt = selectedFiles();
        if (!gewaehlt.isEmpty())
            vorschau(gewaehlt.front());
    });
    connect(m_orte, &QComboBox::activated, this, &CFileDialogImportMIT::ortGewaehlt);
}

void CFileDialogImportMIT::vorschau(const QString& pfad) {
    // A fresh MitDatei keeps the previous file's locations and preview from carrying over.
    m_inhalt = MitDatei{};
    m_inhalt.lesen(dateiInhalt(pfad.toStdString()));
    m_text->setPlainText(m_inhalt.importierbar() ? anzeige(m_inhalt.vorschau())
                                                 : anzeige(std::string(kMitFalschesFormat)));
    m_orte->clear();
    m_orte->addItem(QStringLiteral("alle Orte"));
    for (const std::string& ort : m_inhalt.orte())
        m_orte->addItem(anzeige(ort));
    // With no locations, only "alle Orte" is listed and the box stays disabled.
    m_orte->setEnabled(!m_inhalt.orte().empty());
}

void CFileDialogImportMIT::ortGewaehlt(int index) {
    std::optional<std::string_view> ort;
    // Index 0 ("alle Orte") leaves ort empty; index k picks location k - 1, so index 2 shows the
    // second location.
    if (index > 0 && index <= static_cast<int>(m_inhalt.orte().size()))
        ort = m_inhalt.orte()[index - 1];
    m_text->setPlainText(anzeige(m_inhalt.ortWaehlen(ort)));
}

} // namespace tessarin
