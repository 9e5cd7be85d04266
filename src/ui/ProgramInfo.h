#pragma once

#include <QString>

namespace tessarin {

inline constexpr const char* kProgramVersion = "2.6.23";

// Titles of the main window and the dialogs: "Tessarin %s - %s" of the version and the purpose.
inline QString programTitle(const QString& purpose) {
    return QStringLiteral("Tessarin %1 - %2").arg(QString::fromLatin1(kProgramVersion), purpose);
}

} // namespace tessarin
