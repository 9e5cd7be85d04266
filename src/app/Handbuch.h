#pragma once

#include "app/Handbuchtext.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// One page of the manual: its file, its title (the first heading) and its Markdown.
struct Handbuchseite {
    std::string datei;
    std::string titel;
    std::string text;
    std::vector<Ueberschrift> abschnitte;
};

// A section in which a search found every word, with the line of the first word as it reads.
struct Fundstelle {
    Handbuchort ort;
    std::string seitentitel;
    std::string ueberschrift;
    std::string auszug;
};

// The pages of the user manual, read from its folder: what the help window shows, searches and
// links, without a window. index.md is the start page ("Inhalt"); README.md beside the pages is
// a note for those who write them and no page.
class Handbuch {
public:
    // Reads every page of `verzeichnis`: index.md first, then the pages in the order index.md
    // links them, the rest by name. Pictures ("bilder/NAME.png") are looked up in the folder
    // `bilder` beside the pages, then in `weitereBilder` (where a build puts the pictures of
    // the screenshot program). A German message when there is no manual or a page cannot be
    // read; the pages read before stay as they were.
    std::optional<std::string> laden(const std::string& verzeichnis, const std::string& weitereBilder = {});

    const std::string& verzeichnis() const { return m_verzeichnis; }
    const std::vector<Handbuchseite>& seiten() const { return m_seiten; }
    const Handbuchseite* seite(const std::string& datei) const;

    // The Markdown of a section from its heading to the next heading of the same or a higher
    // level (the whole page for no section); none when the page or the section is missing.
    std::optional<std::string> abschnittstext(const Handbuchort& ort) const;

    // The sections (up to the next heading) that contain every word of `suche`, case aside:
    // those whose heading has a word first, then in the order of the pages.
    std::vector<Fundstelle> suchen(const std::string& suche) const;

    // A German line for each link whose page or section does not exist and each picture that is
    // not "bilder/NAME.png"; empty when every link leads somewhere.
    std::vector<std::string> verweisfehler() const;

    // The names ("info.png") of the pictures the pages show.
    std::vector<std::string> bildnamen() const;

    // The file of the picture `verweis` of a page ("bilder/info.png"); none when no folder has it.
    std::optional<std::string> bilddatei(const std::string& verweis) const;

private:
    std::string m_verzeichnis;
    std::string m_weitereBilder;
    std::vector<Handbuchseite> m_seiten;
};

// The folder of the manual: share/doc/tessarin/handbuch of an installed program, else the
// manual of the sources the program was built from; none when neither has an index.md.
std::optional<std::string> handbuchVerzeichnis(const std::string& programDir);

// Where a build writes the screenshot program's pictures for the manual (target handbuch_bilder).
std::string handbuchBilderDesBuilds();

} // namespace tessarin
