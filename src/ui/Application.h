#pragma once

#include <QApplication>
#include <QTranslator>

namespace tessarin {

// The application object of the window program (and of the window tests). Qt sets the C
// library's locale from the environment when it starts; the numeric part goes back to "C" at
// once, so the "%.1f" of the core keeps writing a point. Qt's own dialogs and buttons speak
// German through Qt's translations.
class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    QApplication& qt() { return m_qt; }
    // Whether Qt's German texts were found (package qt6-translations-l10n).
    bool germanQtTexts() const { return m_germanQtTexts; }

private:
    QApplication m_qt;
    QTranslator m_qtTexts;
    bool m_germanQtTexts = false;
};

} // namespace tessarin
