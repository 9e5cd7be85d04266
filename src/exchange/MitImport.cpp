/*
 * Turns the selected readings of a gauge file into new sheets of a work item, one sheet per place,
 * inside one store transaction. mitImportieren groups the selected readings by place and passes
 * each group to MitImport::ortImportieren. That method picks the sheet's layer columns
 * (spaltencodes) and builds one row per station and position letter (zeilenBilden). It then maps
 * the letters onto the work item's position schema, orders the rows (ordnen) and saves the sheet
 * with them. MitImport works on a copy of the work item whose station range bereichSetzen widens;
 * the caller gets that copy only after commit, and on failure the readings and the changed flag
 * are put back.
 */
#include "exchange/MitImport.h"

#include "core/model/AufmassblattDefaults.h"
#include "core/model/NumberText.h"
#include "core/stations/LzaSchema.h"
#include "core/stations/StationText.h"
#include "store/AufmassblattStore.h"
#include "store/FieldExchange.h"
#include "store/NewAufmassblatt.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace tessarin {
namespace {

// Priority order in which layer codes found among the readings are given columns; a code missing
// from this list never gets a column.
constexpr std::array<uint8_t, 6> kSpaltenrangfolge{1, 2, 8,
                                                   3, 9, 11}; // DS, BS, TS2, DS+BS, DS+TS2, DS+BS+TS2
// At most this many distinct non-zero layer codes are collected per place; a new code met after
// that is ignored even if it ranks higher in kSpaltenrangfolge.
constexpr size_t kHoechstensSchichtsaetze = 5;

// A text field holds 255 characters; a gauge that writes more (remarks collected over hundreds
// of readings do) must not make the whole import fail.
std::string aufFeldlaenge(std::string text) {
    // Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) does not start a new
    // character.
    size_t zeichen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (++zeichen > static_cast<size_t>(store::kDefaultTextLength)) {
            // Cuts at the lead byte of the first character past the limit, so no multi-byte
            // character is split: the result ends after the last allowed character, whatever its
            // byte length.
            text.resize(i);
            break;
        }
    }
    return text;
}

// One sheet row being built: werte is indexed like the sheet's column codes, and lageIndex stays
// -1 until ordnen finds the position name in the schema.
struct MitZeile {
    float station = 0;
    std::string lage;
    float werte[kValueColumns] = {0, 0, 0, 0, 0};
    std::string bemerkungen;
    int lageIndex = -1;
};

// Collects the distinct codes in reading order, then fills columns left to right in
// kSpaltenrangfolge order, so the column order does not depend on the reading order; unused
// columns stay 0.
Spaltencodes spaltencodes(const std::vector<CMITPunkt*>& punkte, const CBauleistung& bl) {
    std::vector<uint8_t> saetze;
    for (const CMITPunkt* p : punkte)
        if (p->Schicht != 0 && saetze.size() < kHoechstensSchichtsaetze &&
            std::find(saetze.begin(), saetze.end(), p->Schicht) == saetze.end())
            saetze.push_back(p->Schicht);
    Spaltencodes codes{};
    size_t spalte = 0;
    for (uint8_t code : kSpaltenrangfolge)
        if (spalte < codes.size() && std::find(saetze.begin(), saetze.end(), code) != saetze.end())
            codes[spalte++] = code;
    // Shifts columns 1 to 3 one place right and drops column 4: e.g. {1, 8, 3, 0, 0} becomes {1,
    // 0, 8, 3, 0}.
    if (bl.Binderschicht_ID == 0) {
        // Without a binder course the binder's column stays empty.
        std::copy_backward(codes.begin() + 1, codes.begin() + 4, codes.begin() + 5);
        codes[1] = 0;
    }
    return codes;
}

// Starts with the place and appends each reading's text, skipping a text equal to the previous
// reading's; a text that comes back after a different one is appended again, and an empty first
// text is skipped as vorher starts empty.
std::string blattBemerkungen(const std::string& ort, const std::vector<CMITPunkt*>& punkte) {
    std::string text = "MIT Import " + ort;
    std::string vorher;
    for (const CMITPunkt* p : punkte) {
        if (p->Text != vorher)
            text += " " + p->Text;
        vorher = p->Text;
    }
    return aufFeldlaenge(std::move(text));
}

