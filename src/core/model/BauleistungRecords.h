/*
 * Plain value records for the stored rows of a work item's lists and of the defaults; they carry
 * no behaviour beyond a defaulted operator== that compares every member, so a change to any field,
 * even a remark, makes two records unequal.
 */
#pragma once

#include "core/model/Ids.h"

#include <cstdint>
#include <string>

namespace tessarin {

// The per-work-item lists: measuring points, objects, billing areas and the deduction inputs.

struct CMesspunkt {
    // The owning work item; kNoId until the store assigns one, since reading grid rows leaves it
    // unset.
    int32_t Bauleistung_ID = kNoId;
    float LfdNr = 0;
    float Station = 0;
    // Filled from the grid row's position text by readAufmassblattRows; a row with an empty
    // position is not read at all.
    std::string LZA;
    // Grid reading does not touch the area fields, so they stay 0 on a freshly read row.
    float Flaeche_BS = 0;
    float Flaeche_Decke = 0;
    float Flaeche_DS = 0;
    float Flaeche_Gesamt = 0;
    float Flaeche_TS = 0;
    float Flaeche_TS2 = 0;
    std::string Bemerkungen;

    bool operator==(const CMesspunkt&) const = default;
};

struct CBLObjekt {
    int32_t Bauleistung_ID = kNoId;
    // BLObjektList sorts on this field and treats x as inside an object when Station_Anfang <= x <
    // Station_Ende.
    float Station_Anfang = 0;
    float Station_Ende = 0;
    std::string LZA;
    bool Messwerte_erfassen = false;
    // Rewritten as position plus one by BLObjektList::sortAndRenumber and used as the key of its
    // lookups.
    int16_t LfdNr = 0;
    std::string Name;

    bool operator==(const CBLObjekt&) const = default;
};

struct CAbrBereich {
    int32_t Bauleistung_ID = kNoId;
    int16_t AbrBer_ID = kNoId;
    float LfdNr_von = 0;
    float LfdNr_bis = 0;
    int16_t Auftraggeber_ID = kNoId;
    int16_t Auftragnehmer_ID = kNoId;
    std::string Kostenstelle, OZ1, OZ2, OZ3;
    int32_t angelegt_am = 0;
    std::string Bemerkungen;
    int32_t geaendert_am = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;

    bool operator==(const CAbrBereich&) const = default;
};

struct CAbzugsberechnung {
    int32_t Bauleistung_ID = kNoId;
    bool Ausgleich_nur1Schicht = false;
    bool Teilflaeche_berechnen = false;
    float AEP_TS = 0, AEP_TS2 = 0, AEP_BS = 0, AEP_DS = 0;
    float Flaeche_GesamtesLos = 0, Flaeche_TS = 0, Flaeche_TS2 = 0, Flaeche_BS = 0, Flaeche_DS = 0,
          Flaeche_Decke = 0;
    float Teilflaeche_GesamtesLos = 0, Teilflaeche_TS = 0, Teilflaeche_TS2 = 0, Teilflaeche_BS = 0,
          Teilflaeche_DS = 0, Teilflaeche_Decke = 0, Teilflaeche_DeckePlusTS = 0;
    uint8_t Waehrungs_ID = 0;
    bool Einzel_BS = false, Einzel_Decke = false, Einzel_DS = false, Einzel_Gesamt = false, Einzel_TS = false,
         Einzel_TS2 = false;
    bool Mittel_BS = false, Mittel_Decke = false, Mittel_DS = false, Mittel_TS = false, Mittel_TS2 = false;
    int16_t Anz_BS = 0, Anz_Decke = 0, Anz_DS = 0, Anz_Gesamt = 0, Anz_TS = 0, Anz_TS2 = 0;
    bool EP_berechnen = false;

    bool operator==(const CAbzugsberechnung&) const = default;
};

// The one row of defaults for new work items and for the deduction.
struct CStandard {
    int16_t AG_ID = kNoId, AN_ID = kNoId, ZTVA_ID = kNoId, ZTVT_ID = kNoId, TPD_ID = kNoId,
            Gegenpol_ID = kNoId, Geraetetyp_ID = kNoId, QSNr_ID = kNoId;
    bool Ausgleich_nur1Schicht = false, DeckSchicht48 = false;
    int32_t SpAuswertung = 0;
    bool Grosses_Baulos = false;
    int16_t BaulosTyp = 0;
    float BaulosM2 = 0;
    int32_t Flags = 0;
    bool Teilflaeche_berechnen = false;
    uint8_t Waehrungs_ID = 0;
    // Unlike CAbzugsberechnung, the Einzel_ and Mittel_ groups here have no TS2 member, and there
    // are no Anz_ counts.
    bool Einzel_BS = false, Einzel_Decke = false, Einzel_DS = false, Einzel_Gesamt = false, Einzel_TS = false;
    bool Mittel_BS = false, Mittel_Decke = false, Mittel_DS = false, Mittel_TS = false;
    bool EP_berechnen = false;
    int16_t Messmethode_ID = kNoId, OrtAuswertung_ID = kNoId, OrtAufmassblatt_ID = kNoId;
    bool Aufm_AG = false, Aufm_AN = false, Ausw_AG = false, Ausw_AN = false;

    bool operator==(const CStandard&) const = default;
};

} // namespace tessarin
