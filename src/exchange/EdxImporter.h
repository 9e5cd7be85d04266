#pragma once

#include "exchange/EdxImport.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"
#include "exchange/EdxReferences.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessarin::edx {

// One import of an exchange file: reads the project and the six sections, settles the name,
// links the children to their owners by the exporting identifiers and stores everything under
// new identifiers. The caller provides the transaction around it.
class EdxImporter {
public:
    EdxImporter(CDb& db, Messenger& messenger, NameConflictDecider& decider, CDatei& file)
        : m_db(db), m_messenger(messenger), m_decider(decider), m_file(file), m_references(db) {}

    ImportResult run();

private:
    static constexpr size_t kNoOwner = static_cast<size_t>(-1);
    // A child line with the index of its owner among the work-item lines (for rows: the
    // sheet lines); without an owner in the file it is not stored.
    template <class Rec> struct Child {
        Rec record;
        size_t owner = kNoOwner;
    };

    std::optional<ImportOutcome> settleName();
    bool readSections();
    template <class Read> bool forEachRecord(const Section& section, Read read);
    size_t sectionSize(const Section& section) const;
    // The first work-item line of each exporting identifier.
    std::unordered_map<int32_t, size_t> bauleistungenById() const;
    void linkChildren();
    bool storeBaumassnahme();
    bool storeBauleistungen();
    bool checkSchema(size_t bauleistung);
    void storePoints();
    bool storeAufmassblaetter();
    template <class Rec> bool removeLeftovers(std::string_view ownerField, int32_t ownerId);

    bool fail(const std::string& reason);
    size_t lineNumber(std::string_view line) const;
    std::string bauleistungName(size_t index) const;

    CDb& m_db;
    Messenger& m_messenger;
    NameConflictDecider& m_decider;
    CDatei& m_file;
    EdxReferences m_references;

    EdxBaumassnahme m_baumassnahme;
    // Identifiers are those of the exporting database until the records are stored.
    std::vector<EdxBauleistung> m_bauleistungen;
    std::vector<Child<CBLObjekt>> m_objects;
    std::vector<Child<EdxAbrechnungsbereich>> m_areas;
    std::vector<Child<CMesspunkt>> m_points;
    std::vector<Child<EdxAufmassblatt>> m_aufmassblaetter;
    std::vector<Child<CMessung>> m_rows;
};

} // namespace tessarin::edx
