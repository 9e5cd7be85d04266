#include "cli/PdfModulLader.h"

#include "app/DataDirectory.h"
#include "core/messenger/Messenger.h"
#include "reports/qt/PdfModul.h"

#include <dlfcn.h>
#include <filesystem>

namespace tessarin::cli {

namespace {

namespace fs = std::filesystem;

// Only the two fixed places next to the program are tried, never a path from the environment: what
// is loaded here runs as the program.
PdfModulEinstieg einstiegLaden(std::string& fehler) {
    const fs::path programm = programDirectory();
    for (const fs::path& datei :
         {programm / kPdfModulDatei, programm / TESSARIN_PDF_MODUL_VERZEICHNIS / kPdfModulDatei}) {
        if (!fs::exists(datei))
            continue;
        // The module stays loaded until the process ends: Qt does not support being unloaded.
        void* modul = ::dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) {
            fehler = ::dlerror();
            return nullptr;
        }
        if (void* einstieg = ::dlsym(modul, kPdfModulEinstieg))
            return reinterpret_cast<PdfModulEinstieg>(einstieg);
        fehler = ::dlerror();
        return nullptr;
    }
    fehler = std::string(kPdfModulDatei) + " nicht gefunden";
    return nullptr;
}

} // namespace

bool pdfUeberModulSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger,
                            const Seitenfortschritt& fortschritt) {
    static std::string fehler;
    static const PdfModulEinstieg einstieg = einstiegLaden(fehler);
    if (!einstieg) {
        messenger.message("Die PDF-Ausgabe konnte nicht geladen werden (" + fehler + ").", Icon::Error);
        return false;
    }
    return einstieg(auftrag, pfad, messenger, fortschritt);
}

} // namespace tessarin::cli
