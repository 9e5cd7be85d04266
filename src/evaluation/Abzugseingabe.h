#pragma once

#include "core/model/EntryRule.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tessarin {

// The number fields of the deduction pages. Prices and areas are stored as floats and shown
// "%.2f"; the bounds keep every value that is taken exactly what the field shows once it is
// stored and read again: a float holds two decimals exactly below 131 072, so areas from 100 000
// m² on take one decimal.
EntryField preisfeld(std::string name);
// `min` 0 where the page reads 0 as "no area", else 0,01.
EntryField flaechenfeld(std::string name, double min);

// Reads a page field through the entry rule. On the pages of prices and total areas
// (`semikolonAlsKomma`) a ";" is read as the decimal comma when the text would otherwise be
// refused: it sits beside "," on the keyboard and the users of those pages hit it by mistake, so
// "12;5" is 12,5. The field shows the value in its page format at once, so the reading is seen.
Entry abzugseingabe(const EntryField& feld, const std::string& text, bool semikolonAlsKomma);

// What the field shows after it was left: the value as abzugsflaechenText() writes it (0 and
// empty as empty), or the typed text with the refusal.
FieldText abzugsfeldLesen(const EntryField& feld, const std::string& text, bool semikolonAlsKomma);

// A value as the pages show it, "%.2f"; from 100 000 on to the tenth the field takes, so a
// stored float shows what was typed and not its binary neighbour.
std::string abzugszahlText(double wert);
// The same, empty when not greater than 0.
std::string abzugsflaechenText(double wert);

// A page text read back when it is stored: empty reads as 0. The pages hold only texts that
// abzugszahlText() wrote, never a refused one.
float feldwert(const std::string& text);

// A point count for its 16-bit field of the deduction record, which only shows it: a count the
// field cannot hold is not kept (0) instead of wrapping. The partial-area page refuses to store
// such a count (anzahlZuGross) before it comes here.
int16_t gespeicherteAnzahl(long long anzahl);
std::optional<std::string> anzahlZuGross(const std::string& position, long long anzahl);

// Typed texts a page refused, by field: the field keeps showing the text until it is typed over
// or no longer takes entries, and while one is left the page is not left ("Weiter", "Zurück").
class Ablehnungen {
public:
    // Records the reading of `feld`: a refusal is kept, anything taken drops the earlier one.
    void merken(int feld, const std::string& text, const FieldText& gelesen);
    void vergessen(int feld) { m_texte.erase(feld); }
    void vergessenAb(int von, int bis); // [von, bis)
    void clear() { m_texte.clear(); }
    // The typed text of a refused field, nullptr when it has none.
    const std::string* text(int feld) const;
    // The first refused field (in the order of the field numbers) and its message.
    std::optional<std::pair<int, std::string>> erste() const;

private:
    std::map<int, std::pair<std::string, std::string>> m_texte; // text, refusal
};

} // namespace tessarin
