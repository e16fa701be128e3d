/*
 * Holds two live store queries, one over categories and one over recipe links, and passes their
 * changes on as signals. Category rows are copied into plain rows, sorted into a list and nested
 * into a tree, and both results are cached for the getters. Links are not cached: their signal
 * announces a change, and the lookup reads the rows on request. Writes go to the store and leave
 * the cached list and tree alone until the category subscription fires.
 */
#include "recipes/categories/category_store.h"

#include "store/store.h"

#include <QDebug>

namespace pantrel::recipes {
namespace {

std::optional<QString> optionalText(const store::Value& v)
{
    // A null or numeric value holds no QString, so it reads as absent instead of throwing.
    const QString* t = std::get_if<QString>(&v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

} // namespace

CategoryStore::CategoryStore(store::Store& store, QObject* parent) : QObject(parent), m_store(store)
{
    auto categories = m_store.createQuery(
        QStringLiteral("SELECT id, name, parentId, sortOrder, color FROM categories "
                       "WHERE isDeleted IS NOT 1 AND name IS NOT NULL"));
    auto links = m_store.createQuery(QStringLiteral(
        "SELECT recipeId, categoryId FROM recipeCategories WHERE isDeleted IS NOT 1"));
    // Returning here leaves both unsubscribe functions empty and the list and tree without rows.
    if (!categories || !links) {
        qWarning() << "[categories] cannot create their queries";
        return;
    }
    m_categoriesKey = categories.value();
    m_linksKey = links.value();
    m_unsubscribeCategories = m_store.subscribeQuery(m_categoriesKey, [this] { onCategories(); });
    m_unsubscribeLinks = m_store.subscribeQuery(m_linksKey, [this] { emit linksChanged(); });
}

CategoryStore::~CategoryStore()
{
    // The callbacks capture this, so they are dropped before the members go. Calling an empty
    // std::function would throw, hence the tests.
    if (m_unsubscribeCategories)
        m_unsubscribeCategories();
    if (m_unsubscribeLinks)
        m_unsubscribeLinks();
}

void CategoryStore::onCategories()
{
    std::vector<CategoryRow> rows;
    for (const store::Row& row : m_store.getQueryRows(m_categoriesKey).rows) {
        if (row.size() < 5)
            continue;
        rows.push_back({optionalText(row[0]).value_or(QString()),
                        optionalText(row[1]).value_or(QString()), optionalText(row[2]),
                        optionalText(row[3]), optionalText(row[4])});
    }
    // The tree takes its sibling order from the list, so the list comes first, and both are in
    // place before listeners are told.
    m_list = recipes::categoryList(std::move(rows));
    m_tree = recipes::categoryTree(m_list);
    emit categoriesChanged();
}

QString CategoryStore::createCategory(const QString& name, const std::optional<QString>& parentId)
{
    const store::Values values{
        {QStringLiteral("name"), name},
        {QStringLiteral("parentId"), parentId ? store::Value(*parentId) : store::Value()},
        {QStringLiteral("sortOrder"), store::Value()},
        {QStringLiteral("color"), store::Value()}};
    auto result = m_store.insert(QStringLiteral("categories"), values);
    if (!result)
        throw CategoryError(tr("Failed to create category").toStdString());
    return result.value();
}

void CategoryStore::deleteCategory(const QString& id)
{
    auto result = m_store.update(QStringLiteral("categories"),
                                 {{QStringLiteral("id"), id}, {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning() << "[categories] delete refused:" << result.error().toString();
}

QStringList CategoryStore::recipesInCategory(const std::optional<QString>& id) const
{
    QStringList ids;
    if (!id || id->isEmpty())
        return ids;
    for (const store::Row& row : m_store.getQueryRows(m_linksKey).rows) {
        // A link whose category is null compares unequal to the id and is passed over.
        if (row.size() >= 2 && optionalText(row[1]) == *id) {
            if (const auto recipe = optionalText(row[0]))
                ids.append(*recipe);
        }
    }
    return ids;
}

} // namespace pantrel::recipes
