/*
 * Fills a store with made-up recipes from one seeded random generator. A pool of encoded photos is
 * drawn first; the recipes then go in batch by batch, each with its ingredient, tag and image
 * rows, and a local event loop waits for the store's signal after each batch. Errors travel as
 * text, and an empty string means success: a refused insert returns at once, while a failure
 * signalled during the wait ends the outer loop.
 */
#include "library_profile.h"

#include "photo_archive.h"
#include "store/store.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <vector>

namespace pantrel::bench {

namespace {

// These three lists give 18 x 18 x 14 = 4536 titles, fewer than the default 10000 recipes, so
// insertRecipe() adds a running number to keep titles distinct.
const QStringList kAdjectives{"Roasted", "Spicy",  "Creamy",  "Crispy",      "Smoky",   "Lemony",
                              "Garlic",  "Rustic", "Golden",  "Slow-Cooked", "Grilled", "Tangy",
                              "Herbed",  "Sweet",  "Braised", "Pan-Seared",  "Zesty",   "Crème"};
const QStringList kMains{"Chicken", "Salmon", "Lentil",      "Mushroom", "Pork",     "Tofu",
                         "Shrimp",  "Beef",   "Eggplant",    "Chickpea", "Potato",   "Squash",
                         "Lamb",    "Cod",    "Cauliflower", "Brûlée",   "Jalapeño", "Gnocchi"};
const QStringList kDishes{"Stew", "Curry",   "Tacos", "Risotto", "Salad", "Soup",   "Pie",
                          "Bake", "Skewers", "Bowl",  "Pasta",   "Tart",  "Gratin", "Fritters"};
const QStringList kIngredients{"olive oil",
                               "garlic cloves, minced",
                               "yellow onion, diced",
                               "salt",
                               "black pepper",
                               "butter",
                               "all-purpose flour",
                               "chicken stock",
                               "lemon, juiced",
                               "fresh parsley",
                               "cumin",
                               "smoked paprika",
                               "heavy cream",
                               "parmesan, grated",
                               "carrots",
                               "celery stalks",
                               "tomato paste",
                               "soy sauce",
                               "fresh ginger",
                               "brown sugar"};
const QStringList kUnits{"cup", "cups", "tbsp", "tsp", "g", "ml", "oz", "lb", "pinch", ""};
const QStringList kTags{"dinner",     "lunch",      "breakfast", "vegetarian", "vegan",
                        "quick",      "weeknight",  "comfort",   "baking",     "italian",
                        "mexican",    "indian",     "thai",      "french",     "gluten-free",
                        "dairy-free", "soup",       "salad",     "holiday",    "grill",
                        "one-pot",    "make-ahead", "spicy",     "kids",       "summer",
                        "winter",     "seafood",    "dessert",   "snack",      "meal-prep"};
const QStringList kMethodWords{
    "heat",  "the",    "oil",    "in",     "a",      "large",  "pan",   "over",   "medium",
    "add",   "onion",  "and",    "cook",   "until",  "soft",   "stir",  "garlic", "for",
    "one",   "minute", "season", "with",   "salt",   "pepper", "then",  "pour",   "stock",
    "bring", "to",     "simmer", "cover",  "gently", "taste",  "serve", "warm",   "topped",
    "fresh", "herbs",  "bake",   "golden", "crisp",  "whisk",  "bowl",  "fold",   "rest"};
// Mixed notations on purpose of variety: phrases, a bare number and ISO 8601 durations such as
// PT1H30M all end up in totalTime.
const QStringList kTimes{"25 minutes", "1 hour",  "PT45M",   "1 hr 15 min", "90",
                         "30 min",     "2 hours", "PT1H30M", "15 minutes",  "40 mins"};

// The list must not be empty, as no index would be valid. Its size feeds the draw, so adding or
// removing a word changes what a given seed yields.
QString pick(QRandomGenerator& rng, const QStringList& list)
{
    return list[int(rng.bounded(quint32(list.size())))];
}

// Four paragraphs of 50 words make the 200 words of a method; words are drawn independently, so
// repeats are normal.
QString method(QRandomGenerator& rng)
{
    QString html;
    for (int p = 0; p < 4; ++p) {
        QStringList words;
        for (int w = 0; w < 50; ++w)
            words.append(pick(rng, kMethodWords));
        // The list holds its own strings, so "heat" becomes "Heat" here while kMethodWords keeps
        // its lower case.
        words.first()[0] = words.first()[0].toUpper();
        html += QStringLiteral("<p>") + words.join(u' ') + QStringLiteral(".</p>");
    }
    return html;
}

// Inserts one recipe with its rows into the pending batch; an error text on refusal.
QString insertRecipe(store::Store& store, QRandomGenerator& rng, int n, const QString& photo)
{
    // The three-text arg() fills %1 to %3 in one pass, and the number then takes %4: n = 0 can
    // give "Smoky Lamb Stew 1".
    const QString title = QStringLiteral("%1 %2 %3 %4")
                              .arg(pick(rng, kAdjectives), pick(rng, kMains), pick(rng, kDishes))
                              .arg(n + 1);
    // Ratings run from 0 to 10 and servings from 2 to 7, since bounded() excludes its upper limit.
    // Servings are stored as text, ratings as a double.
    store::Values values{{QStringLiteral("title"), title},
                         {QStringLiteral("method"), method(rng)},
                         {QStringLiteral("rating"), double(rng.bounded(11))},
                         {QStringLiteral("servings"), QString::number(2 + rng.bounded(6))},
                         {QStringLiteral("prepTime"), QStringLiteral("15 minutes")}};
    // Zero is one of eight equally likely draws, so about one recipe in eight gets no totalTime.
    if (rng.bounded(8) != 0) // some recipes carry no time at all
        values.push_back({QStringLiteral("totalTime"), pick(rng, kTimes)});
    // The recipe goes first because its id links the rows below. If one of those is refused,
    // nothing here takes back the rows already inserted.
    const auto id = store.insert(QStringLiteral("recipes"), values);
    if (!id)
        return id.error().toString();
    for (int l = 0; l < 10; ++l) {
        const QString line = QStringLiteral("%1 %2 %3")
                                 .arg(1 + rng.bounded(4))
                                 .arg(pick(rng, kUnits), pick(rng, kIngredients))
                                 .simplified();
        // The item is one line of text such as "2 tbsp butter"; simplified() has already reduced
        // runs of spaces to one.
        if (auto r = store.insert(
                QStringLiteral("ingredients"),
                {{QStringLiteral("recipeId"), id.value()}, {QStringLiteral("item"), line}});
            !r)
            return r.error().toString();
    }
    QStringList tags;
    // One to four draws. A repeated tag is skipped, not redrawn, so "soup", "soup", "kids" leaves
    // two rows; the first draw always counts, so no recipe is untagged.
    for (int t = 0, count = 1 + int(rng.bounded(4)); t < count; ++t) {
        const QString tag = pick(rng, kTags);
        if (tags.contains(tag))
            continue;
        tags.append(tag);
        if (auto r = store.insert(
                QStringLiteral("recipeTags"),
                {{QStringLiteral("recipeId"), id.value()}, {QStringLiteral("tag"), tag}});
            !r)
            return r.error().toString();
    }
    // An image names its owner by table and id, unlike the rows above, which use recipeId.
    if (auto r = store.insert(QStringLiteral("images"),
                              {{QStringLiteral("relation"), QStringLiteral("recipes")},
                               {QStringLiteral("relationId"), id.value()},
                               {QStringLiteral("image"), photo},
                               {QStringLiteral("sortOrder"), 0.0}});
        !r)
        return r.error().toString();
    return {};
}

} // namespace

QString photoDataAddress(int seed, int width, int height, int quality)
{
    // Base64 is pure ASCII, so fromLatin1() loses nothing; every 3 bytes of JPEG become 4
    // characters.
    return QStringLiteral("data:image/jpeg;base64,") +
           QString::fromLatin1(jpeg(drawPhoto(seed, width, height), quality).toBase64());
}

// With recipes to write, photoPool and batchSize must be at least 1: the pool size is a divisor,
// and an empty batch would never advance the count.
QString writeLibrary(store::Store& store, const LibraryProfileOptions& options,
                     const std::function<void(int)>& progress)
{
    std::vector<QString> photos;
    // Encoding happens once per pooled photo, not per recipe. Seed 1 with 64 photos uses drawing
    // seeds 1000 to 1063.
    for (int i = 0; i < options.photoPool; ++i)
        photos.push_back(photoDataAddress(int(options.seed) * 1000 + i, options.photoWidth,
                                          options.photoHeight, options.photoQuality));
    QRandomGenerator rng(options.seed);
    QString error;
    // Ends the connection below when the function returns, so the lambda can't write to the local
    // error text after it is gone.
    QObject guard;
    QObject::connect(&store, &store::Store::errorOccurred, &guard,
                     [&](const store::StoreError& e) { error = e.toString(); });
    // Only the inner loop advances the count: 1200 recipes in batches of 500 stop at 500, 1000 and
    // 1200.
    for (int written = 0; written < options.recipes && error.isEmpty();) {
        const int end = std::min(options.recipes, written + options.batchSize);
        for (; written < end; ++written) {
            error = insertRecipe(store, rng, written, photos[std::size_t(written) % photos.size()]);
            if (!error.isEmpty())
                return error;
        }
        // This turn's writes are one batch; wait for it before writing the next.
        QEventLoop loop;
        QObject::connect(&store, &store::Store::batchApplied, &loop, &QEventLoop::quit);
        // Connected after the handler that stores the text, so the error is already set when this
        // ends the wait.
        QObject::connect(&store, &store::Store::errorOccurred, &loop, &QEventLoop::quit);
        // Caps the wait at ten minutes. With the loop as context, a timer left from an earlier
        // batch can't fire into a destroyed loop.
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        loop.exec();
        // The default callback is empty, and calling an empty std::function would throw.
        if (progress)
            progress(written);
    }
    return error;
}

} // namespace pantrel::bench
