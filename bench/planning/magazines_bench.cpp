// Automatic magazines over a 10,000-recipe catalogue, as the Magazines page recomputes them on
// the GUI thread after the catalogue changed: reading the catalogue (allSummaries), then the
// magazines with a warm per-recipe cache (the usual case: most recipes unchanged), with one
// recipe changed, and cold (first computation). Smart magazine contents: worked out from the
// summaries (the rules alone), and from the cache's facts as one refresh does for five stored
// smart magazines, with the catalogue unchanged and with one recipe changed.
#include "planning/magazines/magazine_rules.h"
#include "recipes/catalogue/catalogue.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace pantrel;

namespace {

const char* const kWords[] = {"chicken", "beef",  "tomato", "basil",  "lemon", "garlic",
                              "rice",    "pasta", "curry",  "salad",  "bread", "apple",
                              "pumpkin", "lamb",  "soup",   "noodle", "tofu",  "mushroom",
                              "fresh",   "spicy", "smoky",  "crispy", "sweet", "roast"};
const char* const kTags[] = {"Dinner",  "Lunch",   "Vegan",  "vegan",    "Quick", "Italian",
                             "Mexican", "Dessert", "Summer", "Baking",   "Thai",  "Family",
                             "Healthy", "Comfort", "Party",  "Breakfast"};
const char* const kUnits[] = {"cup", "tbsp", "tsp", "g", "ml", "oz", "lb", "clove", ""};
const char* const kTimes[] = {"1h 30m",  "45 min",  "1 hour 20 minutes", "PT25M",
                              "2 hours", "20 mins", "1.5 hours",         "10 min",
                              "3 hrs",   ""};

std::vector<recipes::CatalogueEntry> makeEntries(int n)
{
    QRandomGenerator random(7);
    auto word = [&random] { return QString::fromLatin1(kWords[random.bounded(24)]); };
    std::vector<recipes::CatalogueEntry> entries;
    entries.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        recipes::RecipeSummary s;
        s.id = QStringLiteral("recipe%1").arg(i, 6, 10, QChar(u'0'));
        s.title = word() + u' ' + word() + u' ' + word();
        s.rating = random.bounded(11);
        const int tags = random.bounded(4);
        for (int t = 0; t < tags; ++t)
            s.tags.append(QString::fromLatin1(kTags[random.bounded(16)]));
        for (int l = 0; l < 10; ++l)
            s.ingredients.append(QStringLiteral("%1 %2 %3 %4")
                                     .arg(random.bounded(1, 5))
                                     .arg(QString::fromLatin1(kUnits[random.bounded(9)]))
                                     .arg(word(), word()));
        auto time = [&random]() -> std::optional<QString> {
            const QString t = QString::fromLatin1(kTimes[random.bounded(10)]);
            return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
        };
        s.prepTime = time();
        s.cookTime = time();
        s.totalTime = time();
        s.createdAt = QStringLiteral("2026-%1-%2T10:00:00.000Z")
                          .arg(random.bounded(1, 13), 2, 10, QChar(u'0'))
                          .arg(random.bounded(1, 29), 2, 10, QChar(u'0'));
        s.imageIds.append(s.id + QStringLiteral("img"));
        s.method = QStringLiteral("<p>Cook the %1 with the %2.</p>").arg(word(), word());
        entries.push_back({s, QString()});
    }
    return entries;
}

const recipes::RecipeCatalogue& catalogue10k()
{
    static recipes::RecipeCatalogue* catalogue = [] {
        auto* c = new recipes::RecipeCatalogue;
        c->setLiveRecipes(makeEntries(10000));
        return c;
    }();
    return *catalogue;
}

void BM_AllSummaries(benchmark::State& state)
{
    const auto& catalogue = catalogue10k();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue.allSummaries());
}
BENCHMARK(BM_AllSummaries)->Unit(benchmark::kMillisecond);

