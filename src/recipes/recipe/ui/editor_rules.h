#pragma once
// The editor's rules that do not need the store: tag acceptance and suggestions, the image
// dialog's order and the sortOrder exchanges of reordering.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pantrel::recipes {

// True when `tag`, trimmed, is non-empty and not among `existing` (ignoring case).
bool acceptsTag(const QString& tag, const QStringList& existing);

// Library tags not on the recipe (ignoring case); with a blank text the first `limit`, else
// the first `limit` containing the text (ignoring case).
QStringList tagSuggestions(const QStringList& libraryTags, const QStringList& recipeTags,
                           const QString& text, int limit = 10);

struct ImageSlot {
    QString id;
    std::optional<double> sortOrder;
};

// The dialog's order: ascending sortOrder (missing counts as 0), ties by ascending id.
std::vector<ImageSlot> dialogOrder(std::vector<ImageSlot> images);

// One more than the largest present sortOrder, at least 1.
double nextSortOrder(const std::vector<ImageSlot>& images);

struct SortOrderSwap {
    QString firstId;
    double firstSortOrder;
    QString secondId;
    double secondSortOrder;
};

// Moving the image at `from` to `to` (a neighbour) exchanges their sortOrders; an image
// without one counts as its position. Nothing when a position is out of range.
std::optional<SortOrderSwap> swapSortOrders(const std::vector<ImageSlot>& ordered, int from,
                                            int to);

// A source address as the source control shows it: the host name of an absolute address,
// else the text, cut to 25 characters followed by "..." when longer.
QString sourceDisplayText(const QString& url);

// The ingredient editor's text as lines (paragraph and line separators both end a line).
QStringList editorLines(const QString& text);

} // namespace pantrel::recipes
