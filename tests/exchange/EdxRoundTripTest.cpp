// Export and import through a real database: identifiers, reference entries, name conflicts.
#include "Beispielprojekt.h"
#include "EdxFixture.h"
#include "exchange/EdxExport.h"

#include <algorithm>

using namespace tessarin;
using namespace tessarin::test;
using edx::ImportOutcome;

namespace {

// Fixture that builds the sample project into the database before every test; a negative
// identifier from buildBeispielprojekt is a fatal SetUp failure, so the test body does not run on
// a failed build.
class EdxRoundTrip : public EdxFixture {
protected:
    void SetUp() override {
        EdxFixture::SetUp();
        sample = buildBeispielprojekt(db);
        ASSERT_GE(sample, 0);
    }

    // Identifier of the sample project; it keeps kNoId until SetUp has stored the project.
    int32_t sample = kNoId;
};

// Turns each row into one float through get, keeping row order, so two row lists can be compared
// on one field alone, such as the LfdNr sequence of objects.
template <class Rec, class Get> std::vector<float> numbers(const std::vector<Rec>& rows, Get get) {
    std::vector<float> values;
    for (const Rec& row : rows)
        values.push_back(static_cast<float>(get(row)));
    return values;
}

} // namespace

// Rename path: the copy must get fresh identifiers at every level, while each reference entry in
// the file is matched to one already stored, so the reference counts stay as they were.
TEST_F(EdxRoundTrip, ARenamedImportGetsNewIdentifiersAndFindsEveryReferenceAgain) {
    const std::string file = exportBytes(sample);
    const std::vector<size_t> referencesBefore = referenceCounts();
    // Set after the export, so a copy stamped 1800000000 shows that the import uses the current
    // clock and not the times stored in the file.
    clock = 1800000000;
    decider.renameTo("B 27 Ortsdurchfahrt Süd (Kopie)");
    edx::ImportResult result = importBytes(file);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported) << ::testing::PrintToString(messenger.texts());
    // The decider is asked exactly once, with the stored name, so the new name "(Kopie)" raises no
    // second conflict.
    EXPECT_EQ(decider.asked, std::vector<std::string>{"B 27 Ortsdurchfahrt Süd"});
    EXPECT_TRUE(messenger.shown().empty()) << messenger.texts().front();
    EXPECT_EQ(referenceCounts(), referencesBefore);

    CBaumassnahme original, copy;
    original.Baumassnahme_ID = sample;
    copy.Baumassnahme_ID = result.baumassnahmeId;
    ASSERT_TRUE(db.read(original));
    ASSERT_TRUE(db.read(copy));
    EXPECT_NE(copy.Baumassnahme_ID, original.Baumassnahme_ID);
    EXPECT_EQ(copy.Name, "B 27 Ortsdurchfahrt Süd (Kopie)");
    EXPECT_EQ(copy.angelegt_am, 1800000000);
    EXPECT_EQ(copy.Auftraggeber_ID, original.Auftraggeber_ID);
    EXPECT_EQ(copy.Bemerkungen, original.Bemerkungen);

    // Both lists are ordered by identifier, so pairing them by index assumes the copies were
    // inserted in the order of the originals.
    auto bauleistungen = where<CBauleistung>("Baumassnahme_ID", sample, "Bauleistung_ID");
    auto copies = where<CBauleistung>("Baumassnahme_ID", copy.Baumassnahme_ID, "Bauleistung_ID");
    ASSERT_EQ(copies.size(), bauleistungen.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        const CBauleistung &w = bauleistungen[i], &c = copies[i];
        EXPECT_NE(c.Bauleistung_ID, w.Bauleistung_ID);
        // The expected copy is the original with only its two identifiers changed and both
        // timestamps set to the import clock; every other field must survive unchanged.
        CBauleistung expected = w;
        expected.Bauleistung_ID = c.Bauleistung_ID;
        expected.Baumassnahme_ID = c.Baumassnahme_ID;
        expected.angelegt_am = expected.geaendert_am = 1800000000;
        EXPECT_EQ(c, expected);

        auto points = where<CMesspunkt>("Bauleistung_ID", w.Bauleistung_ID, "LfdNr");
        auto pointCopies = where<CMesspunkt>("Bauleistung_ID", c.Bauleistung_ID, "LfdNr");
        ASSERT_EQ(pointCopies.size(), points.size());
        for (size_t p = 0; p < points.size(); ++p) {
            // The original point is moved onto the copy's work item before comparing, so any other
            // difference fails the check.
            points[p].Bauleistung_ID = c.Bauleistung_ID;
            EXPECT_EQ(pointCopies[p], points[p]);
        }
        // Objects are compared only by their LfdNr sequence, read through numbers().
        auto get = [](const auto& r) { return r.LfdNr; };
        EXPECT_EQ(numbers(where<CBLObjekt>("Bauleistung_ID", c.Bauleistung_ID, "LfdNr"), get),
                  numbers(where<CBLObjekt>("Bauleistung_ID", w.Bauleistung_ID, "LfdNr"), get));

        auto areas = where<CAbrBereich>("Bauleistung_ID", w.Bauleistung_ID, "AbrBer_ID");
        auto areaCopies = where<CAbrBereich>("Bauleistung_ID", c.Bauleistung_ID, "AbrBer_ID");
        ASSERT_EQ(areaCopies.size(), areas.size());
        for (size_t a = 0; a < areas.size(); ++a) {
            // Billing areas get new identifiers but keep their client and their last running
            // number.
            EXPECT_NE(areaCopies[a].AbrBer_ID, areas[a].AbrBer_ID);
            EXPECT_EQ(areaCopies[a].Auftraggeber_ID, areas[a].Auftraggeber_ID);
            EXPECT_EQ(areaCopies[a].LfdNr_bis, areas[a].LfdNr_bis);
        }

        auto aufmassblaetter = where<CAufmassblatt>("Bauleistung_ID", w.Bauleistung_ID, "Aufmassblatt_ID");
        auto aufmassblattCopies = where<CAufmassblatt>("Bauleistung_ID", c.Bauleistung_ID, "Aufmassblatt_ID");
        ASSERT_EQ(aufmassblattCopies.size(), aufmassblaetter.size());
        for (size_t s = 0; s < aufmassblaetter.size(); ++s) {
            // Sheets are checked field by field: a new identifier, the same device type, the first
            // Gegenpol entry and the running number.
            EXPECT_NE(aufmassblattCopies[s].Aufmassblatt_ID, aufmassblaetter[s].Aufmassblatt_ID);
            EXPECT_EQ(aufmassblattCopies[s].GeraeteTyp_ID, aufmassblaetter[s].GeraeteTyp_ID);
            EXPECT_EQ(aufmassblattCopies[s].Gegenpol[0], aufmassblaetter[s].Gegenpol[0]);
            EXPECT_EQ(aufmassblattCopies[s].LfdNr, aufmassblaetter[s].LfdNr);
            auto rows = where<CMessung>("Aufmassblatt_ID", aufmassblaetter[s].Aufmassblatt_ID, "LfdNr");
            auto rowCopies =
                where<CMessung>("Aufmassblatt_ID", aufmassblattCopies[s].Aufmassblatt_ID, "LfdNr");
            ASSERT_EQ(rowCopies.size(), rows.size());
            for (size_t r = 0; r < rows.size(); ++r) {
                // Same trick as for the points: the original row is moved onto the copied sheet,
                // so the whole row must otherwise match.
                rows[r].Aufmassblatt_ID = aufmassblattCopies[s].Aufmassblatt_ID;
                EXPECT_EQ(rowCopies[r], rows[r]);
            }
        }
    }
    // The cycle path had no deduction settings; its copy gets those of a new record.
    EXPECT_EQ(all<CAbzugsberechnung>().size(), 3u);
}

