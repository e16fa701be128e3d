#pragma once
// One recipe as a Paprika export holds it, mapped to this application's field names and
// rating scale. Insertion (not the reader) validates titles and methods.
#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::import {

struct ArchiveRecipe {
    std::optional<QString> title;
    std::optional<QString> directions;
    double rating = 0; // doubled: Paprika rates 0 to 5
    std::optional<QString> sourceUrl;
    std::optional<QString> prepTime;
    std::optional<QString> cookTime;
    std::optional<QString> totalTime;
    QStringList ingredients;
    QStringList categories;
    std::optional<QString> imageData; // base64 JPEG
    std::optional<QString> description;
    std::optional<QString> servings;
    // The cook's own notes, trimmed, with line feeds for line ends; a difficulty given apart
    // follows as a last line "Difficulty: <value>", after a blank line when there are notes.
    std::optional<QString> notes;
    std::optional<QString> nutrition; // the nutritional information, in the same form
};

} // namespace pantrel::import
