/*
 * Moves the main window's placement between the live window, the profile's "Window size" section
 * and text. rectText and rectFromText write and read the "Rect" value, and readPlacement and
 * writePlacement pair it with the 0/1 flags "icon" and "max". placementOf takes a placement from a
 * window and showPlaced applies one, leaving the position to the system when the stored rectangle
 * lies on no screen.
 */
#include "ui/WindowPlacement.h"

#include "app/Profile.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace tessarin {

namespace {

const std::string kSection = "Window size";

} // namespace

std::string rectText(const QRect& rect) {
    char text[64];
    // Right and bottom are left plus width and top plus height: a 100 × 50 window at (10, 20)
    // gives "0010 0020 0110 0070".
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", rect.left(), rect.top(),
                  rect.left() + rect.width(), rect.top() + rect.height());
    return text;
}

std::optional<QRect> rectFromText(const std::string& text) {
    // Fewer than 16 characters cannot reach the fourth number at position 15; an empty stored
    // value ends here.
    if (text.size() < 16)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = std::atoi(text.c_str() + 5 * i);
    const QRect rect(QPoint(values[0], values[1]), QSize(values[2] - values[0], values[3] - values[1]));
    // A text without numbers reads as all zeros and gives an empty rectangle, which is refused
    // here.
    if (rect.width() <= 0 || rect.height() <= 0)
        return std::nullopt;
    return rect;
}

WindowPlacement readPlacement(const Profile& profile) {
    WindowPlacement placement;
    placement.normal = rectFromText(profile.value(kSection, "Rect", ""));
    // Only the value 1 counts as set; any other number reads as not set.
    placement.minimised = profile.intValue(kSection, "icon", 0) == 1;
    placement.maximised = profile.intValue(kSection, "max", 0) == 1;
    return placement;
}

void writePlacement(Profile& profile, const WindowPlacement& placement) {
    profile.setValue(kSection, "Rect", placement.normal ? rectText(*placement.normal) : "");
    profile.setIntValue(kSection, "icon", placement.minimised ? 1 : 0);
    profile.setIntValue(kSection, "max", placement.maximised ? 1 : 0);
}

WindowPlacement placementOf(const QMainWindow& window) {
    WindowPlacement placement;
    // normalGeometry is the restored rectangle even while the window is maximised or minimised.
    placement.normal = window.normalGeometry();
    placement.minimised = window.isMinimized();
    // A window minimised from the maximised state comes back maximised.
    placement.maximised = window.isMaximized() || (window.windowState() & Qt::WindowMaximized);
    return placement;
}

void showPlaced(QMainWindow& window, const WindowPlacement& placement) {
    if (placement.normal) {
        // A rectangle that no screen shows any more (a screen taken away) is left to the system.
        bool visible = false;
        for (const QScreen* screen : QGuiApplication::screens())
            visible = visible || screen->availableGeometry().intersects(*placement.normal);
        if (visible)
            window.setGeometry(*placement.normal);
    }
    if (placement.minimised) {
        // The window is shown minimised without taking the focus; the attribute is cleared
        // afterwards so that later shows activate the window.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        Qt::WindowStates state = Qt::WindowMinimized;
        if (placement.maximised)
            state |= Qt::WindowMaximized;
        window.setWindowState(state);
        window.show();
        window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    } else if (placement.maximised) {
        window.showMaximized();
    } else {
        window.show();
    }
}

} // namespace tessarin
