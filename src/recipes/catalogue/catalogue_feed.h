#pragma once
// Keeps a RecipeCatalogue in step with the store: one live query of every live recipe with
// its lines, tags and image ids (never image data), and one of the ids of deleted recipes.
// At start a quicker one-off read of the cards' fields preloads the catalogue; the live
// queries start once those cards are shown. Given the store's folder, it also keeps a
// snapshot of the live query there (catalogue_snapshot.h): read at start when it matches
// the store, so the library is whole and searchable before the live query is done, and
// taken again once the library has been quiet for a while after a change.
#include "recipes/catalogue/catalogue.h"
#include "store/query.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

// The live recipes query: id, title, rating, prepTime, cookTime, totalTime, createdAt, method,
// url, and JSON arrays of ingredient lines, tags and image ids, in no set order (the catalogue
// sorts titles itself).
QString liveRecipesSql();
// The same recipes with only what the library's cards draw (no lines, tags, method or url),
// read once at start so the library can show before the full query is done.
QString libraryCardsSql();
QString deletedRecipesSql();

// Above this many recipes touched by one batch (an import, a large sync) the live queries run
// whole again: past it, reading the touched recipes one by one costs about as much.
constexpr int kKeyedRefreshLimit = 500;
// How the two live queries are brought up to date after a batch: only the recipes whose own
// row or lines, tags or images changed are read again.
store::KeyedRefresh liveRecipesRefresh(int limit = kKeyedRefreshLimit);
store::KeyedRefresh deletedRecipesRefresh(int limit = kKeyedRefreshLimit);

// Where the live recipes query's fields are among `columns` (empty when one is missing).
std::vector<int> entryColumns(const QStringList& columns);
// The catalogue entry of one row of the live recipes query (nothing without an id).
std::optional<CatalogueEntry> entryFromRow(const store::Row& row, const std::vector<int>& columns);
// Catalogue entries from the live recipes query's rows.
std::vector<CatalogueEntry> entriesFromRows(const store::QueryRows& rows);

// What turns the catalogue's entries `current` into those of `rows`: the entries that
// differ or are new, and the ids that left. Nothing when that is more than `limit` changes
// (or the rows lack a field): the whole load is cheaper then.
struct CataloguePatch {
    std::vector<CatalogueEntry> upserts;
    QStringList removed;
    // The unchanged recipes' methods (id, method) as the rows hold them: the longest texts,
    // which entries made from the rows share with them.
    std::vector<std::pair<QString, QString>> sameMethods;
};
std::optional<CataloguePatch> diffEntries(const store::QueryRows& rows,
                                          const QHash<QString, CatalogueEntry>& current,
                                          std::size_t limit);

class CatalogueFeed : public QObject {
    Q_OBJECT
public:
    // Starts loading at once; the catalogue fills when the store answers. Batches touching
    // more than keyedRefreshLimit recipes reload the whole library (0: every batch does).
    // With a databaseFolder, the snapshot in that folder is read at start and kept current.
    CatalogueFeed(store::Store& store, RecipeCatalogue& catalogue, QObject* parent = nullptr,
                  int keyedRefreshLimit = kKeyedRefreshLimit, QString databaseFolder = {});
    ~CatalogueFeed() override;

    bool isLoaded() const { return m_loaded; }
    // Whether the first whole library came from the snapshot rather than the live query.
    bool loadedFromSnapshot() const { return m_loadedFromSnapshot; }
    // How long the library stays unchanged before the snapshot is taken again.
    void setSnapshotQuietTime(int ms) { m_snapshotTimer.setInterval(ms); }

signals:
    void loaded();
    // A snapshot was taken, or found current already (with a databaseFolder only).
    void snapshotSaved();

private:
    void onRecipesPatched(const QString& key, const QList<store::QueryPatch>& patches);
    void onDeleted();
    void parse(const store::QueryRows& rows, bool full);
    void subscribe();
    void loadCards();
    void readSnapshot();
    void noteChanged();
    void saveSnapshot();
    void forgetSnapshot();

    store::Store& m_store;
    RecipeCatalogue& m_catalogue;
    store::QueryKey m_cardsKey;
    bool m_cardsRequested = false;
    store::QueryKey m_recipesKey;
    store::QueryKey m_deletedKey;
    std::function<void()> m_unsubscribeRecipes;
    std::function<void()> m_unsubscribeDeleted;
    bool m_loaded = false;
    quint64 m_requested = 0; // the newest parse asked for
    int m_parsesRunning = 0;
    // The recipe id of each row of the live query, as the store holds them: patches name
    // rows by place, and the id that sat there is the one that may have left.
    QStringList m_rowIds;
    QString m_databaseFolder;
    bool m_loadedFromSnapshot = false;
    QTimer m_snapshotTimer;
    bool m_snapshotSaving = false;
    bool m_snapshotAgain = false;
    // Set to stop a snapshot being taken (at shutdown, or when the store's data is replaced).
    std::shared_ptr<std::atomic_bool> m_snapshotCancel = std::make_shared<std::atomic_bool>(false);
    // Reads and takes snapshots, one at a time and in order.
    QThreadPool m_snapshots;
    // One thread, so parses finish in the order they were asked for. Last member: destroyed
    // first, waiting for a running parse.
    QThreadPool m_parser;
};

} // namespace pantrel::recipes
