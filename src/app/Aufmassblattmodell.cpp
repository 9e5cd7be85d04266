/*
 * Keeps a measurement sheet as an editable grid of rows over a range of stations. Opening a sheet
 * reads its work item, points and neighbouring sheets, then builds the grid and computes each row.
 * Every edit runs through `aufzeichnen`, which snapshots the touched rows before and after,
 * recomputes them and pushes one undo step. Refused cell texts are kept as typed and marked in the
 * row's `abgelehnt` bits: bit 0 for the station, bit i+1 for value column i. Saving is blocked by
 * the first refused editable cell or by a row with content but no position; after a save the rows
 * with a position are numbered in order.
 */
#include "app/Aufmassblattmodell.h"

#include "core/messenger/Messenger.h"
#include "core/model/AufmassblattRowReading.h"
#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "core/model/NumberText.h"
#include "core/stations/LzaSchema.h"
#include "store/CDb.h"
#include "store/NewAufmassblatt.h"

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

// Slack for comparing float stations: a station past a sheet end by less than this still counts as
// inside, and two stations closer than this are written as one, with the ditto mark.
constexpr float kToleranz = 0.0004f;

// No combination of the five layers is two metres thick: a larger value is a typing error.
constexpr double kGroessterMesswert = 199.9;

// The layer of each value column and of each computed column.
constexpr std::array<uint8_t, kValueColumns> kSpaltenschicht{kDS, kBS, kTS2, kTS1, kFS};
// Computed column kBerechnetFS + i shows layer kBerechnet[i], so the computed columns run in the
// reverse order of the value columns.
constexpr std::array<uint32_t, 5> kBerechnet{kFS, kTS1, kTS2, kBS, kDS};

// Empty and ditto cells name no station of their own; `stationVon` then walks up to the nearest
// row that does.
bool echteStation(std::string_view text) {
    return !text.empty() && text != kGridDitto;
}

// The rows of a sheet with the station and position of their points. The points of a sheet have
// the numbers of its rows, so they come in one read of that range of numbers instead of one seek
// per row; a row whose point is missing keeps an empty station and position.
bool messungenMitPunkten(CDb& db, int32_t bauleistungId, std::vector<CMessung>& messungen,
                         std::vector<GespeicherteZeile>& gespeichert) {
    // Both lists come ordered by LfdNr, so one forward pass over the points pairs them with the
    // measurements.
    gespeichert.reserve(messungen.size());
    std::vector<CMesspunkt> punkte;
    if (!messungen.empty()) {
        using Compare = store::ListQuery::Compare;
        // Only the points from the first to the last number of the sheet are read.
        const store::ListQuery bereich =
            store::ListQuery::where("Bauleistung_ID", bauleistungId)
                .andWhere("LfdNr", static_cast<double>(messungen.front().LfdNr), Compare::AtLeast)
                .andWhere("LfdNr", static_cast<double>(messungen.back().LfdNr), Compare::AtMost)
                .orderBy("LfdNr");
        if (!db.list(bereich, punkte))
            return false;
    }
    auto punkt = punkte.begin();
    for (CMessung& messung : messungen) {
        // Points numbered below the current measurement belong to no row and are passed over; the
        // iterator never moves back.
        while (punkt != punkte.end() && punkt->LfdNr < messung.LfdNr)
            ++punkt;
        GespeicherteZeile& zeile = gespeichert.emplace_back();
        if (punkt != punkte.end() && punkt->LfdNr == messung.LfdNr) {
            zeile.station = punkt->Station;
            zeile.lage = std::move(punkt->LZA);
        }
        // The measurements are moved out, so the caller uses only `gespeichert` afterwards.
        zeile.messung = std::move(messung);
    }
    return true;
}

} // namespace

// Starts from the whole work item and narrows the range by the other sheets: one with a lower
// LfdNr lifts the start to the station after its end, one with a higher LfdNr lowers the end to
// the station before its start. When several sheets lie on one side, the last of them in
// `blaetter` sets that bound.
std::pair<float, float> erlaubterBereich(const CBauleistung& bl, const CAufmassblatt& blatt,
                                         std::span<const CAufmassblatt> blaetter) {
    std::pair<float, float> bereich{bl.Station_Anfang, bl.Station_Ende};
    for (const CAufmassblatt& anderes : blaetter) {
        // The sheet itself is skipped, so its own stored range never bounds it.
        if (anderes.Aufmassblatt_ID == blatt.Aufmassblatt_ID)
            continue;
        if (anderes.LfdNr < blatt.LfdNr)
            bereich.first = naechsteStation(bl, anderes.Station_Ende);
        else if (anderes.LfdNr > blatt.LfdNr)
            bereich.second = vorherigeStation(bl, anderes.Station_Anfang);
    }
    return bereich;
}

