/*
 * Shows a window-modal progress dialog with a busy bar during a long import and closes it when the
 * object is destroyed. The wait cursor member exists for the whole lifetime, whether or not a
 * dialog appears.
 */
#include "ui/Importfortschritt.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace tessarin {

Importfortschritt::Importfortschritt(QWidget* parent, const QString& text, qint64 bytes,
                                     qint64 bytesProSekunde) {
    // No dialog when the rate is not positive or the import reads within a second: 3 MiB at 2 MiB
    // per second shows one, 2 MiB does not.
    if (bytesProSekunde <= 0 || bytes <= bytesProSekunde)
        return;
    // A range of 0 to 0 makes the bar a busy indicator, and the null cancel text leaves out the
    // cancel button.
    m_dialog = std::make_unique<QProgressDialog>(text, QString(), 0, 0, parent);
    m_dialog->setObjectName(QStringLiteral("importfortschritt"));
    m_dialog->setWindowTitle(QStringLiteral("Import"));
    m_dialog->setAccessibleName(text);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    // Neither closes nor resets on its own, since the dialog never reaches a maximum.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->show();
    // The import holds the event loop from here on: let the window paint itself first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Importfortschritt::~Importfortschritt() {
    // Null when the constructor returned early.
    if (m_dialog)
        m_dialog->close();
}

} // namespace tessarin
