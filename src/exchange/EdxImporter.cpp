/*
 * Carries out one import in a fixed order. First the project line is checked and read, its
 * reference entries are resolved and its name is settled with the user. Then the six record
 * sections are read into memory, and the children are linked to their owners by the exporting
 * identifiers. Finally everything is stored top-down, so each child can take its owner's new
 * identifier. Every step that stops the import goes through fail, which reports the reason and
 * returns false, so the caller can leave its transaction uncommitted. Points are the one
 * exception: a point that cannot be stored is skipped, up to a limit.
 */
#include "exchange/EdxImporter.h"

#include "core/model/NumberText.h"
#include "core/stations/LzaSchema.h"
#include "exchange/EdxLineMisfit.h"
#include "exchange/EdxOrphans.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessarin::edx {
namespace {

using store::ListQuery;

const char* const kSameName = "Der Name der zu importierenden Baumaßnahme muss sich\n"
                              "vom Namen der vorhandenen Baumaßnahme unterscheiden!";
// The schema a point without position text gets, and the remark that says so.
const char* const kEmptyPosition = "X";
const char* const kEmptyPositionRemark = "LZA leer";
// After this many points that could not be stored the rest are left out.
constexpr int kPointFailureLimit = 6;

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string schemaQuestion(const std::string& bauleistung, const std::string& schema,
                           const std::string& proposal) {
    return "Ungültige Lage zur Achse in der Baumassnahme " + quoted(bauleistung) + ": " + quoted(schema) +
           "\nKorrektur auf: " + quoted(proposal) + " ?";
}

// The index of the first line of each exporting identifier.
template <class Id, class Lines, class IdOf>
std::unordered_map<Id, size_t> firstIndexById(const Lines& lines, IdOf idOf) {
    // try_emplace keeps the first index for a repeated identifier. For example, identifiers 7, 9,
    // 7 give {7: 0, 9: 1}, so the third line is never anyone's owner.
    std::unordered_map<Id, size_t> index;
    for (size_t i = 0; i < lines.size(); ++i)
        index.try_emplace(idOf(lines[i]), i);
    return index;
}

} // namespace

ImportResult EdxImporter::run() {
    // isExchangeFile has already found this begin line, so the line read next is the project line.
    m_file.find(kBaumassnahmeSection.begin);
    const CDatei::Line baumassnahmeLine = m_file.readNext();
    // The project line is checked against the integer types of its record before it is read. A
    // value too large for its field stops the import instead of wrapping.
    if (std::optional<FieldMisfit> misfit = lineMisfit(kBaumassnahmeSection, baumassnahmeLine.text)) {
        fail(misfitText(lineNumber(baumassnahmeLine.text), *misfit));
        return {ImportOutcome::Failed};
    }
    m_baumassnahme = readBaumassnahmeLine(baumassnahmeLine.text);
    if (!m_references.resolve(m_baumassnahme)) {
        fail(m_references.failure() + " konnte nicht gespeichert werden");
        return {ImportOutcome::Failed};
    }
    // The name is settled before any section is read, so a cancelled conflict costs no parsing. A
    // replaced project is removed inside the same transaction.
    if (std::optional<ImportOutcome> end = settleName())
        return {*end};
    if (!readSections())
        return {ImportOutcome::Failed};
    linkChildren();
    // Work items are stored before the schema check, because that check may update a stored work
    // item and needs its new identifier.
    if (!storeBaumassnahme() || !storeBauleistungen())
        return {ImportOutcome::Failed};
    // checkSchema also fills empty positions of points and appends to their remarks, so it must
    // run before storePoints stores them.
    for (size_t i = 0; i < m_bauleistungen.size(); ++i)
        if (!checkSchema(i))
            return {ImportOutcome::Failed};
    // Failing points do not end the import, so there is no result to test.
    storePoints();
    if (!storeAufmassblaetter())
        return {ImportOutcome::Failed};
    return {ImportOutcome::Imported, m_baumassnahme.record.Baumassnahme_ID};
}

