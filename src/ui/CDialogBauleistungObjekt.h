#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/EntryRule.h"
#include "core/stations/StationText.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace tessarin {

class Feldpruefung;

class Messenger;

// One object of a work item: its name, its station range and whether measurements are taken in
// it, with the position schema that then applies. The checks are the station layer's; OK
// closes the dialog only when they pass, and objekt() then holds what to store.
class CDialogBauleistungObjekt : public QDialog {
    Q_OBJECT
public:
    // `objekt` with LfdNr 0 or less for a new object ("Neues Objekt").
    CDialogBauleistungObjekt(QWidget* parent, Messenger& messenger, const QString& titel,
                             const CBLObjekt& objekt, StationForm form,
                             const std::string& schemaDerBauleistung);

    const CBLObjekt& objekt() const { return m_objekt; }
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<bool> erfassen() const;
    void schemaVerlassen();
    FieldText stationVerlassen(const char* name, const std::string& eingabe) const;

    Messenger& m_messenger;
    CBLObjekt m_objekt;
    StationForm m_form;
    std::string m_schemaDerBauleistung;
    QLineEdit* m_name;
    QLineEdit* m_schema;
    QLineEdit* m_anfang;
    QLineEdit* m_ende;
    QRadioButton* m_ja;
    QRadioButton* m_nein;
    QString m_schemaVorher;
    Feldpruefung* m_pruefung = nullptr;
};

} // namespace tessarin
