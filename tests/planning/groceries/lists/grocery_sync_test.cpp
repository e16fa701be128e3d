// Two devices of one owner, each with its own store and grocery lists, syncing through the
// real relay on 127.0.0.1: ticks made on both at once converge and none is lost, and an
// aisle learned on one device guides later items on the other.
#include "planning/groceries/lists/grocery_store.h"
#include "relay/relay_server.h"
#include "store/credentials.h"
#include "store/owner.h"
#include "store/store.h"
#include "store/store_worker.h"
#include "store/sync/sync_extension.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;

namespace {

// Both stores live on top of the folder in dir, so dir is declared first and is destroyed last.
// groceries is built on a reference to *store, so it has to go before the store does.
struct Device {
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<GroceryStore> groceries;

    Device(const QString& phrase, const QString& relayUrl)
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        config.defaultRelayUrl = QString();
        {
            // The profile belongs to the shared owner before the store opens it.
            store::StoreWorker seed(config, std::make_unique<store::FileCredentialStore>(
                                                store::profileCredentialFile(dir.path())));
            // The sequence opens the profile, resets it to the given phrase and opens it again, so
            // that the Store built below finds a profile that already belongs to that owner.
            seed.init();
            seed.reset(phrase);
            seed.init();
            // The worker is shut down inside its own scope because the same folder and credential
            // file are opened again by the Store further down.
            seed.shutdown();
        }
        // The relay address and the sync extension are set after seeding, so the seeding worker
        // was built from a config with neither of them.
        config.relayUrlPreference = relayUrl;
        config.makeExtension = store::sync::makeSyncExtension;
        store = std::make_unique<store::Store>(
            config,
            std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir.path())));
        store->start();
        // qWaitFor keeps the event loop running while it polls. EXPECT is used because the ASSERT
        // macros return from the function and cannot stand in a constructor, so a timeout is
        // recorded as a failure and construction goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        groceries = std::make_unique<GroceryStore>(*store);
        EXPECT_TRUE(QTest::qWaitFor([&] { return groceries->isReady(); }, 10000));
    }
    ~Device()
    {
        // The grocery store refers to the store, so it is released first.
        groceries.reset();
        store.reset();
    }
};

class GrocerySync : public ::testing::Test {
protected:
    void SetUp() override
    {
        relay::RelayOptions options;
        options.databasePath = relayDir.filePath(QStringLiteral("relay.db"));
        server = std::make_unique<relay::RelayServer>(options);
        // If the relay fails to start, SetUp returns here, the test body is skipped and TearDown
        // still runs. Resetting the device pointers, which are then null, does nothing.
        ASSERT_TRUE(server->start());
        phrase = store::createOwner().mnemonic;
        // The port is read after start(), once the server is running, and both devices get the
        // same address.
        const QString url = QStringLiteral("ws://127.0.0.1:%1/").arg(server->port());
        a = std::make_unique<Device>(phrase, url);
        b = std::make_unique<Device>(phrase, url);
        // The same phrase has to give both devices one owner id, because the tests below rely on
        // them sharing data as one owner.
        ASSERT_EQ(a->store->ownerId(), b->store->ownerId());
    }
    void TearDown() override
    {
        // The devices go before the relay they are connected to, and the relay goes before
        // relayDir, which holds its database.
        a.reset();
        b.reset();
        server.reset();
    }

    // Returns as soon as the condition holds, or false after 20 seconds. The condition is run many
    // times while events are handled, so it should read state and not change it.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }

    QTemporaryDir relayDir;
    std::unique_ptr<relay::RelayServer> server;
    QString phrase;
    std::unique_ptr<Device> a, b;
};

