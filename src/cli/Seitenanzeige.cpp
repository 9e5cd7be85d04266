/*
 * A progress line that limits itself: construction starts the clock, each call may redraw the line
 * on the stream, and beenden, also run by the destructor, wipes it.
 */
#include "cli/Seitenanzeige.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace tessarin::cli {

namespace {

constexpr std::chrono::milliseconds kErstNach{500};
constexpr std::chrono::milliseconds kAbstand{100};

} // namespace

Seitenanzeige::Seitenanzeige(std::ostream& err, bool terminal, Uhr uhr, std::string wort)
    : m_err(err), m_terminal(terminal), m_uhr(std::move(uhr)), m_wort(std::move(wort)) {
    if (m_terminal)
        m_beginn = m_uhr();
}

bool Seitenanzeige::operator()(int seite, int seiten) {
    if (!m_terminal)
        return true;
    const auto jetzt = m_uhr();
    // The last page is drawn even within 100 ms of the previous redraw, so the line never stops
    // short of M of M; the first draw skips that check because m_laenge is still 0.
    if (jetzt - m_beginn < kErstNach || (m_laenge > 0 && jetzt - m_zuletzt < kAbstand && seite < seiten))
        return true;
    m_zuletzt = jetzt;
    const std::string zeile = m_wort + " " + std::to_string(seite) + " von " + std::to_string(seiten);
    m_err << zeile << std::string(m_laenge > zeile.size() ? m_laenge - zeile.size() : 0, ' ') << '\r'
          << std::flush;
    m_laenge = std::max(m_laenge, zeile.size());
    return true;
}

void Seitenanzeige::beenden() {
    if (m_laenge == 0)
        return;
    m_err << std::string(m_laenge, ' ') << '\r' << std::flush;
    m_laenge = 0;
}

} // namespace tessarin::cli
