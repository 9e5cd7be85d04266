#pragma once

// What the readers do with a file's bytes before anything reaches a database: the reader
// targets run only this, the import targets run it and then the import.
#include "exchange/CDatei.h"
#include "exchange/D66Datei.h"
#include "exchange/EdxImport.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"
#include "exchange/MitDatei.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin::fuzz {

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Reads every record line of a section the way the import does.
template <class Read> void everyRecordOf(CDatei& file, const edx::Section& section, Read read) {
    if (!file.find(section.begin))
        return;
    while (true) {
        const CDatei::Line line = file.readNext();
        if (line.last || line.text == section.end)
            return;
        (void)read(line.text);
    }
}

// The exchange file: lines, the import dialog's check and preview, and the records of all seven
// sections (only read: writing them again would double the time of every input). False when the
// import would refuse the file before reading its records.
inline bool exchangeFileRead(std::string_view bytes, CDatei& file) {
    file.setBytes(bytes);
    (void)edx::importPreview(file);
    if (!edx::isExchangeFile(file))
        return false;
    using namespace edx;
    everyRecordOf(file, kBaumassnahmeSection, readBaumassnahmeLine);
    everyRecordOf(file, kBauleistungSection, readBauleistungLine);
    everyRecordOf(file, kObjectSection, readObjectLine);
    everyRecordOf(file, kAbrechnungsbereichSection, readAbrechnungsbereichLine);
    everyRecordOf(file, kPointSection, readPointLine);
    everyRecordOf(file, kAufmassblattSection, readAufmassblattLine);
    everyRecordOf(file, kRowSection, readRowLine);
    (void)foundationKindOf(bytes.substr(0, 64));
    return true;
}

// The gauge file: readings, preview, and the list of the last place (listing every place would
// make each input cost places times readings). False when it is not importable.
inline bool gaugeFileRead(std::string_view bytes, MitDatei& file) {
    if (!file.lesen(bytes))
        return false;
    (void)file.ortWaehlen(file.orte().back());
    return true;
}

// The levelling file for a work item with the given level codes: the fixed-column fields of the
// first line, the elements of the used levels, columns and statistics. Empty when no element
// was found, which ends the import before the database.
inline std::optional<D66Daten> levellingFileRead(std::string_view bytes, const CImpIList& codes) {
    (void)d66Felder(bytes.substr(0, bytes.find('\n')));
    d66Liste elements;
    d66Lesen(bytes, codes, elements);
    if (elements.empty())
        return std::nullopt;
    D66Daten daten = d66Aufbereiten(std::move(elements), codes);
    (void)daten.vorgeschlagenesSchema();
    return daten;
}

} // namespace tessarin::fuzz
