// pantrel-cli grocery commands: the grocery list operations on a profile, as the Groceries
// page runs them. Output is one JSON object per line; failures print the operation's text
// on standard error with exit status 1.
#include "cli/command.h"
#include "planning/groceries/lists/grocery_store.h"
#include "planning/groceries/merging/merged_view.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QEventLoop>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace pantrel::cli {
namespace {

using Json = nlohmann::ordered_json;

// Runs one grocery subcommand against a profile: grocery() checks the name, opens a Session and
// passes it on with the remaining arguments. Checking and moving start from the list's merged
// view, where one item can stand for several stored rows, and look the item up by its key. After a
// write, settle() waits for the store's worker before the result is printed, so the process does
// not end with the write still on its way. Exit status 2 means wrong usage, 1 an operation that
// failed.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Null keeps an absent value apart from an empty text, which prints as "".
Json optionalText(const std::optional<QString>& text)
{
    return text ? Json(utf8(*text)) : Json(nullptr);
}

// dump() without an indent keeps the object on one line. It throws on invalid UTF-8, which cannot
// come from utf8(), as QString's conversion replaces what it cannot encode.
void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

// The profile's store with its grocery lists loaded.
struct Session {
    std::unique_ptr<store::Store> store;
    std::unique_ptr<planning::GroceryStore> groceries;

    // Waits for whichever comes first, the loaded lists or a store error; false means the reason
    // has been printed.
    bool open(const CommandContext& context)
    {
        store::StoreConfig config;
        config.databaseFolder = context.profileDir;
        store = std::make_unique<store::Store>(config, profileCredentials(context));
        QString error;
        // Connected before start(), so an error raised while starting is caught too.
        const QMetaObject::Connection watch =
            QObject::connect(store.get(), &store::Store::errorOccurred, store.get(),
                             [&error](const store::StoreError& e) { error = e.toString(); });
        store->start();
        groceries = std::make_unique<planning::GroceryStore>(*store);
        const bool settled = waitUntil([&] { return groceries->isReady() || !error.isEmpty(); });
        QObject::disconnect(watch); // `error` ends here; the store goes on
        // An error counts even if the lists became ready; an empty one here means the wait ran
        // out, after waitUntil's default of 60 seconds.
        if (!settled || !error.isEmpty()) {
            printError(error.isEmpty() ? QStringLiteral("The store did not open.") : error);
            return false;
        }
        return true;
    }

    // Returns once every write so far has been applied: the worker answers in order.
    void settle()
    {
        // The flush comes before the query so that the query queues behind the pending writes. Its
        // count is ignored; the answer arriving is what matters.
        store->flush();
        const auto key = store->createQuery(QStringLiteral("SELECT count(*) FROM groceryLists"));
        if (!key)
            return;
        bool done = false;
        store->loadQuery(key.value(), [&](const store::QueryRows&) { done = true; });
        waitUntil([&] { return done; });
        // Reached after a timeout as well, so the key is given back either way.
        store->releaseQuery(key.value());
    }

