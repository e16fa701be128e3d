/*
 * Resolves an item name to an aisle by trying learned rows first and the built-in detection last.
 * Lookups only read the hash, replaceAll exchanges its whole contents, and learnAisle changes one
 * entry before passing it to the writer. Learning and looking up build their keys with the same
 * normalizer, so a choice is found again under another spelling that gives the same key.
 */
#include "planning/groceries/aisles/aisle_mappings.h"

#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QDebug>

namespace pantrel::planning {
namespace {

constexpr qsizetype kMaxTextLength = 1000;

// Length is counted in UTF-16 units: 1000 pass, 1001 do not.
bool acceptable(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxTextLength;
}

} // namespace

AisleMappings::AisleMappings(IngredientMappingWriter* writer) : m_writer(writer)
{
}

void AisleMappings::replaceAll(const QList<IngredientMapping>& rows)
{
    QHash<QString, IngredientMapping> map;
    map.reserve(rows.size());
    for (const IngredientMapping& row : rows) {
        if (!row.normalizedName.isEmpty())
            map.insert(row.normalizedName, row);
    }
    // The map is replaced, not merged, so an entry learned in memory but absent from `rows` is
    // gone after this.
    m_byKey = std::move(map);
}

QString AisleMappings::lookupAisle(const QString& name) const
{
    if (const IngredientMapping* row = mappingForKey(normalizeItemName(name)))
        return row->aisle;
    return detectAisle(name);
}

QString AisleMappings::lookupAisle(const QString& name, recipes::LineLanguage language) const
{
    if (language == recipes::LineLanguage::English)
        return lookupAisle(name);
    if (const IngredientMapping* row = mappingForKey(normalizeItemName(name, language)))
        return row->aisle;
    // The two keys can differ: the English one drops non-ASCII letters, so "Möhren" becomes
    // "mhren" there, while its German key keeps the folded letter.
    if (const IngredientMapping* row = mappingForKey(normalizeItemName(name)))
        return row->aisle;
    return detectAisle(name, language);
}

void AisleMappings::learnAisle(const QString& name, const QString& aisle)
{
    learnAisle(name, aisle, recipes::LineLanguage::English);
}

void AisleMappings::learnAisle(const QString& name, const QString& aisle,
                               recipes::LineLanguage language)
{
    const QString key = normalizeItemName(name, language);
    // The key is checked as well because a usable name can normalize to nothing: "fresh" is only a
    // stop word in English.
    if (!acceptable(key) || !acceptable(name) || !acceptable(aisle)) {
        qWarning().noquote() << "Failed to create ingredient mapping: invalid input";
        return;
    }
    auto it = m_byKey.find(key);
    if (it != m_byKey.end()) {
        it->aisle = aisle;
        it->displayName = name;
        if (m_writer)
            m_writer->updateMapping(*it);
        return;
    }
    const IngredientMapping row{QString(), key, name, aisle};
    m_byKey.insert(key, row);
    if (m_writer)
        m_writer->insertMapping(row);
}

// The pointer leads into the hash, so use it before the next replaceAll or learnAisle, which can
// move or remove the row.
const IngredientMapping* AisleMappings::mappingForKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto it = m_byKey.constFind(key);
    return it == m_byKey.cend() ? nullptr : &it.value();
}

} // namespace pantrel::planning
