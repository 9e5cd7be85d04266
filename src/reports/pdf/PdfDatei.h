#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

typedef struct z_stream_s z_stream;

namespace tessarin::reports::pdf {

// The object layer of a PDF file: numbered objects and streams written one after the other as
// they are finished, then the cross-reference table and the trailer. A write that fails (a full
// disk) is remembered; the file is then incomplete and `fehlerfrei` says so.
class PdfDatei {
public:
    explicit PdfDatei(const std::string& pfad);
    ~PdfDatei();
    PdfDatei(const PdfDatei&) = delete;
    PdfDatei& operator=(const PdfDatei&) = delete;

    bool fehlerfrei() const { return m_datei != nullptr && !m_fehler; }

    // A number for an object written later, so that others can refer to it before.
    int reservieren();
    void objekt(int nummer, std::string_view inhalt);
    // A stream, deflated; `woerterbuch` holds the entries besides /Length and /Filter.
    void strom(int nummer, std::string_view woerterbuch, std::string_view daten);
    // Cross-reference table and trailer; closes the file. False when any write failed.
    bool abschliessen(int katalog, int info);

private:
    void schreiben(std::string_view bytes);
    void beginnen(int nummer);

    std::FILE* m_datei;
    bool m_fehler = false;
    uint64_t m_stelle = 0;
    std::vector<uint64_t> m_stellen{0}; // object 0 is the head of the free list
    z_stream* m_packer;
    std::string m_gepackt;
};

// Texts of the PDF's own syntax. A number rounded to `stellen` decimals (at most 6); two are a
// thousandth of a millimetre in the reports' coarsest unit.
void zahlAnfuegen(std::string& ziel, double wert, int stellen = 2);
std::string zahl(double wert, int stellen = 2);
// A text string of the document information: UTF-16 with its byte order mark, as hex.
std::string textString(std::string_view utf8);
// Characters as UTF-16 code units in hex digits, as a character map wants them.
std::string utf16Hex(std::u32string_view zeichen);

} // namespace tessarin::reports::pdf
