#pragma once
// Finding the recipe's ingredients named in a step: whole names and phrases first, then
// single words and near spellings that point to exactly one ingredient.
#include "recipes/cooking/cooking_types.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace pantrel::recipes {

struct ParsedIngredient;

// One ingredient line as the mention finder needs it.
struct MentionSource {
    QString ingredientId; // the ingredients row
    QString name;         // parsed name
    std::optional<double> quantity;
    std::optional<QString> unit;
    LineLanguage language = LineLanguage::English;
};

// From a parsed line (name, quantity, unit).
MentionSource mentionSource(const QString& ingredientId, const ParsedIngredient& parsed);

// Built once per recipe (patterns compiled, variants computed), then used for every step.
// It memoises near-spelling results between steps, so one instance serves one thread.
class MentionDetector {
public:
    explicit MentionDetector(const QList<MentionSource>& ingredients);

    // Mentions in the step, ordered by position.
    QList<IngredientMention> detect(const QString& stepText) const;

private:
    struct Ingredient {
        MentionSource source;
        QStringList coreTokens;
        QStringList fuzzyVariants; // variants of core tokens longer than 2 letters
    };
    struct Pattern {
        int ingredient;
        qsizetype length;
        QRegularExpression expression;
    };
    struct Span {
        qsizetype start;
        qsizetype end;
    };

    int fuzzyOwner(const QString& lowerWord) const;

    std::vector<Ingredient> m_ingredients;
    std::vector<Pattern> m_patterns;            // longest text first
    QHash<QString, QList<int>> m_variantOwners; // variant -> ingredients having it
    mutable QHash<QString, int> m_fuzzyMemo;    // lower word -> owner or -1
};

// One-off form of MentionDetector.
QList<IngredientMention> detectIngredientMentions(const QString& stepText,
                                                  const QList<MentionSource>& ingredients);

// The words that carry no meaning for matching ("chopped", "fresh", "the", ...).
bool isFillerWord(QStringView lowerWord);
// Pans, tools and surfaces: a single word next to one of these is not an ingredient.
bool isCookwareWord(QStringView lowerWord);

// Whether the text just before a mention states an amount ("2 ", "½ cup of the ").
bool hasQuantityBefore(QStringView textBefore);

} // namespace pantrel::recipes