std::vector<MitZeile> zeilenBilden(const std::vector<CMITPunkt*>& punkte, const Spaltencodes& codes) {
    std::vector<MitZeile> zeilen;
    std::map<std::pair<float, std::string>, size_t> zeileAn; // station and position letter
    for (CMITPunkt* p : punkte) {
        // Every reading of the place loses its selection here, whether or not it yields a value;
        // mitImportieren restores the flags from its copy on failure.
        p->selected = false;
        if (p->Lage.empty())
            continue;
        const float station = static_cast<float>(p->station());
        // Rows are keyed by station and letter and keep the position of their first reading, so
        // before ordnen they stand in first-reading order; a new row starts with all values 0.
        const auto [eintrag, neu] = zeileAn.try_emplace({station, p->Lage}, zeilen.size());
        if (neu) {
            MitZeile leer;
            leer.station = station;
            leer.lage = p->Lage;
            zeilen.push_back(std::move(leer));
        }
        MitZeile* zeile = &zeilen[eintrag->second];
        const auto spalte = std::find(codes.begin(), codes.end(), p->Schicht);
        // A code-0 reading must be skipped explicitly because unused columns hold code 0 and find
        // would match them; a reading that gets no column still leaves its row behind, possibly
        // with all values 0.
        if (p->Schicht == 0 || spalte == codes.end())
            continue;
        float& wert = zeile->werte[spalte - codes.begin()];
        if (wert != 0 && wert != p->Wert) {
            // A second reading of the same layers replaces the first; the row keeps a note of it.
            if (!zeile->bemerkungen.empty())
                zeile->bemerkungen += " ";
            zeile->bemerkungen = aufFeldlaenge(zeile->bemerkungen + "?? " + formatFixed(wert, 1));
        }
        wert = p->Wert;
    }
    return zeilen;
}

// The gauge's position letters become the work item's position names, rows at the same place
// of the schema are merged and the rows ordered as the sheet shows them.
void ordnen(std::vector<MitZeile>& zeilen, const std::vector<std::string>& schema, bool absteigend) {
    // A letter is renamed only when the schema holds the name, so a schema that uses the letters
    // themselves keeps them.
    static constexpr std::pair<std::string_view, std::string_view> kLagen[] = {
        {"L", "li"}, {"M", "mi"}, {"R", "re"}};
    for (MitZeile& z : zeilen) {
        for (const auto& [buchstabe, name] : kLagen)
            if (z.lage == buchstabe && std::find(schema.begin(), schema.end(), name) != schema.end())
                z.lage = name;
        const auto index = std::find(schema.begin(), schema.end(), z.lage);
        z.lageIndex = index == schema.end() ? -1 : static_cast<int>(index - schema.begin());
    }
    // Only rows the schema knows can stand at the same place; others are kept apart.
    std::vector<MitZeile> behalten;
    // The first row at a station and schema index is kept and a later row at the same pair is not;
    // every row with index -1 stays.
    std::set<std::pair<float, int>> belegt;
    for (MitZeile& z : zeilen)
        if (z.lageIndex < 0 || belegt.insert({z.station, z.lageIndex}).second)
            behalten.push_back(std::move(z));
    // Stations run in the work item's direction, then in schema order; rows with index -1 come
    // first at their station and, being stably sorted, keep their first-reading order. E.g. schema
    // {li, mi, re} and rows re, li, X at one station give X, li, re.
    std::stable_sort(behalten.begin(), behalten.end(), [&](const MitZeile& a, const MitZeile& b) {
        if (a.station != b.station)
            return absteigend ? a.station > b.station : a.station < b.station;
        return a.lageIndex < b.lageIndex;
    });
    zeilen = std::move(behalten);
}

// Imports one place at a time into the caller's working copy of the work item and gathers the new
// sheet identifiers and whether the station range grew; schemaLesen must run before the first
// place so ordnen has the schema.
class MitImport {
public:
    MitImport(CDb& db, CBauleistung& bl) : m_db(db), m_bl(bl) {}

    // If the position record cannot be read the schema stays empty: no letter is renamed, every
    // row gets index -1 and none is left out.
    void schemaLesen() {
        CLZA lza;
        lza.LZA_ID = m_bl.LZA_ID;
        if (m_db.read(lza))
            m_schema = splitSchema(lza.LZA);
    }

    // One place: false on a store failure.
    bool ortImportieren(const std::string& ort, const std::vector<CMITPunkt*>& punkte) {
        const Spaltencodes codes = spaltencodes(punkte, m_bl);
        if (std::all_of(codes.begin(), codes.end(), [](uint8_t c) { return c == 0; })) {
            // Nothing of this place can go into a column: no sheet for it.
            for (CMITPunkt* p : punkte)
                p->selected = false;
            // A place without usable columns is not a failure; the import goes on with the next
            // place.
            return true;
        }
        CAufmassblatt blatt;
        if (!newAufmassblatt(m_db, m_bl, blatt))
            return false;
        blatt.Ort = aufFeldlaenge(ort);
        // The column codes are stored in column order; each row's values below use the same index.
        std::copy(codes.begin(), codes.end(), blatt.MessType);
        blatt.Bemerkungen = blattBemerkungen(ort, punkte);
        // Also widens the working copy's station range; that change is stored only by
        // stationierungSpeichern.
        bereichSetzen(punkte, blatt);
        blatt.aufgestellt_am = blatt.LastKalDate = m_db.now();

        std::vector<MitZeile> zeilen = zeilenBilden(punkte, codes);
        ordnen(zeilen, m_schema, (m_bl.Flags & kFlagStationenAbsteigend) != 0);
        std::vector<AufmassblattRow> rows;
        rows.reserve(zeilen.size());
        for (const MitZeile& z : zeilen) {
            AufmassblattRow row;
            row.punkt.Station = z.station;
            row.punkt.LZA = aufFeldlaenge(z.lage);
            std::copy(std::begin(z.werte), std::end(z.werte), row.messung.Schicht);
            row.messung.Bemerkungen = z.bemerkungen;
            rows.push_back(std::move(row));
        }
        // A failed save makes mitImportieren give up through failed(), so no later place is
        // imported.
        if (!saveAufmassblatt(m_db, blatt, rows))
            return false;
        // The identifier is recorded only after the save succeeded.
        m_ergebnis.blaetter.push_back(blatt.Aufmassblatt_ID);
        return true;
    }

