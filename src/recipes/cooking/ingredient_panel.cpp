/*
 * Sorts a recipe's ingredient lines by where the method text first mentions them, and keeps a
 * chosen number of servings beside the recipe's own. The sorting is a free function without state
 * that returns indexes, so the caller's lines stay where they are. The servings object takes its
 * number from text once, is then stepped up or down by one, and its ratio decides whether a line
 * passes unchanged or is scaled.
 */
#include "recipes/cooking/ingredient_panel.h"

#include "recipes/ingredients/scaling.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <vector>

namespace pantrel::recipes {

QList<int> ingredientPanelOrder(const QString& methodHtml, const QStringList& parsedNames)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Each tag becomes a space, not nothing, so that "salt</li><li>pepper" does not read as
    // "saltpepper".
    QString method = methodHtml.toLower();
    method.replace(tag, QStringLiteral(" "));

    std::vector<std::pair<qsizetype, int>> positions;
    for (int i = 0; i < parsedNames.size(); ++i) {
        const QString name = parsedNames[i].toLower();
        qsizetype position = LLONG_MAX;
        if (name.size() > 1) {
            const qsizetype found = method.indexOf(name);
            if (found >= 0) {
                position = found;
            } else {
                // Words are tried in the order of the name, not of the method: "olive oil" in
                // "heat oil, add olives" gets 14, where "olive" starts, not 5.
                for (const QString& word : name.split(spaces, Qt::SkipEmptyParts)) {
                    if (word.size() <= 2)
                        continue;
                    const qsizetype at = method.indexOf(word);
                    if (at >= 0) {
                        position = at;
                        break;
                    }
                }
            }
        }
        positions.emplace_back(position, i);
    }
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> order;
    for (const auto& [position, index] : positions)
        order.append(index);
    return order;
}

ServingsControl::ServingsControl(const QString& servingsText)
{
    m_recipeServings = parseServings(servingsText).value_or(0);
    m_chosen = m_recipeServings;
}

void ServingsControl::decrease()
{
    if (isScalable() && m_chosen > 1)
        --m_chosen;
}

void ServingsControl::increase()
{
    if (isScalable() && m_chosen < INT_MAX)
        ++m_chosen;
}

double ServingsControl::ratio() const
{
    // Returning here avoids a division by 0 and gives exactly 1.0, which displayLine compares with
    // ==. Choosing 6 for a recipe of 4 gives 1.5.
    if (!isScalable() || m_chosen == m_recipeServings)
        return 1.0;
    return double(m_chosen) / double(m_recipeServings);
}

QString ServingsControl::displayLine(const QString& line) const
{
    if (ratio() == 1.0)
        return line;
    return scaleIngredientLine(line, m_recipeServings, m_chosen);
}

} // namespace pantrel::recipes
