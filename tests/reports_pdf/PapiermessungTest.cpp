// The preview lays its pages out with the texts measured as the PDF printer measures them.
#include "reports/qt/Papiermessung.h"

#include "reports/qt/Druckschleife.h"
#include "reports/qt/QtCanvas.h"
#include "support/TempDir.h"

#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

// Papiermessung has no painter, yet it must give exactly the extents that QtCanvas measures on a
// high-resolution PDF printer. The cases cover both unit sizes, bold, italic, the extra Font
// fields and character spacing.
TEST(Papiermessung, MeasuresTextsAsThePrinterOfItsResolution) {
    TempDir dir;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(dir.file("mass.pdf")));
    QPainter painter(&drucker);
    struct Fall {
        Units einheit;
        const char* text;
        Font font;
        int charExtra;
    };
    for (const Fall& fall :
         {Fall{Units::TenthMm, "Blatt-Nr.: 1 von 3260", Font{"Arial", -28}, 0},
          Fall{Units::TenthMm, "Auswertung der Dickenmessung", Font{"Arial", -49, 700}, 0},
          Fall{Units::TenthMm, "   Tessarin 2.6.23",
               Font{"Courier New", -21, 700, false, false, false, 3600, true}, 0},
          Fall{Units::HundredthMm, "Überhöhung 12,5 cm", Font{"Times New Roman", -350, 400, true}, 0},
          Fall{Units::HundredthMm, "gesperrt", Font{"Arial", -280}, 40}}) {
        // The canvas starts at the origin, and its scale is the printer's device points per
        // logical unit at the printer's resolution.
        QtCanvas papier(painter, fall.einheit, QPointF(0, 0),
                        punkteJeEinheit(fall.einheit, drucker.resolution()));
        // The measurer gets only the units and the resolution, so equal numbers mean it reproduces
        // the printer's metrics from these two values alone.
        Papiermessung messung(fall.einheit, drucker.resolution());
        const Size erwartet = papier.textExtent(fall.text, fall.font, fall.charExtra);
        const Size gemessen = messung.textExtent(fall.text, fall.font, fall.charExtra);
        EXPECT_EQ(gemessen.cx, erwartet.cx) << fall.text;
        EXPECT_EQ(gemessen.cy, erwartet.cy) << fall.text;
        // Guards against both sides returning zero width, which would pass the equality checks
        // above.
        EXPECT_GT(gemessen.cx, 0) << fall.text;
        EXPECT_EQ(messung.units(), fall.einheit);
    }
}