// Lists the codes column `spalte` may take: 0 always, and every layer combination whose layers all
// exist in the work item and that no other column holds. With only DS and BS present, a
// combination that includes TS1 is never offered, and DS|BS disappears once another column uses
// it.
std::vector<uint8_t> codeAuswahl(const CBauleistung& bl, const Spaltencodes& codes, int spalte) {
    const uint8_t vorhanden = vorhandeneSchichten(bl);
    std::vector<uint8_t> angebot;
    for (const SchichtKombination& k : kSchichtKombinationen) {
        bool vergeben = false;
        for (int andere = 0; andere < kValueColumns; ++andere)
            vergeben |= andere != spalte && codes[andere] == k.value;
        if (k.value == 0 || ((k.value & ~vorhanden) == 0 && !vergeben))
            angebot.push_back(k.value);
    }
    return angebot;
}

// A column can hold a code only when the work item has that column's layer.
bool codeSpalteAktiv(const CBauleistung& bl, int spalte) {
    return (vorhandeneSchichten(bl) & kSpaltenschicht[spalte]) != 0;
}

// The two evaluations with a special treatment also explain the '*' mark their capped values
// carry.
std::string hinweisText(int32_t spAuswertung) {
    std::string text = "Bitte '#' für fehlende Messwerte eintragen";
    if (spAuswertung == kSpSchleswigHolstein)
        text += ", '*' = Deckschicht auf 4,8 cm reduziert (SH)";
    else if (spAuswertung == kSpSachsenAnhalt)
        text += ", '*' = Spezielle Behandlung der Einbau- und Schichtdicke (LSA)";
    return text;
}

// Returns Fehler when any read fails, KeineStationFrei when a new sheet finds no free range, and
// Offen after the grid is built.
Oeffnung Aufmassblattmodell::oeffnen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId) {
    // A failed open leaves the model closed, even if a sheet was open before.
    m_offen = false;
    if (bauleistungId == kNoId)
        return Oeffnung::Fehler;
    Blattkontext kontext;
    kontext.bauleistung.Bauleistung_ID = bauleistungId;
    if (!db.read(kontext.bauleistung) || !db.loadObjects(bauleistungId, kontext.objekte) ||
        !db.countPoints(bauleistungId, kontext.messpunkte))
        return Oeffnung::Fehler;
    const CBauleistung& bl = kontext.bauleistung;
    CLZA schema;
    schema.LZA_ID = bl.LZA_ID;
    // Without a schema the sheet has no positions: no position can be chosen, and fills and
    // inserted blank rows count one row per station.
    if (bl.LZA_ID != kNoId && db.read(schema))
        kontext.lagen = splitSchema(schema.LZA);
    if (!db.list(store::ListQuery{}, kontext.gegenpole) || !db.list(store::ListQuery{}, kontext.geraete))
        return Oeffnung::Fehler;

    std::vector<GespeicherteZeile> gespeichert;
    if (aufmassblattId == kNoId) {
        // A new sheet is only prepared here; it gets no stored rows and no neighbour search.
        if (!newAufmassblatt(db, bl, kontext.blatt))
            return Oeffnung::Fehler;
        // The new sheet's own range becomes its allowed range, so its stations can only be
        // narrowed later.
        if (!newAufmassblattRange(db, bl, kontext.blatt))
            return Oeffnung::KeineStationFrei;
        // A sheet is drawn up on the day it is begun; the user changes the date when it was earlier.
        kontext.blatt.aufgestellt_am = todaySeconds();
        const std::pair<float, float> bereich{kontext.blatt.Station_Anfang, kontext.blatt.Station_Ende};
        oeffnen(std::move(kontext), gespeichert, true, bereich);
        return Oeffnung::Offen;
    }

    kontext.blatt.Aufmassblatt_ID = aufmassblattId;
    std::vector<CAufmassblatt> blaetter;
    std::vector<CMessung> messungen;
    // The sheets are read ordered by LfdNr, which decides which neighbour bounds the range in
    // `erlaubterBereich`.
    if (!db.read(kontext.blatt) ||
        !db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr"), blaetter) ||
        !db.list(store::ListQuery::where("Aufmassblatt_ID", aufmassblattId).orderBy("LfdNr"), messungen))
        return Oeffnung::Fehler;
    if (!messungenMitPunkten(db, bauleistungId, messungen, gespeichert))
        return Oeffnung::Fehler;
    const auto bereich = erlaubterBereich(bl, kontext.blatt, blaetter);
    oeffnen(std::move(kontext), gespeichert, false, bereich);
    return Oeffnung::Offen;
}

