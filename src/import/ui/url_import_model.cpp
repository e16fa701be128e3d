#include "import/ui/url_import_model.h"

#include "frame/core/router.h"
#include "frame/core/services.h"
#include "import/fetch/fetch_recipe.h"
#include "import/ui/web_recipe_store.h"

#include <QQmlEngine>
#include <QUrl>

namespace pantrel::import {

bool isImportableAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

UrlImportModel::UrlImportModel(QObject* parent) : QObject(parent)
{
}

UrlImportModel::~UrlImportModel()
{
    ++*m_generation; // a fetch that ends later finds nobody to tell
}

frame::Services* UrlImportModel::services()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

void UrlImportModel::setAddress(const QString& address)
{
    if (m_address == address)
        return;
    m_address = address;
    emit addressChanged();
}

void UrlImportModel::start()
{
    frame::Services* s = services();
    if (m_state != QStringLiteral("idle") || !isValid() || !s || !s->store || !s->http)
        return;
    const QString address = m_address.trimmed();
    m_state = QStringLiteral("fetching");
    emit stateChanged();
    const int generation = ++*m_generation;
    std::weak_ptr<int> current = m_generation;
    fetchRecipeFromUrl(
        *s->http, address,
        [this, s, current, generation, address](std::optional<ExtractedRecipe> recipe) {
            const auto alive = current.lock();
            if (!alive || *alive != generation)
                return;
            if (!recipe) {
                finish(QStringLiteral("error"), {}, {}, tr(kNothingFound));
                return;
            }
            const auto id = storeWebRecipe(*s, *recipe, address);
            if (!id)
                finish(QStringLiteral("error"), {}, {}, tr(kSaveFailed));
            else
                finish(QStringLiteral("success"), recipe->title, *id, {});
        });
}

void UrlImportModel::finish(const QString& state, const QString& title, const QString& id,
                            const QString& message)
{
    m_state = state;
    m_title = title;
    m_recipeId = id;
    m_message = message;
    emit stateChanged();
}

void UrlImportModel::reset()
{
    if (m_state == QStringLiteral("fetching"))
        return;
    finish(QStringLiteral("idle"), {}, {}, {});
    setAddress(QString());
}

void UrlImportModel::openRecipe()
{
    frame::Services* s = services();
    if (m_state != QStringLiteral("success") || !s || !s->router)
        return;
    s->router->navigate(QStringLiteral("/recipes?recipeId=") + m_recipeId, true);
}

} // namespace pantrel::import
