#include "recipes/catalogue/catalogue_feed.h"

#include "base/background_thread.h"
#include "recipes/catalogue/catalogue_snapshot.h"
#include "recipes/query/live_recipe.h"
#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace pantrel::recipes {
namespace {

const QString* textOf(const store::Value& v)
{
    return std::get_if<QString>(&v);
}

std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = textOf(v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

QStringList jsonTexts(const store::Value& v)
{
    QStringList out;
    const QString* t = textOf(v);
    if (!t)
        return out;
    const QJsonArray array = QJsonDocument::fromJson(t->toUtf8()).array();
    for (const QJsonValue& item : array) {
        if (item.isString())
            out.append(item.toString());
    }
    return out;
}

// One list per recipe from a child table, in the order its rows were written: by createdAt,
// then (rows of one batch share the millisecond) by the insert's timestamp in the history.
// `stamp` is that timestamp: joined from the stamps table for every recipe, or looked up
// row by row when only a few recipes are read.
QString orderedListSql(const QString& name, const QString& table, const QString& parent,
                       const QString& item, const QString& where, const QString& order,
                       bool narrowed)
{
    const QString stamp = narrowed ? QStringLiteral("creation_stamp('%1', x.id)").arg(table)
                                   : QStringLiteral("s.stamp");
    const QString join = narrowed ? QString()
                                  : QStringLiteral("LEFT JOIN stamps s ON s.tbl = '%1' AND "
                                                   "s.rowId = x.id ")
                                        .arg(table);
    // A few recipes: their rows are found through the store's index on the parent column
    // (see liveRecipesRefresh). All of them: the table is read in its own order and sorted,
    // never by walking that index for the partition order, which would read each row (and
    // an image's pages) out of order: ten seconds instead of tens of milliseconds. The unary
    // plus keeps the index out (NOT INDEXED does not for tables without rowid).
    const QString partition =
        narrowed ? QStringLiteral("x.%1").arg(parent) : QStringLiteral("+x.%1").arg(parent);
    const QString scope =
        narrowed ? QStringLiteral(" AND x.%1 IN (SELECT id FROM keys)").arg(parent) : QString();
    return QStringLiteral(
               "%1 AS (SELECT parent, items FROM (SELECT x.%3 AS parent, "
               "  json_group_array(x.%4) OVER w AS items, row_number() OVER w AS n "
               "  FROM %2 x %7"
               "  WHERE %5%8 AND x.isDeleted IS NOT 1 WINDOW w AS (PARTITION BY %10 "
               "  ORDER BY %6x.createdAt, %9, x.id "
               "  ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) WHERE n = 1)")
        .arg(name, table, parent, item, where, order, join, scope, stamp, partition);
}

// The insert timestamps of the rows of `tables` (a quoted SQL list), from one walk of the
// history index, joined to data rows by id text.
QString stampsSql(const QString& tables)
{
    return QStringLiteral("stamps AS MATERIALIZED (SELECT \"table\" AS tbl, "
                          "  CAST(row_id_text(id) AS TEXT) AS rowId, min(timestamp) AS stamp "
                          "  FROM store_history WHERE ownerId = store_owner() "
                          "  AND \"table\" IN (%1) AND \"column\" = 'createdAt' "
                          "  GROUP BY \"table\", id)")
        .arg(tables);
}

// The library holds the person's own live recipes: the copies a shared space carries for its
// planned meals stay out of it.
QString libraryCondition()
{
    return liveRecipeCondition() + QStringLiteral(" AND r.ownerId = row_id_text(store_owner())");
}

QString imageListsSql(bool narrowed)
{
    return orderedListSql(QStringLiteral("imageLists"), QStringLiteral("images"),
                          QStringLiteral("relationId"), QStringLiteral("id"),
                          QStringLiteral("x.relation = 'recipes' AND typeof(x.image) <> 'null'"),
                          QStringLiteral("x.sortOrder, "), narrowed);
}

// The live recipes query, whole or narrowed to the recipes whose ids ?1 lists (a JSON array).
QString recipesSql(bool narrowed)
{
    // Each child table is read once, in its own order, and grouped per recipe (a subquery
    // per recipe would look its rows up ten thousand times). The window orders each list; its first
    // row per recipe carries the whole list. Only the ids of images are read, and typeof() keeps
    // SQLite from loading their data. No ORDER BY: the catalogue sorts titles itself, and sorting
    // these wide rows costs more than the rest of the query.
    const QString head = narrowed
                             ? QStringLiteral("keys AS (SELECT value AS id FROM json_each(?1))")
                             : stampsSql(QStringLiteral("'ingredients', 'recipeTags', 'images'"));
    const QString from =
        narrowed ? QStringLiteral("keys k JOIN recipes r ON r.ownerId = row_id_text(store_owner()) "
                                  "AND r.id = k.id")
                 : QStringLiteral("recipes r");
    return QStringLiteral(
               "WITH %1, %2, %3, %4 "
               "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
               "r.method, r.url, coalesce(l.items, '[]') AS ingredients, "
               "coalesce(t.items, '[]') AS tags, coalesce(i.items, '[]') AS images "
               "FROM %6 LEFT JOIN lines l ON l.parent = r.id "
               "LEFT JOIN tagLists t ON t.parent = r.id "
               "LEFT JOIN imageLists i ON i.parent = r.id WHERE %5")
        .arg(head,
             orderedListSql(QStringLiteral("lines"), QStringLiteral("ingredients"),
                            QStringLiteral("recipeId"), QStringLiteral("item"),
                            QStringLiteral("x.item IS NOT NULL"), QString(), narrowed),
             orderedListSql(QStringLiteral("tagLists"), QStringLiteral("recipeTags"),
                            QStringLiteral("recipeId"), QStringLiteral("tag"),
                            QStringLiteral("x.tag IS NOT NULL"), QString(), narrowed),
             imageListsSql(narrowed), libraryCondition(), from);
}

// The recipes a changed row of a child table belongs to: every parent its history names,
// so a row moved to another recipe refreshes the one it left as well. The history's
// timestamps are found through its index by row (covering), then each value by its key:
// asked for the value directly, SQLite walks every history row of the owner instead, the
// images' data included (hundreds of milliseconds per batch during an import).
QString parentsFromHistorySql(const QString& table, const QString& parent)
{
    return QStringLiteral("SELECT DISTINCT CAST(h.value AS TEXT) FROM json_each(?1) j "
                          "JOIN store_history t ON t.ownerId = store_owner() AND "
                          "t.\"table\" = '%1' AND t.id = row_id_bytes(j.value) AND "
                          "t.\"column\" = '%2' "
                          "JOIN store_history h ON h.ownerId = t.ownerId AND "
                          "h.timestamp = t.timestamp AND h.\"table\" = t.\"table\" AND "
                          "h.id = t.id AND h.\"column\" = t.\"column\"")
        .arg(table, parent);
}

// How long the full query waits after the preloaded cards are shown.
constexpr int kPicturesFirstMs = 150;
// How long the library stays unchanged before its snapshot is taken: an import or a sync
// changes it many times in a row, and each snapshot runs the whole query once.
constexpr int kSnapshotQuietMs = 20000;

} // namespace

QString liveRecipesSql()
{
    return recipesSql(false);
}

store::KeyedRefresh liveRecipesRefresh(int limit)
{
    store::KeyedRefresh refresh;
    refresh.keyColumn = QStringLiteral("id");
    refresh.keyedSql = recipesSql(true);
    refresh.tables = {
        {QStringLiteral("recipes"), QString()},
        {QStringLiteral("ingredients"),
         parentsFromHistorySql(QStringLiteral("ingredients"), QStringLiteral("recipeId"))},
        {QStringLiteral("recipeTags"),
         parentsFromHistorySql(QStringLiteral("recipeTags"), QStringLiteral("recipeId"))},
        {QStringLiteral("images"),
         parentsFromHistorySql(QStringLiteral("images"), QStringLiteral("relationId"))},
    };
    refresh.maxKeys = limit;
    refresh.indexed = {{QStringLiteral("ingredients"), QStringLiteral("recipeId")},
                       {QStringLiteral("recipeTags"), QStringLiteral("recipeId")},
                       {QStringLiteral("images"), QStringLiteral("relationId")}};
    return refresh;
}

store::KeyedRefresh deletedRecipesRefresh(int limit)
{
    store::KeyedRefresh refresh;
    refresh.keyColumn = QStringLiteral("id");
    refresh.keyedSql = QStringLiteral(
        "SELECT id FROM recipes WHERE ownerId = row_id_text(store_owner()) AND id IN "
        "(SELECT value FROM json_each(?1)) AND isDeleted = 1");
    refresh.tables = {{QStringLiteral("recipes"), QString()}};
    refresh.maxKeys = limit;
    return refresh;
}

QString libraryCardsSql()
{
    // The same live recipes and image lists, without the columns only search needs: the
    // lines, tags and methods are most of what the full query reads and sorts.
    return QStringLiteral(
               "WITH %1, %2 "
               "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
               "NULL AS method, NULL AS url, '[]' AS ingredients, '[]' AS tags, "
               "coalesce(i.items, '[]') AS images "
               "FROM recipes r LEFT JOIN imageLists i ON i.parent = r.id WHERE %3")
        .arg(stampsSql(QStringLiteral("'images'")), imageListsSql(false), libraryCondition());
}

QString deletedRecipesSql()
{
    return QStringLiteral(
        "SELECT id FROM recipes WHERE ownerId = row_id_text(store_owner()) AND isDeleted = 1");
}

std::vector<int> entryColumns(const QStringList& columns)
{
    static const QStringList names{"id",       "title",       "rating",    "prepTime",
                                   "cookTime", "totalTime",   "createdAt", "method",
                                   "url",      "ingredients", "tags",      "images"};
    std::vector<int> col;
    for (const QString& n : names) {
        col.push_back(int(columns.indexOf(n)));
        if (col.back() < 0)
            return {};
    }
    return col;
}

std::optional<CatalogueEntry> entryFromRow(const store::Row& row, const std::vector<int>& col)
{
    auto at = [&](int field) -> const store::Value& { return row[std::size_t(col[field])]; };
    CatalogueEntry e;
    RecipeSummary& s = e.summary;
    s.id = textOf(at(0)) ? *textOf(at(0)) : QString();
    if (s.id.isEmpty())
        return std::nullopt;
    s.title = textOf(at(1)) ? *textOf(at(1)) : QString();
    if (const double* rating = std::get_if<double>(&at(2)))
        s.rating = int(*rating);
    s.prepTime = optionalText(at(3));
    s.cookTime = optionalText(at(4));
    s.totalTime = optionalText(at(5));
    s.createdAt = optionalText(at(6)).value_or(QString());
    s.method = optionalText(at(7)).value_or(QString());
    e.url = optionalText(at(8)).value_or(QString());
    s.ingredients = jsonTexts(at(9));
    s.tags = jsonTexts(at(10));
    s.imageIds = jsonTexts(at(11));
    return e;
}

std::vector<CatalogueEntry> entriesFromRows(const store::QueryRows& rows)
{
    const std::vector<int> col = entryColumns(rows.columns);
    if (col.empty())
        return {};
    std::vector<CatalogueEntry> out;
    out.reserve(rows.rows.size());
    for (const store::Row& row : rows.rows)
        if (auto entry = entryFromRow(row, col))
            out.push_back(std::move(*entry));
    return out;
}

std::optional<CataloguePatch> diffEntries(const store::QueryRows& rows,
                                          const QHash<QString, CatalogueEntry>& current,
                                          std::size_t limit)
{
    const std::vector<int> col = entryColumns(rows.columns);
    if (col.empty())
        return std::nullopt;
    CataloguePatch patch;
    QSet<QString> seen;
    seen.reserve(rows.rows.size());
    for (const store::Row& row : rows.rows) {
        auto entry = entryFromRow(row, col);
        // A repeated id counts once, in its first row (as prepareCatalogueLoad takes it).
        if (!entry || seen.contains(entry->summary.id))
            continue;
        seen.insert(entry->summary.id);
        const auto held = current.constFind(entry->summary.id);
        if (held != current.constEnd() && *held == *entry) {
            patch.sameMethods.emplace_back(entry->summary.id, entry->summary.method);
            continue;
        }
        if (patch.upserts.size() >= limit)
            return std::nullopt;
        patch.upserts.push_back(std::move(*entry));
    }
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (seen.contains(it.key()))
            continue;
        if (patch.upserts.size() + std::size_t(patch.removed.size()) >= limit)
            return std::nullopt;
        patch.removed.append(it.key());
    }
    return patch;
}

