#pragma once

class QDialog;
class QDialogButtonBox;

namespace tessarin {

// The OK/Abbrechen row of a dialog, in Qt's German texts: the buttons carry the names "c1" and
// "c2" by which tests and UI automation find them, and accept or reject the dialog. Further
// buttons of a dialog join the row with addButton.
QDialogButtonBox* okAbbrechen(QDialog* dialog);

} // namespace tessarin
