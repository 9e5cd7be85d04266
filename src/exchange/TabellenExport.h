#pragma once

#include "core/messenger/Messenger.h"

#include <string>
#include <vector>

namespace tessarin {

class CAuswertung;

// The evaluation as a table for spreadsheet programs: 17 columns separated by ";", three header
// lines and a line per row of the evaluated range, with decimal commas in the rows.

// The header lines, joined by "\n": the two heading lines (each ending with ";") and the column
// numbers.
std::string tabellenKopf(const CAuswertung& auswertung);

// One line per row of the evaluated range: an object row is an empty cell and the object's name.
std::vector<std::string> tabellenZeilen(const CAuswertung& auswertung);

// The same table for the clipboard, followed by the sums, means and limits of the evaluation page:
// cells separated by tabs, every text ended by CR LF (the header's inner line breaks stay single
// line feeds).
std::string zwischenablageText(const CAuswertung& auswertung);

// Writes the table to a file in Windows-1252 with CR LF line ends. An existing file is replaced
// only when the user says so; a file that cannot be written gives "Fehler beim Speichern der
// Datei". True when the file was written.
bool tabelleSpeichern(const CAuswertung& auswertung, const std::string& pfad, Messenger& messenger);

} // namespace tessarin
