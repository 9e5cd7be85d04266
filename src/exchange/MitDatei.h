#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// One reading of an MIT thickness gauge as its file line gives it.
struct CMITPunkt {
    bool selected = false;
    float Nr = 0; // reading number
    std::string Datum;
    std::string Uhrzeit;
    std::string Ort;
    std::string Position;  // the station as the gauge writes it, "%d km%d m"
    float Wert = 0;        // cm
    std::string Text;      // the gauge's text of the reading
    std::string Schichten; // layer letters such as "DB"
    std::string Lage;      // position letter "L", "M", "R" or empty
    uint8_t Schicht = 0;   // layer set of the letters; 0 for letters the program does not know

    double station() const;
};
using CArrayMITPkt = std::vector<CMITPunkt>;

// The layer set of the gauge's layer letters ("D", "DB", "DT", "DBT", "B", "BT", "T"); 0 for
// anything else.
uint8_t mitSchichtcode(std::string_view letters);

inline constexpr std::string_view kMitFalschesFormat =
    "F A L S C H E S   F O R M A T ! ! !\r\nDer ausgewählte Dateiname gehört zu\r\nkeiner MIT-Datendatei\r\n"
    "keinen Header in Zeile 1 mit 9 Spalten oder\r\nkeine Daten in Zeile 2 gefunden!";

// An MIT file: text lines whose fields are separated by ";" once the tabs are gone. A file is
// importable when line 1 has at least 9 fields, or else line 2; from that line on every line
// is a reading.
class MitDatei {
public:
    // Reads the file's bytes (Windows-1252). False when the file is not importable; the preview
    // then says so and there are no readings.
    bool lesen(std::string_view bytes);

    bool importierbar() const { return m_importierbar; }
    const CArrayMITPkt& punkte() const { return m_punkte; }
    CArrayMITPkt& punkte() { return m_punkte; }
    // The places in the order they first appear.
    const std::vector<std::string>& orte() const { return m_orte; }
    // The lines as read, then the fields of the last reading.
    const std::string& vorschau() const { return m_vorschau; }

    // Selects the readings of one place (all of them without a place) and lists them, one line
    // "%s: %s;%5.1f;%4s;%4s;%10s" each.
    std::string ortWaehlen(std::optional<std::string_view> ort);

private:
    bool m_importierbar = false;
    CArrayMITPkt m_punkte;
    std::vector<std::string> m_orte;
    std::string m_vorschau;
};

} // namespace tessarin