    bool stationierungSpeichern() {
        // Nothing to store when the range did not grow; a failed update is reported and fails the
        // whole import.
        if (!m_ergebnis.stationierungAngepasst || m_db.update(m_bl))
            return true;
        m_db.messenger().message("Die Stationierung der Bauleistung konnte nicht gespeichert werden.",
                                 Icon::Warning);
        return false;
    }

    const MitImportErgebnis& ergebnis() const { return m_ergebnis; }

private:
    // Needs a non-empty punkte, as the minmax result is dereferenced; mitImportieren builds each
    // place from at least one reading. The range only widens, never narrows.
    void bereichSetzen(const std::vector<CMITPunkt*>& punkte, CAufmassblatt& blatt) {
        const auto [kleinste, groesste] =
            std::minmax_element(punkte.begin(), punkte.end(), [](const CMITPunkt* a, const CMITPunkt* b) {
                return a->station() < b->station();
            });
        blatt.Station_Anfang = static_cast<float>((*kleinste)->station());
        blatt.Station_Ende = static_cast<float>((*groesste)->station());
        if (blatt.Station_Anfang < m_bl.Station_Anfang) {
            m_bl.Station_Anfang = blatt.Station_Anfang;
            m_ergebnis.stationierungAngepasst = true;
        }
        if (blatt.Station_Ende > m_bl.Station_Ende) {
            m_bl.Station_Ende = blatt.Station_Ende;
            m_ergebnis.stationierungAngepasst = true;
        }
    }

    CDb& m_db;
    CBauleistung& m_bl;
    std::vector<std::string> m_schema;
    MitImportErgebnis m_ergebnis;
};

} // namespace

std::optional<MitImportErgebnis> mitImportieren(CDb& db, CBauleistung& bauleistung, MitDatei& datei) {
    if (!datei.importierbar()) {
        db.messenger().message("Die ausgewählte Datei hat nicht das richtige Format!\n"
                               "Die Messwerte können nicht importiert werden!",
                               Icon::Information);
        return std::nullopt;
    }
    CArrayMITPkt& punkte = datei.punkte();
    // A copy of every reading, selection flags included, which failed() writes back, since the
    // import clears the flags.
    const CArrayMITPkt vorher = punkte;
    // No selection means all readings; an empty list passes this step unchanged and is caught
    // below.
    if (std::none_of(punkte.begin(), punkte.end(), [](const CMITPunkt& p) { return p.selected; }))
        for (CMITPunkt& p : punkte)
            p.selected = true;
    if (punkte.empty()) {
        db.messenger().message("Keinen Ort ausgewählt !!!\nzunächst nur über Vorschau und Auswahl!",
                               Icon::Information);
        return std::nullopt;
    }

    const bool changedBefore = db.isChanged();
    // The import works on this copy; the caller's work item is replaced only after commit.
    CBauleistung bl = bauleistung;
    // Every failure from here on goes through this lambda, restoring the changed flag and the
    // readings.
    auto failed = [&]() -> std::optional<MitImportErgebnis> {
        db.setChanged(changedBefore);
        punkte = vorher;
        return std::nullopt;
    };
    store::Transaction transaction(db.database());
    if (!transaction.status()) {
        db.fail(transaction.status());
        return failed();
    }
    MitImport import(db, bl);
    import.schemaLesen();
    // Place by place, in the order their first selected reading comes.
    std::vector<std::string> orte;
    // Pointers into punkte stay valid as the list is not resized below; orte keeps
    // first-appearance order, which the map's sorted keys would lose.
    std::map<std::string, std::vector<CMITPunkt*>> punkteDesOrts;
    for (CMITPunkt& p : punkte) {
        if (!p.selected)
            continue;
        auto [eintrag, neu] = punkteDesOrts.try_emplace(p.Ort);
        if (neu)
            orte.push_back(p.Ort);
        eintrag->second.push_back(&p);
    }
    for (const std::string& ort : orte)
        if (!import.ortImportieren(ort, punkteDesOrts[ort]))
            return failed();
    // The widened range is stored in the same transaction as the sheets.
    if (!import.stationierungSpeichern())
        return failed();
    if (store::Status status = transaction.commit(); !status) {
        db.fail(status);
        return failed();
    }
    bauleistung = bl;
    if (import.ergebnis().stationierungAngepasst) {
        const StationForm form = stationFormOf(bl);
        db.messenger().message("Die Stationierung der Bauleistung wurde auf " +
                                   formatStation(bl.Station_Anfang, form) + " - " +
                                   formatStation(bl.Station_Ende, form) + " angepasst\n",
                               Icon::Information);
    }
    return import.ergebnis();
}

} // namespace tessarin
