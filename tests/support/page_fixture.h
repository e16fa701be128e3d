#pragma once
// The whole interface offscreen over a real store in a temporary folder, for the page tests:
// the interface with preferences in memory and the host's HTTP client, its main window at a
// chosen route, and waits on what a test needs instead of sleeps: the store's committed
// writes, the catalogue, an item found, visible or come to rest, a predicate, a signal.
// Helpers find items by object name through the visual tree (delegates and popups included),
// click and type where the user would, and save screenshots when PANTREL_SCREENSHOT_DIR is set.
#include "app/interface.h"
#include "frame/core/router.h"
#include "host/net/http_client.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pantrel::test {

// Generous: a page test must pass on a machine busy with other work.
inline constexpr int kWaitMs = 10000;

// A photo-like JPEG (a gradient and a disc), so the image paths see a real, non-trivial image.
QByteArray photoJpeg(int width, int height, int hue);
// A JPEG as the data address an `images` row keeps.
QString jpegAddress(const QByteArray& jpeg);
inline QString photoAddress(int width, int height, int hue)
{
    return jpegAddress(photoJpeg(width, height, hue));
}

class PageFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    QMap<QString, QString> prefs;
    std::unique_ptr<host::HttpClient> http;
    std::unique_ptr<app::Interface> interface;
    // The window the helpers act on: the main window after start(); a test drawing a part
    // in a window of its own points this there.
    QQuickWindow* window = nullptr;

    // The interface without a store yet (preferences, HTTP client, no companion port), for
    // tests that set services (clipboard, pickers) before start(). start() calls it if needed.
    app::Interface& makeInterface();
    // What the interface and the store are built over: by default `prefs` and credentials in
    // memory; a test of files overrides them.
    virtual frame::PreferenceAccess preferenceAccess();
    virtual std::unique_ptr<store::CredentialStore> credentialStore();
    // Starts the store, waits until it is ready and opens the main window at `route`
    // (1200 x 800, exposed).
    void start(const QString& route = QStringLiteral("/recipes"));
    void TearDown() override;

    frame::Router& router() { return interface->router(); }
    QQuickWindow* mainWindow() const;

    // ---- waits: true once the thing awaited is there, false after `ms` ----
    static bool waitUntil(const std::function<bool()>& done, int ms = kWaitMs)
    {
        return QTest::qWaitFor(done, ms);
    }
    // Every write made so far is committed: the pending batch is sent and the worker has
    // answered a query sent after it (it handles one message at a time, in order).
    bool waitForCommit(int ms = kWaitMs);
    // A fresh read through the worker, after every write made so far (empty, with a failure
    // noted, if no answer comes).
    store::QueryRows readRows(const QString& sql, const std::vector<store::Value>& params = {},
                              int ms = kWaitMs);
    // The first column of readRows as texts.
    QStringList readColumn(const QString& sql, const std::vector<store::Value>& params = {});
    // A column of rows as texts: "null" for null, numbers as QString::number writes them.
    static QStringList texts(const store::QueryRows& rows, int column = 0);
    // The catalogue lists `count` recipes.
    bool waitForCatalogue(int count, int ms = kWaitMs);
    bool waitForItem(const char* name, int ms = kWaitMs);
    bool waitForNoItem(const char* name, int ms = kWaitMs);
    // The item has come to rest: its place, size and opacity in the scene stay the same over
    // consecutive frames (a slide or fade has ended).
    bool waitSettled(QQuickItem* item, int ms = kWaitMs);
    // The window draws the same picture twice in a row and no image is still loading.
    bool waitWindowSettled(int ms = kWaitMs);
    template <class Sender, class Signal>
    static bool waitForSignal(Sender* sender, Signal signal, int ms = kWaitMs)
    {
        QSignalSpy spy(sender, signal);
        return spy.wait(ms);
    }

    // ---- finding ----
    static QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match);
    static void collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& match,
                        QList<QQuickItem*>& out);
    // The scene's root: the content item and the popups' overlay both lie under it.
    QQuickItem* sceneRoot() const;
    // A visible item of that object name.
    QQuickItem* item(const QString& name) const;
    QQuickItem* item(const char* name) const { return item(QString::fromLatin1(name)); }
    // Every item of that object name, visible or not, in tree order.
    QList<QQuickItem*> items(const QString& name) const;
    // Any object of that name: the engine's roots and their children, then the scene.
    QObject* object(const QString& name) const;
    template <class T> T* object(const QString& name) const
    {
        return qobject_cast<T*>(object(name));
    }
    QString text(const char* name) const;

    // ---- acting ----
    void click(QQuickItem* it);
    void click(QQuickItem* it, QPointF local);
    void click(const char* name);
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types text into whatever has the keyboard.
    void type(const QString& text);
    // Saves the settled window as NAME.png when PANTREL_SCREENSHOT_DIR is set.
    void screenshot(const QString& name);
    // The same at once, for a state that lasts only a moment.
    void screenshotNow(const QString& name);
};

} // namespace pantrel::test
