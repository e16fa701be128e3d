#pragma once
// The "/import" page: with a `url`, the page is fetched and its recipe stored; without one,
// the page waits for a companion extension on the local channel, announcing its readiness
// every 200 ms, and shows the no-recipe message after 5 s while still listening. At most one
// recipe is stored per visit; a stored recipe replaces the page in the history.
#include "import/channel/import_channel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::import {

class ImportPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged) // loading, error
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    // The local port of the companion channel while it listens, else 0.
    Q_PROPERTY(int channelPort READ channelPort NOTIFY channelChanged)

public:
    static constexpr auto kNoRecipe =
        QT_TR_NOOP("No recipe data received. Make sure the Pantrel extension is installed.");
    static constexpr auto kSaveFailed = QT_TR_NOOP("Failed to save the recipe.");
    static constexpr int kAnnounceMs = 200;
    static constexpr int kTimeoutMs = 5000;

    explicit ImportPageModel(QObject* parent = nullptr);
    ~ImportPageModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString state() const { return m_state; }
    QString message() const { return m_message; }
    int channelPort() const { return m_channel ? m_channel->port() : 0; }

    // How many times readiness was announced (tests watch the announcements go on).
    int announcements() const { return m_announcements; }

    // The announcement's period and the wait for a companion (kAnnounceMs, kTimeoutMs);
    // tests shorten them. A running timer starts over with its new period.
    int announceInterval() const { return m_announceTimer.interval(); }
    int timeoutInterval() const { return m_timeout.interval(); }
    void setIntervals(int announceMs, int timeoutMs);

signals:
    void urlChanged();
    void stateChanged();
    void channelChanged();

private:
    frame::Services* services();
    void startFetch();
    void startHandshake();
    void storeRecipe(const ExtractedRecipe& recipe, const std::optional<QString>& sourceUrl);
    void showError(const QString& message);

    frame::Services* m_services = nullptr;
    QString m_url;
    QString m_state = QStringLiteral("loading");
    QString m_message;
    bool m_started = false;
    bool m_received = false;
    int m_announcements = 0;
    std::unique_ptr<ImportChannel> m_channel;
    QTimer m_announceTimer;
    QTimer m_timeout;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pantrel::import
