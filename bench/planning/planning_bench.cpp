// Speed of the planning and cooking engines on realistic inputs:
//   detectAisle over 10,000 names (goal: at least 20,000 names/s),
//   grouping and totalling a 500-row grocery list (goal: under 5 ms),
//   mentions and timers for a 30-step method with 20 ingredient lines (goal: under 5 ms).
#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/item_name_normalizer.h"
#include "planning/groceries/merging/merged_view.h"
#include "recipes/cooking/ingredient_mentions.h"
#include "recipes/cooking/timer_detection.h"
#include "recipes/ingredients/ingredient.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace pantrel;

// Shared by aisleNames and groceryRows, which pick entries by random index from a fixed seed.
// Adding, removing or moving a name therefore changes the generated inputs, and new timings no
// longer compare with earlier ones. Names with accents and household goods are among them, so the
// engines meet more than plain English food words.
const QStringList kBaseNames = {"tomatoes",
                                "red onion",
                                "garlic cloves",
                                "fresh ginger",
                                "russet potatoes",
                                "carrots",
                                "celery stalks",
                                "baby spinach",
                                "kale",
                                "green cabbage",
                                "broccoli florets",
                                "zucchini",
                                "red bell pepper",
                                "cremini mushrooms",
                                "sweet corn",
                                "asparagus",
                                "leeks",
                                "shallots",
                                "scallions",
                                "granny smith apples",
                                "lemons",
                                "limes",
                                "avocado",
                                "flat-leaf parsley",
                                "cilantro",
                                "basil leaves",
                                "whole milk",
                                "heavy cream",
                                "unsalted butter",
                                "cheddar cheese",
                                "parmesan",
                                "greek yogurt",
                                "large eggs",
                                "ground beef",
                                "bacon",
                                "chicken thighs",
                                "pork shoulder",
                                "salmon fillets",
                                "shrimp",
                                "kosher salt",
                                "black pepper",
                                "ground cumin",
                                "smoked paprika",
                                "cinnamon",
                                "bay leaves",
                                "extra virgin olive oil",
                                "canola oil",
                                "red wine vinegar",
                                "soy sauce",
                                "fish sauce",
                                "dijon mustard",
                                "honey",
                                "maple syrup",
                                "all-purpose flour",
                                "granulated sugar",
                                "brown sugar",
                                "baking powder",
                                "vanilla extract",
                                "dark chocolate",
                                "spaghetti",
                                "basmati rice",
                                "black beans",
                                "chickpeas",
                                "lentils",
                                "coconut milk",
                                "chicken broth",
                                "capers",
                                "tofu",
                                "gochujang",
                                "tahini",
                                "sourdough bread",
                                "flour tortillas",
                                "panko breadcrumbs",
                                "walnuts",
                                "pine nuts",
                                "orange juice",
                                "dry white wine",
                                "bourbon",
                                "frozen pizza",
                                "paper towels",
                                "dish soap",
                                "dog food",
                                "star anise",
                                "crème fraîche",
                                "halloumi",
                                "rosé",
                                "arugula",
                                "kefir",
                                "gnocchi",
                                "harissa paste",
                                "sriracha",
                                "pickled jalapeños",
                                "hoisin",
                                "miso paste",
                                "nori sheets",
                                "mirin",
                                "cornstarch",
                                "instant yeast",
                                "quinoa",
                                "rolled oats",
                                "xanthan gum"};
// The repeated empty strings are weights: three prefixes in ten and three suffixes in eight add
// nothing, so about one name in nine (9 of 80) is a bare base name. Removing the repeats would
// make decorated names more frequent.
const QStringList kPrefixes = {"",   "",         "",       "fresh ", "chopped ",
                               "2 ", "organic ", "large ", "dried ", "finely diced "};
// Each suffix brings its own comma or space, as each prefix ends in a space, because aisleNames
// joins the three parts without a separator.
const QStringList kSuffixes = {
    "", "", "", ", minced", " (optional)", ", to taste", ", at room temperature", " (about 1 lb)"};

