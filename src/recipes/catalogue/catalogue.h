#pragma once
// The in-memory recipe catalogue: every live recipe's summary with its full-text index.
// It is fed the live recipes query's result (and the ids of deleted recipes) and answers
// the library, magazines and recipe pickers without touching the store.
#include "recipes/catalogue/recipe_summary.h"
#include "recipes/catalogue/search_index.h"

#include <QCollator>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <optional>
#include <vector>

namespace pantrel::recipes {

struct ScoredSummary {
    RecipeSummary summary;
    std::optional<double> score; // absent for a blank query
};

struct SearchOptions {
    QString query;
    QStringList tags; // keep summaries having at least one of them (case-insensitive)
    int limit = 50;
    bool suggest = true; // allow recipes matching only some words of a multi-word query
    std::optional<int> minRating;
};

struct Suggestions {
    QStringList titles;
    QStringList tags;
};

// Live recipes in the catalogue's own form. Building it is most of the cost of taking in ten
// thousand recipes, so the feed builds it on a worker thread (prepareCatalogueLoad) and the
// GUI thread only compares it with what it had.
// A title's place in the library's alphabetical order: its collation key, then its id.
struct TitleKey {
    QCollatorSortKey key;
    QString id;
};

struct CatalogueLoad {
    QHash<QString, CatalogueEntry> entries;
    std::vector<TitleKey> titleKeys; // every entry, in alphabetical order
    // Each recipe's place in the library's alphabetical order (equal titles share one).
    QHash<QString, int> titleRanks;
    QStringList idsByTitle;        // every distinct id, in catalogue order (recipeIdsByTitle)
    QStringList tags;              // as allTags
    QHash<QString, int> tagCounts; // how many times each tag is carried
};
CatalogueLoad prepareCatalogueLoad(std::vector<CatalogueEntry> entries);

class RecipeCatalogue : public QObject {
    Q_OBJECT
public:
    explicit RecipeCatalogue(QObject* parent = nullptr);
    ~RecipeCatalogue() override;

    // The whole result of the live recipes query, in any order. Recipes missing from it
    // leave the catalogue; unchanged recipes are not indexed again.
    void setLiveRecipes(std::vector<CatalogueEntry> entries);
    void setLiveRecipes(CatalogueLoad load);
    // Recipes known to be deleted leave the catalogue and the index.
    void removeRecipes(const QStringList& ids);
    // A few recipes changed, arrived or left: patched in place, as setLiveRecipes would
    // leave them. Entries equal to what the catalogue holds change nothing.
    void patchRecipes(std::vector<CatalogueEntry> upserts, const QStringList& removed);
    // Before the first setLiveRecipes: the live recipes with only what the library draws
    // (their lines, tags and methods may be missing), so the library can show while the
    // full load is still running. They are not indexed; the full load indexes them. Ignored
    // once the catalogue has had a full load.
    void preloadRecipes(CatalogueLoad load);
    // Methods (id, method) equal to those held take their place, and nothing else changes
    // (nothing is emitted): methods read from the store's rows share those rows' memory.
    void shareMethods(std::vector<std::pair<QString, QString>> methods);
    bool hasFullLoad() const { return m_fullyLoaded; }

    // Large index updates (the first load, a big sync) then run on a worker thread so the
    // GUI thread never waits for them; until one lands, searches answer from the index as
    // it was, and indexChanged follows. Off by default: tools and tests expect the index to
    // be current when a call returns.
    void setBackgroundIndexing(bool on) { m_backgroundIndexing = on; }
    // True while index updates wait for or run on the worker.
    bool isIndexing() const { return m_indexJobRunning || !m_staleIds.empty(); }

    // In catalogue order: by title as the store orders texts, equal titles by id
    // (titleOrderLess), as the live recipes query with `ORDER BY title, id` would list them.
    // Whole loads, patches and loads from the snapshot all keep it.
    std::vector<RecipeSummary> allSummaries() const;
    const RecipeSummary* getSummary(const QString& id) const;
    const QStringList& allTags() const { return m_tags; }
    std::vector<ScoredSummary> searchRecipes(const SearchOptions& options) const;
    // Titles in catalogue order.
    Suggestions suggestRecipes(const QString& text, int count = 5) const;
    // The ids in catalogue order.
    const QStringList& recipeIdsByTitle() const { return m_idsByTitle; }
    // The recipe's place in the library's alphabetical order (titleCollator); recipes with
    // equal titles share it. Absent for a recipe the catalogue does not hold.
    std::optional<int> titleRank(const QString& id) const;

    // The library's search: ids matching `query` in any field (every word within one field),
    // or with a blank query the recipes carrying each selected tag in turn; narrowed to
    // recipes carrying one of `selectedTags` exactly when any are given.
    QStringList librarySearch(const QString& query, const QStringList& selectedTags) const;

    const SearchIndex& index() const { return m_index; }
    // The entries by id (a shared copy: cheap, and readable on another thread).
    QHash<QString, CatalogueEntry> entries() const { return m_entries; }

signals:
    // Emitted once after every change of the live recipes.
    void changed();
    // A background index update landed: searches may answer differently now.
    void indexChanged();

private:
    void take(CatalogueLoad&& load);
    void rebuildTitleRanks();
    // Take a recipe out of (unlist: while m_entries still holds it) or put it into (list:
    // before m_entries holds it) the orders and tags kept beside the entries; m_entries and
    // the index are the caller's.
    void unlist(const RecipeSummary& summary);
    void list(const RecipeSummary& summary);
    qsizetype titlePosition(const QString& title, const QString& id) const;
    void applyIndexOps();
    void finishIndexJob(SearchIndex&& index);
    const CatalogueEntry& entryOf(const QString& id) const { return *m_entries.constFind(id); }

    QHash<QString, CatalogueEntry> m_entries;
    QHash<QString, int> m_titleRanks;
    std::vector<TitleKey> m_titleKeys; // alphabetical order, as m_titleRanks counts it
    QCollator m_collator;
    QStringList m_idsByTitle; // catalogue order
    QStringList m_tags;
    QHash<QString, int> m_tagCounts;
    SearchIndex m_index;
    // Recipes whose index documents must be redone from m_entries (or dropped, when gone).
    std::vector<QString> m_staleIds;
    bool m_fullyLoaded = false; // had a setLiveRecipes: the index follows the entries
    bool m_backgroundIndexing = false;
    bool m_indexJobRunning = false;
    // Last member: destroyed first, waiting for a running index job.
    QThreadPool m_indexThread;
};

// Title comparison of the library ("alphabetical"): English collation.
QCollator titleCollator();

// Catalogue order, the order of `ORDER BY title, id` in the store: titles by code point
// (SQLite's BINARY collation over UTF-8), equal titles by id.
bool titleOrderLess(const QString& titleA, const QString& idA, const QString& titleB,
                    const QString& idB);

// Index document of one entry (the fields the catalogue searches).
IndexDocument indexDocumentFor(const CatalogueEntry& entry);

} // namespace pantrel::recipes
