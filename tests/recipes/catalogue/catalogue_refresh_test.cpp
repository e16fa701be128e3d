// The catalogue kept up to date by key: after every step of a random sequence of edits,
// deletions, imports and batches arriving from another device, the patched catalogue equals
// one loaded from scratch from the same store, and lists its recipes in the order the store
// sorts them by title.
#include "qt_print.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/clock.h"
#include "store/credentials.h"
#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/store.h"
#include "store_settle.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <random>

using namespace pantrel;
using namespace pantrel::recipes;

namespace {

// Small enough that the random imports cross it and exercise the whole-query path too.
constexpr int kLimit = 6;

// Equal titles, letter case, an accent, a ligature (U+FB01) and a character past U+FFFF.
const QStringList kWords{"Soup",   "Bread", "Lemon Tart", "soup",  "Apple Pie",
                         "Éclair", "Stew",  "ﬁg Roll",    "🍋 Tart"};
// "Winter" has to stay in this list: difference() filters its library searches by that tag.
const QStringList kTags{"Winter", "Quick", "Baking", "Vegan"};

// Holds a store, the catalogue its feed patches, and the ids written so far, from which later
// steps choose rows to change. A test makes a change, calls settle(), builds a reference with
// loadedFromScratch() and polls difference() until the two catalogues agree. The reference reads
// the database directly and bypasses the feed, so an error in keyed patching shows up as a
// mismatch.
class CatalogueRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        // The low limit lets a handful of recipes in one batch exceed what the feed refreshes by
        // key.
        feed = std::make_unique<CatalogueFeed>(*store, catalogue, nullptr, kLimit);
    }

    // The list must not be empty: the distribution includes both ends, and size() - 1 would wrap
    // around for an empty vector. Callers check for this first or run only when recipes exist.
    template <class T> T pick(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    QString pick(const QStringList& from)
    {
        return pick(std::vector<QString>(from.begin(), from.end()));
    }
    // Both ends are included, so between(0, 3) can give four values.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Ingredient and image ids are remembered here for later random edits. Recipe ids are not:
    // insertTitled and insertRecipe add those themselves.
    QString insert(const QString& table, store::Values values)
    {
        auto r = store->insert(table, values);
        EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
        if (table == QLatin1String("ingredients") && r)
            lines.push_back(r.value());
        if (table == QLatin1String("images") && r)
            images.push_back(r.value());
        return r ? r.value() : QString();
    }
    void update(const QString& table, store::Values values)
    {
        auto r = store->update(table, values);
        EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
    }

    QString insertTitled(const QString& title)
    {
        const QString id = insert(
            "recipes",
            {{"title", title}, {"method", QStringLiteral("<p>Stir well</p>")}, {"rating", 0.0}});
        recipes.push_back(id);
        return id;
    }

    // Adds a recipe with a random number of child rows. Each loop draws its count once, in the
    // initialiser, so a recipe gets 0 to 3 ingredients, 0 to 2 tags and 0 to 2 images. The same
    // tag can be drawn twice and two images can share a sortOrder, so ties and repeats are covered
    // as well.
    void insertRecipe()
    {
        const QString id = insert("recipes", {{"title", pick(kWords)},
                                              {"method", QStringLiteral("<p>Stir well</p>")},
                                              {"rating", double(between(0, 5))}});
        recipes.push_back(id);
        for (int i = between(0, 3); i > 0; --i)
            insert("ingredients",
                   {{"recipeId", id}, {"item", QStringLiteral("%1 g flour").arg(between(1, 500))}});
        for (int i = between(0, 2); i > 0; --i)
            insert("recipeTags", {{"recipeId", id}, {"tag", pick(kTags)}});
        for (int i = between(0, 2); i > 0; --i)
            insert("images", {{"relation", QStringLiteral("recipes")},
                              {"relationId", id},
                              {"image", QStringLiteral("data:image/jpeg;base64,AA")},
                              {"sortOrder", double(between(0, 2))}});
    }

    // Changes as another device sends them: its own clock, applied as one received batch.
    void receive(const std::vector<store::Change>& changes)
    {
        // Successive batches use the same clock member, so they look like the work of one remote
        // device.
        recipes::receiveFromDevice(*store, remoteClock, changes);
    }

    void receiveFromAnotherDevice()
    {
        // The id is created up front because two changes in the batch need it: the recipe row and
        // the ingredient that refers to it. The fourth field is true for the new rows and false
        // for the edit of an existing recipe.
        const QString id = store::newRowId();
        std::vector<store::Change> changes{
            {"recipes",
             id,
             {{"title", pick(kWords)}, {"method", QStringLiteral("<p>Bake</p>")}, {"rating", 3.0}},
             true,
             std::nullopt},
            {"ingredients",
             store::newRowId(),
             {{"recipeId", id}, {"item", QStringLiteral("2 eggs")}},
             true,
             std::nullopt}};
        // The edited recipe is picked before the new id joins the list, so the batch never edits
        // the recipe it is itself adding.
        if (!recipes.empty())
            changes.push_back({"recipes",
                               pick(recipes),
                               {{"title", QStringLiteral("Synced Soup")}},
                               false,
                               std::nullopt});
        recipes.push_back(id);
        receive(changes);
    }

    // Makes one random change. Ids of deleted rows stay in the lists, so a step may also edit a
    // deleted recipe, line or image, or attach a child to a deleted recipe.
    void randomStep()
    {
        // The other kinds pick from recipes, so the first step has to be an insert. After that the
        // list never shrinks and all eleven kinds, 0 to 10, can come up.
        const int kind = recipes.empty() ? 0 : between(0, 10);
        switch (kind) {
        case 0:
            insertRecipe();
            break;
        case 1: // an import larger than the keyed limit
            // With a limit of 6 this writes 8 recipes, each with its own child rows.
            for (int i = 0; i < kLimit + 2; ++i)
                insertRecipe();
            break;
        case 2:
            update("recipes", {{"id", pick(recipes)}, {"title", pick(kWords)}});
            break;
        case 3:
            update("recipes", {{"id", pick(recipes)}, {"rating", double(between(0, 5))}});
            break;
        // Without any line yet the step changes nothing, and the catalogues are compared once more
        // as they are.
        case 4:
            if (!lines.empty())
                update("ingredients", {{"id", pick(lines)}, {"item", QStringLiteral("1 lemon")}});
            break;
        case 5:
            if (!lines.empty())
                update("ingredients", {{"id", pick(lines)}, {"isDeleted", 1.0}});
            break;
        case 6: // a line moved to another recipe leaves the first one's list
            if (!lines.empty())
                update("ingredients", {{"id", pick(lines)}, {"recipeId", pick(recipes)}});
            break;
        case 7:
            insert("recipeTags", {{"recipeId", pick(recipes)}, {"tag", pick(kTags)}});
            break;
        case 8:
            // Writes 0 or 1, so this step can also bring back a recipe that was deleted earlier.
            update("recipes", {{"id", pick(recipes)}, {"isDeleted", double(between(0, 1))}});
            break;
        case 9:
            if (!images.empty())
                update("images", {{"id", pick(images)}, {"isDeleted", 1.0}});
            break;
        // Kind 10, the only value without a case of its own.
        default:
            receiveFromAnotherDevice();
            break;
        }
    }

    // The catalogue as a fresh load of the store's current rows builds it, and the ids of
    // those rows in the order the live query gives them with `ORDER BY title, id`.
    struct Scratch {
        std::unique_ptr<RecipeCatalogue> catalogue = std::make_unique<RecipeCatalogue>();
        QStringList storeOrder;
    };
    // Runs the live recipes query afresh on the store's worker and loads the result into a new
    // catalogue. The blocking get() below keeps this frame alive until the rows are delivered,
    // which is why the lambda can capture by reference.
    Scratch loadedFromScratch()
    {
        std::promise<store::QueryRows> done;
        store->runOnWorker([&](store::StoreWorker& worker) {
            store::QueryRows rows;
            // Relies on liveRecipesSql() calling the recipes table r and ending where an ORDER BY
            // can follow. A change to either breaks this statement.
            auto st = worker.database().prepare(liveRecipesSql() +
                                                QStringLiteral(" ORDER BY r.title, r.id"));
            for (int i = 0; i < st->columnCount(); ++i)
                rows.columns << st->columnName(i);
            while (st->step()) {
                store::Row row;
                for (int i = 0; i < st->columnCount(); ++i)
                    row.push_back(st->value(i));
                rows.rows.push_back(std::move(row));
            }
            done.set_value(rows);
        });
        Scratch scratch;
        std::vector<CatalogueEntry> entries = entriesFromRows(done.get_future().get());
        // The ids are copied out first, because the entries are moved into the catalogue right
        // after.
        for (const CatalogueEntry& e : entries)
            scratch.storeOrder << e.summary.id;
        scratch.catalogue->setLiveRecipes(std::move(entries));
        return scratch;
    }

    static QStringList idsOf(const RecipeCatalogue& c)
    {
        QStringList out;
        for (const RecipeSummary& s : c.allSummaries())
            out << s.id;
        return out;
    }
    static QStringList titlesOf(const RecipeCatalogue& c)
    {
        QStringList out;
        for (const RecipeSummary& s : c.allSummaries())
            out << s.title;
        return out;
    }

    // Empty when `a` (patched) and `b` (loaded from scratch) are equal and both list their
    // recipes in `storeOrder`, else what differs.
    static QString difference(const RecipeCatalogue& a, const RecipeCatalogue& b,
                              const QStringList& storeOrder)
    {
        // Keyed by id, so contents are compared regardless of order. The order has its own check
        // below, which gives a clearer message.
        auto summaries = [](const RecipeCatalogue& c) {
            QMap<QString, RecipeSummary> out;
            for (const RecipeSummary& s : c.allSummaries())
                out.insert(s.id, s);
            return out;
        };
        const auto sa = summaries(a), sb = summaries(b);
        // The ids are compared but only the counts are reported, so "recipes 5 vs 5" means the
        // same number of recipes with different ids.
        if (sa.keys() != sb.keys())
            return QStringLiteral("recipes %1 vs %2").arg(sa.size()).arg(sb.size());
        // Both maps have the same keys by now, so sb.value() can't fall back to a default summary.
        for (auto it = sa.cbegin(); it != sa.cend(); ++it)
            if (!(it.value() == sb.value(it.key())))
                return QStringLiteral("summary of %1 (%2 vs %3)")
                    .arg(it.key(), it.value().title, sb.value(it.key()).title);
        // Both catalogues are held against the SQL order. If "scratch" is named, the full load
        // itself sorts differently from the store. If "patched" is named, only the catalogue kept
        // by the feed is known to be out of order.
        for (const RecipeCatalogue* c : {&a, &b})
            if (idsOf(*c) != storeOrder)
                return QStringLiteral("%1 catalogue's order: %2 vs the store's %3")
                    .arg(c == &a ? QStringLiteral("patched") : QStringLiteral("scratch"),
                         idsOf(*c).join(u' '), storeOrder.join(u' '));
        if (a.recipeIdsByTitle() != storeOrder)
            return QStringLiteral("title order");
        if (a.allTags() != b.allTags())
            return QStringLiteral("tags");
        for (const QString& id : sa.keys())
            if (a.titleRank(id) != b.titleRank(id))
                return QStringLiteral("title rank of %1").arg(id);
        // Joins id and score, so two searches that find the same recipes in the same order still
        // differ if a score does. A result without a score counts as -1.
        auto ids = [](const std::vector<ScoredSummary>& found) {
            QStringList out;
            for (const ScoredSummary& s : found)
                out << s.summary.id + u':' + QString::number(s.score.value_or(-1));
            return out;
        };
        // The texts reach different fields: "soup" is in titles, "flour" only in ingredient lines,
        // "winter" is a tag in another letter case, and "eggs" comes only with recipes received
        // from the other device. The empty text covers a search without words.
        for (const char* text : {"", "soup", "flour lemon", "winter", "eggs"}) {
            const QString query = QString::fromUtf8(text);
            SearchOptions options;
            options.query = query;
            options.limit = -1;
            if (ids(a.searchRecipes(options)) != ids(b.searchRecipes(options)))
                return QStringLiteral("search for \"%1\": %2 vs %3")
                    .arg(query, ids(a.searchRecipes(options)).join(u' '),
                         ids(b.searchRecipes(options)).join(u' '));
            // Repeats each text with a tag filter, so stale tags in the patched index can show
            // even where the plain search agrees.
            if (a.librarySearch(query, {QStringLiteral("Winter")}) !=
                b.librarySearch(query, {QStringLiteral("Winter")}))
                return QStringLiteral("library search for \"%1\"").arg(query);
        }
        for (const char* text : {"o", "tart"})
            if (a.suggestRecipes(QString::fromUtf8(text), 100).titles !=
                b.suggestRecipes(QString::fromUtf8(text), 100).titles)
                return QStringLiteral("suggestions for \"%1\"").arg(QString::fromUtf8(text));
        return {};
    }

    // Waits for the store's worker to finish what was queued before now, twice: once for the
    // batch, once for the query run its refresh asked for.
    void settle() { settleStore(*store, 3); }

    // Declared before the store so that it is destroyed after it. The feed, declared after both
    // store and catalogue, goes before them.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    RecipeCatalogue catalogue;
    std::unique_ptr<CatalogueFeed> feed;
    // A fixed seed repeats the same choices from run to run with the same standard library, so a
    // reported step number can be reached again. gtest builds a new fixture for each test, so each
    // one starts from this seed.
    std::mt19937 random{20261216};
    store::Clock remoteClock = store::Clock::fresh();
    // Ids of rows written so far, including those deleted since.
    std::vector<QString> recipes, lines, images;
};

