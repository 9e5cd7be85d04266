#pragma once

#include "reports/CDruck.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

class CAuswertung;
struct CAuswertungszeile;

// The layer columns 3 to 9 of the evaluation table: FS, TS1, TS2, BS, DS, Decke, Decke + TS.
inline constexpr int kErsteSchichtspalte = 3;
inline constexpr int kSchichtspalten = 7;

// Sum and count of the values above 0 per layer column, as the printout adds them up itself for
// the carry-over and subtotal lines.
struct Spaltensummen {
    std::array<double, kSchichtspalten> summe{};
    std::array<int, kSchichtspalten> anzahl{};
};

// The sums of the evaluated range's rows before a given row, for the carry-over and subtotal lines
// of every page. A job of thousands of pages would otherwise add up all rows before each page
// again; here the running sums are kept at every 64th row, so a page adds at most 63 rows. The rows
// are added in the same order as in one pass from the first, so the sums are the same numbers.
class Laufsummen {
public:
    explicit Laufsummen(const CAuswertung& auswertung);
    // Sums of the rows from the first of the evaluated range up to (not including) row `bis`.
    Spaltensummen vor(int bis) const;

private:
    void addieren(Spaltensummen& s, int von, int bis) const;

    const CAuswertung& m_auswertung;
    int m_erste = 0;
    int m_ende = 0;
    // m_stuetzen[i]: the sums before row m_erste + i * kAbstand.
    std::vector<Spaltensummen> m_stuetzen;
};

// The drawing of the evaluation report on one page of a CDruck, in the blocks the screen and the
// printed pages share.
class AuswertungDruck {
public:
    // `laufsummen` serves the carry-over and subtotal lines; without it they add up the rows
    // themselves.
    AuswertungDruck(CDruck& druck, const CAuswertung& auswertung, const Laufsummen* laufsummen = nullptr);

    // Report header, title, method, range, length and number of points (11-column grid).
    void seitenkopf();
    // Column headings, targets and single-value limits (evaluation grid from here on).
    void tabellenkopf();
    // k rows from row i0, then m empty rows, below line s; gives the line below the last row.
    int zeilen(int i0, int k, int m, int s);
    // The same k rows, of which only those with an index from `von` to `bis` (both relative to
    // i0) are drawn; the screen draws the rows it shows.
    int zeilenAusschnitt(int i0, int k, int s, int von, int bis);
    // "Übertrag" on line 25 with the sums of the rows before row `bis`.
    void uebertrag(int bis);
    // "Zwischensumme" and the means of the rows before row `bis`, at line b.
    void zwischensumme(int b, int bis);
    void summenblock(int m_auswertung);
    void unterschriften(int m_auswertung);

private:
    // Sums of the evaluated range's rows up to (not including) row `bis`.
    Spaltensummen summen(int bis) const;
    // Centre of column k of the current grid (numbered from 1).
    int mitte(int k) const;
    int e() const { return m_druck.g().lineHeight / 6; }
    void zeile(int index, int oben, int unten, bool ersteZeile);
    std::string stationstext(int index, bool ersteZeile) const;
    std::string gekuerzteBemerkung(std::string bemerkung);
    // Heading of a base-course column: its kind in two lines and the mix name.
    void schichtenkopf(int k, int mischgutId, bool immer);

    CDruck& m_druck;
    CFormatText& m_text;
    const CAuswertung& m_auswertung;
    const Laufsummen* m_laufsummen;
};

// The layer slot of the evaluation behind a layer column (3 to 9).
int slotDerSchichtspalte(int k);

} // namespace tessarin
