#pragma once

#include <string>

namespace tessarin {

class Messenger;
struct Berichtsauftrag;

// Writes every page of a job as a PDF file on A4 with 5 mm margins (a printable area of
// 200 × 287 mm). The pages go into a temporary file beside the target, which replaces the target
// only when it is complete, so a failure (an unwritable directory, a full disk, data that cannot
// be read) leaves an existing file as it was. Needs a Qt application object (QtAnwendung).
bool pdfSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger);

} // namespace tessarin
