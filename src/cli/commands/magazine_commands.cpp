// pantrel-cli commands for magazines and menus over a profile: the magazines as the page
// lists them, creating a smart magazine, and the menus with their items by course.
#include "cli/command.h"
#include "planning/magazines/magazine_store.h"
#include "planning/menus/menu_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>

namespace pantrel::cli {
namespace {

// Milliseconds for one call of waitFor, not for a whole command: menusCommand waits twice, so it
// can take up to 120 seconds before it gives up.
constexpr int kTimeoutMs = 60000;

// Members in the order the command's description gives them.
using Json = nlohmann::ordered_json;

// dump() without an indent writes the object on one line and escapes line breaks inside names, so
// a record cannot spread over two lines.
void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

Json texts(const QStringList& list)
{
    // Starting from an explicit array makes an empty list print as [] and not as null.
    Json out = Json::array();
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

// Only starts the store and does not wait for it; the waiting is left to waitFor in the commands.
// The caller owns the store and must keep it alive longer than the feeds, stores and queries built
// on it, which is why each command declares it first.
std::unique_ptr<store::Store> openStore(const CommandContext& context)
{
    store::StoreConfig config;
    config.databaseFolder = context.profileDir;
    auto store = std::make_unique<store::Store>(config, profileCredentials(context));
    store->start();
    return store;
}

// Runs the event loop until `done` holds, a store error or the time-out; returns `done()`.
bool waitFor(store::Store& store, const std::function<bool()>& done)
{
    // A condition that already holds returns here without entering the event loop.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    // The condition is asked again on each tick, so it may read the state of several objects
    // without needing a signal from each of them.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    bool failed = false;
    // The loop is the context object, so this connection ends with it when the function returns.
    // The store lives on, and a second waitFor on it connects anew without the old lambda touching
    // dead locals.
    QObject::connect(&store, &store::Store::errorOccurred, &loop, [&](const store::StoreError& e) {
        printError(e.toString());
        failed = true;
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The loop can also end by the time-out, so the condition is asked once more. A store error
    // gives false even when the condition holds.
    return !failed && done();
}

// Exit codes here, as in the other commands: 2 for wrong arguments, 1 for a failure after that, 0
// for success.
int magazinesCommand(const CommandContext& context)
{
    if (!context.args.isEmpty()) {
        printError(QStringLiteral("usage: magazines"));
        return 2;
    }
    auto store = openStore(context);
    recipes::RecipeCatalogue catalogue;
    recipes::CatalogueFeed feed(*store, catalogue);
    planning::MagazineStore magazines(*store, catalogue);
    // Both must be loaded: the recipe ids of the magazines are worked out from the catalogue, so a
    // half-filled catalogue would give lists that are too short.
    if (!waitFor(*store, [&] { return feed.isLoaded() && magazines.isLoaded(); })) {
        printError(QStringLiteral("The magazines could not be loaded."));
        return 1;
    }
    // One list of summaries serves all three kinds of magazine, so their lines agree with each
    // other.
    const std::vector<recipes::RecipeSummary> recipes = catalogue.allSummaries();
    auto line = [](const QString& name, const QString& kind, const QStringList& ids) {
        print(Json{
            {"name", name.toStdString()}, {"kind", kind.toStdString()}, {"recipeIds", texts(ids)}});
    };
    for (const planning::StoredMagazine& m : magazines.storedMagazines()) {
        // A smart magazine is evaluated now from its criteria, while a manual one is looked up by
        // its id.
        if (m.isSmart)
            line(m.name, QStringLiteral("smart"),
                 planning::smartMagazineRecipeIds(recipes, m.criteria));
        else
            line(m.name, QStringLiteral("manual"), magazines.manualMagazineRecipes(m.id, recipes));
    }
    for (const planning::AutomaticMagazine& m : magazines.automaticMagazines(recipes))
        line(m.name, QStringLiteral("automatic"), m.recipeIds);
    return 0;
}

int magazineCreateCommand(const CommandContext& context)
{
    if (context.args.size() != 2) {
        printError(QStringLiteral("usage: magazine-create NAME CRITERIA"));
        return 2;
    }
    const QString& criteriaText = context.args.at(1);
    // Checked before the store is opened, so unusable criteria end the command without touching
    // the profile. An empty text means there is no problem.
    if (const QString problem = planning::criteriaProblem(criteriaText); !problem.isEmpty()) {
        printError(problem);
        return 1;
    }
    auto store = openStore(context);
    recipes::RecipeCatalogue catalogue; // not read: creating needs no recipes
    planning::MagazineStore magazines(*store, catalogue);
    QString reason;
    const auto id = magazines.createSmartMagazine(
        context.args.at(0), planning::criteriaFromJson(criteriaText), &reason);
    if (!id) {
        printError(reason);
        return 1;
    }
    bool applied = false;
    // Connected before flush(), so the signal is not missed even if it comes during that call.
    QObject::connect(store.get(), &store::Store::batchApplied, store.get(),
                     [&applied] { applied = true; });
    store->flush();
    // On a store error waitFor has already printed the cause, and this more general message
    // follows it.
    if (!waitFor(*store, [&] { return applied; })) {
        printError(QStringLiteral("The magazine could not be stored."));
        return 1;
    }
    // The id is printed only once a batch has been reported as applied. The inner braces form a
    // key and value pair, which makes this an object and not an array.
    print(Json{{"id", id->toStdString()}});
    return 0;
}

int menusCommand(const CommandContext& context)
{
    if (!context.args.isEmpty()) {
        printError(QStringLiteral("usage: menus"));
        return 2;
    }
    auto store = openStore(context);
    planning::MenuStore menus(*store);
    if (!waitFor(*store, [&] { return menus.isLoaded(); })) {
        printError(QStringLiteral("The menus could not be loaded."));
        return 1;
    }
    std::vector<std::unique_ptr<planning::MenuItemsQuery>> queries;
    // The queries are created in the order of menus.menus(), which lets the output loop pair
    // queries[i] with menu i by index.
    for (const planning::MenuSummary& m : menus.menus())
        queries.push_back(std::make_unique<planning::MenuItemsQuery>(*store, m.id));
    // All queries exist before the wait begins, so they share one time-out instead of having one
    // each. Without menus the condition holds at once, nothing is printed and the command
    // succeeds.
    const bool loaded = waitFor(*store, [&] {
        for (const auto& q : queries)
            if (!q->isLoaded())
                return false;
        return true;
    });
    if (!loaded) {
        printError(QStringLiteral("The menu items could not be loaded."));
        return 1;
    }
    for (std::size_t i = 0; i < queries.size(); ++i) {
        Json courses = Json::array();
        // A course with the recipes a and b becomes one entry whose recipeIds are ["a","b"], in
        // the order of the group's items.
        for (const planning::CourseItems& group : queries[i]->byCourse()) {
            QStringList ids;
            for (const planning::MenuItem& item : group.items)
                ids.append(item.recipeId);
            courses.push_back(
                Json{{"course", group.course.toStdString()}, {"recipeIds", texts(ids)}});
        }
        print(Json{{"id", menus.menus()[i].id.toStdString()},
                   {"name", menus.menus()[i].name.toStdString()},
                   {"courses", courses}});
    }
    return 0;
}

// Constructing this object during static initialisation hands over the name, the help text and the
// function; nothing else here refers to magazinesCommand.
const CommandRegistration magazinesRegistration(
    QStringLiteral("magazines"),
    QStringLiteral(
        "magazines                       one {\"name\",\"kind\",\"recipeIds\"} per line: "
        "stored (newest first), then automatic"),
    magazinesCommand);

const CommandRegistration magazineCreateRegistration(
    QStringLiteral("magazine-create"),
    QStringLiteral("magazine-create NAME CRITERIA   createSmartMagazine with CRITERIA as JSON; "
                   "prints {\"id\"}"),
    magazineCreateCommand);

const CommandRegistration menusRegistration(
    QStringLiteral("menus"),
    QStringLiteral("menus                           one {\"id\",\"name\",\"courses\":[{\"course\","
                   "\"recipeIds\"}]} per line, newest first"),
    menusCommand);

} // namespace
} // namespace pantrel::cli
