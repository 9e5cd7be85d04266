/*
 * Support code for the report tests. PrintTo makes googletest show points and rectangles readably,
 * einmal picks out one drawn text, and bmpDatei with dateiSchreiben put bitmap files on disk.
 * Testbaustelle writes one project and one work item through CDb, and its blattAnlegen,
 * zeileAnlegen and objektAnlegen add sheets, points with rows, and objects to that item. The
 * constructor has to run first because each of those reads the work item's ID, and the work item
 * reads the project's ID after db.add has returned.
 */
#include "reports/Testbaustelle.h"

#include "store/CDb.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tessarin::reports {

// These overloads sit in tessarin::reports, next to Point and Rect, so googletest finds them by
// argument-dependent lookup when it prints a failed EXPECT_EQ.
void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

} // namespace tessarin::reports

namespace tessarin::test {

namespace {

// Writes the value little-endian, low byte first, as the bitmap header fields below need.
void u16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

// Writes the value little-endian over four bytes: 40 becomes 28 00 00 00.
void u32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xFF);
}

} // namespace

// On failure the function returns a static, default-built text instead of throwing, so the caller
// can still read its fields after ADD_FAILURE has marked the test failed.
const reports::RecordingCanvas::Text& einmal(const reports::RecordingCanvas& canvas, std::string_view text) {
    static const reports::RecordingCanvas::Text keiner{};
    const std::vector<const reports::RecordingCanvas::Text*> gefunden = canvas.find(text);
    if (gefunden.size() == 1)
        return *gefunden.front();
    ADD_FAILURE() << "\"" << text << "\" drawn " << gefunden.size() << " times";
    return keiner;
}

// Palette entries exist only up to 8 bits per pixel, 2^bits of them. Rows are padded to a multiple
// of four bytes: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, 9 of them pixels. ab
// is where the pixel data starts: the 14-byte file header, the 40-byte information header, then 4
// bytes per palette entry.
std::vector<uint8_t> bmpDatei(int breite, int hoehe, int bitsProPixel) {
    const uint32_t farben = bitsProPixel <= 8 ? 1u << bitsProPixel : 0;
    const uint32_t zeile = (breite * bitsProPixel + 31) / 32 * 4;
    const uint32_t bits = zeile * hoehe;
    const uint32_t ab = 14 + 40 + 4 * farben;
    std::vector<uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    // The whole file size in bytes, followed by the reserved field and the offset of the pixel
    // data.
    u32(b, ab + bits);
    u32(b, 0);
    u32(b, ab);
    // The size of the information header, then the width and the height. A positive height is the
    // bottom-up row order.
    u32(b, 40);
    u32(b, breite);
    u32(b, hoehe);
    // One plane, then the bit count that decides the palette size above.
    u16(b, 1);
    u16(b, bitsProPixel);
    u32(b, 0); // uncompressed
    u32(b, 0); // image size: computed by the reader
    // The horizontal and vertical resolution fields, followed by zero palette counts, which leave
    // the reader to derive them from the bit count.
    u32(b, 2835);
    u32(b, 2835);
    u32(b, 0);
    u32(b, 0);
    // A grey ramp from black to white. At 8 bits the step is 255 / 255 = 1, so entry i is grey i.
    // At 1 bit the step is 255, giving black and white. The max guards against a division by zero
    // when farben is 1.
    for (uint32_t i = 0; i < farben; ++i)
        u32(b, i * 0x010101 * (255 / std::max<uint32_t>(farben - 1, 1)));
    // The pixel bytes are a repeating pattern, i * 7 wrapped to eight bits, so that they are not
    // all alike.
    for (uint32_t i = 0; i < bits; ++i)
        b.push_back(static_cast<uint8_t>(i * 7));
    return b;
}

