/*
 * Imports a list of exchange files one after another and collects how each one ended into a
 * Sammelbilanz. austauschdateien turns folders into their sorted ".edx" files. importieren asks
 * the progress callback before each file and hands the file to importiereDatei. importiereDatei
 * gives the import a Dateimelder, which keeps messages and passes questions on, and a
 * Konfliktregel, which settles name conflicts. It then maps the import's outcome and the rule's
 * record to an Importergebnis. The run-wide conflict choice m_fuerAlle is shared by reference, so
 * a choice "for all" holds for every later file.
 */
#include "app/Sammelimport.h"

#include "exchange/CDatei.h"
#include "exchange/EdxImport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

// True only for regular files whose extension, lowercased byte by byte, is ".edx": "Plan.EDX"
// counts, a folder named "x.edx" does not. A failed type check reports through the error_code and
// yields false rather than throwing.
bool istAustauschdatei(const fs::directory_entry& eintrag) {
    std::error_code fehler;
    if (!eintrag.is_regular_file(fehler))
        return false;
    std::string endung = eintrag.path().extension().string();
    // The cast to unsigned char matters because std::tolower is undefined for negative char values
    // such as bytes above 127.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".edx";
}

// Keeps what one file's import says, for its result; questions go on to the user.
class Dateimelder : public Messenger {
public:
    explicit Dateimelder(Messenger& weiter) : m_weiter(weiter) {}

    // The icon is dropped and the texts are kept in arrival order, so they can become the file's
    // hinweise or its refusal reason.
    void message(const std::string& text, Icon) override { m_texte.push_back(text); }
    // Questions are forwarded unchanged, so the user is still asked during a run.
    Answer ask(Question question, const std::string& text, Buttons buttons, Icon icon) override {
        return m_weiter.ask(question, text, buttons, icon);
    }

    const std::vector<std::string>& texte() const { return m_texte; }

private:
    // A reference to the Sammelimport's messenger, which must outlive this object.
    Messenger& m_weiter;
    std::vector<std::string> m_texte;
};

// Settles the name conflicts of one file: by the choice made for all, else by asking, else by
// skipping. It remembers what it decided, which tells how the file ended.
class Konfliktregel : public edx::NameConflictDecider {
public:
    // All three arguments are held by reference and must outlive the rule. Writing to fuerAlle
    // changes the Sammelimport's m_fuerAlle, which is how a choice reaches later files.
    Konfliktregel(const std::string& pfad, std::optional<Konfliktwahl>& fuerAlle,
                  const std::function<Konfliktantwort(const std::string&, const std::string&)>& fragen)
        : m_pfad(pfad), m_fuerAlle(fuerAlle), m_fragen(fragen) {}

    edx::NameConflictDecision decide(const std::string& name) override {
        using Kind = edx::NameConflictDecision::Kind;
        // The first conflicting name is the base for numbering. A numbered name that clashes again
        // is numbered from the original, giving "Name (3)" rather than "Name (2) (2)".
        if (m_ursprung.empty())
            m_ursprung = name;
        m_letzterName = name;
        // The default answer is Ueberspringen, so with neither a run-wide choice nor a callback
        // the conflict ends in Cancel.
        Konfliktantwort antwort;
        // A run-wide choice wins and copies only the wahl, so neuerName stays empty and renames
        // are numbered.
        if (m_fuerAlle)
            antwort.wahl = *m_fuerAlle;
        else if (m_fragen)
            antwort = m_fragen(name, m_pfad);
        // Only an answer from the callback can set the flag; a choice taken from m_fuerAlle never
        // rewrites it.
        if (antwort.fuerAlleWeiteren)
            m_fuerAlle = antwort.wahl;
        switch (antwort.wahl) {
        case Konfliktwahl::Umbenennen:
            m_umbenannt = true;
            // m_nummer starts at 1 and is pre-incremented, so the first rename of "Brücke" gives
            // "Brücke (2)". If that name is taken too, the next decide gives "Brücke (3)".
            return {Kind::Rename, antwort.neuerName.empty() ? naechsterName() : antwort.neuerName};
        case Konfliktwahl::Ersetzen:
            m_ersetzt = true;
            return {Kind::Replace, {}};
        case Konfliktwahl::Ueberspringen:
            break;
        }
        // Ueberspringen falls through to here, and importiereDatei reports the resulting
        // cancellation as Uebersprungen.
        return {Kind::Cancel, {}};
    }

    bool umbenannt() const { return m_umbenannt; }
    bool ersetzt() const { return m_ersetzt; }
    const std::string& letzterName() const { return m_letzterName; }

private:
    // The file's own name with the next number; a number that is taken as well comes back as the
    // next conflict and moves on.
    std::string naechsterName() { return m_ursprung + " (" + std::to_string(++m_nummer) + ")"; }

    const std::string& m_pfad;
    std::optional<Konfliktwahl>& m_fuerAlle;
    const std::function<Konfliktantwort(const std::string&, const std::string&)>& m_fragen;
    // m_letzterName is the name of the latest conflict; a skipped file reports it as its name.
    std::string m_ursprung, m_letzterName;
    int m_nummer = 1;
    // Both flags can be set by different conflicts in one file; importiereDatei then reports
    // Ersetzt.
    bool m_umbenannt = false, m_ersetzt = false;
};

// Joins the texts with newlines and no trailing one: {"a", "b"} gives "a\nb", and an empty vector
// gives "".
std::string zeilen(const std::vector<std::string>& texte) {
    std::string text;
    for (const std::string& t : texte)
        text += (text.empty() ? "" : "\n") + t;
    return text;
}

} // namespace

