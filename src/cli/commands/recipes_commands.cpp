// pantrel-cli commands over a profile's recipe catalogue: every summary, and the catalogue's
// search (the same index the library and the recipe pickers use).
#include "cli/command.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace pantrel::cli {
namespace {

using recipes::RecipeSummary;

// Prints recipe summaries as compact JSON, one object per line: the whole catalogue in title
// order, or the hits of a search with their scores. Each command checks its arguments first, then
// has loadCatalogue open the profile's store and run a local event loop until the feed has filled
// the catalogue, the store reports an error or a minute passes. Printing then reads the in-memory
// catalogue. Usage mistakes return 2, a failed load 1.
QJsonValue optionalJson(const std::optional<QString>& v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject summaryJson(const RecipeSummary& s)
{
    // QJsonObject keeps its keys sorted, so the printed order is alphabetical whatever the order
    // here. A missing time is written as null, which keeps the set of keys the same for every
    // recipe.
    return QJsonObject{{QStringLiteral("id"), s.id},
                       {QStringLiteral("title"), s.title},
                       {QStringLiteral("rating"), s.rating},
                       {QStringLiteral("prepTime"), optionalJson(s.prepTime)},
                       {QStringLiteral("cookTime"), optionalJson(s.cookTime)},
                       {QStringLiteral("totalTime"), optionalJson(s.totalTime)},
                       {QStringLiteral("createdAt"), s.createdAt},
                       {QStringLiteral("tags"), QJsonArray::fromStringList(s.tags)},
                       {QStringLiteral("ingredients"), QJsonArray::fromStringList(s.ingredients)},
                       {QStringLiteral("imageIds"), QJsonArray::fromStringList(s.imageIds)},
                       {QStringLiteral("method"), s.method}};
}

void printObject(const QJsonObject& o)
{
    printLine(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Opens the profile's store and fills the catalogue from it; false when it did not load.
bool loadCatalogue(const CommandContext& context, recipes::RecipeCatalogue& catalogue,
                   std::unique_ptr<store::Store>& store)
{
    store::StoreConfig config;
    config.databaseFolder = context.profileDir;
    store = std::make_unique<store::Store>(config, profileCredentials(context));
    store->start();
    // The feed lives only as long as this function; the catalogue and the store belong to the
    // caller and outlast it.
    recipes::CatalogueFeed feed(*store, catalogue);
    QEventLoop loop;
    QObject::connect(&feed, &recipes::CatalogueFeed::loaded, &loop, &QEventLoop::quit);
    // The loop is the context object, so this connection ends with it and the captured references
    // cannot be used after the function returns.
    QObject::connect(store.get(), &store::Store::errorOccurred, &loop,
                     [&](const store::StoreError& e) {
                         printError(e.toString());
                         loop.quit();
                     });
    // Ends the wait after 60000 ms, one minute, if neither signal arrives.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // quit() on a loop that is not running has no effect, so a feed that has already loaded must
    // skip exec() or the command would sit until the timer fires.
    if (!feed.isLoaded())
        loop.exec();
    if (!feed.isLoaded())
        printError(QStringLiteral("The recipe catalogue could not be loaded."));
    return feed.isLoaded();
}

int recipesCommand(const CommandContext& context)
{
    if (!context.args.isEmpty()) {
        printError(QStringLiteral("usage: recipes"));
        return 2;
    }
    recipes::RecipeCatalogue catalogue;
    std::unique_ptr<store::Store> store;
    if (!loadCatalogue(context, catalogue, store))
        return 1;
    for (const QString& id : catalogue.recipeIdsByTitle())
        printObject(summaryJson(*catalogue.getSummary(id)));
    return 0;
}

int searchCommand(const CommandContext& context)
{
    recipes::SearchOptions options;
    bool haveQuery = false;
    const QStringList& args = context.args;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Reads the argument after the current one and moves i onto it, so the loop does not see
        // it again. False when nothing follows or it is no integer; in the latter case out has
        // become 0, so callers must stop on false.
        auto number = [&](int& out) {
            bool ok = false;
            if (i + 1 < args.size())
                out = args[++i].toInt(&ok);
            return ok;
        };
        // A trailing --tag without a value misses this branch and ends in the usage error, because
        // the query branch refuses anything that starts with two dashes.
        if (a == u"--tag" && i + 1 < args.size()) {
            options.tags.append(args[++i]);
        } else if (a == u"--min-rating") {
            int n = 0;
            if (!number(n)) {
                printError(QStringLiteral("--min-rating needs a whole number"));
                return 2;
            }
            options.minRating = n;
        } else if (a == u"--limit") {
            if (!number(options.limit) || options.limit < 0) {
                printError(QStringLiteral("--limit needs a whole number of at least 0"));
                return 2;
            }
        } else if (!haveQuery && !a.startsWith(QStringLiteral("--"))) {
            // haveQuery, not the text, records that a query was given, so an empty one is
            // accepted. A second plain argument is a usage error, so a query of several words must
            // be quoted.
            options.query = a;
            haveQuery = true;
        } else {
            printError(
                QStringLiteral("usage: search QUERY [--tag T]... [--min-rating N] [--limit N]"));
            return 2;
        }
    }
    if (!haveQuery) {
        printError(QStringLiteral("usage: search QUERY [--tag T]... [--min-rating N] [--limit N]"));
        return 2;
    }
    recipes::RecipeCatalogue catalogue;
    std::unique_ptr<store::Store> store;
    if (!loadCatalogue(context, catalogue, store))
        return 1;
    for (const recipes::ScoredSummary& s : catalogue.searchRecipes(options)) {
        QJsonObject o = summaryJson(s.summary);
        o.insert(QStringLiteral("score"),
                 s.score ? QJsonValue(*s.score) : QJsonValue(QJsonValue::Null));
        printObject(o);
    }
    return 0;
}

const CommandRegistration recipesRegistration(
    QStringLiteral("recipes"),
    QStringLiteral("recipes                         one recipe summary per line"), recipesCommand);

const CommandRegistration searchRegistration(
    QStringLiteral("search"),
    QStringLiteral("search QUERY [--tag T]... [--min-rating N] [--limit N]   one matching summary "
                   "per line, in order"),
    searchCommand);

} // namespace
} // namespace pantrel::cli
