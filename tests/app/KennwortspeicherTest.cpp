// Where the start password comes from, and a password left in the settings file.
#include "app/Kennwortspeicher.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace tessarin;

namespace {

// A keyring in memory. da says whether it is available and is also the result of writing or
// deleting, which change inhalt either way.
class Schluesselbund : public Kennwortspeicher {
public:
    bool da = true;
    std::optional<std::string> inhalt;

    bool verfuegbar() override { return da; }
    std::optional<std::string> lesen() override { return inhalt; }
    bool schreiben(const std::string& kennwort) override {
        inhalt = kennwort;
        return da;
    }
    bool loeschen() override {
        inhalt.reset();
        return da;
    }
};

} // namespace

TEST(Kennwortspeicher, StartPasswordAndMoveOutOfTheSettingsFile) {
    struct Case {
        const char* name;
        bool keyring; // a keyring is there
        std::optional<std::string> inKeyring;
        std::string inFile; // "" for none
        const char* environment;
        std::string expected;
        std::optional<std::string> keyringAfter;
    } cases[] = {
        {"nothing anywhere", true, {}, "", nullptr, "quappe", {}},
        {"from the keyring", true, "bund", "", nullptr, "bund", "bund"},
        {"environment first", true, "bund", "", "umwelt", "umwelt", "bund"},
        {"file moves to the keyring", true, {}, "datei", nullptr, "datei", "datei"},
        {"keyring wins over the file", true, "bund", "datei", nullptr, "bund", "bund"},
        {"file without keyring serves once", false, {}, "datei", nullptr, "datei", {}},
    };
    // The environment comes before the keyring and the keyring before the file. A file password
    // moves into an available keyring; without one it is used only this time. With nothing found
    // the default "quappe" is used. In every case the file loses its password entry and keeps the
    // rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.file("profil.conf");
        KeyValueProfile profile(path);
        profile.setValue("Last Selection", "BM_ID", "3");
        // A password line is written to the file only when the case has one.
        if (!c.inFile.empty())
            profile.setValue(profile_keys::kDatabase, profile_keys::kPassword, c.inFile);
        ASSERT_TRUE(profile.flush());
        Schluesselbund keyring;
        keyring.da = c.keyring;
        keyring.inhalt = c.inKeyring;

        EXPECT_EQ(startKennwort(profile, &keyring, c.environment), c.expected);
        EXPECT_EQ(keyring.inhalt, c.keyringAfter);
        // The file is read back as raw text so that no "Password" entry may survive anywhere in
        // it.
        std::ifstream in(path);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(text.find("Password"), std::string::npos) << text;
        EXPECT_EQ(KeyValueProfile(path).intValue("Last Selection", "BM_ID", -1), 3); // the rest stays
    }
}

// Storing the default password deletes any stored one instead. An unavailable keyring or a null
// pointer gives false.
TEST(Kennwortspeicher, OnlyAPasswordOtherThanTheDefaultIsKept) {
    Schluesselbund keyring;
    EXPECT_TRUE(kennwortMerken(&keyring, "geheim"));
    EXPECT_EQ(keyring.inhalt, "geheim");
    EXPECT_TRUE(kennwortMerken(&keyring, "quappe"));
    EXPECT_EQ(keyring.inhalt, std::nullopt);
    keyring.da = false;
    EXPECT_FALSE(kennwortMerken(&keyring, "geheim"));
    EXPECT_FALSE(kennwortMerken(nullptr, "geheim"));
}
