/*
 * BauleistungLine ties each field index of the work-item line to a member of the record, of the
 * reference entries and rule editions it names, or of its deduction settings. The one exchange()
 * template serves both directions, since Fx is either the writer or the reader and each call names
 * an index and a member. The member-pointer arrays let runs of consecutive fields be walked in a
 * loop. After a read, completeRead() sets the point arrangement and moves the single base course
 * of an older-form line into the TS2 members.
 */
#pragma once

// The work-item line: the work item, the reference entries and rule editions it names, and its
// deduction settings, in 186 fields, described once for writing and reading (see
// EdxLineFields.h). Fields not named here stay empty.
#include "core/model/Mischgutkataloge.h"
#include "evaluation/CZTVA.h"
#include "exchange/EdxLineFields.h"
#include "exchange/EdxRecords.h"

#include <array>
#include <utility>

namespace tessarin::edx {

// A line is addressed by field index, so an index that no call names (46, 74 to 78, 84 to 93, 116
// to 122, 125 to 134) is never filled on writing and never read.
struct BauleistungLine {
    using Record = EdxBauleistung;
    static constexpr const Section& kSection = kBauleistungSection;

    // A line of the older form has this field empty.
    static constexpr size_t kOlderFormMarker = 168;

    // An asphalt edition's stored percentages in the order of fields 98 to 112.
    static constexpr std::array<float CZTVAData::*, 15> kEditionPercentages{
        &CZTVAData::ED_DEBIATS, &CZTVAData::ED_DEATS,      &CZTVAData::ED_DEBI,       &CZTVAData::ED_DE,
        &CZTVAData::ED_TDS,     &CZTVAData::AD_GR_DEBIATS, &CZTVAData::AD_GR_DEATS,   &CZTVAData::AD_GR_DEBI,
        &CZTVAData::AD_GR_DE,   &CZTVAData::AD_GR_TDS,     &CZTVAData::AD_KL_DEBIATS, &CZTVAData::AD_KL_DEATS,
        &CZTVAData::AD_KL_DEBI, &CZTVAData::AD_KL_DE,      &CZTVAData::AD_KL_TDS};

    // Fields 57 to 68, one remark per field in this order.
    static constexpr std::array<std::string CBauleistung::*, 12> kDeductionRemarks{
        &CBauleistung::AD_Bemerk1,  &CBauleistung::AD_Bemerk2,  &CBauleistung::AD_Bemerk3,
        &CBauleistung::AD_Bemerk4,  &CBauleistung::AD_Bemerk5,  &CBauleistung::AD_Bemerk6,
        &CBauleistung::AD_Bemerk7,  &CBauleistung::AD_Bemerk8,  &CBauleistung::AD_Bemerk9,
        &CBauleistung::AD_Bemerk10, &CBauleistung::AD_Bemerk11, &CBauleistung::AD_Bemerk12};

    // Fields 139 to 149: the total areas, then the partial areas.
    static constexpr std::array<float CAbzugsberechnung::*, 11> kDeductionAreas{
        &CAbzugsberechnung::Flaeche_GesamtesLos,
        &CAbzugsberechnung::Flaeche_TS,
        &CAbzugsberechnung::Flaeche_BS,
        &CAbzugsberechnung::Flaeche_DS,
        &CAbzugsberechnung::Flaeche_Decke,
        &CAbzugsberechnung::Teilflaeche_GesamtesLos,
        &CAbzugsberechnung::Teilflaeche_TS,
        &CAbzugsberechnung::Teilflaeche_BS,
        &CAbzugsberechnung::Teilflaeche_DS,
        &CAbzugsberechnung::Teilflaeche_Decke,
        &CAbzugsberechnung::Teilflaeche_DeckePlusTS};

