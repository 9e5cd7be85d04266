/*
 * Exports the PDF writer under an unmangled C name that a loader can look up, and passes every
 * argument straight to pdfSchreiben.
 */
#include "reports/qt/PdfModul.h"

#include "reports/qt/PdfAusgabe.h"

extern "C" bool tessarin_pdf_schreiben(const tessarin::Berichtsauftrag& auftrag, const std::string& pfad,
                                       tessarin::Messenger& messenger,
                                       const tessarin::Seitenfortschritt& fortschritt) {
    return tessarin::pdfSchreiben(auftrag, pfad, messenger, fortschritt);
}
