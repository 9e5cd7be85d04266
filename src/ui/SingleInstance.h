#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QLocalServer;

namespace tessarin {

// One running program per user and data directory. The first start listens on a local socket
// whose name is made of the user and the data directory; a later start with the same name hands
// it the files of its command line, asks it to bring its window to the front and ends. Two
// different data directories run side by side. The socket lies in the user's runtime directory
// where the session has one, and only a peer of the same user is heard.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::string& dataDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket for the data directory of this user: a path in the runtime directory, or a
    // name that Qt places in the temporary directory.
    static QString serverName(const std::string& dataDir);

    // True when this is the first start: it then listens for later ones. False when another
    // program serves the name; it has been handed `files` (absolute paths) and asked to come to
    // the front.
    bool becomeFirst(const std::vector<std::string>& files = {});

signals:
    // A later start asked this program to show its window.
    void activationRequested();
    // A later start was given this file to open; it follows activationRequested.
    void fileHandedOver(const QString& path);

private:
    bool handOver(const std::vector<std::string>& files);
    void answerLaterStart();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace tessarin