// Takes over the context and resets the change flag and both undo stacks, so nothing from an
// earlier sheet can be undone into this one.
void Aufmassblattmodell::oeffnen(Blattkontext kontext, const std::vector<GespeicherteZeile>& gespeichert,
                                 bool neu, std::pair<float, float> erlaubt) {
    m_kontext = std::move(kontext);
    m_offen = true;
    m_neu = neu;
    m_erlaubt = erlaubt;
    m_geaendert = false;
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    // The grid may get more rows than were stored, leaving room for typing.
    const int groesse = rasterGroesse(m_kontext, static_cast<int>(gespeichert.size()));
    m_raster = blattzeilenErzeugen(m_kontext, gespeichert, groesse);
    // The generated texts are in their standard form already; only the marks and layers follow.
    for (int r = 0; r < m_raster.belegt(); ++r)
        zeileBerechnen(r, false);
}

// The remark is editable in any row; the other columns only in measurement rows. A value column
// accepts input only while it has a code; number, position and computed columns are never editable
// here, and the position goes through `lageWaehlbar` instead.
bool Aufmassblattmodell::editierbar(int r, int c) const {
    const Rasterzeile& zeile = m_raster.zeile(r);
    if (c == spalte::kBemerkung)
        return true;
    if (zeile.art != Zeilenart::Messung)
        return false;
    if (c == spalte::kStation)
        return true;
    if (c >= spalte::kWert1 && c < spalte::kWert1 + kValueColumns)
        return m_kontext.blatt.MessType[c - spalte::kWert1] != 0;
    return false;
}

// A position can be chosen only when the schema gave at least one.
bool Aufmassblattmodell::lageWaehlbar(int r) const {
    return m_raster.zeile(r).art == Zeilenart::Messung && !m_kontext.lagen.empty();
}

// With `texteNormieren` the station and value texts are rewritten in their standard form before
// use; opening skips this.
void Aufmassblattmodell::zeileBerechnen(int r, bool texteNormieren) {
    Rasterzeile& zeile = m_raster.bearbeiten(r);
    if (zeile.art != Zeilenart::Messung) {
        zeile.ausserhalb = false;
        return;
    }
    std::string& station = zeile.zelle[spalte::kStation];
    zeile.ausserhalb = false;
    // A refused station marks nothing as outside, because its text cannot be read.
    if (echteStation(station) && !(zeile.abgelehnt & 1)) {
        const StationForm form = m_kontext.form();
        if (texteNormieren)
            station = formatStationText(station, form);
        const auto wert = static_cast<float>(stationValueOf(station, form));
        // With a sheet from 1000 to 1200, a station of 1200.0003 is inside, one of 1200.001
        // outside.
        zeile.ausserhalb = wert < m_kontext.blatt.Station_Anfang - kToleranz ||
                           wert > m_kontext.blatt.Station_Ende + kToleranz;
    }
    float werte[kValueColumns];
    bool etwas = false;
    bool lesbar = true;
    for (int i = 0; i < kValueColumns; ++i) {
        std::string& text = zeile.zelle[spalte::kWert1 + i];
        // Value column i owns bit 2 << i: column 0 bit 2, column 2 bit 8, leaving bit 0 for the
        // station.
        if (zeile.abgelehnt & (2 << i)) {
            // A refused text computes nothing and stays as typed, for the user to correct.
            lesbar = false;
            werte[i] = 0;
            continue;
        }
        werte[i] = readValueCell(text);
        if (texteNormieren)
            text = schichtWertText(werte[i]);
        etwas |= werte[i] != 0;
    }
    for (int i = 0; i < 5; ++i) {
        std::string& text = zeile.zelle[spalte::kBerechnetFS + i];
        // One refused value, or a row whose values are all zero, blanks every computed column
        // instead of showing partial layers.
        if (!etwas || !lesbar) {
            text.clear();
            continue;
        }
        const float dicke = schichtDicke(kBerechnet[i], m_kontext.blatt.MessType, werte);
        // Only the top layer is capped, by the evaluation and the deck layer of the work item; a
        // capped value is shown with its mark.
        if (kBerechnet[i] == kDS) {
            const DeckschichtWert kappe = deckschichtKappen(dicke, m_kontext.bauleistung.SpAuswertung,
                                                            m_kontext.bauleistung.Deckschicht_ID);
            text = schichtWertText(kappe.value, kappe.capped);
        } else {
            text = schichtWertText(dicke);
        }
    }
}

