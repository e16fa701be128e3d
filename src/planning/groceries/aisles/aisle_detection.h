#pragma once
// Built-in aisle detection: a table of ingredient names, then keyword rules.
#include <QString>

namespace pantrel::planning {

// Returns one of the default aisle names; never fails ("Miscellaneous" as the fallback).
QString detectAisle(const QString& name);

// Sizes of the built-in tables (the detection depends on their full order).
int builtInAisleNameCount();
int keywordRuleCount();

} // namespace pantrel::planning
