#pragma once
// Values cooking mode computes from a recipe's method and ingredient lines.
#include "recipes/ingredients/line_language.h"

#include <QList>
#include <QString>
#include <optional>

namespace pantrel::recipes {

// A time mentioned in a step; indexes are UTF-16 positions in the step text (end exclusive).
struct StepTimer {
    QString text;
    int seconds = 0;
    qsizetype startIndex = 0;
    qsizetype endIndex = 0;

    friend bool operator==(const StepTimer&, const StepTimer&) = default;
};

struct CookingStep {
    int index = 0;
    QString text;
    QList<StepTimer> timers;
};

// An ingredient named in a step.
struct IngredientMention {
    QString text;
    QString ingredientId;
    QString ingredientName;
    std::optional<double> quantity;
    std::optional<QString> unit;
    LineLanguage language = LineLanguage::English; // the line's, for printing its unit
    bool hasQuantityInStep = false;
    qsizetype startIndex = 0;
    qsizetype endIndex = 0;
};

} // namespace pantrel::recipes
