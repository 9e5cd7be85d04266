#pragma once

#include <QDialog>

namespace tessarin {

// The about box (command 57664): program symbol, name and version, what the program is for, and
// where the maker can be reached.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace tessarin
