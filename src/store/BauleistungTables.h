/*
 * Binds five record types of a work item to the tables Messpunkt, Objekt, Abrechnungsbereich,
 * Abzugsberechnung and Standard. Each class passes itself to CRecordset as its second template
 * argument and supplies the table name, the primary and secondary key columns, and an exchange
 * template that calls fx once per column with the column name and the record member, sometimes
 * with FieldOptions from BaumassnahmeTables.h. The sheet store's SQL names Messpunkt and its
 * columns directly, so a renamed column here has to change there too.
 */
#pragma once

#include "core/model/BauleistungRecords.h"
#include "store/BaumassnahmeTables.h"

namespace tessarin::store {

// Points are numbered per work item: the key is the pair (Bauleistung_ID, LfdNr), which
// saveAufmassblatt looks up with findByKey and which its renumbering statements shift.
class CTable_Messpunkt : public CRecordset<CMesspunkt, CTable_Messpunkt> {
public:
    using CRecordset::CRecordset;
    // Must match the table named in the sheet store's SQL, which deletes and renumbers Messpunkt
    // rows directly.
    static constexpr std::string_view kTable = "Messpunkt";
    static constexpr std::array<std::string_view, 2> kPrimaryKey{"Bauleistung_ID", "LfdNr"};
    // No secondary key: a zero-length array, not a missing member.
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    // One fx call per column: the column name, then the member read or written.
    template <class Fx> static void exchange(Fx& fx, CMesspunkt& r) {
        fx("Bauleistung_ID", r.Bauleistung_ID);
        fx("LfdNr", r.LfdNr);
        fx("Station", r.Station);
        fx("LZA", r.LZA);
        // The six area columns are not on a sheet; storePoint keeps their stored values when a
        // sheet is saved.
        fx("Flaeche_BS", r.Flaeche_BS);
        fx("Flaeche_Decke", r.Flaeche_Decke);
        fx("Flaeche_DS", r.Flaeche_DS);
        fx("Flaeche_Gesamt", r.Flaeche_Gesamt);
        fx("Flaeche_TS", r.Flaeche_TS);
        fx("Flaeche_TS2", r.Flaeche_TS2);
        // Bemerkungen, like Station and LZA, is taken from the sheet on save.
        fx("Bemerkungen", r.Bemerkungen);
    }
};

// Objects share the point key layout (Bauleistung_ID, LfdNr); saveAufmassblatt loads a work item's
// objects to count those in a sheet's station range.
class CTable_Objekt : public CRecordset<CBLObjekt, CTable_Objekt> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Objekt";
    static constexpr std::array<std::string_view, 2> kPrimaryKey{"Bauleistung_ID", "LfdNr"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CBLObjekt& r) {
        fx("Bauleistung_ID", r.Bauleistung_ID);
        fx("Station_Anfang", r.Station_Anfang);
        fx("Station_Ende", r.Station_Ende);
        fx("LZA", r.LZA);
        fx("Messwerte_erfassen", r.Messwerte_erfassen);
        fx("LfdNr", r.LfdNr);
        fx("Name", r.Name);
    }
};

// One key column, AbrBer_ID; Bauleistung_ID is an ordinary column here.
class CTable_AbrBer : public CRecordset<CAbrBereich, CTable_AbrBer> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Abrechnungsbereich";
    static constexpr std::array<std::string_view, 1> kPrimaryKey{"AbrBer_ID"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CAbrBereich& r) {
        fx("Bauleistung_ID", r.Bauleistung_ID);
        fx("AbrBer_ID", r.AbrBer_ID);
        fx("LfdNr_von", r.LfdNr_von);
        fx("LfdNr_bis", r.LfdNr_bis);
        fx("Auftraggeber_ID", r.Auftraggeber_ID);
        fx("Auftragnehmer_ID", r.Auftragnehmer_ID);
        fx("Kostenstelle", r.Kostenstelle);
        fx("OZ1", r.OZ1);
        fx("OZ2", r.OZ2);
        fx("OZ3", r.OZ3);
        fx("angelegt_am", r.angelegt_am);
        fx("Bemerkungen", r.Bemerkungen);
        fx("geaendert_am", r.geaendert_am);
        // The two station columns, and only they in this record, carry kDefaultZero: the default
        // text length with 0 as the second value.
        fx("Station_Anfang", r.Station_Anfang, kDefaultZero);
        fx("Station_Ende", r.Station_Ende, kDefaultZero);
    }
};

