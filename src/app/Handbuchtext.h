#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// A place in the manual: a page (its file, "auswertung.md") and a section on it (the anchor of
// its heading, "das-auswertungsfenster"; empty for the top of the page).
struct Handbuchort {
    std::string seite;
    std::string abschnitt;
    bool operator==(const Handbuchort&) const = default;
};

// Where the link `verweis` on page `von` leads: "auswertung.md#x", "index.md" or "#x" (on the
// same page). None for a link out of the manual (a web address, mail, another folder).
std::optional<Handbuchort> verweisziel(const std::string& von, const std::string& verweis);

// The anchor by which the manual's links name a heading, as the Markdown viewers of the
// repositories make it: lower case with umlauts and ß kept, blanks become "-", punctuation goes.
std::string abschnittsanker(const std::string& ueberschrift);

// Lower case of the letters German texts use (ASCII and the umlauts); the length in bytes stays.
std::string kleingeschrieben(std::string text);

// A heading of a page: its level (1 for "#"), its text without the inline markup, its anchor
// (unique on the page: a second equal heading gets "-1") and where its line starts in the text.
struct Ueberschrift {
    int ebene;
    std::string text;
    std::string anker;
    size_t anfang;
};

// A link or a picture of a page, with its target as written.
struct Verweis {
    std::string ziel;
    bool bild;
};

// The headings of a Markdown page, in order; lines inside fenced code blocks are none.
std::vector<Ueberschrift> ueberschriften(const std::string& markdown);

// The links and pictures of a Markdown page, outside code.
std::vector<Verweis> verweise(const std::string& markdown);

// A line of Markdown as it reads: without emphasis, code marks, table bars and link targets.
std::string lesbarerText(const std::string& zeile);

} // namespace tessarin
