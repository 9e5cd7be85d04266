#pragma once

#include "app/Handbuchtext.h"
#include "app/Wertelisten.h"

#include <optional>
#include <string>

namespace tessarin {

// The section of the manual that F1 opens for a window, by the window's object name (a dialog
// "CDialogBauleistung", a view of the main window "ansicht3", one of Qt's own dialogs by its
// class "QPrintDialog"); none for a window without one of its own, such as a message box: F1
// there shows the section of the window behind it.
std::optional<Handbuchort> hilfeZuFenster(const std::string& objektname);

// The section of a reference list's or rule edition's editor: one dialog serves all the lists.
Handbuchort hilfeZuWerteliste(Werteliste liste);

} // namespace tessarin
