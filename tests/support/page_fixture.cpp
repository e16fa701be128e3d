/*
 * Runs the application's interface over a real store and gives page tests the means to drive and
 * observe it. makeInterface() can be called ahead of start() to adjust the interface, and start()
 * then uses that same object. Waiting is done by polling conditions through waitUntil(), from item
 * visibility to a picture that has stopped changing. Input helpers return without waiting, so a
 * test follows them with a wait for the effect it expects. Database checks go through the store's
 * own queries rather than a second connection.
 */
#include "page_fixture.h"

#include "recipes/catalogue/catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <optional>

namespace pantrel::test {

// Draws a diagonal gradient with an ellipse in the opposite hue, half the picture's width and
// height. The hue must be 0 to 359; the derived hues wrap round, so 340 gives 20 for the
// gradient's end and 160 for the ellipse.
QByteArray photoJpeg(int width, int height, int hue)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromHsv(hue, 160, 230));
    gradient.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 120, 240));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
    // The painter has to finish before the image is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

QString jpegAddress(const QByteArray& jpeg)
{
    // A data address carries the picture within itself, so showing it needs neither a file nor a
    // server.
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

namespace {

// A wait that counts a state as final once it has held this long: several animation frames
// (about 16 ms each), each one a chance for a running animation to move on.
constexpr qint64 kRestMs = 50;

// Multiplies the opacities up the chain of parents, so 0.5 inside a parent of 0.8 gives 0.4. This
// lets waitSettled() notice a fade that runs on an ancestor.
qreal sceneOpacity(const QQuickItem* item)
{
    qreal opacity = 1;
    for (const QQuickItem* it = item; it; it = it->parentItem())
        opacity *= it->opacity();
    return opacity;
}

} // namespace

frame::PreferenceAccess PageFixture::preferenceAccess()
{
    // The functions capture the fixture and work on its map, so they must not be called after it
    // is gone. A key that was not set reads as a null string.
    return {[this](const QString& k) { return prefs.value(k); },
            [this](const QString& k, const QString& v) {
                prefs.insert(k, v);
                return true;
            },
            [this](const QString& k) { prefs.remove(k); }};
}

std::unique_ptr<store::CredentialStore> PageFixture::credentialStore()
{
    return std::make_unique<store::MemoryCredentialStore>();
}

app::Interface& PageFixture::makeInterface()
{
    // Built on the first call and reused after that. The HTTP client comes first because the
    // interface receives a plain pointer to it.
    if (!interface) {
        http = std::make_unique<host::HttpClient>();
        interface = std::make_unique<app::Interface>(preferenceAccess());
        interface->setHttpClient(http.get());
        interface->setImportChannelPort(0);
    }
    return *interface;
}

void PageFixture::start(const QString& route)
{
    makeInterface();
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store = std::make_unique<store::Store>(config, credentialStore());
    interface->attachStore(*store);
    store->start();
    // The route is loaded only after the store reports ready. A failure here leaves start() but
    // not the calling test.
    ASSERT_TRUE(waitUntil([&] { return store->isReady(); }));
    window = interface->load(route);
    ASSERT_NE(window, nullptr);
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void PageFixture::TearDown()
{
    // Detaching needs both objects alive. The interface goes first since it was given the store
    // and the client without owning them.
    if (interface)
        interface->detachStore();
    interface.reset();
    store.reset();
    http.reset();
}

QQuickWindow* PageFixture::mainWindow() const
{
    // Null when there is no interface, when nothing is loaded yet, or when the first root object
    // is not a window.
    return interface ? qobject_cast<QQuickWindow*>(interface->engine().rootObjects().value(0))
                     : nullptr;
}

bool PageFixture::waitForCommit(int ms)
{
    // A round trip through the store: readRows() flushes first, and the one row of SELECT 1 shows
    // that a query made after the flush was answered. A timeout also fails the test, inside
    // readRows().
    return !readRows(QStringLiteral("SELECT 1"), {}, ms).rows.isEmpty();
}

store::QueryRows PageFixture::readRows(const QString& sql, const std::vector<store::Value>& params,
                                       int ms)
{
    // A query of its own each time (the store keeps answered queries): a named, unused
    // common table expression makes the text unique without changing the result.
    static int reads = 0;
    // Flushed first, so that the read is requested after the writes made so far.
    store->flush();
    // The sql must be able to follow a WITH clause and so cannot begin with one of its own. The
    // number is filled in before sql is appended, which leaves any percent sign in it untouched.
    const auto key = store->createQuery(
        QStringLiteral("WITH fixtureRead%1 AS (SELECT 1) ").arg(++reads) + sql, params);
    if (!key.ok()) {
        ADD_FAILURE() << "query refused: " << sql.toStdString();
        return {};
    }
    // Shared with the callback, because an answer may still arrive after this method has timed out
    // and returned.
    auto answer = std::make_shared<std::optional<store::QueryRows>>();
    store->loadQuery(key.value(), [answer](const store::QueryRows& rows) { *answer = rows; });
    const bool answered = waitUntil([&] { return answer->has_value(); }, ms);
    // A one-off read: not to be run again after every later batch.
    store->releaseQuery(key.value());
    if (!answered) {
        ADD_FAILURE() << "no answer to: " << sql.toStdString();
        return {};
    }
    return **answer;
}

QStringList PageFixture::readColumn(const QString& sql, const std::vector<store::Value>& params)
{
    return texts(readRows(sql, params));
}

QStringList PageFixture::texts(const store::QueryRows& rows, int column)
{
    QStringList out;
    for (const store::Row& row : rows.rows) {
        // Text is kept as it is, and doubles use QString::number() with six significant digits:
        // 2.0 gives "2", 1234567 gives "1.23457e+06". Other values become "null".
        const store::Value& value = row.at(size_t(column));
        if (const QString* t = std::get_if<QString>(&value))
            out.append(*t);
        else if (const double* d = std::get_if<double>(&value))
            out.append(QString::number(*d));
        else
            out.append(QStringLiteral("null"));
    }
    return out;
}

bool PageFixture::waitForCatalogue(int count, int ms)
{
    // Waits for exactly this number of recipes; a larger catalogue does not satisfy it.
    return waitUntil(
        [&] { return interface->catalogue()->recipeIdsByTitle().size() == qsizetype(count); }, ms);
}

bool PageFixture::waitForItem(const char* name, int ms)
{
    return waitUntil([&] { return item(name) != nullptr; }, ms);
}

bool PageFixture::waitForNoItem(const char* name, int ms)
{
    // An item that exists but is hidden counts as gone, because item() skips invisible ones.
    return waitUntil([&] { return item(name) == nullptr; }, ms);
}

bool PageFixture::waitSettled(QQuickItem* item, int ms)
{
    if (!item)
        return false;
    QRectF last;
    // No real opacity is negative, so the first check always records a state and starts the timer.
    qreal lastOpacity = -1;
    int checks = 0;
    QElapsedTimer held;
    return waitUntil(
        [&] {
            // Measured in scene coordinates, so movement of an ancestor counts as well as the
            // item's own.
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const qreal opacity = sceneOpacity(item);
            if (now != last || opacity != lastOpacity) {
                last = now;
                lastOpacity = opacity;
                checks = 0;
                held.start();
                return false;
            }
            // Both conditions are needed: the count rules out one long gap between two checks, the
            // time rules out several checks in quick succession. A change resets both, so at least
            // four checks run.
            return ++checks >= 3 && held.elapsed() >= kRestMs;
        },
        ms);
}

bool PageFixture::waitWindowSettled(int ms)
{
    QImage last;
    int checks = 0;
    QElapsedTimer held;
    return waitUntil(
        [&] {
            // Images still loading (QQuickImageBase::Loading): the picture will change.
            QList<QQuickItem*> loading;
            collect(
                sceneRoot(),
                [](QQuickItem* it) {
                    // Requiring a progress property as well keeps out items whose status means
                    // something else.
                    return it->metaObject()->indexOfProperty("progress") >= 0 &&
                           it->property("status").toInt() == 2;
                },
                loading);
            const QImage now = window->grabWindow();
            // An image still loading restarts the wait even if the picture stays the same, since a
            // placeholder can look finished. The empty first image makes the first grab count as a
            // change.
            if (!loading.isEmpty() || now != last) {
                last = now;
                checks = 0;
                held.start();
                return false;
            }
            return ++checks >= 2 && held.elapsed() >= kRestMs;
        },
        ms);
}

QQuickItem* PageFixture::findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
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

// Unlike findItem(), this leaves out the root itself and goes on below a match, so nested matches
// are found too. Parents come before their children in the result.
void PageFixture::collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& match,
                          QList<QQuickItem*>& out)
{
    if (!root)
        return;
    for (QQuickItem* child : root->childItems()) {
        if (match(child))
            out.append(child);
        collect(child, match, out);
    }
}

QQuickItem* PageFixture::sceneRoot() const
{
    // Starting one level up, where there is one, brings the siblings of the content item into the
    // search.
    QQuickItem* content = window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

QQuickItem* PageFixture::item(const QString& name) const
{
    return findItem(sceneRoot(),
                    [&](QQuickItem* it) { return it->objectName() == name && it->isVisible(); });
}

QList<QQuickItem*> PageFixture::items(const QString& name) const
{
    QList<QQuickItem*> out;
    // Hidden items are included, so the list can be longer than what is on screen.
    collect(
        sceneRoot(), [&](QQuickItem* it) { return it->objectName() == name; }, out);
    return out;
}

QObject* PageFixture::object(const QString& name) const
{
    // Objects that are not visual items can be found only through the QObject tree, so that is
    // searched before the scene. Visibility is not checked.
    for (QObject* root : interface->engine().rootObjects()) {
        if (root->objectName() == name)
            return root;
        if (QObject* found = root->findChild<QObject*>(name))
            return found;
    }
    return findItem(sceneRoot(), [&](QQuickItem* i) { return i->objectName() == name; });
}

QString PageFixture::text(const char* name) const
{
    QQuickItem* it = item(name);
    return it ? it->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

void PageFixture::click(QQuickItem* it)
{
    ASSERT_NE(it, nullptr);
    click(it, QPointF(it->width() / 2, it->height() / 2));
}

void PageFixture::click(QQuickItem* it, QPointF local)
{
    ASSERT_NE(it, nullptr);
    // The point is given in the item's own coordinates, which allows clicks away from the centre;
    // the position is rounded to whole pixels.
    QTest::mouseClick(window, Qt::LeftButton, {}, it->mapToScene(local).toPoint());
}

void PageFixture::click(const char* name)
{
    QQuickItem* it = item(name);
    ASSERT_NE(it, nullptr) << name;
    click(it);
}

void PageFixture::key(Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, k, modifiers);
}

void PageFixture::type(const QString& text)
{
    // Suits Latin-1 text, as each character is sent as a single char.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

void PageFixture::screenshot(const QString& name)
{
    // Checked here as well as in screenshotNow(), so that runs without screenshots skip the wait
    // for a still window.
    if (qEnvironmentVariableIsEmpty("PANTREL_SCREENSHOT_DIR"))
        return;
    EXPECT_TRUE(waitWindowSettled()) << name.toStdString();
    screenshotNow(name);
}

// Takes the picture as it is at this moment, so it can catch an animation midway. A picture that
// cannot be saved fails the test without ending it.
void PageFixture::screenshotNow(const QString& name)
{
    const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
    if (out.isEmpty())
        return;
    QDir().mkpath(out);
    EXPECT_TRUE(window->grabWindow().save(out + u'/' + name + QStringLiteral(".png")));
}

} // namespace pantrel::test
