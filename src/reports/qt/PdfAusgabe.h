#pragma once

#include <functional>
#include <string>

namespace tessarin {

class Messenger;
struct Berichtsauftrag;

// Told after every page written (page, pages of the job); false stops the job, which then leaves
// no file behind.
using Seitenfortschritt = std::function<bool(int seite, int seiten)>;

// Writes every page of a job as a PDF file on A4 with 5 mm margins (a printable area of
// 200 × 287 mm). The pages go into a temporary file beside the target, which replaces the target
// only when it is complete, so a failure (an unwritable directory, a full disk, data that cannot
// be read, a font that is not installed) or a stop leaves an existing file as it was. Texts stay
// text: the glyphs of the fonts used are embedded as subsets, with their characters.
bool pdfSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger,
                  const Seitenfortschritt& fortschritt = {});

} // namespace tessarin
