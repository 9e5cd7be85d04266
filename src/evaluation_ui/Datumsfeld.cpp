/*
 * Creates, shows and reads back the date pickers for dates stored as seconds since 1970, where a
 * stored date stands for the local midnight of its day.
 */
#include "evaluation_ui/Datumsfeld.h"

#include "ui/Benennung.h"

#include <QDateTime>

namespace tessarin {

QDateEdit* datumsfeld(int id, const QString& vorgelesen, QWidget* parent) {
    auto* feld = benannt(new QDateEdit(parent), id, vorgelesen);
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    feld->setCalendarPopup(true);
    return feld;
}

void datumZeigen(QDateEdit& feld, int32_t sekunden) {
    feld.setDate(sekunden == 0 ? QDate::currentDate() : QDateTime::fromSecsSinceEpoch(sekunden).date());
}

int32_t gewaehltesDatum(const QDateEdit& feld) {
    // Any time of day is dropped, so every day the picker shows reads back as that day's midnight.
    return static_cast<int32_t>(QDateTime(feld.date(), QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace tessarin