// The stored projects are scanned in identifier order for the name; each conflict is put to
// the user, and a new name is checked again from the start. Gives the outcome when the import
// ends here, none when it goes on.
std::optional<ImportOutcome> EdxImporter::settleName() {
    // This is a reference into the record, so a rename changes the name the project is later
    // stored under.
    std::string& name = m_baumassnahme.record.Name;
    while (true) {
        std::vector<CBaumassnahme> baumassnahmen;
        // The list is read again on each pass, because a new name may belong to another stored
        // project.
        if (!m_db.list(ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen)) {
            fail("Die Liste der Baumaßnahmen konnte nicht gelesen werden");
            return ImportOutcome::Failed;
        }
        auto stored =
            std::find_if(baumassnahmen.begin(), baumassnahmen.end(),
                         [&](const CBaumassnahme& baumassnahme) { return baumassnahme.Name == name; });
        if (stored == baumassnahmen.end())
            return std::nullopt;
        NameConflictDecision decision = m_decider.decide(name);
        switch (decision.kind) {
        case NameConflictDecision::Kind::Rename:
            // The unchanged name is reported. The next pass then finds the same conflict and asks
            // again.
            if (decision.newName == name)
                m_messenger.message(kSameName, Icon::Information);
            name = decision.newName;
            break;
        case NameConflictDecision::Kind::Replace:
            // Only the first stored project with the name, the one with the lowest identifier, is
            // removed. The import then goes on without scanning again.
            if (!m_db.remove(*stored)) {
                fail("Die vorhandene Baumaßnahme " + quoted(name) + " konnte nicht gelöscht werden");
                return ImportOutcome::Failed;
            }
            return std::nullopt;
        case NameConflictDecision::Kind::Cancel:
            return ImportOutcome::Cancelled;
        }
    }
}

std::unordered_map<int32_t, size_t> EdxImporter::bauleistungenById() const {
    return firstIndexById<int32_t>(m_bauleistungen,
                                   [](const EdxBauleistung& w) { return w.record.Bauleistung_ID; });
}

// Reads the records of a section: from its begin line up to its end line. The last line of
// the file is never a record, so a file cut off in the middle of a line loses that line.
template <class Read> bool EdxImporter::forEachRecord(const Section& section, Read read) {
    // A missing section counts as empty and is not an error.
    if (!m_file.find(section.begin))
        return true;
    while (true) {
        CDatei::Line line = m_file.readNext();
        // The end line or the file's last line ends the section. A section without an end line
        // therefore runs to the end of the file.
        if (line.last || line.text == section.end)
            return true;
        // Each line is checked before the read callback sees it, and the first misfit stops the
        // whole import.
        if (std::optional<FieldMisfit> misfit = lineMisfit(section, line.text))
            return fail(misfitText(lineNumber(line.text), *misfit));
        if (!read(line.text))
            return false;
    }
}

// Counted from 1; only asked when the import stops at the line.
size_t EdxImporter::lineNumber(std::string_view line) const {
    const auto& lines = m_file.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].data() == line.data())
            return i + 1;
    return 0;
}

// At most this many records; the rows of a large project are many, so their room is made at once.
size_t EdxImporter::sectionSize(const Section& section) const {
    const auto& lines = m_file.lines();
    auto begin = std::find(lines.begin(), lines.end(), section.begin);
    if (begin == lines.end())
        return 0;
    // The distance includes the begin line, so it is one more than the record count. For example,
    // begin at 10 and end at 14 give 4 for three records. Without an end line, the distance runs
    // to the end of the file.
    return static_cast<size_t>(std::find(begin, lines.end(), section.end) - begin);
}

bool EdxImporter::readSections() {
    // fail always returns false, so `resolve(...) || notStored()` reports the failed entry and
    // stops the section.
    auto notStored = [&] { return fail(m_references.failure() + " konnte nicht gespeichert werden"); };
    bool ok = forEachRecord(kBauleistungSection, [&](std::string_view line) {
        m_bauleistungen.push_back(readBauleistungLine(line));
        return m_references.resolve(m_bauleistungen.back()) || notStored();
    });
    // Once ok is false, the remaining sections are not read at all.
    ok = ok && forEachRecord(kObjectSection, [&](std::string_view line) {
             m_objects.push_back({readObjectLine(line)});
             return true;
         });
    ok = ok && forEachRecord(kAbrechnungsbereichSection, [&](std::string_view line) {
             m_areas.push_back({readAbrechnungsbereichLine(line)});
             return m_references.resolve(m_areas.back().record) || notStored();
         });
    ok = ok && forEachRecord(kPointSection, [&](std::string_view line) {
             m_points.push_back({readPointLine(line)});
             return true;
         });
    // Built after every work-item line has been read. A sheet whose exporting owner is not among
    // them is resolved with device type 0.
    const auto bauleistungIndex = bauleistungenById();
    ok = ok && forEachRecord(kAufmassblattSection, [&](std::string_view line) {
             m_aufmassblaetter.push_back({readAufmassblattLine(line)});
             EdxAufmassblatt& aufmassblatt = m_aufmassblaetter.back().record;
             auto owner = bauleistungIndex.find(aufmassblatt.record.Bauleistung_ID);
             int16_t device =
                 owner == bauleistungIndex.end() ? 0 : m_bauleistungen[owner->second].record.Geraetetyp_ID;
             return m_references.resolve(aufmassblatt, device) || notStored();
         });
    m_rows.reserve(sectionSize(kRowSection));
    return ok && forEachRecord(kRowSection, [&](std::string_view line) {
               m_rows.push_back({readRowLine(line)});
               return true;
           });
}