CatalogueFeed::CatalogueFeed(store::Store& store, RecipeCatalogue& catalogue, QObject* parent,
                             int keyedRefreshLimit, QString databaseFolder)
    : QObject(parent), m_store(store), m_catalogue(catalogue),
      m_databaseFolder(std::move(databaseFolder))
{
    m_parser.setMaxThreadCount(1);
    m_snapshots.setMaxThreadCount(1);
    m_snapshotTimer.setSingleShot(true);
    m_snapshotTimer.setInterval(kSnapshotQuietMs);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &CatalogueFeed::saveSnapshot);
    auto cards = m_store.createQuery(libraryCardsSql());
    auto recipes = m_store.createQuery(liveRecipesSql());
    auto deleted = m_store.createQuery(deletedRecipesSql());
    if (!cards || !recipes || !deleted) {
        qWarning() << "[catalogue] cannot create its queries";
        return;
    }
    m_cardsKey = cards.value();
    m_recipesKey = recipes.value();
    m_deletedKey = deleted.value();
    if (keyedRefreshLimit > 0 &&
        (!m_store.setKeyedRefresh(m_recipesKey, liveRecipesRefresh(keyedRefreshLimit)) ||
         !m_store.setKeyedRefresh(m_deletedKey, deletedRecipesRefresh(keyedRefreshLimit))))
        qWarning() << "[catalogue] its queries cannot be refreshed by key";
    connect(&m_store, &store::Store::queryPatched, this, &CatalogueFeed::onRecipesPatched);
    if (m_databaseFolder.isEmpty()) {
        loadCards();
    } else {
        connect(&m_store, &store::Store::reloadRequested, this, &CatalogueFeed::forgetSnapshot);
        readSnapshot();
    }
}

