#pragma once

class QWidget;

namespace tessarin {

// Qt's own dialogs (file, print, page set-up) as the program opens them: the lists and
// fields Qt leaves without a name a screen reader finds get one, and the mnemonic letters that two
// of their controls share in German are told apart.
void qtDialogBenennen(QWidget& dialog);

} // namespace tessarin
