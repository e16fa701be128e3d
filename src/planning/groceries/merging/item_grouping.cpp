/*
 * Gathers rows that name the same thing into groups, tolerating small spelling differences. Rows
 * are first put in a fixed order, then each gets a language, a normalised key in that language,
 * and a place in the first group whose founding key is similar enough. Because the first match
 * wins and later members do not widen a group, the outcome depends on the row order, so
 * rowsInRowOrder should run before groupSimilarItems. Groups hold pointers to the caller's rows,
 * which must outlive them.
 */
#include "planning/groceries/merging/item_grouping.h"

#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace pantrel::planning {
namespace {

constexpr double kSimilarEnough = 0.85;

// Levenshtein distance, giving up (returning limit + 1) once it must exceed limit.
int boundedLevenshtein(QStringView a, QStringView b, int limit)
{
    // The distance is at least the difference in length, so this rejects hopeless pairs without
    // building the table.
    if (std::abs(int(a.size() - b.size())) > limit)
        return limit + 1;
    std::vector<int> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // One row stands in for the whole table: diagonal saves the value from the previous row
        // and column before it is overwritten.
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
            best = std::min(best, row[size_t(j)]);
        }
        // The smallest value of a row never drops in later rows, so once it passes the limit the
        // final distance must too.
        if (best > limit)
            return limit + 1;
    }
    return row[size_t(b.size())];
}

// `part` inside `whole` as whole words ("zwiebel" in "rote zwiebel", not in
// "fruhlingszwiebel").
bool containsWords(const QString& whole, const QString& part)
{
    if (part.isEmpty())
        return false;
    // The search resumes one character on, because a hit inside a longer word may be followed by
    // one that stands alone.
    for (qsizetype at = whole.indexOf(part); at >= 0; at = whole.indexOf(part, at + 1)) {
        const qsizetype end = at + part.size();
        if ((at == 0 || whole.at(at - 1) == u' ') && (end == whole.size() || whole.at(end) == u' '))
            return true;
    }
    return false;
}

// English keys merge when one contains the other anywhere, as they always have; keys of the
// other languages only on whole words, because German and Dutch write compounds as one word
// ("Frühlingszwiebel" is not "Zwiebel", "Weizenmehl" holds no "Ei").
bool similarNormalised(const QString& a, const QString& b, bool wholeWordsOnly = false)
{
    if (a == b)
        return true;
    if (wholeWordsOnly ? containsWords(a, b) || containsWords(b, a)
                       : a.contains(b) || b.contains(a))
        return true;
    // Two empty keys were equal above, so longer is at least 1 and the division below is sound.
    // The limit is floored: 6 characters allow 0 edits, 7 allow 1 and 20 allow 3. The tiny addend
    // keeps a product meant to be whole from being floored one too low.
    const qsizetype longer = std::max(a.size(), b.size());
    // similarity >= 0.85 means distance <= 0.15 x longer.
    const int limit = int(std::floor((1.0 - kSimilarEnough) * double(longer) + 1e-9));
    const int distance = boundedLevenshtein(a, b, limit);
    return distance <= limit && 1.0 - double(distance) / double(longer) >= kSimilarEnough;
}

} // namespace

double textSimilarity(QStringView a, QStringView b)
{
    if (a == b)
        return 1.0;
    // The limit is the longer length, which no distance can exceed, so the early exit never
    // falsifies the result. "egg" and "eggs" give 1 - 1/4 = 0.75.
    const qsizetype longer = std::max(a.size(), b.size());
    const int distance = boundedLevenshtein(a, b, int(longer));
    return 1.0 - double(distance) / double(longer);
}

bool keysAreSimilar(const QString& a, const QString& b)
{
    return similarNormalised(normalizeItemName(a), normalizeItemName(b));
}

// Rows added from one recipe are read as that recipe's lines are: the language decided over
// all of them ("Salz" in a German recipe is German); typed rows each on their own.
QHash<const GroceryRow*, recipes::LineLanguage>
rowLanguages(const std::vector<const GroceryRow*>& rows)
{
    QHash<const GroceryRow*, recipes::LineLanguage> languages;
    QHash<QString, std::vector<const GroceryRow*>> byRecipe;
    QHash<QString, recipes::LineLanguage> typed; // lists repeat their items
    for (const GroceryRow* row : rows) {
        if (row->recipeId && !row->recipeId->isEmpty()) {
            byRecipe[*row->recipeId].push_back(row);
            continue;
        }
        auto known = typed.constFind(row->item);
        if (known == typed.cend())
            known = typed.insert(row->item, recipes::detectLineLanguage(row->item));
        languages.insert(row, known.value());
    }
    for (const auto& recipeRows : std::as_const(byRecipe)) {
        QStringList lines;
        lines.reserve(qsizetype(recipeRows.size()));
        for (const GroceryRow* row : recipeRows)
            lines.append(row->item);
        // The result is matched to the rows by index, so lines must keep the order of recipeRows.
        const std::vector<recipes::LineLanguage> decided = recipes::recipeLineLanguages(lines);
        for (size_t i = 0; i < recipeRows.size(); ++i)
            languages.insert(recipeRows[i], decided[i]);
    }
    return languages;
}

std::vector<const GroceryRow*> rowsInRowOrder(const QList<GroceryRow>& rows)
{
    // The pointers refer to elements of rows, so the list must not be changed or destroyed while
    // they are in use.
    std::vector<const GroceryRow*> ordered;
    ordered.reserve(size_t(rows.size()));
    for (const GroceryRow& row : rows)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](const GroceryRow* a, const GroceryRow* b) {
        const QStringView aisleA = a->aisle ? QStringView(*a->aisle) : QStringView();
        const QStringView aisleB = b->aisle ? QStringView(*b->aisle) : QStringView();
        if (aisleA != aisleB)
            return aisleA < aisleB;
        return QStringView(a->item) < QStringView(b->item);
    });
    return ordered;
}

std::vector<ItemGroup> groupSimilarItems(const std::vector<const GroceryRow*>& orderedRows)
{
    std::vector<ItemGroup> groups;
    std::vector<QString> normalisedGroupKeys; // each group's key normalised once more
    QHash<QString, size_t> groupOfKey;
    const QHash<const GroceryRow*, recipes::LineLanguage> languages = rowLanguages(orderedRows);
    for (const GroceryRow* row : orderedRows) {
        const recipes::LineLanguage language = languages.value(row);
        const QString key = normalizeItemName(row->item, language);
        // groupOfKey holds each key met so far, including those that joined another key's group,
        // so repeated items skip the comparison with all groups.
        if (const auto it = groupOfKey.constFind(key); it != groupOfKey.cend()) {
            groups[it.value()].rows.push_back(row);
            groups[it.value()].languages.push_back(language);
            continue;
        }
        const QString normalised = normalizeItemName(key, language);
        size_t target = groups.size();
        for (size_t g = 0; g < groups.size(); ++g) {
            // The substring rule needs English on both sides; the group's side is judged by its
            // founding row, which is present because a group gets a row as soon as it is made.
            const bool wholeWords = language != recipes::LineLanguage::English ||
                                    groups[g].languages.front() != recipes::LineLanguage::English;
            if (similarNormalised(normalised, normalisedGroupKeys[g], wholeWords)) {
                target = g;
                break;
            }
        }
        if (target == groups.size()) {
            groups.push_back({key, {}, {}});
            normalisedGroupKeys.push_back(normalised);
        }
        groups[target].rows.push_back(row);
        groups[target].languages.push_back(language);
        groupOfKey.insert(key, target);
    }
    return groups;
}

} // namespace pantrel::planning
