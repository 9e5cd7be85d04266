/*
 * Tests createDatabase and checkVersion on a real file in a temporary directory. A new database
 * must open with the password it was created with, report the current version 40, and hold the
 * reference data a first start needs, with no message shown. The file tests also check that an
 * existing file is left untouched, and how version texts map to numbers and to the Current,
 * UpdatePossible and Error states.
 */
#include "dbmaint/NewDatabase.h"

#include "dbmaint/VersionCheck.h"
#include "store/CDb.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

TEST(NewDatabase, HoldsWhatAFirstStartNeeds) {
    TempDir dir;
    std::string path = dir.file("Tessarin.mdb");
    ASSERT_TRUE(createDatabase(path, "quappe").ok());
    ScriptedMessenger messenger;
    CDb db(messenger);
    // The password given to createDatabase must be given again to open the file.
    ASSERT_TRUE(db.open(path, "quappe").ok());

    VersionCheck check = checkVersion(db, messenger);
    EXPECT_EQ(check.state, VersionState::Current);
    EXPECT_EQ(check.number, 40);

    CStandard standard;
    // The standard record's IDs point into the method and place tables; each ID is followed by a
    // read to prove that the row it names exists.
    ASSERT_TRUE(db.readStandard(standard));
    CMessmethode method;
    method.Messmethode_ID = standard.Messmethode_ID;
    ASSERT_TRUE(db.read(method));
    EXPECT_EQ(method.Messmethode, "elektromagnetisch");
    COrt place;
    place.Ort_ID = standard.OrtAufmassblatt_ID;
    ASSERT_TRUE(db.read(place));
    EXPECT_EQ(place.Ort, "Musterstadt");
    EXPECT_EQ(standard.OrtAuswertung_ID, standard.OrtAufmassblatt_ID);
    EXPECT_EQ(standard.Waehrungs_ID, 1);
    // All four flags start out false.
    EXPECT_FALSE(standard.Aufm_AG || standard.Aufm_AN || standard.Ausw_AG || standard.Ausw_AN);

    std::vector<CGegenpol> poles;
    // Ordered by ID, so front and back are the first and last of exactly ten poles.
    ASSERT_TRUE(db.list(ListQuery{}.orderBy("Gegenpol_ID"), poles));
    ASSERT_EQ(poles.size(), 10u);
    EXPECT_EQ(poles.front().Gegenpol_ID, 1);
    EXPECT_EQ(poles.front().Gegenpol, "AL 30x50");
    EXPECT_EQ(poles.back().Gegenpol_ID, 10);
    EXPECT_EQ(poles.back().Gegenpol, "ST RO 30");

    CWaehrung euro;
    euro.Waehrungs_ID = 1;
    EXPECT_TRUE(db.read(euro));

    // Every asphalt edition refers to a base-course edition that exists; the fully bound
    // constructions go with the one for asphalt superstructures.
    std::vector<CZTVAData> asphalt;
    std::vector<CZTVTData> base;
    ASSERT_TRUE(db.list(ListQuery{}, asphalt));
    ASSERT_TRUE(db.list(ListQuery{}, base));
    std::map<int, std::string> baseNames;
    for (const auto& b : base)
        baseNames[b.ZTVT_ID] = b.Vorschrift;
    EXPECT_EQ(asphalt.size(), 7u);
    for (const auto& a : asphalt) {
        EXPECT_FALSE(a.eigene_Def);
        // "ZTV BEA" is skipped before the lookup, so it need not refer to any base-course edition.
        if (a.Vorschrift == "ZTV BEA")
            continue;
        ASSERT_TRUE(baseNames.count(a.def_ZTVT_ID)) << a.Vorschrift;
        // A substring match covers each fully bound edition, whatever else its name contains.
        if (a.Vorschrift.find("Vollgeb. Oberbau") != std::string::npos ||
            a.Vorschrift == "ZTV Asphalt - StB 07 (Asphaltoberbau)") {
            EXPECT_EQ(baseNames[a.def_ZTVT_ID], "ZTVT - StB 95 (Asphaltoberbau)") << a.Vorschrift;
        }
    }
    std::vector<CTPDData> tpd;
    ASSERT_TRUE(db.list(ListQuery{}, tpd));
    EXPECT_EQ(tpd.size(), 2u);

    std::vector<CLZA> schemas;
    ASSERT_TRUE(db.list(ListQuery{}, schemas));
    EXPECT_EQ(schemas.size(), 5u);

    std::vector<CBaumassnahme> baumassnahmen;
    ASSERT_TRUE(db.list(ListQuery{}, baumassnahmen));
    EXPECT_TRUE(baumassnahmen.empty());
    // No message is shown across the whole sequence of reads.
    EXPECT_TRUE(messenger.shown().empty());
}

TEST(NewDatabase, RefusesAnExistingTarget) {
    TempDir dir;
    std::string path = dir.file("vorhanden.mdb");
    // The temporary stream is destroyed, and the file closed, at the end of this statement, so
    // createDatabase finds a complete file already in place.
    std::ofstream(path) << "Inhalt";
    store::Status status = createDatabase(path, "quappe");
    EXPECT_FALSE(status.ok());
    std::ifstream in(path);
    std::string content;
    std::getline(in, content);
    // The first line must still be the original content.
    EXPECT_EQ(content, "Inhalt");
}

TEST(VersionCheck, NumbersAndStates) {
    // versionNumber joins the digits on both sides of the point: "1.7" gives 17 and "0.9" gives 9;
    // unreadable text gives 0.
    EXPECT_EQ(versionNumber("1.7"), 17);
    EXPECT_EQ(versionNumber("4.0"), 40);
    EXPECT_EQ(versionNumber("0.9"), 9);
    EXPECT_EQ(versionNumber("x"), 0);

    TempDir dir;
    std::string path = dir.file("Tessarin.mdb");
    ASSERT_TRUE(createDatabase(path, "").ok());
    ScriptedMessenger messenger;
    CDb db(messenger);
    ASSERT_TRUE(db.open(path, "").ok());
    // Overwrites the version text in every row of the Version table through a bound parameter.
    auto setVersion = [&](const char* text) {
        store::Statement st;
        ASSERT_TRUE(db.database().prepare("UPDATE \"Version\" SET \"VersNr\" = ?", st).ok());
        st.bind(1, std::string_view(text));
        ASSERT_TRUE(st.run("test").ok());
    };
    // "3.9" (39) is below the current 40, so an update is offered without any message.
    setVersion("3.9");
    EXPECT_EQ(checkVersion(db, messenger).state, VersionState::UpdatePossible);
    EXPECT_TRUE(messenger.shown().empty());
    // A newer version, and one as old as "0.9", are both errors that show the conflict text.
    for (const char* conflict : {"4.1", "0.9"}) {
        setVersion(conflict);
        messenger.clear();
        EXPECT_EQ(checkVersion(db, messenger).state, VersionState::Error);
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{kVersionConflictText});
    }
    // With no version row left, the check fails with its own read-failure message instead of the
    // conflict text.
    ASSERT_TRUE(db.database().execute("DELETE FROM \"Version\"").ok());
    messenger.clear();
    EXPECT_EQ(checkVersion(db, messenger).state, VersionState::Error);
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Versions-Informationen konnten nicht gelesen werden!"});
}
