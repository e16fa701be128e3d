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
        "No recipe data received. Make sure the Pantrel extension is installed.";
    static constexpr auto kSaveFailed = "Failed to save the recipe.";
    static constexpr int kAnnounceMs = 200;
    static constexpr int kTimeoutMs = 5000;

    explicit ImportPageModel(QObject* parent = nullptr);
    ~ImportPageModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    QString state() const { return state_; }
    QString message() const { return message_; }
    int channelPort() const { return channel_ ? channel_->port() : 0; }

    // How many times readiness was announced (tests watch the announcements go on).
    int announcements() const { return announcements_; }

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

    frame::Services* services_ = nullptr;
    QString url_;
    QString state_ = QStringLiteral("loading");
    QString message_;
    bool started_ = false;
    bool received_ = false;
    int announcements_ = 0;
    std::unique_ptr<ImportChannel> channel_;
    QTimer announceTimer_;
    QTimer timeout_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pantrel::import
