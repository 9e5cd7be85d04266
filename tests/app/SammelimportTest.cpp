// Many exchange files in one run: how conflicts are settled, what a broken file leaves (nothing),
// and that the run can be followed and stopped between files.
#include "app/Sammelimport.h"

#include "RunFixture.h"
#include "support/Austauschvarianten.h"
#include "support/FileBytes.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// Read once during static initialisation. Every exchange file below is this example with its
// project name replaced, so the files differ only in that name.
const std::string kBeispiel =
    test::fileBytes(std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx");
// The reason a refused file is given. The tests compare it exactly with what the file that is no
// export receives.
const std::string kKeinExport = "Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"
                                "und kann daher nicht importiert werden!";

class SammelimportTest : public RunFixture {
protected:
    // Starts only the fixture's run. The conflict test starts its own runs on empty data
    // directories, so earlier files do not interfere.
    void SetUp() override { ASSERT_EQ(run.start(plainOptions()), StartResult::Started); }

    // a.edx, b.edx and c.edx all name "A", then a file that is no export, then d.edx with "B".
    std::vector<std::string> dreimalA() {
        std::vector<std::string> dateien;
        for (const char* datei : {"a.edx", "b.edx", "c.edx"}) {
            schreibeDatei(dir.file(datei), mitProjektname(kBeispiel, "A"));
            dateien.push_back(dir.file(datei));
        }
        // A version header alone does not make an export. The file is refused, and because it sits
        // between c.edx and d.edx, the tests also show that a refusal does not stop the files
        // after it.
        schreibeDatei(dir.file("kaputt.edx"), "[Version: Tessarin 2.6.23]\r\nkein Export\r\n");
        schreibeDatei(dir.file("d.edx"), mitProjektname(kBeispiel, "B"));
        dateien.push_back(dir.file("kaputt.edx"));
        dateien.push_back(dir.file("d.edx"));
        return dateien;
    }

    // Ordering by identifier keeps the comparison independent of the order in which the store
    // returns rows.
    std::vector<std::string> gespeicherteNamen() {
        std::vector<CBaumassnahme> alle;
        EXPECT_TRUE(run.db().list(store::ListQuery{}.orderBy("Baumassnahme_ID"), alle));
        std::vector<std::string> namen;
        for (const CBaumassnahme& b : alle)
            namen.push_back(b.Name);
        return namen;
    }

    // Built from the base fixture's messenger and profile, which exist before this member is
    // initialised. SetUp starts it.
    TessarinRun run{messenger, profile};
};

using E = Importergebnis;

} // namespace

