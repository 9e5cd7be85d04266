#pragma once

#include <QDateEdit>
#include <cstdint>

namespace tessarin {

// A date picker for the stored dates (seconds since 1970, local midnight). The Windows picker's
// "dd.MM.yyy" shows the full year, which Qt writes "dd.MM.yyyy".
QDateEdit* datumsfeld(int id, const QString& vorgelesen, QWidget* parent);
// Shows a stored date; 0 shows today.
void datumZeigen(QDateEdit& feld, int32_t sekunden);
int32_t gewaehltesDatum(const QDateEdit& feld);

} // namespace tessarin