// Children go to the first owner line with their owner's exporting identifier; a child whose
// owner is not in the file is left out, never attached to another owner.
void EdxImporter::linkChildren() {
    EdxOrphans orphans;
    const auto bauleistungIndex = bauleistungenById();
    auto link = [&](auto& children, auto ownerIdOf, EdxOrphans::Kind kind) {
        for (auto& child : children) {
            int32_t ownerId = ownerIdOf(child.record);
            auto owner = bauleistungIndex.find(ownerId);
            // owner is an index into m_bauleistungen, not an identifier. For an orphan it stays
            // kNoOwner, and every store step skips that child.
            if (owner != bauleistungIndex.end())
                child.owner = owner->second;
            else
                orphans.add(EdxOrphans::Owner::Bauleistung, ownerId, kind);
        }
    };
    link(
        m_objects, [](const CBLObjekt& r) { return r.Bauleistung_ID; }, EdxOrphans::kObjects);
    link(
        m_areas, [](const EdxAbrechnungsbereich& r) { return r.record.Bauleistung_ID; },
        EdxOrphans::kAbrechnungsbereiche);
    link(
        m_points, [](const CMesspunkt& r) { return r.Bauleistung_ID; }, EdxOrphans::kPoints);
    link(
        m_aufmassblaetter, [](const EdxAufmassblatt& r) { return r.record.Bauleistung_ID; },
        EdxOrphans::kAufmassblaetter);

    // The index holds all sheets, linked or not, so a row can still tell whether its sheet is
    // missing or only the sheet's work item is.
    auto aufmassblattIndex = firstIndexById<int32_t>(
        m_aufmassblaetter, [](const Child<EdxAufmassblatt>& s) { return s.record.record.Aufmassblatt_ID; });
    for (Child<CMessung>& row : m_rows) {
        auto aufmassblatt = aufmassblattIndex.find(row.record.Aufmassblatt_ID);
        // A row whose sheet is absent is reported by the sheet's identifier. A row whose sheet has
        // no owner is reported by that sheet's work-item identifier. Only rows of linked sheets
        // get an owner, so every linked row's sheet will be stored.
        if (aufmassblatt == aufmassblattIndex.end())
            orphans.add(EdxOrphans::Owner::Aufmassblatt, row.record.Aufmassblatt_ID, EdxOrphans::kRows);
        else if (m_aufmassblaetter[aufmassblatt->second].owner == kNoOwner)
            orphans.add(EdxOrphans::Owner::Bauleistung,
                        m_aufmassblaetter[aufmassblatt->second].record.record.Bauleistung_ID,
                        EdxOrphans::kRows);
        else
            row.owner = aufmassblatt->second;
    }
    // Orphans produce only warnings, and the import goes on without them.
    for (const std::string& text : orphans.messages())
        m_messenger.message(text, Icon::Warning);
}

bool EdxImporter::storeBaumassnahme() {
    // The project identifier read from the record after this call is what every work item takes as
    // its project, and what run returns.
    if (!m_db.addWithFreeId(m_baumassnahme.record))
        return fail("Die Baumaßnahme " + quoted(m_baumassnahme.record.Name) +
                    " konnte nicht gespeichert werden");
    return true;
}

