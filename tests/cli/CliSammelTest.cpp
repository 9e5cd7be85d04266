// import-edx of a whole folder and export-edx --all, as a laboratory moves in and out: exact
// summaries, broken files named with their reason, and the evaluations of every work item as the
// files give them one by one.
#include "app/TessarinRun.h"
#include "cli/CliOptions.h"
#include "support/Austauschvarianten.h"
#include "support/CliFixture.h"
#include "support/FileBytes.h"
#include "support/ScriptedMessenger.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// The bytes of the example export, from which the generated files of the tests are made.
const std::string kBeispiel = fileBytes(std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx");
// The newline is written as backslash and n because the text is searched for inside JSON output;
// the error stream check further down uses a real newline.
const std::string kKeinExport = "Die ausgewählte Datei ist keine Tessarin-Exportdatei\\n"
                                "und kann daher nicht importiert werden!";

class CliSammel : public CliFixture {
protected:
    // tessarin-cli on another data directory.
    Result cliIn(const std::string& daten, std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", daten});
        std::ostringstream out, err;
        const int code = cli::runCli(args, out, err);
        return {code, out.str(), err.str()};
    }

    // The work item identifiers of each project of a data directory, by the project's name.
    std::map<std::string, std::vector<std::string>> bauleistungen(const std::string& daten) const {
        const std::string liste = cliIn(daten, {"--json", "list"}).out;
        std::map<std::string, std::vector<std::string>> jeName;
        std::vector<std::string>* projekt = nullptr;
        const std::string id = "{\"id\": ", name = ", \"name\": \"";
        for (size_t at = liste.find(name); at != std::string::npos; at = liste.find(name, at + 1)) {
            size_t ende = at + name.size();
            while (liste[ende] != '"')
                ende += liste[ende] == '\\' ? 2 : 1;
            const size_t idAnfang = liste.rfind(id, at) + id.size();
            auto folgt = [&](std::string_view text) { return liste.compare(ende, text.size(), text) == 0; };
            if (folgt("\", \"work_items\": "))
                projekt = &jeName[liste.substr(at + name.size(), ende - at - name.size())];
            else if (projekt && folgt("\", \"sheets\": "))
                projekt->push_back(liste.substr(idAnfang, at - idAnfang));
        }
        return jeName;
    }

    // `evaluate --json` of every work item of the project, without the identifier of the work item.
    std::vector<std::string> auswertungen(const std::string& daten, const std::string& projekt) const {
        std::vector<std::string> texte;
        const auto jeName = bauleistungen(daten);
        for (const std::string& id : jeName.at(projekt)) {
            Result r = cliIn(daten, {"--json", "evaluate", id});
            EXPECT_EQ(r.code, kExitDone) << r.err;
            EXPECT_EQ(r.out.rfind("{\"work_item_id\": " + id + ", ", 0), 0u);
            texte.push_back(r.out.substr(r.out.find(',')));
        }
        return texte;
    }

    // The search restarts one character after each hit, so overlapping occurrences are counted
    // too.
    static size_t vorkommen(const std::string& text, const std::string& teil) {
        size_t anzahl = 0;
        for (size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1))
            ++anzahl;
        return anzahl;
    }
};

} // namespace

