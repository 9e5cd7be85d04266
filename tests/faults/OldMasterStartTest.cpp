// A master that cannot be opened, with the state of the Save before in old.mdb: the start offers
// it, Yes puts the damaged master aside and starts on old.mdb, No ends as before, and an old.mdb
// that is damaged too leaves every file as it was.
#include "app/RunFixture.h"
#include "support/FileBytes.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

const char* const kCannotOpen =
    "Die Datenbank konnte nicht geöffnet werden!\nDie Anwendung wird daher geschlossen!";

void overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class OldMasterStart : public RunFixture {
protected:
    // Two Saves: old.mdb holds "Erste", the master "Erste" and "Zweite" until it is damaged.
    void SetUp() override {
        saveBaumassnahme("Erste");
        saveBaumassnahme("Zweite");
        ASSERT_EQ(baumassnahmeNames(old()), (std::vector<std::string>{"Erste"}));
        overwrite(master(), kDamaged);
        messenger.clear();
    }
    std::string master() const { return dbDir() + "/Tessarin.mdb"; }
    std::string old() const { return dbDir() + "/old.mdb"; }
    std::string damaged() const { return master() + ".defekt"; }
    std::string question() const {
        return "Die Datenbank " + master() +
               " konnte nicht geöffnet werden!\n\nSoll der Stand der letzten Sicherung (old.mdb) geöffnet "
               "werden?";
    }
    bool asked() const {
        for (const auto& shown : messenger.shown())
            if (shown.question == Question::OpenOldMaster)
                return shown.text == question();
        return false;
    }

    const std::string kDamaged = "Dies ist keine Datenbank mehr." + std::string(5000, '\0');
};

} // namespace

TEST_F(OldMasterStart, YesKeepsTheDamagedMasterAsDefektAndStartsOnOldMdb) {
    // An earlier damaged master keeps its name; this one takes the next.
    overwrite(damaged(), "frueher");
    messenger.answerNext(Question::OpenOldMaster, Answer::Yes);
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    EXPECT_TRUE(asked());
    EXPECT_FALSE(messenger.sawText(kCannotOpen));
    EXPECT_EQ(fileBytes(damaged()), "frueher");
    EXPECT_EQ(fileBytes(damaged() + ".2"), kDamaged);
    EXPECT_EQ(fileBytes(master()), fileBytes(old()));
    std::vector<CBaumassnahme> baumassnahmen;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, baumassnahmen));
    ASSERT_EQ(baumassnahmen.size(), 1u);
    EXPECT_EQ(baumassnahmen[0].Name, "Erste");

    // The run works on as on any master: the next Save makes the new one.
    CBaumassnahme dritte;
    dritte.Name = "Dritte";
    ASSERT_TRUE(run.db().add(dritte));
    ASSERT_TRUE(run.save());
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_EQ(baumassnahmeNames(master()), (std::vector<std::string>{"Erste", "Dritte"}));
    EXPECT_EQ(fileBytes(damaged() + ".2"), kDamaged);
}

TEST_F(OldMasterStart, NoOrADamagedOldMdbEndsTheStartAndChangesNoFile) {
    struct Fall {
        const char* name;
        Answer answer;
        bool oldDamaged;
    };
    const Fall faelle[] = {
        {"No", Answer::No, false},
        {"Yes with old.mdb damaged too", Answer::Yes, true},
    };
    const std::string soundOld = fileBytes(old());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.oldDamaged)
            overwrite(old(), "auch kaputt" + std::string(3000, 'x'));
        const std::string oldBefore = fileBytes(old());
        messenger.clear();
        messenger.answerNext(Question::OpenOldMaster, fall.answer);
        TessarinRun run(messenger, profile);
        EXPECT_EQ(run.start(options()), StartResult::Failed);
        EXPECT_TRUE(asked());
        ASSERT_FALSE(messenger.texts().empty());
        EXPECT_EQ(messenger.texts().back(), kCannotOpen);
        EXPECT_EQ(fileBytes(master()), kDamaged);
        EXPECT_EQ(fileBytes(old()), oldBefore);
        EXPECT_FALSE(fs::exists(damaged()));
        EXPECT_FALSE(fs::exists(dbDir() + "/temp.mdb"));
    }
    EXPECT_NE(fileBytes(old()), soundOld);
}

TEST_F(OldMasterStart, WithoutOldMdbNothingIsOffered) {
    fs::remove(old());
    TessarinRun run(messenger, profile);
    EXPECT_EQ(run.start(options()), StartResult::Failed);
    EXPECT_FALSE(asked());
    EXPECT_EQ(messenger.texts().back(), kCannotOpen);
    EXPECT_EQ(fileBytes(master()), kDamaged);
}