// A work item with no reference entries is added before the export. Importing the file twice must
// then add exactly one reference row, at index 4 of referenceCounts.
TEST_F(EdxRoundTrip, ImportingTwiceAddsOnlyTheBlankDeviceTypeOfAWorkItemWithoutDevice) {
    CBauleistung bare; // names no reference entry at all: every text of its line is empty
    bare.Baumassnahme_ID = sample;
    bare.Name = "ohne Gerät";
    // Added after SetUp, so the export that follows includes it next to the sample's work items.
    ASSERT_TRUE(db.add(bare));
    const std::string file = exportBytes(sample);

    decider.renameTo("Kopie 1");
    ASSERT_EQ(importBytes(file).outcome, ImportOutcome::Imported);
    std::vector<size_t> first = referenceCounts();
    decider.renameTo("Kopie 2");
    ASSERT_EQ(importBytes(file).outcome, ImportOutcome::Imported);
    std::vector<size_t> second = referenceCounts();

    // Empty device texts never equal the blank type an earlier import stored.
    EXPECT_EQ(second[4], first[4] + 1);
    // The blank device type is stored as a single space, and it is the last device type row.
    EXPECT_EQ(all<CGeraetetyp>().back().Geraetetyp, " ");
    // With index 4 set back, every other count must match, so the second import reused all other
    // reference entries.
    second[4] = first[4];
    EXPECT_EQ(second, first);
}

