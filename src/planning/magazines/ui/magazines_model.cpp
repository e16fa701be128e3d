/*
 * Turns the stored and automatic magazines into lists of cards for the page, and answers its
 * requests for previews, recipe pages, creation and deletion. attach() joins the model to the
 * services once; from then on store changes queue a refresh, while catalogue changes after the
 * first full load wait for a two-second tick. refresh() does nothing until the full catalogue and
 * both store queries are there, then rebuilds both lists from one reading of the recipes and
 * signals only when they differ.
 */
#include "planning/magazines/ui/magazines_model.h"

#include "frame/core/preference_access.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "planning/magazines/magazine_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/method/method_html.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlEngine>
#include <QTextDocument>

namespace pantrel::planning {

namespace {

constexpr int kContentsIntervalMs = 2000;
// The preview asks the search for at most this many hits, so its count is bounded by it as well.
constexpr int kPreviewLimit = 100;
constexpr int kPreviewRows = 20;

// The names under which recipePage() hands the layout to the page. The switch has no default, so
// compilers can warn about a new layout left out; the last return serves values outside the enum.
QString layoutName(CollageLayout layout)
{
    switch (layout) {
    case CollageLayout::None:
        return QStringLiteral("none");
    case CollageLayout::Single:
        return QStringLiteral("single");
    case CollageLayout::Pair:
        return QStringLiteral("pair");
    case CollageLayout::LeftThirds:
        return QStringLiteral("leftThirds");
    case CollageLayout::TopSixty:
        return QStringLiteral("topSixty");
    }
    return QStringLiteral("none");
}

// The method as the editor would store it: only the allowed elements survive, so a method
// that arrived by synchronisation cannot make the reader load remote pictures or styles.
QString readOnlyMethodHtml(const QString& html)
{
    if (html.trimmed().isEmpty())
        return {};
    QTextDocument doc;
    recipes::readMethodHtml(doc, html);
    return recipes::writeMethodHtml(doc);
}

} // namespace

MagazinesModel::MagazinesModel(QObject* parent) : QObject(parent)
{
    m_tick.setInterval(kContentsIntervalMs);
    // refresh() clears the flag only once past its guards, so a change met too early is tried
    // again at the next tick.
    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (m_catalogueDirty)
            refresh();
    });
    // The application object receives LanguageChange when a translator comes or goes.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

MagazinesModel::~MagazinesModel() = default;

void MagazinesModel::componentComplete()
{
    // Services attached before completion are kept; otherwise they come from the QML engine.
    if (!m_services)
        attach(frame::servicesOf(qmlEngine(this)));
}

// A filter on the application object sees the events of other objects too, hence the check of
// watched. Before the first refresh there are no names to renew. The base call returns false, so
// the event still reaches its target.
bool MagazinesModel::eventFilter(QObject* watched, QEvent* event)
{
    // The automatic magazines are named in the interface's language.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() &&
        m_ready)
        scheduleRefresh();
    return QObject::eventFilter(watched, event);
}

void MagazinesModel::attach(const frame::Services* services)
{
    // m_services is set only when store and catalogue both exist, so a call that came too early
    // can be repeated, and a second successful one cannot connect everything twice.
    if (m_services || !services || !services->store || !services->catalogue)
        return;
    m_services = services;
    m_catalogue = services->catalogue;
    m_store = std::make_unique<MagazineStore>(*services->store, *m_catalogue);
    // The store's loaded() needs no connection: magazinesChanged() comes with each query's answer,
    // and refresh() itself waits for both.
    connect(m_store.get(), &MagazineStore::magazinesChanged, this,
            &MagazinesModel::scheduleRefresh);
    connect(m_catalogue, &recipes::RecipeCatalogue::changed, this,
            &MagazinesModel::onCatalogueChanged);
    connect(m_catalogue, &recipes::RecipeCatalogue::indexChanged, this, [this] {
        // The index may change many times while it is built; the signal is sent only when
        // readiness flips.
        if (searchReady() != m_lastSearchReady) {
            m_lastSearchReady = searchReady();
            emit searchReadyChanged();
        }
    });
    m_tick.start();
    m_lastSearchReady = searchReady();
    // Answers given during the store's construction would have come before the connections above,
    // so one refresh is asked for here.
    scheduleRefresh();
}

void MagazinesModel::onCatalogueChanged()
{
    if (searchReady() != m_lastSearchReady) {
        m_lastSearchReady = searchReady();
        emit searchReadyChanged();
    }
    // The first full load shows at once; later changes wait for the next tick.
    if (!m_ready && m_catalogue->hasFullLoad())
        scheduleRefresh();
    else
        m_catalogueDirty = true;
}

