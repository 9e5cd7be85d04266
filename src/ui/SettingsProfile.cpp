/*
 * Keeps each profile value as a string in a QSettings store, where a section and a key together
 * address one entry. The default constructor opens the user's native settings for the organisation
 * and application "Tessarin"; the path constructor opens an INI file. Writes may stay pending
 * until flush() syncs them and reports whether that worked.
 */
#include "ui/SettingsProfile.h"

namespace tessarin {

namespace {

// QSettings reads a slash as a group separator, so section "Window size" with key "width" becomes
// the entry "width" inside the group "Window size".
QString keyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

SettingsProfile::SettingsProfile()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("Tessarin"), QStringLiteral("Tessarin"))) {}

SettingsProfile::SettingsProfile(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

std::string SettingsProfile::value(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    const QVariant stored = m_settings->value(keyOf(section, key));
    // An entry that was never written gives an invalid QVariant, and the caller's fallback is
    // returned instead.
    return stored.isValid() ? stored.toString().toStdString() : fallback;
}

void SettingsProfile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    m_settings->setValue(keyOf(section, key), QString::fromStdString(value));
}

void SettingsProfile::removeValue(const std::string& section, const std::string& key) {
    m_settings->remove(keyOf(section, key));
}

bool SettingsProfile::flush() {
    // sync() writes pending changes to storage; status() then reports an access or format error
    // from that write.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace tessarin
