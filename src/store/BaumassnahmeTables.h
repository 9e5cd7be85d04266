/*
 * Binds the records Baumassnahme, Bauleistung, Aufmassblatt and Messung to their tables. It also
 * defines kText50 and kDefaultZero, the FieldOptions that the tables here and in
 * BauleistungTables.h pass to fx as a third argument. Each class is the second template argument
 * of its own CRecordset and gives the table name, key columns and an exchange template calling fx
 * once per column with its name and the record member. A Bauleistung refers to its Baumassnahme, a
 * sheet to its Bauleistung and a measurement row to its sheet, through the identifier columns
 * listed here.
 */
#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "store/RecordSet.h"

#include <array>
#include <string_view>

namespace tessarin::store {

// The first value is a text length, the slot where kDefaultZero puts kDefaultTextLength; here 50,
// the second value value-initialized. Used on OZ4, OZ5 and the three Teilleistung texts.
inline constexpr FieldOptions kText50{50, {}};
// Default text length with 0 as the second value; used on the Gegenpol columns, GeraeteTyp_ID,
// several Bauleistung identifiers and others.
inline constexpr FieldOptions kDefaultZero{kDefaultTextLength, 0};

// Single key, Baumassnahme_ID.
class CTable_Baumassnahme : public CRecordset<CBaumassnahme, CTable_Baumassnahme> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Baumassnahme";
    static constexpr std::array<std::string_view, 1> kPrimaryKey{"Baumassnahme_ID"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CBaumassnahme& r) {
        fx("Baumassnahme_ID", r.Baumassnahme_ID);
        fx("Auftraggeber_ID", r.Auftraggeber_ID);
        fx("Auftragnehmer_ID", r.Auftragnehmer_ID);
        // OZ1 to OZ3 take no options and OZ4 and OZ5 take kText50, here and in CTable_Bauleistung
        // alike.
        fx("OZ1", r.OZ1);
        fx("OZ2", r.OZ2);
        fx("OZ3", r.OZ3);
        fx("OZ4", r.OZ4, kText50);
        fx("OZ5", r.OZ5, kText50);
        fx("Name", r.Name);
        fx("angelegt_am", r.angelegt_am);
        fx("geaendert_am", r.geaendert_am);
        fx("Bemerkungen", r.Bemerkungen);
        fx("Kostenstelle", r.Kostenstelle);
    }
};

