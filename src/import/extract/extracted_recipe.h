#pragma once
// The record every web-based import path hands to insertion: what a page says about one
// recipe, with times and yield already turned into display text.
#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::import {

struct ExtractedRecipe {
    QString title;
    std::optional<QString> description;
    QStringList images; // page order; references kept as the page wrote them
    std::optional<QString> prepTime;
    std::optional<QString> cookTime;
    std::optional<QString> totalTime;
    std::optional<QString> servings;
    QStringList ingredients;
    QString instructions; // method markup
    QStringList categories;
    double rating = 0;                // 0 to 10 scale, not clamped
    std::optional<QString> nutrition; // schema.org nutrition as one short text

    // A page that gives its name or description as a list: extraction passes it on, and
    // insertion refuses the record as it would refuse a title that is not text.
    bool nonTextName = false;
};

} // namespace pantrel::import
