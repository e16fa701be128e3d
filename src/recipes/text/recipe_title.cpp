#include "recipe_title.h"

#include "text_patterns.h"

namespace pantrel::recipes {

QString trimRecipeWord(const QString& title)
{
    // The separator is required after a leading "recipe" ("Recipe Pancakes" is a title) but
    // optional before a trailing one ("Easy Pancake Recipe", "Pancakesrecipe").
    static const QRegularExpression leading =
        detail::compileTextPattern(R"(^recipe\s*[-:–—]\s*)", true);
    static const QRegularExpression trailing =
        detail::compileTextPattern(R"(\s*[-:–—]?\s*recipe\s*\z)", true);
    const QString trimmed = title.trimmed();
    QString result = trimmed;
    result.remove(leading);
    result.remove(trailing);
    result = result.trimmed();
    return result.isEmpty() ? trimmed : result;
}

} // namespace pantrel::recipes
