#pragma once

#include "app/Handbuch.h"

#include <QObject>
#include <memory>

class QWidget;

namespace tessarin {

class Hilfefenster;
class Messenger;
class ViewHost;

// The manual in the window program: "?" › "Handbuch" shows its contents, and F1 in any window
// of the program its section for that window. It is there from the program's start on, so F1
// works in the dialogs before the main window too (the password, the sample project). F1 is
// caught for the whole application, so no dialog needs to know about it: the window is found by
// the object names from the focused control outwards (a message box has none of its own and gets
// the section of the window behind it), or by the section a window names itself in the property
// kHilfeabschnitt ("seite.md#anker").
class Handbuchhilfe : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kHilfeabschnitt = "hilfeabschnitt";

    explicit Handbuchhilfe(Messenger& messenger);
    ~Handbuchhilfe() override;

    // Makes the main window's command "Handbuch" show the contents.
    void verbinden(ViewHost& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inhaltZeigen();
    // The section for the window of `widget`, else the contents.
    void hilfeZu(QWidget* widget);
    bool bereit();
    void oeffnen(const Handbuchort& ort);

    Messenger& m_messenger;
    Handbuch m_handbuch;
    std::unique_ptr<Hilfefenster> m_fenster;
};

} // namespace tessarin
