#pragma once
// Deep links on Linux. The desktop file registers the "pantrel" scheme, so the desktop starts
// a new process for each link. The first process listens on a local socket private to the
// user; a later one hands its link to it and exits. The running instance reports every link
// through urlsOpened().
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace pantrel::host {

class DeepLinkService : public QObject {
    Q_OBJECT
public:
    explicit DeepLinkService(QString serverName, QObject* parent = nullptr);
    ~DeepLinkService() override;

    // A socket path derived from the identifier and the user, in the user's runtime folder.
    static QString defaultServerName(const QString& identifier);
    // The launch arguments that are links of `scheme`; the host reads no other argument.
    static QStringList linkArguments(const QStringList& arguments,
                                     const QString& scheme = QStringLiteral("pantrel"));

    // Returns true when this process is the running instance (it then listens and keeps
    // `launchUrls` as the URLs it was opened with). Returns false when another instance
    // took `launchUrls`: the caller should exit.
    bool claimOrForward(const QStringList& launchUrls, int timeoutMs = 2000);

    bool isListening() const;
    void release(); // stops listening (before a restart hands over to a new process)

    // The URLs the application was opened with most recently (the launch URLs at first).
    Q_INVOKABLE QStringList currentUrls() const { return m_current; }

    // Reports links that reached the process another way (open events).
    void openUrls(const QStringList& urls);

signals:
    void urlsOpened(const QStringList& urls);
    void activationRequested(); // a second launch without a link

private:
    bool forward(const QStringList& urls, int timeoutMs);
    bool listen();
    void onConnection();
    void readFrom(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
    QStringList m_current;
};

} // namespace pantrel::host
