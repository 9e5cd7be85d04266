/*
 * Loads a manual of Markdown pages from one folder and answers lookups on it. laden reads index.md
 * and every other top-level .md file except README.md, orders them with seitenfolge and splits
 * each into headings with ueberschriften. The stored pages are replaced only when every page was
 * read and has a heading. seite, abschnittstext and suchen work on the loaded pages. verweisfehler
 * and bildnamen walk the links that verweise finds. bilddatei resolves an image link in the
 * manual's folder, or else in a second image folder.
 */
#include "app/Handbuch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace tessarin {

namespace {

const std::string kStartseite = "index.md";
const std::string kBilderordner = "bilder/";
// The longest extract a search result shows of its line, in bytes.
const size_t kAuszugslaenge = 150;

std::optional<std::string> dateiLesen(const fs::path& pfad) {
    // Binary mode keeps the bytes as they are, so the byte offsets of headings match the file.
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return std::nullopt;
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    // Only a failed read counts; an empty file gives an empty text.
    if (datei.bad())
        return std::nullopt;
    return inhalt.str();
}

// The order of the pages: index.md, those it links in the order of its links, the rest by name.
std::vector<std::string> seitenfolge(const std::string& startseite, std::vector<std::string> dateien) {
    // Sorting first gives the pages that index.md does not link their order by name.
    std::sort(dateien.begin(), dateien.end());
    // index.md always heads the order.
    std::vector<std::string> folge{kStartseite};
    // A link counts only when it targets a page, not an image, that exists and is not listed yet,
    // so a page linked twice keeps its first place.
    for (const Verweis& verweis : verweise(startseite))
        if (std::optional<Handbuchort> ziel = verweisziel(kStartseite, verweis.ziel);
            ziel && !verweis.bild && std::find(folge.begin(), folge.end(), ziel->seite) == folge.end() &&
            std::find(dateien.begin(), dateien.end(), ziel->seite) != dateien.end())
            folge.push_back(ziel->seite);
    for (const std::string& datei : dateien)
        if (std::find(folge.begin(), folge.end(), datei) == folge.end())
            folge.push_back(datei);
    return folge;
}

// The byte where the section of heading `i` ends: at the next heading, or at the next one of
// the same or a higher level when `unterabschnitte` belong to it.
size_t abschnittsende(const Handbuchseite& seite, size_t i, bool unterabschnitte) {
    // Example with heading levels 1, 2, 2, 1: for the first heading the section ends at the second
    // heading without subsections, and at the fourth with them.
    for (size_t k = i + 1; k < seite.abschnitte.size(); ++k)
        if (!unterabschnitte || seite.abschnitte[k].ebene <= seite.abschnitte[i].ebene)
            return seite.abschnitte[k].anfang;
    // The last section of a page runs to its end.
    return seite.text.size();
}

bool folgebyte(char c) {
    // UTF-8 continuation bytes have the top two bits 10.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Up to kAuszugslaenge bytes of `zeile` around byte `treffer`, cut between characters.
std::string auszug(const std::string& zeile, size_t treffer) {
    if (zeile.size() <= kAuszugslaenge)
        return zeile;
    // The extract starts a third of its length, 50 bytes, before the hit, or at the start of the
    // line when the hit lies nearer.
    size_t anfang = treffer > kAuszugslaenge / 3 ? treffer - kAuszugslaenge / 3 : 0;
    // Moving back to the start of a character keeps every UTF-8 sequence whole; the same holds for
    // the end below.
    while (anfang > 0 && folgebyte(zeile[anfang]))
        --anfang;
    size_t ende = std::min(zeile.size(), anfang + kAuszugslaenge);
    while (ende < zeile.size() && folgebyte(zeile[ende]))
        ++ende;
    // An ellipsis marks each side where the line was cut.
    return (anfang > 0 ? "… " : "") + zeile.substr(anfang, ende - anfang) + (ende < zeile.size() ? " …" : "");
}

std::vector<std::string> woerter(const std::string& suche) {
    // The words are lowered before splitting at whitespace, so they match the lowered text that
    // suchen compares them with.
    std::istringstream text(kleingeschrieben(suche));
    std::vector<std::string> gefunden;
    for (std::string wort; text >> wort;)
        gefunden.push_back(wort);
    return gefunden;
}

// The first line of `text` (lower case in `klein`) that holds `wort`, as it reads, cut around it.
std::string zeileMit(const std::string& text, const std::string& klein, const std::string& wort) {
    std::istringstream zeilen(text);
    std::istringstream kleineZeilen(klein);
    // The two streams are read in step, so each lowered line stays paired with its original; this
    // needs lowering to keep the line breaks where they are.
    for (std::string zeile, kleineZeile;
         std::getline(zeilen, zeile) && std::getline(kleineZeilen, kleineZeile);) {
        if (kleineZeile.find(wort) == std::string::npos)
            continue;
        const std::string lesbar = lesbarerText(zeile);
        // The position is sought again in the readable text rather than taken from the raw line;
        // when it is not found there, the extract starts at offset 0.
        const size_t stelle = kleingeschrieben(lesbar).find(wort);
        return auszug(lesbar, stelle == std::string::npos ? 0 : stelle);
    }
    return {};
}

} // namespace

std::optional<std::string> Handbuch::laden(const std::string& verzeichnis, const std::string& weitereBilder) {
    const fs::path ordner(verzeichnis);
    std::error_code fehler;
    // Without index.md nothing is read, and any manual loaded before stays.
    if (!fs::is_regular_file(ordner / kStartseite, fehler))
        return "Das Handbuch wurde nicht gefunden: Im Ordner\n" + verzeichnis + "\nfehlt die Seite " +
               kStartseite + ".";
    std::vector<std::string> dateien;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehler))
        if (eintrag.path().extension() == ".md" && eintrag.path().filename() != "README.md")
            dateien.push_back(eintrag.path().filename().string());
    // An error while listing the folder ends the load with the system's message.
    if (fehler)
        return "Der Ordner des Handbuchs lässt sich nicht lesen:\n" + verzeichnis + "\n" + fehler.message();

    std::vector<Handbuchseite> seiten;
    // index.md is read once, both for the order and as its own page; when it cannot be read, the
    // rest are ordered by name alone and the loop below fails on it.
    std::optional<std::string> startseite = dateiLesen(ordner / kStartseite);
    for (const std::string& datei : seitenfolge(startseite.value_or(""), dateien)) {
        std::optional<std::string> text = datei == kStartseite ? startseite : dateiLesen(ordner / datei);
        if (!text)
            return "Die Seite „" + datei + "“ des Handbuchs lässt sich nicht lesen:\n" +
                   (ordner / datei).string();
        Handbuchseite seite{datei, {}, std::move(*text), {}};
        seite.abschnitte = ueberschriften(seite.text);
        // A page without any heading is refused, since its title and sections come from its
        // headings.
        if (seite.abschnitte.empty())
            return "Die Seite „" + datei +
                   "“ des Handbuchs hat keine Überschrift und ist wohl beschädigt:\n" +
                   (ordner / datei).string();
        seite.titel = seite.abschnitte.front().text;
        seiten.push_back(std::move(seite));
    }
    // Assigned only after every page succeeded, so a failed load keeps the previous manual whole.
    m_verzeichnis = verzeichnis;
    m_weitereBilder = weitereBilder;
    m_seiten = std::move(seiten);
    return std::nullopt;
}