// Rows at or past `belegt()` are blank and are not computed; `kuerzen` runs after every
// computation.
void Aufmassblattmodell::berechnen(int erste, int letzte) {
    // Blank rows have nothing to compute.
    for (int r = erste; r <= std::min(letzte, m_raster.belegt() - 1); ++r)
        zeileBerechnen(r);
    m_raster.kuerzen();
}

void Aufmassblattmodell::alleBerechnen() {
    berechnen(0, m_raster.anzahl() - 1);
}

// Clamps the range to the grid and records one undo step around `op`. An edit that leaves the rows
// as they were records nothing and returns an empty range. Callers that insert or delete rows pass
// the grid's last row, so the shifted rows are in both snapshots.
template <class Op> Zeilenbereich Aufmassblattmodell::aufzeichnen(int erste, int letzte, Op op) {
    erste = std::max(erste, 0);
    letzte = std::min(letzte, m_raster.anzahl() - 1);
    if (letzte < erste)
        return {};
    Aenderung aenderung;
    aenderung.erste = erste;
    aenderung.letzte = letzte;
    aenderung.vorher = m_raster.ausschnitt(erste, letzte);
    op();
    // The after-snapshot is taken once the rows are recomputed, so undo and redo bring back the
    // computed texts and refusal bits as well.
    berechnen(erste, letzte);
    aenderung.nachher = m_raster.ausschnitt(erste, letzte);
    if (aenderung.nachher == aenderung.vorher)
        return {};
    m_rueckgaengig.push_back(std::move(aenderung));
    // Any new edit drops the steps that could be redone.
    m_wiederholen.clear();
    m_geaendert = true;
    return {erste, letzte};
}

// Moves the latest step from `von` to `nach` and restores its before rows when going back or its
// after rows when going forward.
Zeilenbereich Aufmassblattmodell::tauschen(std::vector<Aenderung>& von, std::vector<Aenderung>& nach,
                                           bool zurueck) {
    if (von.empty())
        return {};
    Aenderung aenderung = std::move(von.back());
    von.pop_back();
    m_raster.ersetzen(aenderung.erste, aenderung.letzte, zurueck ? aenderung.vorher : aenderung.nachher);
    // The column codes may have changed since.
    berechnen(aenderung.erste, aenderung.letzte);
    const Zeilenbereich bereich{aenderung.erste, aenderung.letzte};
    nach.push_back(std::move(aenderung));
    m_geaendert = true;
    return bereich;
}

Zeilenbereich Aufmassblattmodell::rueckgaengig() {
    return tauschen(m_rueckgaengig, m_wiederholen, true);
}

Zeilenbereich Aufmassblattmodell::wiederholen() {
    return tauschen(m_wiederholen, m_rueckgaengig, false);
}

// Returns the changed row and the first refusal, or an empty range when the cell may not be edited
// or the text is unchanged.
Zeilenbereich Aufmassblattmodell::setzeZelle(int r, int c, std::string text) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    const bool erlaubtesFeld = editierbar(r, c) || (c == spalte::kLage && lageWaehlbar(r));
    if (!erlaubtesFeld || m_raster.text(r, c) == text)
        return {};
    std::string ablehnung;
    // The check runs inside the recorded step, so the refusal bits it sets are undone with the
    // text.
    Zeilenbereich bereich = aufzeichnen(r, r, [&] {
        m_raster.setText(r, c, std::move(text));
        ablehnung = pruefen(r, r, c, c);
    });
    bereich.ablehnung = std::move(ablehnung);
    return bereich;
}

// Describes the cell for `readEntry`. A value cell is named by its column, row, station and
// position; for value column 3 in grid row 5 the name is "Messwert 3 in Zeile 5 (station,
// position)", where the station is the row's own or the nearest one above.
EntryField Aufmassblattmodell::zellenfeld(int r, int c) const {
    std::string zeile = "Zeile " + std::to_string(r + 1);
    if (c == spalte::kStation)
        return stationField("Station in " + zeile, m_kontext.form());
    const std::string& lage = m_raster.text(r, spalte::kLage);
    zeile += " (" + m_kontext.stationText(stationVon(r)) + (lage.empty() ? "" : ", " + lage) + ")";
    return {.name = "Messwert " + std::to_string(c - spalte::kWert1 + 1) + " in " + zeile,
            .min = 0,
            .max = kGroessterMesswert,
            .decimals = 1,
            .cutDecimals = true,
            .missingMark = true,
            .unit = "cm"};
}

