// Ingredient-line parsing over 100,000 realistic lines (goal: 200,000 lines/s on one core),
// with a trim-and-split pass over the same lines as the floor any reader pays.
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/text/time_rules.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace pantrel::recipes;

// Lines in the shapes recipe sites and typed recipes use, mixed in realistic proportions:
// most lines are "amount unit name, preparation".
QStringList realisticLines(int count)
{
    const QStringList amounts = {"1",   "2",     "3",   "1/2", "1 1/2", "¾",   "1½",
                                 "2-3", "250",   "0.5", "4",   "1/4",   "6",   "1-1/2",
                                 "12",  "2 & ½", "100", "8",   "⅓",     "500", "1.5"};
    const QStringList units = {"cup", "cups", "tbsp",  "tsp", "g",      "kg",    "ml",
                               "oz",  "lb",   "lbs.",  "T",   "pinch",  "can",   "cloves",
                               "",    "",     "large", "",    "medium", "fl oz", "bunch"};
    const QStringList names = {"all-purpose flour", "unsalted butter", "granulated sugar",
                               "whole milk",        "olive oil",       "garlic",
                               "yellow onion",      "chicken stock",   "baking powder",
                               "kosher salt",       "black pepper",    "eggs",
                               "heavy cream",       "fresh parsley",   "lemon juice",
                               "diced tomatoes",    "brown sugar",     "ground cumin"};
    const QStringList preparations = {"",
                                      "",
                                      "",
                                      ", chopped",
                                      ", minced",
                                      ", softened",
                                      ", divided",
                                      " (optional)",
                                      ", finely diced",
                                      " or margarine",
                                      " / 1 cup"};
    const QStringList special = {"Salt and pepper, to taste",
                                 "For the sauce:",
                                 "pinch of salt",
                                 "a handful of basil leaves, torn",
                                 "1 (14 oz) can diced tomatoes",
                                 "200g/7oz plain flour",
                                 "Flour 200g",
                                 "Lemon ½",
                                 "3 cloves garlic, minced",
                                 "2 thick slices bread, toasted",
                                 "Oil for frying",
                                 "Marinade"};
    QRandomGenerator random(42);
    QStringList lines;
    lines.reserve(count);
    const auto pick = [&random](const QStringList& list) {
        return list.at(random.bounded(int(list.size())));
    };
    for (int i = 0; i < count; ++i) {
        if (random.bounded(10) == 0) {
            lines.append(pick(special));
            continue;
        }
        QString line = pick(amounts);
        const QString unit = pick(units);
        if (!unit.isEmpty())
            line += u' ' + unit;
        line += u' ' + pick(names) + pick(preparations);
        lines.append(line);
    }
    return lines;
}

const QStringList& lines()
{
    static const QStringList list = realisticLines(100000);
    return list;
}

void BM_TrimAndSplitBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& line : lines())
            benchmark::DoNotOptimize(line.trimmed().split(u' '));
    }
    state.SetItemsProcessed(state.iterations() * lines().size());
}
BENCHMARK(BM_TrimAndSplitBaseline)->Unit(benchmark::kMillisecond);

void BM_ParseIngredient(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& line : lines())
            benchmark::DoNotOptimize(parseIngredient(line));
    }
    state.SetItemsProcessed(state.iterations() * lines().size());
}
BENCHMARK(BM_ParseIngredient)->Unit(benchmark::kMillisecond);

void BM_ScaleAndConvert(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& line : lines())
            benchmark::DoNotOptimize(displayIngredientLine(line, 4, 6, MeasurementSystem::Metric));
    }
    state.SetItemsProcessed(state.iterations() * lines().size());
}
BENCHMARK(BM_ScaleAndConvert)->Unit(benchmark::kMillisecond);

void BM_ParseMinutes(benchmark::State& state)
{
    const QStringList texts = {"PT1H30M", "1 hour 20 minutes", "45 min",
                               "90",      "about 1 h",         "overnight"};
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(parseMinutes(text));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ParseMinutes);

} // namespace

BENCHMARK_MAIN();
