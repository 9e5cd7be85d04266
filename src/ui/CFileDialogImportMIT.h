#pragma once

#include "exchange/MitDatei.h"

#include <QFileDialog>

class QComboBox;
class QPlainTextEdit;

namespace tessarin {

// The open dialog of the MIT import with its preview panel: the selected file's lines and last
// reading, and the list of its places ("alle Orte" first); choosing a place selects its readings
// for the import.
class CFileDialogImportMIT : public QFileDialog {
    Q_OBJECT
public:
    CFileDialogImportMIT(QWidget* parent, const QString& ordner);

    // The readings of the file last previewed, with the place chosen.
    MitDatei& inhalt() { return m_inhalt; }
    // Previews a file, as selecting it does.
    void vorschau(const QString& pfad);

private:
    void ortGewaehlt(int index);

    MitDatei m_inhalt;
    QPlainTextEdit* m_text;
    QComboBox* m_orte;
};

// Reads a file's bytes; empty when it cannot be read.
std::string dateiInhalt(const std::string& pfad);

} // namespace tessarin
