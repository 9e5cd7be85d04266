/*
 * Builds the entry rules of the price and area fields, reads typed texts through them, writes
 * values back in page format and keeps refused texts per field. A page reads a field with
 * abzugsfeldLesen, records the outcome in Ablehnungen and later stores the shown text with
 * feldwert. What is stored is therefore always a text that abzugszahlText wrote.
 */
#include "evaluation/Abzugseingabe.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarin {

namespace {

constexpr double kEinZehntelAb = 100000;

} // namespace

EntryField preisfeld(std::string name) {
    // A price of 0 reads as no price (the field shows it empty), so the smallest is a cent.
    return {.name = std::move(name), .min = 0.01, .max = 99999.99, .decimals = 2};
}

EntryField flaechenfeld(std::string name, double min) {
    return {.name = std::move(name),
            .min = min,
            .max = 999999.9,
            .decimals = 2,
            .fewerDecimalsFrom = kEinZehntelAb,
            .unit = "m²"};
}

Entry abzugseingabe(const EntryField& feld, const std::string& text, bool semikolonAlsKomma) {
    Entry entry = readEntry(feld, text);
    // The retry happens only after the text as typed was refused, so a text that already reads is
    // never altered. Every ";" is replaced, so "12;5" becomes "12,5".
    if (entry.refused() && semikolonAlsKomma && text.find(';') != std::string::npos) {
        std::string komma = text;
        std::replace(komma.begin(), komma.end(), ';', ',');
        // Only a reading that is taken replaces the refusal, which names the text as typed.
        if (Entry gelesen = readEntry(feld, komma); !gelesen.refused())
            entry = gelesen;
    }
    return entry;
}

FieldText abzugsfeldLesen(const EntryField& feld, const std::string& text, bool semikolonAlsKomma) {
    const Entry entry = abzugseingabe(feld, text, semikolonAlsKomma);
    if (entry.refused())
        return {text, entry.refusal};
    // A taken value is rewritten in page format, so "12,5" shows "12.50"; a value of 0 or less
    // shows empty.
    return {abzugsflaechenText(entry.valueOr0()), {}};
}

std::string abzugszahlText(double wert) {
    // From 100 000 on, negative values included through fabs, the value is rounded to tenths
    // before formatting. For example, 123456.78 gives 123456.8, shown "123456.80".
    if (std::fabs(wert) >= kEinZehntelAb)
        wert = std::round(wert * 10) / 10;
    return formatFixed(wert, 2);
}

std::string abzugsflaechenText(double wert) {
    return wert > 0 ? abzugszahlText(wert) : std::string();
}

float feldwert(const std::string& text) {
    return static_cast<float>(readNumber(text).value_or(0.0));
}

int16_t gespeicherteAnzahl(long long anzahl) {
    // Negative counts and counts above 32767 both become 0.
    return anzahl >= 0 && anzahl <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(anzahl) : 0;
}

std::optional<std::string> anzahlZuGross(const std::string& position, long long anzahl) {
    // Counts up to 32767 pass with no message. Above that, the message names the position, the
    // count and the limit in German number format.
    if (anzahl <= std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return "Die Anzahl der Messpunkte für „" + position + "“ (" +
           germanNumber(static_cast<double>(anzahl), 0) +
           ") ist größer, als die Abzugsberechnung sie speichern kann (höchstens " +
           germanNumber(std::numeric_limits<int16_t>::max(), 0) +
           ").\n\nWählen Sie „eingegeben“ und geben Sie die zugeordnete Teilfläche selbst ein.";
}

void Ablehnungen::merken(int feld, const std::string& text, const FieldText& gelesen) {
    if (gelesen.refused())
        m_texte[feld] = {text, gelesen.refusal};
    else
        m_texte.erase(feld);
}

void Ablehnungen::vergessenAb(int von, int bis) {
    // Both ends use lower_bound, so the range is half-open: keys from von are erased, and bis
    // itself stays.
    m_texte.erase(m_texte.lower_bound(von), m_texte.lower_bound(bis));
}

const std::string* Ablehnungen::text(int feld) const {
    const auto it = m_texte.find(feld);
    return it == m_texte.end() ? nullptr : &it->second.first;
}

std::optional<std::pair<int, std::string>> Ablehnungen::erste() const {
    if (m_texte.empty())
        return std::nullopt;
    // std::map orders its keys, so begin() holds the lowest refused field number and its refusal
    // message.
    return std::pair{m_texte.begin()->first, m_texte.begin()->second.second};
}

} // namespace tessarin
