#pragma once

#include <QObject>
#include <QString>
#include <string>

class QLocalServer;

namespace tessarin {

// One running program per user and data directory. The first start listens on a local socket
// whose name is made of the user and the data directory; a later start with the same name asks
// it to bring its window to the front and ends. Two different data directories run side by side.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::string& dataDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for the data directory of this user.
    static QString serverName(const std::string& dataDir);

    // True when this is the first start: it then listens for later ones. False when another
    // program serves the name; it has been asked to come to the front.
    bool becomeFirst();

signals:
    // A later start asked this program to show its window.
    void activationRequested();

private:
    bool handOver();
    void answerLaterStart();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace tessarin