// Rows of a deleted work item or sheet stay behind in the store; an identifier given out again
// must not inherit them.
template <class Rec> bool EdxImporter::removeLeftovers(std::string_view ownerField, int32_t ownerId) {
    std::vector<Rec> leftovers;
    // The first failure to list or remove returns false at once. The caller words the message.
    if (!m_db.list(ListQuery::where(ownerField, ownerId), leftovers))
        return false;
    for (const Rec& leftover : leftovers)
        if (!m_db.remove(leftover))
            return false;
    return true;
}

bool EdxImporter::storeBauleistungen() {
    for (size_t i = 0; i < m_bauleistungen.size(); ++i) {
        CBauleistung& record = m_bauleistungen[i].record;
        record.Baumassnahme_ID = m_baumassnahme.record.Baumassnahme_ID;
        // After this call the record holds its new identifier. Leftovers stored under that
        // identifier are removed before any child of this work item is added.
        if (!m_db.addWithFreeId(record))
            return fail("Die Bauleistung " + bauleistungName(i) + " konnte nicht gespeichert werden");
        int32_t id = record.Bauleistung_ID;
        if (!removeLeftovers<CBLObjekt>("Bauleistung_ID", id) ||
            !removeLeftovers<CMesspunkt>("Bauleistung_ID", id) ||
            !removeLeftovers<CAbrBereich>("Bauleistung_ID", id) ||
            !removeLeftovers<CAbzugsberechnung>("Bauleistung_ID", id))
            return fail("Alte Einträge zur Bauleistung " + bauleistungName(i) +
                        " konnten nicht gelöscht werden");
    }
    // Areas and objects take their owner's new identifier through the owner index. Orphans are
    // skipped.
    for (Child<EdxAbrechnungsbereich>& area : m_areas) {
        if (area.owner == kNoOwner)
            continue;
        CAbrBereich& record = area.record.record;
        record.Bauleistung_ID = m_bauleistungen[area.owner].record.Bauleistung_ID;
        if (!m_db.addWithFreeId(record))
            return fail("Der Abrechnungsbereich " + formatFixed(record.LfdNr_von, 0) + " - " +
                        formatFixed(record.LfdNr_bis, 0) + " der Bauleistung " + bauleistungName(area.owner) +
                        " konnte nicht gespeichert werden");
    }
    for (Child<CBLObjekt>& object : m_objects) {
        if (object.owner == kNoOwner)
            continue;
        object.record.Bauleistung_ID = m_bauleistungen[object.owner].record.Bauleistung_ID;
        if (!m_db.add(object.record))
            return fail("Das Objekt " + std::to_string(object.record.LfdNr) + " " +
                        quoted(object.record.Name) + " der Bauleistung " + bauleistungName(object.owner) +
                        " konnte nicht gespeichert werden");
    }
    // Each work item's deduction settings are stored last, under the work item's new identifier.
    for (size_t i = 0; i < m_bauleistungen.size(); ++i) {
        CAbzugsberechnung& settings = m_bauleistungen[i].deduction;
        settings.Bauleistung_ID = m_bauleistungen[i].record.Bauleistung_ID;
        if (!m_db.add(settings))
            return fail("Die Abzugsberechnung der Bauleistung " + bauleistungName(i) +
                        " konnte nicht gespeichert werden");
    }
    return true;
}

