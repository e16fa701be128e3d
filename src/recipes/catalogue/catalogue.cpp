#include "recipes/catalogue/catalogue.h"

#include "base/background_thread.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <utility>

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

namespace {

// QString compares UTF-16 code units, which puts characters past U+FFFF (surrogate pairs,
// emoji) before U+E000..U+FFFF (the ligature "ﬁ", full-width forms); the store compares
// UTF-8 bytes, that is code points. At the first code unit that differs, surrogates are
// moved above U+E000..U+FFFF; a trail surrogate there only ever meets another (the lead
// before them is the same).
int codePointRank(QChar c)
{
    const int u = c.unicode();
    return u >= 0xe000 ? u - 0x800 : u >= 0xd800 ? u + 0x2000 : u;
}

int compareByCodePoint(QStringView a, QStringView b)
{
    const auto [at, bt] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (at == a.end())
        return bt == b.end() ? 0 : -1;
    if (bt == b.end())
        return 1;
    return codePointRank(*at) - codePointRank(*bt);
}

// The ids in catalogue order and the distinct tags of `entries`. Sorted through pointers:
// no table lookup per comparison.
void deriveTitlesAndTags(const QHash<QString, CatalogueEntry>& entries, QStringList& idsByTitle,
                         QStringList& tags)
{
    std::vector<std::pair<const QString*, const QString*>> byTitle;
    byTitle.reserve(std::size_t(entries.size()));
    QSet<QString> seen;
    QStringList distinctTags;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const RecipeSummary& s = it->summary;
        byTitle.emplace_back(&s.title, &it.key());
        for (const QString& t : s.tags) {
            if (!seen.contains(t)) {
                seen.insert(t);
                distinctTags.append(t);
            }
        }
    }
    std::sort(byTitle.begin(), byTitle.end(), [](const auto& a, const auto& b) {
        return titleOrderLess(*a.first, *a.second, *b.first, *b.second);
    });
    QStringList ids;
    ids.reserve(qsizetype(byTitle.size()));
    for (const auto& [title, id] : byTitle)
        ids.append(*id);
    idsByTitle = std::move(ids);
    std::sort(distinctTags.begin(), distinctTags.end());
    tags = std::move(distinctTags);
}

} // namespace

bool titleOrderLess(const QString& titleA, const QString& idA, const QString& titleB,
                    const QString& idB)
{
    const int c = compareByCodePoint(titleA, titleB);
    return c != 0 ? c < 0 : idA < idB; // ids are ASCII: code units are code points
}

namespace {

bool titleKeyLess(const TitleKey& a, const TitleKey& b)
{
    const int c = a.key.compare(b.key);
    return c != 0 ? c < 0 : a.id < b.id;
}

} // namespace

CatalogueLoad prepareCatalogueLoad(std::vector<CatalogueEntry> entries)
{
    CatalogueLoad load;
    load.entries.reserve(qsizetype(entries.size()));
    for (CatalogueEntry& e : entries) {
        const QString id = e.summary.id;
        if (!load.entries.contains(id))
            load.entries.insert(id, std::move(e));
    }
    // The query gives no order, and patches by key append and swap rows: the catalogue
    // sorts its recipes itself, so a patched catalogue equals one loaded from scratch.
    deriveTitlesAndTags(load.entries, load.idsByTitle, load.tags);
    // One collation key per title, then a sort on the keys: the collator itself on every
    // comparison would cost several times as much.
    const QCollator collator = titleCollator();
    load.titleKeys.reserve(std::size_t(load.idsByTitle.size()));
    for (const QString& id : std::as_const(load.idsByTitle))
        load.titleKeys.push_back(
            TitleKey{collator.sortKey(load.entries.constFind(id)->summary.title), id});
    std::sort(load.titleKeys.begin(), load.titleKeys.end(), titleKeyLess);
    load.titleRanks.reserve(load.idsByTitle.size());
    int rank = 0;
    for (std::size_t i = 0; i < load.titleKeys.size(); ++i) {
        if (i > 0 && load.titleKeys[i - 1].key.compare(load.titleKeys[i].key) != 0)
            rank = int(i);
        load.titleRanks.insert(load.titleKeys[i].id, rank);
    }
    for (const CatalogueEntry& e : std::as_const(load.entries))
        for (const QString& tag : e.summary.tags)
            ++load.tagCounts[tag];
    return load;
}

RecipeCatalogue::RecipeCatalogue(QObject* parent) : QObject(parent), m_collator(titleCollator())
{
    m_indexThread.setMaxThreadCount(1);
}

RecipeCatalogue::~RecipeCatalogue()
{
    m_indexThread.waitForDone();
}

void RecipeCatalogue::setLiveRecipes(std::vector<CatalogueEntry> entries)
{
    setLiveRecipes(prepareCatalogueLoad(std::move(entries)));
}

