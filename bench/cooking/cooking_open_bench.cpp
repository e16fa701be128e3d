// bench_cooking_open [RUNS]: cooking mode inside the application, offscreen, over a real
// store in a temporary folder. A recipe of 30 steps with 20 ingredient lines and a photo is
// opened in the recipe view; then, RUNS times, "Cook" is clicked and the time until the first
// frame that shows the first step is measured (median and worst reported), cooking mode is
// closed again. With cooking mode open and a timer ticking for 5 s, the longest frame and the
// longest event-loop pass are reported.
#include "app/interface.h"
#include "recipes/operations/recipe_operations.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pantrel;

namespace {

// Measures how quickly cooking mode opens and how smoothly it runs, by driving the real interface
// with synthetic clicks and keys. main() fills a store with one large recipe, loads the window and
// finds items by object name in the visual tree. Events are pumped by waitFor(), which also keeps
// the longest pass in this shared variable. The frameSwapped handler counts frames, and the open
// loop uses that count to tell when the first step has been drawn. The ticking phase resets the
// shared figures first, so the cost of opening stays out of them.
double longestPassMs = 0;

// The condition is tested before events are handled, so one that already holds returns true at
// once. A timeout gives false; main() also passes a condition that never holds, to get a plain
// delay during which the window keeps working.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QElapsedTimer pass;
        pass.start();
        // The 5 ms budget stops further rounds of events but does not interrupt a handler, so a
        // pass of 30 ms means the loop was held up for about that long.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longestPassMs = std::max(longestPassMs, double(pass.nsecsElapsed()) / 1e6);
        // processEvents() leaves deferred deletes alone when no exec() loop is running, so objects
        // given to deleteLater() would pile up without this. It comes after the pass is timed and
        // is not part of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Searches depth first and returns the first visible match, or null. isVisible() takes hidden
// parents into account, so an item in a hidden view is not found even if it still exists, which
// lets main() read null as "closed".
QQuickItem* find(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = find(child, name))
            return found;
    return nullptr;
}

