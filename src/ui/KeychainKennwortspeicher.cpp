#include "ui/KeychainKennwortspeicher.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <qt6keychain/keychain.h>

namespace tessarin {
namespace {

const QString kService = QStringLiteral("Tessarin");
const QString kKey = QStringLiteral("Datenbank-Kennwort");
constexpr int kWaitMilliseconds = 10000;

// Runs a keyring job to its end; a keyring that does not answer in time counts as absent.
bool runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setKey(kKey);
    // Never a file beside the settings: a password that cannot go into the keyring stays in memory.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMilliseconds, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

bool KeychainKennwortspeicher::verfuegbar() {
    if (!m_verfuegbar) {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        bool da = bus && *bus;
        if (da) {
            // Reading tells whether the keyring answers at all; a missing entry is an answer.
            QKeychain::ReadPasswordJob job(kService);
            runJob(job);
            da = job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
        }
        m_verfuegbar = da;
    }
    return *m_verfuegbar;
}

std::optional<std::string> KeychainKennwortspeicher::lesen() {
    if (!verfuegbar())
        return std::nullopt;
    QKeychain::ReadPasswordJob job(kService);
    if (!runJob(job))
        return std::nullopt;
    return job.textData().toStdString();
}

bool KeychainKennwortspeicher::schreiben(const std::string& kennwort) {
    if (!verfuegbar())
        return false;
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(QString::fromStdString(kennwort));
    return runJob(job);
}

bool KeychainKennwortspeicher::loeschen() {
    if (!verfuegbar())
        return false;
    QKeychain::DeletePasswordJob job(kService);
    return runJob(job) || job.error() == QKeychain::EntryNotFound;
}

} // namespace tessarin
