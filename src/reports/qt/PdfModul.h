#pragma once

#include "reports/qt/PdfAusgabe.h"

#include <string>

namespace tessarin {

class Messenger;
struct Berichtsauftrag;

// The PDF writer as a module of its own (tessarin-pdf.so), so that only the commands that write a
// PDF load Qt; every other command of tessarin-cli starts without it. The module knows nothing of
// the program but the job it is handed: its pages draw through the job's functions, its messages go
// to the caller's messenger, its progress to the caller's function.
inline constexpr const char* kPdfModulDatei = "tessarin-pdf.so";
inline constexpr const char* kPdfModulEinstieg = "tessarin_pdf_schreiben";
using PdfModulEinstieg = bool (*)(const Berichtsauftrag& auftrag, const std::string& pfad,
                                  Messenger& messenger, const Seitenfortschritt& fortschritt);

} // namespace tessarin

// Writes the job as pdfSchreiben does.
extern "C" bool tessarin_pdf_schreiben(const tessarin::Berichtsauftrag& auftrag, const std::string& pfad,
                                       tessarin::Messenger& messenger,
                                       const tessarin::Seitenfortschritt& fortschritt);
