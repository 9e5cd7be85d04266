/*
 * Creates one Application for the whole test program through a gtest global environment and gives
 * the UI tests shared helpers. The helpers read a page count from pdfinfo output, poll for a modal
 * dialog and hand it to a callback, and run a bounded event loop.
 */
#include "UiTestSupport.h"

#include "ui/Application.h"

#include <QElapsedTimer>
#include <cstdio>
#include <regex>

namespace tessarin::test {

namespace {

// One application object for the whole test program, made before the first test.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_application = std::make_unique<Application>(m_argc, m_argv);
        // The tests end the window program's runs themselves.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { m_application.reset(); }

private:
    // These are kept as members so that the argument count, the name buffer and the
    // null-terminated argv array stay alive as long as the application object that is given them.
    int m_argc = 1;
    char m_name[9] = "ui_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<Application> m_application;
};

[[maybe_unused]] ::testing::Environment* const g_application =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

int pdfPageCount(const std::string& path) {
    std::string info;
    if (FILE* pipe = popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            info.append(buffer, n);
        pclose(pipe);
    }
    std::smatch match;
    // Returns -1 when pdfinfo could not be started or printed no "Pages:" line; for example,
    // "Pages:   3" gives 3.
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : -1;
}

void whenModalShows(std::function<void(QWidget&)> work, const QString& name) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, work = std::move(work), name] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (!name.isEmpty() && modal->objectName() != name))
            return;
        // The timer is stopped and released before work runs, because work may click into a nested
        // event loop. A still-running timer would then fire again and call work a second time on
        // the same dialog.
        poll->stop();
        poll->deleteLater();
        work(*modal);
    });
    poll->start();
}

bool processEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Gives up after 2000 ms, handling events for at most 20 ms per pass; done is checked once
    // more for the result, so a late success still counts.
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace tessarin::test
