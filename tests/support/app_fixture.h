/*
 * A Google Test fixture whose start() brings up a real store with the interface on top, then shows
 * the window that the searches, clicks and key presses work on. A test calls start() first,
 * because item(), click() and the other window helpers use the window pointer it sets. Lookups
 * walk the visual tree from the window's content item, and input reaches the window as simulated
 * Qt events. TearDown() then dismantles the parts in an order that respects the pointers handed
 * between them.
 */
#pragma once
// The whole application offscreen over a real store in a temporary folder: the interface,
// its main window at a chosen route, preferences in memory, the host's HTTP client. Helpers
// find items by object name (popups included), click them and save screenshots when
// PANTREL_SCREENSHOT_DIR is set.
#include "app/interface.h"
#include "frame/core/router.h"
#include "host/net/http_client.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QDir>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pantrel::test {

class AppFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    QMap<QString, QString> prefs;
    std::unique_ptr<host::HttpClient> http;
    std::unique_ptr<app::Interface> interface;
    // Set by start() from interface->load() and not deleted here; null until then.
    QQuickWindow* window = nullptr;

    // Builds everything; the window opens at `route`.
    void start(const QString& route = QStringLiteral("/recipes"))
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        http = std::make_unique<host::HttpClient>();
        interface = std::make_unique<app::Interface>(
            frame::PreferenceAccess{[this](const QString& k) { return prefs.value(k); },
                                    [this](const QString& k, const QString& v) {
                                        prefs.insert(k, v);
                                        return true;
                                    },
                                    [this](const QString& k) { prefs.remove(k); }});
        interface->setHttpClient(http.get());
        interface->setImportChannelPort(0);
        // The store is attached before it starts, and the route is loaded further down, once
        // isReady() holds.
        interface->attachStore(*store);
        store->start();
        // A failed ASSERT leaves start() but not the test body that called it; a test that must
        // stop as well can check HasFatalFailure().
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        window = interface->load(route);
        ASSERT_NE(window, nullptr);
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        // start() may not have run, hence the check. The interface was given the store and the
        // HTTP client, so it detaches and is destroyed before either of them.
        if (interface)
            interface->detachStore();
        interface.reset();
        store.reset();
        http.reset();
    }

    frame::Router& router() { return interface->router(); }

    // Depth-first: the root is tried first, then its children in childItems() order, so the
    // earliest match in that order wins. A null root gives null.
    static QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
    {
        if (!root)
            return nullptr;
        if (match(root))
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findItem(child, match))
                return found;
        }
        return nullptr;
    }

    // A visible item of that object name.
    QQuickItem* item(const QString& name) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* it) {
            return it->objectName() == name && it->isVisible();
        });
    }
    QQuickItem* item(const char* name) const { return item(QString::fromLatin1(name)); }

    // Any object of that name under the engine's root (popups, models).
    template <class T = QObject> T* object(const QString& name) const
    {
        // The QObject tree is searched first, then the visual tree, since an item's visual parent
        // need not be its QObject parent. Hidden items count here, unlike in item().
        for (QObject* root : interface->engine().rootObjects()) {
            if (root->objectName() == name)
                return qobject_cast<T*>(root);
            if (T* found = root->findChild<T*>(name))
                return found;
        }
        if (QQuickItem* it = findItem(window->contentItem(),
                                      [&](QQuickItem* i) { return i->objectName() == name; }))
            return qobject_cast<T*>(it);
        return nullptr;
    }

    bool waitForItem(const char* name, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return item(name) != nullptr; }, ms);
    }

    QString text(const char* name) const
    {
        // A missing item gives a marker such as "<missing title>", so a failed comparison shows
        // which name was not found.
        QQuickItem* it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void click(QQuickItem* it)
    {
        ASSERT_NE(it, nullptr);
        // The centre of the item in scene coordinates: an unscaled 100 by 40 item at (20, 10) is
        // clicked at (70, 30).
        const QPointF p = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, p.toPoint());
        QTest::qWait(30);
    }
    void click(const char* name)
    {
        QQuickItem* it = item(name);
        ASSERT_NE(it, nullptr) << name;
        click(it);
    }

    void key(Qt::Key k, const QString& text = {})
    {
        QTest::keyClick(window, k, Qt::NoModifier);
        Q_UNUSED(text);
        QTest::qWait(20);
    }

    // Types text into whatever has the keyboard.
    void type(const QString& text)
    {
        // The text must be Latin-1, as each character is sent as a single char.
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::qWait(20);
    }

    void screenshot(const QString& name, int settleMs = 400)
    {
        const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        // Leaving before the wait keeps runs without screenshots free of the settling delay.
        if (out.isEmpty())
            return;
        QTest::qWait(settleMs);
        QDir().mkpath(out);
        window->grabWindow().save(out + u'/' + name + QStringLiteral(".png"));
    }
};

} // namespace pantrel::test
