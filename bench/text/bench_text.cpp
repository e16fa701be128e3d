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
    // Entries are drawn evenly, so repeats set the proportions: 3 of the 21 units are empty, which
    // leaves about one patterned line in seven without a unit.
    const QStringList units = {"cup", "cups", "tbsp",  "tsp", "g",      "kg",    "ml",
                               "oz",  "lb",   "lbs.",  "T",   "pinch",  "can",   "cloves",
                               "",    "",     "large", "",    "medium", "fl oz", "bunch"};
    const QStringList names = {"all-purpose flour", "unsalted butter", "granulated sugar",
                               "whole milk",        "olive oil",       "garlic",
                               "yellow onion",      "chicken stock",   "baking powder",
                               "kosher salt",       "black pepper",    "eggs",
                               "heavy cream",       "fresh parsley",   "lemon juice",
                               "diced tomatoes",    "brown sugar",     "ground cumin"};
    // Each entry brings its own comma or space, as it is appended directly to the name. Three of
    // the eleven are empty.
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
    // Whole lines that break the pattern: headings, an amount after the name, two amounts, a size
    // in parentheses, no amount at all.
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
    // A fixed seed gives the same lines in each run, so results can be compared.
    QRandomGenerator random(42);
    QStringList lines;
    lines.reserve(count);
    const auto pick = [&random](const QStringList& list) {
        return list.at(random.bounded(int(list.size())));
    };
    for (int i = 0; i < count; ++i) {
        // One draw in ten, so about 10,000 of 100,000 lines.
        if (random.bounded(10) == 0) {
            lines.append(pick(special));
            continue;
        }
        QString line = pick(amounts);
        const QString unit = pick(units);
        // An empty unit is left out together with its space, so "6" and "eggs" give "6 eggs" with
        // a single space.
        if (!unit.isEmpty())
            line += u' ' + unit;
        line += u' ' + pick(names) + pick(preparations);
        lines.append(line);
    }
    return lines;
}

// Lines in German, French, Spanish, Dutch and Italian in the same shapes, with English
// lines, a sixth of each.
QStringList mixedLanguageLines(int count)
{
    // The position is the language drawn below: 0 German, 1 French, 2 Spanish, 3 Dutch, 4 Italian.
    // A 5 stands for English, which has no list here.
    const QList<QStringList> shapes = {
        {"2 EL Olivenöl", "1,5 gestr. TL Salz", "3 Zwiebel(n), gewürfelt", "200 g Mehl",
         "n. B. Knoblauch", "1 Prise Zucker", "2 bis 3 Zehen Knoblauch", "1 Pck. Backpulver",
         "etwas Petersilie, gehackt", "0,5 l Milch"},
        {"3 c. à s. d'huile d'olive", "1 pincée de sel", "250 g de farine", "2 à 3 gousses d'ail",
         "Sel - 1 pincée", "20 cl de crème fraîche", "1 cuillère à café de cumin",
         "Poivre à volonté", "2 oignons, émincés", "1 sachet de levure"},
        {"1 cucharadita de sal", "2 cucharadas de aceite de oliva", "Nueces 150 g",
         "1 diente de ajo", "Sal al gusto", "200 gr de harina", "2 o 3 tomates",
         "1 lata de tomate triturado", "Una pizca de pimienta", "500 ml de caldo"},
        {"2 el olijfolie", "1 tl zout", "1 teentje knoflook", "snufje peper", "200 gram bloem",
         "1 blik tomaten", "2 tot 3 uien, gesnipperd", "peper naar smaak", "1 zakje vanillesuiker",
         "een scheutje melk"},
        {"100 gr di farina 0", "Farina 00 300 g", "Sale q.b.", "2 cucchiai di olio",
         "1 spicchio d'aglio", "Basilico 16 foglie", "1 pizzico di sale",
         "Cannella in polvere mezzo cucchiaino", "3 uova", "200 ml di latte"}};
    // Read at i / 6 below. The largest index for 100,000 lines is 99,999 / 6 = 16,666, so 16,667
    // lines are needed, hence the + 1.
    const QStringList english = realisticLines(count / 6 + 1);
    QRandomGenerator random(7);
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Drawn anew for each line, so the languages alternate at random and the sixths are
        // approximate.
        const int language = random.bounded(6);
        if (language == 5) {
            // Two English draws within the same block of six positions give the same line.
            lines.append(english.at(i / 6));
            continue;
        }
        const QStringList& list = shapes.at(language);
        lines.append(list.at(random.bounded(int(list.size()))));
    }
    return lines;
}

// Built on the first call and then shared, so the benchmarks that use it read identical input.
const QStringList& lines()
{
    static const QStringList list = realisticLines(100000);
    return list;
}

// Does no parsing. What the other benchmarks over these lines take beyond this is the cost of
// understanding them rather than of walking and splitting them.
void BM_TrimAndSplitBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        // DoNotOptimize() keeps the compiler from dropping results that nothing reads.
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
    // Turns the time of a pass into lines per second: 100,000 lines in 0.5 s are 200,000 a second,
    // the goal stated above.
    state.SetItemsProcessed(state.iterations() * lines().size());
}
BENCHMARK(BM_ParseIngredient)->Unit(benchmark::kMillisecond);

// Kept like lines() and with the same count, so the rates of both sets compare directly.
const QStringList& mixedLines()
{
    static const QStringList list = mixedLanguageLines(100000);
    return list;
}

// Each line decided on its own, then read, as a grocery list reads one.
void BM_ParseMixedLanguages(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& line : mixedLines())
            benchmark::DoNotOptimize(parseIngredientAnyLanguage(line));
    }
    state.SetItemsProcessed(state.iterations() * mixedLines().size());
}
BENCHMARK(BM_ParseMixedLanguages)->Unit(benchmark::kMillisecond);

// Recipes of twelve lines: the language decided over each recipe, then every line read.
void BM_ParseMixedRecipes(benchmark::State& state)
{
    // Lines were drawn independently, so one recipe here usually mixes several languages.
    const QStringList& all = mixedLines();
    for (auto _ : state) {
        // 100,000 is 8,333 x 12 + 4, so the last recipe has four lines; mid() stops at the end of
        // the list.
        for (qsizetype start = 0; start < all.size(); start += 12) {
            const QStringList recipe = all.mid(start, 12);
            // Must give one entry per line, since the loop below indexes it by line.
            const std::vector<LineLanguage> languages = recipeLineLanguages(recipe);
            for (qsizetype i = 0; i < recipe.size(); ++i)
                benchmark::DoNotOptimize(parseIngredient(recipe.at(i), languages[std::size_t(i)]));
        }
    }
    state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(BM_ParseMixedRecipes)->Unit(benchmark::kMillisecond);

// Goes from the raw line to the text shown, so reading the line is part of the time. The numbers 4
// and 6 and the metric system are the same for every line.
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
    // An ISO 8601 duration, written-out times, a bare number, and a word without any number. One
    // iteration covers all six.
    const QStringList texts = {"PT1H30M", "1 hour 20 minutes", "45 min",
                               "90",      "about 1 h",         "overnight"};
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(parseMinutes(text));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
// No unit is set, so times appear in nanoseconds, the library's default.
BENCHMARK(BM_ParseMinutes);

} // namespace

BENCHMARK_MAIN();
