#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "reports/RecordingCanvas.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {
class CDb;
}

namespace tessarin::reports {

// Readable points and rectangles in failure messages.
void PrintTo(const Point& p, std::ostream* os);
void PrintTo(const Rect& r, std::ostream* os);

} // namespace tessarin::reports

namespace tessarin::test {

// The one text drawn with this content; a test failure (and an empty text) when there is none or
// more than one.
const reports::RecordingCanvas::Text& einmal(const reports::RecordingCanvas& canvas, std::string_view text);

// The bytes of an uncompressed bitmap file with a 40-byte information header.
std::vector<uint8_t> bmpDatei(int breite, int hoehe, int bitsProPixel = 24);
void dateiSchreiben(const std::string& pfad, const std::vector<uint8_t>& bytes);

// One project with one work item (surface, binder and base course 2), built through CDb, to which
// a test adds sheets, rows and objects.
class Testbaustelle {
public:
    explicit Testbaustelle(CDb& db);

    int32_t blattAnlegen(int16_t lfdNr, float von, float bis, std::array<uint8_t, kValueColumns> typen);
    // A measuring point with its row on the sheet.
    void zeileAnlegen(int32_t blatt, float lfdNr, float station, std::array<float, kValueColumns> werte,
                      const std::string& lage = "", const std::string& bemerkung = "");
    void objektAnlegen(const std::string& name, float von, float bis, bool messwerte = true);
    // Writes the work item back after a test changed `bauleistung`.
    void bauleistungSpeichern();

    CBaumassnahme projekt;
    CBauleistung bauleistung;

private:
    CDb& m_db;
    int16_t m_objekte = 0;
};

} // namespace tessarin::test
