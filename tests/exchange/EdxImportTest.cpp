// Import of hand-made exchange files: owners, the position-schema question, failures.
#include "EdxFixture.h"
#include "exchange/EdxRecords.h"

using namespace tessarin;
using namespace tessarin::test;
using namespace tessarin::edx;

namespace {

// Builds a project line that differs between tests only by its name; client and contractor texts
// are fixed and carry kNoId as identifier.
std::string baumassnahme(const std::string& name) {
    EdxBaumassnahme p;
    p.record.Name = name;
    p.client = {kNoId, "Stadt Riedlingen", "Tiefbauamt", ""};
    p.contractor = {kNoId, "Muster Bau", "", ""};
    return baumassnahmeLine(p);
}

// The identifier is the one that child lines name as their owner in the file. The default schema
// 'li ; re' is the one the position test expects to be questioned.
std::string bauleistung(int32_t id, const std::string& name, const std::string& schema = "li ; re") {
    EdxBauleistung w;
    w.record.Bauleistung_ID = id;
    w.record.Name = name;
    w.schema.LZA = schema;
    w.device = {"T3", kNoId, "T3-0815", "", ""};
    return bauleistungLine(w);
}

// `owner` is the work-item identifier as written in the file, not a database identifier. An empty
// `position` is what makes the import ask about the position schema.
std::string point(int32_t owner, float number, const std::string& position, const std::string& remark = "") {
    CMesspunkt p;
    p.Bauleistung_ID = owner;
    p.LfdNr = number;
    p.LZA = position;
    p.Bemerkungen = remark;
    return pointLine(p);
}

// `id` is the file identifier that row lines name to find their sheet.
std::string aufmassblatt(int32_t owner, int32_t id, int16_t number = 1) {
    EdxAufmassblatt s;
    s.record.Bauleistung_ID = owner;
    s.record.Aufmassblatt_ID = id;
    s.record.LfdNr = number;
    return aufmassblattLine(s);
}

// Only the first layer is set. Two rows with the same sheet and number are what the failure test
// uses to make storing fail.
std::string row(int32_t aufmassblattId, float number) {
    CMessung r;
    r.Aufmassblatt_ID = aufmassblattId;
    r.LfdNr = number;
    r.Schicht[0] = 4.2f;
    return rowLine(r);
}

std::string object(int32_t owner, int16_t number) {
    CBLObjekt o;
    o.Bauleistung_ID = owner;
    o.LfdNr = number;
    o.Name = "Brücke";
    return objectLine(o);
}

// Expected when the second of two equal rows cannot be stored. The text names the row by its
// number, its sheet number 1 and the work item, and ends by saying the whole project was dropped.
const char* const kAbortedRow =
    "Der Import wurde abgebrochen: Die Messung 1.0 des Aufmaßblatts 1 der Bauleistung "
    "'Radweg' konnte nicht gespeichert werden.\nVon der Baumaßnahme wurde nichts gespeichert.";

using EdxImport = EdxFixture;

} // namespace

