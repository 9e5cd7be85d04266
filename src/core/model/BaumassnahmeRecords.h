/*
 * Plain value records for the project hierarchy, one struct per level, linked upward by identifier
 * fields: a Bauleistung holds its Baumassnahme_ID, a sheet its Bauleistung_ID, and a measurement
 * row its Aufmassblatt_ID. Every struct compares memberwise through a defaulted operator==, so two
 * records are equal only when every field, string and array element matches. The enums name the
 * bit flags and coded values that are stored in plain integer fields. Two constants fix the widths
 * of the per-column and per-height arrays.
 */
#pragma once

#include "core/model/Ids.h"

#include <cstdint>
#include <string>

namespace tessarin {

// The project hierarchy Baumassnahme > Bauleistung > Aufmassblatt > Messung. Members carry
// the stored field names and the stored types (Long int32, Integer int16, Byte uint8,
// Single float, Double double, Boolean bool); dates are seconds since 1970.

struct CBaumassnahme {
    // Identifiers start at kNoId, so a default-constructed record refers to nothing until its
    // identifiers are set.
    int32_t Baumassnahme_ID = kNoId;
    // kNoId is an int and narrows to -1 in the 16-bit party identifiers.
    int16_t Auftraggeber_ID = kNoId;
    int16_t Auftragnehmer_ID = kNoId;
    std::string OZ1, OZ2, OZ3, OZ4, OZ5;
    std::string Name;
    int32_t angelegt_am = 0;
    int32_t geaendert_am = 0;
    std::string Bemerkungen;
    std::string Kostenstelle;

    bool operator==(const CBaumassnahme&) const = default;
};

// Bits of CBauleistung::Flags.
enum BauleistungFlag : int32_t {
    // Single bits, so several can be set in Flags at once and are tested with a bitwise AND. For
    // example, Flags 18 holds kFlagDeckschichtUeber50kg and kFlagStationenAbsteigend.
    kFlagKommunaleStrassen = 1,
    kFlagDeckschichtUeber50kg = 2,
    kFlagDeckschichtBis50kg = 4,
    kFlagZweistufigErsteBaustufe = 8,
    kFlagStationenAbsteigend = 16,
};

struct CBauleistung {
    // Identity
    int32_t Bauleistung_ID = kNoId;
    int32_t Baumassnahme_ID = kNoId;
    // Parties and accounting
    int16_t Auftraggeber_ID = kNoId;
    int16_t Auftragnehmer_ID = kNoId;
    std::string Kostenstelle;
    std::string OZ1, OZ2, OZ3, OZ4, OZ5;
    // Rules
    int16_t ZTVT_ID = kNoId;
    int16_t ZTV_Asphalt_ID = kNoId;
    int16_t TPD_ID = kNoId;
    int16_t LZA_ID = kNoId;
    std::string Name;
    // Stationing
    bool ProfilNr = false;
    bool PlusNotation = false;
    float Station_Anfang = 0;
    float Station_Ende = 0;
    // Target thicknesses
    float Soll_Deckschicht = 0;
    float Soll_Abi2 = 0;
    float Soll_Abi1 = 0;
    float Soll_Tragschicht = 0;
    std::string Auswertungsort;
    int32_t Auswertungsdatum = 0;
    int32_t angelegt_am = 0;
    int32_t geaendert_am = 0;
    std::string Bemerkungen;
    // Unlike the other references, these layer identifiers default to 0 rather than kNoId, and so
    // do Tragschicht2_ID and Fundschicht_ID.
    int16_t Binderschicht_ID = 0;
    int16_t Deckschicht_ID = 0;
    int16_t Tragschicht_ID = 0;
    int16_t QSNr_ID = kNoId;
    float AD_Abi1 = 0;
    float AD_Abi2 = 0;
    float AD_Deckschicht = 0;
    float AD_Tragschicht = 0;
    int16_t Station_Abstand = 0;
    // The stored flag is separate from derivedGrossesBaulos(), and nothing in this struct keeps
    // the two in step.
    bool GrossesBaulos = false;
    int16_t BaulosTyp = 0;
    float BaulosM2 = 0;
    bool autom_Berechnung = false;
    int16_t Gegenpol_ID = kNoId;
    int16_t Geraetetyp_ID = kNoId;
    std::string AD_Bemerk1, AD_Bemerk2, AD_Bemerk3, AD_Bemerk4, AD_Bemerk5, AD_Bemerk6, AD_Bemerk7,
        AD_Bemerk8;
    int32_t AD_Datum = 0;
    std::string AD_Ort;
    bool AB_ohne_LfdNr = false;
    std::string AD_Bemerk10, AD_Bemerk11, AD_Bemerk12, AD_Bemerk9;
    float AD_OB1 = 0;
    float AD_OB2 = 0;
    bool Ausgleich_nur1Schicht = false;
    bool DeckSchicht48 = false;
    int32_t SpAuswertung = 0;
    float Ist_OB1 = 0;
    float Ist_OB2 = 0;
    std::string Name_OB1, Name_OB2;
    float Soll_OB1 = 0;
    float Soll_OB2 = 0;
    int16_t Messmethode_ID = kNoId;
    float Rautiefe = 0;
    bool RautiefeOK = false;
    int16_t BlOld = 0;
    int16_t Tragschicht2_ID = 0;
    int16_t Fundschicht_ID = 0;
    float AD_Tragschicht2 = 0;
    float AD_Fundchicht = 0;
    float Soll_Tragschicht2 = 0;
    float Soll_Fundschicht = 0;
    int16_t LZA_Typ = 0;
    // Holds BauleistungFlag bits combined with OR.
    int32_t Flags = 0;

