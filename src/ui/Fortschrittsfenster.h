#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tessarin {

// The progress window of a long run on the window's thread that can be stopped: its bar counts
// `schritte` steps, "Abbrechen" asks the run to stop before its next step, and it blocks the
// window it belongs to (with the ones behind it) while it shows. The run shows its progress with setValue and
// setLabelText and lets the window handle its events between its steps.
std::unique_ptr<QProgressDialog> fortschrittsfenster(QWidget* parent, const QString& name,
                                                     const QString& titel, const QString& vorgelesen,
                                                     int schritte);

} // namespace tessarin