// Keyed by Bauleistung_ID; the Baumassnahme_ID column ties a work item to its Baumassnahme record.
class CTable_Bauleistung : public CRecordset<CBauleistung, CTable_Bauleistung> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Bauleistung";
    static constexpr std::array<std::string_view, 1> kPrimaryKey{"Bauleistung_ID"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CBauleistung& r) {
        fx("Bauleistung_ID", r.Bauleistung_ID);
        fx("Baumassnahme_ID", r.Baumassnahme_ID);
        fx("Auftraggeber_ID", r.Auftraggeber_ID);
        fx("Auftragnehmer_ID", r.Auftragnehmer_ID);
        fx("Kostenstelle", r.Kostenstelle);
        fx("OZ1", r.OZ1);
        fx("OZ2", r.OZ2);
        fx("OZ3", r.OZ3);
        fx("OZ4", r.OZ4, kText50);
        fx("OZ5", r.OZ5, kText50);
        fx("ZTVT_ID", r.ZTVT_ID);
        fx("ZTV_Asphalt_ID", r.ZTV_Asphalt_ID);
        fx("TPD_ID", r.TPD_ID);
        fx("LZA_ID", r.LZA_ID);
        fx("Name", r.Name);
        fx("ProfilNr", r.ProfilNr);
        fx("PlusNotation", r.PlusNotation);
        fx("Station_Anfang", r.Station_Anfang);
        fx("Station_Ende", r.Station_Ende);
        fx("Soll_Deckschicht", r.Soll_Deckschicht);
        fx("Soll_Abi2", r.Soll_Abi2);
        fx("Soll_Abi1", r.Soll_Abi1);
        fx("Soll_Tragschicht", r.Soll_Tragschicht);
        fx("Auswertungsort", r.Auswertungsort);
        fx("Auswertungsdatum", r.Auswertungsdatum);
        fx("angelegt_am", r.angelegt_am);
        fx("geaendert_am", r.geaendert_am);
        fx("Bemerkungen", r.Bemerkungen);
        fx("Binderschicht_ID", r.Binderschicht_ID);
        fx("Deckschicht_ID", r.Deckschicht_ID);
        fx("Tragschicht_ID", r.Tragschicht_ID);
        fx("QSNr_ID", r.QSNr_ID);
        fx("AD_Abi1", r.AD_Abi1);
        fx("AD_Abi2", r.AD_Abi2);
        fx("AD_Deckschicht", r.AD_Deckschicht);
        fx("AD_Tragschicht", r.AD_Tragschicht);
        fx("Station_Abstand", r.Station_Abstand);
        fx("GrossesBaulos", r.GrossesBaulos);
        fx("BaulosTyp", r.BaulosTyp);
        fx("BaulosM2", r.BaulosM2);
        fx("autom_Berechnung", r.autom_Berechnung);
        // A single Gegenpol_ID and Geraetetyp_ID here, while a sheet carries five Gegenpol columns
        // and its own GeraeteTyp_ID.
        fx("Gegenpol_ID", r.Gegenpol_ID);
        fx("Geraetetyp_ID", r.Geraetetyp_ID);
        fx("AD_Bemerk1", r.AD_Bemerk1);
        fx("AD_Bemerk2", r.AD_Bemerk2);
        fx("AD_Bemerk3", r.AD_Bemerk3);
        fx("AD_Bemerk4", r.AD_Bemerk4);
        fx("AD_Bemerk5", r.AD_Bemerk5);
        fx("AD_Bemerk6", r.AD_Bemerk6);
        fx("AD_Bemerk7", r.AD_Bemerk7);
        fx("AD_Bemerk8", r.AD_Bemerk8);
        fx("AD_Datum", r.AD_Datum);
        fx("AD_Ort", r.AD_Ort);
        fx("AB_ohne_LfdNr", r.AB_ohne_LfdNr);
        fx("AD_Bemerk10", r.AD_Bemerk10);
        fx("AD_Bemerk11", r.AD_Bemerk11);
        fx("AD_Bemerk12", r.AD_Bemerk12);
        fx("AD_Bemerk9", r.AD_Bemerk9);
        fx("AD_OB1", r.AD_OB1);
        fx("AD_OB2", r.AD_OB2);
        fx("Ausgleich_nur1Schicht", r.Ausgleich_nur1Schicht);
        fx("DeckSchicht48", r.DeckSchicht48);
        fx("SpAuswertung", r.SpAuswertung);
        fx("Ist_OB1", r.Ist_OB1);
        fx("Ist_OB2", r.Ist_OB2);
        fx("Name_OB1", r.Name_OB1);
        fx("Name_OB2", r.Name_OB2);
        fx("Soll_OB1", r.Soll_OB1);
        fx("Soll_OB2", r.Soll_OB2);
        fx("Messmethode_ID", r.Messmethode_ID);
        fx("Rautiefe", r.Rautiefe);
        fx("RautiefeOK", r.RautiefeOK);
        // BlOld, Tragschicht2_ID, Fundschicht_ID and LZA_Typ are the columns of this record that
        // take kDefaultZero.
        fx("BlOld", r.BlOld, kDefaultZero);
        fx("Tragschicht2_ID", r.Tragschicht2_ID, kDefaultZero);
        fx("Fundschicht_ID", r.Fundschicht_ID, kDefaultZero);
        fx("AD_Tragschicht2", r.AD_Tragschicht2);
        fx("AD_Fundchicht", r.AD_Fundchicht);
        fx("Soll_Tragschicht2", r.Soll_Tragschicht2);
        fx("Soll_Fundschicht", r.Soll_Fundschicht);
        fx("LZA_Typ", r.LZA_Typ, kDefaultZero);
        fx("Flags", r.Flags);
    }
};

