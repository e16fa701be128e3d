// The catalogue's snapshot on a real store: used only while it matches the store, never
// trusted when damaged, and gone with the data it was taken from.
#include "qt_print.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "recipes/catalogue/catalogue_snapshot.h"
#include "store/credentials.h"
#include "store/store.h"
#include "store_settle.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::recipes;

namespace {

// Gives a test its own temporary folder with a real store in it. The tests fill the store, write a
// snapshot of that folder, and then start a feed from it to see what the catalogue ends up
// holding.
class CatalogueSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        openStore();
    }

    // Called again by the damage test after it drops the store, so it has to work on a folder that
    // already holds a database.
    void openStore()
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        // Kept in the folder: the store opens again on the same owner.
        store = std::make_unique<store::Store>(
            config,
            std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir.path())));
        store->start();
        // Fatal here, so when called from SetUp a store that does not get ready within ten seconds
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
    }

    // Returns the new row's id. A refused insert is recorded as a failure and gives an empty id,
    // so the test goes on and reports what follows from it.
    QString insert(const QString& table, store::Values values)
    {
        auto r = store->insert(table, values);
        EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
        return r ? r.value() : QString();
    }

    // Starts from defaults and lets the given columns win. A column already in the list is
    // overwritten, not added a second time: for the soup, rating 0.0 becomes 4.0 and prepTime is
    // appended.
    QString insertRecipe(const QString& title, store::Values more = {})
    {
        store::Values values{{"title", title}, {"method", QString()}, {"rating", 0.0}};
        for (auto& [column, value] : more) {
            const auto at = std::find_if(values.begin(), values.end(),
                                         [&](const auto& kv) { return kv.first == column; });
            if (at != values.end())
                at->second = value;
            else
                values.emplace_back(column, value);
        }
        return insert("recipes", values);
    }

    // A few recipes with everything the catalogue holds, committed.
    void fillLibrary()
    {
        soup = insertRecipe(QStringLiteral("Leek Soup"),
                            {{"method", QStringLiteral("<p>Sweat the leeks</p>")},
                             {"rating", 4.0},
                             {"prepTime", QStringLiteral("10 min")},
                             {"url", QStringLiteral("https://example.org/soup")}});
        cake = insertRecipe(QStringLiteral("Apple Cake"));
        for (const char* line : {"2 leeks", "1 l stock", "salt"})
            insert("ingredients", {{"recipeId", soup}, {"item", QString::fromUtf8(line)}});
        insert("recipeTags", {{"recipeId", soup}, {"tag", QStringLiteral("Winter")}});
        insert("images", {{"relation", QStringLiteral("recipes")},
                          {"relationId", soup},
                          {"image", QStringLiteral("data:image/jpeg;base64,AA")}});
        // This recipe is marked deleted, not removed, so its row is still in the table. The live
        // query has to leave it out, which is why the first test expects two entries and not
        // three.
        const QString gone = insertRecipe(QStringLiteral("Gone"));
        ASSERT_TRUE(store->update("recipes", {{"id", gone}, {"isDeleted", 1.0}}));
        // The snapshot writer is given the folder and not the store, so changes still queued on
        // the worker have to be committed before it looks.
        settle();
    }

    // Waits until the worker has committed everything queued so far.
    void settle() { settleStore(*store); }

    // Reads the file directly and not through a SnapshotReader, whose check would delete a stale
    // file that a test still wants to compare.
    QByteArray snapshotBytes() const
    {
        QFile file(snapshotPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Passes a flag that stays false, so the write runs to its end; the test of cancelling calls
    // the writer itself with the flag set.
    SnapshotWrite write()
    {
        std::atomic_bool cancelled{false};
        return writeCatalogueSnapshot(dir.path(), cancelled);
    }

    QString snapshotPath() const { return catalogueSnapshotPath(dir.path()); }

    // A catalogue fed with the snapshot of this folder, once it has its first whole load.
    struct Fed {
        // Declared before the feed, which is given a reference to it: members are destroyed in
        // reverse order, so the feed goes first.
        RecipeCatalogue catalogue;
        std::unique_ptr<CatalogueFeed> feed;
    };
    std::unique_ptr<Fed> feedFromFolder()
    {
        // On the heap, so that the catalogue keeps its address when the result is handed to the
        // caller.
        auto fed = std::make_unique<Fed>();
        fed->feed = std::make_unique<CatalogueFeed>(*store, fed->catalogue, nullptr,
                                                    kKeyedRefreshLimit, dir.path());
        EXPECT_TRUE(QTest::qWaitFor([&] { return fed->feed->isLoaded(); }, 10000));
        return fed;
    }

    // The entries a fresh read of the live query gives, by id (a one-off read: the live
    // query itself is the feed's).
    QMap<QString, CatalogueEntry> entriesFromTheStore()
    {
        // Empty until the callback has run, which tells an answer without rows from no answer yet.
        // On a timeout the failure is recorded and an empty result is used.
        std::optional<store::QueryRows> rows;
        store->readOnce(liveRecipesSql(), {}, [&](const store::QueryRows& r) { rows = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
        QMap<QString, CatalogueEntry> out;
        for (CatalogueEntry& e : entriesFromRows(rows.value_or(store::QueryRows{})))
            out.insert(e.summary.id, e);
        return out;
    }

    // The ids of the live recipes as the store sorts them: the live query with
    // `ORDER BY title, id`.
    QStringList idsInTheStoresOrder()
    {
        std::optional<store::QueryRows> rows;
        // The sort is left to SQLite, so the expected order does not come from the catalogue's own
        // comparison. The clause is appended as text: the live query must be able to take an ORDER
        // BY at its end and has to call the recipes table r.
        store->readOnce(liveRecipesSql() + QStringLiteral(" ORDER BY r.title, r.id"), {},
                        [&](const store::QueryRows& r) { rows = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
        QStringList ids;
        for (const CatalogueEntry& e : entriesFromRows(rows.value_or(store::QueryRows{})))
            ids << e.summary.id;
        return ids;
    }

    // Copies the entries into the same kind of map as entriesFromTheStore, so the two can be
    // compared whole, whatever order the entries came in.
    static QMap<QString, CatalogueEntry> entriesOf(const RecipeCatalogue& catalogue)
    {
        QMap<QString, CatalogueEntry> out;
        const auto entries = catalogue.entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }

    // Declared before the store so that it is destroyed after it: the folder is deleted once the
    // store has gone.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    QString soup, cake;
};

TEST_F(CatalogueSnapshotTest, ACurrentSnapshotLoadsTheLibraryAsTheStoreHasIt)
{
    fillLibrary();
    EXPECT_EQ(write(), SnapshotWrite::Written);
    EXPECT_EQ(write(), SnapshotWrite::AlreadyCurrent) << "nothing changed: nothing to write";

    const auto fed = feedFromFolder();
    // Without this check the test would also pass on a feed that ignored the snapshot and loaded
    // from the live query.
    EXPECT_TRUE(fed->feed->loadedFromSnapshot());
    const auto expected = entriesFromTheStore();
    EXPECT_EQ(expected.size(), 2);
    EXPECT_EQ(entriesOf(fed->catalogue), expected);
    EXPECT_EQ(fed->catalogue.librarySearch("leeks", {}), QStringList{soup});
    EXPECT_EQ(fed->catalogue.recipeIdsByTitle(), (QStringList{cake, soup}));

    // The live query follows and changes nothing; later edits arrive as ever.
    ASSERT_TRUE(store->update("recipes", {{"id", cake}, {"title", QStringLiteral("Tart")}}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fed->catalogue.librarySearch("tart", {}) == QStringList{cake}; }, 10000));
    EXPECT_EQ(entriesOf(fed->catalogue), entriesFromTheStore());
}

// Read from the snapshot, before the live query has run, the recipes already stand in
// catalogue order: by title as the store sorts texts, equal titles by id.
TEST_F(CatalogueSnapshotTest, AStartFromTheSnapshotListsRecipesInTheStoresTitleOrder)
{
    // Titles repeat so that ids have to decide, capitals are mixed with small letters, and U+FB01
    // meets a character past U+FFFF, where UTF-16 order and code point order disagree.
    for (const char* title :
         {"Soup", "Bread", "Soup", "apple", "Soup", "🍋 Tart", "ﬁg Roll", "Bread"})
        insertRecipe(QString::fromUtf8(title));
    settle();
    ASSERT_EQ(write(), SnapshotWrite::Written);

    const auto fed = feedFromFolder();
    ASSERT_TRUE(fed->feed->loadedFromSnapshot());
    QStringList titles, ids;
    for (const RecipeSummary& s : fed->catalogue.allSummaries()) {
        titles << s.title;
        ids << s.id;
    }
    // By first UTF-8 byte, in hex: B is 42, S is 53, a is 61, the ligature starts with EF and the
    // lemon with F0. By UTF-16 units the lemon's D83C would come before the ligature's FB01.
    EXPECT_EQ(titles, (QStringList{"Bread", "Bread", "Soup", "Soup", "Soup", "apple", "ﬁg Roll",
                                   "🍋 Tart"}));
    // The store makes the ids, so the order among the three Soups and the two Breads cannot be
    // written down here and is taken from a sorted read.
    EXPECT_EQ(ids, idsInTheStoresOrder());
    EXPECT_EQ(fed->catalogue.recipeIdsByTitle(), ids);
}

TEST_F(CatalogueSnapshotTest, AnyChangeAfterTheSnapshotMakesItStale)
{
    fillLibrary();
    ASSERT_EQ(write(), SnapshotWrite::Written);
    // A change by another device counts as much as one made here: both add a change.
    insert("ingredients", {{"recipeId", cake}, {"item", QStringLiteral("3 eggs")}});
    settle();

    // Asking is enough to remove the stale file; no feed has started yet when the next line looks
    // for it.
    EXPECT_FALSE(SnapshotReader(dir.path()).isCurrent());
    EXPECT_FALSE(QFile::exists(snapshotPath())) << "a stale snapshot never matches again";
    // With the file gone the feed falls back on the live query, which also brings the ingredient
    // added after the snapshot.
    const auto fed = feedFromFolder();
    EXPECT_FALSE(fed->feed->loadedFromSnapshot());
    EXPECT_TRUE(fed->catalogue.librarySearch("eggs", {}).contains(cake));
}

TEST_F(CatalogueSnapshotTest, ADamagedSnapshotIsNeverUsed)
{
    fillLibrary();
    ASSERT_EQ(write(), SnapshotWrite::Written);
    // Kept in memory because refused files are deleted during the loop; the cut and changed
    // versions are made from this copy.
    const QByteArray whole = snapshotBytes();

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray flipped = whole;
    // XOR with a value other than zero changes the byte whatever it held, so this case cannot turn
    // out equal to the whole file by chance.
    flipped[whole.size() / 2] = char(flipped[whole.size() / 2] ^ 0x5a);
    QByteArray otherFormat = whole;
    otherFormat[5] = char(otherFormat[5] + 1);
    // The cuts go from no bytes at all to a single byte missing at the end, so checking the header
    // alone would not be enough to pass. The last case is 15 bytes repeated 40 times, 600 in all,
    // so it is wrong by content and not merely short.
    const std::vector<Case> cases{
        {"empty", QByteArray()},
        {"cut in the header", whole.left(20)},
        {"cut in the entries", whole.left(whole.size() / 2)},
        {"cut before its end mark", whole.left(whole.size() - 1)},
        {"another format", otherFormat},
        {"bytes changed in the entries", flipped},
        {"not a snapshot", QByteArray("SQLite format 3").repeated(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A store of its own for each start, as the application has.
        store.reset();
        // The reset has to come first: openStore builds the new store before it assigns it, so
        // without the reset two stores would be open on the folder at once.
        openStore();
        QFile damaged(snapshotPath());
        // The case before may have had its file deleted, so this can create a new one. Where a
        // file is still there, truncating keeps its tail from surviving behind shorter bytes.
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.bytes);
        // Closed before the feed starts, so that no buffered bytes are missing from the file when
        // it is read.
        damaged.close();
        // Lives until the end of this loop turn, so the feed is gone before the next turn drops
        // the store it was built on.
        const auto fed = feedFromFolder();
        const auto expected = entriesFromTheStore();
        // A changed byte inside a text can leave the file readable: the live query that
        // follows every start puts the recipe right.
        const bool readable = c.bytes == flipped;
        if (!readable) {
            EXPECT_FALSE(fed->feed->loadedFromSnapshot());
            EXPECT_FALSE(QFile::exists(snapshotPath()));
        }
        // Waits instead of comparing once: after a readable damaged file the catalogue may hold a
        // wrong text until the rows of the live query arrive.
        EXPECT_TRUE(QTest::qWaitFor([&] { return entriesOf(fed->catalogue) == expected; }, 10000));
    }
}

TEST_F(CatalogueSnapshotTest, TheFeedTakesItOnceTheLibraryIsQuietAndDropsItOnReset)
{
    fillLibrary();
    auto fed = std::make_unique<Fed>();
    fed->feed = std::make_unique<CatalogueFeed>(*store, fed->catalogue, nullptr, kKeyedRefreshLimit,
                                                dir.path());
    // Shortened so that the test does not sit through the default quiet time.
    fed->feed->setSnapshotQuietTime(50);
    QSignalSpy saved(fed->feed.get(), &CatalogueFeed::snapshotSaved);
    ASSERT_TRUE(saved.wait(10000));
    EXPECT_TRUE(SnapshotReader(dir.path()).isCurrent());

    // An edit makes it stale, and the quiet after it takes it again.
    ASSERT_TRUE(store->update("recipes", {{"id", soup}, {"rating", 5.0}}));
    // The spy's wait needs a new emission, so the save seen above cannot satisfy it; this one
    // comes after the edit.
    ASSERT_TRUE(saved.wait(10000));
    {
        // The block ends the reader before the reset below, which has to get the file deleted.
        SnapshotReader reader(dir.path());
        ASSERT_TRUE(reader.isCurrent());
        const auto entries = reader.readEntries();
        ASSERT_TRUE(entries.has_value());
        const auto edited = std::find_if(entries->begin(), entries->end(),
                                         [&](const auto& e) { return e.summary.id == soup; });
        // Ends the test if the soup is missing, since the next line dereferences the iterator.
        ASSERT_NE(edited, entries->end());
        EXPECT_EQ(edited->summary.rating, 5);
    }

    // A reset deletes all local data: the snapshot of it goes too.
    ASSERT_TRUE(QFile::exists(snapshotPath()));
    QSignalSpy reloaded(store.get(), &store::Store::reloadRequested);
    store->resetAppOwner();
    ASSERT_TRUE(reloaded.wait(10000));
    // The file may still be there when the reload is requested, so its removal is polled for and
    // not checked once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(snapshotPath()); }, 10000));
}

TEST_F(CatalogueSnapshotTest, ACancelledWriteLeavesThePreviousFile)
{
    fillLibrary();
    ASSERT_EQ(write(), SnapshotWrite::Written);
    const QByteArray before = snapshotBytes();
    // One more recipe puts the snapshot on disk out of date. Otherwise the writer could answer
    // AlreadyCurrent and the cancelled path would not be reached.
    insertRecipe(QStringLiteral("Bread"));
    settle();

    std::atomic_bool cancelled{true};
    EXPECT_EQ(writeCatalogueSnapshot(dir.path(), cancelled), SnapshotWrite::Cancelled);
    // The old file is out of date but whole: a cancelled write must neither remove it nor leave a
    // half-written one in its place.
    EXPECT_EQ(snapshotBytes(), before);
}

TEST(CatalogueDiff, FindsWhatDiffersFromTheHeldEntries)
{
    store::QueryRows rows;
    rows.columns = {"id",        "title",  "rating", "prepTime",    "cookTime", "totalTime",
                    "createdAt", "method", "url",    "ingredients", "tags",     "images"};
    // The cells stand in the order of the twelve columns above. Just id and title vary, so a
    // difference found later comes from those two.
    auto row = [](const QString& id, const QString& title) {
        return store::Row{id,
                          title,
                          3.0,
                          store::Value{},
                          store::Value{},
                          store::Value{},
                          QStringLiteral("2026-01-01"),
                          QStringLiteral("m"),
                          QString(),
                          QStringLiteral("[\"1 egg\"]"),
                          QStringLiteral("[]"),
                          QStringLiteral("[]")};
    };
    // The fourth row repeats the id a. The first row with an id counts, so "Again" must not show
    // up as a change of "Apple".
    rows.rows = {row("a", "Apple"), row("b", "Bread"), row("c", "Cake"), row("a", "Again")};
    QHash<QString, CatalogueEntry> held;
    // QHash::insert replaces the value of a key it already has, so this check is what keeps Apple
    // and not Again.
    for (const CatalogueEntry& e : entriesFromRows(rows))
        if (!held.contains(e.summary.id))
            held.insert(e.summary.id, e);

    struct Case {
        const char* what;
        store::Rows rows;
        std::size_t limit;
        std::optional<QStringList> upserts; // nothing: too many changes
        QStringList removed;
    };
    // In the last case x and y arrive while a, b and c leave: five changes against a limit of 2,
    // so there is no patch.
    const std::vector<Case> cases{
        {"the same rows", rows.rows, 10, QStringList{}, {}},
        {"one title changed",
         {row("a", "Apple"), row("b", "Brioche"), row("c", "Cake")},
         10,
         QStringList{"b"},
         {}},
        {"one arrived, one left",
         {row("a", "Apple"), row("c", "Cake"), row("d", "Date")},
         10,
         QStringList{"d"},
         {"b"}},
        {"more changes than the limit", {row("x", "X"), row("y", "Y")}, 2, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store::QueryRows given;
        given.columns = rows.columns;
        given.rows = c.rows;
        const auto patch = diffEntries(given, held, c.limit);
        ASSERT_EQ(patch.has_value(), c.upserts.has_value());
        // Both sides are empty here, so there is no upsert list to read below.
        if (!patch)
            continue;
        QStringList upserts;
        for (const CatalogueEntry& e : patch->upserts)
            upserts << e.summary.id;
        EXPECT_EQ(upserts, *c.upserts);
        EXPECT_EQ(patch->removed, c.removed);
        // For the same rows, four less the repeated one is three: no upserts and three kept
        // methods. The next two cases have three rows: one upsert and two kept methods.
        EXPECT_EQ(patch->upserts.size() + patch->sameMethods.size(),
                  std::size_t(given.rows.size()) - (c.rows == rows.rows ? 1 : 0))
            << "every other recipe keeps its method";
    }
}

} // namespace
