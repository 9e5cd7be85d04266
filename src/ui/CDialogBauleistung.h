#pragma once

#include "app/BauleistungDialogLogik.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

namespace tessarin {

class Feldpruefung;
class MitDatei;

// The work item dialog: station range and format, position schema, layer build-up with mix
// types and target thicknesses, the objects and the remarks of a new or an existing work item;
// from here the further settings, the MIT import and the summary preview. Checks and storing
// are the dialog logic's; OK closes the dialog only when the logic says so.
class CDialogBauleistung : public QDialog {
    Q_OBJECT
public:
    CDialogBauleistung(QWidget* parent, Auswahlzustand& auswahl, const CStandard& standard);

    // kNoId for a new work item of the current project. False when it cannot be read.
    bool oeffnen(int32_t bauleistungId, const GemesseneSchichten& gemessen);

    // Closed with "Druckvorschau": the summary page is to be previewed.
    bool vorschauGewuenscht() const { return m_vorschau; }
    // The MIT import changed the store (sheets were added), whatever the dialog ends with.
    bool mitImportiert() const { return m_mitImportiert; }

    // Stores the work item and imports the MIT file into it; also what an .mit file dropped on
    // the dialog does.
    void mitImport(const std::string& datei = {});

    // Test hook: the MIT file and its readings chosen in the file dialog; false for Cancel.
    std::function<bool(std::string& datei, MitDatei& inhalt)> mitDateiWaehlen;

    void accept() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QLineEdit* feld(int id, const QString& vorgelesen);
    // A number or station field, checked by the entry rule when it is left.
    QLineEdit* zahlenfeld(int id, const QString& vorgelesen);
    void zeigen();
    void zeigeStationen();
    void zeigeObjekte();
    void schichtenAnwenden();
    void formatGeklickt(bool profilNr);
    void uebernehmen();
    bool pruefenUndSpeichern();
    void objektDialog(int lfdNr);
    void weitereEinstellungen();
    int gewaehlteObjektNr() const;

    BauleistungDialogLogik m_logik;
    Auswahlzustand& m_auswahl;
    bool m_vorschau = false;
    bool m_mitImportiert = false;
    QLineEdit* m_projekt;
    QLineEdit* m_name;
    QComboBox* m_lza;
    QComboBox* m_lzaTyp;
    QLineEdit* m_anfang;
    QLineEdit* m_ende;
    QRadioButton* m_kilometer;
    QRadioButton* m_profil;
    QRadioButton* m_plus;
    QRadioButton* m_dezimal;
    QRadioButton* m_aufsteigend;
    QRadioButton* m_absteigend;
    QLineEdit* m_abstand;
    std::array<QComboBox*, 5> m_mischgut{};
    std::array<QLineEdit*, 5> m_soll{};
    QCheckBox* m_rautiefeOk;
    QLineEdit* m_rautiefe;
    QComboBox* m_spezial;
    QTreeWidget* m_objekte;
    QPlainTextEdit* m_bemerkungen;
    QLabel* m_hinweis;
    QLabel* m_balken;
    Feldpruefung* m_pruefung;
};

// Gives the selection view its work item buttons "Neu" and "Bearbeiten".
class ViewHost;
void verbindeBauleistung(ViewHost& frame);

} // namespace tessarin
