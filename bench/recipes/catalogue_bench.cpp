// Catalogue search over a generated library of 10,000 recipes (10 ingredient lines and a
// 200-word method each): the median time of one query, and the index's memory against a
// naive index holding every substring of every word, built in the same run.
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/text_encoding.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_map>
#include <unordered_set>

using namespace pantrel::recipes;

namespace {

constexpr int kRecipes = 10000;

// Some words carry accents, while queries() asks for "creme brulee", "jalapeno" and "gateau"
// without them. Words are picked by index from a seeded generator, so changing the order or the
// number changes the whole library.
const QStringList kCookingWords{
    "chicken", "garlic",     "onion",    "tomato", "butter", "flour",   "sugar",  "salt",
    "pepper",  "olive",      "oil",      "lemon",  "basil",  "parsley", "cumin",  "paprika",
    "rice",    "pasta",      "beef",     "pork",   "salmon", "shrimp",  "potato", "carrot",
    "celery",  "ginger",     "soy",      "sauce",  "cream",  "cheese",  "egg",    "milk",
    "bake",    "simmer",     "stir",     "chop",   "whisk",  "roast",   "grill",  "fry",
    "minutes", "until",      "golden",   "brown",  "add",    "mix",     "heat",   "serve",
    "crème",   "brûlée",     "jalapeño", "purée",  "sauté",  "flambé",  "açaí",   "gâteau",
    "cup",     "tablespoon", "teaspoon", "gram",   "ounce",  "pound",   "pinch",  "clove"};

// One random sequence feeds both the invented words and each later draw, so a seed fixes the
// complete output. An extra or missing draw anywhere shifts all that follows. Two generators with
// different seeds have different tails.
class Generator {
public:
    explicit Generator(quint32 seed) : m_rng(seed)
    {
        // A long tail of invented words, as real libraries have (names, brands, dishes).
        const QStringList syllables{"ka",  "ro", "mi",  "ta",  "zu",  "len", "bri", "sho", "vel",
                                    "dor", "pa", "qui", "nex", "gal", "tur", "fe",  "mon", "chi"};
        for (int i = 0; i < 20000; ++i) {
            QString w;
            // Two to four syllables for each word. Only 324 two-syllable words are possible, so
            // the 20,000 entries contain repeats.
            for (int s = 0, n = 2 + int(m_rng.bounded(3)); s < n; ++s)
                w += syllables[int(m_rng.bounded(syllables.size()))];
            m_tail.append(w);
        }
    }
    QString word()
    {
        // One word in four from the common cooking vocabulary, the rest from the long tail
        // with a skew (some invented words are much more frequent than others).
        if (m_rng.bounded(4) == 0)
            return kCookingWords[int(m_rng.bounded(kCookingWords.size()))];
        // Cubing a number from 0 up to but not including 1 favours the front of the list and keeps
        // the index in range. For u = 0.5 the index is 0.125 * 20,000 = 2,500, so half of these
        // draws fall in the first eighth of the tail.
        const double u = m_rng.generateDouble();
        return m_tail[int(u * u * u * double(m_tail.size()))];
    }
    QString words(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out.append(word());
        return out.join(u' ');
    }
    quint32 bounded(quint32 n) { return m_rng.bounded(n); }

private:
    QRandomGenerator m_rng;
    QStringList m_tail;
};

// Gives the same library for the same count. The order of the draws is part of that: moving one
// field before another changes the content of the recipes.
std::vector<CatalogueEntry> generateCatalogue(int count)
{
    Generator g(42);
    std::vector<CatalogueEntry> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        CatalogueEntry e;
        e.summary.id = QStringLiteral("recipe-%1").arg(i, 6, 10, QChar(u'0'));
        e.summary.title = g.words(2 + int(g.bounded(4)));
        e.summary.rating = int(g.bounded(11));
        e.summary.totalTime = QStringLiteral("%1 minutes").arg(5 + g.bounded(120));
        e.summary.createdAt = QStringLiteral("2024-01-01T00:00:00.000Z");
        for (int t = 0; t < 3; ++t)
            e.summary.tags.append(g.word());
        for (int l = 0; l < 10; ++l)
            e.summary.ingredients.append(QStringLiteral("%1 %2")
                                             .arg(1 + g.bounded(500))
                                             .arg(g.words(2 + int(g.bounded(3)))));
        QString method;
        // Five paragraphs of 40 words make the 200-word method, with markup around them for the
        // index to deal with.
        for (int p = 0; p < 5; ++p)
            method += QStringLiteral("<p>") + g.words(40) + QStringLiteral("</p>");
        e.summary.method = method;
        e.url = QStringLiteral("https://example.com/recipes/%1").arg(i);
        out.push_back(std::move(e));
    }
    return out;
}

// Generated on the first call and kept until the program ends, so the benchmarks share one library
// and the references they hold stay valid.
const std::vector<CatalogueEntry>& catalogueEntries()
{
    static const std::vector<CatalogueEntry> entries = generateCatalogue(kRecipes);
    return entries;
}

// Returns 212 queries, the same on each call. The seed differs from the library's, so an invented
// word drawn here may match little or nothing.
QStringList queries()
{
    Generator g(7);
    QStringList out{"chicken", "garlic butter", "creme brulee",     "jalapeno",
                    "choc",    "sal",           "roast potato",     "lemon",
                    "past",    "250",           "ginger soy sauce", "gateau"};
    for (int i = 0; i < 200; ++i) {
        const QString w = g.word();
        // A prefix has three to five letters: "chicken" may become "chi", "chic" or "chick", while
        // "oil" stays whole.
        out.append(i % 2 ? w : w.left(3 + int(g.bounded(3)))); // whole words and prefixes
    }
    return out;
}