// Each case imports into a fresh, empty data directory. Only a.edx can store "A" without a
// conflict, so b.edx and c.edx both conflict with it.
TEST_F(SammelimportTest, ConflictsAreSettledAsAnsweredOnceOrForAllFurtherFiles) {
    struct Fall {
        const char* was;
        std::vector<Konfliktantwort> antworten; // in the order asked; none: no one to ask
        std::vector<E> ergebnisse;
        std::vector<std::string> namen; // of the five files in turn; empty for the refused one
        // Project names stored afterwards, in identifier order. Skipping and replacing both leave
        // a single "A".
        std::vector<std::string> gespeichert;
    } faelle[] = {
        {"nobody asked: skipped",
         {},
         {E::Importiert, E::Uebersprungen, E::Uebersprungen, E::Abgelehnt, E::Importiert},
         {"A", "A", "A", "", "B"},
         {"A", "B"}},
        {"rename for all",
         {{Konfliktwahl::Umbenennen, "", true}},
         {E::Importiert, E::Umbenannt, E::Umbenannt, E::Abgelehnt, E::Importiert},
         {"A", "A (2)", "A (3)", "", "B"},
         {"A", "A (2)", "A (3)", "B"}},
        {"replace for all",
         {{Konfliktwahl::Ersetzen, "", true}},
         {E::Importiert, E::Ersetzt, E::Ersetzt, E::Abgelehnt, E::Importiert},
         {"A", "A", "A", "", "B"},
         {"A", "B"}},
        {"skip for all",
         {{Konfliktwahl::Ueberspringen, "", true}},
         {E::Importiert, E::Uebersprungen, E::Uebersprungen, E::Abgelehnt, E::Importiert},
         {"A", "A", "A", "", "B"},
         {"A", "B"}},
        // A typed name is this file's; the numbering of a later "rename" starts from the file's
        // own name, and a number that is taken moves on.
        {"asked each time",
         {{Konfliktwahl::Umbenennen, "A (2)", false},
          {Konfliktwahl::Umbenennen, "", false},
          {Konfliktwahl::Umbenennen, "", false}},
         {E::Importiert, E::Umbenannt, E::Umbenannt, E::Abgelehnt, E::Importiert},
         {"A", "A (2)", "A (3)", "", "B"},
         {"A", "A (2)", "A (3)", "B"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TempDir leer;
        RunOptions eigene = plainOptions();
        eigene.dataDir = leer.file("db");
        TessarinRun lauf(messenger, profile);
        ASSERT_EQ(lauf.start(eigene), StartResult::Started);
        Sammelimport sammelimport(lauf.db(), messenger);
        std::vector<std::string> gefragt;
        // Without answers the callback stays unset, and the first case expects every conflict to
        // be skipped then.
        if (!fall.antworten.empty())
            sammelimport.konflikt = [&](const std::string& name, const std::string&) {
                gefragt.push_back(name);
                // Hands out the answers in the order asked. at() throws on a question beyond the
                // list, so an extra question fails the case instead of reading past it.
                return fall.antworten.at(gefragt.size() - 1);
            };
        const Sammelbilanz bilanz = sammelimport.importieren(dreimalA());
        // A single answer given for all further files must stay the only question, although two
        // files conflict.
        EXPECT_EQ(gefragt.size(), fall.antworten.size());
        ASSERT_EQ(bilanz.dateien.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(bilanz.dateien[i].ergebnis, fall.ergebnisse[i]) << i;
            // In the case asked each time, b.edx keeps the typed "A (2)". c.edx's blank rename
            // starts from "A", finds "A (2)" taken and moves on to "A (3)".
            EXPECT_EQ(bilanz.dateien[i].name, fall.namen[i]) << i;
        }
        EXPECT_EQ(bilanz.dateien[3].grund, kKeinExport);
        // The refused file names no project, so its identifier stays kNoId.
        EXPECT_EQ(bilanz.dateien[3].baumassnahmeId, kNoId);
        std::vector<CBaumassnahme> alle;
        ASSERT_TRUE(lauf.db().list(store::ListQuery{}.orderBy("Baumassnahme_ID"), alle));
        std::vector<std::string> namen;
        for (const CBaumassnahme& b : alle)
            namen.push_back(b.Name);
        EXPECT_EQ(namen, fall.gespeichert);
        // Ends this case's run before the next iteration starts its own on a new directory.
        lauf.abandon();
    }
}

// The customer text "Nur im kaputten" occurs only in the broken file. Finding it among the
// customers afterwards would show a partial import of that file.
TEST_F(SammelimportTest, ABrokenFileLeavesNothingAndItsReasonInsteadOfAMessage) {
    schreibeDatei(dir.file("kaputt.edx"),
                  spaetKaputt(mitProjektname(kBeispiel, "Kaputt"), "Nur im kaputten"));
    schreibeDatei(dir.file("gut.edx"), mitProjektname(kBeispiel, "Gut"));
    run.db().setChanged(false);
    Sammelimport sammelimport(run.db(), messenger);
    const Sammelbilanz bilanz = sammelimport.importieren({dir.file("kaputt.edx"), dir.file("gut.edx")});

    ASSERT_EQ(bilanz.dateien.size(), 2u);
    EXPECT_EQ(bilanz.dateien[0].ergebnis, E::Abgelehnt);
    // The line number inside the reason is left open. Only the start of the reason and the range
    // message for the too-large value are compared.
    EXPECT_THAT(bilanz.dateien[0].grund, ::testing::StartsWith("Der Import wurde abgebrochen: In Zeile "));
    EXPECT_THAT(
        bilanz.dateien[0].grund,
        ::testing::EndsWith(" passt der Wert „99999999999“ in Feld 1 nicht in die Datenbank (erlaubt sind "
                            "ganze Zahlen von -2.147.483.648 bis 2.147.483.647).\n"
                            "Von der Baumaßnahme wurde nichts gespeichert."));
    EXPECT_EQ(bilanz.dateien[1].ergebnis, E::Importiert);
    // The streamed text is evaluated only when the expectation fails, and then the list has a
    // first element.
    EXPECT_TRUE(messenger.shown().empty()) << messenger.texts().front();
    EXPECT_EQ(gespeicherteNamen(), std::vector<std::string>{"Gut"});
    std::vector<CAuftraggeber> kunden;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, kunden));
    for (const CAuftraggeber& kunde : kunden)
        EXPECT_NE(kunde.AG1, "Nur im kaputten");
    // The summary counts every outcome, zeros included, and begins with the number of files.
    EXPECT_EQ(bilanzText(bilanz),
              "2 Dateien: 1 importiert, 0 umbenannt, 0 ersetzt, 0 übersprungen, 1 abgelehnt");
}