void RecipeCatalogue::setLiveRecipes(CatalogueLoad load)
{
    m_staleIds.reserve(m_staleIds.size() + std::size_t(load.idsByTitle.size()));
    if (!m_fullyLoaded) {
        // Nothing is indexed before the first full load (preloaded recipes never are): all
        // of it goes in, and nothing needs taking out.
        m_fullyLoaded = true;
        m_staleIds.insert(m_staleIds.end(), load.idsByTitle.cbegin(), load.idsByTitle.cend());
        take(std::move(load));
        return;
    }
    for (const QString& id : std::as_const(load.idsByTitle)) {
        const auto existing = m_entries.constFind(id);
        if (existing == m_entries.constEnd() ||
            !sameIndexedText(existing.value(), *load.entries.constFind(id)))
            m_staleIds.push_back(id);
    }
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!load.entries.contains(it.key()))
            m_staleIds.push_back(it.key());
    }
    take(std::move(load));
}

void RecipeCatalogue::preloadRecipes(CatalogueLoad load)
{
    if (!m_fullyLoaded)
        take(std::move(load));
}

void RecipeCatalogue::shareMethods(std::vector<std::pair<QString, QString>> methods)
{
    for (auto& [id, method] : methods) {
        const auto it = m_entries.find(id);
        if (it != m_entries.end() && it->summary.method == method)
            std::swap(it->summary.method, method);
    }
    // The replaced texts are freed on the worker, as take() frees a replaced table, and
    // handed back: they were made on another thread, which would keep their memory.
    m_indexThread.start([old = std::move(methods)]() mutable {
        old.clear();
        base::handBackFreedMemory();
    });
}

void RecipeCatalogue::take(CatalogueLoad&& load)
{
    // The replaced table goes to the worker to be freed: ten thousand entries take a few
    // milliseconds to destroy.
    m_indexThread.start(
        [old = std::exchange(m_entries, std::move(load.entries))]() mutable { old.clear(); });
    m_titleKeys = std::move(load.titleKeys);
    m_titleRanks = std::move(load.titleRanks);
    m_idsByTitle = std::move(load.idsByTitle);
    m_tags = std::move(load.tags);
    m_tagCounts = std::move(load.tagCounts);
    applyIndexOps();
    emit changed();
}

void RecipeCatalogue::removeRecipes(const QStringList& ids)
{
    patchRecipes({}, ids);
}