// Each pass queues a rename, because the second pass meets the project 'Radweg' that the first
// pass stored. Clearing the messenger keeps the first pass's messages out of the second pass's
// count.
TEST_F(EdxImport, PointsWithoutPositionAskForASchemaWithX) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Ja" : "Nein");
        messenger.clear();
        messenger.answerNext(Question::FixPositionSchema, answer);
        decider.renameTo("Radweg 2");
        CDatei file =
            fileOf(exchangeLines({.baumassnahme = {baumassnahme("Radweg")},
                                  .bauleistungen = {bauleistung(5, "Radweg")},
                                  .points = {point(5, 1, "li"), point(5, 2, "", "alt"), point(5, 3, "re"),
                                             point(5, 3.5f, ""), point(5, 4, "mi"), point(5, 5, "")}}));
        ImportResult result = importFile(file);
        ASSERT_EQ(result.outcome, ImportOutcome::Imported);
        // Exactly one message is shown, the schema question, so empty positions raise no notices
        // of their own.
        ASSERT_EQ(messenger.shown().size(), 1u);
        EXPECT_EQ(messenger.shown()[0].question, Question::FixPositionSchema);
        // The proposal keeps 'li' and 're', puts 'X' between them for the empty positions, and
        // appends 'mi', which occurs only in the points.
        EXPECT_EQ(messenger.shown()[0].text,
                  "Ungültige Lage zur Achse in der Baumassnahme 'Radweg': 'li ; re'\n"
                  "Korrektur auf: 'li ; X ; re ; mi' ?");

        auto bauleistungen = where<CBauleistung>("Baumassnahme_ID", result.baumassnahmeId, "Bauleistung_ID");
        ASSERT_EQ(bauleistungen.size(), 1u);
        CLZA schema;
        schema.LZA_ID = bauleistungen[0].LZA_ID;
        ASSERT_TRUE(db.read(schema));
        // The schema itself changes only on Yes. The point checks below hold for both answers.
        EXPECT_EQ(schema.LZA, answer == Answer::Yes ? "li ; X ; re ; mi" : "li ; re");
        // Sorted by number, index 1 is point 2 and index 3 is point 3.5, both lying between filled
        // points. Index 5 is point 5, the last one.
        auto points = where<CMesspunkt>("Bauleistung_ID", bauleistungen[0].Bauleistung_ID, "LfdNr");
        ASSERT_EQ(points.size(), 6u);
        EXPECT_EQ(points[1].LZA, "X");
        EXPECT_EQ(points[1].Bemerkungen, "altLZA leer");
        EXPECT_EQ(points[3].LZA, ""); // a point between others is not checked
        EXPECT_EQ(points[5].Bemerkungen, "LZA leer");
    }
}

// The file has two work items with identifier 5, and owner 9 exists nowhere. Owner 9's object, two
// points and sheet 22 are left out, and so is the row of sheet 22. All of them are counted in one
// message, while the row of the unknown sheet 21 gets a message of its own.
TEST_F(EdxImport, ChildrenGoToTheFirstOwnerOfTheirIdentifierAndOrphansAreLeftOut) {
    CDatei file = fileOf(exchangeLines({.baumassnahme = {baumassnahme("Radweg")},
                                        .bauleistungen = {bauleistung(5, "Radweg"), bauleistung(5, "Zweite")},
                                        .objects = {object(9, 1), object(5, 1)},
                                        .points = {point(5, 1, "li"), point(9, 1, "li"), point(9, 2, "re")},
                                        .aufmassblaetter = {aufmassblatt(5, 20), aufmassblatt(9, 22)},
                                        .rows = {row(20, 1), row(21, 1), row(22, 1)}}));
    ImportResult result = importFile(file);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported);
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{
                  "Die Datei enthält keine Bauleistung 9.\nDiese Zeilen gehören zu ihr und werden "
                  "nicht importiert: 1 Objekt, 2 Messpunkte, 1 Aufmaßblatt, 1 Messung.",
                  "Die Datei enthält kein Aufmaßblatt 21.\nDiese Zeilen gehören zu ihm und "
                  "werden nicht importiert: 1 Messung."}));
    auto bauleistungen = where<CBauleistung>("Baumassnahme_ID", result.baumassnahmeId, "Bauleistung_ID");
    // Both work items are stored, 'Zweite' without children. Sorting by the stored identifier puts
    // 'Radweg' first, as the name check expects.
    ASSERT_EQ(bauleistungen.size(), 2u);
    const int32_t first = bauleistungen[0].Bauleistung_ID;
    EXPECT_EQ(bauleistungen[0].Name, "Radweg");
    EXPECT_EQ(where<CBLObjekt>("Bauleistung_ID", first, "LfdNr").size(), 1u);
    EXPECT_EQ(where<CMesspunkt>("Bauleistung_ID", first, "LfdNr").size(), 1u);
    // Counting over the whole database shows the orphan lines were stored under no owner at all.
    EXPECT_EQ(all<CBLObjekt>().size(), 1u);
    EXPECT_EQ(all<CMesspunkt>().size(), 1u);
    auto aufmassblaetter = all<CAufmassblatt>();
    ASSERT_EQ(aufmassblaetter.size(), 1u);
    EXPECT_EQ(aufmassblaetter[0].Bauleistung_ID, first);
    // aufmassblatt() writes no device, so the sheet takes the device type of its work item.
    EXPECT_EQ(aufmassblaetter[0].GeraeteTyp_ID, bauleistungen[0].Geraetetyp_ID); // no device of its own
    auto rows = all<CMessung>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Aufmassblatt_ID, aufmassblaetter[0].Aufmassblatt_ID);
}