const Handbuchseite* Handbuch::seite(const std::string& datei) const {
    auto gefunden = std::find_if(m_seiten.begin(), m_seiten.end(),
                                 [&](const Handbuchseite& s) { return s.datei == datei; });
    return gefunden == m_seiten.end() ? nullptr : &*gefunden;
}

std::optional<std::string> Handbuch::abschnittstext(const Handbuchort& ort) const {
    const Handbuchseite* s = seite(ort.seite);
    if (!s)
        return std::nullopt;
    // An empty anchor stands for the whole page.
    if (ort.abschnitt.empty())
        return s->text;
    for (size_t i = 0; i < s->abschnitte.size(); ++i)
        if (s->abschnitte[i].anker == ort.abschnitt) {
            const size_t anfang = s->abschnitte[i].anfang;
            // The section here includes its subsections.
            return s->text.substr(anfang, abschnittsende(*s, i, true) - anfang);
        }
    // An anchor that matches no heading gives nothing, which verweisfehler reports as a missing
    // section.
    return std::nullopt;
}

std::vector<Fundstelle> Handbuch::suchen(const std::string& suche) const {
    const std::vector<std::string> gesucht = woerter(suche);
    if (gesucht.empty())
        return {};
    std::vector<Fundstelle> inUeberschrift, imText;
    for (const Handbuchseite& s : m_seiten)
        for (size_t i = 0; i < s.abschnitte.size(); ++i) {
            const Ueberschrift& u = s.abschnitte[i];
            // For searching, each section is cut without its subsections, so a hit belongs to the
            // deepest heading that holds it.
            const std::string text = s.text.substr(u.anfang, abschnittsende(s, i, false) - u.anfang);
            const std::string klein = kleingeschrieben(text);
            // A section matches only when it holds every word somewhere, in its heading or body.
            if (!std::all_of(gesucht.begin(), gesucht.end(),
                             [&](const std::string& w) { return klein.find(w) != std::string::npos; }))
                continue;
            const std::string kleineUeberschrift = kleingeschrieben(u.text);
            // Sections with any word in the heading are listed before those that match only in the
            // body, each group in page order.
            const bool oben = std::any_of(gesucht.begin(), gesucht.end(), [&](const std::string& w) {
                return kleineUeberschrift.find(w) != std::string::npos;
            });
            // The extract is a line below the heading, which the result names anyway.
            const size_t rumpf = std::min(text.size(), text.find('\n'));
            // Only the first search word picks the line of the extract.
            std::string zeile = zeileMit(text.substr(rumpf), klein.substr(rumpf), gesucht.front());
            (oben ? inUeberschrift : imText)
                .push_back({{s.datei, u.anker}, s.titel, u.text, zeile.empty() ? u.text : zeile});
        }
    inUeberschrift.insert(inUeberschrift.end(), imText.begin(), imText.end());
    return inUeberschrift;
}

