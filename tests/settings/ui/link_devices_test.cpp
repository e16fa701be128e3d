// Two profiles on one machine linked only through their settings pages: each is pointed at a
// local relay on the page (the application starts again to connect), the first one's sync
// code is grabbed from its page as a picture, the second scans that picture from a file and
// confirms; both then show the same recipes.
#include "app/interface.h"
#include "frame/core/preference_access.h"
#include "recipes/catalogue/catalogue.h"
#include "relay/relay_server.h"
#include "settings/qr/qr_code.h"
#include "store/credentials.h"
#include "store/store.h"
#include "store/sync/sync_extension.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;

namespace {

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem* findButton(QQuickItem* root, const QString& text)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible() && child->inherits("QQuickAbstractButton") &&
            child->property("text").toString() == text)
            return child;
        if (QQuickItem* found = findButton(child, text))
            return found;
    }
    return nullptr;
}

// One installation: its data folder, preferences and credential file, the store and the
// window. start() is what launching the application does.
struct Profile {
    QTemporaryDir dir;
    QMap<QString, QString> prefs;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<app::Interface> interface;
    QQuickWindow* window = nullptr;
    int restarts = 0;
    std::function<void(std::function<void(const std::optional<frame::PickedImage>&)>)> picker;

    void start()
    {
        interface = std::make_unique<app::Interface>(
            frame::PreferenceAccess{[this](const QString& k) { return prefs.value(k); },
                                    [this](const QString& k, const QString& v) {
                                        prefs.insert(k, v);
                                        return true;
                                    },
                                    [this](const QString& k) { prefs.remove(k); }});
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        config.relayUrlPreference = prefs.value(QStringLiteral("pantrel-relay-url"));
        config.defaultRelayUrl = QStringLiteral("ws://127.0.0.1:9/");
        config.makeExtension = store::sync::makeSyncExtension;
        store = std::make_unique<store::Store>(
            config, std::make_unique<store::FileCredentialStore>(
                        dir.filePath(QStringLiteral("credentials.json"))));
        interface->attachStore(*store);
        interface->setClipboard([](const QString&) {});
        interface->setRestart([this] { ++restarts; });
        interface->setImagePicker([this](auto done) { picker(std::move(done)); });
        store->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        window = interface->load(QStringLiteral("/settings"), nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return item(QStringLiteral("scanButton")) != nullptr; }, 5000));
    }

    void stop()
    {
        interface->detachStore();
        interface.reset();
        store.reset();
        window = nullptr;
    }

    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }

    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        QQuickItem* flick = item(QStringLiteral("settingsFlick"));
        const QPointF inFlick = target->mapToItem(flick, QPointF(0, 0));
        if (inFlick.y() < 0 || inFlick.y() + target->height() > flick->height()) {
            const qreal maxY =
                std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
            flick->setProperty("contentY", std::clamp<qreal>(flick->property("contentY").toReal() +
                                                                 inFlick.y() - 40,
                                                             0, maxY));
        }
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // "Relay Server": the address typed on the page, "Save & Reconnect", the restart.
    void configureRelay(const QString& url)
    {
        item(QStringLiteral("relayUrlField"))->setProperty("text", url);
        click(item(QStringLiteral("saveRelayButton")));
        const int before = restarts;
        ASSERT_TRUE(QTest::qWaitFor([&] { return restarts == before + 1; }, 3000));
        stop();
        start();
        ASSERT_EQ(store->relayAddress(), url);
    }

    store::Owner ownerNow()
    {
        std::optional<store::Owner> owner;
        store->appOwner([&](const store::Owner& o) { owner = o; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return owner.has_value(); }, 5000));
        return owner.value_or(store::Owner{});
    }

    QStringList titles() const
    {
        QStringList out;
        for (const auto& summary : interface->catalogue()->allSummaries())
            out.append(summary.title);
        out.sort();
        return out;
    }
};

