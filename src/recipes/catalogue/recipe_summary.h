#pragma once
// One live recipe as the catalogue holds it. Images are referred to by their row ids only:
// their data (a few hundred kilobytes each) is loaded by the image provider when drawn.
#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::recipes {

struct RecipeSummary {
    QString id;
    QString title;
    int rating = 0; // 0 when the row's rating is null
    std::optional<QString> prepTime;
    std::optional<QString> cookTime;
    std::optional<QString> totalTime;
    QString createdAt;
    QStringList tags;        // by tag row creation time
    QStringList ingredients; // by line row creation time
    QStringList imageIds;    // by sortOrder, then creation time; the first is the main image
    QString method;

    bool operator==(const RecipeSummary&) const = default;
};

// What the catalogue is fed per live recipe: the summary plus the indexed source address,
// which the summary does not carry.
struct CatalogueEntry {
    RecipeSummary summary;
    QString url;

    bool operator==(const CatalogueEntry&) const = default;
};

} // namespace pantrel::recipes
