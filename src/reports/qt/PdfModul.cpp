#include "reports/qt/PdfModul.h"

#include "reports/qt/PdfAusgabe.h"
#include "reports/qt/QtAnwendung.h"

extern "C" bool tessarin_pdf_schreiben(const tessarin::Berichtsauftrag& auftrag, const std::string& pfad,
                                       tessarin::Messenger& messenger,
                                       const tessarin::Seitenfortschritt& fortschritt) {
    const tessarin::reports::QtAnwendung qt;
    return tessarin::pdfSchreiben(auftrag, pfad, messenger, fortschritt);
}
