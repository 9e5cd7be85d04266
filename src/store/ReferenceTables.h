/*
 * Declares the recordsets for the reference and rule tables. Each class names its table and key
 * columns. Each also has an exchange template that calls the visitor once per column with the
 * column name, the record field and, for some fields, FieldOptions. Every class passes itself to
 * CRecordset as the second template argument, so the shared base can reach these static members.
 */
#pragma once

#include "core/model/ReferenceRecords.h"
#include "core/model/RuleEditionRecords.h"
#include "store/BaumassnahmeTables.h"

namespace tessarin::store {

// Used only by the Info column of Geraetetyp.
inline constexpr FieldOptions kText80{80, {}};
// Used only by eigene_Def in TPD; ZTVT and ZTVA bind their eigene_Def columns without options.
inline constexpr FieldOptions kDefaultFalse{kDefaultTextLength, 0};

// Generates a class with exactly one primary key column and no secondary key. It only declares
// exchange, which is defined per class below. The macro is undefined after use so it never reaches
// files that include this header.
#define TESSARIN_KEYED_TABLE(Class, Record, Table, Key)                                                      \
    class Class : public CRecordset<Record, Class> {                                                         \
    public:                                                                                                  \
        using CRecordset::CRecordset;                                                                        \
        static constexpr std::string_view kTable = Table;                                                    \
        static constexpr std::array<std::string_view, 1> kPrimaryKey{Key};                                   \
        static constexpr std::array<std::string_view, 0> kSecondaryKey{};                                    \
        template <class Fx> static void exchange(Fx& fx, Record& r);                                         \
    }

TESSARIN_KEYED_TABLE(CTable_AG, CAuftraggeber, "Auftraggeber", "Auftraggeber_ID");
TESSARIN_KEYED_TABLE(CTable_AN, CAuftragnehmer, "Auftragnehmer", "Auftragnehmer_ID");
TESSARIN_KEYED_TABLE(CTable_Gegenpol, CGegenpol, "Gegenpol", "Gegenpol_ID");
TESSARIN_KEYED_TABLE(CTable_Geraetetyp, CGeraetetyp, "Geraetetyp", "Geraetetyp_ID");
TESSARIN_KEYED_TABLE(CTable_LZA, CLZA, "Lage_zur_Achse", "LZA_ID");
TESSARIN_KEYED_TABLE(CTable_Messmethode, CMessmethode, "Messmethode", "Messmethode_ID");
TESSARIN_KEYED_TABLE(CTable_Ort, COrt, "Ort", "Ort_ID");
TESSARIN_KEYED_TABLE(CTable_QSNr, CQSNr, "QSNr", "QSNr_ID");
// TL1, TL2 and TL3 share the record type CTeilleistung but use different tables and key columns.
TESSARIN_KEYED_TABLE(CTable_TL1, CTeilleistung, "Teilleistung1", "Teilleistung1_ID");
TESSARIN_KEYED_TABLE(CTable_TL2, CTeilleistung, "Teilleistung2", "Teilleistung2_ID");
TESSARIN_KEYED_TABLE(CTable_TL3, CTeilleistung, "Teilleistung3", "Teilleistung3_ID");
TESSARIN_KEYED_TABLE(CTable_Waehrung, CWaehrung, "Waehrung", "Waehrungs_ID");
TESSARIN_KEYED_TABLE(CTable_TPD, CTPDData, "TPD", "TPD_ID");
TESSARIN_KEYED_TABLE(CTable_ZTVT, CZTVTData, "ZTVT", "ZTVT_ID");
TESSARIN_KEYED_TABLE(CTable_ZTVA, CZTVAData, "ZTV_Asphalt", "ZTV_Asphalt_ID");

#undef TESSARIN_KEYED_TABLE

template <class Fx> void CTable_AG::exchange(Fx& fx, CAuftraggeber& r) {
    fx("Auftraggeber_ID", r.Auftraggeber_ID);
    fx("AG1", r.AG1);
    fx("AG2", r.AG2);
    fx("AG3", r.AG3);
}

template <class Fx> void CTable_AN::exchange(Fx& fx, CAuftragnehmer& r) {
    fx("Auftragnehmer_ID", r.Auftragnehmer_ID);
    fx("AN1", r.AN1);
    fx("AN2", r.AN2);
    fx("AN3", r.AN3);
}

// The key column is listed second here; the order of exchange calls is independent of kPrimaryKey,
// which names the key by column name.
template <class Fx> void CTable_Gegenpol::exchange(Fx& fx, CGegenpol& r) {
    fx("Gegenpol", r.Gegenpol);
    fx("Gegenpol_ID", r.Gegenpol_ID);
}

template <class Fx> void CTable_Geraetetyp::exchange(Fx& fx, CGeraetetyp& r) {
    fx("Geraetetyp", r.Geraetetyp);
    fx("Geraetetyp_ID", r.Geraetetyp_ID);
    fx("Geraetename", r.Geraetename, kText50);
    fx("Lastcalib", r.Lastcalib, kText50);
    fx("Info", r.Info, kText80);
}

template <class Fx> void CTable_LZA::exchange(Fx& fx, CLZA& r) {
    fx("LZA_ID", r.LZA_ID);
    fx("LZA", r.LZA);
}

template <class Fx> void CTable_Messmethode::exchange(Fx& fx, CMessmethode& r) {
    fx("Messmethode", r.Messmethode, kText50);
    fx("Messmethode_ID", r.Messmethode_ID);
}

template <class Fx> void CTable_Ort::exchange(Fx& fx, COrt& r) {
    fx("Ort_ID", r.Ort_ID);
    fx("Ort", r.Ort, kText50);
}

template <class Fx> void CTable_QSNr::exchange(Fx& fx, CQSNr& r) {
    fx("QSNr_ID", r.QSNr_ID);
    fx("QSNr", r.QSNr);
}

// Maps the column names of this table onto the shared fields Teilleistung and Teilleistung_ID; TL2
// and TL3 do the same with their own names.
template <class Fx> void CTable_TL1::exchange(Fx& fx, CTeilleistung& r) {
    fx("Teilleistung1", r.Teilleistung);
    fx("Teilleistung1_ID", r.Teilleistung_ID);
}

template <class Fx> void CTable_TL2::exchange(Fx& fx, CTeilleistung& r) {
    fx("Teilleistung2", r.Teilleistung);
    fx("Teilleistung2_ID", r.Teilleistung_ID);
}

template <class Fx> void CTable_TL3::exchange(Fx& fx, CTeilleistung& r) {
    fx("Teilleistung3", r.Teilleistung);
    fx("Teilleistung3_ID", r.Teilleistung_ID);
}

template <class Fx> void CTable_Waehrung::exchange(Fx& fx, CWaehrung& r) {
    fx("Waehrungs_ID", r.Waehrungs_ID);
    fx("Waehrung", r.Waehrung);
}

template <class Fx> void CTable_TPD::exchange(Fx& fx, CTPDData& r) {
    fx("TPD_ID", r.TPD_ID);
    fx("Vorschrift", r.Vorschrift);
    fx("Fassung", r.Fassung);
    fx("eigene_Def", r.eigene_Def, kDefaultFalse);
}

template <class Fx> void CTable_ZTVT::exchange(Fx& fx, CZTVTData& r) {
    fx("ZTVT_ID", r.ZTVT_ID);
    fx("Fassung", r.Fassung);
    fx("Vorschrift", r.Vorschrift);
    fx("eigene_Def", r.eigene_Def);
    fx("ED_ATS", r.ED_ATS);
    fx("AD_ATS", r.AD_ATS);
}

template <class Fx> void CTable_ZTVA::exchange(Fx& fx, CZTVAData& r) {
    fx("ZTV_Asphalt_ID", r.ZTV_Asphalt_ID);
    fx("Vorschrift", r.Vorschrift);
    fx("Fassung", r.Fassung);
    fx("eigene_Def", r.eigene_Def);
    fx("ED_DEBIATS", r.ED_DEBIATS);
    fx("ED_DEATS", r.ED_DEATS);
    fx("ED_DEBI", r.ED_DEBI);
    fx("ED_DE", r.ED_DE);
    fx("ED_TDS", r.ED_TDS);
    fx("AD_GR_DEBIATS", r.AD_GR_DEBIATS);
    fx("AD_GR_DEATS", r.AD_GR_DEATS);
    fx("AD_GR_DEBI", r.AD_GR_DEBI);
    fx("AD_GR_DE", r.AD_GR_DE);
    fx("AD_GR_TDS", r.AD_GR_TDS);
    fx("AD_KL_DEBIATS", r.AD_KL_DEBIATS);
    fx("AD_KL_DEATS", r.AD_KL_DEATS);
    fx("AD_KL_DEBI", r.AD_KL_DEBI);
    fx("AD_KL_DE", r.AD_KL_DE);
    fx("AD_KL_DE3", r.AD_KL_DE3);
    fx("AD_KL_DE4", r.AD_KL_DE4);
    fx("AD_KL_TDS", r.AD_KL_TDS);
    fx("vergueteter_ME", r.vergueteter_ME);
    fx("def_ZTVT_ID", r.def_ZTVT_ID);
}

// Version rows are read in store order; no key.
class CTable_Version : public CRecordset<CVersion, CTable_Version> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Version";
    // Unlike every table made by the macro, this one has no key columns, so verifySchema skips its
    // key check.
    static constexpr std::array<std::string_view, 0> kPrimaryKey{};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CVersion& r) {
        fx("VersNr", r.VersNr);
        // Datum is passed through DateValue rather than bound as the bare field like the other
        // columns.
        fx("Datum", DateValue{r.Datum});
        fx("Bemerkungen", r.Bemerkungen);
    }
};

} // namespace tessarin::store
