/*
 * Moves focus along the focus chain when an arrow key runs past either end of the text. Controls
 * without Tab focus, and disabled or hidden ones, are skipped.
 */
#include "sheet_ui/CEditEx.h"

#include <QKeyEvent>

namespace tessarin {

void CEditEx::keyPressEvent(QKeyEvent* event) {
    const bool links = event->key() == Qt::Key_Left && cursorPosition() == 0 && !hasSelectedText();
    const bool rechts =
        event->key() == Qt::Key_Right && cursorPosition() == text().size() && !hasSelectedText();
    if (event->modifiers() == Qt::NoModifier && (links || rechts)) {
        QWidget* ziel = links ? previousInFocusChain() : nextInFocusChain();
        // If the walk returns to this edit because no other control qualifies, the key is handled
        // as usual.
        while (ziel && ziel != this &&
               !(ziel->focusPolicy() & Qt::TabFocus && ziel->isEnabled() && ziel->isVisible()))
            ziel = links ? ziel->previousInFocusChain() : ziel->nextInFocusChain();
        if (ziel && ziel != this) {
            ziel->setFocus(links ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            if (auto* feld = qobject_cast<QLineEdit*>(ziel))
                feld->selectAll();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tessarin
