/*
 * Generates random user steps for the session property test with RapidCheck and prints them for
 * failure reports. schritte draws an operation kind by weight, then a record selector, a number
 * and a yes/no answer; only work-item creation gets typed field texts and only sheet entry gets
 * typed cells. zahlentext and stationstext supply those texts by mixing fixed inputs with random
 * strings built from number characters.
 */
#include "sessions/Schritt.h"

namespace tessarin::test {
namespace {

// Texts a user types into a number field: taken ones, refused ones and random ones from the
// characters numbers are made of.
rc::Gen<std::string> zahlentext() {
    // Each of the three sources is equally likely; inRange excludes its upper bound, so random
    // strings are 0 to 6 characters long.
    return rc::gen::oneOf(
        rc::gen::element<std::string>("4", "4,5", "4.56", ",5", "#", "", " 12 ", "199,9", "0", "0,05"),
        rc::gen::element<std::string>("abc", "200", "-1", "4,0cm", "1e3", "4,,5", "12+34"),
        rc::gen::mapcat(rc::gen::inRange(0, 7), [](int laenge) {
            return rc::gen::container<std::string>(static_cast<size_t>(laenge),
                                                   rc::gen::elementOf(std::string("0123456789,.+-# eE()")));
        }));
}

// Station forms of their own, or anything a number field might receive.
rc::Gen<std::string> stationstext() {
    return rc::gen::oneOf(rc::gen::element<std::string>("0,000", "0", "0,1", "0,300", "0+250", "0.2", "1,5",
                                                        "12+34", "", "abc", "-1", "10000", "0,3,0"),
                          zahlentext());
}

} // namespace

const char* name(Art art) {
    // The order must match the enum Art, because the enum's value is the index; kArten keeps the
    // array at 16 entries.
    static const char* const namen[kArten] = {
        "ProjektAnlegen",      "ProjektUmbenennen",    "ProjektLoeschen", "BauleistungAnlegen",
        "BauleistungLoeschen", "BlattErfassen",        "BlattLoeschen",   "BereichAnlegen",
        "BereichLoeschen",     "AbzugSpeichern",       "Auswerten",       "AustauschUndZurueck",
        "Speichern",           "SchliessenUndStarten", "Absturz",         "AbsturzWaehrendArbeit"};
    return namen[static_cast<int>(art)];
}

// exec draws each value with `*gen` inside the lambda, so RapidCheck can shrink every field of a
// step on its own.
rc::Gen<Schritt> schritte() {
    return rc::gen::exec([] {
        Schritt s;
        // The work that builds data comes more often than the work that ends it.
        s.art = *rc::gen::weightedElement<Art>({{4, Art::ProjektAnlegen},
                                                {1, Art::ProjektUmbenennen},
                                                {1, Art::ProjektLoeschen},
                                                {4, Art::BauleistungAnlegen},
                                                {1, Art::BauleistungLoeschen},
                                                {6, Art::BlattErfassen},
                                                {1, Art::BlattLoeschen},
                                                {2, Art::BereichAnlegen},
                                                {1, Art::BereichLoeschen},
                                                {2, Art::AbzugSpeichern},
                                                {3, Art::Auswerten},
                                                {1, Art::AustauschUndZurueck},
                                                {2, Art::Speichern},
                                                {1, Art::SchliessenUndStarten},
                                                {1, Art::Absturz},
                                                {1, Art::AbsturzWaehrendArbeit}});
        // wahl is 0 to 7 and zahl 0 to 99; ja is true three times in four.
        s.wahl = *rc::gen::inRange(0, 8);
        s.zahl = *rc::gen::inRange(0, 100);
        s.ja = *rc::gen::weightedElement<bool>({{3, true}, {1, false}});
        switch (s.art) {
        case Art::BauleistungAnlegen:
            // Start station, end station and target value, in this order, which is the order the
            // work-item step reads them.
            s.texte = {*stationstext(), *stationstext(), *zahlentext()};
            break;
        case Art::BlattErfassen:
            // Zero to four cells, each a row 0 to 39 that the sheet step reduces modulo its
            // measurement rows.
            s.zellen = *rc::gen::mapcat(rc::gen::inRange(0, 5), [](int anzahl) {
                return rc::gen::container<std::vector<std::pair<int, std::string>>>(
                    static_cast<size_t>(anzahl), rc::gen::pair(rc::gen::inRange(0, 40), zahlentext()));
            });
            break;
        default:
            break;
        }
        return s;
    });
}

// RapidCheck's printing hook, e.g. `BlattErfassen(wahl 2, zahl 17, ja, Zeile 3 "4,5")`.
void showValue(const Schritt& s, std::ostream& out) {
    out << name(s.art) << "(wahl " << s.wahl << ", zahl " << s.zahl << (s.ja ? ", ja" : ", nein");
    for (const std::string& t : s.texte)
        out << ", \"" << t << '"';
    for (const auto& [zeile, text] : s.zellen)
        out << ", Zeile " << zeile << " \"" << text << '"';
    out << ')';
}

} // namespace tessarin::test
