#pragma once

#include "app/Sammelimport.h"

#include <QDialog>
#include <string>
#include <vector>

class QWidget;

namespace tessarin {

// Imports many exchange files in one run: a progress window "Datei 17 von 240" whose Abbrechen
// stops the run before the next file, the name-conflict dialog with "für alle weiteren" at a
// conflict, and the summary at the end.
Sammelbilanz sammelimportFenster(QWidget* parent, CDb& db, Messenger& messenger,
                                 const std::vector<std::string>& dateien);

// "Import mehrerer Dateien": the counts in one line and every file with what became of it and
// why, so a refused file can be looked at afterwards.
class CDialogSammelbilanz : public QDialog {
    Q_OBJECT
public:
    CDialogSammelbilanz(QWidget* parent, const Sammelbilanz& bilanz);
};

} // namespace tessarin
