/*
 * Turns the Markdown of the manual's pages into headings with unique anchors, link targets and
 * readable text, plus a lower case for searching. The page-wide scans go through
 * zeilenAusserhalbVonCode, so fenced code never yields a heading or a link. An anchor is made from
 * lesbarerText, then kleingeschrieben, then a filter over the code points that zeichenBei decodes.
 */
#include "app/Handbuchtext.h"

#include <map>
#include <regex>

namespace tessarin {

namespace {

// The code point of the UTF-8 sequence at `i` and its length in bytes; a broken sequence counts
// as one byte of its own value.
std::pair<char32_t, size_t> zeichenBei(const std::string& text, size_t i) {
    // The lead byte's high bits give the sequence length, and each following byte adds its low six
    // bits: "ä" (C3 A4) gives (0x03 << 6) | 0x24 = 0xE4 with length 2.
    const auto b = static_cast<unsigned char>(text[i]);
    const auto folge = [&](size_t n, char32_t anfang) -> std::pair<char32_t, size_t> {
        // A sequence cut off by the end of the text falls back to the lead byte alone, so the
        // caller still moves on by one.
        if (i + n > text.size())
            return {b, 1};
        char32_t c = anfang;
        for (size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        return {c, n};
    };
    if (b < 0x80)
        return {b, 1};
    if ((b & 0xE0) == 0xC0)
        return folge(2, b & 0x1F);
    if ((b & 0xF0) == 0xE0)
        return folge(3, b & 0x0F);
    if ((b & 0xF8) == 0xF0)
        return folge(4, b & 0x07);
    return {b, 1};
}

// Latin letters with accents, umlauts and ß; the dashes, quotes and arrows of the texts are not.
bool lateinischerBuchstabe(char32_t c) {
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

bool istZaun(const std::string& zeile) {
    // Fences may be indented by blanks, and either kind toggles the code state, whichever kind
    // opened it.
    const size_t start = zeile.find_first_not_of(' ');
    return start != std::string::npos &&
           (zeile.compare(start, 3, "```") == 0 || zeile.compare(start, 3, "~~~") == 0);
}

// Calls `zeile` with each line outside fenced code and the offset where it starts.
template <class F> void zeilenAusserhalbVonCode(const std::string& markdown, F zeile) {
    bool imCode = false;
    size_t anfang = 0;
    while (anfang < markdown.size()) {
        // The last line need not end in a newline; the offset handed on points into the original
        // text.
        size_t ende = markdown.find('\n', anfang);
        if (ende == std::string::npos)
            ende = markdown.size();
        std::string text = markdown.substr(anfang, ende - anfang);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (istZaun(text))
            imCode = !imCode;
        else if (!imCode)
            zeile(text, anfang);
        anfang = ende + 1;
    }
}

std::string ohneCodeSpannen(const std::string& zeile) {
    static const std::regex code("`[^`]*`");
    return std::regex_replace(zeile, code, "");
}

} // namespace

std::string kleingeschrieben(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // Ä, Ö, Ü are C3 84, C3 96, C3 9C; their small letters lie 0x20 above.
        else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < text.size()) {
            const auto zweites = static_cast<unsigned char>(text[i + 1]);
            // Second bytes 0x80 to 0x9E except 0x97 are raised, not only those of Ä, Ö, Ü, and the
            // byte count never changes.
            if (zweites >= 0x80 && zweites <= 0x9E && zweites != 0x97)
                text[i + 1] = static_cast<char>(zweites + 0x20);
            ++i;
        }
    }
    return text;
}

// Example: "Seite 1: Einheitspreise" becomes "seite 1: einheitspreise", then
// "seite-1-einheitspreise": each blank turns into "-" and the colon is dropped.
std::string abschnittsanker(const std::string& ueberschrift) {
    const std::string klein = kleingeschrieben(lesbarerText(ueberschrift));
    std::string anker;
    for (size_t i = 0; i < klein.size();) {
        const auto [zeichen, laenge] = zeichenBei(klein, i);
        if (zeichen == ' ')
            anker += '-';
        else if ((zeichen >= 'a' && zeichen <= 'z') || (zeichen >= '0' && zeichen <= '9') || zeichen == '-' ||
                 zeichen == '_' || lateinischerBuchstabe(zeichen))
            anker += klein.substr(i, laenge);
        i += laenge;
    }
    return anker;
}

std::optional<Handbuchort> verweisziel(const std::string& von, const std::string& verweis) {
    if (verweis.find(':') != std::string::npos)
        return std::nullopt; // http:, https:, mailto:
    const size_t raute = verweis.find('#');
    std::string seite = verweis.substr(0, raute);
    const std::string abschnitt = raute == std::string::npos ? std::string() : verweis.substr(raute + 1);
    if (seite.empty())
        seite = von;
    // Only a plain file name ending in ".md" is a page; "bilder/info.png" and "../x.md" give none.
    if (seite.find('/') != std::string::npos || seite.size() < 4 ||
        seite.compare(seite.size() - 3, 3, ".md") != 0)
        return std::nullopt;
    return Handbuchort{seite, abschnitt};
}

std::string lesbarerText(const std::string& zeile) {
    static const std::regex verweis(R"(!?\[([^\]]*)\]\([^)]*\))");
    std::string text = std::regex_replace(zeile, verweis, "$1");
    std::string lesbar;
    for (char c : text)
        if (c != '*' && c != '`' && c != '|')
            lesbar += c;
    // Leading "#", ">", "-" and blanks are cut, so "## **Drucken**" reads "Drucken" and "- Punkt"
    // reads "Punkt".
    const size_t anfang = lesbar.find_first_not_of(" #>-");
    const size_t ende = lesbar.find_last_not_of(' ');
    return anfang == std::string::npos ? std::string() : lesbar.substr(anfang, ende - anfang + 1);
}

std::vector<Ueberschrift> ueberschriften(const std::string& markdown) {
    std::vector<Ueberschrift> gefunden;
    // How often each anchor was given on this page: the first keeps it bare, the second gets "-1",
    // the third "-2".
    std::map<std::string, int> vergeben;
    zeilenAusserhalbVonCode(markdown, [&](const std::string& zeile, size_t anfang) {
        const size_t ebene = zeile.find_first_not_of('#');
        // One to six "#" followed by a blank; "#x", a line of "#" only and an indented heading are
        // not headings.
        if (ebene == 0 || ebene > 6 || ebene == std::string::npos || zeile[ebene] != ' ')
            return;
        const std::string text = lesbarerText(zeile.substr(ebene + 1));
        std::string anker = abschnittsanker(text);
        if (const int schon = vergeben[anker]++; schon > 0)
            anker += "-" + std::to_string(schon);
        gefunden.push_back({static_cast<int>(ebene), text, anker, anfang});
    });
    return gefunden;
}

std::vector<Verweis> verweise(const std::string& markdown) {
    // Group 1 is the "!" of a picture, group 2 the target up to a blank or ")"; an optional quoted
    // title is matched and dropped.
    static const std::regex verweis(R"((!?)\[[^\]]*\]\(([^)\s]+)(?:\s+"[^"]*")?\))");
    std::vector<Verweis> gefunden;
    zeilenAusserhalbVonCode(markdown, [&](const std::string& zeile, size_t) {
        const std::string ohneCode = ohneCodeSpannen(zeile);
        for (auto it = std::sregex_iterator(ohneCode.begin(), ohneCode.end(), verweis);
             it != std::sregex_iterator(); ++it)
            gefunden.push_back({(*it)[2].str(), (*it)[1].length() > 0});
    });
    return gefunden;
}

} // namespace tessarin