qsizetype RecipeCatalogue::titlePosition(const QString& title, const QString& id) const
{
    // The first place in m_idsByTitle (catalogue order) not before (title, id).
    qsizetype low = 0;
    qsizetype high = m_idsByTitle.size();
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        const QString& other = m_idsByTitle[mid];
        if (titleOrderLess(entryOf(other).summary.title, other, title, id))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void RecipeCatalogue::unlist(const RecipeSummary& summary)
{
    const QString& id = summary.id;
    const TitleKey probe{m_collator.sortKey(summary.title), id};
    const auto key = std::lower_bound(m_titleKeys.begin(), m_titleKeys.end(), probe, titleKeyLess);
    if (key != m_titleKeys.end() && key->id == id)
        m_titleKeys.erase(key);
    m_titleRanks.remove(id);
    // Called while m_entries still holds the summary, so the search meets it under its title.
    const qsizetype byTitle = titlePosition(summary.title, id);
    if (byTitle < m_idsByTitle.size() && m_idsByTitle[byTitle] == id)
        m_idsByTitle.remove(byTitle);
    for (const QString& tag : summary.tags) {
        const auto count = m_tagCounts.find(tag);
        if (count == m_tagCounts.end() || --*count > 0)
            continue;
        m_tagCounts.erase(count);
        const auto listed = std::lower_bound(m_tags.begin(), m_tags.end(), tag);
        if (listed != m_tags.end() && *listed == tag)
            m_tags.erase(listed);
    }
}

void RecipeCatalogue::list(const RecipeSummary& summary)
{
    const QString& id = summary.id;
    TitleKey key{m_collator.sortKey(summary.title), id};
    const auto at = std::lower_bound(m_titleKeys.begin(), m_titleKeys.end(), key, titleKeyLess);
    m_titleKeys.insert(at, std::move(key));
    // Called before m_entries holds the summary: the search compares only with the others.
    m_idsByTitle.insert(titlePosition(summary.title, id), id);
    for (const QString& tag : summary.tags) {
        if (m_tagCounts[tag]++ == 0)
            m_tags.insert(std::lower_bound(m_tags.begin(), m_tags.end(), tag), tag);
    }
}

void RecipeCatalogue::patchRecipes(std::vector<CatalogueEntry> upserts, const QStringList& removed)
{
    bool any = false;
    for (const QString& id : removed) {
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue;
        unlist(it->summary);
        m_entries.erase(it);
        if (m_fullyLoaded)
            m_staleIds.push_back(id);
        any = true;
    }
    for (CatalogueEntry& entry : upserts) {
        const QString id = entry.summary.id;
        const auto it = m_entries.find(id);
        if (it != m_entries.end() && *it == entry)
            continue;
        if (it != m_entries.end())
            unlist(it->summary);
        list(entry.summary);
        if (m_fullyLoaded && (it == m_entries.end() || !sameIndexedText(*it, entry)))
            m_staleIds.push_back(id);
        m_entries.insert(id, std::move(entry));
        any = true;
    }
    if (any) {
        applyIndexOps();
        rebuildTitleRanks();
        emit changed();
    }
}

void RecipeCatalogue::rebuildTitleRanks()
{
    m_titleRanks.clear();
    m_titleRanks.reserve(qsizetype(m_titleKeys.size()));
    int rank = 0;
    for (std::size_t i = 0; i < m_titleKeys.size(); ++i) {
        if (i > 0 && m_titleKeys[i - 1].key.compare(m_titleKeys[i].key) != 0)
            rank = int(i);
        m_titleRanks.insert(m_titleKeys[i].id, rank);
    }
}

namespace {

// Index updates up to this size are applied at once on the calling thread (an edit, a
// small sync); larger ones go to the worker when background indexing is on.
constexpr std::size_t kForegroundIndexOps = 200;

} // namespace

void RecipeCatalogue::applyIndexOps()
{
    // While a job runs, its result replaces m_index: later changes wait for it.
    if (m_indexJobRunning || m_staleIds.empty())
        return;
    // Documents come from the entries as they are when applied: a recipe changed twice is
    // indexed once, in its latest form, and one that left is dropped.
    auto apply = [](SearchIndex& index, const QHash<QString, CatalogueEntry>& entries,
                    const std::vector<QString>& ids) {
        for (const QString& id : ids) {
            const auto entry = entries.constFind(id);
            if (entry != entries.constEnd())
                index.setDocument(id, indexDocumentFor(*entry));
            else
                index.remove(id);
        }
    };
    if (!m_backgroundIndexing || m_staleIds.size() <= kForegroundIndexOps) {
        apply(m_index, m_entries, m_staleIds);
        m_staleIds.clear();
        return;
    }
    // The job works on its own copy of the index and a shared (copy-on-write) copy of the
    // entries; searches keep using m_index until the new one lands.
    struct Job {
        SearchIndex index;
        QHash<QString, CatalogueEntry> entries;
        std::vector<QString> ids;
    };
    auto job = std::make_shared<Job>(Job{m_index, m_entries, std::move(m_staleIds)});
    m_staleIds.clear();
    m_indexJobRunning = true;
    m_indexThread.start([this, job, apply] {
        apply(job->index, job->entries, job->ids);
        job->entries.clear();
        job->ids.clear();
        job->index.prepareSearch();
        base::handBackFreedMemory();
        QMetaObject::invokeMethod(
            this, [this, job] { finishIndexJob(std::move(job->index)); }, Qt::QueuedConnection);
    });
}

void RecipeCatalogue::finishIndexJob(SearchIndex&& index)
{
    m_index = std::move(index);
    m_indexJobRunning = false;
    applyIndexOps();
    emit indexChanged();
}

std::vector<RecipeSummary> RecipeCatalogue::allSummaries() const
{
    std::vector<RecipeSummary> out;
    out.reserve(std::size_t(m_idsByTitle.size()));
    for (const QString& id : m_idsByTitle)
        out.push_back(entryOf(id).summary);
    return out;
}

std::optional<int> RecipeCatalogue::titleRank(const QString& id) const
{
    const auto it = m_titleRanks.constFind(id);
    return it == m_titleRanks.constEnd() ? std::nullopt : std::optional<int>(*it);
}

const RecipeSummary* RecipeCatalogue::getSummary(const QString& id) const
{
    const auto it = m_entries.constFind(id);
    return it == m_entries.constEnd() ? nullptr : &it.value().summary;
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
        for (const QString& id : m_idsByTitle)
            found.push_back({&entryOf(id).summary, std::nullopt});
    } else {
        for (const SearchHit& hit : m_index.search(options.query, options.suggest)) {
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
    for (const QString& id : m_idsByTitle) {
        if (out.titles.size() >= count)
            break;
        const QString& title = entryOf(id).summary.title;
        if (title.contains(text, Qt::CaseInsensitive))
            out.titles.append(title);
    }
    for (const QString& tag : m_tags) {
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
        for (const SearchHit& hit : m_index.search(query, false)) {
            // An index still catching up may name recipes that have left the catalogue.
            if (!m_entries.contains(hit.id))
                continue;
            if (!selectedTags.isEmpty() && !hasSelectedTag(hit.id))
                continue;
            ids.append(hit.id);
        }
        return ids;
    }
    // Blank query: each selected tag in the order selected, a recipe at its first place.
    for (const QString& tag : selectedTags) {
        for (const QString& id : m_idsByTitle) {
            if (!seen.contains(id) && entryOf(id).summary.tags.contains(tag)) {
                seen.insert(id);
                ids.append(id);
            }
        }
    }
    return ids;
}

} // namespace pantrel::recipes