// The secondary pair (Bauleistung_ID, LfdNr) is the order kLetzteNummerDavor ranks sheets by, with
// Aufmassblatt_ID breaking ties, since sheet numbers need not be unique in the store.
class CTable_Aufmassblatt : public CRecordset<CAufmassblatt, CTable_Aufmassblatt> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Aufmassblatt";
    static constexpr std::array<std::string_view, 1> kPrimaryKey{"Aufmassblatt_ID"};
    static constexpr std::array<std::string_view, 2> kSecondaryKey{"Bauleistung_ID", "LfdNr"};

    template <class Fx> static void exchange(Fx& fx, CAufmassblatt& r) {
        fx("Aufmassblatt_ID", r.Aufmassblatt_ID);
        fx("Bauleistung_ID", r.Bauleistung_ID);
        // The sheet number within its work item; deleting a sheet lowers every later one by one.
        fx("LfdNr", r.LfdNr);
        fx("Station_Anfang", r.Station_Anfang);
        fx("Station_Ende", r.Station_Ende);
        fx("Ort", r.Ort);
        fx("aufgestellt_am", r.aufgestellt_am);
        fx("angelegt_am", r.angelegt_am);
        fx("geaendert_am", r.geaendert_am);
        fx("Bemerkungen", r.Bemerkungen);
        fx("Teilleistung1_ID", r.Teilleistung1_ID);
        fx("Teilleistung2_ID", r.Teilleistung2_ID);
        fx("Teilleistung3_ID", r.Teilleistung3_ID);
        fx("PruefOK", r.PruefOK);
        fx("LastKalDate", r.LastKalDate);
        fx("Teilleistung1", r.Teilleistung1, kText50);
        fx("Teilleistung2", r.Teilleistung2, kText50);
        fx("Teilleistung3", r.Teilleistung3, kText50);
        // Array index 0 goes to MessType1: columns count from 1, indices from 0 up to 4.
        fx("MessType1", r.MessType[0]);
        fx("MessType2", r.MessType[1]);
        fx("MessType3", r.MessType[2]);
        fx("MessType4", r.MessType[3]);
        fx("MessType5", r.MessType[4]);
        // From GeraeteTyp_ID to the end, every column of this record takes kDefaultZero.
        fx("GeraeteTyp_ID", r.GeraeteTyp_ID, kDefaultZero);
        // Same numbering as MessType: Gegenpol[0] is column Gegenpol1.
        fx("Gegenpol1", r.Gegenpol[0], kDefaultZero);
        fx("Gegenpol2", r.Gegenpol[1], kDefaultZero);
        fx("Gegenpol3", r.Gegenpol[2], kDefaultZero);
        fx("Gegenpol4", r.Gegenpol[3], kDefaultZero);
        fx("Gegenpol5", r.Gegenpol[4], kDefaultZero);
    }
};

// Keyed by sheet and running number; a row's LfdNr equals that of its Messpunkt in the sheet's
// work item, which is how the store pairs them.
class CTable_Messung : public CRecordset<CMessung, CTable_Messung> {
public:
    using CRecordset::CRecordset;
    static constexpr std::string_view kTable = "Messung";
    static constexpr std::array<std::string_view, 2> kPrimaryKey{"Aufmassblatt_ID", "LfdNr"};
    static constexpr std::array<std::string_view, 0> kSecondaryKey{};

    template <class Fx> static void exchange(Fx& fx, CMessung& r) {
        fx("Aufmassblatt_ID", r.Aufmassblatt_ID);
        fx("LfdNr", r.LfdNr);
        fx("Bemerkungen", r.Bemerkungen);
        // Schicht[0] to Schicht[4] map to columns Schicht1 to Schicht5.
        fx("Schicht1", r.Schicht[0]);
        fx("Schicht2", r.Schicht[1]);
        fx("Schicht3", r.Schicht[2]);
        fx("Schicht4", r.Schicht[3]);
        fx("Schicht5", r.Schicht[4]);
        // The first two height columns have names, HoeheDecke and HoeheDeckbuch; the other three
        // are numbered.
        fx("HoeheDecke", r.Hoehe[0]);
        fx("HoeheDeckbuch", r.Hoehe[1]);
        fx("Hoehe3", r.Hoehe[2]);
        fx("Hoehe4", r.Hoehe[3]);
        fx("Hoehe5", r.Hoehe[4]);
        // The second option is kNoLageZurAchse instead of 0.
        fx("LageZurAchse", r.LageZurAchse, FieldOptions{kDefaultTextLength, kNoLageZurAchse});
    }
};

} // namespace tessarin::store
