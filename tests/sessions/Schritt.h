#pragma once

#include <ostream>
#include <rapidcheck.h>
#include <string>
#include <utility>
#include <vector>

namespace tessarin::test {

// What a user does in a session, one operation at a time. Operations name the records they work
// on by position among those that exist (modulo their number), so a shortened sequence still
// names something wherever anything is left to name.
enum class Art {
    ProjektAnlegen,
    ProjektUmbenennen,
    ProjektLoeschen,
    BauleistungAnlegen,
    BauleistungLoeschen,
    BlattErfassen,
    BlattLoeschen,
    BereichAnlegen,
    BereichLoeschen,
    AbzugSpeichern,
    Auswerten,
    AustauschUndZurueck,
    Speichern,
    SchliessenUndStarten,
    Absturz,
    AbsturzWaehrendArbeit,
};
inline constexpr int kArten = 16;

struct Schritt {
    Art art = Art::Speichern;
    int wahl = 0;                                    // which record
    int zahl = 0;                                    // a name number, a price, the moment of a kill
    bool ja = true;                                  // the answer to the question the operation asks
    std::vector<std::string> texte;                  // texts typed into fields
    std::vector<std::pair<int, std::string>> zellen; // rows of the sheet and what is typed there
};

rc::Gen<Schritt> schritte();

void showValue(const Schritt& schritt, std::ostream& out);
const char* name(Art art);

} // namespace tessarin::test