TEST_F(CatalogueRefresh, PatchedCatalogueEqualsOneLoadedFromScratchAfterEveryStep)
{
    for (int step = 0; step < 60; ++step) {
        randomStep();
        settle();
        // Built once per step, since nothing writes while the test polls. Only the patched
        // catalogue can still be catching up.
        const Scratch scratch = loadedFromScratch();
        // Lives outside the wait so that the last mismatch is still there for the failure message.
        QString differs;
        const bool same = QTest::qWaitFor(
            [&] {
                differs = difference(catalogue, *scratch.catalogue, scratch.storeOrder);
                return differs.isEmpty();
            },
            5000);
        // Stops at the first step that differs, because later steps would build on a catalogue
        // that is already wrong.
        ASSERT_TRUE(same) << "step " << step << ": " << differs.toStdString();
    }
    // Guards against a run whose comparisons pass only because almost no recipes are left.
    EXPECT_GT(catalogue.allSummaries().size(), 5u);
}

// Each kind of change that moves recipes in catalogue order, one after the other on one
// library: the recipes stand in title order as the store sorts texts (by code point), equal
// titles by id, whether the change was patched by key or loaded whole.
TEST_F(CatalogueRefresh, EveryKindOfChangeKeepsTheStoresTitleOrder)
{
    const QString tart = insertTitled(QStringLiteral("Lemon Tart"));
    const QString soup = insertTitled(QStringLiteral("Soup"));
    const QString pie = insertTitled(QStringLiteral("Apple Pie"));
    // Titles alone can't tell equal ones apart, so the loop below checks the ids against the
    // store's order as well.
    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList titles; // in catalogue order afterwards
    };
    // The steps build on each other: each expected list includes the effect of all the steps
    // before it. Adding, removing or moving a step changes the lists that follow.
    const std::vector<Step> steps{
        {"the first load", [] {}, {"Apple Pie", "Lemon Tart", "Soup"}},
        {"an insert between others",
         [&] { insertTitled(QStringLiteral("Bread")); },
         {"Apple Pie", "Bread", "Lemon Tart", "Soup"}},
        {"a title edit that moves a recipe to the end",
         [&] {
             update("recipes", {{"id", pie}, {"title", QStringLiteral("Tomato Pie")}});
         },
         {"Bread", "Lemon Tart", "Soup", "Tomato Pie"}},
        {"equal titles",
         [&] {
             // Together with the first "Soup" this makes three equal titles, whose order depends
             // on their ids alone.
             insertTitled(QStringLiteral("Soup"));
             insertTitled(QStringLiteral("Soup"));
         },
         {"Bread", "Lemon Tart", "Soup", "Soup", "Soup", "Tomato Pie"}},
        {"a title edit onto an equal title",
         [&] {
             // The recipe leaves its place and joins the other soups, so the list keeps six
             // entries but now has four soups.
             update("recipes", {{"id", tart}, {"title", QStringLiteral("Soup")}});
         },
         {"Bread", "Soup", "Soup", "Soup", "Soup", "Tomato Pie"}},
        {"a delete among equal titles",
         [&] {
             update("recipes", {{"id", soup}, {"isDeleted", 1.0}});
         },
         {"Bread", "Soup", "Soup", "Soup", "Tomato Pie"}},
        {"letter case, an accent, a ligature and a character past U+FFFF",
         [&] {
             // By code point, "T" (U+0054) comes before "a" (U+0061), then É (U+00C9), ﬁ (U+FB01)
             // and 🍋 (U+1F34B). Comparing UTF-16 units would swap the last two, since the lemon is
             // stored as a surrogate pair beginning with D83C, which is below FB01.
             for (const char* title : {"🍋 Tart", "ﬁg Roll", "Éclair", "soup", "apple"})
                 insertTitled(QString::fromUtf8(title));
         },
         {"Bread", "Soup", "Soup", "Soup", "Tomato Pie", "apple", "soup", "Éclair", "ﬁg Roll",
          "🍋 Tart"}},
        {"a merge from another device",
         [&] {
             // One batch both adds a recipe in the middle and renames one that was there, which
             // moves "Tomato Pie" to the front as "Apricot Pie".
             receive({{"recipes",
                       store::newRowId(),
                       {{"title", QStringLiteral("Carrot Cake")},
                        {"method", QStringLiteral("<p>Grate</p>")},
                        {"rating", 2.0}},
                       true,
                       std::nullopt},
                      {"recipes",
                       pie,
                       {{"title", QStringLiteral("Apricot Pie")}},
                       false,
                       std::nullopt}});
         },
         {"Apricot Pie", "Bread", "Carrot Cake", "Soup", "Soup", "Soup", "apple", "soup", "Éclair",
          "ﬁg Roll", "🍋 Tart"}},
        {"an import past the keyed limit (a whole run)",
         [&] {
             // The <= gives seven inserts, one more than the limit of 6. With the "Bread" already
             // there, the list then holds eight.
             for (int i = 0; i <= kLimit; ++i)
                 insertTitled(QStringLiteral("Bread"));
         },
         {"Apricot Pie", "Bread", "Bread", "Bread", "Bread", "Bread", "Bread", "Bread", "Bread",
          "Carrot Cake", "Soup", "Soup", "Soup", "apple", "soup", "Éclair", "ﬁg Roll", "🍋 Tart"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        settle();
        const Scratch scratch = loadedFromScratch();
        QString differs;
        // The titles are compared with the written-out list too, so an order that both the
        // catalogue and the SQL got wrong would still fail. EXPECT lets the remaining steps run.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                differs = difference(catalogue, *scratch.catalogue, scratch.storeOrder);
                return differs.isEmpty() && titlesOf(catalogue) == step.titles;
            },
            5000))
            << differs.toStdString();
        // Already part of the wait, but repeated so that a failure prints both lists in full.
        EXPECT_EQ(titlesOf(catalogue), step.titles);
        EXPECT_EQ(idsOf(catalogue), scratch.storeOrder);
    }
}

