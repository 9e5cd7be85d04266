#pragma once

#include "app/Auswertungsansicht.h"
#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "sessions/Datenstand.h"
#include "sessions/Schritt.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <memory>
#include <optional>

namespace tessarin::test {

// One user's sessions on one data directory, from its first start on, side by side with what the
// database must hold after each operation (the working copy's state and the one last saved).
// Every operation runs through the code the windows call; afterwards the store is compared with
// that expectation, and a difference fails the property with both states.
class Sitzung {
public:
    Sitzung();
    ~Sitzung();

    void ausfuehren(const Schritt& schritt);

    // Operations done by every session of this process.
    static long operationen();

private:
    void starten(bool uebernahmeErwartet);
    void beenden();
    void pruefen(const char* nach);

    void projektAnlegen(const Schritt& s);
    void projektUmbenennen(const Schritt& s);
    void projektLoeschen(const Schritt& s);
    void bauleistungAnlegen(const Schritt& s);
    void bauleistungLoeschen(const Schritt& s);
    void blattErfassen(const Schritt& s);
    void blattLoeschen(const Schritt& s);
    void bereichAnlegen(const Schritt& s);
    void bereichLoeschen(const Schritt& s);
    void abzugSpeichern(const Schritt& s);
    void auswerten(const Schritt& s);
    void austauschUndZurueck(const Schritt& s);
    void speichern();
    void schliessenUndStarten(const Schritt& s);
    void absturz();
    void absturzWaehrendArbeit(const Schritt& s);

    // The record at position `wahl` among those there are; none when there is none.
    std::optional<int32_t> projekt(int wahl) const;
    std::optional<int32_t> bauleistung(int wahl) const;
    std::optional<int32_t> blatt(int wahl) const;
    // The evaluation of a work item as `tessarin-cli evaluate --json` writes it, read fresh from
    // the store.
    std::string frischeAuswertung(int32_t bauleistungId, std::optional<int> bereich);
    std::string neuerProjektname(const std::string& basis) const;

    TempDir m_dir;
    ScriptedMessenger m_messenger;
    KeyValueProfile m_profile;
    std::unique_ptr<TessarinRun> m_run;
    std::unique_ptr<Auswertungsansicht> m_ansicht;
    Datenstand m_arbeit;
    Datenstand m_gespeichert;
};

} // namespace tessarin::test
