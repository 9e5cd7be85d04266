#include "ui/Feldpruefung.h"

#include "core/messenger/Messenger.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tessarin {

void Feldpruefung::beobachten(QLineEdit* feld, Pruefen pruefen) {
    m_felder.emplace_back(feld, std::move(pruefen));
    feld->installEventFilter(this);
}

bool Feldpruefung::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Return takes what was typed, as leaving the field does; a dialog's OK checks it anyway.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter)
            verlassen(static_cast<QLineEdit*>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another program or opening a list's popup is no leaving of the field.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            verlassen(static_cast<QLineEdit*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

void Feldpruefung::verlassen(QLineEdit* feld) {
    for (const auto& [beobachtet, pruefen] : m_felder) {
        if (beobachtet != feld)
            continue;
        const FieldText ergebnis = pruefen(feld->text().toStdString());
        if (!ergebnis.refused()) {
            feld->setText(QString::fromStdString(ergebnis.shown));
            return;
        }
        m_wartend.insert(feld);
        QTimer::singleShot(0, feld, [this, feld = QPointer<QLineEdit>(feld)] {
            if (feld && m_wartend.erase(feld) > 0)
                melden(feld);
        });
        return;
    }
}

void Feldpruefung::melden(QLineEdit* feld) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!feld->isVisible() || feld->hasFocus() || (modal && modal != feld->window()))
        return;
    for (const auto& [beobachtet, pruefen] : m_felder) {
        if (beobachtet != feld)
            continue;
        const FieldText ergebnis = pruefen(feld->text().toStdString());
        if (!ergebnis.refused())
            return;
        m_messenger.message(ergebnis.refusal, Icon::Warning);
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return;
    }
}

} // namespace tessarin
