/*
 * Chooses the aisle for an item name from an in-memory hash of learned rows and falls back on the
 * built-in detection when the name's key has no row. Bulk loads and single learned choices feed
 * the same hash, but only learned choices go on to the writer, after the hash has changed.
 */
#include "planning/aisles/aisle_mappings.h"

#include "planning/aisles/aisle_detection.h"
#include "planning/aisles/item_name_normalizer.h"

#include <QDebug>

namespace pantrel::planning {
namespace {

constexpr qsizetype kMaxTextLength = 1000;

bool acceptable(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxTextLength;
}

} // namespace

AisleMappings::AisleMappings(IngredientMappingWriter* writer) : writer_(writer)
{
}

void AisleMappings::replaceAll(const QList<IngredientMapping>& rows)
{
    // Built aside and then moved in whole: keys missing from `rows` disappear, and a repeated key
    // keeps its last row.
    QHash<QString, IngredientMapping> map;
    map.reserve(rows.size());
    for (const IngredientMapping& row : rows) {
        if (!row.normalizedName.isEmpty())
            map.insert(row.normalizedName, row);
    }
    byKey_ = std::move(map);
}

QString AisleMappings::lookupAisle(const QString& name) const
{
    if (const IngredientMapping* row = mappingForKey(normalizeItemName(name)))
        return row->aisle;
    return detectAisle(name);
}

void AisleMappings::learnAisle(const QString& name, const QString& aisle)
{
    const QString key = normalizeItemName(name);
    if (!acceptable(key) || !acceptable(name) || !acceptable(aisle)) {
        qWarning().noquote() << "Failed to create ingredient mapping: invalid input";
        return;
    }
    auto it = byKey_.find(key);
    if (it != byKey_.end()) {
        // The row's id and key stay as they were; only the aisle and the latest spelling of the
        // name change.
        it->aisle = aisle;
        it->displayName = name;
        if (writer_)
            writer_->updateMapping(*it);
        return;
    }
    // The id is empty because the store has not assigned one at this point.
    const IngredientMapping row{QString(), key, name, aisle};
    byKey_.insert(key, row);
    if (writer_)
        writer_->insertMapping(row);
}

const IngredientMapping* AisleMappings::mappingForKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto it = byKey_.constFind(key);
    return it == byKey_.cend() ? nullptr : &it.value();
}

} // namespace pantrel::planning
