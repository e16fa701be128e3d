/*
 * Holds the recipe editor's decisions on tags, image order, source text and line splitting as
 * plain functions. They keep no state and write nothing; each works out an answer from its
 * arguments and leaves applying it to the caller.
 */
#include "recipes/recipe/ui/editor_rules.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace pantrel::recipes {

namespace {

bool containsIgnoringCase(const QStringList& list, const QString& text)
{
    return std::any_of(list.begin(), list.end(), [&](const QString& item) {
        return item.compare(text, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// " Soup " is refused when "soup" exists. Only the verdict is returned, so the trimmed text is not
// handed back.
bool acceptsTag(const QString& tag, const QStringList& existing)
{
    const QString trimmed = tag.trimmed();
    return !trimmed.isEmpty() && !containsIgnoringCase(existing, trimmed);
}

// Keeps the library's order and skips tags the recipe already has. An empty text matches every
// tag, and a limit of 0 gives an empty list.
QStringList tagSuggestions(const QStringList& libraryTags, const QStringList& recipeTags,
                           const QString& text, int limit)
{
    QStringList out;
    for (const QString& tag : libraryTags) {
        if (out.size() >= limit)
            break;
        if (containsIgnoringCase(recipeTags, tag))
            continue;
        if (!text.isEmpty() && !tag.contains(text, Qt::CaseInsensitive))
            continue;
        out.append(tag);
    }
    return out;
}

// A missing order sorts as 0, and equal orders fall back to the id, so the result does not depend
// on the order of the input.
std::vector<ImageSlot> dialogOrder(std::vector<ImageSlot> images)
{
    std::stable_sort(images.begin(), images.end(), [](const ImageSlot& a, const ImageSlot& b) {
        const double sa = a.sortOrder.value_or(0), sb = b.sortOrder.value_or(0);
        if (sa != sb)
            return sa < sb;
        return a.id < b.id;
    });
    return images;
}

double nextSortOrder(const std::vector<ImageSlot>& images)
{
    std::optional<double> largest;
    for (const ImageSlot& image : images) {
        if (image.sortOrder && (!largest || *image.sortOrder > *largest))
            largest = image.sortOrder;
    }
    // The result is at least 1: no orders or a largest of -3 gives 1, while 2.5 gives 3.5.
    return largest ? std::max(1.0, *largest + 1) : 1.0;
}

std::optional<SortOrderSwap> swapSortOrders(const std::vector<ImageSlot>& ordered, int from, int to)
{
    const int n = int(ordered.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return std::nullopt;
    // An image without an order uses its position instead, so two such images at 0 and 1 receive 1
    // and 0.
    const double fromOrder = ordered[from].sortOrder.value_or(from);
    const double toOrder = ordered[to].sortOrder.value_or(to);
    return SortOrderSwap{ordered[from].id, toOrder, ordered[to].id, fromOrder};
}

QString sourceDisplayText(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid() && !parsed.isRelative() && !parsed.host().isEmpty())
        return parsed.host();
    // Text that is not an absolute address with a host is shown as it stands, cut to 25 characters
    // plus dots when longer.
    return url.size() > 25 ? url.left(25) + QStringLiteral("...") : url;
}

QStringList editorLines(const QString& text)
{
    // A carriage return followed by a newline counts as one break. Empty lines are kept, so "a", a
    // blank line and "b" give three entries.
    static const QRegularExpression separators(QStringLiteral("\\n|\\r\\n?|\\x{2028}|\\x{2029}"));
    return text.split(separators);
}

} // namespace pantrel::recipes
