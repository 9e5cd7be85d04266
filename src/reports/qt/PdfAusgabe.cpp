/*
 * Writes a report job to a temporary PDF through PdfDokument. Logos reach the document as RGB
 * rasters decoded by Qt. The file replaces the target only after it ends with its end-of-file mark
 * and has been synced to disk. Every failure removes the temporary file and returns false. It also
 * sends a message to the messenger, except when page data cannot be read or progress stops the
 * job.
 */
#include "reports/qt/PdfAusgabe.h"

#include "core/messenger/Messenger.h"
#include "core/model/Programmversion.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CDib.h"
#include "reports/pdf/PdfDokument.h"
#include "reports/qt/DibBild.h"

#include <QImage>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tessarin {

namespace {

// A PDF that was cut short (a full disk) lacks the end-of-file mark of its trailer.
bool vollstaendig(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei)
        return false;
    const std::streamoff groesse = datei.tellg();
    // Reads at most the last 32 bytes. An empty file gives an empty tail and so counts as
    // incomplete.
    const std::streamoff ende = std::min<std::streamoff>(groesse, 32);
    std::string schluss(static_cast<size_t>(ende), '\0');
    datei.seekg(groesse - ende);
    datei.read(schluss.data(), ende);
    return datei && schluss.find("%%EOF") != std::string::npos;
}

bool aufPlatte(const std::string& pfad) {
    // The file is opened again only to fsync it, so its bytes are on disk before the rename. A
    // failed fsync or a failed close counts as not written.
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Qt's reader decodes every kind of bitmap a logo may be.
std::optional<reports::pdf::Rasterbild> raster(const CDib& dib) {
    const QImage bild = dibBild(dib).convertToFormat(QImage::Format_RGB888);
    if (bild.isNull())
        return std::nullopt;
    reports::pdf::Rasterbild r{bild.width(), bild.height(), {}};
    // Rows are copied at width × 3 bytes because Qt pads each scan line to four bytes. A 5-pixel
    // row holds 15 data bytes in 16.
    const size_t zeile = static_cast<size_t>(bild.width()) * 3;
    r.rgb.reserve(zeile * static_cast<size_t>(bild.height()));
    for (int y = 0; y < bild.height(); ++y)
        r.rgb.insert(r.rgb.end(), bild.constScanLine(y), bild.constScanLine(y) + zeile);
    return r;
}

} // namespace

bool pdfSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger,
                  const Seitenfortschritt& fortschritt) {
    if (auftrag.seiten <= 0) {
        messenger.message("Es gibt keine Seite zu drucken.", Icon::Warning);
        return false;
    }
    // The process id keeps two processes that write the same target from sharing one temporary
    // file.
    const std::string teil = pfad + ".tmp-" + std::to_string(::getpid());
    bool vollendet = false;
    {
        // The document exists only inside this block, so it is gone before the file is checked and
        // renamed below.
        reports::pdf::PdfDokument dokument(teil, {auftrag.titel, std::string(kProgrammKennung)}, raster);
        if (!dokument.fehlerfrei()) {
            std::remove(teil.c_str());
            messenger.message("Die Datei " + pfad + " kann nicht geschrieben werden.", Icon::Error);
            return false;
        }
        const reports::Rect bereich = reports::pdf::PdfDokument::druckbereich(auftrag.einheit);
        for (int seite = 1; seite <= auftrag.seiten; ++seite) {
            const bool gelesen = auftrag.seite(dokument.seiteBeginnen(auftrag.einheit), bereich, seite);
            // seiteBeenden runs even after a page failed, before the file is removed.
            dokument.seiteBeenden();
            if (!gelesen || (fortschritt && !fortschritt(seite, auftrag.seiten))) {
                std::remove(teil.c_str());
                return false;
            }
        }
        vollendet = dokument.abschliessen();
        // A missing font fails the whole job, even when abschliessen succeeded.
        if (!dokument.fehlendeSchriften().empty()) {
            std::remove(teil.c_str());
            messenger.message("Die Schrift " + dokument.fehlendeSchriften().front() +
                                  " ist nicht installiert; die Datei " + pfad + " wurde nicht geschrieben.",
                              Icon::Error);
            return false;
        }
    }
    std::error_code fehler;
    // The file is synced only after it has proved complete. A failed rename falls through to
    // removal and the error message.
    if (vollendet && vollstaendig(teil) && aufPlatte(teil)) {
        std::filesystem::rename(teil, pfad, fehler);
        if (!fehler)
            return true;
    }
    std::remove(teil.c_str());
    messenger.message("Die Datei " + pfad + " konnte nicht vollständig geschrieben werden.", Icon::Error);
    return false;
}

} // namespace tessarin
