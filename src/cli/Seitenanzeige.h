#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>

namespace tessarin::cli {

// "Seite N von M" on a terminal while a report is written (or "Datei N von M" while many files
// are imported), so that a job of thousands of pages shows that it is alive. A short job shows nothing: the
// line appears only once the job has run for half a second, and is rewritten at most ten times a second. The
// text ends in a carriage return, so a message that follows overwrites it; at the end the line is blanked.
class Seitenanzeige {
public:
    using Uhr = std::function<std::chrono::steady_clock::time_point()>;

    // Shows nothing unless `terminal`. `wort` names what is counted ("Datei 17 von 240").
    Seitenanzeige(std::ostream& err, bool terminal, Uhr uhr = std::chrono::steady_clock::now,
                  std::string wort = "Seite");
    ~Seitenanzeige() { beenden(); }
    Seitenanzeige(const Seitenanzeige&) = delete;
    Seitenanzeige& operator=(const Seitenanzeige&) = delete;

    // After page `seite` of `seiten`; always true (the job goes on).
    bool operator()(int seite, int seiten);
    // Blanks the line when one was shown.
    void beenden();

private:
    std::ostream& m_err;
    bool m_terminal;
    Uhr m_uhr;
    std::string m_wort;
    std::chrono::steady_clock::time_point m_beginn;
    std::chrono::steady_clock::time_point m_zuletzt;
    size_t m_laenge = 0;
};

} // namespace tessarin::cli
