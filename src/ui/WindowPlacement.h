#pragma once

#include <QRect>
#include <optional>
#include <string>

class QMainWindow;

namespace tessarin {

class Profile;

// The placement of the main window as "Window size" keeps it: the normal rectangle as "Rect"
// ("%04d %04d %04d %04d": left, top, right, bottom), "icon" when it was minimised and "max"
// when it was maximised (or minimised from the maximised state).
struct WindowPlacement {
    std::optional<QRect> normal; // none: the system's default
    bool minimised = false;
    bool maximised = false;
};

std::string rectText(const QRect& rect);
// The four numbers at character positions 0, 5, 10 and 15; none for an empty or short text.
std::optional<QRect> rectFromText(const std::string& text);

WindowPlacement readPlacement(const Profile& profile);
void writePlacement(Profile& profile, const WindowPlacement& placement);

// What the window shows now, and showing a window as it was placed.
WindowPlacement placementOf(const QMainWindow& window);
void showPlaced(QMainWindow& window, const WindowPlacement& placement);

} // namespace tessarin
