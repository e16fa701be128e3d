#pragma once
// Gathering rows whose item names are similar ("Egg" and "Eggs", "Rice" and "Rice vinegar").
#include "planning/groceries/merging/grocery_types.h"

#include <vector>

namespace pantrel::planning {

// 1 - Levenshtein distance / length of the longer text; 1 for equal texts.
double textSimilarity(QStringView a, QStringView b);

// Whether two keys name the same item: after normalising each once more they are equal,
// one contains the other (the empty key is in every key), or their similarity is >= 0.85.
bool keysAreSimilar(const QString& a, const QString& b);

// The list's rows in row order: by aisle, then item (plain character codes, rows without an
// aisle first); the sort is stable.
std::vector<const GroceryRow*> rowsInRowOrder(const QList<GroceryRow>& rows);

// The language a row's item is written in, decided on its own as a list decides a line
// (recipes::detectLineLanguage: the interface language unless another one's words win).
recipes::LineLanguage itemLanguage(const GroceryRow& row);

struct ItemGroup {
    QString key; // normalised item of the founding row, in its language
    std::vector<const GroceryRow*> rows;
    std::vector<recipes::LineLanguage> languages; // each row's language, as rows
};

// Groups in founding order; rows keep row order inside a group. Each row is keyed in its
// own language.
std::vector<ItemGroup> groupSimilarItems(const std::vector<const GroceryRow*>& orderedRows);

} // namespace pantrel::planning