    // True when BaulosTyp is 3 and BaulosM2 exceeds 6000, otherwise exactly when BaulosTyp is 2.
    bool derivedGrossesBaulos() const;

    bool operator==(const CBauleistung&) const = default;
};

// Values of CBauleistung::SpAuswertung.
enum SpAuswertungKind : int32_t {
    kSpKeine = 0,
    kSpSchleswigHolstein = 1,
    kSpSachsenAnhalt = 2,
    kSpAutobahnGmbH = 3,
};

// Values of CBauleistung::LZA_Typ.
enum LzaTyp : int16_t {
    kLzaNormal = 0,
    kLzaEinMesswertProStation = 1,
    kLzaAufUndAb = 2,
};

// Width of the per-column arrays MessType, Gegenpol and Schicht, indexed 0..4 for the stored
// columns 1..5.
inline constexpr int kValueColumns = 5;

struct CAufmassblatt {
    int32_t Aufmassblatt_ID = kNoId;
    int32_t Bauleistung_ID = kNoId;
    int16_t LfdNr = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;
    std::string Ort;
    int32_t aufgestellt_am = 0;
    int32_t angelegt_am = 0;
    int32_t geaendert_am = 0;
    std::string Bemerkungen;
    int16_t Teilleistung1_ID = kNoId;
    int16_t Teilleistung2_ID = kNoId;
    int16_t Teilleistung3_ID = kNoId;
    bool PruefOK = false;
    int32_t LastKalDate = 0;
    std::string Teilleistung1, Teilleistung2, Teilleistung3;
    // Each entry is the layer-set value of one column; MesspunktList passes this array to
    // schichtDicke together with a row's Schicht values.
    uint8_t MessType[kValueColumns] = {0, 0, 0, 0, 0}; // MessType1 .. MessType5
    int16_t GeraeteTyp_ID = kNoId;
    // Defaults to -1 for each column, unlike the zero defaults of MessType.
    int16_t Gegenpol[kValueColumns] = {-1, -1, -1, -1, -1}; // Gegenpol1 .. Gegenpol5

    bool operator==(const CAufmassblatt&) const = default;
};

// Width of CMessung::Hoehe.
inline constexpr int kHeights = 5;

struct CMessung {
    int32_t Aufmassblatt_ID = kNoId;
    // A float, not an integer; MesspunktList matches rows to points by exact equality of this
    // value.
    float LfdNr = 0;
    std::string Bemerkungen;
    float Schicht[kValueColumns] = {0, 0, 0, 0, 0}; // Schicht1 .. Schicht5
    // HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5
    double Hoehe[kHeights] = {0, 0, 0, 0, 0};
    // Defaults to the stored "no position" value rather than 0.
    int32_t LageZurAchse = kNoLageZurAchse;

    bool operator==(const CMessung&) const = default;
};

} // namespace tessarin
