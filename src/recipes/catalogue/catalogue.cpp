#include "recipes/catalogue/catalogue.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace pantrel::recipes {

QCollator titleCollator()
{
    // The interface is English: titles sort the same way whatever the machine's locale.
    return QCollator(QLocale(QLocale::English, QLocale::UnitedStates));
}

IndexDocument indexDocumentFor(const CatalogueEntry& entry)
{
    const RecipeSummary& s = entry.summary;
    return IndexDocument{s.title,
                         s.method,
                         entry.url,
                         s.prepTime.value_or(QString()),
                         s.cookTime.value_or(QString()),
                         s.totalTime.value_or(QString()),
                         s.tags,
                         s.ingredients};
}

namespace {

bool sameIndexedText(const CatalogueEntry& a, const CatalogueEntry& b)
{
    return a.url == b.url && a.summary.title == b.summary.title &&
           a.summary.method == b.summary.method && a.summary.prepTime == b.summary.prepTime &&
           a.summary.cookTime == b.summary.cookTime && a.summary.totalTime == b.summary.totalTime &&
           a.summary.tags == b.summary.tags && a.summary.ingredients == b.summary.ingredients;
}

bool hasTagIgnoringCase(const RecipeSummary& s, const QStringList& tags)
{
    for (const QString& t : s.tags) {
        for (const QString& wanted : tags) {
            if (t.compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

RecipeCatalogue::RecipeCatalogue(QObject* parent) : QObject(parent)
{
}

void RecipeCatalogue::setLiveRecipes(std::vector<CatalogueEntry> entries)
{
    QSet<QString> live;
    QStringList order;
    order.reserve(qsizetype(entries.size()));
    for (CatalogueEntry& e : entries) {
        const QString id = e.summary.id;
        if (live.contains(id))
            continue;
        live.insert(id);
        order.append(id);
        auto existing = entries_.find(id);
        if (existing == entries_.end()) {
            index_.setDocument(id, indexDocumentFor(e));
            entries_.insert(id, std::move(e));
        } else if (!(existing.value() == e)) {
            if (!sameIndexedText(existing.value(), e))
                index_.setDocument(id, indexDocumentFor(e));
            existing.value() = std::move(e);
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!live.contains(it.key())) {
            index_.remove(it.key());
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    order_ = std::move(order);
    rebuildDerived();
    emit changed();
}

void RecipeCatalogue::removeRecipes(const QStringList& ids)
{
    bool any = false;
    for (const QString& id : ids) {
        if (entries_.remove(id) > 0) {
            index_.remove(id);
            order_.removeOne(id);
            any = true;
        }
    }
    if (any) {
        rebuildDerived();
        emit changed();
    }
}

void RecipeCatalogue::rebuildDerived()
{
    idsByTitle_ = order_;
    // Titles compare as the store orders texts (by code point); ids break ties so the order
    // never depends on hash order.
    std::stable_sort(idsByTitle_.begin(), idsByTitle_.end(),
                     [this](const QString& a, const QString& b) {
                         const QString& ta = entryOf(a).summary.title;
                         const QString& tb = entryOf(b).summary.title;
                         if (ta != tb)
                             return ta < tb;
                         return a < b;
                     });
    QSet<QString> seen;
    QStringList tags;
    for (const auto& e : entries_) {
        for (const QString& t : e.summary.tags) {
            if (!seen.contains(t)) {
                seen.insert(t);
                tags.append(t);
            }
        }
    }
    std::sort(tags.begin(), tags.end());
    tags_ = std::move(tags);
}

std::vector<RecipeSummary> RecipeCatalogue::allSummaries() const
{
    std::vector<RecipeSummary> out;
    out.reserve(std::size_t(order_.size()));
    for (const QString& id : order_)
        out.push_back(entryOf(id).summary);
    return out;
}

const RecipeSummary* RecipeCatalogue::getSummary(const QString& id) const
{
    const auto it = entries_.constFind(id);
    return it == entries_.constEnd() ? nullptr : &it.value().summary;
}

std::vector<ScoredSummary> RecipeCatalogue::searchRecipes(const SearchOptions& options) const
{
    // Filter and order pointers first: summaries carry whole methods, so only the kept
    // ones are copied.
    struct Candidate {
        const RecipeSummary* summary;
        std::optional<double> score;
    };
    std::vector<Candidate> found;
    if (options.query.trimmed().isEmpty()) {
        for (const QString& id : order_)
            found.push_back({&entryOf(id).summary, std::nullopt});
    } else {
        for (const SearchHit& hit : index_.search(options.query, options.suggest)) {
            if (const RecipeSummary* s = getSummary(hit.id))
                found.push_back({s, hit.score});
        }
    }
    std::erase_if(found, [&](const Candidate& c) {
        if (!options.tags.isEmpty() && !hasTagIgnoringCase(*c.summary, options.tags))
            return true;
        return options.minRating && c.summary->rating < *options.minRating;
    });
    const QCollator collator = titleCollator();
    std::stable_sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.score && b.score)
            return *a.score > *b.score;
        return collator.compare(a.summary->title, b.summary->title) < 0;
    });
    if (options.limit >= 0 && found.size() > std::size_t(options.limit))
        found.resize(std::size_t(options.limit));
    std::vector<ScoredSummary> out;
    out.reserve(found.size());
    for (const Candidate& c : found)
        out.push_back({*c.summary, c.score});
    return out;
}

Suggestions RecipeCatalogue::suggestRecipes(const QString& text, int count) const
{
    Suggestions out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& id : order_) {
        if (out.titles.size() >= count)
            break;
        const QString& title = entryOf(id).summary.title;
        if (title.contains(text, Qt::CaseInsensitive))
            out.titles.append(title);
    }
    for (const QString& tag : tags_) {
        if (out.tags.size() >= count)
            break;
        if (tag.contains(text, Qt::CaseInsensitive))
            out.tags.append(tag);
    }
    return out;
}

QStringList RecipeCatalogue::librarySearch(const QString& query,
                                           const QStringList& selectedTags) const
{
    QStringList ids;
    QSet<QString> seen;
    auto hasSelectedTag = [&](const QString& id) {
        const RecipeSummary* s = getSummary(id);
        if (!s)
            return false;
        for (const QString& t : selectedTags) {
            if (s->tags.contains(t))
                return true;
        }
        return false;
    };
    if (!query.trimmed().isEmpty()) {
        for (const SearchHit& hit : index_.search(query, false)) {
            if (!selectedTags.isEmpty() && !hasSelectedTag(hit.id))
                continue;
            ids.append(hit.id);
        }
        return ids;
    }
    // Blank query: each selected tag in the order selected, a recipe at its first place.
    for (const QString& tag : selectedTags) {
        for (const QString& id : idsByTitle_) {
            if (!seen.contains(id) && entryOf(id).summary.tags.contains(tag)) {
                seen.insert(id);
                ids.append(id);
            }
        }
    }
    return ids;
}

} // namespace pantrel::recipes