// The positions of the work item's whole-numbered points must be names of its schema;
// otherwise the user may switch the work item to a schema made of exactly those positions.
bool EdxImporter::checkSchema(size_t index) {
    std::vector<std::string> positions;
    for (Child<CMesspunkt>& point : m_points) {
        CMesspunkt& p = point.record;
        // Only whole-numbered points of this work item count: 12.0 is checked, 12.5 is not.
        if (point.owner != index || std::trunc(p.LfdNr) != p.LfdNr)
            continue;
        // An empty position gets the fixed schema name, and its remarks are marked. The point
        // keeps both changes when storePoints stores it later.
        if (p.LZA.empty()) {
            p.LZA = kEmptyPosition;
            p.Bemerkungen += kEmptyPositionRemark;
        }
        // Positions are kept in first-seen order without repeats, so the proposal lists them in
        // the order the points bring them.
        if (std::find(positions.begin(), positions.end(), p.LZA) == positions.end())
            positions.push_back(p.LZA);
    }
    EdxBauleistung& bauleistung = m_bauleistungen[index];
    const std::vector<std::string> names = splitSchema(bauleistung.schema.LZA);
    // The schema is valid when every position is a name of the current schema. A work item without
    // whole-numbered points is therefore valid.
    bool valid = std::all_of(positions.begin(), positions.end(), [&](const std::string& position) {
        return std::find(names.begin(), names.end(), position) != names.end();
    });
    if (valid)
        return true;
    const std::string proposal = joinSchema(positions);
    // Declining keeps the current schema, and the import goes on.
    if (m_messenger.ask(Question::FixPositionSchema,
                        schemaQuestion(bauleistung.record.Name, bauleistung.schema.LZA, proposal),
                        Buttons::YesNo, Icon::Question) != Answer::Yes)
        return true;
    CLZA schema;
    schema.LZA = proposal;
    int id = m_db.findOrAdd(schema);
    // A negative result means the entry could not be found or added. Otherwise it is the
    // identifier of the matching or new entry.
    if (id < 0)
        return fail("Der Eintrag " + quoted(proposal) +
                    " der Liste Lage_zur_Achse konnte nicht gespeichert werden");
    // The identifier is narrowed to the record's 16-bit field.
    bauleistung.record.LZA_ID = static_cast<int16_t>(id);
    if (!m_db.update(bauleistung.record))
        return fail("Die Bauleistung " + bauleistungName(index) + " konnte nicht gespeichert werden");
    return true;
}

// Points that cannot be stored are reported one by one and skipped, as a file may carry a
// point twice; after too many the rest are left out.
void EdxImporter::storePoints() {
    int failures = 0;
    for (Child<CMesspunkt>& point : m_points) {
        if (point.owner == kNoOwner)
            continue;
        point.record.Bauleistung_ID = m_bauleistungen[point.owner].record.Bauleistung_ID;
        // Failures 1 to 5 are only skipped. The sixth makes failures equal the limit, so the
        // warning is shown and that point and every later one are left out.
        if (m_db.add(point.record) || ++failures < kPointFailureLimit)
            continue;
        m_messenger.message("Nach " + std::to_string(kPointFailureLimit) +
                                " Fehlern wurden die übrigen Messpunkte nicht gespeichert.",
                            Icon::Warning);
        return;
    }
}

bool EdxImporter::storeAufmassblaetter() {
    // Sheets are stored first so each gets its new identifier. Leftover rows under that identifier
    // are removed before the sheet's own rows are added.
    for (Child<EdxAufmassblatt>& aufmassblatt : m_aufmassblaetter) {
        if (aufmassblatt.owner == kNoOwner)
            continue;
        CAufmassblatt& record = aufmassblatt.record.record;
        record.Bauleistung_ID = m_bauleistungen[aufmassblatt.owner].record.Bauleistung_ID;
        if (!m_db.addWithFreeId(record) ||
            !removeLeftovers<CMessung>("Aufmassblatt_ID", record.Aufmassblatt_ID))
            return fail("Das Aufmaßblatt " + std::to_string(record.LfdNr) + " der Bauleistung " +
                        bauleistungName(aufmassblatt.owner) + " konnte nicht gespeichert werden");
    }
    // A linked row's sheet always has an owner, as linkChildren ensures, so that sheet was stored
    // above and already holds its new identifier.
    for (Child<CMessung>& row : m_rows) {
        if (row.owner == kNoOwner)
            continue;
        const Child<EdxAufmassblatt>& aufmassblatt = m_aufmassblaetter[row.owner];
        row.record.Aufmassblatt_ID = aufmassblatt.record.record.Aufmassblatt_ID;
        if (!m_db.add(row.record))
            return fail("Die Messung " + formatFixed(row.record.LfdNr, 1) + " des Aufmaßblatts " +
                        std::to_string(aufmassblatt.record.record.LfdNr) + " der Bauleistung " +
                        bauleistungName(aufmassblatt.owner) + " konnte nicht gespeichert werden");
    }
    return true;
}

// Always returns false, so callers can write `return fail(...)`.
bool EdxImporter::fail(const std::string& reason) {
    m_messenger.message("Der Import wurde abgebrochen: " + reason +
                            ".\nVon der Baumaßnahme wurde nichts gespeichert.",
                        Icon::Error);
    return false;
}

std::string EdxImporter::bauleistungName(size_t index) const {
    return quoted(m_bauleistungen[index].record.Name);
}

} // namespace tessarin::edx
