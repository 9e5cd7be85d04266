/*
 * Reads a work item and its position schema for the levelling import dialog and hands the chosen
 * data to d66Importieren.
 */
#include "app/Nivellementimport.h"

#include "core/model/ReferenceRecords.h"
#include "exchange/D66Import.h"
#include "store/CDb.h"

namespace tessarin {

Nivellementimport::Nivellementimport(CDb& db, int32_t bauleistungId) : m_db(db) {
    m_bauleistung.Bauleistung_ID = bauleistungId;
}

bool Nivellementimport::lesen() {
    if (m_bauleistung.Bauleistung_ID == kNoId || !m_db.read(m_bauleistung))
        return false;
    CLZA lza;
    lza.LZA_ID = m_bauleistung.LZA_ID;
    // A position schema record that cannot be read leaves the schema empty, and lesen still
    // succeeds.
    m_schema = m_db.read(lza) ? lza.LZA : std::string();
    return true;
}

std::optional<int32_t> Nivellementimport::importieren(const D66Daten& daten, const CImpIList& codes) {
    return d66Importieren(m_db, m_bauleistung, daten, codes);
}

} // namespace tessarin