TEST_F(SammelimportTest, TheRunIsFollowedFileByFileAndStopsBetweenFiles) {
    std::vector<std::string> dateien;
    for (int i = 1; i <= 4; ++i) {
        dateien.push_back(dir.file("f" + std::to_string(i) + ".edx"));
        schreibeDatei(dateien.back(), mitProjektname(kBeispiel, "P" + std::to_string(i)));
    }
    Sammelimport sammelimport(run.db(), messenger);
    std::vector<std::string> gezeigt;
    // Called before each file with its 1-based number, the total and the path. Returning false
    // stops the run before that file: f3 is announced but only P1 and P2 are stored, and the
    // summary ends "abgebrochen nach 2".
    sammelimport.fortschritt = [&](size_t nummer, size_t anzahl, const std::string& pfad) {
        gezeigt.push_back(fortschrittText(nummer, anzahl) + " " + fs::path(pfad).filename().string());
        return nummer < 3; // the user cancels while the third file is announced
    };
    const Sammelbilanz bilanz = sammelimport.importieren(dateien);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Datei 1 von 4 f1.edx", "Datei 2 von 4 f2.edx",
                                                 "Datei 3 von 4 f3.edx"}));
    EXPECT_TRUE(bilanz.abgebrochen);
    EXPECT_EQ(gespeicherteNamen(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(
        bilanzText(bilanz),
        "4 Dateien: 2 importiert, 0 umbenannt, 0 ersetzt, 0 übersprungen, 0 abgelehnt; abgebrochen nach 2");
}

// A file named directly is kept whatever its extension. A folder contributes only its .edx files,
// matched regardless of case and sorted by name, so "A.EDX" comes before "a.edx". A subdirectory
// named like an exchange file is left out, and so is the folder's own notiz.txt.
TEST(Austauschdateien, AFolderGivesItsExchangeFilesInNameOrderAFileItself) {
    TempDir ordner;
    for (const char* name : {"b.edx", "A.EDX", "a.edx", "notiz.txt"})
        schreibeDatei(ordner.file(name), "");
    fs::create_directory(ordner.file("unter.edx"));
    const std::string einzeln = ordner.file("notiz.txt");
    EXPECT_EQ(austauschdateien({einzeln, ordner.path().string()}),
              (std::vector<std::string>{einzeln, ordner.file("A.EDX"), ordner.file("a.edx"),
                                        ordner.file("b.edx")}));
}
