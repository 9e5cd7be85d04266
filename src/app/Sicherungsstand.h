#pragma once

#include "app/Profile.h"

#include <ctime>
#include <optional>
#include <string>

namespace tessarin {

// When the data of a data directory were last backed up, and after how many days without a
// backup the program reminds of the next one. Kept in "datensicherung.dat" in the data directory
// itself: the date belongs to the data, whichever program (window or CLI) or user wrote the
// backup, and the database's own format stays as it is.
class Sicherungsstand {
public:
    static constexpr int kErinnerungStandard = 30;

    explicit Sicherungsstand(const std::string& datenverzeichnis);

    // Seconds since 1970 of the last backup; none before the first.
    std::optional<std::time_t> letzte() const;
    // Where the last backup was written, as a proposal for the next one.
    std::string letzteDatei() const;
    bool merke(std::time_t wann, const std::string& datei);

    // Days after which a reminder is due; 0 never reminds.
    int erinnerungNachTagen() const;
    bool setErinnerungNachTagen(int tage);

    // Due when reminders are on and there is no backup yet or the last one is that many days old.
    bool erinnerungFaellig(std::time_t jetzt) const;
    // The status bar's words: "Noch keine Datensicherung" or "Letzte Datensicherung am
    // 12.03.2025, vor 45 Tagen".
    std::string erinnerungText(std::time_t jetzt) const;

private:
    KeyValueProfile m_datei;
};

} // namespace tessarin
