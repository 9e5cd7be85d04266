#pragma once

#include <QLabel>
#include <QLineEdit>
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

// A text field of a form; a read-only one shows a value and is passed over by the Tab key.
inline QLineEdit* zeile(int id, const QString& vorgelesen, QWidget* parent, bool nurLesen = false) {
    auto* edit = benannt(new QLineEdit(parent), id, vorgelesen);
    edit->setReadOnly(nurLesen);
    if (nurLesen)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The label of a control: its mnemonic moves the focus to the control.
inline QLabel* beschriftung(const QString& text, QWidget* fuer, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(fuer);
    return label;
}

// The label of a list that the form shows no label beside. Qt on Linux gives a screen reader a
// drop-down list's value as its name and takes what the list is from the label whose buddy it is;
// an unseen label carries the list's accessible name for it.
inline QLabel* listenbeschriftung(QWidget* liste) {
    auto* label = new QLabel(liste->accessibleName(), liste->parentWidget());
    label->setBuddy(liste);
    label->hide();
    return label;
}

} // namespace tessarin