void MagazinesModel::scheduleRefresh()
{
    // Several changes in one turn of the event loop, such as both queries answering, share a
    // single refresh.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so a change raised while it runs can queue another.
            m_refreshScheduled = false;
            refresh();
        },
        Qt::QueuedConnection);
}

bool MagazinesModel::searchReady() const
{
    return m_catalogue && m_catalogue->hasFullLoad() && !m_catalogue->isIndexing();
}

QStringList MagazinesModel::allTags() const
{
    return m_catalogue ? m_catalogue->allTags() : QStringList();
}

// Takes the first picture of the first recipe that has one: with recipe a lacking pictures and b
// having p and q, the cover is p. Ids the catalogue does not know are passed over.
QString MagazinesModel::coverImageId(const QStringList& recipeIds) const
{
    if (!m_catalogue)
        return {};
    for (const QString& id : recipeIds) {
        const recipes::RecipeSummary* s = m_catalogue->getSummary(id);
        if (s && !s->imageIds.isEmpty())
            return s->imageIds.first();
    }
    return {};
}

void MagazinesModel::refresh()
{
    // The preloaded catalogue lacks lines and tags: contents would be wrong until the full load.
    if (!m_store || !m_catalogue->hasFullLoad() || !m_store->isLoaded())
        return;
    m_catalogueDirty = false;
    // All three kinds of magazine are worked out from this one copy, so their contents agree with
    // each other.
    const std::vector<recipes::RecipeSummary> recipes = m_catalogue->allSummaries();

    // The count is passed apart from the ids because a manual magazine counts its stored items,
    // which can outnumber the recipes found in the catalogue.
    auto card = [this](const QString& key, const QString& id, const QString& name,
                       const QString& description, const QString& kind, int count,
                       const QStringList& ids) {
        return QVariantMap{{QStringLiteral("key"), key},
                           {QStringLiteral("id"), id},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("description"), description},
                           {QStringLiteral("kind"), kind},
                           {QStringLiteral("count"), count},
                           {QStringLiteral("coverImageId"), coverImageId(ids)},
                           {QStringLiteral("recipeIds"), ids}};
    };

    // The automatic magazines bring the per-recipe facts up to date; smart contents are then
    // read from them, and kept while the catalogue and their criteria stay as they are.
    QElapsedTimer timer;
    timer.start();
    // Must come before the smart magazines below: their cached contents cover the recipes of the
    // latest computation.
    const std::vector<AutomaticMagazine> automatic = m_store->automaticMagazines(recipes);
    m_lastAutomaticMs = double(timer.nsecsElapsed()) / 1e6;

    QVariantList stored;
    for (const StoredMagazine& m : m_store->storedMagazines()) {
        if (m.isSmart) {
            const QStringList ids = m_store->cachedSmartMagazineRecipes(m);
            stored.append(card(m.id, m.id, m.name, m.description.value_or(QString()),
                               QStringLiteral("smart"), int(ids.size()), ids));
        } else {
            const QStringList ids = m_store->manualMagazineRecipes(m.id, recipes);
            stored.append(card(m.id, m.id, m.name, m.description.value_or(QString()),
                               QStringLiteral("manual"), m_store->manualItemCount(m.id), ids));
        }
    }

    QVariantList discover;
    // Automatic magazines have no stored id, so the key is built from the name, and the prefix
    // keeps it apart from stored ids. The name is translated, so the key changes with the
    // language.
    for (const AutomaticMagazine& m : automatic)
        discover.append(card(QStringLiteral("auto:") + m.name, QString(), m.name, m.description,
                             QStringLiteral("automatic"), int(m.recipeIds.size()), m.recipeIds));

    // m_ready is set before either signal, so a handler of magazinesChanged() already finds the
    // model ready, and readyChanged() comes when the lists are filled.
    const bool wasReady = m_ready;
    m_ready = true;
    // Comparing whole lists spares the page a rebuild when a refresh finds nothing new.
    if (stored != m_stored || discover != m_discover) {
        m_stored = std::move(stored);
        m_discover = std::move(discover);
        emit magazinesChanged();
    }
    if (!wasReady)
        emit readyChanged();
}

