#include "exchange/MitDatei.h"

#include "core/model/LayerCodes.h"
#include "core/model/NumberText.h"
#include "core/stations/DeviceStation.h"
#include "core/stations/NumberScan.h"
#include "exchange/CDatei.h"

#include <algorithm>
#include <array>

namespace tessarin {
namespace {

constexpr size_t kMindestfelder = 9;

// Tabs are removed everywhere rather than treated as separators. A trailing '\r' is dropped so
// that it never ends up in the last field.
std::string ohneTabs(std::string_view line) {
    std::string text(line);
    std::erase(text, '\t');
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

// Splits on every ';' with no quoting, and empty fields are kept. For example, "1;;x" gives "1",
// "" and "x", "a;" gives "a" and "", and a line without ';' gives one field.
std::vector<std::string_view> felder(std::string_view line) {
    std::vector<std::string_view> result;
    result.reserve(kMindestfelder);
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        result.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// An index past the end reads as empty, so short lines still parse, with their missing fields
// blank.
std::string_view feld(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

std::string_view ohneRand(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Place and station share the fourth field, split at the first ':'. Without a colon the whole
// field is the place and Position stays empty. Wert is the raw number divided by 10, so "125"
// becomes 12.5.
CMITPunkt punktAus(const std::vector<std::string_view>& fields) {
    CMITPunkt punkt;
    punkt.Nr = scanFloat(feld(fields, 0));
    punkt.Datum = feld(fields, 1);
    punkt.Uhrzeit = feld(fields, 2);
    const std::string_view ortUndStation = feld(fields, 3);
    const size_t doppelpunkt = ortUndStation.find(':');
    punkt.Ort = ortUndStation.substr(0, doppelpunkt);
    if (doppelpunkt != std::string_view::npos)
        punkt.Position = ortUndStation.substr(doppelpunkt + 1);
    punkt.Wert = scanFloat(feld(fields, 4)) / 10.0f;
    punkt.Text = feld(fields, 5);
    punkt.Schichten = feld(fields, 6);
    // Only Lage is stored trimmed. Schichten keeps its spaces, and only its layer code is worked
    // out from the trimmed letters.
    punkt.Lage = ohneRand(feld(fields, 7));
    punkt.Schicht = mitSchichtcode(punkt.Schichten);
    return punkt;
}

// printf's "%<width>s": right-aligned, counting characters rather than UTF-8 bytes, as the
// single-byte text of the file would.
std::string rechtsbuendig(std::string text, size_t breite) {
    // Counts bytes that are not UTF-8 continuation bytes, so a two-byte "ä" counts once. For
    // example, "Bär" has 4 bytes and 3 characters, so it is padded with two spaces for width 5.
    // Longer text is never cut.
    const size_t zeichen = static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (zeichen < breite)
        text.insert(0, breite - zeichen, ' ');
    return text;
}

} // namespace

double CMITPunkt::station() const {
    return parseDeviceStation(Position).value();
}

uint8_t mitSchichtcode(std::string_view letters) {
    struct Buchstaben {
        std::string_view text;
        uint8_t schicht;
    };
    static constexpr std::array<Buchstaben, 7> kBuchstaben{{
        {"D", kDS},
        {"DB", kDS | kBS},
        {"DT", kDS | kTS2},
        {"DBT", kDS | kBS | kTS2},
        {"B", kBS},
        {"BT", kBS | kTS2},
        {"T", kTS2},
    }};
    // The letters are trimmed first, so " DB " matches. Apart from that, matching is exact, so
    // "BD" gives 0.
    letters = ohneRand(letters);
    for (const Buchstaben& b : kBuchstaben)
        if (b.text == letters)
            return b.schicht;
    return 0;
}

bool MitDatei::lesen(std::string_view bytes) {
    m_importierbar = false;
    m_punkte.clear();
    m_orte.clear();
    m_vorschau = kMitFalschesFormat;

    CDatei datei;
    datei.setBytes(bytes);
    const std::vector<std::string>& zeilen = datei.lines();
    size_t erste = 0;
    if (zeilen.empty() || felder(ohneTabs(zeilen[0])).size() < kMindestfelder) {
        if (zeilen.size() < 2 || felder(ohneTabs(zeilen[1])).size() < kMindestfelder)
            return false;
        erste = 1;
    }

    // The preview loses its wrong-format text only once the file is known to be importable.
    m_vorschau.clear();
    std::vector<std::string_view> letzte;
    // gelesen owns the line texts because felder returns views into them. After the loop, `letzte`
    // still points into the last of them.
    std::vector<std::string> gelesen;
    for (size_t i = erste; i < zeilen.size(); ++i) {
        std::string zeile = ohneTabs(zeilen[i]);
        if (zeile.empty())
            continue; // a blank line carries no reading
        gelesen.push_back(std::move(zeile));
    }
    m_punkte.reserve(gelesen.size());
    for (const std::string& zeile : gelesen) {
        letzte = felder(zeile);
        CMITPunkt punkt = punktAus(letzte);
        if (std::find(m_orte.begin(), m_orte.end(), punkt.Ort) == m_orte.end())
            m_orte.push_back(punkt.Ort);
        m_punkte.push_back(std::move(punkt));
        m_vorschau += zeile;
        m_vorschau += "\r\n";
    }
    // The tested line has at least eight ';', so it is never blank and at least one reading exists
    // here.
    const CMITPunkt& p = m_punkte.back();
    // The number is shown from the raw field, not from the float parsed out of it.
    m_vorschau += "Nr: " + std::string(feld(letzte, 0)) + "\r\n";
    m_vorschau += "Datum Uhrzeit:  " + p.Datum + p.Uhrzeit + "\r\n";
    m_vorschau += "Ort  Position:  " + p.Ort + p.Position + "\r\n";
    m_vorschau += "Tiefe Schicht:  " + std::string(feld(letzte, 4)) + p.Schichten + "\r\n";
    m_importierbar = true;
    return true;
}

std::string MitDatei::ortWaehlen(std::optional<std::string_view> ort) {
    std::string text;
    for (CMITPunkt& punkt : m_punkte) {
        // Without a place every reading is selected. With a place, readings of other places are
        // deselected, so the flags reflect only the latest call.
        punkt.selected = !ort || punkt.Ort == *ort;
        if (!punkt.selected)
            continue;
        text += punkt.Ort + ": " + punkt.Position + ";" + rechtsbuendig(formatFixed(punkt.Wert, 1), 5) + ";" +
                rechtsbuendig(punkt.Schichten, 4) + ";" + rechtsbuendig(punkt.Lage, 4) + ";" +
                rechtsbuendig(punkt.Text, 10) + "\r\n";
    }
    return text;
}

} // namespace tessarin
