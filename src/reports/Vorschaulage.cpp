/*
 * Keeps the preview's paging and zoom state and turns it into pixel sizes and page places. Every
 * move goes through gehe, which clamps the page and, with two columns, snaps it to the odd page of
 * its spread. faktor, the size getters and plaetze compute everything from the state on each call,
 * so they can be asked in any order after any setter.
 */
#include "reports/Vorschaulage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tessarin::reports {

const std::vector<double>& Vorschaulage::stufen() {
    static const std::vector<double> werte{0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    return werte;
}

// A job of 0 pages is treated as 1, so the clamp in gehe always has a valid range.
Vorschaulage::Vorschaulage(int seiten, double papierBreiteMm, double papierHoeheMm, double pixelJeMm)
    : m_seiten(std::max(1, seiten)), m_breiteMm(papierBreiteMm), m_hoeheMm(papierHoeheMm),
      m_pixelJeMm(pixelJeMm) {}

void Vorschaulage::setSpalten(int spalten) {
    m_spalten = std::clamp(spalten, 1, 2);
    // Snaps the current page again: going from one to two columns on page 4 shows pages 3 and 4.
    gehe(m_seite);
}

void Vorschaulage::gehe(int seite) {
    const int s = std::clamp(seite, 1, m_seiten);
    // With two columns, (s - 1) % 2 is 1 on even pages, so page 6 becomes 5; with one column the
    // page stays as it is.
    m_seite = s - (s - 1) % m_spalten;
}

Seitennummer Vorschaulage::seitennummer(std::string_view eingabe) const {
    const std::string bereich = "Bitte eine Seitenzahl von 1 bis " + std::to_string(m_seiten) + " eingeben.";
    while (!eingabe.empty() && std::isspace(static_cast<unsigned char>(eingabe.front())))
        eingabe.remove_prefix(1);
    while (!eingabe.empty() && std::isspace(static_cast<unsigned char>(eingabe.back())))
        eingabe.remove_suffix(1);
    // At most 9 digits, so the value built below cannot overflow an int; longer input gets the
    // same message as any other bad input.
    if (eingabe.empty() || eingabe.size() > 9)
        return {std::nullopt, bereich};
    int seite = 0;
    for (char c : eingabe) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {std::nullopt, bereich};
        seite = seite * 10 + (c - '0');
    }
    if (seite < 1 || seite > m_seiten)
        return {std::nullopt, "Die Seite " + std::to_string(seite) + " gibt es nicht. " + bereich};
    return {seite, {}};
}

void Vorschaulage::setFenster(int breite, int hoehe) {
    m_fensterBreite = std::max(1, breite);
    m_fensterHoehe = std::max(1, hoehe);
}

void Vorschaulage::setFaktor(double faktor) {
    m_art = Zoomart::Faktor;
    // Switches to a fixed factor, so the size stops following the window.
    m_faktor = std::clamp(faktor, stufen().front(), stufen().back());
}

void Vorschaulage::vergroessern() {
    const double jetzt = faktor();
    for (double stufe : stufen())
        if (stufe > jetzt * 1.001) {
            setFaktor(stufe);
            return;
        }
    setFaktor(stufen().back());
}

void Vorschaulage::verkleinern() {
    const double jetzt = faktor();
    for (auto stufe = stufen().rbegin(); stufe != stufen().rend(); ++stufe)
        if (*stufe < jetzt / 1.001) {
            setFaktor(*stufe);
            return;
        }
    setFaktor(stufen().front());
}

double Vorschaulage::faktor() const {
    const double echtBreite = m_breiteMm * m_pixelJeMm;
    const double echtHoehe = m_hoeheMm * m_pixelJeMm;
    const double frei = kAbstand * (m_spalten + 1);
    // The fit of the page width: an 800 px window with one column and 210 mm at 4 px/mm gives (800
    // - 24) / 840 ≈ 0.92.
    const double breite = (m_fensterBreite - frei) / (echtBreite * m_spalten);
    switch (m_art) {
    case Zoomart::Seitenbreite:
        // Kept at 0.01 or more, so a tiny window still gives a positive page size.
        return std::max(0.01, breite);
    case Zoomart::GanzeSeite:
        return std::max(0.01, std::min(breite, (m_fensterHoehe - 2.0 * kAbstand) / echtHoehe));
    case Zoomart::Faktor:
        break;
    }
    return m_faktor;
}

int Vorschaulage::seitenbreite() const {
    return std::max(1, static_cast<int>(std::lround(m_breiteMm * m_pixelJeMm * faktor())));
}

int Vorschaulage::seitenhoehe() const {
    return std::max(1, static_cast<int>(std::lround(m_hoeheMm * m_pixelJeMm * faktor())));
}

int Vorschaulage::inhaltsbreite() const {
    return m_spalten * seitenbreite() + (m_spalten + 1) * kAbstand;
}

int Vorschaulage::flaechenbreite() const {
    return std::max(m_fensterBreite, inhaltsbreite());
}

int Vorschaulage::flaechenhoehe() const {
    return std::max(m_fensterHoehe, seitenhoehe() + 2 * kAbstand);
}

std::vector<Seitenplatz> Vorschaulage::plaetze() const {
    std::vector<Seitenplatz> liste;
    const int breite = seitenbreite(), hoehe = seitenhoehe();
    // A narrow spread stands in the middle of a wide window.
    const int links = (flaechenbreite() - inhaltsbreite()) / 2;
    // Stops at the last page, so the last page of an odd count stands alone in the left place when
    // two columns show.
    for (int i = 0; i < m_spalten && m_seite + i <= m_seiten; ++i)
        liste.push_back({m_seite + i, links + kAbstand + i * (breite + kAbstand), kAbstand, breite, hoehe});
    return liste;
}

} // namespace tessarin::reports