// The file holds duplicates + 1 copies of point 1, then point 2. With 5 duplicates, 5 copies fail
// with a message each, point 2 is still stored: 2 points, 5 texts. With 6, the sixth failure stops
// the points: 6 texts plus the summary make 7, and point 2 is not stored.
TEST_F(EdxImport, PointsThatCannotBeStoredAreSkippedUntilTheSixthFailure) {
    for (int duplicates : {5, 6}) {
        SCOPED_TRACE(duplicates);
        messenger.clear();
        decider.renameTo("Radweg " + std::to_string(duplicates));
        std::vector<std::string> points(duplicates + 1, point(5, 1, "li"));
        points.push_back(point(5, 2, "re"));
        CDatei file = fileOf(exchangeLines({.baumassnahme = {baumassnahme("Radweg")},
                                            .bauleistungen = {bauleistung(5, "Radweg")},
                                            .points = points}));
        ImportResult result = importFile(file);
        ASSERT_EQ(result.outcome, ImportOutcome::Imported);
        auto bauleistungen = where<CBauleistung>("Baumassnahme_ID", result.baumassnahmeId, "Bauleistung_ID");
        auto stored = where<CMesspunkt>("Bauleistung_ID", bauleistungen.at(0).Bauleistung_ID, "LfdNr");
        std::vector<std::string> texts = messenger.texts();
        if (duplicates == 5) {
            EXPECT_EQ(stored.size(), 2u);
            EXPECT_EQ(texts.size(), 5u);
        } else {
            EXPECT_EQ(stored.size(), 1u);
            ASSERT_EQ(texts.size(), 7u);
            EXPECT_EQ(texts.back(), "Nach 6 Fehlern wurden die übrigen Messpunkte nicht gespeichert.");
        }
        // rfind with position 0 tests whether the text starts with the prefix.
        EXPECT_EQ(texts.front().rfind("DAO error", 0), 0u) << texts.front();
    }
}

// setChanged(false) and the counts taken before the import let the end of the test show that a
// failed import leaves neither a change mark nor new entries in the reference lists.
TEST_F(EdxImport, AFailureWhileStoringLeavesNothingOfTheProjectAndKeepsAReplacedOne) {
    CBaumassnahme stored;
    stored.Name = "Radweg";
    ASSERT_TRUE(db.add(stored));
    db.setChanged(false);
    const std::vector<size_t> before = referenceCounts();
    // The file's project is to replace the stored one of the same name. The duplicated row then
    // makes storing fail after the replacement was chosen.
    decider.replace();
    CDatei file = fileOf(exchangeLines({.baumassnahme = {baumassnahme("Radweg")},
                                        .bauleistungen = {bauleistung(5, "Radweg")},
                                        .points = {point(5, 1, "li")},
                                        .aufmassblaetter = {aufmassblatt(5, 20)},
                                        .rows = {row(20, 1), row(20, 1)}}));
    ImportResult result = importFile(file);
    EXPECT_EQ(result.outcome, ImportOutcome::Failed);
    std::vector<std::string> texts = messenger.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("DAO error", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], kAbortedRow);

    auto baumassnahmen = all<CBaumassnahme>();
    ASSERT_EQ(baumassnahmen.size(), 1u);
    // The project that was to be replaced is still there, equal field for field.
    EXPECT_EQ(baumassnahmen[0], stored);
    EXPECT_EQ(referenceCounts(), before);
    EXPECT_TRUE(all<CBauleistung>().empty());
    EXPECT_TRUE(all<CMesspunkt>().empty());
    EXPECT_TRUE(all<CAufmassblatt>().empty());
    EXPECT_TRUE(all<CMessung>().empty());
    EXPECT_FALSE(db.isChanged());
}

