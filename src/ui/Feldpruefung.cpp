#include "ui/Feldpruefung.h"

#include "core/messenger/Messenger.h"
#include "ui/Zahlanzeige.h"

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
            verlassen(static_cast<QLineEdit*>(watched), true);
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another program or opening a list's popup is no leaving of the field.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            verlassen(static_cast<QLineEdit*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

void Feldpruefung::verlassen(QLineEdit* feld, bool mitFokus) {
    for (const auto& [beobachtet, pruefen] : m_felder) {
        if (beobachtet != feld)
            continue;
        const FieldText ergebnis = pruefen(feld->text().toStdString());
        if (!ergebnis.refused()) {
            feld->setText(zahlText(ergebnis.shown));
            return;
        }
        // One message for the field however often it was left before the event loop came round.
        const auto [wartend, neu] = m_wartend.try_emplace(feld, mitFokus);
        wartend->second = wartend->second || mitFokus;
        if (!neu)
            return;
        QTimer::singleShot(0, feld, [this, feld = QPointer<QLineEdit>(feld)] {
            if (!feld)
                return;
            const auto eintrag = m_wartend.find(feld);
            if (eintrag == m_wartend.end())
                return;
            const bool nachReturn = eintrag->second;
            m_wartend.erase(eintrag);
            melden(feld, nachReturn);
        });
        return;
    }
}

void Feldpruefung::melden(QLineEdit* feld, bool mitFokus) {
    // A field left that has the focus again was taken care of meanwhile (by OK); one where Return
    // was pressed keeps it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!feld->isVisible() || (feld->hasFocus() && !mitFokus) || (modal && modal != feld->window()))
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