    // Fields 151 to 160; the fifth mean flag (for the whole lot) has no stored field.
    static constexpr std::array<bool CAbzugsberechnung::*, 4> kMeanFlags{
        &CAbzugsberechnung::Mittel_TS, &CAbzugsberechnung::Mittel_BS, &CAbzugsberechnung::Mittel_DS,
        &CAbzugsberechnung::Mittel_Decke};
    // Fields 156 to 160; unlike kMeanFlags this list includes the whole-lot flag, so it has five
    // entries and starts after the fixed field 155.
    static constexpr std::array<bool CAbzugsberechnung::*, 5> kSingleFlags{
        &CAbzugsberechnung::Einzel_TS, &CAbzugsberechnung::Einzel_BS, &CAbzugsberechnung::Einzel_DS,
        &CAbzugsberechnung::Einzel_Decke, &CAbzugsberechnung::Einzel_Gesamt};
    // Fields 162 to 166.
    static constexpr std::array<int16_t CAbzugsberechnung::*, 5> kCounts{
        &CAbzugsberechnung::Anz_TS, &CAbzugsberechnung::Anz_BS, &CAbzugsberechnung::Anz_DS,
        &CAbzugsberechnung::Anz_Decke, &CAbzugsberechnung::Anz_Gesamt};

    // The foundation kinds travel by name like the mixes (see fundschichtName).
    struct FoundationKinds {
        // Used by fx.named() for field 172; the name comes from fundschichtName().
        std::string_view name(int16_t id) const { return fundschichtName(id); }
        // Any text that is not one of the three names, the empty text included, gives identifier
        // 0.
        int16_t idOfName(std::string_view text) const { return foundationKindOf(text); }
    };

    // The mixes, reference entries and editions travel as texts or values rather than identifiers,
    // so a reader can match them in another database.
    template <class Fx, RecordView<Record> Item> static void exchange(Fx& fx, Item& item) {
        auto& r = item.record;
        fx.integer(0, r.Bauleistung_ID);
        fx.text(1, r.Name);
        fx.text(2, item.client.AG1);
        fx.text(3, item.client.AG2);
        fx.text(4, item.contractor.AN1);
        fx.text(5, item.contractor.AN2);
        fx.text(6, r.Kostenstelle);
        fx.text(7, r.OZ1);
        fx.text(8, r.OZ2);
        fx.text(9, r.OZ3);
        fx.text(10, item.schema.LZA);
        fx.text(11, item.qsNumber.QSNr);
        fx.flag(12, r.ProfilNr);
        fx.flag(13, r.PlusNotation);
        fx.flag(14, r.GrossesBaulos);
        fx.flag(15, r.AB_ohne_LfdNr);
        fx.flag(16, r.Ausgleich_nur1Schicht);
        fx.flag(17, r.autom_Berechnung);
        // Stations keep three decimals, for example 1234.5 is written with fmt 3 decimals as
        // 1234.500.
        fx.dec(18, r.Station_Anfang, 3);
        fx.dec(19, r.Station_Ende, 3);
        fx.integer(20, r.Station_Abstand);
        fx.named(21, r.Deckschicht_ID, CTable_Deckschicht());
        fx.named(22, r.Binderschicht_ID, CTable_Binderschicht());
        fx.named(23, r.Tragschicht_ID, CTable_Tragschicht());
        // Targets and limits of 0, and a target without its layer's mix, stay empty.
        fx.decUnlessZero(24, r.Soll_Deckschicht, 1, r.Deckschicht_ID != 0);
        fx.decUnlessZero(25, r.Soll_Abi1, 1, r.Binderschicht_ID != 0);
        fx.decUnlessZero(26, r.Soll_Abi2, 1);
        fx.decUnlessZero(27, r.Soll_Tragschicht, 1, r.Tragschicht_ID != 0);
        fx.decUnlessZero(28, r.AD_Deckschicht, 2);
        fx.decUnlessZero(29, r.AD_Abi1, 2);
        fx.decUnlessZero(30, r.AD_Abi2, 2);
        fx.decUnlessZero(31, r.AD_Tragschicht, 2);
        fx.text(32, item.device.Geraetetyp);
        fx.text(33, item.counterPole.Gegenpol);
        fx.text(34, r.Auswertungsort);
        fx.integer(35, r.Auswertungsdatum);
        fx.text(36, r.Bemerkungen);
        fx.text(37, item.method.Messmethode);
        fx.dec(38, r.Rautiefe, 1);
        fx.flag(39, r.RautiefeOK);
        fx.integer(40, r.BlOld);
        fx.text(41, r.OZ4);
        fx.text(42, r.OZ5);
        fx.integer(43, r.BaulosTyp);
        fx.dec(44, r.BaulosM2, 1);
        fx.integer(45, r.Flags);
        fx.text(47, r.Name_OB1);
        fx.text(48, r.Name_OB2);
        fx.dec(49, r.Soll_OB1, 2);
        fx.dec(50, r.Soll_OB2, 2);
        fx.dec(51, r.Ist_OB1, 2);
        fx.dec(52, r.Ist_OB2, 2);
        fx.dec(53, r.AD_OB1, 2);
        fx.dec(54, r.AD_OB2, 2);
        fx.text(55, r.AD_Ort);
        fx.integer(56, r.AD_Datum);
        // For i from 0 to 11 this gives fields 57 to 68.
        for (size_t i = 0; i < kDeductionRemarks.size(); ++i)
            fx.text(57 + i, r.*kDeductionRemarks[i]);
        fx.text(69, item.client.AG3);
        fx.text(70, item.contractor.AN3);
        fx.text(71, item.device.Geraetename);
        fx.text(72, item.device.Lastcalib);
        fx.text(73, item.device.Info);
        // Editions and deduction settings are split into their own templates, but they share Fx
        // and item with the fields above.
        exchangeEditions(fx, item);
        exchangeDeduction(fx, item);
    }

