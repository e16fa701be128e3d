#pragma once
// Turns an ingredient name into the key that learned aisles and grocery grouping use:
// lower case, no parenthesised remarks or preparation words, singular words, sorted.
#include <QString>

namespace pantrel::planning {

// Returns the key of the name; empty when nothing survives (only stop words, signs or
// parenthesised text).
QString normalizeItemName(const QString& name);

} // namespace pantrel::planning
