#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin::reports {

// How the preview sizes its pages: to the width of the window, to the whole page, or by a factor
// of the paper's real size.
enum class Zoomart { Seitenbreite, GanzeSeite, Faktor };

// Where a page of the preview lies on its drawing area, in pixels.
struct Seitenplatz {
    int seite = 0;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Seitenplatz&) const = default;
};

// A page number typed into the preview: the page, or the message that says what is wrong.
struct Seitennummer {
    std::optional<int> seite;
    std::string fehler;
};

// The paging and zoom rules of the preview: which pages show (one, or two side by side, counted
// from the first shown), how large, and where on the drawing area. The window tells it its size
// in pixels; the paper has its size in millimetres and the screen its pixels per millimetre.
class Vorschaulage {
public:
    // The zoom steps, as factors of the real size.
    static const std::vector<double>& stufen();
    // Space around and between the pages, in pixels.
    static constexpr int kAbstand = 12;

    Vorschaulage(int seiten, double papierBreiteMm, double papierHoeheMm, double pixelJeMm);

    int seiten() const { return m_seiten; }
    // The first page shown; with two pages side by side always an odd one.
    int seite() const { return m_seite; }
    int spalten() const { return m_spalten; }
    // 1 or 2 pages side by side; the page shown stays in view.
    void setSpalten(int spalten);

    void ersteSeite() { gehe(1); }
    void vorigeSeite() { gehe(m_seite - m_spalten); }
    void naechsteSeite() { gehe(m_seite + m_spalten); }
    void letzteSeite() { gehe(m_seiten); }
    // Shows the page `seite` (clamped to the job), with its neighbour when two pages show.
    void gehe(int seite);
    bool amAnfang() const { return m_seite <= 1; }
    bool amEnde() const { return m_seite + m_spalten > m_seiten; }
    // Reads a page number as typed: digits of a page of the job, blanks around them allowed.
    Seitennummer seitennummer(std::string_view eingabe) const;

    void setFenster(int breite, int hoehe);
    void setZoomart(Zoomart art) { m_art = art; }
    // A factor of the real size, kept within the smallest and the largest step.
    void setFaktor(double faktor);
    // The next step above or below the factor shown (a fitted size included).
    void vergroessern();
    void verkleinern();
    Zoomart zoomart() const { return m_art; }
    // The factor of the real size the pages show at now.
    double faktor() const;

    // The size of a page on screen, the drawing area (the window at least, with the pages in the
    // middle of its width) and the places of the pages shown on it.
    int seitenbreite() const;
    int seitenhoehe() const;
    int flaechenbreite() const;
    int flaechenhoehe() const;
    std::vector<Seitenplatz> plaetze() const;

private:
    int inhaltsbreite() const;

    int m_seiten;
    double m_breiteMm;
    double m_hoeheMm;
    double m_pixelJeMm;
    int m_seite = 1;
    int m_spalten = 1;
    int m_fensterBreite = 800;
    int m_fensterHoehe = 600;
    Zoomart m_art = Zoomart::Seitenbreite;
    double m_faktor = 1.0;
};

} // namespace tessarin::reports
