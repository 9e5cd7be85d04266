#pragma once

// The number fields the pages of the deduction wizard share.
#include "ui/Benennung.h"

#include <QLineEdit>
#include <string>

namespace tessarin::abzugsfelder {

inline QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A right-aligned field wide enough for `zeichen` digits.
inline QLineEdit* zahlenfeld(int id, const QString& vorgelesen, QWidget* parent, bool nurLesen = false,
                             int zeichen = 11) {
    QLineEdit* feld = zeile(id, vorgelesen, parent, nurLesen);
    feld->setAlignment(Qt::AlignRight);
    feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * zeichen);
    return feld;
}

inline void beschreibbar(QLineEdit* feld, bool ja) {
    feld->setReadOnly(!ja);
    feld->setFocusPolicy(ja ? Qt::StrongFocus : Qt::NoFocus);
}

// Sets a text unless the field shows it already, so the cursor stays where the user left it.
inline void zeigen(QLineEdit* feld, const std::string& s) {
    if (feld->text() != text(s))
        feld->setText(text(s));
}

} // namespace tessarin::abzugsfelder
