/*
 * Builds the evaluation table as ';'-separated text lines and writes it to a file or, with tabs,
 * to the clipboard. tabellenKopf makes the three header lines, whose headings depend on which
 * support layers the work item has. tabellenZeilen turns each row of the evaluated range into one
 * line, either an object row or a measuring point with station, value columns, remark, heights and
 * position. summenZeilen adds the sums block, used only for the clipboard, and tabelleSpeichern
 * writes header and rows to a file, asking before replacing one.
 */
#include "exchange/TabellenExport.h"

#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"
#include "evaluation/CAuswertung.h"
#include "exchange/CDatei.h"

#include <algorithm>

namespace tessarin {
namespace {

// Third header line: the column numbers under the two heading lines.
constexpr const char* kSpaltennummern = "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17";

// The value columns 4 to 10 of the table: FS, TS1, TS2, BS, DS, Decke, Decke + TS.
constexpr int kWertspalten[] = {kSpalteFS, kSpalteTS1,   kSpalteTS2,        kSpalteBS,
                                kSpalteDS, kSpalteDecke, kSpalteDeckePlusTS};

std::string tragschichtKopf(int16_t mischgut) {
    return CTable_Tragschicht().kind(mischgut) == kArtAsphalttragdeckschicht ? "Tragdeck-;" : "Asphalttrag-;";
}

// A ditto mark stands for the station of the measuring point above that shows one.
double stationDerZeile(const CAuswZeilenListe& zeilen, int zeile) {
    // Walks upward from the row itself, passing object rows and ditto rows; e.g. rows "1.200",
    // ditto, ditto give row 2 the station of row 0. With none found the row's own station is used.
    for (int i = zeile; i >= 0; --i)
        if (!zeilen[i].Objektzeile && zeilen[i].StationText != kDittoMark)
            return zeilen[i].Station;
    return zeilen[zeile].Station;
}

std::string messpunktZeile(const CAuswZeilenListe& zeilen, int zeile) {
    const CAuswertungszeile& z = zeilen[zeile];
    // The station with three decimals; its point becomes a comma later in tabellenZeilen.
    std::string text = formatFixed(stationDerZeile(zeilen, zeile), 3) + ";" + z.LfdNrText + ";" + z.Ort;
    for (int spalte : kWertspalten)
        text += ";" + z.wertText(spalte);
    text += ";" + z.Bemerkung;
    for (int hoehe = 0; hoehe < kZeilenHoehen; ++hoehe)
        text += ";" + z.hoeheText(hoehe);
    return text + ";" + z.lageZurAchseText();
}

std::vector<std::string> kopfzeilen(const CAuswertung& auswertung) {
    const std::string kopf = tabellenKopf(auswertung);
    std::vector<std::string> zeilen;
    // Splits the header at each '\n'; the text after the last one, the column numbers, is pushed
    // after the loop, giving three lines.
    size_t anfang = 0;
    for (size_t ende; (ende = kopf.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        zeilen.push_back(kopf.substr(anfang, ende - anfang));
    zeilen.push_back(kopf.substr(anfang));
    return zeilen;
}

// The sums block under the rows, as the evaluation page shows it: a title in the first cell and
// each layer's value in its column.
std::vector<std::string> summenZeilen(const CAuswertung& auswertung) {
    const std::pair<const char*, std::string Spaltenwerte::*> zeilen[] = {
        {"Summe", &Spaltenwerte::Summe},
        {"Istdicke (arith. Mittel)", &Spaltenwerte::Istdicke},
        {"Abrechnungsdicke", &Spaltenwerte::Abrechnungsdicke},
        {"Faktor der Grenzdicke", &Spaltenwerte::Faktor_Abrechnung},
        {"Grenzdicke der Abrechnungsdicke", &Spaltenwerte::Grenzdicke_Abrechnung}};
    std::vector<std::string> result;
    for (const auto& [titel, feld] : zeilen) {
        // The title and two empty cells fill columns 1 to 3, so each value lands in its column 4
        // to 10.
        std::string text = std::string(titel) + ";;";
        for (int spalte : kWertspalten)
            text += ";" + withDecimalSeparator(auswertung.spalte(spalte).*feld, ',');
        result.push_back(std::move(text));
    }
    return result;
}

} // namespace

std::string tabellenKopf(const CAuswertung& auswertung) {
    const CBauleistung& bl = auswertung.bauleistung();
    // Without a first support layer its heading cells stay empty and the second support layer's
    // heading has no number.
    const bool ts1 = bl.Tragschicht_ID != 0;
    const bool deckeAusBSundDS = auswertung.kopf().Bauweise == 11 || auswertung.kopf().Bauweise == 4;

    std::string zeile1 = "Station bzw.;Messpunkt;;Fundations-;";
    zeile1 += ts1 ? tragschichtKopf(bl.Tragschicht_ID) : ";";
    zeile1 += tragschichtKopf(bl.Tragschicht2_ID);
    zeile1 += "Binder-;Deck-;Decke;";
    zeile1 += deckeAusBSundDS ? "Decke +;" : "Deckschicht +;";
    zeile1 += "Bemerkungen;Höhe;Höhe;Höhe;Höhe;Höhe Unterk.;Lage;";

    std::string zeile2 = "[km]; Nr.;Ort;schicht [cm];";
    // The number 1 is added only when a second support layer exists as well, which is then headed
    // with 2.
    zeile2 += ts1 ? std::string("schicht") + (bl.Tragschicht2_ID != 0 ? " 1" : "") + "[cm];" : ";";
    zeile2 += std::string("schicht") + (ts1 ? " 2" : "") + " [cm];";
    zeile2 += "schicht [cm];schicht [cm];";
    zeile2 += deckeAusBSundDS ? "6 + 7 [cm];" : " [cm];";
    zeile2 +=
        "Tragschicht [cm];;Bestand [m];Deckbuch [m];Decke [m];Frässchicht [m];STS/FSS [m];zur Achse [m];";

    return zeile1 + "\n" + zeile2 + "\n" + kSpaltennummern;
}

std::vector<std::string> tabellenZeilen(const CAuswertung& auswertung) {
    const CAuswZeilenListe& zeilen = auswertung.zeilen();
    std::vector<std::string> result;
    if (zeilen.empty())
        return result;
    // The header's row range is clamped to the list: a negative first row starts at 0, a last row
    // past the end stops at the last row, and a first row after the last gives no lines.
    const int erste = std::max(0, auswertung.kopf().ersteZeile);
    const int letzte = std::min(zeilen.size() - 1, auswertung.kopf().letzteZeile);
    for (int i = erste; i <= letzte; ++i) {
        std::string text = zeilen[i].Objektzeile ? ";" + zeilen[i].ObjektName : messpunktZeile(zeilen, i);
        // Spreadsheets here read decimal commas; the whole line gets them, remarks included.
        std::replace(text.begin(), text.end(), '.', ',');
        result.push_back(std::move(text));
    }
    return result;
}

std::string zwischenablageText(const CAuswertung& auswertung) {
    std::string text = tabellenKopf(auswertung) + "\r\n";
    for (const std::string& zeile : tabellenZeilen(auswertung))
        text += zeile + "\r\n";
    for (const std::string& zeile : summenZeilen(auswertung))
        text += zeile + "\r\n";
    // Done after all parts are joined, so the separators of header, rows and sums all become tabs.
    std::replace(text.begin(), text.end(), ';', '\t');
    return text;
}

bool tabelleSpeichern(const CAuswertung& auswertung, const std::string& pfad, Messenger& messenger) {
    CDatei datei(pfad);
    // Any answer but Yes leaves the file untouched and returns false.
    if (datei.exists() && messenger.ask(Question::OverwriteFile,
                                        "Die Datei existiert bereits. Soll sie überschrieben werden?\n",
                                        Buttons::YesNo) != Answer::Yes)
        return false;
    // Header lines are appended one by one so each gets the file's line end; the sums block is not
    // written to the file.
    for (std::string& zeile : kopfzeilen(auswertung))
        datei.append(std::move(zeile));
    for (std::string& zeile : tabellenZeilen(auswertung))
        datei.append(std::move(zeile));
    if (!datei.write()) {
        messenger.message("Fehler beim Speichern der Datei", Icon::Warning);
        return false;
    }
    return true;
}

} // namespace tessarin
