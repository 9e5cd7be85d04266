#pragma once

#include "reports/qt/PdfAusgabe.h"

#include <string>

namespace tessarin {

class Messenger;
struct Berichtsauftrag;

namespace cli {

// Writes the job as a PDF through the PDF module, which is loaded on first use: beside the program
// in the build tree, or in the program's library folder when it is installed. When the module
// cannot be loaded, says so and writes nothing. `fortschritt` is told of every page written.
bool pdfUeberModulSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger,
                            const Seitenfortschritt& fortschritt = {});

} // namespace cli
} // namespace tessarin
