/*
 * Builds the exchange file of one project and writes it to disk. ExchangeFileWriter reads the
 * project, every reference list and the project's work items in identifier order. It then appends
 * the version line and seven sections in a fixed order, and each child section walks the work
 * items in that same order. While writing the sheet section it collects the sheet identifiers that
 * the row section then uses, so that order of calls is required. Nothing is written to disk unless
 * the whole build succeeds. proposedFileName() turns a project name into a file name by
 * character-level rules.
 */
#include "exchange/EdxExport.h"

#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"

#include <array>
#include <map>

namespace tessarin::edx {
namespace {

using store::ListQuery;

const char* const kOverwriteQuestion = "Die Datei existiert bereits. Soll sie überschrieben werden?\n";
const char* const kWriteFailed = "Fehler beim Speichern der DB";

// One UTF-8 character at the start of `text`.
std::string_view firstCharacter(std::string_view text) {
    // Counts the UTF-8 continuation bytes (10xxxxxx) after the first byte, up to four bytes in
    // all; for "ä" (C3 A4) the length is 2. Every call takes at least one byte, so the loop in
    // proposedFileName() always advances.
    size_t length = 1;
    while (length < text.size() && length < 4 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// Returns the replacement, or the character itself when none applies; callers tell the two apart
// by comparing contents.
std::string_view spelledOut(std::string_view character) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kReplacements{{{"ä", "ae"},
                                                                                                 {"ö", "oe"},
                                                                                                 {"ü", "ue"},
                                                                                                 {"Ä", "AE"},
                                                                                                 {"Ö", "OE"},
                                                                                                 {"Ü", "UE"},
                                                                                                 {"ß", "ss"},
                                                                                                 {" ", "_"}}};
    for (const auto& [from, to] : kReplacements)
        if (character == from)
            return to;
    return character;
}

// "§" is the only multi-byte character kept; every other one is dropped, and so are single bytes
// outside letters, digits and kSigns.
bool isKeptInFileName(std::string_view character) {
    static constexpr std::string_view kSigns = "$%&(){}[].,;-_";
    if (character == "§")
        return true;
    if (character.size() != 1)
        return false;
    char c = character[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kSigns.find(c) != std::string_view::npos;
}

// Every entry of a reference list by identifier; the writer names entries by their texts.
template <class Rec> class Entries {
public:
    // Lists every row of the reference table with an empty query and keys each row by its
    // identifier cast to int. With a duplicate identifier, emplace keeps the first row.
    template <class Id> bool load(CDb& db, Id Rec::*id) {
        std::vector<Rec> rows;
        if (!db.list(ListQuery{}, rows))
            return false;
        for (const Rec& row : rows)
            m_byId.emplace(static_cast<int>(row.*id), row);
        return true;
    }
    // An identifier that names no entry gives empty texts.
    Rec operator[](int id) const {
        auto found = m_byId.find(id);
        // Returns a copy, so callers may store it in their item.
        return found == m_byId.end() ? Rec{} : found->second;
    }

private:
    std::map<int, Rec> m_byId;
};

struct ReferenceLists {
    Entries<CAuftraggeber> clients;
    Entries<CAuftragnehmer> contractors;
    Entries<CLZA> schemas;
    Entries<CQSNr> qsNumbers;
    Entries<CGeraetetyp> devices;
    Entries<CGegenpol> counterPoles;
    Entries<CMessmethode> methods;
    Entries<CZTVTData> baseCourseEditions;
    Entries<CZTVAData> asphaltEditions;
    Entries<CTPDData> testEditions;
    Entries<CWaehrung> currencies;

    // Stops at the first list that cannot be read, and build() then fails.
    bool load(CDb& db) {
        return clients.load(db, &CAuftraggeber::Auftraggeber_ID) &&
               contractors.load(db, &CAuftragnehmer::Auftragnehmer_ID) && schemas.load(db, &CLZA::LZA_ID) &&
               qsNumbers.load(db, &CQSNr::QSNr_ID) && devices.load(db, &CGeraetetyp::Geraetetyp_ID) &&
               counterPoles.load(db, &CGegenpol::Gegenpol_ID) &&
               methods.load(db, &CMessmethode::Messmethode_ID) &&
               baseCourseEditions.load(db, &CZTVTData::ZTVT_ID) &&
               asphaltEditions.load(db, &CZTVAData::ZTV_Asphalt_ID) &&
               testEditions.load(db, &CTPDData::TPD_ID) && currencies.load(db, &CWaehrung::Waehrungs_ID);
    }
};

// Appends a section: its begin line, the lines `fill` appends, its end line.
template <class Fill> bool section(CDatei& file, const Section& s, Fill fill) {
    // If fill() fails, the end line is not appended and false is passed up. The partial file is
    // never written because build() fails.
    file.append(std::string(s.begin));
    if (!fill())
        return false;
    file.append(std::string(s.end));
    return true;
}

class ExchangeFileWriter {
public:
    ExchangeFileWriter(CDb& db, CDatei& file) : m_db(db), m_file(file) {}

    // The project, the reference lists and the work items are all read before the file is cleared,
    // so a failure there leaves the file's lines untouched.
    bool build(int32_t baumassnahmeId) {
        CBaumassnahme baumassnahme;
        baumassnahme.Baumassnahme_ID = baumassnahmeId;
        if (!m_db.read(baumassnahme) || !m_refs.load(m_db))
            return false;
        if (!m_db.list(ListQuery::where("Baumassnahme_ID", baumassnahmeId).orderBy("Bauleistung_ID"),
                       m_bauleistungen))
            return false;
        m_file.clear();
        m_file.append(std::string(kVersionLine));
        // The && chain fixes the order of the sections in the file and stops at the first section
        // whose lines cannot be read.
        return section(m_file, kBaumassnahmeSection, [&] { return writeBaumassnahme(baumassnahme); }) &&
               section(m_file, kBauleistungSection, [&] { return writeBauleistungen(); }) &&
               section(m_file, kObjectSection,
                       [&] { return writeChildren<CBLObjekt>("LfdNr", objectLine); }) &&
               section(m_file, kAbrechnungsbereichSection, [&] { return writeAbrechnungsbereiche(); }) &&
               section(m_file, kPointSection,
                       [&] { return writeChildren<CMesspunkt>("LfdNr", pointLine); }) &&
               section(m_file, kAufmassblattSection, [&] { return writeAufmassblaetter(); }) &&
               section(m_file, kRowSection, [&] { return writeRows(); });
    }

private:
    bool writeBaumassnahme(const CBaumassnahme& baumassnahme) {
        m_file.append(baumassnahmeLine({baumassnahme, m_refs.clients[baumassnahme.Auftraggeber_ID],
                                        m_refs.contractors[baumassnahme.Auftragnehmer_ID]}));
        return true;
    }

    bool writeBauleistungen() {
        for (const CBauleistung& bauleistung : m_bauleistungen) {
            // Only the first stored settings row is used; a work item with none gets
            // newDeductionSettings().
            std::vector<CAbzugsberechnung> settings;
            if (!m_db.list(ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID), settings))
                return false;
            EdxBauleistung item;
            item.record = bauleistung;
            item.deduction = settings.empty() ? newDeductionSettings() : settings.front();
            item.client = m_refs.clients[bauleistung.Auftraggeber_ID];
            item.contractor = m_refs.contractors[bauleistung.Auftragnehmer_ID];
            item.schema = m_refs.schemas[bauleistung.LZA_ID];
            item.qsNumber = m_refs.qsNumbers[bauleistung.QSNr_ID];
            item.device = m_refs.devices[bauleistung.Geraetetyp_ID];
            item.counterPole = m_refs.counterPoles[bauleistung.Gegenpol_ID];
            item.method = m_refs.methods[bauleistung.Messmethode_ID];
            item.baseCourseEdition = m_refs.baseCourseEditions[bauleistung.ZTVT_ID];
            item.asphaltEdition = m_refs.asphaltEditions[bauleistung.ZTV_Asphalt_ID];
            item.testEdition = m_refs.testEditions[bauleistung.TPD_ID];
            // The currency comes from the deduction settings' Waehrungs_ID, not from the work
            // item.
            item.currency = m_refs.currencies[item.deduction.Waehrungs_ID];
            m_file.append(bauleistungLine(item));
        }
        return true;
    }

    // The children of every work item in turn, each work item's in the given order.
    template <class Rec, class Line> bool writeChildren(std::string_view sort, Line line) {
        std::vector<Rec> rows;
        for (const CBauleistung& bauleistung : m_bauleistungen) {
            if (!m_db.list(ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID).orderBy(sort),
                           rows))
                return false;
            for (const Rec& row : rows)
                m_file.append(line(row));
        }
        return true;
    }

    bool writeAbrechnungsbereiche() {
        return writeChildren<CAbrBereich>("LfdNr_von", [&](const CAbrBereich& area) {
            return abrechnungsbereichLine(
                {area, m_refs.clients[area.Auftraggeber_ID], m_refs.contractors[area.Auftragnehmer_ID]});
        });
    }

    bool writeAufmassblaetter() {
        return writeChildren<CAufmassblatt>("Aufmassblatt_ID", [&](const CAufmassblatt& record) {
            // Records each sheet identifier in written order, so writeRows() emits the rows sheet
            // by sheet in that same order.
            m_aufmassblattIds.push_back(record.Aufmassblatt_ID);
            EdxAufmassblatt aufmassblatt;
            aufmassblatt.record = record;
            aufmassblatt.device = m_refs.devices[record.GeraeteTyp_ID];
            // One counter-pole per value column, looked up from the sheet's Gegenpol array.
            for (size_t c = 0; c < kValueColumns; ++c)
                aufmassblatt.counterPoles[c] = m_refs.counterPoles[record.Gegenpol[c]];
            return aufmassblattLine(aufmassblatt);
        });
    }

    // Reads only sheets recorded by writeAufmassblaetter(); called earlier, it would write no
    // rows.
    bool writeRows() {
        std::vector<CMessung> rows;
        for (int32_t aufmassblattId : m_aufmassblattIds) {
            if (!m_db.list(ListQuery::where("Aufmassblatt_ID", aufmassblattId).orderBy("LfdNr"), rows))
                return false;
            for (const CMessung& row : rows)
                m_file.append(rowLine(row));
        }
        return true;
    }

    CDb& m_db;
    CDatei& m_file;
    ReferenceLists m_refs;
    std::vector<CBauleistung> m_bauleistungen;
    std::vector<int32_t> m_aufmassblattIds;
};

} // namespace

// First splits the name into UTF-8 characters, replacing umlauts, "ß" and blanks. It then drops
// characters that are not kept, and any "_" at the start or after a "_". For example "Straße Nord"
// becomes "Strasse_Nord" followed by kExtension.
std::string proposedFileName(std::string_view baumassnahmeName) {
    std::vector<std::string_view> characters;
    for (std::string_view rest = baumassnahmeName; !rest.empty();) {
        std::string_view character = firstCharacter(rest);
        rest.remove_prefix(character.size());
        std::string_view replaced = spelledOut(character);
        if (replaced == character) {
            characters.push_back(character);
            continue;
        }
        // "ae" stands for two characters of the text that the "_" rule looks back on.
        for (size_t k = 0; k < replaced.size(); ++k)
            characters.push_back(replaced.substr(k, 1));
    }
    std::string name;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (!isKeptInFileName(characters[i]))
            continue;
        // The look-back uses the split list, not the output: " A" gives "A", and "a  b" gives
        // "a_b".
        if (characters[i] == "_" && (i == 0 || characters[i - 1] == "_"))
            continue;
        name += characters[i];
    }
    // The extension is appended even when no character was kept.
    return name + std::string(kExtension);
}

