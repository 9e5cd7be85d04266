#pragma once

#include "reports/RecordingCanvas.h"

#include <string>
#include <vector>

namespace tessarin {

// A text of a drawn page as a reader meets it, with what the shading under it says when the page
// marks it ("unter der Grenzdicke", "fehlender Messwert", "kein Wert", "Grenzdicke eingehalten").
struct Seitentext {
    std::string text;
    std::string markierung;
    bool operator==(const Seitentext&) const = default;
};

// The texts of a page line by line, as the eye reads them: the lines from the top, the texts of
// a line from the left. Texts drawn at the same height form one line. This is how the painted
// evaluation page reaches a screen reader.
std::vector<std::vector<Seitentext>> seitenzeilen(reports::RecordingCanvas& seite);

} // namespace tessarin