TEST_F(CliSammel, TwoHundredFilesInOneRunGiveExactCountsAndTheSingleImportsEvaluations) {
    const Umzugsordner umzug(dir.file("umzug"), kBeispiel);
    const std::string& ordner = umzug.ordner;
    auto datei = [&](int i) { return umzug.datei(i); };
    auto projekt = &Umzugsordner::projekt;
    // File 5 is imported first, so its project name is already stored when the run meets it again.
    ASSERT_EQ(cli({"import-edx", datei(5)}).code, kExitDone); // "Vorhanden" is stored before the run

    Result lauf = cli({"--json", "import-edx", ordner, "--on-conflict", "rename"});
    // Two refused files are enough to make the whole run end with kExitFailed.
    EXPECT_EQ(lauf.code, kExitFailed);
    // 187 imported, 11 renamed and 2 refused add up to the 200 paths, so each file is reported
    // exactly once.
    EXPECT_EQ(vorkommen(lauf.out, R"~("result": "imported")~"), 187u);
    EXPECT_EQ(vorkommen(lauf.out, R"~("result": "renamed")~"), 11u);
    EXPECT_EQ(vorkommen(lauf.out, R"~("result": "refused")~"), 2u);
    EXPECT_EQ(vorkommen(lauf.out, R"~("path": )~"), 200u);
    // File 50 is refused as no export at all, while file 150 fails during import with a line
    // number in the reason.
    EXPECT_NE(lauf.out.find(R"~({"path": ")~" + datei(50) + R"~(", "result": "refused", "reason": ")~" +
                            kKeinExport + R"~("})~"),
              std::string::npos);
    EXPECT_NE(
        lauf.out.find(R"~({"path": ")~" + datei(150) +
                      R"~(", "result": "refused", "reason": "Der Import wurde abgebrochen: In Zeile )~"),
        std::string::npos);
    // File 19 carries the same project name as file 18 in the same run, so it is renamed with "
    // (2)".
    EXPECT_NE(lauf.out.find(R"~({"path": ")~" + datei(19) +
                            R"~(", "result": "renamed", "project_id": 20, "name": "Projekt 018 (2)"})~"),
              std::string::npos);
    EXPECT_NE(lauf.out.find(R"~("result": "renamed", "project_id": 6, "name": "Vorhanden (2)"})~"),
              std::string::npos);
    EXPECT_NE(
        lauf.err.find("Fehler: " + datei(50) + ": Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"),
        std::string::npos);

    // Nothing of the broken files is stored, not even the client the late one had found room for.
    const auto gespeichert = bauleistungen(dataDir());
    // 200 files, less the 2 refused, give 198 projects; with the one imported before the run that
    // makes 199.
    EXPECT_EQ(gespeichert.size(), 199u);
    EXPECT_FALSE(gespeichert.count(projekt(50)));
    EXPECT_FALSE(gespeichert.count(projekt(150)));
    ScriptedMessenger still;
    CDb db(still);
    ASSERT_TRUE(db.open(dataDir() + "/Tessarin.mdb", "quappe", false).ok());
    std::vector<CAuftraggeber> kunden;
    ASSERT_TRUE(db.list(store::ListQuery{}, kunden));
    // No stored client may carry this name, which occurs only in a broken file.
    for (const CAuftraggeber& kunde : kunden)
        EXPECT_NE(kunde.AG1, "Nur im kaputten");
    db.close();

    // A plain file, a renamed one and the one renamed against the stored project, each alone.
    const std::string einzeln = dir.file("einzeln");
    struct Vergleich {
        int nummer;
        std::string imLauf, fuerSich;
    };
    // Each entry gives the file number, the name the project got in the run, and the name it gets
    // when imported alone; both imports must give the same evaluations.
    for (const Vergleich& v :
         {Vergleich{0, projekt(0), projekt(0)}, Vergleich{19, projekt(18) + " (2)", projekt(18)},
          Vergleich{5, "Vorhanden (2)", "Vorhanden"}}) {
        SCOPED_TRACE(v.imLauf);
        ASSERT_EQ(cliIn(einzeln, {"import-edx", datei(v.nummer)}).code, kExitDone);
        EXPECT_EQ(auswertungen(dataDir(), v.imLauf), auswertungen(einzeln, v.fuerSich));
        // Removing the directory lets the next case start from an empty data directory.
        fs::remove_all(einzeln);
    }
}