// Checks the cells of the given rows and columns and sets or clears their refusal bits. Columns
// are clamped to the station through the last value column, so remarks and computed columns are
// never checked. Returns the first refusal text, or an empty string.
std::string Aufmassblattmodell::pruefen(int erste, int letzte, int c0, int c1) {
    std::string erste_ablehnung;
    c0 = std::max(c0, spalte::kStation);
    c1 = std::min(c1, spalte::kBerechnetFS - 1);
    for (int r = std::max(erste, 0); r <= std::min(letzte, m_raster.belegt() - 1); ++r) {
        if (m_raster.zeile(r).art != Zeilenart::Messung)
            continue;
        for (int c = c0; c <= c1; ++c) {
            if (c == spalte::kLage)
                continue;
            const uint8_t bit = c == spalte::kStation ? 1 : static_cast<uint8_t>(2 << (c - spalte::kWert1));
            const std::string& text = m_raster.text(r, c);
            Entry entry;
            // An empty or ditto station is not read and keeps a default entry.
            if (c != spalte::kStation || echteStation(text))
                entry = readEntry(zellenfeld(r, c), text);
            Rasterzeile& zeile = m_raster.bearbeiten(r);
            if (entry.refused()) {
                zeile.abgelehnt |= bit;
                if (erste_ablehnung.empty())
                    erste_ablehnung = entry.refusal;
            } else {
                zeile.abgelehnt &= static_cast<uint8_t>(~bit);
            }
        }
    }
    return erste_ablehnung;
}

// Columns past the value columns never count as refused.
bool Aufmassblattmodell::abgelehnt(int r, int c) const {
    const Rasterzeile& zeile = m_raster.zeile(r);
    if (c == spalte::kStation)
        return zeile.abgelehnt & 1;
    return c >= spalte::kWert1 && c < spalte::kBerechnetFS && (zeile.abgelehnt & (2 << (c - spalte::kWert1)));
}

// Searches rows top down. In each row, a refused editable cell is found before a missing position.
std::optional<Zelle> Aufmassblattmodell::ersteSperre() const {
    for (int r = 0; r < m_raster.belegt(); ++r) {
        const Rasterzeile& zeile = m_raster.zeile(r);
        if (zeile.art != Zeilenart::Messung)
            continue;
        for (int c = spalte::kStation; c < spalte::kBerechnetFS; ++c)
            if (abgelehnt(r, c) && editierbar(r, c))
                return Zelle{r, c};
        // A row without position is no measurement: what was typed into it would be lost.
        if (zeile.zelle[spalte::kLage].empty() &&
            std::any_of(zeile.zelle.begin(), zeile.zelle.end(),
                        [](const std::string& t) { return !t.empty(); }))
            return Zelle{r, spalte::kLage};
    }
    return std::nullopt;
}

// A refused cell is read again to get its message, as only the bits are stored.
std::string Aufmassblattmodell::sperrgrund(const Zelle& zelle) const {
    if (zelle.c == spalte::kLage)
        return "In Zeile " + std::to_string(zelle.r + 1) +
               " fehlt die „Lage zur Achse“; ohne sie kann die Zeile nicht gespeichert werden.\n\n"
               "Bitte wählen Sie die Lage in der Spalte „Lage zur Achse“ aus oder löschen Sie die Zeile.";
    return readEntry(zellenfeld(zelle.r, zelle.c), m_raster.text(zelle.r, zelle.c)).refusal;
}

// A code change is no undo step and leaves both stacks as they are; it recomputes every row, which
// may change all computed columns, so the whole grid is returned.
Zeilenbereich Aufmassblattmodell::setzeCode(int spalteIndex, uint8_t code) {
    if (m_kontext.blatt.MessType[spalteIndex] == code)
        return {};
    m_kontext.blatt.MessType[spalteIndex] = code;
    alleBerechnen();
    m_geaendert = true;
    return {0, m_raster.anzahl() - 1};
}

// An emptied start goes to the allowed start, and a typed start below it is raised to it; with an
// allowed start of 1200, 1100 becomes 1200.
FieldText Aufmassblattmodell::setzeStationAnfang(std::string_view text) {
    return setzeStation(
        text, "Station von", m_kontext.blatt.Station_Anfang,
        [this](std::optional<float> wert) { return std::max(wert.value_or(0), m_erlaubt.first); });
}

