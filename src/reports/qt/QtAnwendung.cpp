/*
 * Creates a headless Qt application when none exists yet. It silences Qt's messages and restores
 * the numeric locale after startup.
 */
#include "reports/qt/QtAnwendung.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>

namespace tessarin::reports {

namespace {

// Drops every Qt message, but a fatal one still ends the process.
void leise(QtMsgType typ, const QMessageLogContext&, const QString&) {
    if (typ == QtFatalMsg)
        std::abort();
}

} // namespace

QtAnwendung::QtAnwendung() {
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(leise);
    m_anwendung = std::make_unique<QGuiApplication>(m_argc, m_argv);
    std::setlocale(LC_NUMERIC, "C");
}

QtAnwendung::~QtAnwendung() = default;

} // namespace tessarin::reports