std::vector<std::string> Handbuch::verweisfehler() const {
    std::vector<std::string> fehler;
    for (const Handbuchseite& s : m_seiten)
        for (const Verweis& verweis : verweise(s.text)) {
            const std::string wo = s.datei + ": „" + verweis.ziel + "“ ";
            if (verweis.bild) {
                const std::string name =
                    verweis.ziel.substr(std::min(verweis.ziel.size(), kBilderordner.size()));
                // An image link must name a .png directly in "bilder/", with no further folder.
                if (verweis.ziel.rfind(kBilderordner, 0) != 0 || name.find('/') != std::string::npos ||
                    !name.ends_with(".png"))
                    fehler.push_back(wo + "ist kein Bild im Ordner bilder");
                continue;
            }
            // A target with a colon is skipped as an address outside the manual.
            if (verweis.ziel.find(':') != std::string::npos)
                continue; // a web address or mail
            const std::optional<Handbuchort> ziel = verweisziel(s.datei, verweis.ziel);
            // A target is checked first as a page, then its anchor as a section of that page.
            if (!ziel || !seite(ziel->seite))
                fehler.push_back(wo + "führt zu keiner Seite des Handbuchs");
            else if (!abschnittstext(*ziel))
                fehler.push_back(wo + "führt zu keinem Abschnitt von " + ziel->seite);
        }
    return fehler;
}

std::vector<std::string> Handbuch::bildnamen() const {
    std::set<std::string> namen;
    for (const Handbuchseite& s : m_seiten)
        for (const Verweis& verweis : verweise(s.text))
            if (verweis.bild)
                namen.insert(fs::path(verweis.ziel).filename().string());
    return {namen.begin(), namen.end()};
}

std::optional<std::string> Handbuch::bilddatei(const std::string& verweis) const {
    // Links outside "bilder/" or containing ".." give nothing.
    if (verweis.rfind(kBilderordner, 0) != 0 || verweis.find("..") != std::string::npos)
        return std::nullopt;
    std::error_code fehler;
    const fs::path imOrdner = fs::path(m_verzeichnis) / verweis;
    if (fs::is_regular_file(imOrdner, fehler))
        return imOrdner.string();
    if (m_weitereBilder.empty())
        return std::nullopt;
    // The second folder holds the images without the "bilder/" prefix.
    const fs::path imBuild = fs::path(m_weitereBilder) / verweis.substr(kBilderordner.size());
    if (fs::is_regular_file(imBuild, fehler))
        return imBuild.string();
    return std::nullopt;
}

std::optional<std::string> handbuchVerzeichnis(const std::string& programDir) {
    const fs::path program(programDir);
    // The doc folder of the installed tree is tried before the folder fixed at build time by
    // TESSARIN_HANDBUCH_DIR.
    for (const fs::path& ordner :
         {program / ".." / "share" / "doc" / "tessarin" / "handbuch", fs::path(TESSARIN_HANDBUCH_DIR)}) {
        std::error_code fehler;
        if (fs::is_regular_file(ordner / kStartseite, fehler))
            return fs::weakly_canonical(ordner, fehler).string();
    }
    return std::nullopt;
}

std::string handbuchBilderDesBuilds() {
    return TESSARIN_HANDBUCH_BILDER_DIR;
}

} // namespace tessarin
