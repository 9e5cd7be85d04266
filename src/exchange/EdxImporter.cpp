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

std::string schemaQuestion(const std::string& workItem, const std::string& schema,
                           const std::string& proposal) {
    return "Ungültige Lage zur Achse in der Baumassnahme " + quoted(workItem) + ": " + quoted(schema) +
           "\nKorrektur auf: " + quoted(proposal) + " ?";
}

// The index of the first line of each exporting identifier.
template <class Id, class Lines, class IdOf>
std::unordered_map<Id, size_t> firstIndexById(const Lines& lines, IdOf idOf) {
    std::unordered_map<Id, size_t> index;
    for (size_t i = 0; i < lines.size(); ++i)
        index.try_emplace(idOf(lines[i]), i);
    return index;
}

} // namespace

ImportResult EdxImporter::run() {
    m_file.find(kProjectSection.begin);
    const CDatei::Line projectLine = m_file.readNext();
    if (std::optional<FieldMisfit> misfit = lineMisfit(kProjectSection, projectLine.text)) {
        fail(misfitText(lineNumber(projectLine.text), *misfit));
        return {ImportOutcome::Failed};
    }
    m_project = readProjectLine(projectLine.text);
    if (!m_references.resolve(m_project)) {
        fail(m_references.failure() + " konnte nicht gespeichert werden");
        return {ImportOutcome::Failed};
    }
    if (std::optional<ImportOutcome> end = settleName())
        return {*end};
    if (!readSections())
        return {ImportOutcome::Failed};
    linkChildren();
    if (!storeProject() || !storeWorkItems())
        return {ImportOutcome::Failed};
    for (size_t i = 0; i < m_workItems.size(); ++i)
        if (!checkSchema(i))
            return {ImportOutcome::Failed};
    storePoints();
    if (!storeSheets())
        return {ImportOutcome::Failed};
    return {ImportOutcome::Imported, m_project.record.Baumassnahme_ID};
}