    // The base course edition takes fields 79 to 83, the asphalt edition 94 to 115 and the test
    // edition 123 to 124. Only def_ZTVT_ID at 113 travels as a raw identifier.
    template <class Fx, RecordView<Record> Item> static void exchangeEditions(Fx& fx, Item& item) {
        auto& ztvt = item.baseCourseEdition;
        fx.text(79, ztvt.Vorschrift);
        fx.text(80, ztvt.Fassung);
        fx.flag(81, ztvt.eigene_Def);
        fx.dec(82, ztvt.ED_ATS, 3);
        fx.dec(83, ztvt.AD_ATS, 3);

        auto& ztva = item.asphaltEdition;
        fx.text(94, ztva.Vorschrift);
        fx.text(95, ztva.Fassung);
        fx.flag(96, ztva.eigene_Def);
        fx.dec(97, ztva.vergueteter_ME, 3);
        // For i from 0 to 14 this gives fields 98 to 112, matching kEditionPercentages.
        for (size_t i = 0; i < kEditionPercentages.size(); ++i)
            fx.dec(98 + i, ztva.*kEditionPercentages[i], 3);
        fx.integer(113, ztva.def_ZTVT_ID);
        fx.dec(114, ztva.AD_KL_DE3, 3);
        fx.dec(115, ztva.AD_KL_DE4, 3);

        fx.text(123, item.testEdition.Vorschrift);
        fx.text(124, item.testEdition.Fassung);
    }