// `twenty` is a valid project line. Cutting it at its last ';' drops the last field and leaves 19.
// Appending ';' adds an empty field and makes 21.
TEST_F(EdxImport, FilesWithoutAProjectLineOfTwentyFieldsAreRefused) {
    std::string twenty = baumassnahme("Radweg");
    std::string binary(4096, '\0');
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 131 + 7) % 256);
    std::string junk;
    // About 200000 lines of three fields each, large enough that reading the file is not cut short
    // by its size.
    for (int i = 0; i < 200000; ++i)
        junk += "Lorem;ipsum;" + std::to_string(i) + "\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"leer", ""},
        {"19 Felder",
         windows1252Bytes(exchangeLines({.baumassnahme = {twenty.substr(0, twenty.rfind(';'))}}))},
        {"21 Felder", windows1252Bytes(exchangeLines({.baumassnahme = {twenty + ";"}}))},
        {"ohne Projektzeile", windows1252Bytes({"[**BEGIN BAUMASSNAHME**]"})},
        {"ohne Abschnitte", windows1252Bytes({twenty})},
        {"Binärdaten", binary},
        {"große Datei voller Unsinn", junk},
    };
    for (const auto& [name, bytes] : cases) {
        messenger.clear();
        // Every case is refused with the same single message, and no project is stored.
        EXPECT_EQ(importBytes(bytes).outcome, ImportOutcome::Refused) << name;
        EXPECT_EQ(messenger.texts(),
                  std::vector<std::string>{"Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"
                                           "und kann daher nicht importiert werden!"})
            << name;
    }
    EXPECT_TRUE(all<CBaumassnahme>().empty());
}

// A line's field set to `value`, counted from 0.
std::string withField(const std::string& line, size_t field, const std::string& value) {
    // `begin` moves past one ';' per field before the wanted one, so field 0 starts at 0. For
    // example, withField("a;b;c", 1, "X") gives begin 2 and end 3, and returns "a;X;c". On the
    // last field, `end` is npos and nothing follows the new value.
    size_t begin = 0;
    for (size_t i = 0; i < field; ++i)
        begin = line.find(';', begin) + 1;
    const size_t end = line.find(';', begin);
    return line.substr(0, begin) + value + (end == std::string::npos ? "" : line.substr(end));
}

// A whole number that its stored field cannot hold would wrap (70000 m of spacing became 4464 m)
// or stop at a limit; the import is refused instead, naming line and field.
TEST_F(EdxImport, AValueItsFieldCannotHoldRefusesTheImport) {
    const std::string item = bauleistung(5, "Radweg");
    struct Fall {
        const char* name;
        EdxSections sections;
        const char* beginning;
    };
    // The cases lie just beyond 16 bits (32768, -40000, 70000) or beyond 32 bits. Only the first
    // case checks the whole message, the others only its start.
    const Fall faelle[] = {
        {"Stationsabstand",
         {.baumassnahme = {baumassnahme("Radweg")}, .bauleistungen = {withField(item, 20, "70000")}},
         "Der Import wurde abgebrochen: In Zeile 6 passt der Wert „70000“ in Feld 21 nicht in die Datenbank "
         "(erlaubt sind ganze Zahlen von -32.768 bis 32.767).\nVon der Baumaßnahme wurde nichts "
         "gespeichert."},
        {"Identifikator über 32 Bit",
         {.baumassnahme = {baumassnahme("Radweg")}, .bauleistungen = {withField(item, 0, "4294967301")}},
         "Der Import wurde abgebrochen: In Zeile 6 passt der Wert „4294967301“ in Feld 1"},
        {"Blattnummer",
         {.baumassnahme = {baumassnahme("Radweg")},
          .bauleistungen = {item},
          .aufmassblaetter = {withField(aufmassblatt(5, 20), 2, "-40000")}},
         "Der Import wurde abgebrochen: In Zeile 15 passt der Wert „-40000“ in Feld 3"},
        {"Objektnummer",
         {.baumassnahme = {baumassnahme("Radweg")},
          .bauleistungen = {item},
          .objects = {object(5, 1), withField(object(5, 2), 1, "32768")}},
         "Der Import wurde abgebrochen: In Zeile 10 passt der Wert „32768“ in Feld 2"},
    };
    for (const Fall& fall : faelle) {
        messenger.clear();
        CDatei file = fileOf(exchangeLines(fall.sections));
        EXPECT_EQ(importFile(file).outcome, ImportOutcome::Failed) << fall.name;
        ASSERT_EQ(messenger.texts().size(), 1u) << fall.name;
        EXPECT_EQ(messenger.texts()[0].rfind(fall.beginning, 0), 0u) << messenger.texts()[0];
        // Each refused case leaves the database empty and unmarked, so the next case starts from
        // the same state.
        EXPECT_TRUE(all<CBaumassnahme>().empty()) << fall.name;
        EXPECT_TRUE(all<CBauleistung>().empty()) << fall.name;
        EXPECT_FALSE(db.isChanged());
    }
    // The largest value that fits is imported as it stands.
    CDatei file = fileOf(exchangeLines(
        {.baumassnahme = {baumassnahme("Radweg")}, .bauleistungen = {withField(item, 20, "32767")}}));
    ASSERT_EQ(importFile(file).outcome, ImportOutcome::Imported)
        << ::testing::PrintToString(messenger.texts());
    ASSERT_EQ(all<CBauleistung>().size(), 1u);
    EXPECT_EQ(all<CBauleistung>()[0].Station_Abstand, 32767);
}

