#pragma once

#include "app/Blattraster.h"
#include "app/Blattzeilen.h"
#include "core/model/AufmassblattDefaults.h"
#include "core/model/AufmassblattRow.h"
#include "core/model/EntryRule.h"
#include "store/AufmassblattStore.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tessarin {

class CDb;

// Rows of the grid that an operation changed, first to last; empty when nothing changed. A text
// the operation put into a cell that the entry rule refused is kept in the cell, and the first
// such refusal comes back with the rows for the user.
struct Zeilenbereich {
    Zeilenbereich() = default;
    Zeilenbereich(int von, int bis) : erste(von), letzte(bis) {}

    int erste = 0;
    int letzte = -1;
    std::string ablehnung;
    bool leer() const { return letzte < erste; }
};

// A cell of the grid.
struct Zelle {
    int r = 0;
    int c = 0;
};

enum class Oeffnung { Offen, Fehler, KeineStationFrei };

// The range a sheet may cover. A new sheet gets the range found for it. An existing sheet is
// narrowed by the other sheets read in number order: each sheet with a lower number moves the
// lower bound behind its end, each sheet with a higher number the upper bound before its start,
// and the last of each kind read decides.
std::pair<float, float> erlaubterBereich(const CBauleistung& bauleistung, const CAufmassblatt& blatt,
                                         std::span<const CAufmassblatt> blaetterNachNummer);

// The column codes a value column's list offers: "nicht gemessen" always, and every combination
// whose layers the work item has and that no other column uses.
std::vector<uint8_t> codeAuswahl(const CBauleistung& bauleistung, const Spaltencodes& codes, int spalte);
// A value column can be chosen only while the work item has the layer it belongs to.
bool codeSpalteAktiv(const CBauleistung& bauleistung, int spalte);

// The hint above the grid, with the note on capped surface values of the special evaluations.
std::string hinweisText(int32_t spAuswertung);

