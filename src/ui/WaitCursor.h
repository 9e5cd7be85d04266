#pragma once

#include <QApplication>
#include <QCursor>

namespace tessarin {

// Shows the wait cursor for as long as it lives: around Save, printing and whatever else keeps the
// user waiting.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tessarin
