// The keyring credential store as the application makes it, on a machine without a session
// bus: the keyring is tried and the 0600 file takes over; stores made one after another in
// one process (each asks the keyring again) start, and a read asked before the start runs
// once the store has opened.
#include "store/credentials.h"
#include "store/store.h"
#include "worker_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

class KeychainTest : public WorkerFixture {
protected:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        // As on a headless machine: no keyring can answer.
        m_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void TearDown() override
    {
        if (!m_bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
    }
    QString fallback() const { return dir.filePath("credentials.json"); }

private:
    QByteArray m_bus;
};

TEST_F(KeychainTest, WithoutAKeyringTheFileKeepsEveryEntry)
{
    auto keychain = makeKeychainCredentialStore("pantrel-tests", fallback());
    EXPECT_FALSE(keychain->read("absent").has_value());
    keychain->write("key", QByteArray("value\0with a zero", 17));
    EXPECT_EQ(keychain->read("key"), QByteArray("value\0with a zero", 17));
    keychain->remove("key");
    EXPECT_FALSE(keychain->read("key").has_value());
    keychain->write("kept", "secret");
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(fallback()) & others, QFile::Permissions());
    EXPECT_EQ(FileCredentialStore(fallback()).read("kept"), QByteArray("secret"));
}

TEST_F(KeychainTest, AStoreOnTheKeyringStartsAndReadsFromTheStart)
{
    StoreConfig config;
    config.databaseFolder = dir.path();
    for (int start = 0; start < 2; ++start) { // creates the owner, then loads it
        Store store(config, makeKeychainCredentialStore("pantrel-tests", fallback()));
        std::promise<bool> opened;
        store.runOnReader(
            [&](ReadConnection& connection) { opened.set_value(connection.isOpen()); });
        store.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));
        auto answer = opened.get_future();
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_TRUE(answer.get()) << "a read asked before the start ran on the open store";
        EXPECT_FALSE(store.lastError().has_value());
    }
}

} // namespace
