#include "import/ui/import_page_model.h"

#include "frame/core/preference_access.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "import/fetch/fetch_recipe.h"
#include "import/ui/web_recipe_store.h"

#include <QQmlEngine>

namespace pantrel::import {

ImportPageModel::ImportPageModel(QObject* parent) : QObject(parent)
{
    announceTimer_.setInterval(kAnnounceMs);
    connect(&announceTimer_, &QTimer::timeout, this, [this] {
        if (received_) {
            announceTimer_.stop();
            return;
        }
        ++announcements_;
        if (channel_)
            channel_->announceReady();
    });
    timeout_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the message must not come before five seconds.
    timeout_.setTimerType(Qt::PreciseTimer);
    timeout_.setInterval(kTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        if (!received_ && state_ == QStringLiteral("loading"))
            showError(QString::fromUtf8(kNoRecipe));
    });
}

ImportPageModel::~ImportPageModel()
{
    *alive_ = false;
}

frame::Services* ImportPageModel::services()
{
    if (!services_)
        services_ = frame::servicesOf(qmlEngine(this));
    return services_;
}

void ImportPageModel::setUrl(const QString& url)
{
    if (started_ || url_ == url)
        return;
    url_ = url;
    emit urlChanged();
}

void ImportPageModel::componentComplete()
{
    started_ = true;
    if (!url_.isEmpty())
        startFetch();
    else
        startHandshake();
}

void ImportPageModel::startFetch()
{
    frame::Services* s = services();
    if (!s || !s->http) {
        showError(QStringLiteral("Could not extract a recipe from ") + url_);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    fetchRecipeFromUrl(*s->http, url_, [this, alive](std::optional<ExtractedRecipe> recipe) {
        if (alive.expired())
            return;
        if (!recipe) {
            showError(QStringLiteral("Could not extract a recipe from ") + url_);
            return;
        }
        storeRecipe(*recipe, url_);
    });
}

void ImportPageModel::startHandshake()
{
    frame::Services* s = services();
    const QString origins = s && s->prefs && s->prefs->read
                                ? s->prefs->read(QString::fromLatin1(kImportOriginsKey))
                                : QString();
    channel_ = std::make_unique<ImportChannel>(allowedOrigins(origins));
    // Without a companion (or with the port taken) the page simply times out.
    channel_->open(s ? s->importChannelPort : kImportChannelPort);
    connect(channel_.get(), &ImportChannel::recipeReceived, this,
            [this](const IncomingRecipe& incoming) {
                storeRecipe(incoming.recipe, incoming.sourceUrl);
            });
    emit channelChanged();
    ++announcements_;
    channel_->announceReady();
    announceTimer_.start();
    timeout_.start();
}

void ImportPageModel::storeRecipe(const ExtractedRecipe& recipe,
                                  const std::optional<QString>& sourceUrl)
{
    if (received_)
        return;
    received_ = true;
    announceTimer_.stop();
    timeout_.stop();
    frame::Services* s = services();
    const std::optional<QString> id = s ? storeWebRecipe(*s, recipe, sourceUrl) : std::nullopt;
    if (!id) {
        showError(QString::fromUtf8(kSaveFailed));
        return;
    }
    // After the current event: navigating unloads this page.
    if (frame::Router* router = s->router) {
        const QString address = QStringLiteral("/recipes?recipeId=") + *id;
        QTimer::singleShot(0, router, [router, address] { router->navigate(address, true); });
    }
}

void ImportPageModel::showError(const QString& message)
{
    state_ = QStringLiteral("error");
    message_ = message;
    emit stateChanged();
}

} // namespace pantrel::import
