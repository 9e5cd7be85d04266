/*
 * Builds the sample project into a CDb inside one transaction and returns the new measure's id, or
 * kNoId as soon as any add or the commit fails. Shared records are looked up or added through
 * findOrAdd, and both work items start as copies of one base CBauleistung. Only the carriageway
 * gets objects, a billing area and a deduction record. Measuring points are generated per station
 * and position, then each sheet turns the points in its station range into rows whose layer values
 * come from a per-lot function of the point number, so every build yields the same values.
 */
#include "Beispielprojekt.h"

#include "core/model/AufmassblattDefaults.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace tessarin::test {
namespace {

// 19.09.2023, 14.09.2023 and 12.01.2023, 12:00 UTC.
constexpr int32_t kEvaluationDate = 1695124800;
constexpr int32_t kAufmassblattDate = 1694692800;
constexpr int32_t kCalibrationDate = 1673524800;

// The three positions taken at each station, in this order. addPoints numbers the points across
// them.
const char* const kPositions[] = {"li", "mi", "re"};

// findOrAdd's result is narrowed to int16_t, the width of the id fields it is stored into.
template <class Rec> int16_t idOf(CDb& db, const Rec& entry) {
    return static_cast<int16_t>(db.findOrAdd(entry));
}

// Returns the ZTV_Asphalt_ID of the first listed edition whose Vorschrift equals `name`, and
// writes its def_ZTVT_ID to `baseCourseEdition`. With no match it returns kNoId and leaves
// `baseCourseEdition` as it was.
int16_t asphaltEdition(CDb& db, const std::string& name, int16_t& baseCourseEdition) {
    std::vector<CZTVAData> editions;
    db.list(store::ListQuery{}, editions);
    for (const CZTVAData& edition : editions)
        if (edition.Vorschrift == name) {
            baseCourseEdition = edition.def_ZTVT_ID;
            return edition.ZTV_Asphalt_ID;
        }
    return kNoId;
}

// A value that wanders around `target` by up to `spread` in steps of 0.1 cm, the same on every run.
float measured(float target, int point, int salt, float spread) {
    // Both operands are non-negative, so the remainder is 0..8 and the step is -3..5. The value
    // therefore moves from -0.6 to +1.0 times `spread`. Example: point 2, salt 1 gives 85 % 9 = 4,
    // so the step is 1; with target 4.2 and spread 0.4 the raw value is 4.28, rounded to 4.3.
    int step = (point * 37 + salt * 11) % 9 - 3; // -3 .. 5
    return std::round((target + spread * step / 5.0f) * 10.0f) / 10.0f;
}

// A work item with the points generated for it. The points are kept until the sheets read them.
struct Lot {
    CBauleistung bauleistung;
    std::vector<CMesspunkt> points;
};

// Points at every station from `from` in steps of `step` metres, across the three positions;
// stations inside [gapFrom, gapTo) are left out (a bridge has no asphalt layers to measure).
void addPoints(Lot& lot, int fromMetres, int toMetres, int step, int gapFrom, int gapTo, float areaPerPoint) {
    // Numbering runs on across positions and stations and skips the gap. For the carriageway, 50
    // stations minus the 3 in the gap times 3 positions gives the numbers 1..141.
    float number = 1;
    for (int metres = fromMetres; metres < toMetres; metres += step) {
        if (metres >= gapFrom && metres < gapTo)
            continue;
        for (const char* position : kPositions) {
            CMesspunkt point;
            point.Bauleistung_ID = lot.bauleistung.Bauleistung_ID;
            point.LfdNr = number++;
            // Stations are stored in kilometres: 12240 m becomes 12.24.
            point.Station = static_cast<float>(metres) / 1000.0f;
            point.LZA = position;
            point.Flaeche_Gesamt = point.Flaeche_DS = point.Flaeche_BS = point.Flaeche_TS2 =
                point.Flaeche_Decke = areaPerPoint;
            lot.points.push_back(point);
        }
    }
}

// A sheet keeps the column layers of a new sheet, with values in the first `columns` of them.
bool storeAufmassblatt(CDb& db, const Lot& lot, int16_t number, float from, float to, uint8_t firstColumn,
                       int columns, const std::vector<std::string>& subItems,
                       float (*values)(const CMesspunkt&, int column)) {
    CAufmassblatt aufmassblatt;
    aufmassblatt.Bauleistung_ID = lot.bauleistung.Bauleistung_ID;
    aufmassblatt.LfdNr = number;
    aufmassblatt.Station_Anfang = from;
    aufmassblatt.Station_Ende = to;
    aufmassblatt.Ort = "Ulm";
    aufmassblatt.aufgestellt_am = kAufmassblattDate;
    aufmassblatt.LastKalDate = kCalibrationDate;
    aufmassblatt.PruefOK = true;
    aufmassblatt.Teilleistung1 = subItems[0];
    aufmassblatt.Teilleistung2 = subItems[1];
    aufmassblatt.Teilleistung3 = subItems[2];
    aufmassblatt.GeraeteTyp_ID = lot.bauleistung.Geraetetyp_ID;
    // Column 0 takes the caller's code and the rest the standard codes. Only the first `columns`
    // columns get the lot's Gegenpol_ID.
    for (int c = 0; c < kValueColumns; ++c) {
        aufmassblatt.MessType[c] = c == 0 ? firstColumn : kStandardSpaltencodes[c];
        aufmassblatt.Gegenpol[c] = c < columns ? lot.bauleistung.Gegenpol_ID : 0;
    }
    if (!db.add(aufmassblatt))
        return false;
    // Bounds are inclusive. With a station every 20 m, the carriageway's two sheets (12.0–12.48
    // and 12.5–12.98) between them take every point.
    for (const CMesspunkt& point : lot.points) {
        if (point.Station < from || point.Station > to)
            continue;
        CMessung row;
        row.Aufmassblatt_ID = aufmassblatt.Aufmassblatt_ID;
        row.LfdNr = point.LfdNr;
        // Columns past `columns` are stored as 0.
        for (int c = 0; c < kValueColumns; ++c)
            row.Schicht[c] = c < columns ? values(point, c) : 0;
        // The cast truncates, so the extra point 40.5 counts as 40. Points 47, 94 and 141 get the
        // remark.
        if (static_cast<int>(point.LfdNr) % 47 == 0)
            row.Bemerkungen = "Kern entnommen";
        if (!db.add(row))
            return false;
    }
    return true;
}

// Carriageway: 4 cm SMA, 6 cm binder, 10 cm base course, each column measured from the top.
float carriagewayValue(const CMesspunkt& point, int column) {
    // The truncated number also drives the values, so point 40.5 repeats point 40's thicknesses.
    int n = static_cast<int>(point.LfdNr);
    float ds = measured(4.2f, n, 1, 0.4f), bs = measured(6.1f, n, 2, 0.5f), ts = measured(10.2f, n, 3, 0.8f);
    if (n == 17 || n == 92)
        ds = 2.8f; // below the single-value limit of the surface course
    if (n == 64)
        bs = 4.1f;
    if (n == 118)
        ts = 7.3f;
    // The columns are cumulative from the top and rounded again to 0.1 cm. Example: point 1 has ds
    // 4.2, bs 6.3 and ts 10.8, giving 4.2, 10.5 and 21.3.
    float totals[] = {ds, ds + bs, ds + bs + ts};
    return std::round(totals[column] * 10.0f) / 10.0f;
}

// Cycle path: 8 cm combined base and surface course.
float cyclePathValue(const CMesspunkt& point, int) {
    int n = static_cast<int>(point.LfdNr);
    // Points 53, 106, 159 and 212 take this value.
    if (n % 53 == 0)
        return 5.6f; // below the single-value limit
    return measured(8.3f, n, 4, 0.6f);
}

} // namespace