// The fixed seed gives the same list on each call, so the normalizing and the detecting benchmark
// work on equal input. There are 101 base names, 8 different prefixes and 6 different suffixes,
// hence at most 4,848 different names; more than half of the 10,000 are repeats. Anything that
// remembers results by name would profit from that here.
QStringList aisleNames()
{
    QRandomGenerator random(10000);
    QStringList names;
    names.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        names.append(kPrefixes.at(random.bounded(kPrefixes.size())) +
                     kBaseNames.at(random.bounded(kBaseNames.size())) +
                     kSuffixes.at(random.bounded(kSuffixes.size())));
    }
    return names;
}

// The list is built before the loop and is not timed. One iteration is a pass over all 10,000
// names, so the reported milliseconds are for the whole list, not for one name.
void BM_NormalizeItemName(benchmark::State& state)
{
    const QStringList names = aisleNames();
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(planning::normalizeItemName(name));
    }
    // Turns the passes into names per second: 50 iterations count as 500,000 names.
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_NormalizeItemName)->Unit(benchmark::kMillisecond);

// Has the same shape as BM_NormalizeItemName, so the two figures can be set side by side. The goal
// of 20,000 names/s corresponds to 500 ms for one iteration.
void BM_DetectAisle(benchmark::State& state)
{
    const QStringList names = aisleNames();
    // Has to stay outside the loop, or the first iteration would carry this one-time cost.
    planning::detectAisle(QStringLiteral("warm-up")); // compiles the rules once
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(planning::detectAisle(name));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_DetectAisle)->Unit(benchmark::kMillisecond);

// Makes the same rows on each call for a given count. With 500 rows drawn from 101 names, a name
// comes up about five times on average, often with different units, which gives the merging rows
// to combine as well as rows to keep apart.
QList<planning::GroceryRow> groceryRows(int count)
{
    // Two entries in ten are empty, so about a fifth of the rows have an amount without a unit.
    const QStringList units = {"cup", "tbsp", "tsp", "g", "kg", "oz", "lb", "clove", "", ""};
    QRandomGenerator random(500);
    QList<planning::GroceryRow> rows;
    for (int i = 0; i < count; ++i) {
        planning::GroceryRow row;
        row.id = QString::number(i);
        const QString base = kBaseNames.at(random.bounded(kBaseNames.size()));
        // Raises only the first letter, as in "Red onion" from "red onion"; the rest of the name
        // keeps its case.
        row.item = base.left(1).toUpper() + base.mid(1);
        const QString unit = units.at(random.bounded(units.size()));
        // Gives quarter steps from 1 to 2.75: a draw of 3 makes 1 + 0.75, stored as the text
        // "1.75".
        row.amount = QString::number(1 + random.bounded(8) * 0.25);
        // A row without a unit leaves the field unset instead of storing an empty text.
        if (!unit.isEmpty())
            row.unit = unit;
        // Repeats the amount and unit as one text, for example "1.75 cup", or just "1.75" without
        // a unit. It reads the amount back, so the amount must be set first.
        row.quantity = unit.isEmpty() ? *row.amount : *row.amount + u' ' + unit;
        // Detection runs here, while the rows are made, so its cost stays out of the grouping
        // benchmark.
        row.aisle = planning::detectAisle(row.item);
        // About one row in four is checked, so the progress figure has both states to count.
        row.isChecked = random.bounded(4) == 0;
        row.recipeId = QStringLiteral("recipe%1").arg(random.bounded(20));
        row.recipeName = QStringLiteral("Recipe %1").arg(random.bounded(20));
        rows.append(row);
    }
    return rows;
}