bool buildExchangeFile(CDb& db, int32_t baumassnahmeId, CDatei& file) {
    // A fresh writer per call, so reference lists and collected sheet identifiers never carry over
    // between exports.
    return ExchangeFileWriter(db, file).build(baumassnahmeId);
}

ExportResult exportBaumassnahme(CDb& db, Messenger& messenger, int32_t baumassnahmeId,
                                const std::string& path) {
    // Asks only when a file already exists; any answer other than Yes cancels without writing.
    if (CDatei(path).exists() && messenger.ask(Question::OverwriteFile, kOverwriteQuestion, Buttons::YesNo,
                                               Icon::Question) != Answer::Yes)
        return ExportResult::Cancelled;
    return writeBaumassnahmeFile(db, messenger, baumassnahmeId, path);
}

ExportResult writeBaumassnahmeFile(CDb& db, Messenger& messenger, int32_t baumassnahmeId,
                                   const std::string& path) {
    CDatei file(path);
    // A failed build is reported with the project identifier, and the file on disk is not touched.
    if (!buildExchangeFile(db, baumassnahmeId, file)) {
        messenger.message("Die Baumaßnahme " + std::to_string(baumassnahmeId) +
                              " konnte nicht gelesen werden.",
                          Icon::Error);
        return ExportResult::Failed;
    }
    if (!file.write()) {
        messenger.message(kWriteFailed, Icon::Warning);
        return ExportResult::Failed;
    }
    return ExportResult::Written;
}

} // namespace tessarin::edx