// An emptied end goes to the allowed end, and an end past it is lowered to it.
FieldText Aufmassblattmodell::setzeStationEnde(std::string_view text) {
    return setzeStation(text, "Station bis", m_kontext.blatt.Station_Ende, [this](std::optional<float> wert) {
        return std::min(wert.value_or(m_erlaubt.second), m_erlaubt.second);
    });
}

// A refused text comes back unchanged with its refusal, and the sheet keeps its station.
FieldText Aufmassblattmodell::setzeStation(std::string_view text, const char* name, float& station,
                                           const std::function<float(std::optional<float>)>& begrenzt) {
    const Entry entry = readEntry(stationField(name, m_kontext.form()), text);
    if (entry.refused())
        return {std::string(text), entry.refusal};
    // An emptied field means the widest range the sheet may have.
    const float wert = begrenzt(
        entry.state == Entry::State::Empty ? std::nullopt : std::optional(static_cast<float>(entry.value)));
    // Only a real change recomputes the grid, because the outside marks of all rows depend on the
    // sheet's range.
    if (wert != station) {
        station = wert;
        m_geaendert = true;
        alleBerechnen();
    }
    return {m_kontext.stationText(wert), {}};
}

// Without a row above holding a station, the sheet's first station in its direction is used: its
// end when stations descend, its start otherwise.
float Aufmassblattmodell::stationVon(int r) const {
    for (; r >= 0; --r) {
        const Rasterzeile& zeile = m_raster.zeile(r);
        if (zeile.art == Zeilenart::Messung && echteStation(zeile.zelle[spalte::kStation]))
            return static_cast<float>(stationValueOf(zeile.zelle[spalte::kStation], m_kontext.form()));
    }
    return m_kontext.absteigend() ? m_kontext.blatt.Station_Ende : m_kontext.blatt.Station_Anfang;
}

// Moves `schritte` points along the sheet's direction; 0 returns `station` unchanged.
float Aufmassblattmodell::schritt(float station, int schritte) const {
    const CBauleistung& bl = m_kontext.bauleistung;
    for (int i = 0; i < schritte; ++i)
        station = m_kontext.absteigend() ? vorherigeStation(bl, station) : naechsteStation(bl, station);
    return station;
}

// Fills down from row r0, which is the model and is never written. At least two rows are needed.
Zeilenbereich Aufmassblattmodell::ausfuellen(int r0, int r1, int c0, int c1) {
    r1 = std::min(r1, m_raster.anzahl() - 1);
    if (r0 < 0 || r1 <= r0 || c0 > c1)
        return {};
    // The number of positions per station; at least one, so the division below never divides by
    // zero.
    const int lagen = std::max<int>(1, static_cast<int>(m_kontext.lagen.size()));
    std::string ablehnung;
    Zeilenbereich bereich = aufzeichnen(r0, r1, [&] {
        for (int c = std::max(c0, spalte::kStation); c <= std::min(c1, spalte::kAnzahl - 1); ++c) {
            if (c == spalte::kStation) {
                const float oben = stationVon(r0);
                float vorige = oben;
                int k = 0;
                for (int r = r0; r <= r1; ++r) {
                    if (m_raster.zeile(r).art != Zeilenart::Messung)
                        continue;
                    if (r > r0) {
                        // The k-th measurement row gets the station k / lagen steps on, so each
                        // group of positions shares one station. With two positions, rows k = 1,
                        // 2, 3, 4 get the same station (ditto), one step, ditto, and two steps.
                        const float station = schritt(oben, k / lagen);
                        const bool gleich = std::fabs(station - vorige) < kToleranz;
                        m_raster.setText(r, c,
                                         gleich ? std::string(kGridDitto) : m_kontext.stationText(station));
                        vorige = station;
                    }
                    ++k;
                }
            } else if (c == spalte::kLage) {
                // The unbroken run of filled positions from r0 down is the pattern; "links",
                // "rechts" then an empty cell fills the rows below as links, rechts, links and so
                // on.
                std::vector<std::string> folge;
                for (int r = r0; r <= r1 && !m_raster.text(r, c).empty(); ++r)
                    folge.push_back(m_raster.text(r, c));
                if (folge.empty())
                    continue;
                size_t k = 0;
                for (int r = r0; r <= r1; ++r)
                    if (lageWaehlbar(r))
                        m_raster.setText(r, c, folge[k++ % folge.size()]);
            } else if (c < spalte::kBerechnetFS || c == spalte::kBemerkung) {
                const std::string oben = m_raster.text(r0, c);
                for (int r = r0 + 1; r <= r1; ++r)
                    if (editierbar(r, c))
                        m_raster.setText(r, c, oben);
            }
        }
        // Row r0 is not checked, as it was not written.
        ablehnung = pruefen(r0 + 1, r1, c0, c1);
    });
    bereich.ablehnung = std::move(ablehnung);
    return bereich;
}