// Only processed files are in dateien, so after a stopped run the five counts sum to less than
// anzahlDateien.
size_t Sammelbilanz::anzahl(Importergebnis ergebnis) const {
    return static_cast<size_t>(std::count_if(dateien.begin(), dateien.end(),
                                             [&](const Dateiergebnis& d) { return d.ergebnis == ergebnis; }));
}

std::vector<std::string> austauschdateien(const std::vector<std::string>& pfade) {
    std::vector<std::string> dateien;
    for (const std::string& pfad : pfade) {
        std::error_code fehler;
        // Any path that is not a directory is passed on as it stands, including a missing one or
        // one whose check failed, so the import reports on it. If a folder cannot be opened, the
        // iterator is empty and the folder adds nothing; subfolders are not searched.
        if (!fs::is_directory(pfad, fehler)) {
            dateien.push_back(pfad);
            continue;
        }
        std::vector<std::string> imOrdner;
        for (const fs::directory_entry& eintrag : fs::directory_iterator(pfad, fehler))
            if (istAustauschdatei(eintrag))
                imOrdner.push_back(eintrag.path().string());
        // Sorting is by byte order of the full path, so "B.edx" comes before "a.edx".
        std::sort(imOrdner.begin(), imOrdner.end());
        dateien.insert(dateien.end(), imOrdner.begin(), imOrdner.end());
    }
    return dateien;
}

std::string fortschrittText(size_t nummer, size_t anzahl) {
    return "Datei " + std::to_string(nummer) + " von " + std::to_string(anzahl);
}

std::string bilanzText(const Sammelbilanz& bilanz) {
    std::string text =
        std::to_string(bilanz.anzahlDateien) + (bilanz.anzahlDateien == 1 ? " Datei: " : " Dateien: ");
    const std::pair<Importergebnis, const char*> teile[] = {{Importergebnis::Importiert, "importiert"},
                                                            {Importergebnis::Umbenannt, "umbenannt"},
                                                            {Importergebnis::Ersetzt, "ersetzt"},
                                                            {Importergebnis::Uebersprungen, "übersprungen"},
                                                            {Importergebnis::Abgelehnt, "abgelehnt"}};
    // All five counts appear even when zero, for example "3 Dateien: 2 importiert, 0 umbenannt, 0
    // ersetzt, 1 übersprungen, 0 abgelehnt".
    for (size_t i = 0; i < std::size(teile); ++i)
        text += (i ? ", " : "") + std::to_string(bilanz.anzahl(teile[i].first)) + " " + teile[i].second;
    if (bilanz.abgebrochen)
        text += "; abgebrochen nach " + std::to_string(bilanz.dateien.size());
    return text;
}

// m_fuerAlle is not reset here, so a choice "for all" from an earlier call on the same object
// still applies.
Sammelbilanz Sammelimport::importieren(const std::vector<std::string>& dateien) {
    Sammelbilanz bilanz;
    bilanz.anzahlDateien = dateien.size();
    for (size_t i = 0; i < dateien.size(); ++i) {
        // A false answer stops the run before that file, so the file is not in dateien. Without a
        // callback every file is imported.
        if (fortschritt && !fortschritt(i + 1, dateien.size(), dateien[i])) {
            bilanz.abgebrochen = true;
            break;
        }
        bilanz.dateien.push_back(importiereDatei(dateien[i]));
    }
    return bilanz;
}

Dateiergebnis Sammelimport::importiereDatei(const std::string& pfad) {
    Dateiergebnis ergebnis;
    ergebnis.pfad = pfad;
    // The messenger and rule are new for each file, so messages and rename numbering never carry
    // over; only m_fuerAlle does.
    Dateimelder melder(m_messenger);
    Konfliktregel regel(pfad, m_fuerAlle, konflikt);
    CDatei datei(pfad);
    datei.read(); // a file that cannot be read is refused as no exchange file
    const edx::ImportResult import = edx::importExchangeFile(m_db, melder, regel, datei);
    switch (import.outcome) {
    case edx::ImportOutcome::Imported: {
        // The name is read back from the store because a rename may have changed it. If the read
        // fails, the name stays empty.
        CBaumassnahme gespeichert;
        gespeichert.Baumassnahme_ID = import.baumassnahmeId;
        if (m_db.read(gespeichert))
            ergebnis.name = gespeichert.Name;
        ergebnis.baumassnahmeId = import.baumassnahmeId;
        ergebnis.ergebnis = regel.ersetzt()     ? Importergebnis::Ersetzt
                            : regel.umbenannt() ? Importergebnis::Umbenannt
                                                : Importergebnis::Importiert;
        ergebnis.hinweise = melder.texte();
        break;
    }
    case edx::ImportOutcome::Cancelled:
        ergebnis.ergebnis = Importergebnis::Uebersprungen;
        ergebnis.name = regel.letzterName();
        ergebnis.grund = "Eine Baumaßnahme mit dem Namen '" + ergebnis.name + "' ist schon vorhanden.";
        break;
    case edx::ImportOutcome::Refused:
    case edx::ImportOutcome::Failed:
        // Refused and Failed files both count as Abgelehnt, and their messages go into grund
        // rather than hinweise.
        ergebnis.ergebnis = Importergebnis::Abgelehnt;
        // A store failure has been shown by the store itself; the import then says it stopped.
        ergebnis.grund = melder.texte().empty() ? "Der Import ist fehlgeschlagen." : zeilen(melder.texte());
        break;
    }
    return ergebnis;
}

} // namespace tessarin
