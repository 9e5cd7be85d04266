// The sample project of examples/ is the program's own export of the sample built here, and
// it survives export, import and export again.
#include "Beispielprojekt.h"

#include "EdxFixture.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxFields.h"
#include "exchange/EdxLayout.h"

#include <cstdlib>
#include <map>

using namespace tessarin;
using namespace tessarin::test;

namespace {

using Beispielprojekt = EdxFixture;

// The line with the fields that hold identifiers of the exporting database emptied.
std::vector<std::string> withoutIdentifiers(const std::vector<std::string>& lines) {
    // Each section's begin line switches which field indices get masked: fields 0 and 1 in the
    // Aufmassblatt section, field 0 in the other listed sections. Any other line leaves the last
    // choice in force, including end lines and the Baumassnahme section. Lines before the first
    // listed begin line are masked nowhere.
    const std::map<std::string_view, std::vector<size_t>> identifierFields{
        {edx::kBauleistungSection.begin, {0}},        {edx::kObjectSection.begin, {0}},
        {edx::kAbrechnungsbereichSection.begin, {0}}, {edx::kPointSection.begin, {0}},
        {edx::kAufmassblattSection.begin, {0, 1}},    {edx::kRowSection.begin, {0}}};
    std::vector<std::string> masked;
    std::vector<size_t> fields;
    for (const std::string& line : lines) {
        // The lookup runs before the line is rebuilt, so the begin line itself is masked too. Both
        // sides of the comparison go through the same rule, so this does not change the result.
        if (auto section = identifierFields.find(line); section != identifierFields.end())
            fields = section->second;
        edx::FieldReader reader(line);
        std::string text;
        // Joining the raw fields with ";" keeps the field count and the escaped text as they were.
        // For example, "12;Los 1;3" with fields {0} becomes "#;Los 1;3".
        for (size_t i = 0; i < reader.count(); ++i)
            text += (i ? ";" : "") + (std::find(fields.begin(), fields.end(), i) != fields.end()
                                          ? std::string("#")
                                          : std::string(reader.raw(i)));
        masked.push_back(text);
    }
    return masked;
}

} // namespace

TEST_F(Beispielprojekt, TheExampleFileIsTheExportOfTheSampleProject) {
    int32_t id = buildBeispielprojekt(db);
    ASSERT_GE(id, 0);
    CDatei exported(beispielprojektPath());
    ASSERT_TRUE(edx::buildExchangeFile(db, id, exported));
    // With TESSARIN_WRITE_EXAMPLES set, the committed example is replaced by the fresh export and
    // the comparison is skipped.
    if (std::getenv("TESSARIN_WRITE_EXAMPLES")) {
        ASSERT_TRUE(exported.write());
        GTEST_SKIP() << "neu geschrieben: " << beispielprojektPath();
    }
    CDatei committed(beispielprojektPath());
    ASSERT_TRUE(committed.read()) << beispielprojektPath();
    EXPECT_EQ(committed.lines(), exported.lines());
}

TEST_F(Beispielprojekt, ImportIntoAnEmptyDatabaseAndExportGivesTheSameBytes) {
    CDatei file(beispielprojektPath());
    ASSERT_TRUE(file.read());
    edx::ImportResult result = importFile(file);
    ASSERT_EQ(result.outcome, edx::ImportOutcome::Imported) << ::testing::PrintToString(messenger.texts());
    EXPECT_TRUE(messenger.shown().empty());
    std::string original;
    // The file read from disk is turned back into bytes, so the export must match the encoding and
    // line ends as well as the text.
    ASSERT_TRUE(file.toBytes(original));
    EXPECT_EQ(exportBytes(result.baumassnahmeId), original);
}

TEST_F(Beispielprojekt, ExportImportExportDiffersOnlyInTheIdentifiers) {
    // Other records hold the identifiers the sample had, so the import must choose new ones.
    CBaumassnahme other;
    other.Name = "vorhanden";
    CBauleistung bauleistung;
    CAufmassblatt aufmassblatt;
    CAbrBereich area;
    // These records take identifiers in each table the sample uses, so the imported records must
    // get other ones.
    ASSERT_TRUE(db.add(other) && db.add(bauleistung) && db.add(aufmassblatt) && db.add(area));
    CDatei file(beispielprojektPath());
    ASSERT_TRUE(file.read());
    edx::ImportResult result = importFile(file);
    ASSERT_EQ(result.outcome, edx::ImportOutcome::Imported);

    std::vector<std::string> again = exportLines(result.baumassnahmeId);
    // Unmasked, the lines must differ, which shows that new identifiers were chosen. Masked, they
    // must be equal, which shows that nothing else changed.
    EXPECT_NE(again, file.lines());
    EXPECT_EQ(withoutIdentifiers(again), withoutIdentifiers(file.lines()));
}
