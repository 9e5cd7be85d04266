// The record lines of the project, its objects, billing areas, points, sheets and rows.
#include "core/model/SheetDefaults.h"
#include "exchange/EdxFields.h"
#include "exchange/EdxLayout.h"
#include "exchange/EdxRecords.h"

namespace tessarin::edx {

std::string projectLine(const EdxProject& project) {
    const CBaumassnahme& r = project.record;
    LineWriter line(kProjectSection.fields);
    line.text(0, r.Name);
    line.text(1, project.client.AG1);
    line.text(2, project.client.AG2);
    line.text(3, project.contractor.AN1);
    line.text(4, project.contractor.AN2);
    line.text(5, r.Kostenstelle);
    line.text(6, r.OZ1);
    line.text(7, r.OZ2);
    line.text(8, r.OZ3);
    line.text(9, r.Bemerkungen);
    line.text(10, r.OZ4);
    line.text(11, r.OZ5);
    line.text(12, project.client.AG3);
    line.text(13, project.contractor.AN3);
    return line.str();
}

EdxProject readProjectLine(std::string_view text) {
    FieldReader f(text);
    EdxProject project;
    CBaumassnahme& r = project.record;
    r.Name = f.text(0);
    project.client.AG1 = f.text(1);
    project.client.AG2 = f.text(2);
    project.contractor.AN1 = f.text(3);
    project.contractor.AN2 = f.text(4);
    r.Kostenstelle = f.text(5);
    r.OZ1 = f.text(6);
    r.OZ2 = f.text(7);
    r.OZ3 = f.text(8);
    r.Bemerkungen = f.text(9);
    r.OZ4 = f.text(10);
    r.OZ5 = f.text(11);
    project.client.AG3 = f.text(12);
    project.contractor.AN3 = f.text(13);
    return project;
}

std::string objectLine(const CBLObjekt& object) {
    LineWriter line(kObjectSection.fields);
    line.integer(0, object.Bauleistung_ID);
    line.integer(1, object.LfdNr);
    line.text(2, object.Name);
    line.dec(3, object.Station_Anfang, 3);
    line.dec(4, object.Station_Ende, 3);
    line.text(5, object.LZA);
    line.flag(6, object.Messwerte_erfassen);
    return line.str();
}

CBLObjekt readObjectLine(std::string_view text) {
    FieldReader f(text);
    CBLObjekt object;
    object.Bauleistung_ID = f.integer(0);
    object.LfdNr = static_cast<int16_t>(f.integer(1));
    object.Name = f.text(2);
    object.Station_Anfang = f.dec(3);
    object.Station_Ende = f.dec(4);
    object.LZA = f.text(5);
    object.Messwerte_erfassen = f.flag(6);
    return object;
}

std::string billingAreaLine(const EdxBillingArea& area) {
    const CAbrBereich& r = area.record;
    LineWriter line(kBillingAreaSection.fields);
    line.integer(0, r.Bauleistung_ID);
    line.text(1, area.client.AG1);
    line.text(2, area.client.AG2);
    line.text(3, area.contractor.AN1);
    line.text(4, area.contractor.AN2);
    line.dec(5, r.LfdNr_von, 1);
    line.dec(6, r.LfdNr_bis, 1);
    line.text(7, r.Kostenstelle);
    line.text(8, r.OZ1);
    line.text(9, r.OZ2);
    line.text(10, r.OZ3);
    line.dec(11, r.Station_Anfang, 3);
    line.dec(12, r.Station_Ende, 3);
    line.text(13, r.Bemerkungen);
    line.text(14, area.client.AG3);
    line.text(15, area.contractor.AN3);
    return line.str();
}

EdxBillingArea readBillingAreaLine(std::string_view text) {
    FieldReader f(text);
    EdxBillingArea area;
    CAbrBereich& r = area.record;
    r.Bauleistung_ID = f.integer(0);
    area.client.AG1 = f.text(1);
    area.client.AG2 = f.text(2);
    area.contractor.AN1 = f.text(3);
    area.contractor.AN2 = f.text(4);
    r.LfdNr_von = f.dec(5);
    r.LfdNr_bis = f.dec(6);
    r.Kostenstelle = f.text(7);
    r.OZ1 = f.text(8);
    r.OZ2 = f.text(9);
    r.OZ3 = f.text(10);
    r.Station_Anfang = f.dec(11);
    r.Station_Ende = f.dec(12);
    r.Bemerkungen = f.text(13);
    area.client.AG3 = f.text(14);
    area.contractor.AN3 = f.text(15);
    return area;
}

std::string pointLine(const CMesspunkt& point) {
    LineWriter line(kPointSection.fields);
    line.integer(0, point.Bauleistung_ID);
    line.dec(1, point.LfdNr, 1);
    line.dec(2, point.Station, 3);
    line.text(3, point.LZA);
    line.dec(4, point.Flaeche_TS, 3);
    line.dec(5, point.Flaeche_BS, 3);
    line.dec(6, point.Flaeche_DS, 3);
    line.dec(7, point.Flaeche_Decke, 3);
    line.dec(8, point.Flaeche_Gesamt, 3);
    line.text(9, point.Bemerkungen);
    line.dec(10, point.Flaeche_TS2, 3);
    return line.str();
}

CMesspunkt readPointLine(std::string_view text) {
    FieldReader f(text);
    CMesspunkt point;
    point.Bauleistung_ID = f.integer(0);
    point.LfdNr = f.dec(1);
    point.Station = f.dec(2);
    point.LZA = f.text(3);
    point.Flaeche_TS = f.dec(4);
    point.Flaeche_BS = f.dec(5);
    point.Flaeche_DS = f.dec(6);
    point.Flaeche_Decke = f.dec(7);
    point.Flaeche_Gesamt = f.dec(8);
    point.Bemerkungen = f.text(9);
    point.Flaeche_TS2 = f.dec(10);
    return point;
}

std::string sheetLine(const EdxSheet& sheet) {
    const CAufmassblatt& r = sheet.record;
    LineWriter line(kSheetSection.fields);
    line.integer(0, r.Bauleistung_ID);
    line.integer(1, r.Aufmassblatt_ID);
    line.integer(2, r.LfdNr);
    line.text(3, r.Teilleistung1);
    line.text(4, r.Teilleistung2);
    line.text(5, r.Teilleistung3);
    line.dec(6, r.Station_Anfang, 3);
    line.dec(7, r.Station_Ende, 3);
    line.text(8, r.Ort);
    line.integer(9, r.aufgestellt_am);
    line.text(10, r.Bemerkungen);
    line.integer(11, r.LastKalDate);
    line.integer(12, r.PruefOK);
    for (size_t c = 0; c < kValueColumns; ++c)
        line.integer(13 + c, r.MessType[c]);
    line.text(18, sheet.device.Geraetetyp);
    line.text(19, sheet.device.Geraetename);
    line.text(20, sheet.device.Lastcalib);
    line.text(21, sheet.device.Info);
    for (size_t c = 0; c < kValueColumns; ++c)
        line.text(22 + c, sheet.counterPoles[c].Gegenpol);
    return line.str();
}

EdxSheet readSheetLine(std::string_view text) {
    FieldReader f(text);
    EdxSheet sheet;
    CAufmassblatt& r = sheet.record;
    r.Bauleistung_ID = f.integer(0);
    r.Aufmassblatt_ID = f.integer(1);
    r.LfdNr = static_cast<int16_t>(f.integer(2));
    r.Teilleistung1 = f.text(3);
    r.Teilleistung2 = f.text(4);
    r.Teilleistung3 = f.text(5);
    r.Teilleistung1_ID = r.Teilleistung2_ID = r.Teilleistung3_ID = 0;
    r.Station_Anfang = f.dec(6);
    r.Station_Ende = f.dec(7);
    r.Ort = f.text(8);
    r.aufgestellt_am = f.integer(9);
    r.Bemerkungen = f.text(10);
    r.LastKalDate = f.integer(11);
    r.PruefOK = f.integer(12) != 0;
    // A column without a layer keeps the layer of a new sheet's column.
    for (size_t c = 0; c < kValueColumns; ++c) {
        int32_t type = f.integer(13 + c);
        r.MessType[c] = type > 0 ? static_cast<uint8_t>(type) : kStandardSpaltencodes[c];
    }
    sheet.device.Geraetetyp = f.text(18);
    sheet.device.Geraetename = f.text(19);
    sheet.device.Lastcalib = f.text(20);
    sheet.device.Info = f.text(21);
    sheet.deviceGiven = !(f.isEmpty(18) && f.isEmpty(19) && f.isEmpty(20));
    for (size_t c = 0; c < kValueColumns; ++c)
        sheet.counterPoles[c].Gegenpol = f.text(22 + c);
    return sheet;
}

std::string rowLine(const CMessung& row) {
    LineWriter line(kRowSection.fields);
    line.integer(0, row.Aufmassblatt_ID);
    line.dec(1, row.LfdNr, 1);
    line.dec(2, row.Schicht[0], 3);
    line.dec(3, row.Schicht[1], 3);
    line.dec(4, row.Schicht[2], 3);
    line.text(5, row.Bemerkungen);
    line.dec(6, row.Schicht[3], 3);
    line.dec(7, row.Schicht[4], 3);
    return line.str();
}

CMessung readRowLine(std::string_view text) {
    FieldReader f(text);
    CMessung row;
    row.Aufmassblatt_ID = f.integer(0);
    row.LfdNr = f.dec(1);
    row.Schicht[0] = f.dec(2);
    row.Schicht[1] = f.dec(3);
    row.Schicht[2] = f.dec(4);
    row.Bemerkungen = f.text(5);
    row.Schicht[3] = f.dec(6);
    row.Schicht[4] = f.dec(7);
    return row;
}

} // namespace tessarin::edx