// Times the whole chain for one list. The rows are merged once, and both the sections and the
// progress are worked out from that same merged result, so the figure is the sum of the three
// calls and is the one to hold against the 5 ms goal.
void BM_GroupAndTotal500Rows(benchmark::State& state)
{
    const QList<planning::GroceryRow> rows = groceryRows(500);
    for (auto _ : state) {
        const QList<planning::MergedItem> items = planning::mergedItems(rows);
        benchmark::DoNotOptimize(planning::aisleSections(items));
        benchmark::DoNotOptimize(planning::groceryProgress(items));
    }
}
BENCHMARK(BM_GroupAndTotal500Rows)->Unit(benchmark::kMillisecond);

// Everything that depends only on the recipe text, including parsing the 20 ingredient lines, is
// prepared before the loop. What is timed is building the detector and running both detections
// over the 30 steps.
void BM_MentionsAndTimers30Steps(benchmark::State& state)
{
    const QStringList lines = {"2 cups all-purpose flour, sifted",
                               "1 1/2 tsp baking soda",
                               "3 cloves garlic, minced",
                               "2 tbsp extra virgin olive oil",
                               "1 lb boneless skinless chicken thighs",
                               "2 large tomatoes, diced",
                               "1 red onion, chopped",
                               "Salt and pepper, to taste",
                               "1 cup grated parmesan cheese",
                               "4 slices bread",
                               "2 cups chicken broth",
                               "1 (14 oz) can diced tomatoes",
                               "½ cup heavy cream",
                               "2 tbsp unsalted butter",
                               "1 tsp smoked paprika",
                               "1 bunch fresh basil leaves",
                               "200g spaghetti",
                               "1 lemon, zested and juiced",
                               "2 large eggs",
                               "1 cup frozen peas"};
    // The texts mix ranges ("5 to 7 minutes"), compound times ("1 hour, 30 mins"), seconds, and
    // numbers that are no time at all ("2 tablespoons"). Ingredients appear in shortened form,
    // such as "the broth" for "2 cups chicken broth".
    const QStringList stepTemplates = {
        "Heat the olive oil in a large skillet over medium heat for 2 minutes.",
        "Add the onion and garlic and cook for 5 to 7 minutes, until soft and fragrant.",
        "Season the chicken thighs with paprika, salt and pepper, then brown them 4 minutes per "
        "side.",
        "Stir in the diced tomatoes, the broth and half of the basil; simmer 25 to 30 minutes.",
        "Meanwhile whisk the eggs with the parmesan, lemon zest and the cream in a bowl.",
        "Cook the spaghetti in salted water for 1 hour and 15 minutes less 70 minutes, about 10 "
        "min.",
        "Toast the bread in the oven for 30 seconds, then rub it with garlic and butter.",
        "Fold in the peas and 2 tablespoons of the butter, rest 1 hour, 30 mins before serving.",
        "Sift the flour with the baking soda onto the counter and knead into a smooth dough.",
        "Serve the chicken on warm plates with the sauce, the toast and the remaining basil."};
    QList<recipes::MentionSource> sources;
    // Each source gets its line's position as its id, "0" to "19".
    for (int i = 0; i < lines.size(); ++i)
        sources.append(
            recipes::mentionSource(QString::number(i), recipes::parseIngredient(lines[i])));
    QStringList steps;
    // Ten templates repeated in order give 30 steps, so each text occurs three times.
    for (int i = 0; i < 30; ++i)
        steps.append(stepTemplates.at(i % stepTemplates.size()));

    for (auto _ : state) {
        // Built inside the loop on purpose of the count: its set-up is paid once per iteration and
        // then shared by the 30 steps. Moving it out would leave that cost unmeasured.
        const recipes::MentionDetector detector(sources);
        for (const QString& step : steps) {
            // Timers depend on the step's text alone, while the mentions also need the sources
            // given to the detector.
            benchmark::DoNotOptimize(recipes::detectTimers(step));
            benchmark::DoNotOptimize(detector.detect(step));
        }
    }
}
BENCHMARK(BM_MentionsAndTimers30Steps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
