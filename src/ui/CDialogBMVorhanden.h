#pragma once

#include "app/Namenskonflikt.h"

#include <QDialog>
#include <string>

class QLineEdit;

namespace tessarin {

// "Namenskonflikt bei Import": the imported project has the name of a stored one. The user
// renames the import (through the rename dialog), replaces the stored project after a warning,
// or ends the import. Escape or the close box leave the conflict open.
class CDialogBMVorhanden : public QDialog {
    Q_OBJECT
public:
    CDialogBMVorhanden(QWidget* parent, Messenger& messenger, std::string name);

    Konfliktloesung loesung() const { return m_loesung; }
    // The name to import under, after Umbenennen.
    const std::string& name() const { return m_name; }

private:
    void umbenennen();
    void ersetzen();

    Messenger& m_messenger;
    std::string m_name;
    Konfliktloesung m_loesung = Konfliktloesung::Offen;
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
