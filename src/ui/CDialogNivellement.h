#pragma once

#include "app/Nivellementimport.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace tessarin {

// "Liste der Ebenen": the import codes of the eight levels of a levelling survey, the files to
// read, what they hold (range, proposed schema, a count per level and lateral position) and the
// import of one new sheet into the current work item.
class CDialogNivellement : public QDialog {
    Q_OBJECT
public:
    // `nivellement` has read its work item; `codes` are the codes of the program run, the import
    // writes the ones it used back.
    CDialogNivellement(QWidget* parent, Nivellementimport& nivellement, CImpIList& codes);

    // Test hook: the files the open dialog would give; empty for Cancel. Unset, the dialog asks.
    std::function<std::vector<std::string>()> dateienWaehlen;

    // The new sheet after a successful import, else kNoId.
    int32_t neuesBlatt() const { return m_neuesBlatt; }

private:
    CImpIList eingegebeneCodes() const;
    void datenAuswaehlen();
    void zeigeStatistik();
    void importieren();

    Nivellementimport& m_import;
    CImpIList& m_codes;
    D66Daten m_daten;
    int32_t m_neuesBlatt = kNoId;
    qint64 m_bytes = 0; // of the files read, for the progress window
    std::array<QLineEdit*, kEbenen> m_codeFelder{};
    QLineEdit* m_schema;
    QLineEdit* m_anfang;
    QLineEdit* m_ende;
    QTableWidget* m_statistik;
};

class ViewHost;
// Gives the selection view its command "&Nivellement importieren".
void verbindeNivellement(ViewHost& frame);

} // namespace tessarin