// The sample project's exchange file under TESSARIN_EXAMPLES_DIR.
std::string beispielprojektPath() {
    // Joined as paths: GCC 12 reports an impossible overlap in the inlined string concatenation for
    // some lengths of the directory name, that is for some checkout folders.
    return (std::filesystem::path(TESSARIN_EXAMPLES_DIR) / "B_27_Ortsdurchfahrt_Sued.edx").string();
}

int32_t buildBeispielprojekt(CDb& db) {
    // Each add below runs inside this transaction. An early return of kNoId never reaches the
    // commit.
    store::Transaction transaction(db.database());
    CAuftraggeber client{kNoId, "Regierungspräsidium Tübingen", "Referat 44 - Straßenbau Süd",
                         "Konrad-Adenauer-Straße 20, 72072 Tübingen"};
    CAuftragnehmer contractor{kNoId, "Donau Asphaltbau GmbH", "Niederlassung Ulm",
                              "Blaubeurer Straße 86, 89077 Ulm"};
    CGeraetetyp gauge{"MIT-SCAN-T3", kNoId, "T3-0815", "12.01.2023", "Kalibrierung durch den Hersteller"};
    CLZA threePositions{kNoId, "li ; mi ; re"};
    CQSNr qsNumber{kNoId, "QS 2023/117"};

    CBaumassnahme baumassnahme;
    baumassnahme.Name = "B 27 Ortsdurchfahrt Süd";
    baumassnahme.Auftraggeber_ID = idOf(db, client);
    baumassnahme.Auftragnehmer_ID = idOf(db, contractor);
    baumassnahme.Kostenstelle = "4711-27";
    baumassnahme.OZ1 = "01.02.0010";
    baumassnahme.Bemerkungen = "Deckenerneuerung mit Binder- und Tragschichtersatz;\r\nAbnahme am 14.09.2023";
    if (!db.add(baumassnahme))
        return kNoId;

    // Fields shared by both work items. Each Lot copies this record, and the lot's own fields are
    // set after the copy.
    CBauleistung base;
    base.Baumassnahme_ID = baumassnahme.Baumassnahme_ID;
    base.Auftraggeber_ID = baumassnahme.Auftraggeber_ID;
    base.Auftragnehmer_ID = baumassnahme.Auftragnehmer_ID;
    // If the edition is not in the database, ZTV_Asphalt_ID becomes kNoId and ZTVT_ID keeps its
    // default.
    base.ZTV_Asphalt_ID = asphaltEdition(db, "ZTV Asphalt - StB 07 / 13", base.ZTVT_ID);
    base.TPD_ID = idOf(db, CTPDData{kNoId, "TP D-StB 12", "12", false});
    base.LZA_ID = idOf(db, threePositions);
    base.QSNr_ID = idOf(db, qsNumber);
    base.Geraetetyp_ID = idOf(db, gauge);
    base.Gegenpol_ID = idOf(db, CGegenpol{"AL 30x50", kNoId});
    base.Messmethode_ID = idOf(db, CMessmethode{"Wirbelstromverfahren", kNoId});
    base.Auswertungsort = "Ulm";
    base.Auswertungsdatum = kEvaluationDate;
    base.AD_Ort = "Ulm";
    base.AD_Datum = kEvaluationDate;
    base.Ausgleich_nur1Schicht = true;
    base.autom_Berechnung = true;
    base.Kostenstelle = baumassnahme.Kostenstelle;

    Lot carriageway{base, {}};
    // w1 refers into the lot, so the id that add gives it is the one addPoints later copies into
    // the points.
    CBauleistung& w1 = carriageway.bauleistung;
    w1.Name = "Los 1: Fahrbahn km 12,000 - 13,000";
    w1.OZ1 = "01.02.0010";
    w1.OZ2 = "01.02.0020";
    w1.OZ3 = "01.02.0030";
    w1.Station_Anfang = 12.0f;
    w1.Station_Ende = 13.0f;
    w1.Station_Abstand = 20;
    w1.Deckschicht_ID = 10; // SMA 11 S
    w1.Soll_Deckschicht = 4.0f;
    w1.Binderschicht_ID = 4; // AC 16 B S
    w1.Soll_Abi1 = 6.0f;
    w1.Tragschicht2_ID = 3; // AC 32 T S
    w1.Soll_Tragschicht2 = 10.0f;
    w1.BaulosTyp = 2;
    w1.GrossesBaulos = true;
    w1.Rautiefe = 0.8f;
    w1.RautiefeOK = true;
    w1.AD_Bemerk1 = "Abzüge nach ZTV Asphalt-StB 07/13, Anhang 3";
    w1.AD_Bemerk2 = "Preise netto";
    w1.Bemerkungen = "Vollsperrung 04.09. - 15.09.2023";
    if (!db.add(w1))
        return kNoId;

    Lot cyclePath{base, {}};
    CBauleistung& w2 = cyclePath.bauleistung;
    w2.Name = "Los 2: Geh- und Radweg Riedlingen";
    w2.Kostenstelle = "4711-27-2";
    w2.Station_Anfang = 0.0f;
    w2.Station_Ende = 0.8f;
    w2.Station_Abstand = 10;
    w2.Tragschicht2_ID = 8; // AC 16 T D, a combined base and surface course
    w2.Soll_Tragschicht2 = 8.0f;
    w2.BaulosTyp = 1;
    if (!db.add(w2))
        return kNoId;

    // The objects, billing area and deduction all need w1's id, so they are added only after w1.
    CBLObjekt bridge{w1.Bauleistung_ID, 12.24f, 12.3f, "li ; re", false, 1, "Brücke über die Riß"};
    CBLObjekt junction{w1.Bauleistung_ID, 12.42f, 12.46f, "li ; mi ; re", true, 2, "Einmündung K 7532"};
    if (!db.add(bridge) || !db.add(junction))
        return kNoId;

    CAbrBereich area;
    area.Bauleistung_ID = w1.Bauleistung_ID;
    area.LfdNr_von = 1;
    area.LfdNr_bis = 66;
    area.Station_Anfang = 12.0f;
    area.Station_Ende = 12.48f;
    area.Auftraggeber_ID = baumassnahme.Auftraggeber_ID;
    area.Auftragnehmer_ID = baumassnahme.Auftragnehmer_ID;
    area.Kostenstelle = "4711-27-1";
    area.Bemerkungen = "1. Bauabschnitt";
    if (!db.add(area))
        return kNoId;

    CAbzugsberechnung deduction;
    deduction.Bauleistung_ID = w1.Bauleistung_ID;
    deduction.Ausgleich_nur1Schicht = true;
    deduction.Teilflaeche_berechnen = true;
    deduction.EP_berechnen = true;
    deduction.Waehrungs_ID = 1; // EUR
    deduction.AEP_DS = 2.35f;
    deduction.AEP_BS = 1.85f;
    deduction.AEP_TS2 = 1.4f;
    deduction.Flaeche_GesamtesLos = deduction.Flaeche_DS = 9800;
    deduction.Flaeche_BS = deduction.Flaeche_Decke = 9650;
    deduction.Flaeche_TS2 = 9500;
    deduction.Einzel_DS = deduction.Einzel_BS = deduction.Einzel_TS2 = true;
    deduction.Mittel_DS = deduction.Mittel_BS = deduction.Mittel_TS2 = true;
    if (!db.add(deduction))
        return kNoId;

    // This runs after both work items were added, because addPoints copies each lot's
    // Bauleistung_ID into its points. The gap 12240–12300 leaves out the stations 12.24, 12.26 and
    // 12.28.
    addPoints(carriageway, 12000, 13000, 20, 12240, 12300, 23.333f);
    // Index 16 is the point numbered 17, whose surface course carriagewayValue sets low.
    carriageway.points[16].Bemerkungen = "Riss; nachmessen";
    // A copy of point 40 (index 39) at the same station, inserted right behind it, so the points
    // stay in number order.
    CMesspunkt between = carriageway.points[39];
    between.LfdNr = 40.5f;
    between.Bemerkungen = "Zusatzpunkt an der Fuge";
    carriageway.points.insert(carriageway.points.begin() + 40, between);
    // An empty gap: every station from 0 to 790 m, 240 points.
    addPoints(cyclePath, 0, 800, 10, 0, 0, 8.5f);
    // Copies are added, so the lots' points stay as built. The sheets read only their numbers and
    // stations.
    for (const Lot* lot : {&carriageway, &cyclePath})
        for (CMesspunkt point : lot->points)
            if (!db.add(point))
                return kNoId;

    const std::vector<std::string> carriagewayItems{"Deckschicht SMA 11 S", "Binderschicht AC 16 B S",
                                                    "Tragschicht AC 32 T S"};
    const std::vector<std::string> cyclePathItems{"", "", "Tragdeckschicht AC 16 T D"};
    // The carriageway is measured in the columns DS, DS+BS and DS+BS+TS2, the cycle path's
    // single layer in a first column set to TS2.
    if (!storeAufmassblatt(db, carriageway, 1, 12.0f, 12.48f, 1, 3, carriagewayItems, carriagewayValue) ||
        !storeAufmassblatt(db, carriageway, 2, 12.5f, 12.98f, 1, 3, carriagewayItems, carriagewayValue) ||
        !storeAufmassblatt(db, cyclePath, 1, 0.0f, 0.39f, 8, 1, cyclePathItems, cyclePathValue) ||
        !storeAufmassblatt(db, cyclePath, 2, 0.4f, 0.79f, 8, 1, cyclePathItems, cyclePathValue))
        return kNoId;
    // The measure's id is returned only when the commit succeeds.
    return transaction.commit() ? baumassnahme.Baumassnahme_ID : kNoId;
}

} // namespace tessarin::test
