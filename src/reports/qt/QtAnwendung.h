#pragma once

#include <memory>

class QGuiApplication;

namespace tessarin::reports {

// The Qt application object that headless printing needs (fonts and printers want one), for the
// CLI and the tests; the window program has its own. Unless QT_QPA_PLATFORM says otherwise it
// runs on the "offscreen" platform. Qt sets the C library's locale from the environment when it
// starts; the numeric part goes back to "C" right away, so "%.1f" keeps writing a point. Qt's own
// diagnostics would mix with the program's messages on stderr and stay silent. When an
// application object already exists, nothing is done.
class QtAnwendung {
public:
    QtAnwendung();
    ~QtAnwendung();
    QtAnwendung(const QtAnwendung&) = delete;
    QtAnwendung& operator=(const QtAnwendung&) = delete;

private:
    // Qt keeps referring to argc and argv while the application lives.
    int m_argc = 1;
    char m_name[9] = "tessarin";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_anwendung;
};

} // namespace tessarin::reports