QString photoDataUrl()
{
    QImage image(1600, 1067, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1600, 1067);
    gradient.setColorAt(0, QColor("#c4704f"));
    gradient.setColorAt(1, QColor("#3d3129"));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 82);
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Sorts a copy, so the caller's order stays as it was. With an even count the upper middle value
// is taken: for four values that is index 2, the third smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object exists, because the platform plugin is chosen when that is
    // constructed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    // atoi() gives 0 for text that is not a number and max() lifts it to 1, so openMs has at least
    // one entry when its maximum is read.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    // The preference callbacks hold references to this map, so it is declared before the interface
    // and outlives it.
    QMap<QString, QString> prefs;
    app::Interface interface(
        frame::PreferenceAccess{[&](const QString& k) { return prefs.value(k); },
                                [&](const QString& k, const QString& v) {
                                    prefs.insert(k, v);
                                    return true;
                                },
                                [&](const QString& k) { prefs.remove(k); }});
    interface.attachStore(store);
    store.start();
    if (!waitFor([&] { return store.isReady(); }, 10000))
        return 1;

    const QStringList foods{"onion",  "garlic",  "carrot",   "celery", "butter", "flour",  "stock",
                            "tomato", "thyme",   "bay leaf", "cream",  "potato", "leek",   "pepper",
                            "lemon",  "parsley", "egg",      "milk",   "rice",   "chicken"};
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("%1 tbsp %2").arg(i % 4 + 1).arg(foods[i]);
    QString method = QStringLiteral("<ol>");
    for (int i = 0; i < 30; ++i) {
        // The offsets vary the text from step to step. For i = 25 the foods are number 5 (flour)
        // and number 32 % 20 = 12 (leek), cooked for 25 % 9 + 2 = 9 minutes.
        method += QStringLiteral("<li>Add the %1 and the %2 to the pan and cook for %3 minutes, "
                                 "stirring now and then until soft; then season with salt.</li>")
                      .arg(foods[i % 20], foods[(i + 7) % 20])
                      .arg(i % 9 + 2);
    }
    method += QStringLiteral("</ol>");
    const QString id = recipes::createRecipe(store);
    recipes::updateRecipe(store, id,
                          {{"title", store::Value(QStringLiteral("Thirty-Step Stew"))},
                           {"servings", store::Value(QStringLiteral("6"))},
                           {"method", store::Value(method)}});
    bool saved = false;
    recipes::saveIngredientLines(store, id, lines, [&] { saved = true; });
    recipes::addImage(store, QStringLiteral("recipes"), id, photoDataUrl(), 0);
    if (!waitFor([&] { return saved; }, 10000))
        return 1;

    QQuickWindow* window = interface.load(QStringLiteral("/recipes?recipeId=") + id);
    if (!window)
        return 1;
    window->resize(1200, 800);
    window->show();
    QQuickItem* root = window->contentItem();
    if (!waitFor(
            [&] {
                QQuickItem* cook = find(root, QStringLiteral("cookButton"));
                return cook && cook->isEnabled();
            },
            20000)) {
        std::fprintf(stderr, "the recipe view did not open\n");
        return 1;
    }
    waitFor([] { return false; }, 800); // the slide-in and the photo

    // Frame cost: from the start of a frame's synchronisation to its swap.
    int frames = 0;
    QElapsedTimer frameClock;
    std::vector<double> frameMs;
    bool recordFrames = false;
    // A direct connection restarts the clock at the moment of the signal. The signal can come from
    // a render thread, and a queued call would start the clock late.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [&] { frameClock.restart(); },
        Qt::DirectConnection);
    // With the window as context this runs on the window's thread, the same one that reads frames
    // and frameMs in main().
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        if (recordFrames && frameClock.isValid())
            frameMs.push_back(double(frameClock.nsecsElapsed()) / 1e6);
    });

    std::vector<double> openMs;
    for (int run = 0; run < runs; ++run) {
        QQuickItem* cook = find(root, QStringLiteral("cookButton"));
        const QPointF p = cook->mapToScene(QPointF(cook->width() / 2, cook->height() / 2));
        QElapsedTimer t;
        t.start();
        // The remainder keeps the last five digits of the millisecond clock, so the probe's stamps
        // can be subtracted from each other as long as no 100 s boundary lies between them.
        if (qEnvironmentVariableIsSet("PANTREL_COOKING_PROBE"))
            std::printf("[probe] click at %lld\n", QDateTime::currentMSecsSinceEpoch() % 100000);
        QTest::mouseClick(window, Qt::LeftButton, {}, p.toPoint());
        // The first frame after the first step's text exists and is visible.
        bool shown = false;
        const int framesBefore = frames;
        int framesAtStep = -1;
        // Text being present does not mean it has been drawn, so the wait goes on until one more
        // frame is swapped. If the text appears when frames is 120, it ends at 121. A run that
        // reaches the limit is still recorded, at just over 5000 ms.
        waitFor(
            [&] {
                if (!shown) {
                    QQuickItem* text = find(root, QStringLiteral("stepText"));
                    if (text && text->property("text").toString().size() > 0) {
                        shown = true;
                        framesAtStep = frames;
                        if (qEnvironmentVariableIsSet("PANTREL_COOKING_PROBE"))
                            std::printf("[probe] step text at %lld\n",
                                        QDateTime::currentMSecsSinceEpoch() % 100000);
                    }
                }
                return shown && frames > framesAtStep;
            },
            5000);
        Q_UNUSED(framesBefore);
        openMs.push_back(double(t.nsecsElapsed()) / 1e6);
        if (qEnvironmentVariableIsSet("PANTREL_COOKING_PROBE"))
            std::printf("[probe] drawn at %lld\n", QDateTime::currentMSecsSinceEpoch() % 100000);
        // The next run must start from a closed view, or find() would see the old step text at
        // once. The further 200 ms lets the window settle before the next click.
        QTest::keyClick(window, Qt::Key_Escape);
        waitFor([&] { return find(root, QStringLiteral("stepText")) == nullptr; }, 3000);
        waitFor([] { return false; }, 200);
    }

    // A timer ticking with cooking mode open.
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        find(root, QStringLiteral("cookButton"))->mapToScene(QPointF(10, 10)).toPoint());
    waitFor([&] { return find(root, QStringLiteral("stepText")) != nullptr; }, 5000);
    QObject* session = nullptr;
    for (QObject* o : window->findChildren<QObject*>())
        if (o->objectName() == QStringLiteral("cookingSession"))
            session = o;
    // findChildren() follows QObject parents, while childItems() follows visual parents. An item
    // shown in the window can have its QObject parent elsewhere, so the session is looked for
    // along both.
    if (!session) {
        for (QQuickItem* overlayChild : window->contentItem()->childItems())
            if (QObject* s = overlayChild->findChild<QObject*>(QStringLiteral("cookingSession")))
                session = s;
    }
    // Opening has to be over before the figures are reset, or its slow passes would count as
    // ticking.
    waitFor([] { return false; }, 500);
    longestPassMs = 0;
    frameMs.clear();
    // Called by name, since the session is known here as a plain QObject. Without a session the 5
    // s are still measured and the last line says "missing".
    if (session)
        QMetaObject::invokeMethod(session, "startTimer",
                                  Q_ARG(QString, QStringLiteral("5 minutes")), Q_ARG(int, 300));
    recordFrames = true;
    const int framesStart = frames;
    waitFor([] { return false; }, 5000);
    recordFrames = false;
    const double worstFrame =
        frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());

    std::printf("cook_to_first_step_ms median %.1f worst %.1f (runs %d)\n", median(openMs),
                *std::max_element(openMs.begin(), openMs.end()), runs);
    std::printf("ticking_5s frames %d median_frame_ms %.1f worst_frame_ms %.1f "
                "longest_event_loop_pass_ms %.1f session %s\n",
                frames - framesStart, median(frameMs), worstFrame, longestPassMs,
                session ? "found" : "missing");
    interface.detachStore();
    return 0;
}