// What one refresh costs: reading the catalogue and computing with the cache of the last run.
void BM_AutomaticMagazinesWarm(benchmark::State& state)
{
    const auto& catalogue = catalogue10k();
    planning::AutomaticMagazineCache cache;
    cache.compute(catalogue.allSummaries());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.compute(catalogue.allSummaries()));
}
BENCHMARK(BM_AutomaticMagazinesWarm)->Unit(benchmark::kMillisecond);

void BM_AutomaticMagazinesOneChanged(benchmark::State& state)
{
    auto recipes = catalogue10k().allSummaries();
    planning::AutomaticMagazineCache cache;
    cache.compute(recipes);
    int i = 0;
    for (auto _ : state) {
        recipes[std::size_t(i++ % 10000)].title += QStringLiteral(" again");
        benchmark::DoNotOptimize(cache.compute(recipes));
    }
}
BENCHMARK(BM_AutomaticMagazinesOneChanged)->Unit(benchmark::kMillisecond);

void BM_AutomaticMagazinesCold(benchmark::State& state)
{
    const auto recipes = catalogue10k().allSummaries();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::automaticMagazines(recipes));
}
BENCHMARK(BM_AutomaticMagazinesCold)->Unit(benchmark::kMillisecond);

void BM_SmartMagazineContents(benchmark::State& state)
{
    const auto recipes = catalogue10k().allSummaries();
    const planning::SmartCriteria criteria = planning::criteriaFromJson(
        QStringLiteral(R"({"query":"garlic","tags":["Dinner"],"maxTotalTime":"45 mins"})"));
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::smartMagazineRecipeIds(recipes, criteria));
}
BENCHMARK(BM_SmartMagazineContents)->Unit(benchmark::kMillisecond);

const char* const kSmartCriteria[] = {
    R"({"query":"garlic","tags":["Dinner"],"maxTotalTime":"45 mins"})",
    R"({"query":"lemon"})",
    R"({"tags":["Vegan","Healthy"]})",
    R"({"minRating":8})",
    R"({"query":"rice","minRating":5,"maxTotalTime":"30 mins"})",
};

// Five smart magazines from the summaries, as every refresh did before the cache.
void BM_FiveSmartMagazinesUncached(benchmark::State& state)
{
    const auto recipes = catalogue10k().allSummaries();
    std::vector<planning::SmartCriteria> criteria;
    for (const char* json : kSmartCriteria)
        criteria.push_back(planning::criteriaFromJson(QString::fromUtf8(json)));
    for (auto _ : state)
        for (const auto& c : criteria)
            benchmark::DoNotOptimize(planning::smartMagazineRecipeIds(recipes, c));
}
BENCHMARK(BM_FiveSmartMagazinesUncached)->Unit(benchmark::kMillisecond);

// One refresh's smart part with the cache. Catalogue unchanged (argument 0): the kept
// contents. One recipe edited since the last refresh (argument 1): the automatic magazines'
// computation, which brings the facts up to date, and the five magazines worked out from the
// facts; BM_AutomaticMagazinesOneChanged is the same without the smart magazines.
void BM_FiveSmartMagazinesCached(benchmark::State& state)
{
    auto recipes = catalogue10k().allSummaries();
    std::vector<std::pair<QString, planning::SmartCriteria>> magazines;
    for (const char* json : kSmartCriteria)
        magazines.emplace_back(QString::fromUtf8(json),
                               planning::criteriaFromJson(QString::fromUtf8(json)));
    planning::AutomaticMagazineCache cache;
    cache.compute(recipes);
    int i = 0;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            recipes[std::size_t(i++ % 10000)].title += QStringLiteral(" again");
            benchmark::DoNotOptimize(cache.compute(recipes));
        }
        for (const auto& [key, c] : magazines)
            benchmark::DoNotOptimize(cache.smartRecipeIds(key, c));
    }
}
BENCHMARK(BM_FiveSmartMagazinesCached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
