#pragma once

#include "reports/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

struct CStandard;

// The print options the views switch on and off. The first four are kept in the defaults row
// (druckschalterAus), so they last from one run to the next; the others start off every run.
struct Druckoptionen {
    bool ohneKopf = false;              // "Ausdruck ohne Kopf"
    bool ohneAGAN = false;              // "Ausdruck ohne AG/AN"
    bool ohneAufgestelltAN = false;     // "Ausdruck ohne Aufgestellt AN"
    bool ohneGeprueftAG = false;        // "Ausdruck ohne Geprüft AG"
    bool problemwerteMarkieren = false; // "Problemwerte farblich markieren"
    // The pale component of the shading colours, 0 to 255.
    int schattierung = 200;
};

// Sets the four print switches from the defaults row: Aufm_AG is "ohne Kopf", Aufm_AN "ohne AG/AN"
// of the sheets, Ausw_AG drops the "Geprüft AG" block and Ausw_AN the "Aufgestellt AN" block of
// the evaluation reports.
void druckschalterAus(const CStandard& standard, Druckoptionen& optionen);

reports::Rgb rotSchattierung(int v);
reports::Rgb gruenSchattierung(int v);
reports::Rgb gelbSchattierung(int v);
reports::Rgb blauSchattierung(int v);

// The two lines of the customer's letterhead with their sizes and the face of the first line.
struct Briefkopf {
    std::string kundencode;
    std::string zeile1;
    std::string zeile2;
    int groesse1 = 18;
    int groesse2 = 18;
    std::string schrift1 = "Arial";

    // This customer's first line stands higher in both report headers.
    bool hoeher() const { return kundencode == "KUN0417"; }
};

inline constexpr int kBriefkopfZeilen = 99;

// Picks the row of the letterhead table whose customer code is `kundencode`. A row is
// "code;firm;address;size 1;size 2;face"; the address parts are separated by three blanks, a
// bullet and three blanks. Only the first 99 rows count. Without a matching row the lines stay
// empty and both sizes 18.
Briefkopf briefkopfWaehlen(const std::vector<std::string>& tabelle, std::string_view kundencode);

// Everything a report takes from the settings of the run rather than from the data.
struct Druckeinstellungen {
    Druckoptionen optionen;
    Briefkopf briefkopf;
    // A header picture replaces the letterhead texts and both logos; empty for none.
    std::string kopfbild;
    // Where "Logo.bmp" and "Logor.bmp" are looked up: beside the program, and when a file is not
    // there, in the per-user configuration directory (an installed program's letterhead logos).
    std::string programmverzeichnis;
    std::string benutzerverzeichnis;
    char dezimaltrenner = ',';
};

} // namespace tessarin
