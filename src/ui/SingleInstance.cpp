#include "ui/SingleInstance.h"

#include "app/InstanceRequest.h"
#include "app/InstanceSocketPlace.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <filesystem>
#include <memory>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessarin {

namespace {

constexpr int kTimeoutMs = 2000;
// Room in a socket address for the path, with some to spare.
constexpr qsizetype kMaxSocketPath = 100;

QString userName() {
    if (const passwd* entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

// The credentials of the connected process say for certain who it is.
bool peerIsThisUser(const QLocalSocket& socket) {
    return tessarin::peerIsThisUser(static_cast<int>(socket.socketDescriptor()));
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
    const QString name =
        QStringLiteral("Tessarin-%1-%2").arg(userName(), QString::fromLatin1(hash.toHex().left(16)));
    // Never a bare name: Qt would put it in /tmp, where another user could listen first and
    // receive this user's files. Without a private folder the program runs without the socket.
    const std::optional<std::string> folder = instanceSocketFolder();
    if (!folder)
        return {};
    const QString socketPath = QString::fromStdString(*folder) + QLatin1Char('/') + name;
    return socketPath.toLocal8Bit().size() > kMaxSocketPath ? QString() : socketPath;
}

bool SingleInstance::becomeFirst(const std::vector<std::string>& files) {
    if (m_name.isEmpty())
        return true;
    if (handOver(files))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Either a program started in the same moment now listens, or a program that died left
        // its socket file behind, which nobody answers on.
        if (handOver(files))
            return false;
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answerLaterStart);
    return true;
}

bool SingleInstance::handOver(const std::vector<std::string>& files) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    // A start hands its files only to a program of this same user.
    if (!peerIsThisUser(socket)) {
        socket.abort();
        return false;
    }
    socket.write(QByteArray::fromStdString(encodeInstanceRequest(InstanceRequest{files})));
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::answerLaterStart() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        auto reader = std::make_shared<InstanceRequestReader>();
        auto read = [this, socket, reader] {
            const QByteArray bytes = socket->readAll();
            if (reader->complete() || reader->refused())
                return;
            if (!reader->add(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
                if (reader->refused())
                    socket->abort();
                return;
            }
            socket->disconnectFromServer();
            emit activationRequested();
            for (const std::string& file : reader->request().files)
                emit fileHandedOver(QString::fromStdString(file));
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        // The request may have arrived together with the connection.
        if (socket->bytesAvailable() > 0)
            read();
    }
}

} // namespace tessarin
