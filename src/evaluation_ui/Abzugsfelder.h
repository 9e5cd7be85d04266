#pragma once

// The number fields the pages of the deduction wizard share.
#include "core/model/EntryRule.h"
#include "ui/Benennung.h"
#include "ui/Zahlanzeige.h"

#include <QLineEdit>
#include <functional>
#include <string>

namespace tessarin::abzugsfelder {

// Names and numbers of the pages; the numbers with the decimal comma.
inline QString text(const std::string& s) {
    return zahlText(s);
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
inline void zeigen(QLineEdit* feld, const QString& s) {
    if (feld->text() != s)
        feld->setText(s);
}
inline void zeigen(QLineEdit* feld, const std::string& s) {
    zeigen(feld, text(s));
}

// The page's text, or the refused typed text the field keeps showing, as typed, until it is typed
// over.
inline void zeigen(QLineEdit* feld, const std::string& s, const std::string* abgelehnt) {
    zeigen(feld, abgelehnt ? QString::fromStdString(*abgelehnt) : text(s));
}

// A field the page made read-only takes no entry; what it shows stays.
inline FieldText lesen(const QLineEdit* feld, const std::string& eingabe,
                       const std::function<FieldText(const std::string&)>& pruefen) {
    return feld->isReadOnly() || !feld->isEnabled() ? FieldText{eingabe, {}} : pruefen(eingabe);
}

inline void fokussieren(QLineEdit* feld) {
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

} // namespace tessarin::abzugsfelder
