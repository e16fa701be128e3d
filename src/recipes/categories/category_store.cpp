#include "recipes/categories/category_store.h"

#include "store/store.h"

#include <QDebug>

namespace pantrel::recipes {
namespace {

std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = std::get_if<QString>(&v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

} // namespace

CategoryStore::CategoryStore(store::Store& store, QObject* parent) : QObject(parent), store_(store)
{
    auto categories = store_.createQuery(
        QStringLiteral("SELECT id, name, parentId, sortOrder, color FROM categories "
                       "WHERE isDeleted IS NOT 1 AND name IS NOT NULL"));
    auto links = store_.createQuery(QStringLiteral(
        "SELECT recipeId, categoryId FROM recipeCategories WHERE isDeleted IS NOT 1"));
    if (!categories || !links) {
        qWarning() << "[categories] cannot create their queries";
        return;
    }
    categoriesKey_ = categories.value();
    linksKey_ = links.value();
    unsubscribeCategories_ = store_.subscribeQuery(categoriesKey_, [this] { onCategories(); });
    unsubscribeLinks_ = store_.subscribeQuery(linksKey_, [this] { emit linksChanged(); });
}

CategoryStore::~CategoryStore()
{
    if (unsubscribeCategories_)
        unsubscribeCategories_();
    if (unsubscribeLinks_)
        unsubscribeLinks_();
}

void CategoryStore::onCategories()
{
    std::vector<CategoryRow> rows;
    for (const store::Row& row : store_.getQueryRows(categoriesKey_).rows) {
        if (row.size() < 5)
            continue;
        rows.push_back({optionalText(row[0]).value_or(QString()),
                        optionalText(row[1]).value_or(QString()), optionalText(row[2]),
                        optionalText(row[3]), optionalText(row[4])});
    }
    list_ = recipes::categoryList(std::move(rows));
    tree_ = recipes::categoryTree(list_);
    emit categoriesChanged();
}

QString CategoryStore::createCategory(const QString& name, const std::optional<QString>& parentId)
{
    const store::Values values{
        {QStringLiteral("name"), name},
        {QStringLiteral("parentId"), parentId ? store::Value(*parentId) : store::Value()},
        {QStringLiteral("sortOrder"), store::Value()},
        {QStringLiteral("color"), store::Value()}};
    auto result = store_.insert(QStringLiteral("categories"), values);
    if (!result)
        throw CategoryError("Failed to create category");
    return result.value();
}

void CategoryStore::deleteCategory(const QString& id)
{
    auto result = store_.update(QStringLiteral("categories"),
                                {{QStringLiteral("id"), id}, {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning() << "[categories] delete refused:" << result.error().toString();
}

QStringList CategoryStore::recipesInCategory(const std::optional<QString>& id) const
{
    QStringList ids;
    if (!id || id->isEmpty())
        return ids;
    for (const store::Row& row : store_.getQueryRows(linksKey_).rows) {
        if (row.size() >= 2 && optionalText(row[1]) == *id) {
            if (const auto recipe = optionalText(row[0]))
                ids.append(*recipe);
        }
    }
    return ids;
}

} // namespace pantrel::recipes
