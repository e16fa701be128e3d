#pragma once
#include <QStringList>

namespace pantrel::recipes {

// A word (lower-cased) with its likely singular and plural spellings, so "tomatoes" in a
// step finds the line "2 tomato" and "leaf" finds "bay leaves". The word itself comes first.
QStringList wordVariants(const QString& word);

} // namespace pantrel::recipes