void CatalogueFeed::loadCards()
{
    if (m_cardsRequested)
        return;
    m_cardsRequested = true;
    // The cards go first. The full query follows once they are shown (see parse), so that
    // the store's worker reads the first screen's pictures before the full query keeps it
    // busy for a second or more.
    m_store.loadQuery(m_cardsKey,
                      [this, guard = QPointer<CatalogueFeed>(this)](const store::QueryRows& rows) {
                          if (!guard)
                              return;
                          m_store.releaseQuery(m_cardsKey);
                          if (rows.rows.isEmpty())
                              subscribe();
                          else
                              parse(rows, false);
                      });
}

void CatalogueFeed::subscribe()
{
    if (m_unsubscribeRecipes)
        return;
    // The rows come through queryPatched (onRecipesPatched): the patches say what changed.
    m_unsubscribeRecipes = m_store.subscribeQuery(m_recipesKey, [] {});
    m_unsubscribeDeleted = m_store.subscribeQuery(m_deletedKey, [this] { onDeleted(); });
    // Another feed over the same store may have loaded the query already: no patch comes
    // for rows that are there, so they are taken as they stand.
    if (m_store.isQueryLoaded(m_recipesKey))
        onRecipesPatched(m_recipesKey,
                         {store::QueryPatch{store::QueryPatch::Kind::ReplaceAll, 0, {}}});
}