    // The deduction settings, then the second base course and the foundation course, which the
    // older form lacks.
    template <class Fx, RecordView<Record> Item> static void exchangeDeduction(Fx& fx, Item& item) {
        auto& r = item.record;
        auto& d = item.deduction;
        fx.flag(135, d.Ausgleich_nur1Schicht);
        fx.dec(136, d.AEP_TS, 2);
        fx.dec(137, d.AEP_BS, 2);
        fx.dec(138, d.AEP_DS, 2);
        // For i from 0 to 10 this gives fields 139 to 149.
        for (size_t i = 0; i < kDeductionAreas.size(); ++i)
            fx.dec(139 + i, d.*kDeductionAreas[i], 2);
        fx.text(150, item.currency.Waehrung);
        // Fields 151 to 154.
        for (size_t i = 0; i < kMeanFlags.size(); ++i)
            fx.flag(151 + i, d.*kMeanFlags[i]);
        // Field 155 is the slot of the whole-lot mean flag, which has no stored member, so it is
        // always written as false.
        fx.fixedFlag(155, false);
        for (size_t i = 0; i < kSingleFlags.size(); ++i)
            fx.flag(156 + i, d.*kSingleFlags[i]);
        fx.flag(161, d.Teilflaeche_berechnen);
        for (size_t i = 0; i < kCounts.size(); ++i)
            fx.integer(162 + i, d.*kCounts[i]);
        fx.flag(167, d.EP_berechnen);
        // Writing a value here makes the line count as current form when it is read back (see
        // completeRead()).
        fx.dec(kOlderFormMarker, d.AEP_TS2, 2);
        fx.dec(169, d.Flaeche_TS2, 2);
        fx.dec(170, d.Teilflaeche_TS2, 2);
        fx.named(171, r.Tragschicht2_ID, CTable_Tragschicht());
        fx.named(172, r.Fundschicht_ID, FoundationKinds());
        fx.decUnlessZero(173, r.Soll_Tragschicht2, 1, r.Tragschicht2_ID != 0);
        fx.decUnlessZero(174, r.Soll_Fundschicht, 1, r.Fundschicht_ID != 0);
        fx.decUnlessZero(175, r.AD_Tragschicht2, 2);
        fx.decUnlessZero(176, r.AD_Fundchicht, 2);
        fx.flag(177, d.Mittel_TS2);
        fx.flag(178, d.Einzel_TS2);
        fx.flag(179, r.DeckSchicht48);
        fx.integer(180, r.SpAuswertung);
        // The fixed values of every asphalt edition, for readers that do not know them.
        fx.fixedDec(181, CZTVA::kAD_GR_DE_offenporig, 3);
        fx.fixedDec(182, CZTVA::kAD_TDS_nurTS2, 3);
        fx.fixedDec(183, CZTVA::kED_DE_offenporig, 3);
        fx.fixedDec(184, CZTVA::kAD_KL_DE_offenporig, 3);
    }

    // An imported work item arranges its points the normal way; the older form had a single
    // base course, which the current one keeps as TS2.
    static void completeRead(const FieldReader& fields, EdxBauleistung& item) {
        // Set on every read, whatever the line holds.
        item.record.LZA_Typ = kLzaNormal;
        // An empty field 168 marks the older form; only then is the base course moved.
        if (fields.isEmpty(kOlderFormMarker))
            moveBaseCourseToTS2(item);
    }

    // std::exchange() moves each value and zeroes its source: a Tragschicht_ID of 7 becomes
    // Tragschicht2_ID 7 with Tragschicht_ID 0. The mean and single flags are copied, so Mittel_TS
    // and Einzel_TS keep their values.
    static void moveBaseCourseToTS2(EdxBauleistung& item) {
        CBauleistung& r = item.record;
        r.Tragschicht2_ID = std::exchange(r.Tragschicht_ID, 0);
        r.Soll_Tragschicht2 = std::exchange(r.Soll_Tragschicht, 0.0f);
        r.AD_Tragschicht2 = std::exchange(r.AD_Tragschicht, 0.0f);
        CAbzugsberechnung& d = item.deduction;
        d.AEP_TS2 = std::exchange(d.AEP_TS, 0.0f);
        d.Flaeche_TS2 = std::exchange(d.Flaeche_TS, 0.0f);
        d.Teilflaeche_TS2 = std::exchange(d.Teilflaeche_TS, 0.0f);
        d.Mittel_TS2 = d.Mittel_TS;
        d.Einzel_TS2 = d.Einzel_TS;
    }
};

} // namespace tessarin::edx
