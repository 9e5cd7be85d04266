/*
 * Builds the window-modal, cancellable progress dialog of a long run, with range 0 to schritte and
 * an empty label for the run to fill.
 */
#include "ui/Fortschrittsfenster.h"

#include "ui/ProgramInfo.h"

#include <QProgressDialog>

namespace tessarin {

std::unique_ptr<QProgressDialog> fortschrittsfenster(QWidget* parent, const QString& name,
                                                     const QString& titel, const QString& vorgelesen,
                                                     int schritte) {
    auto fenster =
        std::make_unique<QProgressDialog>(QString(), QStringLiteral("Abbrechen"), 0, schritte, parent);
    fenster->setObjectName(name);
    fenster->setWindowTitle(programTitle(titel));
    fenster->setAccessibleName(vorgelesen);
    fenster->setWindowModality(Qt::WindowModal);
    // The dialog shows at once. Reaching the maximum neither hides nor resets it, so the run
    // decides when it goes.
    fenster->setMinimumDuration(0);
    fenster->setAutoClose(false);
    fenster->setAutoReset(false);
    return fenster;
}

} // namespace tessarin