CatalogueFeed::~CatalogueFeed()
{
    m_snapshotCancel->store(true);
    if (m_unsubscribeRecipes)
        m_unsubscribeRecipes();
    if (m_unsubscribeDeleted)
        m_unsubscribeDeleted();
}

void CatalogueFeed::onRecipesPatched(const QString& key, const QList<store::QueryPatch>& patches)
{
    if (key != m_recipesKey || !m_unsubscribeRecipes)
        return;
    const store::QueryRows& rows = m_store.getQueryRows(m_recipesKey);
    const int idColumn = rows.columnIndex(QStringLiteral("id"));
    auto idOf = [idColumn](const store::Row& row) {
        const QString* id = idColumn >= 0 ? textOf(row[size_t(idColumn)]) : nullptr;
        return id ? *id : QString();
    };
    const bool whole = std::any_of(patches.begin(), patches.end(), [](const auto& p) {
        return p.kind == store::QueryPatch::Kind::ReplaceAll;
    });
    // A parse still running was made from rows without these patches, and it would undo
    // them when it lands: a new one from the current rows takes its place.
    if (whole || m_parsesRunning > 0 || idColumn < 0) {
        m_rowIds.clear();
        m_rowIds.reserve(rows.rows.size());
        for (const store::Row& row : rows.rows)
            m_rowIds.append(idOf(row));
        parse(rows, true);
        return;
    }
    store::QueryRows changed;
    changed.columns = rows.columns;
    QStringList left;
    QSet<QString> arrived;
    for (const store::QueryPatch& patch : patches) {
        switch (patch.kind) {
        case store::QueryPatch::Kind::ReplaceAt:
            if (patch.index < 0 || patch.index >= m_rowIds.size() || patch.rows.isEmpty())
                break;
            left.append(m_rowIds[patch.index]);
            m_rowIds[patch.index] = idOf(patch.rows.front());
            arrived.insert(m_rowIds[patch.index]);
            changed.rows.append(patch.rows.front());
            break;
        case store::QueryPatch::Kind::Append:
            for (const store::Row& row : patch.rows) {
                m_rowIds.append(idOf(row));
                arrived.insert(m_rowIds.back());
                changed.rows.append(row);
            }
            break;
        case store::QueryPatch::Kind::RemoveLast:
            for (int i = 0; i < patch.index && !m_rowIds.isEmpty(); ++i)
                left.append(m_rowIds.takeLast());
            break;
        case store::QueryPatch::Kind::ReplaceAll:
            break;
        }
    }
    QStringList removed;
    for (const QString& id : std::as_const(left))
        if (!arrived.contains(id))
            removed.append(id);
    m_catalogue.patchRecipes(entriesFromRows(changed), removed);
    noteChanged();
}

