/*
 * Support for the exchange tests. SetUp creates and opens a fresh database in the temporary
 * directory and has it read the fixture's clock. The helpers export a project into an in-memory
 * CDatei as bytes or lines, import from bytes, count the reference tables, and lay out exchange
 * files from section contents in the fixed section order.
 */
#include "EdxFixture.h"

#include "dbmaint/NewDatabase.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxLayout.h"

namespace tessarin::test {

void EdxFixture::SetUp() {
    const std::string path = dir.file("Tessarin.mdb");
    ASSERT_TRUE(createDatabase(path, "quappe").ok());
    ASSERT_TRUE(db.open(path, "quappe").ok());
    // Timestamps the database stores come from the clock member, so tests can compare them, as
    // with aufgestellt_am.
    db.setClock([this] { return clock; });
}

edx::ImportResult EdxFixture::importBytes(const std::string& bytes) {
    CDatei file;
    file.setBytes(bytes);
    return importFile(file);
}

std::string EdxFixture::exportBytes(int32_t baumassnahmeId) {
    CDatei file;
    std::string bytes;
    // EXPECT rather than ASSERT: a failed export is recorded but the bytes gathered so far are
    // still returned.
    EXPECT_TRUE(edx::buildExchangeFile(db, baumassnahmeId, file));
    EXPECT_TRUE(file.toBytes(bytes));
    return bytes;
}

std::vector<std::string> EdxFixture::exportLines(int32_t baumassnahmeId) {
    CDatei file;
    EXPECT_TRUE(edx::buildExchangeFile(db, baumassnahmeId, file));
    return file.lines();
}

// The counts come in a fixed order, so counts taken before and after an import can be compared as
// a whole.
std::vector<size_t> EdxFixture::referenceCounts() {
    return {all<CAuftraggeber>().size(), all<CAuftragnehmer>().size(), all<CLZA>().size(),
            all<CQSNr>().size(),         all<CGeraetetyp>().size(),    all<CGegenpol>().size(),
            all<CMessmethode>().size(),  all<CZTVTData>().size(),      all<CZTVAData>().size(),
            all<CTPDData>().size(),      all<CWaehrung>().size()};
}

CDatei fileOf(const std::vector<std::string>& lines) {
    CDatei file;
    for (const std::string& line : lines)
        file.append(line);
    return file;
}

// Gives the Windows-1252 bytes that importBytes expects.
std::string windows1252Bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    EXPECT_TRUE(fileOf(lines).toBytes(bytes));
    return bytes;
}

// The version line comes first, then the seven sections in a fixed order. Each section gets its
// begin and end lines even when it has no records.
std::vector<std::string> exchangeLines(const EdxSections& s) {
    std::vector<std::string> lines{std::string(edx::kVersionLine)};
    auto add = [&](const edx::Section& section, const std::vector<std::string>& records) {
        lines.emplace_back(section.begin);
        lines.insert(lines.end(), records.begin(), records.end());
        lines.emplace_back(section.end);
    };
    add(edx::kBaumassnahmeSection, s.baumassnahme);
    add(edx::kBauleistungSection, s.bauleistungen);
    add(edx::kObjectSection, s.objects);
    add(edx::kAbrechnungsbereichSection, s.areas);
    add(edx::kPointSection, s.points);
    add(edx::kAufmassblattSection, s.aufmassblaetter);
    add(edx::kRowSection, s.rows);
    return lines;
}

} // namespace tessarin::test
