#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// The columns of the sheet grid.
namespace spalte {
inline constexpr int kNr = 0;
inline constexpr int kStation = 1;
inline constexpr int kLage = 2;
inline constexpr int kWert1 = 3;       // value columns 3 .. 7
inline constexpr int kBerechnetFS = 8; // computed FS, TS1, TS2, BS, DS in 8 .. 12
inline constexpr int kBemerkung = 13;
inline constexpr int kAnzahl = 14;
} // namespace spalte

// What a row of the grid stands for. Object rows show where an object of the work item starts;
// they are never stored and take no values.
enum class Zeilenart : uint8_t { Messung, Objekt };

// One row of the sheet grid as the user sees it: texts only. What a row measures is read from
// the texts when it is needed, so a typed value is never lost in a conversion.
struct Rasterzeile {
    std::array<std::string, spalte::kAnzahl> zelle;
    Zeilenart art = Zeilenart::Messung;
    // The station of the row lies outside the sheet's range (the station cell shows it).
    bool ausserhalb = false;
    // Cells whose typed text the entry rule refused: bit 0 the station, bit 1 + i value i. They
    // keep the text as typed, compute nothing and keep the sheet from being stored.
    uint8_t abgelehnt = 0;
    // The levelling heights and the axis position of a stored row, which the grid does not show
    // but which must survive a save; none for rows typed into the grid.
    std::optional<std::array<double, 5>> hoehen;
    int32_t lageZurAchse = 0;

    bool operator==(const Rasterzeile&) const = default;
};

// The rows of the sheet grid below its header with the grid's own row operations. The number of
// rows never changes: inserting drops the last row, deleting appends blank rows, so the grid
// keeps the free rows it was made with. The grid has room for every point of the work item and is
// mostly blank: only the rows up to the last one that holds anything are kept, every row after
// them is blank and takes no memory.
class Blattraster {
public:
    Blattraster() = default;
    // The rows given, then blank rows up to `anzahl` rows in all.
    Blattraster(std::vector<Rasterzeile> zeilen, int anzahl);
    explicit Blattraster(std::vector<Rasterzeile> zeilen);

    int anzahl() const { return m_anzahl; }
    const Rasterzeile& zeile(int r) const { return r < belegt() ? m_zeilen[r] : leereZeile(); }
    // Writing access: a blank row after the kept ones becomes a kept one.
    Rasterzeile& bearbeiten(int r);
    // The rows up to the last one that holds anything.
    const std::vector<Rasterzeile>& zeilen() const { return m_zeilen; }
    int belegt() const { return static_cast<int>(m_zeilen.size()); }
    const std::string& text(int r, int c) const { return zeile(r).zelle[c]; }
    void setText(int r, int c, std::string text);
    // Drops blank rows at the end of the kept ones, after an operation left some there.
    void kuerzen();
    // Rows erste .. letzte without the blank rows at their end, and the reverse: rows erste ..
    // letzte set to the given rows and blank after them.
    std::vector<Rasterzeile> ausschnitt(int erste, int letzte) const;
    void ersetzen(int erste, int letzte, const std::vector<Rasterzeile>& zeilen);

    // The texts of columns 1 .. 13 joined by tabs: one line of the clipboard.
    std::string zeilenText(int r) const;

    // A copy of row r inserted before it; the last row goes. Without `mitZustand` the copy is a
    // plain measurement row with the texts only.
    void kopieEinfuegen(int r, bool mitZustand);
    // A blank measurement row inserted at r; the last row goes.
    void leerzeileEinfuegen(int r);
    // Deletes the rows (any order, duplicates ignored) and appends as many blank rows.
    void loeschen(std::vector<int> reihen);
    // n copies of row f, with everything the row carries, inserted at f.
    void duplizieren(int f, int n);
    // The rows of a clipboard text in the row format (below) inserted from row r on; the first
    // line is the header and is only checked. Returns how many rows came in; a line with too few
    // fields ends the paste, the rows before it stay.
    int zeilenEinfuegen(int r, std::string_view text);

    bool operator==(const Blattraster&) const = default;

private:
    static const Rasterzeile& leereZeile();
    // Inserts a row before row r and drops the last row of the grid.
    void einfuegenVor(int r, Rasterzeile zeile);

    std::vector<Rasterzeile> m_zeilen;
    int m_anzahl = 0;
};

// The header line that the clipboard text of copied rows starts with.
std::string kopfzeileZwischenablage();

// The clipboard text of rows: the header line and every row's text, each followed by "\n".
std::string zwischenablageText(const Blattraster& raster, std::span<const int> reihen);

// True when a clipboard text holds rows copied from a sheet grid rather than a block of values.
bool istZeilenformat(std::string_view text);

// A block of cells copied from a spreadsheet program: lines of tab-separated fields. A trailing
// empty line (the line break after the last row) is no row.
std::vector<std::vector<std::string>> tabellenblock(std::string_view text);

} // namespace tessarin
