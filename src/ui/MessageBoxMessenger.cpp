/*
 * Shows the Messenger's messages and questions as modal QMessageBoxes. The icon and button enums
 * map to Qt's, and the button pressed maps back to an Answer. A plain message is a box with OK
 * alone. While a box waits, every override cursor is lifted, and afterwards as many wait cursors
 * are set again.
 */
#include "ui/MessageBoxMessenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tessarin {

namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        break;
    }
    // Information, and any value outside the switch, gives the information icon.
    return QMessageBox::Information;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// `button` is the standard button code that exec returns.
Answer answerOf(int button, Buttons buttons) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    }
    // Closed without a button: what Escape means for these buttons.
    return cautiousAnswer(buttons);
}

// The wait cursor of a running operation would hide that the box waits for the user.
class NormalCursor {
public:
    NormalCursor() {
        // Override cursors stack, so each one is popped and counted until none is left.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++m_restored;
        }
    }
    ~NormalCursor() {
        // Sets back as many cursors as were removed, all as wait cursors, whatever shape they had
        // before.
        for (int i = 0; i < m_restored; ++i)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

private:
    int m_restored = 0;
};

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, Buttons buttons, Icon icon,
                                            QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), QStringLiteral("Tessarin"),
                                             QString::fromStdString(text), boxButtons(buttons), parent);
    box->setObjectName(QStringLiteral("meldung"));
    box->setAccessibleName(QString::fromStdString(text));
    // Yes/No has no Cancel; Escape then answers No, as the cautious answer does.
    if (buttons == Buttons::YesNo)
        box->setEscapeButton(QMessageBox::No);
    for (QAbstractButton* button : box->buttons())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    return box;
}

void MessageBoxMessenger::message(const std::string& text, Icon icon) {
    run(text, Buttons::Ok, icon);
}

// The kind of question plays no part here; only the text, buttons and icon shape the box.
Answer MessageBoxMessenger::ask(Question, const std::string& text, Buttons buttons, Icon icon) {
    return run(text, buttons, icon);
}

Answer MessageBoxMessenger::run(const std::string& text, Buttons buttons, Icon icon) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, icon, m_parent);
    // Made after the box is built and kept until exec returns, so the cursor is normal just while
    // the user is asked.
    NormalCursor cursor;
    return answerOf(box->exec(), buttons);
}

} // namespace tessarin