// One measurement sheet in its grid, without a window: what the sheet view shows and changes.
// Every change of a cell recomputes its row only; a change of the column codes recomputes all.
// Cell edits and row operations can be undone until the sheet is stored.
class Aufmassblattmodell {
public:
    // Reads the work item, its objects and schema and the sheet (kNoId: a new sheet in the first
    // free range) with its rows. Failures have been reported through the database.
    Oeffnung oeffnen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId);
    // The same from records at hand.
    void oeffnen(Blattkontext kontext, const std::vector<GespeicherteZeile>& gespeichert, bool neu,
                 std::pair<float, float> erlaubt);

    const Blattkontext& kontext() const { return m_kontext; }
    const CAufmassblatt& blatt() const { return m_kontext.blatt; }

    // The header fields as the view's controls set them. A value the sheet already holds changes
    // nothing, so only a real edit makes the sheet changed.
    void setzeGegenpol(int spalte, int16_t id) { setze(m_kontext.blatt.Gegenpol[spalte], id); }
    void setzeGeraet(int16_t id) { setze(m_kontext.blatt.GeraeteTyp_ID, id); }
    void setzePruefOk(bool ok) { setze(m_kontext.blatt.PruefOK, ok); }
    void setzeOrt(const std::string& ort) { setze(m_kontext.blatt.Ort, ort); }
    void setzeBemerkungen(const std::string& text) { setze(m_kontext.blatt.Bemerkungen, text); }
    void setzeAufgestelltAm(int32_t sekunden) { setze(m_kontext.blatt.aufgestellt_am, sekunden); }
    void setzeKalibrierdatum(int32_t sekunden) { setze(m_kontext.blatt.LastKalDate, sekunden); }
    const Blattraster& raster() const { return m_raster; }
    int zeilen() const { return m_raster.anzahl(); }
    // False until a sheet was opened, and after opening failed.
    bool offen() const { return m_offen; }
    bool neu() const { return m_neu; }
    bool geaendert() const { return m_geaendert; }
    void setGeaendert(bool geaendert) { m_geaendert = geaendert; }
    std::pair<float, float> erlaubt() const { return m_erlaubt; }

    bool editierbar(int r, int c) const;
    // The position of a measurement row is chosen from the schema, never typed.
    bool lageWaehlbar(int r) const;

    // The text the user entered into a cell; the row is recomputed. A station or value the entry
    // rule refuses stays in the cell as typed, marked, and the range carries the refusal.
    Zeilenbereich setzeZelle(int r, int c, std::string text);
    bool abgelehnt(int r, int c) const;
    // The first cell that keeps the sheet from being stored: a refused text in a cell that takes
    // input, or a row without position that holds something typed. Its message says why.
    std::optional<Zelle> ersteSperre() const;
    std::string sperrgrund(const Zelle& zelle) const;
    // A new code for value column `spalte` (0 .. 4); every row is recomputed.
    Zeilenbereich setzeCode(int spalte, uint8_t code);

    // The station range fields: the entered text, kept within the allowed range; gives the text
    // to show, or the refusal of a text that is no station. Every row's outside mark follows.
    FieldText setzeStationAnfang(std::string_view text);
    FieldText setzeStationEnde(std::string_view text);

    // Fill-down over rows r0 .. r1 and columns c0 .. c1.
    Zeilenbereich ausfuellen(int r0, int r1, int c0, int c1);
    // As many blank rows as the schema has positions, before row r, between the stations above.
    Zeilenbereich leerzeilenEinfuegen(int r);
    std::string zeilenKopieren(std::span<const int> reihen) const;
    // Rows in the clipboard's row format, inserted from row r on.
    Zeilenbereich zeilenEinfuegen(int r, std::string_view text);
    Zeilenbereich zeilenLoeschen(std::span<const int> reihen);
    Zeilenbereich zeileDuplizieren(int f, int n);
    // A block of values from a spreadsheet, from cell (r, c) to the right and down; object rows
    // are passed over and cells that take no input keep their text.
    Zeilenbereich blockEinfuegen(int r, int c, std::string_view text);

    bool kannRueckgaengig() const { return !m_rueckgaengig.empty(); }
    bool kannWiederholen() const { return !m_wiederholen.empty(); }
    Zeilenbereich rueckgaengig();
    Zeilenbereich wiederholen();

    // The measurement rows of the grid as the store takes them.
    std::vector<AufmassblattRow> speicherZeilen() const;
    // Stores the sheet and its rows; the numbers of the rows follow and the history ends. While
    // ersteSperre() finds a cell, nothing is stored and its reason is shown.
    std::optional<SavedAufmassblatt> speichern(CDb& db);

private:
    template <class T> void setze(T& feld, const T& wert) {
        if (feld == wert)
            return;
        feld = wert;
        m_geaendert = true;
    }
    // A station field of the header: the text read in the work item's notation, kept within the
    // allowed range by `begrenzt` (given nothing for an empty field); the rows are computed again
    // when it changed.
    FieldText setzeStation(std::string_view text, const char* name, float& station,
                           const std::function<float(std::optional<float>)>& begrenzt);
    EntryField zellenfeld(int r, int c) const;
    // Checks the texts of the station and value cells of rows erste .. letzte against the entry
    // rule and marks the refused ones; gives the first refusal.
    std::string pruefen(int erste, int letzte, int c0 = spalte::kStation, int c1 = spalte::kBerechnetFS - 1);
    struct Aenderung {
        int erste = 0;
        int letzte = 0;
        // The rows without the blank ones at their end.
        std::vector<Rasterzeile> vorher;
        std::vector<Rasterzeile> nachher;
    };
    template <class Op> Zeilenbereich aufzeichnen(int erste, int letzte, Op op);
    Zeilenbereich tauschen(std::vector<Aenderung>& von, std::vector<Aenderung>& nach, bool zurueck);
    // Without `texteNormieren` the station and value texts are taken as they are.
    void zeileBerechnen(int r, bool texteNormieren = true);
    void berechnen(int erste, int letzte);
    void alleBerechnen();
    float stationVon(int r) const;
    int naechsteMessung(int r) const;
    float schritt(float station, int schritte) const;

    Blattkontext m_kontext;
    Blattraster m_raster;
    bool m_offen = false;
    bool m_neu = true;
    bool m_geaendert = false;
    std::pair<float, float> m_erlaubt{0, 0};
    std::vector<Aenderung> m_rueckgaengig;
    std::vector<Aenderung> m_wiederholen;
};

} // namespace tessarin
