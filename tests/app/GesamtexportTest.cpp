// Every project into one folder: file names that every file system takes, unique, and one
// question before files there are replaced.
#include "app/Gesamtexport.h"

#include "RunFixture.h"
#include "support/FileBytes.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

// Each name's expected file sits at the same index. All names go in as one list, so later cases
// also show how a clash with an earlier result gets a numeric suffix.
TEST(Exportdateinamen, SafeOnEveryFileSystemAndUniqueWhateverTheCase) {
    struct Fall {
        const char* name;
        const char* datei;
    };
    static constexpr Fall kFaelle[] = {
        {"Straße Süd 1", "Strasse_Sued_1.edx"},
        {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij.edx"},
        {"Tab\tund\x01Steuer\x7f", "TabundSteuer.edx"},
        {"", "Baumassnahme.edx"},
        {"???", "Baumassnahme_2.edx"},
        {"...Punkte...", "Punkte.edx"},
        {"CON", "CON_.edx"},
        {"nul.Kopie", "nul_.Kopie.edx"},
        {"com7", "com7_.edx"},
        {"LPT1", "LPT1_.edx"},
        {"COM10", "COM10.edx"},
        {"Auxiliar", "Auxiliar.edx"},
        {"A B", "A_B.edx"},
        {"a_b", "a_b_2.edx"},
        {"A_B_2", "A_B_2_2.edx"},
    };
    std::vector<std::string> namen, erwartet;
    for (const Fall& fall : kFaelle) {
        namen.emplace_back(fall.name);
        erwartet.emplace_back(fall.datei);
    }
    // Cut to 100 bytes, never inside a two-byte "§".
    const std::string lang(150, 'x'), fastLang(99, 'y');
    // A 150-byte name keeps its first 100 bytes.
    namen.push_back(lang);
    erwartet.push_back(lang.substr(0, 100) + ".edx");
    // 99 bytes plus the two-byte "§" make 101, and a cut at 100 would split the character, so the
    // whole character is dropped and 99 bytes remain.
    namen.push_back(fastLang + "§");
    erwartet.push_back(fastLang + ".edx");
    // The list is compared as a whole because each result depends on the names before it.
    EXPECT_EQ(exportDateinamen(namen), erwartet);
}

using Gesamtexport = RunFixture;

TEST_F(Gesamtexport, ExistingFilesAreReplacedOnlyAfterOneYesForAll) {
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
    // "nord" differs from "Nord" only in case, so its file becomes nord_2.edx.
    for (const char* name : {"Nord", "Süd", "nord"}) {
        CBaumassnahme b;
        b.Name = name;
        ASSERT_TRUE(run.db().add(b));
    }
    const std::string ordner = dir.file("export/neu");
    std::vector<Exportdatei> geschrieben;
    // The first export into a folder that does not exist yet writes all three files without asking
    // anything.
    ASSERT_TRUE(alleBaumassnahmenExportieren(run.db(), messenger, ordner, geschrieben));
    ASSERT_EQ(geschrieben.size(), 3u);
    // The written files keep the order of the projects.
    EXPECT_EQ(geschrieben[1].baumassnahmeId, 1);
    EXPECT_EQ(geschrieben[2].pfad, ordner + "/nord_2.edx");
    EXPECT_TRUE(messenger.shown().empty());

    // Both files already exist from the first export; the marker text shows whether they are
    // replaced later.
    std::ofstream(ordner + "/Nord.edx") << "alt";
    std::ofstream(ordner + "/Sued.edx") << "alt";
    // With no answer queued, the question counts as not agreed to. The export fails, the list of
    // written files is emptied and nothing is replaced. The message counts 3 existing files
    // because the first export left all three.
    ASSERT_FALSE(alleBaumassnahmenExportieren(run.db(), messenger, ordner, geschrieben));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Im Ordner " + ordner +
                                                          " gibt es schon 3 der Dateien (zum Beispiel "
                                                          "Nord.edx).\nSollen sie überschrieben werden?"});
    EXPECT_TRUE(geschrieben.empty());
    EXPECT_EQ(fileBytes(ordner + "/Nord.edx"), "alt");

    // A single Yes covers every existing file.
    messenger.answerNext(Question::OverwriteFile, Answer::Yes);
    ASSERT_TRUE(alleBaumassnahmenExportieren(run.db(), messenger, ordner, geschrieben));
    // The file now starts with the export's header line, so "alt" is gone.
    EXPECT_EQ(fileBytes(ordner + "/Nord.edx").rfind("[Version: Tessarin 2.6.23]\r\n", 0), 0u);
    run.abandon();
}