TEST_F(CliSammel, ConflictsWithoutAChoiceAreSkippedAndTheSingleFileNamesItsFlags) {
    const std::string a = dir.file("a.edx"), b = dir.file("b.edx");
    schreibeDatei(a, mitProjektname(kBeispiel, "Gleich"));
    schreibeDatei(b, mitProjektname(kBeispiel, "Gleich"));
    // Without --on-conflict the second file with the same name is skipped, and the run still ends
    // with kExitDone.
    Result lauf = cli({"import-edx", a, b});
    EXPECT_EQ(lauf.code, kExitDone) << lauf.err;
    EXPECT_EQ(lauf.out, "importiert: " + a +
                            " -> Baumaßnahme 0 'Gleich'\n"
                            "übersprungen: " +
                            b +
                            ": Eine Baumaßnahme mit dem Namen 'Gleich' ist schon vorhanden.\n"
                            "2 Dateien: 1 importiert, 0 umbenannt, 0 ersetzt, 1 übersprungen, 0 abgelehnt\n");
    // With replace, the stored project is overwritten and keeps its id 0.
    Result ersetzt = cli({"import-edx", b, "--on-conflict", "replace"});
    EXPECT_EQ(ersetzt.out,
              "ersetzt: " + b +
                  " -> Baumaßnahme 0 'Gleich'\n"
                  "1 Datei: 0 importiert, 0 umbenannt, 1 ersetzt, 0 übersprungen, 0 abgelehnt\n");

    // An unknown choice is a usage error, and so is --rename given with more than one file.
    EXPECT_EQ(cli({"import-edx", a, "--on-conflict", "maybe"}).code, kExitUsage);
    EXPECT_EQ(cli({"import-edx", a, b, "--rename", "X"}).code, kExitUsage);
    EXPECT_EQ(cli({"import-edx", dir.file("config")}).code, kExitFailed); // a folder without exports
}

TEST_F(CliSammel, ExportOfEveryProjectReimportsToTheSameEvaluations) {
    // The names hold characters that file names do not allow; the expected paths below show how
    // each is changed, so "a/b: c?" becomes ab_c.edx and "Straße Süd" becomes Strasse_Sued.edx.
    const std::vector<std::string> namen = {"B 27", "CON", "a/b: c?", "a-b- c", "Straße Süd"};
    const std::string beispiel = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";
    ASSERT_EQ(cli({"import-edx", beispiel}).code, kExitDone);
    for (const std::string& name : namen)
        ASSERT_EQ(cli({"import-edx", beispiel, "--rename", name}).code, kExitDone) << name;
    const std::string ordner = dir.file("alle");
    Result export1 = cli({"--json", "export-edx", "--all", ordner});
    ASSERT_EQ(export1.code, kExitDone) << export1.err;
    EXPECT_EQ(export1.out, R"~({"files": [{"project_id": 0, "path": ")~" + ordner +
                               R"~(/B_27_Ortsdurchfahrt_Sued.edx"}, {"project_id": 1, "path": ")~" + ordner +
                               R"~(/B_27.edx"}, {"project_id": 2, "path": ")~" + ordner +
                               R"~(/CON_.edx"}, {"project_id": 3, "path": ")~" + ordner +
                               R"~(/ab_c.edx"}, {"project_id": 4, "path": ")~" + ordner +
                               R"~(/a-b-_c.edx"}, {"project_id": 5, "path": ")~" + ordner +
                               R"~(/Strasse_Sued.edx"}]})~"
                               "\n");
    // A second export without --force finds all 6 files present, answers the question No and
    // fails.
    Result nochmal = cli({"export-edx", "--all", ordner});
    EXPECT_EQ(nochmal.code, kExitFailed);
    EXPECT_EQ(nochmal.err, "Frage: Im Ordner " + ordner +
                               " gibt es schon 6 der Dateien (zum Beispiel B_27_Ortsdurchfahrt_Sued.edx).\n"
                               "Sollen sie überschrieben werden? (Antwort: Nein)\n");
    // With --force the same export overwrites the files and succeeds.
    EXPECT_EQ(cli({"export-edx", "--all", ordner, "--force"}).code, kExitDone);

    const std::string neu = dir.file("neu");
    // The whole folder is imported into a fresh data directory.
    Result wieder = cliIn(neu, {"import-edx", ordner});
    ASSERT_EQ(wieder.code, kExitDone) << wieder.err;
    const auto vorher = bauleistungen(dataDir()), nachher = bauleistungen(neu);
    // The example plus the five renamed copies make 6 projects.
    ASSERT_EQ(vorher.size(), 6u);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (const auto& [name, ids] : vorher) {
        SCOPED_TRACE(name);
        // Evaluations are compared by project name, because the ids of the work items differ
        // between the two directories.
        EXPECT_EQ(auswertungen(neu, name), auswertungen(dataDir(), name));
    }
}