// Returns the new magazine's id, or an empty string when nothing was created. Query " soup ", no
// tags, rating 0 and 30 minutes store only the query "soup" and the time "30 mins".
QString MagazinesModel::createSmartMagazine(const QString& name, const QString& query,
                                            const QStringList& tags, int minRating, int maxMinutes)
{
    if (!m_store)
        return {};
    SmartCriteria criteria;
    if (!query.trimmed().isEmpty())
        criteria.query = query.trimmed();
    criteria.tags = tags;
    if (minRating > 0)
        criteria.minRating = minRating;
    if (maxMinutes > 0)
        criteria.maxTotalTime = QString::number(maxMinutes) + QStringLiteral(" mins");
    // Criteria that impose nothing are refused here, since the store does not check for them.
    if (criteria.isEmpty())
        return {};
    return m_store->createSmartMagazine(name.trimmed(), criteria).value_or(QString());
}

void MagazinesModel::deleteMagazine(const QString& id)
{
    if (m_store && !id.isEmpty())
        m_store->deleteMagazine(id);
}

QVariantMap MagazinesModel::preview(const QString& query, const QStringList& tags, int minRating,
                                    int maxMinutes) const
{
    QVariantMap out{{QStringLiteral("count"), 0},
                    {QStringLiteral("rows"), QVariantList()},
                    {QStringLiteral("more"), 0}};
    if (!m_catalogue)
        return out;
    recipes::SearchOptions options;
    options.query = query.trimmed();
    options.tags = tags;
    options.limit = kPreviewLimit;
    options.suggest = true;
    if (minRating > 0)
        options.minRating = minRating;
    QVariantList rows;
    int count = 0;
    for (const recipes::ScoredSummary& scored : m_catalogue->searchRecipes(options)) {
        const recipes::RecipeSummary& s = scored.summary;
        // The time is checked after the search, so its limit counts hits that are dropped here. 0
        // or less means no time limit.
        if (maxMinutes > 0 && !previewTimeAllows(s, maxMinutes))
            continue;
        ++count;
        if (rows.size() < kPreviewRows)
            rows.append(QVariantMap{
                {QStringLiteral("id"), s.id},
                {QStringLiteral("title"), s.title},
                {QStringLiteral("imageId"), s.imageIds.value(0)},
                {QStringLiteral("tags"), QStringList(s.tags.mid(0, 3)).join(QStringLiteral(", "))},
                {QStringLiteral("rating"), s.rating}});
    }
    out[QStringLiteral("count")] = count;
    out[QStringLiteral("rows")] = rows;
    // With 100 hits of which 30 take too long, count is 70, rows holds 20 and more is 50.
    out[QStringLiteral("more")] = std::max(0, count - kPreviewRows);
    return out;
}

QVariantMap MagazinesModel::recipePage(const QString& recipeId) const
{
    const recipes::RecipeSummary* s = m_catalogue ? m_catalogue->getSummary(recipeId) : nullptr;
    if (!s)
        return {};
    const QString preference =
        m_services && m_services->prefs && m_services->prefs->read
            ? m_services->prefs->read(QStringLiteral("pantrel-measurement-system"))
            : QString();
    const recipes::MeasurementSystem system = recipes::measurementSystemFromPreference(preference);
    const QStringList lines = recipes::displayRecipeLines(s->ingredients, 1, 1, system);
    // Takes the first non-empty text of total, cook and prep time: an empty total with cook "40
    // mins" shows "40 mins". The text is not parsed, so unlike in magazineMinutes() a time of 0 is
    // shown as written.
    const QString time = s->totalTime && !s->totalTime->isEmpty() ? *s->totalTime
                         : s->cookTime && !s->cookTime->isEmpty() ? *s->cookTime
                                                                  : s->prepTime.value_or(QString());
    return QVariantMap{
        {QStringLiteral("id"), s->id},
        {QStringLiteral("title"), s->title},
        {QStringLiteral("rating"), s->rating},
        {QStringLiteral("timeText"), time},
        {QStringLiteral("tags"), QStringList(s->tags.mid(0, 5))},
        {QStringLiteral("ingredients"), lines},
        {QStringLiteral("imageIds"), s->imageIds},
        {QStringLiteral("methodHtml"), readOnlyMethodHtml(s->method)},
        {QStringLiteral("layout"), layoutName(collageLayout(s->title, int(s->imageIds.size())))}};
}

// Opens nothing itself; it only sets the router's recipeId query value.
void MagazinesModel::recipeClicked(const QString& recipeId)
{
    if (m_services && m_services->router && !recipeId.isEmpty())
        m_services->router->setQueryValue(QStringLiteral("recipeId"), recipeId);
}

} // namespace pantrel::planning
