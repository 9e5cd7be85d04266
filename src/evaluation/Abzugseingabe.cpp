#include "evaluation/Abzugseingabe.h"

#include "core/model/NumberText.h"

#include <algorithm>

namespace tessarin {

std::optional<double> abzugszahl(const std::string& text, bool semikolonAlsKomma) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return std::nullopt;
    std::string zahl = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    if (semikolonAlsKomma)
        std::replace(zahl.begin(), zahl.end(), ';', '.');
    return readNumber(zahl);
}

std::string abzugsflaechenText(double wert) {
    return wert > 0 ? formatFixed(wert, 2) : std::string();
}

float feldwert(const std::string& text) {
    return static_cast<float>(readNumber(text).value_or(0.0));
}

} // namespace tessarin
