// The relay address a store connects to: the stored or default address with the relay
// token from the credential store, as the started store announces it.
#include "store/sync/relay_address.h"
#include "store/sync/sync_extension.h"
#include "worker_fixture.h"

#include <QUrl>
#include <QUrlQuery>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using namespace pantrel::store::testing;

using WorkerTest = WorkerFixture;

TEST_F(WorkerTest, RelayTokenJoinsTheAddressEscaped)
{
    struct Case {
        const char* stored;
        const char* token;
        const char* expected;
    };
    for (const Case& c : {Case{"wss://r.example/x", "abc", "wss://r.example/x?token=abc"},
                          Case{"wss://r.example/x?a=1", "t&k", "wss://r.example/x?a=1&token=t%26k"},
                          Case{"", "a b#c+d/é", "wss://default?token=a%20b%23c%2Bd%2F%C3%A9"},
                          Case{"", "", "wss://default"}})
        EXPECT_EQ(
            relayAddress(QString::fromUtf8(c.stored), "wss://default", QString::fromUtf8(c.token)),
            c.expected)
            << c.stored << " " << c.token;
    // What the relay reads back from such an address is the token itself.
    const QUrl url(relayAddress("wss://r.example/x?a=1", "", "t&k #é"));
    EXPECT_EQ(QUrlQuery(url.query()).queryItemValue("token", QUrl::FullyDecoded), "t&k #é");

    // A started store announces the address its sync connection uses, with the stored token.
    auto startedAddress = [&] {
        StoreConfig config;
        config.databaseFolder = dir.path();
        config.defaultRelayUrl = QStringLiteral("wss://relay.test");
        config.makeExtension = makeSyncExtension;
        StoreWorker worker(std::move(config), std::make_unique<SharedCredentials>(credentials));
        QString announced = QStringLiteral("(not started)");
        QObject::connect(&worker, &StoreWorker::started,
                         [&](const Owner&, const QString& address) { announced = address; });
        worker.handleInit();
        return announced;
    };
    EXPECT_EQ(startedAddress(), "wss://relay.test");
    credentials->write(credential_keys::relayToken, "t&k");
    EXPECT_EQ(startedAddress(), "wss://relay.test?token=t%26k");
}
