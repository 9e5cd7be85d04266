#pragma once

#include <map>
#include <string>

namespace tessarin {

// The per-user profile: "Last Selection", "Window size" and the letterhead code. A database
// password that earlier versions kept here is only read to move it away (Kennwortspeicher.h). The window
// program keeps it in its settings file, the CLI and the tests in a small key=value file; both sit behind
// this interface.
class Profile {
public:
    virtual ~Profile() = default;

    virtual std::string value(const std::string& section, const std::string& key,
                              const std::string& fallback) const = 0;
    virtual void setValue(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual void removeValue(const std::string& section, const std::string& key) = 0;
    // Writes pending values to where they are kept; false when that failed.
    virtual bool flush() = 0;

    int intValue(const std::string& section, const std::string& key, int fallback) const;
    void setIntValue(const std::string& section, const std::string& key, int value);
};

namespace profile_keys {
inline const std::string kLastSelection = "Last Selection";
inline const std::string kBM = "BM_ID";
inline const std::string kBL = "BL_ID";
inline const std::string kAB = "AB_ID";
inline const std::string kDatabase = "Database";
inline const std::string kPassword = "Password"; // read only to move it out of the file
inline const std::string kDefaultPassword = "quappe";
} // namespace profile_keys

// Profile values in a text file of "[Section]" headers and "key=value" lines. A missing or
// unreadable file reads as empty, so a first start just works.
class KeyValueProfile : public Profile {
public:
    explicit KeyValueProfile(std::string path);

    std::string value(const std::string& section, const std::string& key,
                      const std::string& fallback) const override;
    void setValue(const std::string& section, const std::string& key, const std::string& value) override;
    void removeValue(const std::string& section, const std::string& key) override;
    bool flush() override;

private:
    std::string m_path;
    std::map<std::string, std::map<std::string, std::string>> m_values;
};

} // namespace tessarin
