/*
 * Describes each record line once, as a table that maps field positions to record members, so one
 * exchange template serves writing, reading and range checking (writeLine, readLine, misfitIn).
 * Each table names its Record type and its section, and it calls text, integer, dec (with a count
 * of decimals), flag or integerOr on the functor for every field. Lines that carry reference
 * entries as texts use a wrapper record, whose stored part sits in `record` beside the client,
 * contractor, device or counter poles. After readLine, the sheet line needs completeRead, which
 * sets values that depend on which fields were empty.
 */
#pragma once

// The record lines of the project, its objects, billing areas, points, sheets and rows, each
// described once for writing and reading (see EdxLineFields.h).
#include "core/model/AufmassblattDefaults.h"
#include "exchange/EdxLineFields.h"
#include "exchange/EdxRecords.h"

namespace tessarin::edx {

// A value's place in the line comes from its field number, not from the order of the calls. AG3
// and AN3 sit at 12 and 13, after OZ4 and OZ5 at 10 and 11.
struct BaumassnahmeLine {
    using Record = EdxBaumassnahme;
    static constexpr const Section& kSection = kBaumassnahmeSection;

    template <class Fx, RecordView<Record> Baumassnahme>
    static void exchange(Fx& fx, Baumassnahme& baumassnahme) {
        auto& r = baumassnahme.record;
        fx.text(0, r.Name);
        fx.text(1, baumassnahme.client.AG1);
        fx.text(2, baumassnahme.client.AG2);
        fx.text(3, baumassnahme.contractor.AN1);
        fx.text(4, baumassnahme.contractor.AN2);
        fx.text(5, r.Kostenstelle);
        fx.text(6, r.OZ1);
        fx.text(7, r.OZ2);
        fx.text(8, r.OZ3);
        fx.text(9, r.Bemerkungen);
        fx.text(10, r.OZ4);
        fx.text(11, r.OZ5);
        fx.text(12, baumassnahme.client.AG3);
        fx.text(13, baumassnahme.contractor.AN3);
    }
};

struct ObjectLine {
    using Record = CBLObjekt;
    static constexpr const Section& kSection = kObjectSection;

    // The object line works on the plain record, with no `record` member and no reference texts.
    // Stations travel with 3 decimals.
    template <class Fx, RecordView<Record> Object> static void exchange(Fx& fx, Object& object) {
        fx.integer(0, object.Bauleistung_ID);
        fx.integer(1, object.LfdNr);
        fx.text(2, object.Name);
        fx.dec(3, object.Station_Anfang, 3);
        fx.dec(4, object.Station_Ende, 3);
        fx.text(5, object.LZA);
        fx.flag(6, object.Messwerte_erfassen);
    }
};

struct AbrechnungsbereichLine {
    using Record = EdxAbrechnungsbereich;
    static constexpr const Section& kSection = kAbrechnungsbereichSection;

    template <class Fx, RecordView<Record> Area> static void exchange(Fx& fx, Area& area) {
        auto& r = area.record;
        fx.integer(0, r.Bauleistung_ID);
        fx.text(1, area.client.AG1);
        fx.text(2, area.client.AG2);
        fx.text(3, area.contractor.AN1);
        fx.text(4, area.contractor.AN2);
        // The running numbers travel with one decimal, as they do for points and rows, rather than
        // as whole numbers.
        fx.dec(5, r.LfdNr_von, 1);
        fx.dec(6, r.LfdNr_bis, 1);
        fx.text(7, r.Kostenstelle);
        fx.text(8, r.OZ1);
        fx.text(9, r.OZ2);
        fx.text(10, r.OZ3);
        fx.dec(11, r.Station_Anfang, 3);
        fx.dec(12, r.Station_Ende, 3);
        fx.text(13, r.Bemerkungen);
        fx.text(14, area.client.AG3);
        fx.text(15, area.contractor.AN3);
    }
};

struct PointLine {
    using Record = CMesspunkt;
    static constexpr const Section& kSection = kPointSection;

