#pragma once

#include "core/model/BauleistungRecords.h"
#include "exchange/D66Datei.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {

class CDb;

// The levelling import into one work item as its dialog needs it: the work item with its
// position schema to show beside the files' data, and the import of the chosen data as one new
// sheet.
class Nivellementimport {
public:
    Nivellementimport(CDb& db, int32_t bauleistungId);

    // Reads the work item and its position schema; false when there is no such work item.
    bool lesen();
    const CBauleistung& bauleistung() const { return m_bauleistung; }
    // The position schema of the work item ("li ; mi ; re"); empty when it has none.
    const std::string& schema() const { return m_schema; }

    // The new sheet's identifier; none when the import was refused (reported).
    std::optional<int32_t> importieren(const D66Daten& daten, const CImpIList& codes);

private:
    CDb& m_db;
    CBauleistung m_bauleistung;
    std::string m_schema;
};

} // namespace tessarin
