#pragma once

#include "app/Profile.h"

#include <QSettings>
#include <memory>

namespace tessarin {

// The profile of the window program in Qt's settings file, ~/.config/Tessarin/Tessarin.conf:
// "Last Selection", "Window size" and the letterhead, each section a group of the file.
class SettingsProfile : public Profile {
public:
    // The user's settings file.
    SettingsProfile();
    // Another file in the same format (the tests').
    explicit SettingsProfile(const QString& path);

    std::string value(const std::string& section, const std::string& key,
                      const std::string& fallback) const override;
    void setValue(const std::string& section, const std::string& key, const std::string& value) override;
    void removeValue(const std::string& section, const std::string& key) override;
    bool flush() override;

    QString fileName() const { return m_settings->fileName(); }

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tessarin
