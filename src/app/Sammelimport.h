#pragma once

#include "core/messenger/Messenger.h"
#include "store/CDb.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// How one file of a Sammelimport ended.
enum class Importergebnis { Importiert, Umbenannt, Ersetzt, Uebersprungen, Abgelehnt };

struct Dateiergebnis {
    std::string pfad;
    Importergebnis ergebnis = Importergebnis::Abgelehnt;
    int32_t baumassnahmeId = kNoId;
    // The Baumaßnahme's name as stored; for a skipped file the name a stored one has already.
    std::string name;
    // Why the file was refused or skipped, in the import's own words.
    std::string grund;
    // What the import of a stored file reported on the way (children without owner, points left
    // out), held for the summary instead of a message box per file.
    std::vector<std::string> hinweise;
};

// What becomes of a Baumaßnahme whose name a stored one has.
enum class Konfliktwahl { Umbenennen, Ersetzen, Ueberspringen };

struct Konfliktantwort {
    Konfliktwahl wahl = Konfliktwahl::Ueberspringen;
    // For Umbenennen: the new name; empty numbers the name on: "Name (2)", "Name (3)", …
    std::string neuerName;
    // Every later conflict of the run is settled the same way without asking; a typed name
    // applies to this file only, the later ones are numbered.
    bool fuerAlleWeiteren = false;
};

struct Sammelbilanz {
    std::vector<Dateiergebnis> dateien; // in the order of the run
    size_t anzahlDateien = 0;           // the files the run was given, processed or not
    bool abgebrochen = false;           // the user stopped the run before its end

    size_t anzahl(Importergebnis ergebnis) const;
};

// The files of a Sammelimport: a folder stands for its ".edx" files (in name order, the
// extension in any case), any other path for itself; the order of `pfade` is kept.
std::vector<std::string> austauschdateien(const std::vector<std::string>& pfade);

// "Datei 17 von 240"
std::string fortschrittText(size_t nummer, size_t anzahl);

// "240 Dateien: 200 importiert, 20 umbenannt, 5 ersetzt, 10 übersprungen, 5 abgelehnt"
std::string bilanzText(const Sammelbilanz& bilanz);

// Imports many exchange files in one run, each one on its own as the single import does it:
// in its own transaction, so a refused or failed file leaves nothing of itself behind and never
// stops the files after it. Messages of a file are not shown but kept in its result; questions
// (the position-schema correction) still go to the user.
class Sammelimport {
public:
    Sammelimport(CDb& db, Messenger& messenger) : m_db(db), m_messenger(messenger) {}

    // Before each file, with its number (from 1), the number of files and its path; false stops
    // the run there.
    std::function<bool(size_t nummer, size_t anzahl, const std::string& pfad)> fortschritt;
    // At a name conflict, with the name a stored Baumaßnahme has and the file's path. Without it
    // every conflict is skipped, the cautious answer.
    std::function<Konfliktantwort(const std::string& name, const std::string& pfad)> konflikt;

    Sammelbilanz importieren(const std::vector<std::string>& dateien);

private:
    Dateiergebnis importiereDatei(const std::string& pfad);

    CDb& m_db;
    Messenger& m_messenger;
    // A choice made "für alle weiteren".
    std::optional<Konfliktwahl> m_fuerAlle;
};

} // namespace tessarin
