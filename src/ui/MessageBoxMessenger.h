#pragma once

#include "core/messenger/Messenger.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace tessarin {

// The message box that shows a text of the layers below with the icon and the buttons asked for;
// Qt's German translation labels the buttons "Ja", "Nein", "Abbrechen" and "OK".
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, Buttons buttons, Icon icon,
                                            QWidget* parent);

// The Messenger of the window program: one modal message box per message or question, in front
// of the main window once there is one.
class MessageBoxMessenger : public Messenger {
public:
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const std::string& text, Icon icon) override;
    Answer ask(Question question, const std::string& text, Buttons buttons, Icon icon) override;

private:
    Answer run(const std::string& text, Buttons buttons, Icon icon);

    QPointer<QWidget> m_parent;
};

} // namespace tessarin
