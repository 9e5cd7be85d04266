#include "ui/Application.h"

#include "ui/ProgramInfo.h"
#include "ui/ToolbarIcons.h"

#include <QLibraryInfo>
#include <QLocale>
#include <clocale>

namespace tessarin {

Application::Application(int& argc, char** argv) : m_qt(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessarin"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setWindowIcon(programIcon());
    // The program speaks German whatever the desktop's language, Qt's own dialogs and the dates
    // they show included. The reports still take the decimal separator of the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_germanQtTexts =
        m_qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_germanQtTexts)
        QCoreApplication::installTranslator(&m_qtTexts);
}

} // namespace tessarin
