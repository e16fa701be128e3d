#pragma once
// Keeps a RecipeCatalogue in step with the store: one live query of every live recipe with
// its lines, tags and image ids (never image data), and one of the ids of deleted recipes.
// At start a quicker one-off read of the cards' fields preloads the catalogue; the live
// queries start once those cards are shown.
#include "recipes/catalogue/catalogue.h"
#include "store/query.h"

#include <QObject>
#include <QThreadPool>
#include <functional>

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

// Catalogue entries from the live recipes query's rows.
std::vector<CatalogueEntry> entriesFromRows(const store::QueryRows& rows);

class CatalogueFeed : public QObject {
    Q_OBJECT
public:
    // Starts loading at once; the catalogue fills when the store answers. Batches touching
    // more than keyedRefreshLimit recipes reload the whole library (0: every batch does).
    CatalogueFeed(store::Store& store, RecipeCatalogue& catalogue, QObject* parent = nullptr,
                  int keyedRefreshLimit = kKeyedRefreshLimit);
    ~CatalogueFeed() override;

    bool isLoaded() const { return loaded_; }

signals:
    void loaded();

private:
    void onRecipesPatched(const QString& key, const QList<store::QueryPatch>& patches);
    void onDeleted();
    void parse(const store::QueryRows& rows, bool full);
    void subscribe();

    store::Store& store_;
    RecipeCatalogue& catalogue_;
    store::QueryKey recipesKey_;
    store::QueryKey deletedKey_;
    std::function<void()> unsubscribeRecipes_;
    std::function<void()> unsubscribeDeleted_;
    bool loaded_ = false;
    quint64 requested_ = 0; // the newest parse asked for
    int parsesRunning_ = 0;
    // The recipe id of each row of the live query, as the store holds them: patches name
    // rows by place, and the id that sat there is the one that may have left.
    QStringList rowIds_;
    // One thread, so parses finish in the order they were asked for. Last member: destroyed
    // first, waiting for a running parse.
    QThreadPool parser_;
};

} // namespace pantrel::recipes
