#pragma once

#include <optional>
#include <string>

namespace tessarin {

class Messenger;
class TessarinRun;

inline constexpr const char* kBeispielprojektDatei = "B_27_Ortsdurchfahrt_Sued.edx";
inline constexpr const char* kBeispielprojektFrage = "Die Datenbank enthält noch keine Baumaßnahme.\n"
                                                     "Soll das Beispielprojekt geladen werden?";

// The sample project's exchange file: in "examples" beside the program or below its
// "../share/tessarin", else in the sources the program was built from. None when it is nowhere.
std::optional<std::string> beispielprojektDatei(const std::string& programDir);

// On a database without projects: asks whether to load the sample project and, on Yes, imports
// it through the exchange-file import and selects it with its first work item. True when it was
// loaded.
bool beispielprojektAnbieten(TessarinRun& run, Messenger& messenger, const std::string& file);

} // namespace tessarin