TEST(LinkDevices, TwoProfilesLinkedThroughTheSettingsPageShowTheSameRecipes)
{
    QTemporaryDir relayDir;
    relay::RelayOptions options;
    options.databasePath = relayDir.filePath(QStringLiteral("relay.db"));
    relay::RelayServer relay(options);
    ASSERT_TRUE(relay.start());
    const QString url = QStringLiteral("ws://127.0.0.1:%1/").arg(relay.port());

    Profile a, b;
    a.start();
    a.configureRelay(url);
    for (const QString& title : {QStringLiteral("Shared Soup"), QStringLiteral("Lemon Tart")})
        ASSERT_TRUE(a.store
                        ->insert(QStringLiteral("recipes"),
                                 {{QStringLiteral("title"), title},
                                  {QStringLiteral("method"), QStringLiteral("<p>Cook.</p>")},
                                  {QStringLiteral("rating"), 0.0}})
                        .ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.titles().size() == 2; }, 10000));

    // The code as the first page shows it, saved as a picture.
    a.click(a.item(QStringLiteral("syncCodeRowHeader")));
    QQuickItem* qr = a.item(QStringLiteral("qrCode"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qr->isVisible() && !qr->property("text").toString().isEmpty(); }, 5000));
    // Grabbed once the page draws a code that reads back as the one it holds.
    QImage code;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            code = a.window->grabWindow().copy(
                qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height()))
                    .toAlignedRect()
                    .adjusted(-8, -8, 8, 8));
            return settings::decodeQr(code) == qr->property("text").toString();
        },
        10000));
    const QString file = relayDir.filePath(QStringLiteral("code.png"));
    ASSERT_TRUE(code.save(file));
    if (const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR"); !out.isEmpty()) {
        QDir().mkpath(out);
        code.save(out + QStringLiteral("/link-devices-code.png"));
    }

    b.start();
    b.configureRelay(url);
    ASSERT_NE(b.store->ownerId(), a.store->ownerId());
    b.picker = [&](auto done) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        done(frame::PickedImage{QStringLiteral("code.png"), f.readAll()});
    };
    b.click(b.item(QStringLiteral("scanButton")));
    QObject* scanner = b.window->findChild<QObject*>(QStringLiteral("scannerDialog"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanner->property("opened").toBool(); }, 3000));
    b.click(b.item(QStringLiteral("openImageButton")));
    QObject* confirm = b.window->findChild<QObject*>(QStringLiteral("confirmSyncDialog"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->property("opened").toBool(); }, 3000));
    b.click(findButton(confirm->property("contentItem").value<QQuickItem*>(),
                       QStringLiteral("Sync Now")));

    EXPECT_TRUE(QTest::qWaitFor([&] { return b.store->ownerId() == a.store->ownerId(); }, 10000));
    // After the restore the application starts again, connected as the restored owner.
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.restarts == 2; }, 5000)) << b.restarts;
    // A new process would open its own connection; in this one the previous connection
    // closes itself 100 ms after its last user left, on the store's worker thread, and is
    // deleted 200 ms after that. Nothing outside the worker tells when (the relay's count of
    // connections cannot: the restored owner may connect meanwhile), and the timers are the
    // sync extension's own; so this is the one wait on the clock left in the page tests.
    QTest::qWait(500);
    b.stop();
    b.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.titles() == a.titles(); }, 15000))
        << b.titles().join(u", ").toStdString() << " relay messages " << relay.stats().messages
        << " stored " << relay.stats().changesStored;

    // And back: a recipe added on the second device reaches the first.
    const quint64 storedBefore = relay.stats().changesStored;
    ASSERT_TRUE(b.store
                    ->insert(QStringLiteral("recipes"),
                             {{QStringLiteral("title"), QStringLiteral("Bean Stew")},
                              {QStringLiteral("method"), QStringLiteral("<p>Simmer.</p>")},
                              {QStringLiteral("rating"), 0.0}})
                    .ok());
    // The first device reconciles when it connects again, once the relay holds the change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.stats().changesStored > storedBefore; }, 10000));
    a.stop();
    a.start();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return a.titles().contains(QStringLiteral("Bean Stew")); }, 15000))
        << a.titles().join(u", ").toStdString();

    b.stop();
    a.stop();
}

} // namespace

// A sync link opened in the application restores that owner after its question and then
// starts the process again, as the settings page's restore does: the running relay
// connection would keep the previous owner.
TEST(LinkDevices, ASyncLinkRestoresAndThenRestartsTheApplication)
{
    Profile a, b;
    a.start();
    const store::Owner owner = a.ownerNow();
    b.start();
    QStringList questions;
    b.interface->frame().setConfirm([&](const QString& question, std::function<void(bool)> answer) {
        questions << question;
        answer(true);
    });
    b.interface->router().navigate(QStringLiteral("/sync#mnemonic=") +
                                   QString::fromLatin1(owner.mnemonic.toUtf8().toBase64()));
    ASSERT_EQ(questions.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.restarts == 1; }, 10000));
    b.stop();
    b.start();
    EXPECT_EQ(b.ownerNow().id, owner.id);
}
