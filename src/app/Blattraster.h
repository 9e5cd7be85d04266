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
    // The levelling heights and the axis position of a stored row, which the grid does not show
    // but which must survive a save; none for rows typed into the grid.
    std::optional<std::array<double, 5>> hoehen;
    int32_t lageZurAchse = 0;

    bool operator==(const Rasterzeile&) const = default;
};

// The rows of the sheet grid below its header with the grid's own row operations. The number of
// rows never changes: inserting drops the last row, deleting appends blank rows, so the grid
// keeps the free rows it was made with.
class Blattraster {
public:
    Blattraster() = default;
    explicit Blattraster(std::vector<Rasterzeile> zeilen) : m_zeilen(std::move(zeilen)) {}

    int anzahl() const { return static_cast<int>(m_zeilen.size()); }
    const Rasterzeile& zeile(int r) const { return m_zeilen[r]; }
    Rasterzeile& zeile(int r) { return m_zeilen[r]; }
    const std::vector<Rasterzeile>& zeilen() const { return m_zeilen; }
    const std::string& text(int r, int c) const { return m_zeilen[r].zelle[c]; }
    void setText(int r, int c, std::string text) { m_zeilen[r].zelle[c] = std::move(text); }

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

private:
    std::vector<Rasterzeile> m_zeilen;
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
