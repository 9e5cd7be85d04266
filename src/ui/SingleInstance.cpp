#include "ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace tessarin {

namespace {

const QByteArray kRaise = "raise\n";
constexpr int kTimeoutMs = 2000;

QString userName() {
    if (const passwd* entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

} // namespace

SingleInstance::SingleInstance(const std::string& dataDir, QObject* parent)
    : QObject(parent), m_name(serverName(dataDir)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const std::string& dataDir) {
    // The same directory reached by another path is the same directory; the path is hashed, as a
    // socket name has room for little more than a hundred characters.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dataDir, error);
    const std::string path = error ? dataDir : canonical.string();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha1);
    return QStringLiteral("Tessarin-%1-%2").arg(userName(), QString::fromLatin1(hash.toHex().left(16)));
}

bool SingleInstance::becomeFirst() {
    if (handOver())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Either a program started in the same moment now listens, or a program that died left
        // its socket file behind, which nobody answers on.
        if (handOver())
            return false;
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answerLaterStart);
    return true;
}

bool SingleInstance::handOver() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::answerLaterStart() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(kRaise.trimmed()))
                emit activationRequested();
        });
        // The request may have arrived together with the connection.
        if (socket->bytesAvailable() > 0 && socket->readAll().contains(kRaise.trimmed()))
            emit activationRequested();
    }
}

} // namespace tessarin