TEST_F(CatalogueRefresh, AnEditReadsItsRecipeAgainAndAWriteElsewhereReadsNothing)
{
    for (int i = 0; i < 3; ++i)
        insertRecipe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return catalogue.allSummaries().size() == 3; }, 10000));
    // Lets query runs that are still queued from the inserts finish, so they aren't counted as
    // part of the edit measured below.
    settle();
    // Fetches the query counters on the store's worker and blocks until they arrive. The checks
    // below compare differences between snapshots, never absolute counts.
    auto stats = [&] {
        std::promise<store::StoreWorker::QueryRunStats> done;
        store->runOnWorker([&](store::StoreWorker& w) { done.set_value(w.queryRunStats()); });
        return done.get_future().get();
    };
    const auto before = stats();
    update("recipes", {{"id", recipes[1]}, {"title", QStringLiteral("Renamed")}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return catalogue.getSummary(recipes[1])->title == QStringLiteral("Renamed"); },
        10000));
    const auto afterEdit = stats();
    // A one-recipe edit must be answered by keyed runs alone.
    EXPECT_EQ(afterEdit.fullRuns, before.fullRuns);
    EXPECT_EQ(afterEdit.keyedRuns, before.keyedRuns + 2) << "the recipes and the deleted ids";

    // The spy has to exist before the insert, or the signal could be missed. The catalogue doesn't
    // change here, so this signal is what tells the test that the batch is through.
    QSignalSpy applied(store.get(), &store::Store::batchApplied);
    insert("groceryLists", {{"name", QStringLiteral("Saturday")}});
    ASSERT_TRUE(applied.wait(10000));
    const auto afterElsewhere = stats();
    EXPECT_EQ(afterElsewhere.fullRuns, afterEdit.fullRuns);
    EXPECT_EQ(afterElsewhere.keyedRuns, afterEdit.keyedRuns);
    // The feed's two queries are each counted as skipped, because the batch touched no table they
    // read.
    EXPECT_EQ(afterElsewhere.keyedSkips, afterEdit.keyedSkips + 2);
}

