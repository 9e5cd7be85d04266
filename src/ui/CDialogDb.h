#pragma once

#include "app/Wertelisten.h"

#include <QDialog>
#include <span>
#include <vector>

class QLabel;
class QPushButton;

namespace tessarin {

class ViewHost;
class Feldpruefung;

// The editor of a reference list or rule edition: the fields of the shown entry, "Neu",
// "Löschen", the four buttons that step through the list, the usage lines where the list has
// them, and OK and "Abbrechen". One dialog serves all eleven lists; what differs between them is
// the editor model's.
class CDialogDb : public QDialog {
    Q_OBJECT
public:
    CDialogDb(QWidget* parent, CDb& db, Werteliste liste, const QString& titel);

    // Loads the list; false when the store could not be read.
    bool oeffnen();
    Listeneditor& editor() { return m_editor; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aufbauen();
    void anzeigen();
    void aktion(bool (Listeneditor::*schritt)(), bool fokusInsErsteFeld = false);
    QString feldText(int feld) const;
    // After a refused step: the number field that refused gets the focus.
    void fokusAufAbgelehntes();

    Listeneditor m_editor;
    Feldpruefung* m_pruefung;
    std::vector<QWidget*> m_felder;
    QLabel* m_zeile1 = nullptr;
    QLabel* m_zeile2 = nullptr;
    QPushButton* m_neu = nullptr;
    QPushButton* m_loeschen = nullptr;
    QPushButton* m_erstes = nullptr;
    QPushButton* m_vorheriges = nullptr;
    QPushButton* m_naechstes = nullptr;
    QPushButton* m_letztes = nullptr;
};

// A command of the main window that opens a list editor, with the editor's title.
struct Editorbefehl {
    int befehl;
    Werteliste liste;
    const char* titel;
    bool alsProgrammtitel; // "Tessarin 2.6.23 - " before the title; else the title alone

    QString fenstertitel() const;
};
std::span<const Editorbefehl> editorbefehle();

// Lets the main window's commands of the reference lists and rule editions open their editors.
void verbindeWertelisten(ViewHost& frame);

} // namespace tessarin
