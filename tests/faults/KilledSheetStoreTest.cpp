// The program killed while it stores a sheet: the next start takes the working copy over with
// the sheet as it was stored before or as it was being stored, never with a part of the rows.
#include "FaultFixture.h"
#include "store/SheetStore.h"
#include "support/KilledChild.h"

#include <chrono>
#include <set>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// The new sheet has ten times the old one's rows, giving the kills below a long store to land in.
constexpr int kAlteZeilen = 300;
constexpr int kNeueZeilen = 3000;

// `anzahl` rows 10 m apart, every value column `wert`.
std::vector<SheetRow> zeilen(int anzahl, float wert) {
    // Stations rise by 0.01 from 1.0, so row 2 is at 1.02 and 3000 rows end at 30.99, inside the
    // work item's 1.0 to 40.0; the second value column is wert plus 4, e.g. 9.0 for 5.0.
    std::vector<SheetRow> rows(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        SheetRow& r = rows[static_cast<size_t>(i)];
        r.punkt.Station = 1.0f + 0.01f * static_cast<float>(i);
        r.punkt.LZA = "mi";
        r.messung.Schicht[0] = wert;
        r.messung.Schicht[1] = wert + 4;
    }
    return rows;
}

class KilledSheetStore : public RunFixture {
protected:
    // The stored rows of the one sheet: their count and the set of surface values among them.
    struct Blattinhalt {
        // The defaulted == compares all three fields, so a different count of rows or points, or a
        // single stray value, tells a partial sheet from the old or new one.
        size_t zeilen = 0;
        std::set<float> werte;
        size_t punkte = 0;
        bool operator==(const Blattinhalt&) const = default;
    };
    // Only the first value column goes into werte, so a sheet whose rows all carry 5.0 there gives
    // the set {5.0}.
    static Blattinhalt inhalt(CDb& db) {
        Blattinhalt found;
        std::vector<CMessung> rows;
        EXPECT_TRUE(db.list(store::ListQuery{}, rows));
        found.zeilen = rows.size();
        for (const CMessung& row : rows)
            found.werte.insert(row.Schicht[0]);
        std::vector<CMesspunkt> points;
        EXPECT_TRUE(db.list(store::ListQuery{}, points));
        found.punkte = points.size();
        return found;
    }
    // With no sheet it gives a default CAufmassblatt instead of indexing an empty vector; the
    // EXPECTs report any count other than one.
    static CAufmassblatt einzigesBlatt(CDb& db) {
        std::vector<CAufmassblatt> sheets;
        EXPECT_TRUE(db.list(store::ListQuery{}, sheets));
        EXPECT_EQ(sheets.size(), 1u);
        return sheets.empty() ? CAufmassblatt{} : sheets[0];
    }
};

} // namespace

TEST_F(KilledSheetStore, TheNextStartHasTheOldOrTheNewSheetNeverAHalfOne) {
    Blattinhalt alt, neu;
    std::chrono::microseconds storeTime{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
        CBauleistung bauleistung;
        bauleistung.Station_Anfang = 1.0f;
        bauleistung.Station_Ende = 40.0f;
        bauleistung.Deckschicht_ID = 1;
        bauleistung.Binderschicht_ID = 1;
        ASSERT_TRUE(run.db().add(bauleistung));
        CAufmassblatt blatt;
        blatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
        blatt.LfdNr = 1;
        blatt.MessType[0] = 1;
        blatt.MessType[1] = 2;
        ASSERT_TRUE(saveSheet(run.db(), blatt, zeilen(kAlteZeilen, 4.0f)));
        // Only the old sheet reaches the master; the new one stored below stays out of it.
        ASSERT_TRUE(run.save());
        alt = inhalt(run.db());

        auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(saveSheet(run.db(), blatt, zeilen(kNeueZeilen, 5.0f)));
        storeTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        neu = inhalt(run.db());
        // The master keeps the old sheet for every kill below.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    // Rows and points both equal the row count, and every row carries the surface value it was
    // stored with.
    ASSERT_EQ(alt, (Blattinhalt{kAlteZeilen, {4.0f}, kAlteZeilen}));
    ASSERT_EQ(neu, (Blattinhalt{kNeueZeilen, {5.0f}, kNeueZeilen}));

    const int kKills = 20;
    int mitNeuemBlatt = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        // The child's start, its read of the one sheet and the building of its rows come before
        // ready(), so the delay below counts from the start of the store only.
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger quiet;
            KeyValueProfile childProfile(dir.file("child.conf"));
            TessarinRun run(quiet, childProfile);
            if (run.start(plainOptions()) != StartResult::Started)
                _exit(2);
            CAufmassblatt blatt = einzigesBlatt(run.db());
            const std::vector<SheetRow> rows = zeilen(kNeueZeilen, 5.0f);
            ready();
            if (!saveSheet(run.db(), blatt, rows))
                _exit(3);
        });
        ASSERT_GT(child, 0);
        // From the first instant of the store to a little past its end.
        usleep(static_cast<useconds_t>(storeTime.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(child));

        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(plainOptions()), StartResult::Started);
        // The next start takes over the killed child's working copy; it must be sound and hold the
        // old or the new sheet whole.
        EXPECT_TRUE(next.takenOver());
        EXPECT_EQ(integrityOf(next.db()), "ok");
        const Blattinhalt found = inhalt(next.db());
        EXPECT_TRUE(found == alt || found == neu) << found.zeilen << " rows, " << found.punkte << " points";
        mitNeuemBlatt += found == neu;
        // Declining the save keeps the master on the old sheet for the next kill.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(next.close(), CloseResult::Closed);
    }
    RecordProperty("kills_with_new_sheet", mitNeuemBlatt);
}
