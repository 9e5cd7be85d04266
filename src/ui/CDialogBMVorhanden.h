#pragma once

#include "app/Namenskonflikt.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

namespace tessarin {

// "Namenskonflikt bei Import": the imported project has the name of a stored one. The user
// renames the import (through the rename dialog), replaces the stored project after a warning,
// or ends the import. Escape or the close box leave the conflict open. In an import of many
// files "Import abbrechen" skips the one file, and the choice may hold for all further conflicts.
class CDialogBMVorhanden : public QDialog {
    Q_OBJECT
public:
    CDialogBMVorhanden(QWidget* parent, Messenger& messenger, std::string name, bool mehrereDateien = false);

    Konfliktloesung loesung() const { return m_loesung; }
    // "Für alle weiteren Dateien so verfahren" was ticked.
    bool fuerAlleWeiteren() const;
    // The name to import under, after Umbenennen.
    const std::string& name() const { return m_name; }

private:
    void umbenennen();
    void ersetzen();

    Messenger& m_messenger;
    std::string m_name;
    Konfliktloesung m_loesung = Konfliktloesung::Offen;
    QCheckBox* m_fuerAlle = nullptr;
};

// "Baumaßnahme umbenennen": the stored project's name, read-only, and the new name.
class CDialogBMUmbenennen : public QDialog {
    Q_OBJECT
public:
    CDialogBMUmbenennen(QWidget* parent, Messenger& messenger, const std::string& name);

    std::string neuerName() const;
    void accept() override;

private:
    Messenger& m_messenger;
    std::string m_vorhanden;
    QLineEdit* m_neu;
};

} // namespace tessarin
