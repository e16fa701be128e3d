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
    m_announceTimer.setInterval(kAnnounceMs);
    connect(&m_announceTimer, &QTimer::timeout, this, [this] {
        if (m_received) {
            m_announceTimer.stop();
            return;
        }
        ++m_announcements;
        if (m_channel)
            m_channel->announceReady();
    });
    m_timeout.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the message must not come before five seconds.
    m_timeout.setTimerType(Qt::PreciseTimer);
    m_timeout.setInterval(kTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_received && m_state == QStringLiteral("loading"))
            showError(tr(kNoRecipe));
    });
}

ImportPageModel::~ImportPageModel()
{
    *m_alive = false;
}

void ImportPageModel::setIntervals(int announceMs, int timeoutMs)
{
    m_announceTimer.setInterval(announceMs);
    m_timeout.setInterval(timeoutMs);
}

frame::Services* ImportPageModel::services()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

void ImportPageModel::setUrl(const QString& url)
{
    if (m_started || m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void ImportPageModel::componentComplete()
{
    m_started = true;
    if (!m_url.isEmpty())
        startFetch();
    else
        startHandshake();
}

void ImportPageModel::startFetch()
{
    frame::Services* s = services();
    if (!s || !s->http) {
        showError(tr("Could not extract a recipe from %1").arg(m_url));
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    fetchRecipeFromUrl(*s->http, m_url, [this, alive](std::optional<ExtractedRecipe> recipe) {
        if (alive.expired())
            return;
        if (!recipe) {
            showError(tr("Could not extract a recipe from %1").arg(m_url));
            return;
        }
        storeRecipe(*recipe, m_url);
    });
}

void ImportPageModel::startHandshake()
{
    frame::Services* s = services();
    const QString origins = s && s->prefs && s->prefs->read
                                ? s->prefs->read(QString::fromLatin1(kImportOriginsKey))
                                : QString();
    m_channel = std::make_unique<ImportChannel>(allowedOrigins(origins));
    // Without a companion (or with the port taken) the page simply times out.
    m_channel->open(s ? s->importChannelPort : kImportChannelPort);
    connect(m_channel.get(), &ImportChannel::recipeReceived, this,
            [this](const IncomingRecipe& incoming) {
                storeRecipe(incoming.recipe, incoming.sourceUrl);
            });
    emit channelChanged();
    ++m_announcements;
    m_channel->announceReady();
    m_announceTimer.start();
    m_timeout.start();
}

void ImportPageModel::storeRecipe(const ExtractedRecipe& recipe,
                                  const std::optional<QString>& sourceUrl)
{
    if (m_received)
        return;
    m_received = true;
    m_announceTimer.stop();
    m_timeout.stop();
    frame::Services* s = services();
    const std::optional<QString> id = s ? storeWebRecipe(*s, recipe, sourceUrl) : std::nullopt;
    if (!id) {
        showError(tr(kSaveFailed));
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
    m_state = QStringLiteral("error");
    m_message = message;
    emit stateChanged();
}

} // namespace pantrel::import
