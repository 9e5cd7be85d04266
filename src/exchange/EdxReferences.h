#pragma once

#include "exchange/EdxRecords.h"
#include "store/CDb.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin::edx {

// Finds or creates the reference entries that an imported record names by their texts and puts
// their identifiers into the record. Mix types and the currency are only looked up. On a store
// failure the resolve call returns false and `failure()` names the entry that could not be
// found or stored.
class EdxReferences {
public:
    explicit EdxReferences(CDb& db) : m_db(db) {}

    bool resolve(EdxBaumassnahme& baumassnahme);
    bool resolve(EdxBauleistung& bauleistung);
    bool resolve(EdxAbrechnungsbereich& area);
    // A sheet without its own device takes `bauleistungDevice`, the one its work item received.
    bool resolve(EdxAufmassblatt& aufmassblatt, int16_t bauleistungDevice);

    const std::string& failure() const { return m_failure; }

private:
    template <class Rec, class Id>
    bool find(const Rec& entry, Id& id, const char* list, const std::string& text);
    bool currencyOf(const std::string& text, uint8_t& id);

    CDb& m_db;
    std::optional<std::vector<CWaehrung>> m_currencies;
    std::string m_failure;
};

} // namespace tessarin::edx