// Uses glibc's own allocator calls. The number covers the whole process, so only the difference
// between two calls says anything about one structure.
std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void BM_SearchQuery(benchmark::State& state)
{
    RecipeCatalogue catalogue;
    catalogue.setLiveRecipes(catalogueEntries());
    const QStringList qs = queries();
    catalogue.librarySearch(qs.front(), {}); // builds the vocabulary's suffix array
    std::vector<double> timesMs;
    std::size_t results = 0;
    int i = 0;
    for (auto _ : state) {
        const QString& q = qs[i++ % qs.size()];
        // Each query is timed separately because the median and the 95th percentile need single
        // values, which the framework's average does not give.
        QElapsedTimer t;
        t.start();
        const QStringList ids = catalogue.librarySearch(q, {});
        timesMs.push_back(double(t.nsecsElapsed()) / 1e6);
        results += std::size_t(ids.size());
        benchmark::DoNotOptimize(ids);
    }
    std::sort(timesMs.begin(), timesMs.end());
    state.counters["median_ms"] = timesMs[timesMs.size() / 2];
    // With the 2,000 iterations registered below, this reads element 1,900 of the sorted times,
    // and the median element 1,000.
    state.counters["p95_ms"] = timesMs[timesMs.size() * 95 / 100];
    state.counters["max_ms"] = timesMs.back();
    state.counters["avg_results"] = double(results) / double(timesMs.size());
    state.counters["vocabulary"] = double(catalogue.index().vocabularySize());
}
BENCHMARK(BM_SearchQuery)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SearchRecipesApi(benchmark::State& state)
{
    RecipeCatalogue catalogue;
    catalogue.setLiveRecipes(catalogueEntries());
    const QStringList qs = queries();
    SearchOptions options;
    int i = 0;
    for (auto _ : state) {
        options.query = qs[i++ % qs.size()];
        benchmark::DoNotOptimize(catalogue.searchRecipes(options));
    }
}
BENCHMARK(BM_SearchRecipesApi)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_BuildCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        RecipeCatalogue catalogue;
        catalogue.setLiveRecipes(catalogueEntries());
        // The first search builds what the catalogue leaves until it is needed, so it belongs to
        // the build time. Destroying the catalogue at the end of each pass is timed too.
        catalogue.librarySearch(QStringLiteral("warm"), {});
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_BuildCatalogue)->Iterations(3)->Unit(benchmark::kMillisecond);

// A naive "full" index: every substring of every encoded word maps to the recipes holding
// it. Field information is left out, which only flatters the naive index.
struct NaiveIndex {
    // Each list holds document numbers in ascending order without repeats, provided documents are
    // added one after another.
    std::unordered_map<std::u16string, std::vector<std::uint32_t>> postings;
    void add(std::uint32_t doc, const QString& text)
    {
        for (const auto& w : encodeWords(text)) {
            for (std::size_t a = 0; a < w.size(); ++a) {
                // A word of n letters yields n(n+1)/2 substrings: "oil" gives o, oi, oil, i, il
                // and l.
                for (std::size_t len = 1; a + len <= w.size(); ++len) {
                    auto& list = postings[w.substr(a, len)];
                    // Looking at the last entry is enough to avoid repeats, because all texts of
                    // one document are added before the next number starts. The two g's in "egg"
                    // leave one entry.
                    if (list.empty() || list.back() != doc)
                        list.push_back(doc);
                }
            }
        }
    }
};

void BM_IndexMemoryAgainstNaive(benchmark::State& state)
{
    const auto& entries = catalogueEntries();
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto index = std::make_unique<SearchIndex>();
        for (const auto& e : entries)
            index->setDocument(e.summary.id, indexDocumentFor(e));
        // Makes the index build its delayed parts before it is measured; without this its size
        // would come out too small.
        index->search(QStringLiteral("warm"), false);
        const std::size_t ours = heapInUse() - before;
        const std::size_t oursCounted = index->memoryBytes();

        // The first index is still alive and is part of this baseline, so it cancels out of the
        // naive figure.
        const std::size_t beforeNaive = heapInUse();
        auto naive = std::make_unique<NaiveIndex>();
        std::uint32_t doc = 0;
        for (const auto& e : entries) {
            const IndexDocument d = indexDocumentFor(e);
            for (const QString* t : {&d.title, &d.url, &d.totalTime})
                naive->add(doc, *t);
            // The method is reduced to its text first, so tag names do not swell the naive index.
            naive->add(doc, htmlToIndexText(d.method));
            for (const auto& l : d.tags + d.ingredients)
                naive->add(doc, l);
            // Advances only after all fields of the recipe are in, as the repeat check in
            // NaiveIndex::add requires.
            ++doc;
        }
        const std::size_t naiveBytes = heapInUse() - beforeNaive;
        state.counters["index_MB"] = double(ours) / 1e6;
        state.counters["index_counted_MB"] = double(oursCounted) / 1e6;
        state.counters["naive_MB"] = double(naiveBytes) / 1e6;
        state.counters["naive_keys"] = double(naive->postings.size());
        // How many times larger the naive index is: 500 MB against 50 MB would give 10.
        state.counters["naive_over_index"] = double(naiveBytes) / double(ours);
    }
}
BENCHMARK(BM_IndexMemoryAgainstNaive)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
