#pragma once
// The in-memory recipe catalogue: every live recipe's summary with its full-text index.
// It is fed the live recipes query's result (and the ids of deleted recipes) and answers
// the library, magazines and recipe pickers without touching the store.
#include "recipes/catalogue/recipe_summary.h"
#include "recipes/catalogue/search_index.h"

#include <QCollator>
#include <QHash>
#include <QObject>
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

class RecipeCatalogue : public QObject {
    Q_OBJECT
public:
    explicit RecipeCatalogue(QObject* parent = nullptr);

    // The whole result of the live recipes query, in its order (by title). Recipes missing
    // from it leave the catalogue; unchanged recipes are not indexed again.
    void setLiveRecipes(std::vector<CatalogueEntry> entries);
    // Recipes known to be deleted leave the catalogue and the index.
    void removeRecipes(const QStringList& ids);

    std::vector<RecipeSummary> allSummaries() const;
    const RecipeSummary* getSummary(const QString& id) const;
    const QStringList& allTags() const { return tags_; }
    std::vector<ScoredSummary> searchRecipes(const SearchOptions& options) const;
    Suggestions suggestRecipes(const QString& text, int count = 5) const;
    const QStringList& recipeIdsByTitle() const { return idsByTitle_; }

    // The library's search: ids matching `query` in any field (every word within one field),
    // or with a blank query the recipes carrying each selected tag in turn; narrowed to
    // recipes carrying one of `selectedTags` exactly when any are given.
    QStringList librarySearch(const QString& query, const QStringList& selectedTags) const;

    const SearchIndex& index() const { return index_; }

signals:
    // Emitted once after every change of the live recipes.
    void changed();

private:
    void rebuildDerived();
    const CatalogueEntry& entryOf(const QString& id) const { return *entries_.constFind(id); }

    QHash<QString, CatalogueEntry> entries_;
    QStringList order_; // catalogue order: the live query's order
    QStringList idsByTitle_;
    QStringList tags_;
    SearchIndex index_;
};

// Title comparison of the library ("alphabetical"): English collation.
QCollator titleCollator();

// Index document of one entry (the fields the catalogue searches).
IndexDocument indexDocumentFor(const CatalogueEntry& entry);

} // namespace pantrel::recipes