// The stored projects are scanned in identifier order for the name; each conflict is put to
// the user, and a new name is checked again from the start. Gives the outcome when the import
// ends here, none when it goes on.
std::optional<ImportOutcome> EdxImporter::settleName() {
    std::string& name = m_project.record.Name;
    while (true) {
        std::vector<CBaumassnahme> projects;
        if (!m_db.list(ListQuery{}.orderBy("Baumassnahme_ID"), projects)) {
            fail("Die Liste der Baumaßnahmen konnte nicht gelesen werden");
            return ImportOutcome::Failed;
        }
        auto stored = std::find_if(projects.begin(), projects.end(),
                                   [&](const CBaumassnahme& project) { return project.Name == name; });
        if (stored == projects.end())
            return std::nullopt;
        NameConflictDecision decision = m_decider.decide(name);
        switch (decision.kind) {
        case NameConflictDecision::Kind::Rename:
            if (decision.newName == name)
                m_messenger.message(kSameName, Icon::Information);
            name = decision.newName;
            break;
        case NameConflictDecision::Kind::Replace:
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

std::unordered_map<int32_t, size_t> EdxImporter::workItemsById() const {
    return firstIndexById<int32_t>(m_workItems, [](const EdxWorkItem& w) { return w.record.Bauleistung_ID; });
}

// Reads the records of a section: from its begin line up to its end line. The last line of
// the file is never a record, so a file cut off in the middle of a line loses that line.
template <class Read> bool EdxImporter::forEachRecord(const Section& section, Read read) {
    if (!m_file.find(section.begin))
        return true;
    while (true) {
        CDatei::Line line = m_file.readNext();
        if (line.last || line.text == section.end)
            return true;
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
    return static_cast<size_t>(std::find(begin, lines.end(), section.end) - begin);
}

bool EdxImporter::readSections() {
    auto notStored = [&] { return fail(m_references.failure() + " konnte nicht gespeichert werden"); };
    bool ok = forEachRecord(kWorkItemSection, [&](std::string_view line) {
        m_workItems.push_back(readWorkItemLine(line));
        return m_references.resolve(m_workItems.back()) || notStored();
    });
    ok = ok && forEachRecord(kObjectSection, [&](std::string_view line) {
             m_objects.push_back({readObjectLine(line)});
             return true;
         });
    ok = ok && forEachRecord(kBillingAreaSection, [&](std::string_view line) {
             m_areas.push_back({readBillingAreaLine(line)});
             return m_references.resolve(m_areas.back().record) || notStored();
         });
    ok = ok && forEachRecord(kPointSection, [&](std::string_view line) {
             m_points.push_back({readPointLine(line)});
             return true;
         });
    const auto workItemIndex = workItemsById();
    ok = ok && forEachRecord(kSheetSection, [&](std::string_view line) {
             m_sheets.push_back({readSheetLine(line)});
             EdxSheet& sheet = m_sheets.back().record;
             auto owner = workItemIndex.find(sheet.record.Bauleistung_ID);
             int16_t device =
                 owner == workItemIndex.end() ? 0 : m_workItems[owner->second].record.Geraetetyp_ID;
             return m_references.resolve(sheet, device) || notStored();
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
    const auto workItemIndex = workItemsById();
    auto link = [&](auto& children, auto ownerIdOf, EdxOrphans::Kind kind) {
        for (auto& child : children) {
            int32_t ownerId = ownerIdOf(child.record);
            auto owner = workItemIndex.find(ownerId);
            if (owner != workItemIndex.end())
                child.owner = owner->second;
            else
                orphans.add(EdxOrphans::Owner::WorkItem, ownerId, kind);
        }
    };
    link(
        m_objects, [](const CBLObjekt& r) { return r.Bauleistung_ID; }, EdxOrphans::kObjects);
    link(
        m_areas, [](const EdxBillingArea& r) { return r.record.Bauleistung_ID; }, EdxOrphans::kBillingAreas);
    link(
        m_points, [](const CMesspunkt& r) { return r.Bauleistung_ID; }, EdxOrphans::kPoints);
    link(
        m_sheets, [](const EdxSheet& r) { return r.record.Bauleistung_ID; }, EdxOrphans::kSheets);

    auto sheetIndex = firstIndexById<int32_t>(
        m_sheets, [](const Child<EdxSheet>& s) { return s.record.record.Aufmassblatt_ID; });
    for (Child<CMessung>& row : m_rows) {
        auto sheet = sheetIndex.find(row.record.Aufmassblatt_ID);
        if (sheet == sheetIndex.end())
            orphans.add(EdxOrphans::Owner::Sheet, row.record.Aufmassblatt_ID, EdxOrphans::kRows);
        else if (m_sheets[sheet->second].owner == kNoOwner)
            orphans.add(EdxOrphans::Owner::WorkItem, m_sheets[sheet->second].record.record.Bauleistung_ID,
                        EdxOrphans::kRows);
        else
            row.owner = sheet->second;
    }
    for (const std::string& text : orphans.messages())
        m_messenger.message(text, Icon::Warning);
}

bool EdxImporter::storeProject() {
    if (!m_db.addWithFreeId(m_project.record))
        return fail("Die Baumaßnahme " + quoted(m_project.record.Name) + " konnte nicht gespeichert werden");
    return true;
}

// Rows of a deleted work item or sheet stay behind in the store; an identifier given out again
// must not inherit them.
template <class Rec> bool EdxImporter::removeLeftovers(std::string_view ownerField, int32_t ownerId) {
    std::vector<Rec> leftovers;
    if (!m_db.list(ListQuery::where(ownerField, ownerId), leftovers))
        return false;
    for (const Rec& leftover : leftovers)
        if (!m_db.remove(leftover))
            return false;
    return true;
}

bool EdxImporter::storeWorkItems() {
    for (size_t i = 0; i < m_workItems.size(); ++i) {
        CBauleistung& record = m_workItems[i].record;
        record.Baumassnahme_ID = m_project.record.Baumassnahme_ID;
        if (!m_db.addWithFreeId(record))
            return fail("Die Bauleistung " + workItemName(i) + " konnte nicht gespeichert werden");
        int32_t id = record.Bauleistung_ID;
        if (!removeLeftovers<CBLObjekt>("Bauleistung_ID", id) ||
            !removeLeftovers<CMesspunkt>("Bauleistung_ID", id) ||
            !removeLeftovers<CAbrBereich>("Bauleistung_ID", id) ||
            !removeLeftovers<CAbzugsberechnung>("Bauleistung_ID", id))
            return fail("Alte Einträge zur Bauleistung " + workItemName(i) +
                        " konnten nicht gelöscht werden");
    }
    for (Child<EdxBillingArea>& area : m_areas) {
        if (area.owner == kNoOwner)
            continue;
        CAbrBereich& record = area.record.record;
        record.Bauleistung_ID = m_workItems[area.owner].record.Bauleistung_ID;
        if (!m_db.addWithFreeId(record))
            return fail("Der Abrechnungsbereich " + formatFixed(record.LfdNr_von, 0) + " - " +
                        formatFixed(record.LfdNr_bis, 0) + " der Bauleistung " + workItemName(area.owner) +
                        " konnte nicht gespeichert werden");
    }
    for (Child<CBLObjekt>& object : m_objects) {
        if (object.owner == kNoOwner)
            continue;
        object.record.Bauleistung_ID = m_workItems[object.owner].record.Bauleistung_ID;
        if (!m_db.add(object.record))
            return fail("Das Objekt " + std::to_string(object.record.LfdNr) + " " +
                        quoted(object.record.Name) + " der Bauleistung " + workItemName(object.owner) +
                        " konnte nicht gespeichert werden");
    }
    for (size_t i = 0; i < m_workItems.size(); ++i) {
        CAbzugsberechnung& settings = m_workItems[i].deduction;
        settings.Bauleistung_ID = m_workItems[i].record.Bauleistung_ID;
        if (!m_db.add(settings))
            return fail("Die Abzugsberechnung der Bauleistung " + workItemName(i) +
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
        if (point.owner != index || std::trunc(p.LfdNr) != p.LfdNr)
            continue;
        if (p.LZA.empty()) {
            p.LZA = kEmptyPosition;
            p.Bemerkungen += kEmptyPositionRemark;
        }
        if (std::find(positions.begin(), positions.end(), p.LZA) == positions.end())
            positions.push_back(p.LZA);
    }
    EdxWorkItem& workItem = m_workItems[index];
    const std::vector<std::string> names = splitSchema(workItem.schema.LZA);
    bool valid = std::all_of(positions.begin(), positions.end(), [&](const std::string& position) {
        return std::find(names.begin(), names.end(), position) != names.end();
    });
    if (valid)
        return true;
    const std::string proposal = joinSchema(positions);
    if (m_messenger.ask(Question::FixPositionSchema,
                        schemaQuestion(workItem.record.Name, workItem.schema.LZA, proposal), Buttons::YesNo,
                        Icon::Question) != Answer::Yes)
        return true;
    CLZA schema;
    schema.LZA = proposal;
    int id = m_db.findOrAdd(schema);
    if (id < 0)
        return fail("Der Eintrag " + quoted(proposal) +
                    " der Liste Lage_zur_Achse konnte nicht gespeichert werden");
    workItem.record.LZA_ID = static_cast<int16_t>(id);
    if (!m_db.update(workItem.record))
        return fail("Die Bauleistung " + workItemName(index) + " konnte nicht gespeichert werden");
    return true;
}

// Points that cannot be stored are reported one by one and skipped, as a file may carry a
// point twice; after too many the rest are left out.
void EdxImporter::storePoints() {
    int failures = 0;
    for (Child<CMesspunkt>& point : m_points) {
        if (point.owner == kNoOwner)
            continue;
        point.record.Bauleistung_ID = m_workItems[point.owner].record.Bauleistung_ID;
        if (m_db.add(point.record) || ++failures < kPointFailureLimit)
            continue;
        m_messenger.message("Nach " + std::to_string(kPointFailureLimit) +
                                " Fehlern wurden die übrigen Messpunkte nicht gespeichert.",
                            Icon::Warning);
        return;
    }
}

bool EdxImporter::storeSheets() {
    for (Child<EdxSheet>& sheet : m_sheets) {
        if (sheet.owner == kNoOwner)
            continue;
        CAufmassblatt& record = sheet.record.record;
        record.Bauleistung_ID = m_workItems[sheet.owner].record.Bauleistung_ID;
        if (!m_db.addWithFreeId(record) ||
            !removeLeftovers<CMessung>("Aufmassblatt_ID", record.Aufmassblatt_ID))
            return fail("Das Aufmaßblatt " + std::to_string(record.LfdNr) + " der Bauleistung " +
                        workItemName(sheet.owner) + " konnte nicht gespeichert werden");
    }
    for (Child<CMessung>& row : m_rows) {
        if (row.owner == kNoOwner)
            continue;
        const Child<EdxSheet>& sheet = m_sheets[row.owner];
        row.record.Aufmassblatt_ID = sheet.record.record.Aufmassblatt_ID;
        if (!m_db.add(row.record))
            return fail("Die Messung " + formatFixed(row.record.LfdNr, 1) + " des Aufmaßblatts " +
                        std::to_string(sheet.record.record.LfdNr) + " der Bauleistung " +
                        workItemName(sheet.owner) + " konnte nicht gespeichert werden");
    }
    return true;
}

bool EdxImporter::fail(const std::string& reason) {
    m_messenger.message("Der Import wurde abgebrochen: " + reason +
                            ".\nVon der Baumaßnahme wurde nichts gespeichert.",
                        Icon::Error);
    return false;
}

std::string EdxImporter::workItemName(size_t index) const {
    return quoted(m_workItems[index].record.Name);
}

} // namespace tessarin::edx
