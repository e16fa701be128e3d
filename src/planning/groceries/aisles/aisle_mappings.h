#pragma once
// Learned aisle mappings: the user's aisle choice for an item key wins over the built-in
// detection. The map lives in memory; the store feeds it from its live query over the
// ingredientMappings table (replaceAll) and receives learned choices through
// IngredientMappingWriter, so lookups never touch the store.
#include "recipes/ingredients/line_language.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pantrel::planning {

// One ingredientMappings row. `id` is the store's row id (empty for a row the store has
// not assigned one yet).
struct IngredientMapping {
    QString id;
    QString normalizedName;
    QString displayName;
    QString aisle;

    friend bool operator==(const IngredientMapping&, const IngredientMapping&) = default;
};

// Persistence of learned mappings, implemented by the store.
class IngredientMappingWriter {
public:
    virtual ~IngredientMappingWriter() = default;
    // A key seen for the first time: insert a row.
    virtual void insertMapping(const IngredientMapping& row) = 0;
    // A key already mapped: update the row's aisle and displayName (row.id names it).
    virtual void updateMapping(const IngredientMapping& row) = 0;
};

class AisleMappings {
public:
    // The writer may be null (nothing is persisted) and must outlive this object.
    explicit AisleMappings(IngredientMappingWriter* writer = nullptr);

    // Rebuilds the map from the live rows (call whenever the live query changes). Rows
    // with an empty key are ignored; for a repeated key the last row wins.
    void replaceAll(const QList<IngredientMapping>& rows);

    // The learned aisle for the name's key, else the built-in detection.
    QString lookupAisle(const QString& name) const;
    // The same for a name written in `language`: its key in that language, then its English
    // key (choices learned before names had a language), then detectAisle(name, language).
    QString lookupAisle(const QString& name, recipes::LineLanguage language) const;

    // Remembers the aisle for the name's key. Invalid input (empty or longer than 1000
    // characters) writes nothing and logs "Failed to create ingredient mapping: invalid
    // input". The in-memory map takes the choice at once; the store's next replaceAll
    // confirms it.
    void learnAisle(const QString& name, const QString& aisle);
    // The same, keyed in the name's language.
    void learnAisle(const QString& name, const QString& aisle, recipes::LineLanguage language);

    // The row for a key, or nullptr.
    const IngredientMapping* mappingForKey(const QString& key) const;
    qsizetype size() const { return m_byKey.size(); }

private:
    IngredientMappingWriter* m_writer;
    QHash<QString, IngredientMapping> m_byKey;
};

} // namespace pantrel::planning
