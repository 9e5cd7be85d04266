// A run killed at any moment of a password change leaves a master that opens with exactly one of
// the two passwords, holds everything saved, and starts again with that password.
#include "RunFixture.h"
#include "support/KilledChild.h"

#include <chrono>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// The change goes between a plain file and an encrypted one, both ways: one key derivation per
// open instead of two keeps the many starts of this test affordable.
const std::string kPasswords[2] = {"", "Kennwort nach dem Absturz"};

class PasswordCrash : public RunFixture {
protected:
    RunOptions with(const std::string& password) const {
        RunOptions given = options();
        given.password = password;
        return given;
    }
};

} // namespace

TEST_F(PasswordCrash, KilledAnywhereDuringAChangeLosesNothing) {
    const std::vector<std::string> saved{"Erste", "Zweite"};
    std::chrono::microseconds changeTime{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(with(kPasswords[0])), StartResult::Started);
        for (const std::string& name : saved) {
            CBaumassnahme baumassnahme;
            baumassnahme.Name = name;
            ASSERT_TRUE(run.db().add(baumassnahme));
            ASSERT_TRUE(run.save()); // and so an old.mdb
        }
        auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(run.changePassword(kPasswords[1]));
        ASSERT_TRUE(run.changePassword(kPasswords[0]));
        changeTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin) /
            2;
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    const int kKills = 16;
    int current = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger quiet;
            KeyValueProfile childProfile(dir.file("child.conf"));
            TessarinRun run(quiet, childProfile);
            if (run.start(with(kPasswords[current])) != StartResult::Started)
                _exit(2);
            run.saveStepHook = [&](const char* step) {
                if (std::string(step) == "password begin")
                    ready();
            };
            run.changePassword(kPasswords[1 - current]);
        });
        ASSERT_GT(child, 0);
        // Spread the kills from the first instant of the change to a little past its end.
        usleep(static_cast<useconds_t>(changeTime.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(child));

        auto before = baumassnahmeNames(dbDir() + "/Tessarin.mdb", kPasswords[current]);
        auto after = baumassnahmeNames(dbDir() + "/Tessarin.mdb", kPasswords[1 - current]);
        ASSERT_NE(before.has_value(), after.has_value()) << "the master opens with exactly one password";
        EXPECT_EQ(before ? *before : *after, saved);
        if (after)
            current = 1 - current;

        // The next start with that password works on all of it, whatever working copy it finds.
        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(with(kPasswords[current])), StartResult::Started)
            << ::testing::PrintToString(messenger.texts());
        std::vector<CBaumassnahme> baumassnahmen;
        ASSERT_TRUE(next.db().list(store::ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen));
        EXPECT_EQ(baumassnahmen.size(), saved.size());
        if (next.takenOver()) { // the child's working copy, from before its change began
            ASSERT_TRUE(next.save());
        }
        ASSERT_EQ(next.close(), CloseResult::Closed);
    }
    RecordProperty("change_microseconds", static_cast<int>(changeTime.count()));
}
