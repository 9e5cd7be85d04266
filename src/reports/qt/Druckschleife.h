#pragma once

#include "reports/Canvas.h"

#include <functional>

class QPainter;
class QPrinter;

namespace tessarin {

struct Berichtsauftrag;

// The printable rectangle of a printer in a job's logical units: (0, 0) is its top left corner,
// where the printer's painter has its origin, and y runs downward into negative values.
reports::Rect druckbereich(const QPrinter& drucker, reports::Units einheit);
// Printer dots per logical unit: the scale a job's pages are drawn at on a printer of `dpi`.
double punkteJeEinheit(reports::Units einheit, int dpi);

enum class Seitenlauf {
    Gezeichnet,    // every page asked for was drawn
    Datenfehler,   // a page could not read its data; the store has said why
    Schreibfehler, // the printer refused a new page (a PDF file that could not be written)
    Abgebrochen,   // the progress function stopped the job
};

// The one page loop of every target: paper, preview and PDF. Draws the pages of `auftrag` that the
// printer's page range selects (all when it selects none) with `painter`, which is active on
// `drucker`, each into the printable rectangle. `fortschritt`, when given, is told after every page
// (its number counted from 1 within the range, and the range's size) and may stop the loop.
Seitenlauf seitenDrucken(const Berichtsauftrag& auftrag, QPrinter& drucker, QPainter& painter,
                         const std::function<bool(int, int)>& fortschritt = {});

} // namespace tessarin
