#pragma once

#include <QLineEdit>

namespace tessarin {

// A single-line edit whose Left arrow at the start and Right arrow at the end of the text go on
// to the previous or next control with its whole text selected, so a row of fields is walked
// with the arrow keys as if it were one line.
class CEditEx : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tessarin