    // The grocery store was built on a reference to the store, so it has to go first.
    ~Session()
    {
        groceries.reset();
        store.reset();
    }
};

// The list's merged view once loaded; null (after printing the error) when the list is gone.
std::unique_ptr<planning::GroceryListView> openList(Session& session, const QString& listId)
{
    // The view is built on the session's grocery store. Callers hold it in a local of their own,
    // which ends before the Session in grocery() does.
    auto view = std::make_unique<planning::GroceryListView>(*session.groceries, listId);
    // exists() is asked once loading has finished. A wait that runs out gives the same message as
    // a list that is gone.
    if (!waitUntil([&] { return view->isLoaded(); }) || !view->exists()) {
        printError(planning::kListNotFoundPrefix + listId);
        return nullptr;
    }
    return view;
}

// One object for each merged item, with the rows behind it under "sources": an item fed by two
// rows prints two entries there. ordered_json keeps the fields in the order they are set here.
Json mergedItemJson(const planning::MergedItem& item)
{
    Json json;
    json["normalizedItem"] = utf8(item.normalizedItem);
    json["displayName"] = utf8(item.displayName);
    json["aisle"] = utf8(item.aisle);
    json["totalQuantity"] = utf8(item.totalQuantity);
    json["isChecked"] = item.isChecked;
    Json sources = Json::array();
    for (const planning::GrocerySource& source : item.sources) {
        Json entry;
        entry["id"] = utf8(source.id);
        entry["recipeId"] = optionalText(source.recipeId);
        entry["recipeName"] = optionalText(source.recipeName);
        entry["quantity"] = optionalText(source.quantity);
        sources.push_back(entry);
    }
    json["sources"] = sources;
    return json;
}

Json idsJson(const QStringList& ids)
{
    Json array = Json::array();
    for (const QString& id : ids)
        array.push_back(utf8(id));
    return array;
}

// Returns the exit status as well as printing, so a caller can leave with `return failed(...)`.
int failed(const store::StoreError& error)
{
    printError(error.message);
    return 1;
}

int lists(Session& session)
{
    // When ensureGroceryList() returns true, a list may not show in lists() yet; the wait gives
    // the loop below something to print.
    if (session.groceries->ensureGroceryList())
        waitUntil([&] { return !session.groceries->lists().isEmpty(); });
    for (const planning::GroceryListInfo& info : session.groceries->lists())
        print(Json{{"id", utf8(info.id)},
                   {"name", utf8(info.name)},
                   {"createdAt", utf8(info.createdAt)},
                   {"space", info.shared ? Json(utf8(info.ownerId)) : Json(nullptr)}});
    return 0;
}

// A new list, in a shared space when one is named.
int createList(Session& session, QStringList args)
{
    QString space;
    // The flag may stand anywhere. With `Weekend --space S1` it is found at 1, space becomes "S1"
    // and removing two entries leaves just "Weekend", which passes the size check below.
    const qsizetype flag = args.indexOf(QStringLiteral("--space"));
    if (flag >= 0) {
        if (flag + 1 >= args.size()) {
            printError(QStringLiteral("usage: grocery create-list NAME [--space SPACE_ID]"));
            return 2;
        }
        space = args[flag + 1];
        args.remove(flag, 2);
    }
    if (args.size() != 1) {
        printError(QStringLiteral("usage: grocery create-list NAME [--space SPACE_ID]"));
        return 2;
    }
    // Checked before anything is created, so a mistyped space id leaves no list behind. An empty
    // space skips the check.
    if (!space.isEmpty() && !holdsSpace(*session.store, space)) {
        printError(QStringLiteral("No such space on this device: ") + space);
        return 1;
    }
    const auto id = session.groceries->createGroceryList(args[0].trimmed(), std::nullopt, space);
    if (!id)
        return failed(id.error());
    session.settle();
    print(Json{{"id", utf8(id.value())}});
    return 0;
}

int add(Session& session, QStringList args)
{
    QString aisle;
    const qsizetype flag = args.indexOf(QStringLiteral("--aisle"));
    if (flag >= 0) {
        // A blank aisle is refused, so an empty `aisle` passed to addManualItem means that no
        // --aisle was given.
        if (flag + 1 >= args.size() || args[flag + 1].trimmed().isEmpty()) {
            printError(QStringLiteral("usage: grocery add LIST_ID TEXT [--aisle AISLE]"));
            return 2;
        }
        aisle = args[flag + 1];
        args.remove(flag, 2);
    }
    if (args.size() != 2) {
        printError(QStringLiteral("usage: grocery add LIST_ID TEXT [--aisle AISLE]"));
        return 2;
    }
    const auto id = session.groceries->addManualItem(args[0], args[1], aisle);
    if (!id)
        return failed(id.error());
    session.settle();
    print(Json{{"id", utf8(id.value())}});
    return 0;
}

int addRecipe(Session& session, const QStringList& args)
{
    if (args.size() != 2) {
        printError(QStringLiteral("usage: grocery add-recipe LIST_ID RECIPE_ID"));
        return 2;
    }
    // The list is checked before the recipe is loaded, so a wrong list id is reported first when
    // both ids are wrong.
    if (!session.groceries->isKnownList(args[0]))
        return failed({QString(), planning::kInvalidListId});
    // The optional tells "no answer yet" from "answered, but no such recipe"; the wait ends on any
    // answer, even an empty one.
    std::optional<QList<planning::RecipeLines>> recipes;
    session.groceries->loadRecipeLines({args[1]},
                                       [&](const QList<planning::RecipeLines>& r) { recipes = r; });
    waitUntil([&] { return recipes.has_value(); });
    if (!recipes || recipes->isEmpty()) {
        printError(QStringLiteral("Recipe not found: ") + args[1]);
        return 1;
    }
    const planning::RecipeLines& recipe = recipes->first();
    const auto ids =
        session.groceries->addRecipeLines(args[0], recipe.recipeId, recipe.title, recipe.lines);
    if (!ids)
        return failed(ids.error());
    session.settle();
    print(Json{{"ids", idsJson(ids.value())}});
    return 0;
}

int show(Session& session, const QStringList& args)
{
    if (args.size() != 1) {
        printError(QStringLiteral("usage: grocery show LIST_ID"));
        return 2;
    }
    // Items come out in the view's own order, aisle section by aisle section, with no heading line
    // between sections.
    const auto view = openList(session, args[0]);
    if (!view)
        return 1;
    for (const planning::AisleSection& section : view->sections()) {
        for (const planning::MergedItem& item : section.items)
            print(mergedItemJson(item));
    }
    return 0;
}

// The merged item whose key is `key`, or null after printing the error.
const planning::MergedItem* findItem(const planning::GroceryListView& view, const QString& key)
{
    // The result is a bare pointer obtained from the view, so callers keep the view alive while
    // they use it.
    const planning::MergedItem* item = view.itemForKey(key);
    if (!item)
        printError(QStringLiteral("Grocery item not found: ") + key);
    return item;
}

// Leads from a merged item back to the stored rows it was built from, whose ids setItemsChecked
// takes.
QStringList sourceIds(const planning::MergedItem& item)
{
    QStringList ids;
    for (const planning::GrocerySource& source : item.sources)
        ids.append(source.id);
    return ids;
}

int check(Session& session, QStringList args)
{
    // removeAll both strips the flag and tells whether it was there: `LIST KEY --off` gives off =
    // true and leaves the two arguments expected below.
    const bool off = args.removeAll(QStringLiteral("--off")) > 0;
    if (args.size() != 2) {
        printError(QStringLiteral("usage: grocery check LIST_ID KEY [--off]"));
        return 2;
    }
    const auto view = openList(session, args[0]);
    if (!view)
        return 1;
    const planning::MergedItem* item = findItem(*view, args[1]);
    if (!item)
        return 1;
    // Copied out before the write, so the ids printed are the ones the write was given.
    const QStringList ids = sourceIds(*item);
    const auto result = session.groceries->setItemsChecked(ids, !off);
    if (!result)
        return failed(result.error());
    session.settle();
    print(Json{{"normalizedItem", utf8(args[1])}, {"isChecked", !off}, {"ids", idsJson(ids)}});
    return 0;
}

int move(Session& session, const QStringList& args)
{
    if (args.size() != 3) {
        printError(QStringLiteral("usage: grocery move LIST_ID KEY AISLE"));
        return 2;
    }
    const auto view = openList(session, args[0]);
    if (!view)
        return 1;
    const planning::MergedItem* item = findItem(*view, args[1]);
    if (!item)
        return 1;
    // Needed for the printed record alone; the move itself takes the whole merged item.
    const QStringList ids = sourceIds(*item);
    const auto result = session.groceries->moveItemsToAisle(*item, args[2]);
    if (!result)
        return failed(result.error());
    session.settle();
    print(Json{{"normalizedItem", utf8(args[1])}, {"aisle", utf8(args[2])}, {"ids", idsJson(ids)}});
    return 0;
}

int grocery(const CommandContext& context)
{
    static const QString usage =
        QStringLiteral("usage: grocery (lists | create-list NAME [--space SPACE_ID] | add LIST_ID "
                       "TEXT [--aisle AISLE] | add-recipe LIST_ID RECIPE_ID "
                       "| show LIST_ID | check LIST_ID KEY [--off] | move LIST_ID KEY AISLE)");
    if (context.args.isEmpty()) {
        printError(usage);
        return 2;
    }
    const QString sub = context.args.first();
    const QStringList args = context.args.mid(1);
    // Checked before the Session opens, so a mistyped name does not start the store. It also lets
    // the last return below stand for "move" without a comparison: a new subcommand needs an entry
    // here and a branch above that return.
    static const QStringList known{"lists", "create-list", "add", "add-recipe",
                                   "show",  "check",       "move"};
    if (!known.contains(sub)) {
        printError(usage);
        return 2;
    }
    Session session;
    if (!session.open(context))
        return 1;
    // The comma expression prints the usage and yields 2 as the exit status.
    if (sub == QLatin1String("lists"))
        return args.isEmpty() ? lists(session) : (printError(usage), 2);
    if (sub == QLatin1String("create-list"))
        return createList(session, args);
    if (sub == QLatin1String("add"))
        return add(session, args);
    if (sub == QLatin1String("add-recipe"))
        return addRecipe(session, args);
    if (sub == QLatin1String("show"))
        return show(session, args);
    if (sub == QLatin1String("check"))
        return check(session, args);
    return move(session, args);
}

// This usage text is a separate copy of the one in grocery(); a change to the subcommands has to
// be made in both.
const CommandRegistration groceryCommand(
    QStringLiteral("grocery"),
    QStringLiteral("grocery lists | create-list NAME [--space SPACE_ID] | add LIST_ID TEXT "
                   "[--aisle AISLE] | add-recipe LIST_ID "
                   "RECIPE_ID | show LIST_ID | check LIST_ID KEY [--off] | move LIST_ID KEY AISLE"),
    grocery);

} // namespace
} // namespace pantrel::cli
