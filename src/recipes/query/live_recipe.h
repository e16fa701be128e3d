#pragma once
// Which recipes the other features may show: the recipes feature owns the rules, the others
// build their SQL from these pieces. A live recipe is a `recipes` row that is not deleted and
// has a title. Columns merge one by one, so a recipe can arrive from another device before
// its title does; until then the library, menus, magazines and grocery lists all leave it
// out alike. A meal plan is the one reader that keeps it: a scheduled meal stays until it is
// removed or its recipe deleted, and shows "Unknown Recipe" while the title is missing.
#include <QString>
#include <QStringView>

namespace pantrel::recipes {

// The condition on the recipes row called `alias`.
inline QString liveRecipeCondition(QStringView alias = u"r")
{
    return QStringLiteral("%1.isDeleted IS NOT 1 AND %1.title IS NOT NULL").arg(alias);
}

// Joins the live recipe whose id is `idColumn` as `alias`; rows of other recipes drop out.
inline QString joinLiveRecipe(QStringView idColumn, QStringView alias = u"r")
{
    return QStringLiteral("JOIN recipes %1 ON %1.id = %2 AND %3")
        .arg(alias, idColumn, liveRecipeCondition(alias));
}

// True when `idColumn` names a live recipe (for rows that only point at one).
inline QString isLiveRecipe(QStringView idColumn)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM recipes lr WHERE lr.id = %1 AND %2)")
        .arg(idColumn, liveRecipeCondition(u"lr"));
}

// The recipe of a scheduled meal: any recipe that is not deleted, titled or not.
inline QString scheduledRecipeCondition(QStringView alias = u"r")
{
    return QStringLiteral("%1.isDeleted IS NOT 1").arg(alias);
}

inline QString joinScheduledRecipe(QStringView idColumn, QStringView alias = u"r")
{
    return QStringLiteral("JOIN recipes %1 ON %1.id = %2 AND %3")
        .arg(alias, idColumn, scheduledRecipeCondition(alias));
}

} // namespace pantrel::recipes
