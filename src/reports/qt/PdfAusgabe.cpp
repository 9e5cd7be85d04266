#include "reports/qt/PdfAusgabe.h"

#include "core/messenger/Messenger.h"
#include "core/model/Programmversion.h"
#include "reports/Berichtsauftrag.h"
#include "reports/qt/Druckschleife.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tessarin {

namespace {

constexpr double kRandMm = 5.0;

// A PDF that was cut short (a full disk) lacks the end-of-file mark of its trailer.
bool vollstaendig(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei)
        return false;
    const std::streamoff groesse = datei.tellg();
    const std::streamoff ende = std::min<std::streamoff>(groesse, 32);
    std::string schluss(static_cast<size_t>(ende), '\0');
    datei.seekg(groesse - ende);
    datei.read(schluss.data(), ende);
    return datei && schluss.find("%%EOF") != std::string::npos;
}

bool aufPlatte(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

bool pdfSchreiben(const Berichtsauftrag& auftrag, const std::string& pfad, Messenger& messenger,
                  const Seitenfortschritt& fortschritt) {
    if (auftrag.seiten <= 0) {
        messenger.message("Es gibt keine Seite zu drucken.", Icon::Warning);
        return false;
    }
    const std::string teil = pfad + ".tmp-" + std::to_string(::getpid());
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(teil));
    drucker.setDocName(QString::fromStdString(auftrag.titel));
    drucker.setCreator(
        QString::fromUtf8(kProgrammKennung.data(), static_cast<qsizetype>(kProgrammKennung.size())));
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kRandMm, kRandMm, kRandMm, kRandMm),
                                      QPageLayout::Millimeter));

    QPainter painter;
    if (!painter.begin(&drucker)) {
        std::remove(teil.c_str());
        messenger.message("Die Datei " + pfad + " kann nicht geschrieben werden.", Icon::Error);
        return false;
    }
    const Seitenlauf seiten = seitenDrucken(auftrag, drucker, painter, fortschritt);
    const bool beendet = painter.end();
    if (seiten == Seitenlauf::Datenfehler || seiten == Seitenlauf::Abgebrochen) {
        std::remove(teil.c_str());
        return false;
    }
    std::error_code fehler;
    if (seiten == Seitenlauf::Gezeichnet && beendet && vollstaendig(teil) && aufPlatte(teil)) {
        std::filesystem::rename(teil, pfad, fehler);
        if (!fehler)
            return true;
    }
    std::remove(teil.c_str());
    messenger.message("Die Datei " + pfad + " konnte nicht vollständig geschrieben werden.", Icon::Error);
    return false;
}

} // namespace tessarin
