// Export through the database: the order of sections and records, the overwrite question and
// a failed write.
#include "exchange/EdxExport.h"

#include "EdxFixture.h"
#include "exchange/EdxFields.h"
#include "exchange/EdxLayout.h"

#include <filesystem>
#include <fstream>

using namespace tessarin;
using namespace tessarin::test;
using edx::ExportResult;

namespace {

// Stores records out of file order. The billing areas have LfdNr_von 30 before 10, the
// Aufmassblatt of the second lot comes before that of the first, and rows are stored as 3, 1, 2.
class EdxExport : public EdxFixture {
protected:
    // A project whose records were stored out of the order in which the file lists them.
    void SetUp() override {
        EdxFixture::SetUp();
        baumassnahme.Name = "Straße Süd 1";
        ASSERT_TRUE(db.add(baumassnahme));
        for (int i = 0; i < 2; ++i) {
            CBauleistung bauleistung;
            bauleistung.Baumassnahme_ID = baumassnahme.Baumassnahme_ID;
            bauleistung.Name = "Los " + std::to_string(i + 1);
            ASSERT_TRUE(db.add(bauleistung));
            bauleistungen.push_back(bauleistung.Bauleistung_ID);
        }
        for (float from : {30.0f, 10.0f}) {
            CAbrBereich area;
            area.Bauleistung_ID = bauleistungen[1];
            area.LfdNr_von = from;
            ASSERT_TRUE(db.add(area));
        }
        CAufmassblatt aufmassblatt;
        aufmassblatt.Bauleistung_ID = bauleistungen[1];
        ASSERT_TRUE(db.add(aufmassblatt));
        // Resetting the identifier to kNoId makes add assign a new one. This copy belongs to the
        // first lot although it is stored later.
        CAufmassblatt first = aufmassblatt;
        first.Aufmassblatt_ID = kNoId;
        first.Bauleistung_ID = bauleistungen[0];
        ASSERT_TRUE(db.add(first));
        for (float number : {3.0f, 1.0f, 2.0f}) {
            CMessung row;
            row.Aufmassblatt_ID = aufmassblatt.Aufmassblatt_ID;
            row.LfdNr = number;
            ASSERT_TRUE(db.add(row));
        }
    }

    CBaumassnahme baumassnahme;
    std::vector<int32_t> bauleistungen;
};

// Keeps section marker lines whole and reduces every other line to one field. That makes the order
// of the records visible in a single list.
std::vector<std::string> firstFields(const std::vector<std::string>& lines, size_t field) {
    std::vector<std::string> fields;
    for (const std::string& line : lines)
        fields.emplace_back(line.front() == '[' ? line : std::string(edx::FieldReader(line).raw(field)));
    return fields;
}

} // namespace

TEST_F(EdxExport, SectionsAndRecordsComeInTheirOrder) {
    std::vector<std::string> lines = exportLines(baumassnahme.Baumassnahme_ID);
    // Lots come by name, and rows come by LfdNr as 1.0, 2.0, 3.0 although stored 3, 1, 2. The two
    // billing areas are empty in field 1 and are checked by field 5 below.
    EXPECT_EQ(firstFields(lines, 1), (std::vector<std::string>{"[Version: Tessarin 2.6.23]",
                                                               "[**BEGIN BAUMASSNAHME**]",
                                                               "", // field 1: AG1
                                                               "[**END BAUMASSNAHME**]",
                                                               "[**BEGIN BAULEISTUNGEN**]",
                                                               "Los 1",
                                                               "Los 2",
                                                               "[**END BAULEISTUNGEN**]",
                                                               "[**BEGIN OBJEKTE**]",
                                                               "[**END OBJEKTE**]",
                                                               "[**BEGIN ABRBEREICHE**]",
                                                               "",
                                                               "",
                                                               "[**END ABRBEREICHE**]",
                                                               "[**BEGIN MESSPUNKTE**]",
                                                               "[**END MESSPUNKTE**]",
                                                               "[**BEGIN AUFMASSBLAETTER**]",
                                                               "1",
                                                               "0",
                                                               "[**END AUFMASSBLAETTER**]",
                                                               "[**BEGIN MESSUNGEN**]",
                                                               "1.0",
                                                               "2.0",
                                                               "3.0",
                                                               "[**END MESSUNGEN**]"}));
    EXPECT_EQ(edx::FieldReader(lines[11]).raw(5), "10.0"); // billing areas by LfdNr_von
    EXPECT_EQ(edx::FieldReader(lines[12]).raw(5), "30.0");
}

TEST_F(EdxExport, AnExistingFileIsOnlyReplacedWhenTheUserAgrees) {
    // The proposed name turns "Straße Süd 1" into "Strasse_Sued_1.edx".
    const std::string path = dir.file(edx::proposedFileName(baumassnahme.Name));
    EXPECT_EQ(path, dir.file("Strasse_Sued_1.edx"));
    // The old file holds three bytes, so a size of 3 later shows that it was left alone.
    std::ofstream(path) << "alt";
    messenger.answerNext(Question::OverwriteFile, Answer::No);
    // Answering No asks exactly one question and cancels without touching the file.
    EXPECT_EQ(edx::exportBaumassnahme(db, messenger, baumassnahme.Baumassnahme_ID, path),
              ExportResult::Cancelled);
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datei existiert bereits. Soll sie überschrieben werden?\n"});
    EXPECT_EQ(std::filesystem::file_size(path), 3u);

    messenger.answerNext(Question::OverwriteFile, Answer::Yes);
    // Answering Yes replaces the file with the same lines the in-memory export gives.
    EXPECT_EQ(edx::exportBaumassnahme(db, messenger, baumassnahme.Baumassnahme_ID, path),
              ExportResult::Written);
    CDatei written(path);
    ASSERT_TRUE(written.read());
    EXPECT_EQ(written.lines(), exportLines(baumassnahme.Baumassnahme_ID));
}

TEST_F(EdxExport, AFailedWriteIsReportedAndAMissingProjectWritesNothing) {
    const std::string path = dir.file("fehlt/x.edx");
    // The target directory does not exist, so writing fails and one warning is shown.
    EXPECT_EQ(edx::exportBaumassnahme(db, messenger, baumassnahme.Baumassnahme_ID, path),
              ExportResult::Failed);
    ASSERT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(messenger.shown()[0].text, "Fehler beim Speichern der DB");
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);

    messenger.clear();
    // For a project that cannot be read, no file is created.
    EXPECT_EQ(edx::exportBaumassnahme(db, messenger, 42, dir.file("x.edx")), ExportResult::Failed);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Die Baumaßnahme 42 konnte nicht gelesen werden."});
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.edx")));
}
