#pragma once

#include "reports/Canvas.h"

class QPainter;
class QPrinter;

namespace tessarin {

struct Berichtsauftrag;

// The printable rectangle of a printer in a job's logical units: (0, 0) is its top left corner,
// where the printer's painter has its origin, and y runs downward into negative values.
reports::Rect druckbereich(const QPrinter& drucker, reports::Units einheit);

enum class Seitenlauf {
    Gezeichnet,    // every page asked for was drawn
    Datenfehler,   // a page could not read its data; the store has said why
    Schreibfehler, // the printer refused a new page (a PDF file that could not be written)
};

// The one page loop of every target: paper, preview and PDF. Draws the pages of `auftrag` that the
// printer's page range selects (all when it selects none) with `painter`, which is active on
// `drucker`, each into the printable rectangle.
Seitenlauf seitenDrucken(const Berichtsauftrag& auftrag, QPrinter& drucker, QPainter& painter);

} // namespace tessarin
