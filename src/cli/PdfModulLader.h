#pragma once

#include <string>

namespace tessarin {

class Messenger;
struct Berichtsauftrag;

namespace cli {

// Writes the job as a PDF through the PDF module, which is loaded on first use: beside the program
// in the build tree, or in the program's library folder when it is installed. When the module
// cannot be loaded, says so and writes nothing.
bool pdfUeberModulSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger);

} // namespace cli
} // namespace tessarin