// Replace path: the stored project is deleted and the file takes its place. Point and measurement
// counts must match the counts from before the import, and exporting the result must reproduce the
// file.
TEST_F(EdxRoundTrip, ReplacingDeletesTheStoredProjectAndLeavesNothingOfItBehind) {
    const std::string file = exportBytes(sample);
    // Counted before the import; after replacing, these counts must be reached again, not doubled.
    const size_t points = all<CMesspunkt>().size(), rows = all<CMessung>().size();
    decider.replace();
    edx::ImportResult result = importBytes(file);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported) << ::testing::PrintToString(messenger.texts());
    auto baumassnahmen = all<CBaumassnahme>();
    ASSERT_EQ(baumassnahmen.size(), 1u);
    // Only one project remains, and it is the imported one.
    EXPECT_EQ(baumassnahmen[0].Baumassnahme_ID, result.baumassnahmeId);
    // The work items take the identifiers of the deleted ones, but not their old rows.
    EXPECT_EQ(all<CMesspunkt>().size(), points);
    EXPECT_EQ(all<CMessung>().size(), rows);
    EXPECT_EQ(all<CAbzugsberechnung>().size(), 2u);
    // A byte-for-byte equal export shows that the replace round trip keeps everything the file
    // carries.
    EXPECT_EQ(exportBytes(result.baumassnahmeId), file);
}

// Three answers are queued. The unchanged name is refused with a message, and the decider is asked
// again with the same name. "Kopie" belongs to another project, so the decider is asked again
// without a message, and "Kopie 2" is accepted.
TEST_F(EdxRoundTrip, RenamingLooksForConflictsAgainAndTheSameNameIsRefused) {
    CBaumassnahme other;
    other.Name = "Kopie";
    ASSERT_TRUE(db.add(other));
    const std::string file = exportBytes(sample);
    decider.renameTo("B 27 Ortsdurchfahrt Süd"); // unchanged
    decider.renameTo("Kopie");                   // taken as well
    decider.renameTo("Kopie 2");
    edx::ImportResult result = importBytes(file);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported);
    EXPECT_EQ(decider.asked,
              (std::vector<std::string>{"B 27 Ortsdurchfahrt Süd", "B 27 Ortsdurchfahrt Süd", "Kopie"}));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Der Name der zu importierenden Baumaßnahme muss sich\n"
                                       "vom Namen der vorhandenen Baumaßnahme unterscheiden!"});
    CBaumassnahme imported;
    imported.Baumassnahme_ID = result.baumassnahmeId;
    ASSERT_TRUE(db.read(imported));
    EXPECT_EQ(imported.Name, "Kopie 2");
    EXPECT_EQ(imported.Baumassnahme_ID, 2); // the smallest identifier no project uses
}

TEST_F(EdxRoundTrip, CancellingTheConflictLeavesTheDatabaseAsItWas) {
    std::vector<std::string> lines = exportLines(sample);
    // A client that the database does not know yet; it is resolved before the name is checked.
    const std::string known = "Regierungspräsidium Tübingen";
    lines[2].replace(lines[2].find(known), known.size(), "Landratsamt Biberach");
    CDatei file = fileOf(lines);
    // Reset so the final isChanged check sees only what the cancelled import left.
    db.setChanged(false);
    const std::vector<size_t> before = referenceCounts();
    // The decider has no queued answer here, and the import reports Cancelled.
    EXPECT_EQ(importFile(file).outcome, ImportOutcome::Cancelled);
    EXPECT_EQ(decider.asked, std::vector<std::string>{"B 27 Ortsdurchfahrt Süd"});
    EXPECT_EQ(referenceCounts(), before);
    EXPECT_EQ(all<CBaumassnahme>().size(), 1u);
    EXPECT_FALSE(db.isChanged());
    EXPECT_TRUE(messenger.shown().empty());
}
