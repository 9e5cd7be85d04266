/*
 * Lays out an A4 file on the object layer. The constructor reserves numbers for the catalogue, the
 * page tree and the one resource dictionary that all pages share. Each finished page writes its
 * content stream and page object at once. abschliessen writes the fonts, page tree, catalogue,
 * information dictionary and trailer last, so every seiteBeginnen needs its seiteBeenden before
 * the next page or the end.
 */
#include "reports/pdf/PdfDokument.h"

#include <cmath>
#include <ctime>

namespace tessarin::reports::pdf {

namespace {

constexpr double kBreiteMm = 210;
constexpr double kHoeheMm = 297;
constexpr double kRandMm = 5;

// There are 72 points to the inch of 25.4 mm, so the 5 mm margin is about 14.17 points and the 297
// mm height about 841.89.
double punkte(double mm) {
    return mm * 72 / 25.4;
}

std::string jetzt() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "(D:%Y%m%d%H%M%SZ)", &utc);
    return text;
}

} // namespace

PdfDokument::PdfDokument(const std::string& pfad, Angaben angaben, Bildwandler bildwandler)
    : m_datei(pfad), m_angaben(std::move(angaben)), m_ressourcen(m_datei, std::move(bildwandler)),
      m_katalog(m_datei.reservieren()), m_seitenbaum(m_datei.reservieren()),
      m_ressourcenObjekt(m_datei.reservieren()) {}

Rect PdfDokument::druckbereich(Units units) {
    const int f = unitFactor(units);
    // With a unit factor of 1 this gives {0, 0, 2000, -2870}, the height negated.
    return {0, 0, static_cast<int>(std::lround((kBreiteMm - 2 * kRandMm) * 10 * f)),
            -static_cast<int>(std::lround((kHoeheMm - 2 * kRandMm) * 10 * f))};
}

Canvas& PdfDokument::seiteBeginnen(Units units) {
    return m_canvas.emplace(m_ressourcen, units, punkte(kRandMm), punkte(kHoeheMm - kRandMm));
}

void PdfDokument::seiteBeenden() {
    const int inhalt = m_datei.reservieren();
    const int seite = m_datei.reservieren();
    // The content stream goes out first, and the canvas is dropped right after, so no page's
    // drawing stays in memory.
    m_datei.strom(inhalt, "", m_canvas->inhalt());
    m_canvas.reset();
    m_datei.objekt(seite, "<</Type/Page/Parent " + std::to_string(m_seitenbaum) + " 0 R/MediaBox[0 0 " +
                              zahl(punkte(kBreiteMm)) + " " + zahl(punkte(kHoeheMm)) + "]/Resources " +
                              std::to_string(m_ressourcenObjekt) + " 0 R/Contents " + std::to_string(inhalt) +
                              " 0 R>>");
    m_seiten.push_back(seite);
}

bool PdfDokument::abschliessen() {
    // Resources come last because each font's subset must hold the glyphs of all pages.
    m_ressourcen.schreiben(m_ressourcenObjekt);
    std::string kinder;
    for (const int seite : m_seiten)
        kinder += std::to_string(seite) + " 0 R ";
    m_datei.objekt(m_seitenbaum,
                   "<</Type/Pages/Count " + std::to_string(m_seiten.size()) + "/Kids[" + kinder + "]>>");
    m_datei.objekt(m_katalog, "<</Type/Catalog/Pages " + std::to_string(m_seitenbaum) + " 0 R>>");
    const int info = m_datei.reservieren();
    m_datei.objekt(info, "<</Title" + textString(m_angaben.titel) + "/Creator" +
                             textString(m_angaben.ersteller) + "/Producer" + textString(m_angaben.ersteller) +
                             "/CreationDate" + jetzt() + ">>");
    return m_datei.abschliessen(m_katalog, info) && fehlendeSchriften().empty();
}

} // namespace tessarin::reports::pdf