// The temporary stream is opened, written and closed within this one statement. If the file cannot
// be opened, nothing is reported here.
void dateiSchreiben(const std::string& pfad, const std::vector<uint8_t>& bytes) {
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each customer, contractor, QS number and method is looked up or added through findOrAdd, and its
// ID is narrowed to int16_t to fit the record fields.
Testbaustelle::Testbaustelle(CDb& db) : m_db(db) {
    projekt.Name = "Ortsumgehung Kleinstadt";
    projekt.Auftraggeber_ID =
        static_cast<int16_t>(db.findOrAdd(CAuftraggeber{-1, "Landesbetrieb", "Straßenbau", "Nord"}));
    projekt.Auftragnehmer_ID =
        static_cast<int16_t>(db.findOrAdd(CAuftragnehmer{-1, "Asphaltbau GmbH", "Werk 2", ""}));
    EXPECT_TRUE(db.add(projekt));

    // The work item takes the project ID that db.add left in projekt, along with the same customer
    // and contractor.
    bauleistung.Baumassnahme_ID = projekt.Baumassnahme_ID;
    bauleistung.Name = "Los 1 Fahrbahn";
    bauleistung.Auftraggeber_ID = projekt.Auftraggeber_ID;
    bauleistung.Auftragnehmer_ID = projekt.Auftragnehmer_ID;
    bauleistung.Kostenstelle = "KS 4711";
    bauleistung.QSNr_ID = static_cast<int16_t>(db.findOrAdd(CQSNr{-1, "QS-2024-17"}));
    bauleistung.Messmethode_ID = static_cast<int16_t>(db.findOrAdd(CMessmethode{"Wirbelstromverfahren", -1}));
    bauleistung.Deckschicht_ID = 10;  // SMA 11 S
    bauleistung.Binderschicht_ID = 3; // AC 22 B S
    bauleistung.Tragschicht2_ID = 3;  // AC 32 T S
    bauleistung.Soll_Deckschicht = 4.0f;
    bauleistung.Soll_Abi1 = 8.0f;
    bauleistung.Soll_Tragschicht2 = 14.0f;
    bauleistung.Station_Anfang = 0.0f;
    bauleistung.Station_Ende = 2.0f;
    bauleistung.OZ1 = "01.02.0010";
    bauleistung.Auswertungsort = "Kleinstadt";
    EXPECT_TRUE(db.add(bauleistung));
}

// The fields a test changed reach the database only through this call, and every later report
// reads from the database.
void Testbaustelle::bauleistungSpeichern() {
    EXPECT_TRUE(m_db.update(bauleistung));
}

// Each value column's layer code is copied from typen. The returned ID is the one blatt holds
// after m_db.add, which rows then need for zeileAnlegen.
int32_t Testbaustelle::blattAnlegen(int16_t lfdNr, float von, float bis,
                                    std::array<uint8_t, kValueColumns> typen) {
    CAufmassblatt blatt;
    blatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
    blatt.LfdNr = lfdNr;
    blatt.Station_Anfang = von;
    blatt.Station_Ende = bis;
    blatt.Ort = "Kleinstadt";
    blatt.PruefOK = true;
    for (int i = 0; i < kValueColumns; ++i)
        blatt.MessType[i] = typen[i];
    EXPECT_TRUE(m_db.add(blatt));
    return blatt.Aufmassblatt_ID;
}

// The point is tied to the work item and the measurement to the sheet. Both carry the same lfdNr,
// which is what ties the row to its point.
void Testbaustelle::zeileAnlegen(int32_t blatt, float lfdNr, float station,
                                 std::array<float, kValueColumns> werte, const std::string& lage,
                                 const std::string& bemerkung) {
    CMesspunkt punkt;
    punkt.Bauleistung_ID = bauleistung.Bauleistung_ID;
    punkt.LfdNr = lfdNr;
    punkt.Station = station;
    punkt.LZA = lage;
    EXPECT_TRUE(m_db.add(punkt));
    CMessung messung;
    messung.Aufmassblatt_ID = blatt;
    messung.LfdNr = lfdNr;
    messung.Bemerkungen = bemerkung;
    for (int i = 0; i < kValueColumns; ++i)
        messung.Schicht[i] = werte[i];
    EXPECT_TRUE(m_db.add(messung));
}

// Objects are numbered 1, 2, 3 in the order this fixture adds them, through m_objekte.
void Testbaustelle::objektAnlegen(const std::string& name, float von, float bis, bool messwerte) {
    CBLObjekt objekt;
    objekt.Bauleistung_ID = bauleistung.Bauleistung_ID;
    objekt.LfdNr = ++m_objekte;
    objekt.Name = name;
    objekt.Station_Anfang = von;
    objekt.Station_Ende = bis;
    objekt.Messwerte_erfassen = messwerte;
    EXPECT_TRUE(m_db.add(objekt));
}

} // namespace tessarin::test
