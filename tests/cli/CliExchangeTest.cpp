// import-edx and export-edx with the sample project.
#include "cli/CliOptions.h"
#include "support/CliFixture.h"
#include "support/FileBytes.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace tessarin;
using namespace tessarin::cli;

namespace {

// The sample project, also used as the exact expected export.
const std::string kSample = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";

// Adds nothing to CliFixture. Each test starts from its empty data directory.
class CliExchange : public test::CliFixture {
protected:
};

} // namespace

TEST_F(CliExchange, ImportAndExportFollowTheFlags) {
    Result first = cli({"--json", "import-edx", kSample});
    ASSERT_EQ(first.code, kExitDone) << first.err;
    // The first import into an empty data directory gets project id 0.
    EXPECT_EQ(first.out, "{\"project_id\": 0}\n");

    // Importing the same name again stops with the conflict and a hint at --rename and --replace.
    Result conflict = cli({"import-edx", kSample});
    EXPECT_EQ(conflict.code, kExitFailed);
    EXPECT_EQ(conflict.err,
              "Fehler: Namenskonflikt bei Import: Eine vorhandene Baumaßnahme hat den gleichen Namen wie "
              "die Baumaßnahme, die importiert werden soll ('B 27 Ortsdurchfahrt Süd').\n"
              "Der Import wird abgebrochen.\n"
              "Hinweis: Mit --rename NAME wird sie unter einem anderen Namen importiert, mit --replace "
              "ersetzt sie die vorhandene.\n");
    // --replace keeps id 0 for the replacing project.
    Result replaced = cli({"import-edx", "--replace", kSample});
    EXPECT_EQ(replaced.code, kExitDone) << replaced.err;
    EXPECT_EQ(replaced.out, "Importierte Baumaßnahme: 0\n");
    // --rename adds the project under id 1. Reusing that new name conflicts in the same way.
    Result renamed = cli({"--json", "import-edx", kSample, "--rename", "B 27 Kopie"});
    EXPECT_EQ(renamed.out, "{\"project_id\": 1}\n");
    EXPECT_EQ(cli({"import-edx", kSample, "--rename", "B 27 Kopie"}).code, kExitFailed); // taken as well

    const std::string target = dir.file("Export.edx");
    Result exported = cli({"--json", "export-edx", "0", target});
    ASSERT_EQ(exported.code, kExitDone) << exported.err;
    EXPECT_EQ(exported.out, "{\"path\": \"" + target + "\"}\n");
    // Exporting the imported project gives back the sample byte for byte.
    EXPECT_EQ(test::fileBytes(target), test::fileBytes(kSample));
    // Without --force, an existing target is refused and the overwrite question is answered No.
    Result refused = cli({"export-edx", "0", target});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_EQ(refused.err,
              "Frage: Die Datei existiert bereits. Soll sie überschrieben werden? (Antwort: Nein)\n");
    EXPECT_EQ(cli({"export-edx", "1", target, "--force"}).code, kExitDone);

    // A non-numeric id, and --rename together with --replace, are usage errors.
    EXPECT_EQ(cli({"export-edx", "x", target}).code, kExitUsage);
    EXPECT_EQ(cli({"import-edx", kSample, "--rename", "a", "--replace"}).code, kExitUsage);
    // A missing file is reported as not being an export file.
    Result notAFile = cli({"import-edx", dir.file("fehlt.edx")});
    EXPECT_EQ(notAFile.code, kExitFailed);
    EXPECT_EQ(notAFile.err, "Warnung: Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"
                            "und kann daher nicht importiert werden!\n");
}

TEST_F(CliExchange, FixSchemaAnswersTheSchemaQuestion) {
    // The sample with its first point's position removed.
    std::string bytes = test::fileBytes(kSample);
    // Blanks the position field of the first point, so it no longer fits the schema "li ; mi ;
    // re".
    const std::string firstPoint = "\r\n0;1.0;12.000;li;";
    bytes.replace(bytes.find(firstPoint), firstPoint.size(), "\r\n0;1.0;12.000;;");
    const std::string file = dir.file("ohne_LZA.edx");
    std::ofstream(file, std::ios::binary) << bytes;

    const std::string question =
        "Frage: Ungültige Lage zur Achse in der Baumassnahme 'Los 1: Fahrbahn km 12,000 - "
        "13,000': 'li ; mi ; re'\nKorrektur auf: 'X ; mi ; re ; li' ?";
    // Without --fix-schema the schema question is answered No, and the import still ends as done.
    Result cautious = cli({"import-edx", file});
    EXPECT_EQ(cautious.code, kExitDone);
    EXPECT_EQ(cautious.err, question + " (Antwort: Nein)\n");
    // Renamed because the first import already took the project's name. --fix-schema answers Yes.
    Result fixed = cli({"import-edx", file, "--rename", "korrigiert", "--fix-schema"});
    EXPECT_EQ(fixed.code, kExitDone);
    EXPECT_EQ(fixed.err, question + " (Antwort: Ja)\n");
}
