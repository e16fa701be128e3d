#pragma once
// Grocery rows as stored (one per added line) and the merged items a list shows.
#include "recipes/ingredients/line_language.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::planning {

// One groceryItems row (the columns this engine reads or fills).
struct GroceryRow {
    QString id;
    QString item;
    std::optional<QString> normalizedItem; // written for recipe rows, never read back
    std::optional<QString> quantity;       // "0.5 cup", "2", or none
    std::optional<QString> unit;           // canonical unit
    std::optional<QString> amount;         // the quantity alone, as text
    std::optional<QString> aisle;
    bool isChecked = false;
    std::optional<QString> recipeId;
    std::optional<QString> recipeName;

    friend bool operator==(const GroceryRow&, const GroceryRow&) = default;
};

// The aisle of a name written in a language: the learned mapping, else the built-in
// detection. Callers pass AisleMappings::lookupAisle; the default is the built-in detection
// alone.
using AisleLookup = std::function<QString(const QString& name, recipes::LineLanguage language)>;

struct GrocerySource {
    QString id;
    std::optional<QString> recipeId;
    std::optional<QString> recipeName;
    std::optional<QString> quantity;
};

// One shown item: similar rows merged, never stored.
struct MergedItem {
    QString normalizedItem;
    QString displayName;
    QString aisle;
    QString totalQuantity;
    bool isChecked = false;
    QList<GrocerySource> sources;
};

struct AisleSection {
    QString aisle;
    QList<MergedItem> items;
    int checkedCount = 0; // ticked merged items of the section
};

struct GroceryProgress {
    int checked = 0; // rows of fully ticked merged items
    int total = 0;   // all rows
};

} // namespace pantrel::planning
