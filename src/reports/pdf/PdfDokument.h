#pragma once

#include "reports/Canvas.h"
#include "reports/pdf/PdfCanvas.h"
#include "reports/pdf/PdfDatei.h"
#include "reports/pdf/PdfRessourcen.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin::reports::pdf {

// A PDF file of A4 pages with 5 mm margins all round (a printable area of 200 × 287 mm), written
// page by page as the pages are finished, so that its size does not depend on the memory.
class PdfDokument {
public:
    struct Angaben {
        std::string titel;
        std::string ersteller;
    };
    PdfDokument(const std::string& pfad, Angaben angaben, Bildwandler bildwandler);

    // The printable area in the job's units, its top left corner at (0, 0).
    static Rect druckbereich(Units units);

    // The canvas of the next page; it is valid until the page ends.
    Canvas& seiteBeginnen(Units units);
    void seiteBeenden();
    // Fonts, page tree and trailer. False when a write failed (the file is then incomplete) or a
    // font was missing.
    bool abschliessen();
    bool fehlerfrei() const { return m_datei.fehlerfrei(); }
    const std::vector<std::string>& fehlendeSchriften() const { return m_ressourcen.fehlendeSchriften(); }

private:
    PdfDatei m_datei;
    Angaben m_angaben;
    PdfRessourcen m_ressourcen;
    int m_katalog;
    int m_seitenbaum;
    int m_ressourcenObjekt;
    std::vector<int> m_seiten;
    std::optional<PdfCanvas> m_canvas;
};

} // namespace tessarin::reports::pdf
