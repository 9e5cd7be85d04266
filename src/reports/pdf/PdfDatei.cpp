/*
 * Writes a PDF file object by object and ends it with the cross-reference table. reservieren hands
 * out object numbers as indices into m_stellen, and beginnen fills each index with the byte offset
 * held in m_stelle. objekt writes plain objects, and strom deflates its data with one reused zlib
 * stream. The first failure sets m_fehler, after which nothing more is written, and abschliessen
 * reports it.
 */
#include "reports/pdf/PdfDatei.h"

#include "reports/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <zlib.h>

namespace tessarin::reports::pdf {

namespace {

// Deflating at the fastest level keeps a report's files smaller than the engine of the printer
// path writes them at its default level, at a fraction of the time: the content streams written
// here are short to begin with.
constexpr int kPackstufe = Z_BEST_SPEED;

} // namespace

PdfDatei::PdfDatei(const std::string& pfad)
    : m_datei(std::fopen(pfad.c_str(), "wb")), m_packer(new z_stream{}) {
    if (deflateInit(m_packer, kPackstufe) != Z_OK)
        m_fehler = true;
    if (m_datei) {
        // A 1 MiB buffer turns the many small writes into a few large ones.
        std::setvbuf(m_datei, nullptr, _IOFBF, 1 << 20);
        // The second line's bytes above 127 tell transfer programs that the file is binary.
        schreiben("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }
}

PdfDatei::~PdfDatei() {
    if (m_datei)
        std::fclose(m_datei);
    deflateEnd(m_packer);
    delete m_packer;
}

void PdfDatei::schreiben(std::string_view bytes) {
    if (!m_datei || m_fehler)
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_datei) != bytes.size())
        m_fehler = true;
    // The xref offsets are taken from this count of bytes handed to fwrite.
    m_stelle += bytes.size();
}

int PdfDatei::reservieren() {
    m_stellen.push_back(0);
    return static_cast<int>(m_stellen.size()) - 1;
}

void PdfDatei::beginnen(int nummer) {
    // nummer must come from reservieren, and each reserved number must be written before
    // abschliessen, or its table entry stays at offset 0.
    m_stellen[static_cast<size_t>(nummer)] = m_stelle;
    schreiben(std::to_string(nummer) + " 0 obj\n");
}

void PdfDatei::objekt(int nummer, std::string_view inhalt) {
    beginnen(nummer);
    schreiben(inhalt);
    schreiben("\nendobj\n");
}

void PdfDatei::strom(int nummer, std::string_view woerterbuch, std::string_view daten) {
    // deflateBound gives room for the whole output, so one Z_FINISH call ends the stream;
    // deflateReset lets the single z_stream serve every object.
    m_gepackt.resize(deflateBound(m_packer, daten.size()));
    deflateReset(m_packer);
    m_packer->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
    m_packer->avail_in = static_cast<uInt>(daten.size());
    m_packer->next_out = reinterpret_cast<Bytef*>(m_gepackt.data());
    m_packer->avail_out = static_cast<uInt>(m_gepackt.size());
    if (deflate(m_packer, Z_FINISH) != Z_STREAM_END)
        m_fehler = true;
    // The packed length, which /Length must state exactly.
    const size_t laenge = m_gepackt.size() - m_packer->avail_out;

    beginnen(nummer);
    schreiben("<<");
    schreiben(woerterbuch);
    schreiben("/Filter/FlateDecode/Length " + std::to_string(laenge) + ">>\nstream\n");
    schreiben(std::string_view(m_gepackt.data(), laenge));
    schreiben("\nendstream\nendobj\n");
}

bool PdfDatei::abschliessen(int katalog, int info) {
    // startxref must point at the byte where the xref keyword begins.
    const uint64_t xref = m_stelle;
    // Entry 0 is the head of the free list; each entry is exactly 20 bytes: a ten-digit offset,
    // the generation, n, and a blank before the newline.
    std::string tabelle = "xref\n0 " + std::to_string(m_stellen.size()) + "\n0000000000 65535 f \n";
    char zeile[24];
    for (size_t i = 1; i < m_stellen.size(); ++i) {
        std::snprintf(zeile, sizeof zeile, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(m_stellen[i]));
        tabelle += zeile;
    }
    schreiben(tabelle);
    schreiben("trailer\n<</Size " + std::to_string(m_stellen.size()) + "/Root " + std::to_string(katalog) +
              " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" + std::to_string(xref) +
              "\n%%EOF\n");
    if (!m_datei)
        return false;
    const bool geschlossen = std::fclose(m_datei) == 0;
    m_datei = nullptr;
    // False when the file never opened, when fclose failed, or when any write or deflate failed.
    return geschlossen && !m_fehler;
}

void zahlAnfuegen(std::string& ziel, double wert, int stellen) {
    // Integers as integers, fractions without trailing zeros: the bulk of a page's content, so
    // written without the C library's formatting.
    static constexpr long long kZehner[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The number of decimals is clamped to 0 through 6.
    const long long faktor = kZehner[std::clamp(stellen, 0, 6)];
    long long skaliert = std::llround(std::abs(wert) * static_cast<double>(faktor));
    // A value that rounds to zero is written as 0, never as -0.
    if (skaliert == 0) {
        ziel += '0';
        return;
    }
    if (wert < 0)
        ziel += '-';
    char ziffern[24];
    auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, skaliert / faktor).ptr;
    ziel.append(ziffern, ende);
    long long rest = skaliert % faktor;
    if (rest == 0)
        return;
    int nachkomma = std::clamp(stellen, 0, 6);
    // Trailing zeros are cut: -2.5 with 3 decimals gives skaliert 2500, integer part 2 and rest
    // 500, which becomes 5 with one decimal, so the output is -2.5.
    while (rest % 10 == 0) {
        rest /= 10;
        --nachkomma;
    }
    ziel += '.';
    ende = std::to_chars(ziffern, ziffern + sizeof ziffern, rest).ptr;
    // Restores the fraction's leading zeros: 0.05 with 3 decimals gives rest 50, which becomes 5
    // with two decimals, so one 0 goes before the 5.
    ziel.append(static_cast<size_t>(nachkomma - (ende - ziffern)), '0');
    ziel.append(ziffern, ende);
}

std::string zahl(double wert, int stellen) {
    std::string text;
    zahlAnfuegen(text, wert, stellen);
    return text;
}

std::string utf16Hex(std::u32string_view zeichen) {
    static const char* const hex = "0123456789ABCDEF";
    std::string ergebnis;
    auto einheit = [&](unsigned wert) {
        for (int shift = 12; shift >= 0; shift -= 4)
            ergebnis += hex[(wert >> shift) & 0xF];
    };
    for (const char32_t c : zeichen) {
        if (c >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair: U+1F600 gives D83D DE00.
            einheit(0xD800 + ((c - 0x10000) >> 10));
            einheit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            einheit(c);
        }
    }
    return ergebnis;
}

std::string textString(std::string_view utf8) {
    // A PDF text string in UTF-16BE, marked by the byte order mark FEFF.
    return "<FEFF" + utf16Hex(utf32(utf8)) + ">";
}

} // namespace tessarin::reports::pdf