// Keyed by Bauleistung_ID alone: one record per work item under this key.
class CTable_Abzugsberechnung : public CRecordset<CAbzugsberechnung, CTable_Abzugsberechnung> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Abzugsberechnung";
    static constexpr std::array<std::string_view, 1> kPrimaryKey{"Bauleistung_ID"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CAbzugsberechnung& r) {
        fx("Bauleistung_ID", r.Bauleistung_ID);
        fx("Ausgleich_nur1Schicht", r.Ausgleich_nur1Schicht);
        fx("Teilflaeche_berechnen", r.Teilflaeche_berechnen);
        fx("AEP_TS", r.AEP_TS);
        fx("AEP_TS2", r.AEP_TS2);
        fx("AEP_BS", r.AEP_BS);
        fx("AEP_DS", r.AEP_DS);
        fx("Flaeche_GesamtesLos", r.Flaeche_GesamtesLos);
        fx("Flaeche_TS", r.Flaeche_TS);
        fx("Flaeche_TS2", r.Flaeche_TS2);
        fx("Flaeche_BS", r.Flaeche_BS);
        fx("Flaeche_DS", r.Flaeche_DS);
        fx("Flaeche_Decke", r.Flaeche_Decke);
        fx("Teilflaeche_GesamtesLos", r.Teilflaeche_GesamtesLos);
        fx("Teilflaeche_TS", r.Teilflaeche_TS);
        fx("Teilflaeche_TS2", r.Teilflaeche_TS2);
        fx("Teilflaeche_BS", r.Teilflaeche_BS);
        fx("Teilflaeche_DS", r.Teilflaeche_DS);
        fx("Teilflaeche_Decke", r.Teilflaeche_Decke);
        fx("Teilflaeche_DeckePlusTS", r.Teilflaeche_DeckePlusTS);
        fx("Waehrungs_ID", r.Waehrungs_ID);
        fx("Einzel_BS", r.Einzel_BS);
        fx("Einzel_Decke", r.Einzel_Decke);
        fx("Einzel_DS", r.Einzel_DS);
        fx("Einzel_Gesamt", r.Einzel_Gesamt);
        fx("Einzel_TS", r.Einzel_TS);
        fx("Einzel_TS2", r.Einzel_TS2);
        fx("Mittel_BS", r.Mittel_BS);
        fx("Mittel_Decke", r.Mittel_Decke);
        fx("Mittel_DS", r.Mittel_DS);
        fx("Mittel_TS", r.Mittel_TS);
        fx("Mittel_TS2", r.Mittel_TS2);
        fx("Anz_BS", r.Anz_BS);
        fx("Anz_Decke", r.Anz_Decke);
        fx("Anz_DS", r.Anz_DS);
        fx("Anz_Gesamt", r.Anz_Gesamt);
        fx("Anz_TS", r.Anz_TS);
        // Anz_TS2 alone in this record carries kDefaultZero.
        fx("Anz_TS2", r.Anz_TS2, kDefaultZero);
        fx("EP_berechnen", r.EP_berechnen);
    }
};

// The one row of defaults; read from its first row, no key.
class CTable_Standard : public CRecordset<CStandard, CTable_Standard> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Standard";
    // Both key arrays are zero-length.
    static constexpr std::array<std::string_view, 0> kPrimaryKey{};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CStandard& r) {
        fx("AG_ID", r.AG_ID);
        fx("AN_ID", r.AN_ID);
        fx("ZTVA_ID", r.ZTVA_ID);
        fx("ZTVT_ID", r.ZTVT_ID);
        fx("TPD_ID", r.TPD_ID);
        // Gegenpol_ID and Geraetetyp_ID also appear on CTable_Bauleistung under these names.
        fx("Gegenpol_ID", r.Gegenpol_ID);
        fx("Geraetetyp_ID", r.Geraetetyp_ID);
        fx("QSNr_ID", r.QSNr_ID);
        fx("Ausgleich_nur1Schicht", r.Ausgleich_nur1Schicht);
        fx("DeckSchicht48", r.DeckSchicht48);
        fx("SpAuswertung", r.SpAuswertung);
        fx("Grosses_Baulos", r.Grosses_Baulos);
        fx("BaulosTyp", r.BaulosTyp);
        fx("BaulosM2", r.BaulosM2);
        fx("Flags", r.Flags);
        fx("Teilflaeche_berechnen", r.Teilflaeche_berechnen);
        fx("Waehrungs_ID", r.Waehrungs_ID);
        // The defaults have Einzel and Mittel columns for BS, Decke, DS and TS but, unlike
        // CTable_Abzugsberechnung, none for TS2.
        fx("Einzel_BS", r.Einzel_BS);
        fx("Einzel_Decke", r.Einzel_Decke);
        fx("Einzel_DS", r.Einzel_DS);
        fx("Einzel_Gesamt", r.Einzel_Gesamt);
        fx("Einzel_TS", r.Einzel_TS);
        fx("Mittel_BS", r.Mittel_BS);
        fx("Mittel_Decke", r.Mittel_Decke);
        fx("Mittel_DS", r.Mittel_DS);
        fx("Mittel_TS", r.Mittel_TS);
        fx("EP_berechnen", r.EP_berechnen);
        fx("Messmethode_ID", r.Messmethode_ID);
        fx("OrtAuswertung_ID", r.OrtAuswertung_ID);
        fx("OrtAufmassblatt_ID", r.OrtAufmassblatt_ID);
        fx("Aufm_AG", r.Aufm_AG);
        fx("Aufm_AN", r.Aufm_AN);
        fx("Ausw_AG", r.Ausw_AG);
        fx("Ausw_AN", r.Ausw_AN);
    }
};

} // namespace tessarin::store