// Finds the nearest row at or above r with a station (nothing is inserted when none exists) and
// the next one above that. When there is no earlier station, the point one step back in the
// sheet's direction is used instead.
Zeilenbereich Aufmassblattmodell::leerzeilenEinfuegen(int r) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    auto mitStation = [&](int von) {
        for (int i = von; i >= 0; --i)
            if (m_raster.zeile(i).art == Zeilenart::Messung &&
                echteStation(m_raster.text(i, spalte::kStation)))
                return i;
        return -1;
    };
    const int nachbar = mitStation(r);
    if (nachbar < 0)
        return {};
    const int davor = mitStation(nachbar - 1);
    const StationForm form = m_kontext.form();
    const auto oben = static_cast<float>(stationValueOf(m_raster.text(nachbar, spalte::kStation), form));
    const float unten = davor >= 0
                            ? static_cast<float>(stationValueOf(m_raster.text(davor, spalte::kStation), form))
                            : (m_kontext.absteigend() ? naechsteStation(m_kontext.bauleistung, oben)
                                                      : vorherigeStation(m_kontext.bauleistung, oben));
    const int anzahl = std::max<int>(1, static_cast<int>(m_kontext.lagen.size()));
    const bool normal = m_kontext.bauleistung.LZA_Typ == kLzaNormal;
    // Rows below r shift, so the recorded range runs to the grid's end.
    return aufzeichnen(r, m_raster.anzahl() - 1, [&] {
        std::optional<float> vorige;
        for (int k = 0; k < anzahl; ++k) {
            // "Normal" puts every position at one station halfway; the other arrangements spread
            // their rows evenly between the two stations. A station is never closer than a metre.
            float abstand = normal ? (oben - unten) / 2 : (oben - unten) * (k + 1) / (anzahl + 1);
            if (std::fabs(abstand) < 0.001f)
                abstand = std::copysign(0.001f, oben - unten == 0 ? 1.0f : oben - unten);
            const float station = unten + abstand;
            m_raster.leerzeileEinfuegen(r + k);
            // An inserted row with the same station as the one just inserted shows the ditto mark
            // instead.
            const bool gleich = vorige && std::fabs(*vorige - station) < kToleranz;
            m_raster.setText(r + k, spalte::kStation,
                             gleich ? std::string(kGridDitto) : m_kontext.stationText(station));
            if (!m_kontext.lagen.empty())
                m_raster.setText(r + k, spalte::kLage, m_kontext.lagen[k % m_kontext.lagen.size()]);
            vorige = station;
        }
    });
}

std::string Aufmassblattmodell::zeilenKopieren(std::span<const int> reihen) const {
    return zwischenablageText(m_raster, reihen);
}

// Only the pasted rows are checked; the rows they push down keep their refusal bits.
Zeilenbereich Aufmassblattmodell::zeilenEinfuegen(int r, std::string_view text) {
    if (r < 0 || r >= m_raster.anzahl())
        return {};
    std::string ablehnung;
    Zeilenbereich bereich = aufzeichnen(r, m_raster.anzahl() - 1, [&] {
        const int eingefuegt = m_raster.zeilenEinfuegen(r, text);
        ablehnung = pruefen(r, r + eingefuegt - 1);
    });
    bereich.ablehnung = std::move(ablehnung);
    return bereich;
}

// Recorded from the lowest chosen row to the end, since the rows below all move up.
Zeilenbereich Aufmassblattmodell::zeilenLoeschen(std::span<const int> reihen) {
    if (reihen.empty())
        return {};
    const int erste = *std::min_element(reihen.begin(), reihen.end());
    return aufzeichnen(erste, m_raster.anzahl() - 1,
                       [&] { m_raster.loeschen(std::vector<int>(reihen.begin(), reihen.end())); });
}

// Inserts n copies of row f; the rows below f shift, so the record runs to the end.
Zeilenbereich Aufmassblattmodell::zeileDuplizieren(int f, int n) {
    if (f < 0 || f >= m_raster.anzahl() || n < 1)
        return {};
    return aufzeichnen(f, m_raster.anzahl() - 1, [&] { m_raster.duplizieren(f, n); });
}

// Returns `anzahl()` when no measurement row follows.
int Aufmassblattmodell::naechsteMessung(int r) const {
    while (r < m_raster.anzahl() && m_raster.zeile(r).art != Zeilenart::Messung)
        ++r;
    return r;
}

