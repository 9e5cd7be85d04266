#pragma once

#include <QString>
#include <string>

namespace tessarin {

// Stored texts break their lines with CR LF, as the printouts and the exchange files expect;
// Qt's text fields break them with LF.
inline QString alsAnzeige(const std::string& gespeichert) {
    return QString::fromStdString(gespeichert).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string alsGespeichert(const QString& angezeigt) {
    return QString(angezeigt).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

} // namespace tessarin