TEST_F(EdxImport, BrokenRecordsAreReadAsFarAsTheyGo) {
    // A point line followed by 5000 extra fields, which are ignored: the point is still read as
    // number 2.
    std::string manyFields = point(5, 2, "re");
    for (int i = 0; i < 5000; ++i)
        manyFields += ";Feld";
    // The first 40 characters keep the identifier and the name. The check below expects the work
    // item to be stored as 'Radweg'.
    std::string cutBauleistung = bauleistung(5, "Radweg").substr(0, 40); // cut inside the first fields
    // The project name reads back with {#SK#} turned into ';' and the control byte kept. The point
    // line with 'abc' and 'km 3' reads both as 0. The row with comma decimals reads '1,0' as 1,
    // 'viel' as 0 and '4,5' as 4.5.
    std::vector<std::string> lines = exchangeLines({.baumassnahme = {baumassnahme("Radweg{#SK#}\x01")},
                                                    .bauleistungen = {cutBauleistung},
                                                    .points = {"5;abc;km 3;li;x;;;;;;", manyFields, "@"},
                                                    .aufmassblaetter = {aufmassblatt(5, 20)},
                                                    .rows = {"20;1,0;viel;4,5;;;;", row(20, 2)}});
    // The end line of the row section is cut off: the last line of a file is never a record.
    lines.pop_back();
    // With the end line removed, row(20, 2) is the last line, so only the first row is stored.
    std::string bytes = windows1252Bytes(lines);
    // A line of bytes that are no text: undefined in Windows-1252, a zero byte, a lone CR.
    bytes.replace(bytes.find("\r\n@\r\n"), 5, std::string("\r\n\x81\x8D\0\r\xFF;;\r\n", 11));
    ImportResult result = importBytes(bytes);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported) << ::testing::PrintToString(messenger.texts());

    CBaumassnahme imported;
    imported.Baumassnahme_ID = result.baumassnahmeId;
    ASSERT_TRUE(db.read(imported));
    EXPECT_EQ(imported.Name, "Radweg;\x01");
    auto bauleistungen = where<CBauleistung>("Baumassnahme_ID", result.baumassnahmeId, "Bauleistung_ID");
    ASSERT_EQ(bauleistungen.size(), 1u);
    EXPECT_EQ(bauleistungen[0].Name, "Radweg");
    auto points = where<CMesspunkt>("Bauleistung_ID", bauleistungen[0].Bauleistung_ID, "LfdNr");
    ASSERT_EQ(points.size(), 2u); // the line of bytes names no owner of the file
    EXPECT_EQ(points[0].LfdNr, 0);
    EXPECT_EQ(points[0].Station, 0);
    EXPECT_EQ(points[1].LfdNr, 2);
    // The only message concerns the line of bytes, whose unreadable owner field counts as work
    // item 0.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datei enthält keine Bauleistung 0.\nDiese Zeilen "
                                       "gehören zu ihr und werden nicht importiert: 1 Messpunkt."});
    auto rows = all<CMessung>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LfdNr, 1);
    EXPECT_EQ(rows[0].Schicht[0], 0);
    EXPECT_FLOAT_EQ(rows[0].Schicht[1], 4.5f);
}
