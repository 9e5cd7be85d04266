#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tessarin {

// Gives a control of a form its name "c<id>", by which tests and UI automation find it, and
// the label a screen reader says for it.
template <class W> W* benannt(W* control, int id, const QString& vorgelesen) {
    control->setObjectName(QStringLiteral("c%1").arg(id));
    control->setAccessibleName(vorgelesen);
    return control;
}

// A push button of a form; its accessible name is its text without the mnemonic mark.
inline QPushButton* knopf(int id, const QString& text, QWidget* parent) {
    return benannt(new QPushButton(text, parent), id, QString(text).remove(QLatin1Char('&')));
}

} // namespace tessarin