    template <class Fx, RecordView<Record> Point> static void exchange(Fx& fx, Point& point) {
        fx.integer(0, point.Bauleistung_ID);
        fx.dec(1, point.LfdNr, 1);
        fx.dec(2, point.Station, 3);
        fx.text(3, point.LZA);
        fx.dec(4, point.Flaeche_TS, 3);
        fx.dec(5, point.Flaeche_BS, 3);
        fx.dec(6, point.Flaeche_DS, 3);
        fx.dec(7, point.Flaeche_Decke, 3);
        fx.dec(8, point.Flaeche_Gesamt, 3);
        fx.text(9, point.Bemerkungen);
        // The TS2 area sits at field 10, after the remarks, not among the other areas at 4 to 8.
        fx.dec(10, point.Flaeche_TS2, 3);
    }
};

struct AufmassblattLine {
    using Record = EdxAufmassblatt;
    static constexpr const Section& kSection = kAufmassblattSection;

    template <class Fx, RecordView<Record> Aufmassblatt>
    static void exchange(Fx& fx, Aufmassblatt& aufmassblatt) {
        auto& r = aufmassblatt.record;
        fx.integer(0, r.Bauleistung_ID);
        fx.integer(1, r.Aufmassblatt_ID);
        fx.integer(2, r.LfdNr);
        fx.text(3, r.Teilleistung1);
        fx.text(4, r.Teilleistung2);
        fx.text(5, r.Teilleistung3);
        fx.dec(6, r.Station_Anfang, 3);
        fx.dec(7, r.Station_Ende, 3);
        fx.text(8, r.Ort);
        fx.integer(9, r.aufgestellt_am);
        fx.text(10, r.Bemerkungen);
        fx.integer(11, r.LastKalDate);
        fx.flag(12, r.PruefOK);
        // A column without a layer keeps the layer of a new sheet's column.
        for (size_t c = 0; c < kValueColumns; ++c)
            fx.integerOr(13 + c, r.MessType[c], kStandardSpaltencodes[c]);
        // The device fields start at 18, so the layer columns, which start at 13, must end before
        // it. With more than five value columns the two would overlap.
        fx.text(18, aufmassblatt.device.Geraetetyp);
        fx.text(19, aufmassblatt.device.Geraetename);
        fx.text(20, aufmassblatt.device.Lastcalib);
        fx.text(21, aufmassblatt.device.Info);
        // Only the counter-pole texts travel, at 22 onward. EdxReferences later turns each
        // non-empty text into an identifier.
        for (size_t c = 0; c < kValueColumns; ++c)
            fx.text(22 + c, aufmassblatt.counterPoles[c].Gegenpol);
    }

    // The work parts travel as texts only, with no entries behind them; the sheet names a device
    // of its own only when type, name or calibration is given (the work item's stands in otherwise).
    static void completeRead(const FieldReader& fields, EdxAufmassblatt& aufmassblatt) {
        CAufmassblatt& r = aufmassblatt.record;
        // These identifiers are not part of the table, so they are zeroed here rather than left at
        // whatever the record held.
        r.Teilleistung1_ID = r.Teilleistung2_ID = r.Teilleistung3_ID = 0;
        // Field 21 (Info) does not count. For example, a line with only Info filled gives
        // deviceGiven false, and the sheet then takes its work item's device on import.
        aufmassblatt.deviceGiven = !(fields.isEmpty(18) && fields.isEmpty(19) && fields.isEmpty(20));
    }
};

struct RowLine {
    using Record = CMessung;
    static constexpr const Section& kSection = kRowSection;

    // The levelling heights and the position to the axis stay behind.
    template <class Fx, RecordView<Record> Row> static void exchange(Fx& fx, Row& row) {
        fx.integer(0, row.Aufmassblatt_ID);
        fx.dec(1, row.LfdNr, 1);
        fx.dec(2, row.Schicht[0], 3);
        fx.dec(3, row.Schicht[1], 3);
        fx.dec(4, row.Schicht[2], 3);
        fx.text(5, row.Bemerkungen);
        // Schicht[3] and Schicht[4] sit at 6 and 7, after the remarks at 5, not next to the first
        // three layers.
        fx.dec(6, row.Schicht[3], 3);
        fx.dec(7, row.Schicht[4], 3);
    }
};

} // namespace tessarin::edx
