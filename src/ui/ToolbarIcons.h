#pragma once

#include <QIcon>

namespace tessarin {

// The toolbar pictures of the commands, drawn by the program itself at 20 × 20 and at twice that
// for screens that scale; an empty icon for a command without picture.
QIcon toolbarIcon(int commandId);

// The program's own symbol: a cross-section of three pavement layers, for the window and the
// about box.
QIcon programIcon();

} // namespace tessarin