void CatalogueFeed::parse(const store::QueryRows& rows, bool full)
{
    // Turning ten thousand rows into the catalogue's form (their lists are JSON, and titles
    // need collation keys) is left to a worker thread; only the newest result is applied,
    // so an older one never undoes a newer one. Once the catalogue is whole, a whole result
    // is first compared with it there, and only what differs is built and patched in: a
    // second copy of every entry would be built for nothing, and patched entries keep
    // their index documents.
    const quint64 sequence = ++m_requested;
    ++m_parsesRunning;
    auto copy = std::make_shared<store::QueryRows>(rows);
    auto held = full && m_catalogue.hasFullLoad()
                    ? std::make_shared<QHash<QString, CatalogueEntry>>(m_catalogue.entries())
                    : nullptr;
    m_parser.start([this, copy, held, sequence, full]() mutable {
        std::shared_ptr<CataloguePatch> patch;
        if (held) {
            if (auto diff = diffEntries(*copy, *held, std::size_t(kKeyedRefreshLimit)))
                patch = std::make_shared<CataloguePatch>(std::move(*diff));
        }
        std::shared_ptr<CatalogueLoad> load;
        if (!patch)
            load = std::make_shared<CatalogueLoad>(prepareCatalogueLoad(entriesFromRows(*copy)));
        // Let go of the shared copies before the result lands: the GUI thread changing the
        // catalogue or the rows while one is still held here would copy them whole.
        held.reset();
        copy.reset();
        QMetaObject::invokeMethod(
            this,
            [this, load, patch, sequence, full] {
                --m_parsesRunning;
                if (sequence != m_requested)
                    return;
                if (!full) {
                    m_catalogue.preloadRecipes(std::move(*load));
                    // Time for the cards just made to ask for their pictures.
                    QTimer::singleShot(kPicturesFirstMs, this, &CatalogueFeed::subscribe);
                    return;
                }
                if (patch) {
                    // Entries from a snapshot hold texts of their own, which the store's
                    // rows hold as well.
                    m_catalogue.shareMethods(std::move(patch->sameMethods));
                    m_catalogue.patchRecipes(std::move(patch->upserts), patch->removed);
                } else
                    m_catalogue.setLiveRecipes(std::move(*load));
                const bool first = !m_loaded;
                m_loaded = true;
                noteChanged();
                if (first)
                    emit loaded();
            },
            Qt::QueuedConnection);
    });
}

