/*
 * Keeps the time and target file of the last backup, and the reminder interval in days, as entries
 * of the "Datensicherung" section of "datensicherung.dat" in the data directory. From these it
 * derives whether a reminder is due and the status-bar text. Each setter writes its entries and
 * returns the result of flushing them at once.
 */
#include "app/Sicherungsstand.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tessarin {
namespace {

const std::string kAbschnitt = "Datensicherung";
const std::string kLetzte = "Letzte";
const std::string kDatei = "Datei";
const std::string kErinnerung = "ErinnernNachTagen";
// One day in seconds (86400); days are counted as whole 24-hour spans, not calendar days.
constexpr std::time_t kTag = 24 * 60 * 60;

// Formats a time as local "dd.mm.yyyy"; ten characters plus the terminator fit the 16-byte buffer.
std::string datum(std::time_t zeit) {
    std::tm lokal{};
    localtime_r(&zeit, &lokal);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &lokal);
    return text;
}

} // namespace

Sicherungsstand::Sicherungsstand(const std::string& datenverzeichnis)
    : m_datei((std::filesystem::path(datenverzeichnis) / "datensicherung.dat").string()) {}

std::optional<std::time_t> Sicherungsstand::letzte() const {
    const std::string text = m_datei.value(kAbschnitt, kLetzte, {});
    char* ende = nullptr;
    // strtoll leaves ende at the first unread character, so "123x" and "abc" are rejected. The
    // empty check is needed because for "" ende points at the terminator.
    const long long sekunden = std::strtoll(text.c_str(), &ende, 10);
    // An entry spoilt by hand counts as no backup: a reminder too many is the safe mistake.
    if (text.empty() || *ende != '\0')
        return std::nullopt;
    return static_cast<std::time_t>(sekunden);
}

std::string Sicherungsstand::letzteDatei() const {
    return m_datei.value(kAbschnitt, kDatei, {});
}

bool Sicherungsstand::merke(std::time_t wann, const std::string& datei) {
    m_datei.setValue(kAbschnitt, kLetzte, std::to_string(static_cast<long long>(wann)));
    m_datei.setValue(kAbschnitt, kDatei, datei);
    return m_datei.flush();
}

int Sicherungsstand::erinnerungNachTagen() const {
    // A missing entry gives 30, and a negative stored value counts as 0, which turns reminders
    // off.
    return std::max(0, m_datei.intValue(kAbschnitt, kErinnerung, kErinnerungStandard));
}

bool Sicherungsstand::setErinnerungNachTagen(int tage) {
    m_datei.setIntValue(kAbschnitt, kErinnerung, std::max(0, tage));
    return m_datei.flush();
}

bool Sicherungsstand::erinnerungFaellig(std::time_t jetzt) const {
    const int tage = erinnerungNachTagen();
    if (tage == 0)
        return false;
    const std::optional<std::time_t> zuletzt = letzte();
    // With 30 days the limit is 2592000 seconds, so a backup 29 days and 23 hours old is not yet
    // due.
    return !zuletzt || jetzt - *zuletzt >= tage * kTag;
}

std::string Sicherungsstand::erinnerungText(std::time_t jetzt) const {
    const std::optional<std::time_t> zuletzt = letzte();
    if (!zuletzt)
        return "Noch keine Datensicherung";
    // Integer division truncates, so 1.9 days reads "vor 1 Tag"; under a day, or a backup time in
    // the future, adds no suffix.
    const long long tage = (jetzt - *zuletzt) / kTag;
    std::string text = "Letzte Datensicherung am " + datum(*zuletzt);
    if (tage > 0)
        text += ", vor " + std::to_string(tage) + (tage == 1 ? " Tag" : " Tagen");
    return text;
}

} // namespace tessarin
