// The work-item line: the work item, the reference entries and rule editions it names, and its
// deduction settings, in 186 fields.
#include "core/model/MixCatalogues.h"
#include "evaluation/CZTVA.h"
#include "exchange/EdxFields.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"

#include <utility>

namespace tessarin::edx {
namespace {

constexpr size_t kOlderFormMarker = 168;

// An asphalt edition's stored percentages in the order of fields 98 to 112.
constexpr std::array<float CZTVAData::*, 15> kEditionPercentages{
    &CZTVAData::ED_DEBIATS, &CZTVAData::ED_DEATS,      &CZTVAData::ED_DEBI,       &CZTVAData::ED_DE,
    &CZTVAData::ED_TDS,     &CZTVAData::AD_GR_DEBIATS, &CZTVAData::AD_GR_DEATS,   &CZTVAData::AD_GR_DEBI,
    &CZTVAData::AD_GR_DE,   &CZTVAData::AD_GR_TDS,     &CZTVAData::AD_KL_DEBIATS, &CZTVAData::AD_KL_DEATS,
    &CZTVAData::AD_KL_DEBI, &CZTVAData::AD_KL_DE,      &CZTVAData::AD_KL_TDS};

constexpr std::array<std::string CBauleistung::*, 12> kDeductionRemarks{
    &CBauleistung::AD_Bemerk1,  &CBauleistung::AD_Bemerk2,  &CBauleistung::AD_Bemerk3,
    &CBauleistung::AD_Bemerk4,  &CBauleistung::AD_Bemerk5,  &CBauleistung::AD_Bemerk6,
    &CBauleistung::AD_Bemerk7,  &CBauleistung::AD_Bemerk8,  &CBauleistung::AD_Bemerk9,
    &CBauleistung::AD_Bemerk10, &CBauleistung::AD_Bemerk11, &CBauleistung::AD_Bemerk12};

// Fields 139 to 149: the total areas, then the partial areas.
constexpr std::array<float CAbzugsberechnung::*, 11> kDeductionAreas{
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
constexpr std::array<bool CAbzugsberechnung::*, 4> kMeanFlags{
    &CAbzugsberechnung::Mittel_TS, &CAbzugsberechnung::Mittel_BS, &CAbzugsberechnung::Mittel_DS,
    &CAbzugsberechnung::Mittel_Decke};
constexpr std::array<bool CAbzugsberechnung::*, 5> kSingleFlags{
    &CAbzugsberechnung::Einzel_TS, &CAbzugsberechnung::Einzel_BS, &CAbzugsberechnung::Einzel_DS,
    &CAbzugsberechnung::Einzel_Decke, &CAbzugsberechnung::Einzel_Gesamt};
// Fields 162 to 166.
constexpr std::array<int16_t CAbzugsberechnung::*, 5> kCounts{
    &CAbzugsberechnung::Anz_TS, &CAbzugsberechnung::Anz_BS, &CAbzugsberechnung::Anz_DS,
    &CAbzugsberechnung::Anz_Decke, &CAbzugsberechnung::Anz_Gesamt};

// The older form had a single base course; the current one keeps it as TS2.
void moveBaseCourseToTS2(EdxWorkItem& item) {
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

} // namespace

CAbzugsberechnung newDeductionSettings() {
    CAbzugsberechnung settings;
    settings.Ausgleich_nur1Schicht = true;
    settings.Waehrungs_ID = 255;
    return settings;
}

int16_t foundationKindOf(std::string_view text) {
    for (int16_t id = 1; id <= 3; ++id)
        if (text == fundschichtName(id))
            return id;
    return 0;
}

std::string workItemLine(const EdxWorkItem& item) {
    const CBauleistung& r = item.record;
    const CAbzugsberechnung& d = item.deduction;
    LineWriter line(kWorkItemSection.fields);
    line.integer(0, r.Bauleistung_ID);
    line.text(1, r.Name);
    line.text(2, item.client.AG1);
    line.text(3, item.client.AG2);
    line.text(4, item.contractor.AN1);
    line.text(5, item.contractor.AN2);
    line.text(6, r.Kostenstelle);
    line.text(7, r.OZ1);
    line.text(8, r.OZ2);
    line.text(9, r.OZ3);
    line.text(10, item.schema.LZA);
    line.text(11, item.qsNumber.QSNr);
    line.flag(12, r.ProfilNr);
    line.flag(13, r.PlusNotation);
    line.flag(14, r.GrossesBaulos);
    line.flag(15, r.AB_ohne_LfdNr);
    line.flag(16, r.Ausgleich_nur1Schicht);
    line.flag(17, r.autom_Berechnung);
    line.dec(18, r.Station_Anfang, 3);
    line.dec(19, r.Station_Ende, 3);
    line.integer(20, r.Station_Abstand);
    line.text(21, CTable_Deckschicht().name(r.Deckschicht_ID));
    line.text(22, CTable_Binderschicht().name(r.Binderschicht_ID));
    line.text(23, CTable_Tragschicht().name(r.Tragschicht_ID));
    line.decUnlessZero(24, r.Soll_Deckschicht, 1, r.Deckschicht_ID != 0);
    line.decUnlessZero(25, r.Soll_Abi1, 1, r.Binderschicht_ID != 0);
    line.decUnlessZero(26, r.Soll_Abi2, 1);
    line.decUnlessZero(27, r.Soll_Tragschicht, 1, r.Tragschicht_ID != 0);
    line.decUnlessZero(28, r.AD_Deckschicht, 2);
    line.decUnlessZero(29, r.AD_Abi1, 2);
    line.decUnlessZero(30, r.AD_Abi2, 2);
    line.decUnlessZero(31, r.AD_Tragschicht, 2);
    line.text(32, item.device.Geraetetyp);
    line.text(33, item.counterPole.Gegenpol);
    line.text(34, r.Auswertungsort);
    line.integer(35, r.Auswertungsdatum);
    line.text(36, r.Bemerkungen);
    line.text(37, item.method.Messmethode);
    line.dec(38, r.Rautiefe, 1);
    line.integer(39, r.RautiefeOK);
    line.integer(40, r.BlOld);
    line.text(41, r.OZ4);
    line.text(42, r.OZ5);
    line.integer(43, r.BaulosTyp);
    line.dec(44, r.BaulosM2, 1);
    line.integer(45, r.Flags);
    line.text(47, r.Name_OB1);
    line.text(48, r.Name_OB2);
    line.dec(49, r.Soll_OB1, 2);
    line.dec(50, r.Soll_OB2, 2);
    line.dec(51, r.Ist_OB1, 2);
    line.dec(52, r.Ist_OB2, 2);
    line.dec(53, r.AD_OB1, 2);
    line.dec(54, r.AD_OB2, 2);
    line.text(55, r.AD_Ort);
    line.integer(56, r.AD_Datum);
    for (size_t i = 0; i < kDeductionRemarks.size(); ++i)
        line.text(57 + i, r.*kDeductionRemarks[i]);
    line.text(69, item.client.AG3);
    line.text(70, item.contractor.AN3);
    line.text(71, item.device.Geraetename);
    line.text(72, item.device.Lastcalib);
    line.text(73, item.device.Info);

    const CZTVTData& ztvt = item.baseCourseEdition;
    line.text(79, ztvt.Vorschrift);
    line.text(80, ztvt.Fassung);
    line.flag(81, ztvt.eigene_Def);
    line.dec(82, ztvt.ED_ATS, 3);
    line.dec(83, ztvt.AD_ATS, 3);

    const CZTVAData& ztva = item.asphaltEdition;
    line.text(94, ztva.Vorschrift);
    line.text(95, ztva.Fassung);
    line.flag(96, ztva.eigene_Def);
    line.dec(97, ztva.vergueteter_ME, 3);
    for (size_t i = 0; i < kEditionPercentages.size(); ++i)
        line.dec(98 + i, ztva.*kEditionPercentages[i], 3);
    line.integer(113, ztva.def_ZTVT_ID);
    line.dec(114, ztva.AD_KL_DE3, 3);
    line.dec(115, ztva.AD_KL_DE4, 3);

    line.text(123, item.testEdition.Vorschrift);
    line.text(124, item.testEdition.Fassung);

    line.flag(135, d.Ausgleich_nur1Schicht);
    line.dec(136, d.AEP_TS, 2);
    line.dec(137, d.AEP_BS, 2);
    line.dec(138, d.AEP_DS, 2);
    for (size_t i = 0; i < kDeductionAreas.size(); ++i)
        line.dec(139 + i, d.*kDeductionAreas[i], 2);
    line.text(150, item.currency.Waehrung);
    for (size_t i = 0; i < kMeanFlags.size(); ++i)
        line.flag(151 + i, d.*kMeanFlags[i]);
    line.flag(155, false);
    for (size_t i = 0; i < kSingleFlags.size(); ++i)
        line.flag(156 + i, d.*kSingleFlags[i]);
    line.flag(161, d.Teilflaeche_berechnen);
    for (size_t i = 0; i < kCounts.size(); ++i)
        line.integer(162 + i, d.*kCounts[i]);
    line.flag(167, d.EP_berechnen);
    line.dec(168, d.AEP_TS2, 2);
    line.dec(169, d.Flaeche_TS2, 2);
    line.dec(170, d.Teilflaeche_TS2, 2);
    line.text(171, CTable_Tragschicht().name(r.Tragschicht2_ID));
    line.text(172, fundschichtName(r.Fundschicht_ID));
    line.decUnlessZero(173, r.Soll_Tragschicht2, 1, r.Tragschicht2_ID != 0);
    line.decUnlessZero(174, r.Soll_Fundschicht, 1, r.Fundschicht_ID != 0);
    line.decUnlessZero(175, r.AD_Tragschicht2, 2);
    line.decUnlessZero(176, r.AD_Fundchicht, 2);
    line.flag(177, d.Mittel_TS2);
    line.flag(178, d.Einzel_TS2);
    line.flag(179, r.DeckSchicht48);
    line.integer(180, r.SpAuswertung);
    // The fixed values of every asphalt edition, for readers that do not know them.
    line.dec(181, CZTVA::kAD_GR_DE_offenporig, 3);
    line.dec(182, CZTVA::kAD_TDS_nurTS2, 3);
    line.dec(183, CZTVA::kED_DE_offenporig, 3);
    line.dec(184, CZTVA::kAD_KL_DE_offenporig, 3);
    return line.str();
}

EdxWorkItem readWorkItemLine(std::string_view text) {
    FieldReader f(text);
    EdxWorkItem item;
    CBauleistung& r = item.record;
    CAbzugsberechnung& d = item.deduction;
    r.Bauleistung_ID = f.integer(0);
    r.Name = f.text(1);
    item.client.AG1 = f.text(2);
    item.client.AG2 = f.text(3);
    item.contractor.AN1 = f.text(4);
    item.contractor.AN2 = f.text(5);
    r.Kostenstelle = f.text(6);
    r.OZ1 = f.text(7);
    r.OZ2 = f.text(8);
    r.OZ3 = f.text(9);
    item.schema.LZA = f.text(10);
    item.qsNumber.QSNr = f.text(11);
    r.ProfilNr = f.flag(12);
    r.PlusNotation = f.flag(13);
    r.GrossesBaulos = f.flag(14);
    r.AB_ohne_LfdNr = f.flag(15);
    r.Ausgleich_nur1Schicht = f.flag(16);
    r.autom_Berechnung = f.flag(17);
    r.Station_Anfang = f.dec(18);
    r.Station_Ende = f.dec(19);
    r.Station_Abstand = static_cast<int16_t>(f.integer(20));
    r.Deckschicht_ID = CTable_Deckschicht().idOfName(f.text(21));
    r.Binderschicht_ID = CTable_Binderschicht().idOfName(f.text(22));
    r.Tragschicht_ID = CTable_Tragschicht().idOfName(f.text(23));
    r.Soll_Deckschicht = f.dec(24);
    r.Soll_Abi1 = f.dec(25);
    r.Soll_Abi2 = f.dec(26);
    r.Soll_Tragschicht = f.dec(27);
    r.AD_Deckschicht = f.dec(28);
    r.AD_Abi1 = f.dec(29);
    r.AD_Abi2 = f.dec(30);
    r.AD_Tragschicht = f.dec(31);
    item.device.Geraetetyp = f.text(32);
    item.counterPole.Gegenpol = f.text(33);
    r.Auswertungsort = f.text(34);
    r.Auswertungsdatum = f.integer(35);
    r.Bemerkungen = f.text(36);
    item.method.Messmethode = f.text(37);
    r.Rautiefe = f.dec(38);
    r.RautiefeOK = f.integer(39) != 0;
    r.BlOld = static_cast<int16_t>(f.integer(40));
    r.OZ4 = f.text(41);
    r.OZ5 = f.text(42);
    r.BaulosTyp = static_cast<int16_t>(f.integer(43));
    r.BaulosM2 = f.dec(44);
    r.Flags = f.integer(45);
    r.Name_OB1 = f.text(47);
    r.Name_OB2 = f.text(48);
    r.Soll_OB1 = f.dec(49);
    r.Soll_OB2 = f.dec(50);
    r.Ist_OB1 = f.dec(51);
    r.Ist_OB2 = f.dec(52);
    r.AD_OB1 = f.dec(53);
    r.AD_OB2 = f.dec(54);
    r.AD_Ort = f.text(55);
    r.AD_Datum = f.integer(56);
    for (size_t i = 0; i < kDeductionRemarks.size(); ++i)
        r.*kDeductionRemarks[i] = f.text(57 + i);
    item.client.AG3 = f.text(69);
    item.contractor.AN3 = f.text(70);
    item.device.Geraetename = f.text(71);
    item.device.Lastcalib = f.text(72);
    item.device.Info = f.text(73);

    CZTVTData& ztvt = item.baseCourseEdition;
    ztvt.Vorschrift = f.text(79);
    ztvt.Fassung = f.text(80);
    ztvt.eigene_Def = f.flag(81);
    ztvt.ED_ATS = f.dec(82);
    ztvt.AD_ATS = f.dec(83);

    CZTVAData& ztva = item.asphaltEdition;
    ztva.Vorschrift = f.text(94);
    ztva.Fassung = f.text(95);
    ztva.eigene_Def = f.flag(96);
    ztva.vergueteter_ME = f.dec(97);
    for (size_t i = 0; i < kEditionPercentages.size(); ++i)
        ztva.*kEditionPercentages[i] = f.dec(98 + i);
    ztva.def_ZTVT_ID = static_cast<int16_t>(f.integer(113));
    ztva.AD_KL_DE3 = f.dec(114);
    ztva.AD_KL_DE4 = f.dec(115);

    item.testEdition.Vorschrift = f.text(123);
    item.testEdition.Fassung = f.text(124);

    d.Ausgleich_nur1Schicht = f.flag(135);
    d.AEP_TS = f.dec(136);
    d.AEP_BS = f.dec(137);
    d.AEP_DS = f.dec(138);
    for (size_t i = 0; i < kDeductionAreas.size(); ++i)
        d.*kDeductionAreas[i] = f.dec(139 + i);
    item.currency.Waehrung = f.text(150);
    for (size_t i = 0; i < kMeanFlags.size(); ++i)
        d.*kMeanFlags[i] = f.flag(151 + i);
    for (size_t i = 0; i < kSingleFlags.size(); ++i)
        d.*kSingleFlags[i] = f.flag(156 + i);
    d.Teilflaeche_berechnen = f.flag(161);
    for (size_t i = 0; i < kCounts.size(); ++i)
        d.*kCounts[i] = static_cast<int16_t>(f.integer(162 + i));
    d.EP_berechnen = f.flag(167);
    d.AEP_TS2 = f.dec(168);
    d.Flaeche_TS2 = f.dec(169);
    d.Teilflaeche_TS2 = f.dec(170);
    r.Tragschicht2_ID = CTable_Tragschicht().idOfName(f.text(171));
    r.Fundschicht_ID = foundationKindOf(f.text(172));
    r.Soll_Tragschicht2 = f.dec(173);
    r.Soll_Fundschicht = f.dec(174);
    r.AD_Tragschicht2 = f.dec(175);
    r.AD_Fundchicht = f.dec(176);
    d.Mittel_TS2 = f.flag(177);
    d.Einzel_TS2 = f.flag(178);
    r.DeckSchicht48 = f.flag(179);
    r.SpAuswertung = f.integer(180);
    // An imported work item arranges its points the normal way.
    r.LZA_Typ = kLzaNormal;

    if (f.isEmpty(kOlderFormMarker))
        moveBaseCourseToTS2(item);
    return item;
}

} // namespace tessarin::edx