void CatalogueFeed::onDeleted()
{
    QStringList ids;
    for (const store::Row& row : m_store.getQueryRows(m_deletedKey).rows) {
        if (!row.empty())
            if (const QString* id = textOf(row[0]))
                ids.append(*id);
    }
    m_catalogue.removeRecipes(ids);
    noteChanged();
}

void CatalogueFeed::readSnapshot()
{
    // On a thread of its own, and before anything else: a current snapshot stands in for
    // the cards' query as well (the live query still runs, and then changes only what
    // differs: nothing, normally). Without one the cards go first, as ever.
    m_snapshots.start([this, folder = m_databaseFolder] {
        SnapshotReader reader(folder);
        const bool current = reader.isCurrent();
        if (!current) {
            QMetaObject::invokeMethod(this, &CatalogueFeed::loadCards, Qt::QueuedConnection);
            return;
        }
        std::shared_ptr<CatalogueLoad> load;
        if (auto entries = reader.readEntries())
            load = std::make_shared<CatalogueLoad>(prepareCatalogueLoad(std::move(*entries)));
        QMetaObject::invokeMethod(
            this,
            [this, load] {
                if (!load) {
                    loadCards();
                    return;
                }
                if (m_loaded)
                    return;
                m_loadedFromSnapshot = true;
                m_catalogue.setLiveRecipes(std::move(*load));
                m_loaded = true;
                emit loaded();
                // As after the cards: the first screen's pictures, then the live query.
                QTimer::singleShot(kPicturesFirstMs, this, &CatalogueFeed::subscribe);
            },
            Qt::QueuedConnection);
    });
}

void CatalogueFeed::noteChanged()
{
    if (!m_databaseFolder.isEmpty() && m_loaded)
        m_snapshotTimer.start();
}

void CatalogueFeed::saveSnapshot()
{
    if (m_snapshotSaving) {
        m_snapshotAgain = true;
        return;
    }
    m_snapshotSaving = true;
    m_snapshots.start([this, folder = m_databaseFolder, cancel = m_snapshotCancel] {
        base::yieldToTheInterface();
        const SnapshotWrite written = writeCatalogueSnapshot(folder, *cancel);
        QMetaObject::invokeMethod(
            this,
            [this, written] {
                m_snapshotSaving = false;
                if (m_snapshotAgain) {
                    m_snapshotAgain = false;
                    m_snapshotTimer.start();
                }
                if (written == SnapshotWrite::Written || written == SnapshotWrite::AlreadyCurrent)
                    emit snapshotSaved();
            },
            Qt::QueuedConnection);
    });
}

void CatalogueFeed::forgetSnapshot()
{
    // The store's data was reset or replaced: a snapshot being taken is of the data that
    // went, and the file must not outlive it. Removed after any running task, in order.
    m_snapshotCancel->store(true);
    m_snapshotCancel = std::make_shared<std::atomic_bool>(false);
    m_snapshotTimer.stop();
    m_snapshots.start([folder = m_databaseFolder] { removeCatalogueSnapshot(folder); });
}

} // namespace pantrel::recipes