TEST_F(GrocerySync, TicksOnBothDevicesConvergeAndNoneIsLost)
{
    const QString list = a->groceries->createGroceryList("Shared").value();
    const QString recipe = store::newRowId();
    // Adding the same recipe twice appends rows: 2 lines and then 1 line make the 3 rows awaited
    // below, and the two onion rows become one merged item with two sources.
    ASSERT_TRUE(a->groceries->addRecipeLines(list, recipe, "Soup", {"1 onion", "2 carrots"}).ok());
    ASSERT_TRUE(a->groceries->addRecipeLines(list, recipe, "Soup", {"1 onion"}).ok());
    GroceryListView onA(*a->groceries, list);
    GroceryListView onB(*b->groceries, list);
    ASSERT_TRUE(waitFor([&] { return onB.rows().size() == 3 && onA.rows().size() == 3; }));
    const MergedItem* onion = onB.itemForKey("onion");
    ASSERT_NE(onion, nullptr);
    ASSERT_EQ(onion->sources.size(), 2);
    // The ids are copied out, so nothing below depends on the onion pointer once the ticks change
    // the views.
    const QString first = onion->sources[0].id;
    const QString second = onion->sources[1].id;

    // In the same turn: a ticks one onion row, b the other; both ticks survive everywhere.
    ASSERT_TRUE(a->groceries->setItemsChecked({first}, true).ok());
    ASSERT_TRUE(b->groceries->setItemsChecked({second}, true).ok());
    ASSERT_TRUE(waitFor([&] {
        return onA.itemForKey("onion") && onA.itemForKey("onion")->isChecked &&
               onB.itemForKey("onion") && onB.itemForKey("onion")->isChecked;
    }));

    // Both change the same row at once: the devices end with one and the same value.
    const QString carrots = onA.itemForKey("carrot")->sources[0].id;
    // The tick is set to true on a and to false on b, so either value may win and the check below
    // asks only for equality. The name is changed on b alone, so it must be "Baby carrots" on
    // both.
    ASSERT_TRUE(a->groceries->setItemsChecked({carrots}, true).ok());
    ASSERT_TRUE(b->groceries->renameItems({carrots}, "Baby carrots").ok());
    ASSERT_TRUE(b->groceries->setItemsChecked({carrots}, false).ok());
    // Searches by item text and not by key because the rename changes the name. Ignoring case
    // matches the row both before and after it.
    auto carrotRow = [](const GroceryListView& v) -> const GroceryRow* {
        for (const GroceryRow& row : v.rows())
            if (row.item.contains("carrot", Qt::CaseInsensitive))
                return &row;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] {
        const GroceryRow* x = carrotRow(onA);
        const GroceryRow* y = carrotRow(onB);
        return x && y && x->item == "Baby carrots" && y->item == "Baby carrots" &&
               x->isChecked == y->isChecked;
    }));
    // Later, one tick on b alone wins on both devices.
    ASSERT_TRUE(b->groceries->setItemsChecked({carrots}, true).ok());
    // The wait before this one has already found the row on both devices, so the result is used
    // without a null check.
    ASSERT_TRUE(waitFor([&] { return carrotRow(onA)->isChecked && carrotRow(onB)->isChecked; }));
}

TEST_F(GrocerySync, AnAisleLearnedOnOneDeviceGuidesTheOther)
{
    const QString list = a->groceries->createGroceryList("Shared").value();
    ASSERT_TRUE(a->groceries->addManualItem(list, "Cilantro").ok());
    GroceryListView onA(*a->groceries, list);
    // The item must have reached the view before its first merged entry can be taken for the move.
    ASSERT_TRUE(waitFor([&] { return onA.mergedItems().size() == 1; }));
    ASSERT_TRUE(a->groceries->moveItemsToAisle(onA.mergedItems()[0], "Spices and Seasonings").ok());
    // The lookup asks for "fresh cilantro" although "Cilantro" was moved, so the learned aisle
    // must also apply to a variant of the name.
    ASSERT_TRUE(waitFor(
        [&] { return b->groceries->lookupAisle("fresh cilantro") == "Spices and Seasonings"; }));
    // Having the learned aisle on b does not show that the list is there too, so the test waits
    // for the list before adding to it.
    ASSERT_TRUE(waitFor([&] { return b->groceries->list(list).has_value(); }));
    ASSERT_TRUE(b->groceries->addManualItem(list, "Cilantro, chopped").ok());
    GroceryListView onB(*b->groceries, list);
    // The two rows are "Cilantro", which came from a, and "Cilantro, chopped", which was added on
    // b. Both must stand in the learned aisle.
    ASSERT_TRUE(waitFor([&] { return onB.rows().size() == 2; }));
    for (const GroceryRow& row : onB.rows())
        EXPECT_EQ(row.aisle.value_or(QString()), QStringLiteral("Spices and Seasonings"));
}

} // namespace
