#pragma once

#include "core/model/Ids.h"

#include <cstdint>
#include <string>

namespace tessarin {

// Entries of the reference lists; each is an identifier with its texts.

struct CAuftraggeber {
    int16_t Auftraggeber_ID = kNoId;
    std::string AG1, AG2, AG3;
    bool operator==(const CAuftraggeber&) const = default;
};

struct CAuftragnehmer {
    int16_t Auftragnehmer_ID = kNoId;
    std::string AN1, AN2, AN3;
    bool operator==(const CAuftragnehmer&) const = default;
};

struct CGegenpol {
    std::string Gegenpol;
    int16_t Gegenpol_ID = kNoId;
    bool operator==(const CGegenpol&) const = default;
};

struct CGeraetetyp {
    std::string Geraetetyp;
    int16_t Geraetetyp_ID = kNoId;
    std::string Geraetename;
    std::string Lastcalib;
    std::string Info;
    bool operator==(const CGeraetetyp&) const = default;
};

// A position schema such as "li ; mi ; re".
struct CLZA {
    int16_t LZA_ID = kNoId;
    std::string LZA;
    bool operator==(const CLZA&) const = default;
};

struct CMessmethode {
    std::string Messmethode;
    int16_t Messmethode_ID = kNoId;
    bool operator==(const CMessmethode&) const = default;
};

struct COrt {
    int16_t Ort_ID = kNoId;
    std::string Ort;
    bool operator==(const COrt&) const = default;
};

struct CQSNr {
    int16_t QSNr_ID = kNoId;
    std::string QSNr;
    bool operator==(const CQSNr&) const = default;
};

// Teilleistung1, Teilleistung2 and Teilleistung3 share this shape.
struct CTeilleistung {
    std::string Teilleistung;
    int16_t Teilleistung_ID = kNoId;
    bool operator==(const CTeilleistung&) const = default;
};

struct CWaehrung {
    uint8_t Waehrungs_ID = 0;
    std::string Waehrung;
    bool operator==(const CWaehrung&) const = default;
};

// Version rows; Datum is a true date value, held as seconds since 1970.
struct CVersion {
    std::string VersNr;
    int64_t Datum = 0;
    std::string Bemerkungen;
    bool operator==(const CVersion&) const = default;
};

} // namespace tessarin