// Pastes a block of lines, one per measurement row from r on; object rows are passed over, and
// lines past the grid's last measurement row are dropped.
Zeilenbereich Aufmassblattmodell::blockEinfuegen(int r, int c, std::string_view text) {
    const auto block = tabellenblock(text);
    if (block.empty() || r < 0 || r >= m_raster.anzahl())
        return {};
    // The rows the block reaches, object rows passed over.
    int letzte = r - 1;
    // The last row is found before recording, so the snapshot covers exactly the rows the block
    // reaches.
    for (size_t i = 0; i < block.size(); ++i) {
        const int ziel = naechsteMessung(letzte + 1);
        if (ziel >= m_raster.anzahl())
            break;
        letzte = ziel;
    }
    std::string ablehnung;
    Zeilenbereich bereich = aufzeichnen(r, letzte, [&] {
        int ziel = r - 1;
        size_t breite = 0;
        for (const std::vector<std::string>& felder : block) {
            ziel = naechsteMessung(ziel + 1);
            if (ziel > letzte)
                break;
            breite = std::max(breite, felder.size());
            // Fields past the grid's last column are dropped, and cells that are not editable keep
            // their text.
            for (size_t j = 0; j < felder.size() && c + static_cast<int>(j) < spalte::kAnzahl; ++j) {
                const int zielspalte = c + static_cast<int>(j);
                if (editierbar(ziel, zielspalte))
                    m_raster.setText(ziel, zielspalte, felder[j]);
            }
        }
        // The widest line sets the checked columns, so no pasted cell stays unchecked.
        ablehnung = pruefen(r, letzte, c, c + static_cast<int>(breite) - 1);
    });
    bereich.ablehnung = std::move(ablehnung);
    return bereich;
}

// Collects the texts of the measurement rows for `readAufmassblattRows`. `herkunft` keeps the rows
// that have a position, and the i-th result is paired with the i-th of them.
std::vector<AufmassblattRow> Aufmassblattmodell::speicherZeilen() const {
    std::vector<AufmassblattRowTexts> texte;
    std::vector<const Rasterzeile*> herkunft;
    for (const Rasterzeile& zeile : m_raster.zeilen()) {
        if (zeile.art != Zeilenart::Messung)
            continue;
        AufmassblattRowTexts& t = texte.emplace_back();
        t.station = zeile.zelle[spalte::kStation];
        t.position = zeile.zelle[spalte::kLage];
        for (int i = 0; i < kValueColumns; ++i)
            t.values[i] = zeile.zelle[spalte::kWert1 + i];
        t.remark = zeile.zelle[spalte::kBemerkung];
        if (!t.position.empty())
            herkunft.push_back(&zeile);
    }
    std::vector<AufmassblattRow> zeilen = readAufmassblattRows(texte, m_kontext.form());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Rasterzeile& quelle = *herkunft[i];
        // Rows read from the store keep their stored heights and position, which the texts do not
        // carry.
        if (quelle.hoehen) {
            std::copy(quelle.hoehen->begin(), quelle.hoehen->end(), std::begin(zeilen[i].messung.Hoehe));
            zeilen[i].messung.LageZurAchse = quelle.lageZurAchse;
        }
    }
    return zeilen;
}

// Warns about the first blocked cell and stores nothing. On success it numbers the rows, marks the
// sheet as stored and unchanged, and clears both undo stacks.
std::optional<SavedAufmassblatt> Aufmassblattmodell::speichern(CDb& db) {
    if (const std::optional<Zelle> sperre = ersteSperre()) {
        db.messenger().message(sperrgrund(*sperre), Icon::Warning);
        return std::nullopt;
    }
    const std::vector<AufmassblattRow> zeilen = speicherZeilen();
    std::optional<SavedAufmassblatt> gespeichert = saveAufmassblatt(db, m_kontext.blatt, zeilen);
    if (!gespeichert)
        return std::nullopt;
    // Numbering runs on from the first number the store returns: with 41 and three rows, the
    // second without a position, they show 41, nothing and 42.
    int nummer = gespeichert->ersteNummer;
    for (int r = 0; r < m_raster.belegt(); ++r) {
        Rasterzeile& zeile = m_raster.bearbeiten(r);
        if (zeile.art == Zeilenart::Messung)
            zeile.zelle[spalte::kNr] =
                zeile.zelle[spalte::kLage].empty() ? std::string() : nummerText(static_cast<float>(nummer++));
    }
    m_neu = false;
    m_geaendert = false;
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    return gespeichert;
}

} // namespace tessarin