// A batch's refresh must cost what it touched, not what the library holds: every table the
// narrowed reads reach is searched by key, never walked (the history holds every photo's
// data, so a walk costs hundreds of milliseconds once a library has photos).
TEST_F(CatalogueRefresh, NarrowedReadsSearchTheirTablesByKey)
{
    insertRecipe();
    settle();
    QStringList queries;
    // Gathers the narrowed query of both refreshes and the per-table statements that go with them.
    // Tables with an empty statement are passed over, as there is nothing to explain.
    for (const store::KeyedRefresh& refresh : {liveRecipesRefresh(), deletedRecipesRefresh()}) {
        queries << refresh.keyedSql;
        for (const auto& [table, sql] : refresh.tables)
            if (!sql.isEmpty())
                queries << sql;
    }
    for (const QString& sql : queries) {
        std::promise<QStringList> done;
        store->runOnWorker([&](store::StoreWorker& w) {
            QStringList plan;
            // SQLite answers EXPLAIN QUERY PLAN with one row per step of its plan and doesn't run
            // the statement. Column 3 holds the readable text of the step.
            auto st = w.database().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            // Parameter 1 takes the keys as a JSON array, here with a single key.
            st->bind(1, QStringLiteral("[\"x\"]"));
            while (st->step())
                plan << st->text(3);
            done.set_value(plan);
        });
        for (const QString& step : done.get_future().get()) {
            SCOPED_TRACE(sql.left(80).toStdString());
            // Fails on a full scan of a table: "SCAN recipes" is rejected and "SEARCH recipes ..."
            // passes. Scans of virtual tables, of subqueries and of steps named keys or k are let
            // through, so walking the list of keys itself is allowed.
            EXPECT_FALSE(step.startsWith(QLatin1String("SCAN ")) &&
                         !step.contains(QLatin1String("VIRTUAL TABLE")) &&
                         !step.contains(QLatin1String("subquery")) &&
                         !step.startsWith(QLatin1String("SCAN keys")) &&
                         !step.startsWith(QLatin1String("SCAN k")))
                << step.toStdString();
            // SQLite calls this a SEARCH, so the check above accepts it. Yet a step bound by
            // ownerId alone is not narrowed by any key, so it is rejected here.
            EXPECT_FALSE(step.endsWith(QLatin1String("(ownerId=?)"))) << step.toStdString();
        }
    }
}

} // namespace
