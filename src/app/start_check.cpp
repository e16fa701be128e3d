/*
 * Leads the running window through the registered pages without a user, saves a picture of each
 * step and writes a JSON report, then ends the process. begin() builds the list of steps;
 * runStep() acts, poll() waits on a timer until the window has settled or the time is up, and
 * finishStep() records the result and starts the next step, until finish() writes the report.
 * Messages are collected from captureWarnings() on and may come from any thread, so their list has
 * a mutex.
 */
#include "app/start_check.h"

#include "app/interface.h"
#include "frame/core/services.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <map>

namespace pantrel::app {

namespace {

constexpr int kPollMs = 50;
// With a poll each 50 ms, a step takes about 200 ms at the least.
constexpr int kStablePolls = 4;        // settled: nothing loading for this many polls in a row
// Counted from the start of the step, in milliseconds.
constexpr qint64 kStepLimitMs = 20000; // a page that has not settled by then is reported

QMutex warningsMutex;
// The list is created on first use. Callers hold warningsMutex while they read or change it.
QJsonArray& warnings()
{
    static QJsonArray list;
    return list;
}
QtMessageHandler previousHandler = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Both types are named because the values of QtMsgType are not in order of severity: QtInfoMsg
    // has the highest number, so a comparison by size would let it through.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&warningsMutex);
        warnings().append(message);
    }
    // The lock ended with the block above, so the earlier handler runs without it. The pointer is
    // still null for a message that arrives while captureWarnings() is installing this handler.
    if (previousHandler)
        previousHandler(type, context, message);
}

// Visible, and at least partly inside the window and every clipping item around it (a
// view's delegates cached beyond its edges are not shown).
bool isShown(const QQuickItem* item)
{
    const QQuickWindow* window = item->window();
    if (!window)
        return false;
    // Works in scene coordinates and shrinks the area step by step. In a window 800 high, a card
    // at y 700 with height 200 keeps 100 and counts as shown; one at y 820 keeps nothing.
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    area &= QRectF(0, 0, window->width(), window->height());
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        // opacity() is an item's own value and does not include its parents, so a faded-out
        // ancestor has to be found on the way up.
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
        // The item's own clipping is left out: it cuts the children, not the item.
        if (i != item && i->clip())
            area &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    }
    return area.width() > 0 && area.height() > 0;
}

void collect(QQuickItem* item, const char* typePrefix, std::vector<QQuickItem*>& out)
{
    // The class name of a QML type carries a generated ending, as in RecipeCard_QMLTYPE_12, so
    // only its beginning is compared.
    if (QByteArray(item->metaObject()->className()).startsWith(typePrefix))
        out.push_back(item);
    for (QQuickItem* child : item->childItems())
        collect(child, typePrefix, out);
}

bool isRecipePhoto(const QQuickItem* image)
{
    const QUrl source = image->property("source").toUrl();
    return source.scheme() == QLatin1String("image") &&
           source.host() == QLatin1String("recipe-image");
}

// QQuickImageBase::Status
constexpr int kReady = 1;
constexpr int kLoading = 2;
constexpr int kError = 3;

} // namespace

void StartCheck::captureWarnings()
{
    // The earlier handler is kept so that keepWarning() can pass messages on and they still reach
    // the console.
    previousHandler = qInstallMessageHandler(keepWarning);
}

// Gives null when no folder is set, and the application then runs as usual. Otherwise the parent
// owns the new object.
StartCheck* StartCheck::fromEnvironment(Interface& interface, QObject* parent)
{
    const QString folder = qEnvironmentVariable("PANTREL_START_CHECK");
    if (folder.isEmpty())
        return nullptr;
    QSize size(1200, 800);
    const QStringList parts = qEnvironmentVariable("PANTREL_START_CHECK_SIZE").split(u'x');
    // "1024x768" gives 1024 by 768. Text that is no number converts to 0, so "1024", "x768" and
    // "0x768" all leave the default size.
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        size = QSize(parts[0].toInt(), parts[1].toInt());
    return new StartCheck(interface, folder, size, parent);
}

StartCheck::StartCheck(Interface& interface, QString folder, QSize size, QObject* parent)
    : QObject(parent), m_interface(interface), m_folder(std::move(folder)), m_size(size)
{
}

void StartCheck::begin(QQuickWindow* window)
{
    m_window = window;
    QDir().mkpath(m_folder);
    // Resized before the first step, so that all pictures are taken at the requested size.
    m_window->resize(m_size);
    // The render thread may emit this signal. With this object as the context, the lambda runs in
    // the object's own thread, so the counter needs no lock.
    connect(m_window, &QQuickWindow::frameSwapped, this, [this] { ++m_framesSinceStep; });
    buildSteps();
    runStep();
}

void StartCheck::buildSteps()
{
    // Returns an action that looks for the item only when its step runs, since the item does not
    // exist yet while the steps are built. The captured pointers refer to string literals, which
    // last as long as the process.
    auto press = [this](const char* type, const char* objectName, const char* method) {
        return [this, type, objectName, method] {
            if (QQuickItem* item = firstVisible(type, objectName))
                QMetaObject::invokeMethod(item, method);
        };
    };
    auto shown = [this](const char* type, const char* objectName = nullptr) {
        return [this, type, objectName] { return firstVisible(type, objectName) != nullptr; };
    };
    // What a user does on a page beyond opening it: the page's sign of life, the steps that
    // follow, and what those leave open that must close before the next page.
    struct Tour {
        std::function<bool()> ready;
        std::vector<Step> then;
        std::function<void()> leave;
    };
    // Keyed by page name. A registered page without an entry is opened and pictured, nothing more;
    // an entry whose page is not registered is not used.
    const std::map<QString, Tour> tours{
        {QStringLiteral("library"),
         {shown("RecipeCard"),
          {{QStringLiteral("recipe"), press("RecipeCard", nullptr, "open"),
            [this] {
                // The panel can be visible while its recipe is still being read, so its editor has
                // to be ready as well.
                QQuickItem* panel = firstVisible("RecipePanel", "recipePanel");
                const QObject* editor =
                    panel ? panel->property("editor").value<QObject*>() : nullptr;
                return editor && editor->property("ready").toBool();
            }},
           {QStringLiteral("recipe-end"),
            [this] {
                // The end of the recipe: its method, notes and nutrition.
                if (QQuickItem* body = firstVisible("RecipeBody")) {
                    // The furthest scroll position is the content's height less the view's: 1800
                    // in a view of 700 gives 1100. Content of 500 gives -200, which the next line
                    // raises to 0.
                    const qreal end = body->property("contentHeight").toReal() - body->height();
                    body->setProperty("contentY", std::max<qreal>(0, end));
                }
            }},
           {QStringLiteral("cooking"), press("", "cookButton", "clicked"),
            shown("", "exitCookingButton")},
           // The ingredients opened on the first step with a timer, then one serving more
           // and that timer started: scaled lines, timer phrases and the timer bar together.
           {QStringLiteral("cooking-ingredients"),
            [this] {
                QObject* session = cookingSession();
                if (!session)
                    return;
                session->setProperty("panelOpen", true);
                // The second field of the link is the index of its step: "timer:3:" and what
                // follows selects step 3. Without a timer in the recipe the current step stays.
                if (const QString link = firstTimerLink(session); !link.isEmpty())
                    session->setProperty("currentStep", link.section(u':', 1, 1).toInt());
            },
            shown("", "servingsValue")},
           {QStringLiteral("cooking-scaled"),
            [this] {
                QObject* session = cookingSession();
                if (!session)
                    return;
                // The link is looked up again after the servings change, so it comes from the
                // steps as they are now.
                QMetaObject::invokeMethod(session, "increaseServings");
                if (const QString link = firstTimerLink(session); !link.isEmpty())
                    QMetaObject::invokeMethod(session, "activateLink", Q_ARG(QString, link));
            },
            shown("", "timerChip")}},
          [this] {
              if (QQuickItem* panel = firstVisible("RecipePanel", "recipePanel"))
                  QMetaObject::invokeMethod(panel, "stopCooking");
          }}},
        // The plan of the first shared space the person holds, when there is one.
        {QStringLiteral("mealplans"),
         {{},
          {{QStringLiteral("mealplans-space"),
            [this] {
                QObject* plan = m_window->findChild<QObject*>(QStringLiteral("mealPlanController"));
                if (!plan)
                    return;
                // Takes the first choice with a value and stops. If none has one, spaceId is left
                // alone and the person's own plan stays.
                for (const QVariant& choice : plan->property("spaceChoices").toList())
                    if (const QString id = choice.toMap().value(QStringLiteral("value")).toString();
                        !id.isEmpty()) {
                        plan->setProperty("spaceId", id);
                        break;
                    }
            },
            [this] {
                // A space's plan has drawn its meals (without a space: the person's plan).
                const QObject* plan =
                    m_window->findChild<QObject*>(QStringLiteral("mealPlanController"));
                // Without a controller or a space there is nothing to wait for, so the step counts
                // as ready and does not use up its time limit.
                return !plan || plan->property("spaceId").toString().isEmpty() ||
                       firstVisible("MealChip") != nullptr;
            }},
           // The recipe of a meal planned there: a copy the space carries, photo and all.
           {QStringLiteral("mealplans-space-recipe"),
            [this] {
                QObject* plan = m_window->findChild<QObject*>(QStringLiteral("mealPlanController"));
                store::Store* store = m_interface.services().store;
                const QString space = plan ? plan->property("spaceId").toString() : QString();
                if (!store || space.isEmpty())
                    return;
                // The answer arrives later through the callback; the QPointer turns null if the
                // controller is deleted in the meantime. IS NOT 1 also accepts rows whose
                // isDeleted is NULL, which a plain "<> 1" would leave out. The order and the limit
                // pick the earliest meal.
                store->readOnce(
                    QStringLiteral("SELECT recipeId FROM mealPlanItems WHERE ownerId = ? "
                                   "AND isDeleted IS NOT 1 ORDER BY date LIMIT 1"),
                    {store::Value(space)},
                    [plan = QPointer<QObject>(plan)](const store::QueryRows& rows) {
                        if (plan && !rows.rows.isEmpty())
                            QMetaObject::invokeMethod(
                                plan, "openRecipe",
                                Q_ARG(QString, std::get<QString>(rows.rows.front()[0])));
                    });
            },
            [this] {
                const QObject* plan =
                    m_window->findChild<QObject*>(QStringLiteral("mealPlanController"));
                // Without a space the action opened nothing, so no panel is awaited.
                if (plan && plan->property("spaceId").toString().isEmpty())
                    return true;
                QQuickItem* panel = firstVisible("RecipePanel", "recipePanel");
                const QObject* editor =
                    panel ? panel->property("editor").value<QObject*>() : nullptr;
                return editor && editor->property("ready").toBool();
            }}},
          {}}},
        // The settings page scrolled to its Household section.
        {QStringLiteral("settings"),
         {{},
          {{QStringLiteral("settings-household"),
            [this] {
                QQuickItem* flick = firstVisible("", "settingsFlick");
                QQuickItem* card = firstVisible("", "householdCard");
                if (!flick || !card)
                    return;
                // Measured against the content item, so the result does not depend on how far the
                // page is scrolled now.
                const qreal y = card->mapToItem(flick->property("contentItem").value<QQuickItem*>(),
                                                QPointF(0, 0))
                                    .y();
                const qreal end = flick->property("contentHeight").toReal() - flick->height();
                // Leaves 16 pixels above the card where the range allows. With the card at 1500,
                // content of 2000 and a view of 800, the end is 1200, so 1484 becomes 1200; a card
                // at 10 gives 0. The inner max keeps the upper bound from falling below the lower
                // one, which std::clamp requires.
                flick->setProperty("contentY",
                                   std::clamp<qreal>(y - 16, 0, std::max<qreal>(0, end)));
            },
            shown("", "householdSection")}},
          {}}},
        {QStringLiteral("magazines"),
         {shown("MagazineCard", "magazineCard"),
          {{QStringLiteral("magazine"), press("MagazineCard", "magazineCard", "open"),
            shown("", "readerStrip")}},
          [this] {
              // The magazine reader is a popup over every page.
              for (QQuickItem* item : items(""))
                  if (item->objectName() == QLatin1String("readerLoader"))
                      item->setProperty("active", false);
          }}},
    };
    // Every page the features registered, in the navigation's order.
    m_steps.clear();
    // Holds the closing action of the page handled last, for use by the next page's opening step.
    std::function<void()> leave;
    for (const frame::PageRegistration& page : m_interface.features().pages()) {
        const auto tour = tours.find(page.name);
        // leave is captured by value, so this step first closes what the previous page's tour left
        // open and then navigates. After the library, for example, cooking stops before the next
        // page opens. The last page's closing action is not run, as the process ends there.
        Step open{page.name, [this, leave, path = page.path] {
                      if (leave)
                          leave();
                      m_interface.router().navigate(path);
                  }};
        // Cleared after the capture, so a closing action belongs to one following page and does
        // not run again later.
        leave = {};
        if (tour != tours.end()) {
            // A tour without its own test keeps the one that Step starts with.
            if (tour->second.ready)
                open.ready = tour->second.ready;
            leave = tour->second.leave;
        }
        m_steps.push_back(std::move(open));
        // The steps are copied because the map of tours is local to this function.
        if (tour != tours.end())
            m_steps.insert(m_steps.end(), tour->second.then.begin(), tour->second.then.end());
    }
}

void StartCheck::runStep()
{
    // Also reached at once when no page is registered; the report then has an empty list of pages.
    if (m_step >= m_steps.size())
        return finish();
    // Reset before the action, so that frames and quiet polls of the previous step do not count
    // for this one.
    m_framesSinceStep = 0;
    m_stablePolls = 0;
    m_stepStarted = QDateTime::currentMSecsSinceEpoch();
    m_steps[m_step].act();
    // An idle scene draws no frames, and poll() needs two of them.
    m_window->update();
    QTimer::singleShot(kPollMs, this, &StartCheck::poll);
}

void StartCheck::poll()
{
    const Step& step = m_steps[m_step];
    // Two frames are asked for because the first may have been under way before the step acted.
    // The search through the items for loading photos comes last, so it is skipped while a cheaper
    // test fails.
    const bool quiet = m_framesSinceStep >= 2 && step.ready() && !photosLoading();
    // A single busy poll starts the count again, so a page that pauses briefly between two loads
    // is not taken as settled.
    m_stablePolls = quiet ? m_stablePolls + 1 : 0;
    if (m_stablePolls >= kStablePolls)
        return finishStep(true);
    // Tested after the stable count, so a page that settles on the very last poll still counts as
    // settled.
    if (QDateTime::currentMSecsSinceEpoch() - m_stepStarted > kStepLimitMs)
        return finishStep(false);
    m_window->update(); // keeps frames coming while the page may still change
    QTimer::singleShot(kPollMs, this, &StartCheck::poll);
}

// A step that ran out of time is pictured and recorded like the others, with "settled" false, and
// the run goes on.
void StartCheck::finishStep(bool settled)
{
    const Step& step = m_steps[m_step];
    // The number starts at 1 and is padded to two digits, so the files sort in the order of the
    // steps: index 0 named "library" gives 01-library.png.
    const QString picture =
        QStringLiteral("%1-%2.png").arg(m_step + 1, 2, 10, QLatin1Char('0')).arg(step.name);
    m_window->grabWindow().save(QDir(m_folder).filePath(picture));
    QJsonObject page{{QStringLiteral("name"), step.name},
                     {QStringLiteral("route"), m_interface.router().current().address()},
                     {QStringLiteral("settled"), settled},
                     {QStringLiteral("picture"), picture},
                     {QStringLiteral("photos"), photoCounts()}};
    // Recorded at the step that opens the library, while its cards are on screen; the tour's later
    // steps have other names.
    if (step.name == QLatin1String("library")) {
        QString imageId;
        const bool shows = firstCardShowsPhoto(&imageId);
        m_firstCard = {{QStringLiteral("imageId"), imageId}, {QStringLiteral("showsPhoto"), shows}};
    }
    m_pages.append(page);
    ++m_step;
    // runStep() acts, starts a timer and returns, so this chain of calls does not grow the stack
    // from step to step.
    runStep();
}

void StartCheck::finish()
{
    QJsonObject report{{QStringLiteral("pages"), m_pages},
                       {QStringLiteral("firstCard"), m_firstCard}};
    {
        // Other threads may still be logging while the list is copied into the report.
        QMutexLocker lock(&warningsMutex);
        report.insert(QStringLiteral("warnings"), warnings());
    }
    QFile file(QDir(m_folder).filePath(QStringLiteral("start-check.json")));
    // write() gives -1 on failure. Exit status 1 means the report could not be written; 0 says
    // just that it was, so unsettled pages, failed photos and warnings have to be read from it.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(report).toJson()) < 0) {
        qCritical("Pantrel: cannot write the start check's report in %s", qPrintable(m_folder));
        QCoreApplication::exit(1);
        return;
    }
    // Closing flushes the file before the process is told to exit.
    file.close();
    QCoreApplication::exit(0);
}

std::vector<QQuickItem*> StartCheck::items(const char* typePrefix) const
{
    std::vector<QQuickItem*> out;
    if (m_window)
        collect(m_window->contentItem(), typePrefix, out);
    return out;
}

QObject* StartCheck::cookingSession() const
{
    return m_window->findChild<QObject*>(QStringLiteral("cookingSession"));
}

QString StartCheck::firstTimerLink(const QObject* session)
{
    for (const QVariant& step : session->property("steps").toList()) {
        const QString html = step.toMap().value(QStringLiteral("html")).toString();
        const qsizetype link = html.indexOf(QLatin1String("href=\"timer:"));
        // Skipping 6 characters passes over href=" and leaves the address, which is then cut at
        // its closing quote: href="timer:2:0" gives timer:2:0. Only the first timer of the first
        // step that has one is returned.
        if (link >= 0)
            return html.mid(link + 6).section(u'"', 0, 0);
    }
    return {};
}

QQuickItem* StartCheck::firstVisible(const char* typePrefix, const char* objectName) const
{
    std::vector<QQuickItem*> found = items(typePrefix);
    std::erase_if(found, [&](QQuickItem* item) {
        // Without an object name, the type and visibility alone decide.
        return !isShown(item) || (objectName && item->objectName() != QLatin1String(objectName));
    });
    if (found.empty())
        return nullptr;
    // Reading order: top to bottom, then left to right.
    return *std::min_element(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        // Positions are compared in the scene, since the items may have different parents. Nearly
        // equal heights count as one row: of cards at (240, 120), (16, 120) and (16, 300), the one
        // at (16, 120) is chosen.
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return qFuzzyCompare(pa.y(), pb.y()) ? pa.x() < pb.x() : pa.y() < pb.y();
    });
}

bool StartCheck::photosLoading() const
{
    // Photos outside the visible area are left out, so a delegate cached beyond the edge does not
    // hold up the step.
    for (QQuickItem* image : items("QQuickImage"))
        if (isShown(image) && isRecipePhoto(image) && image->property("status").toInt() == kLoading)
            return true;
    return false;
}

QJsonObject StartCheck::photoCounts() const
{
    int shown = 0, failed = 0, loading = 0;
    QJsonArray failures;
    for (QQuickItem* image : items("QQuickImage")) {
        if (!isShown(image) || !isRecipePhoto(image))
            continue;
        switch (image->property("status").toInt()) {
        case kReady:
            ++shown;
            break;
        case kError:
            ++failed;
            // The address of a failed photo goes into the report, so the recipe image can be
            // identified.
            failures.append(image->property("source").toUrl().toString());
            break;
        case kLoading:
            ++loading;
            break;
        // An image without a loaded source has a status of its own and is not counted.
        default:
            break;
        }
    }
    return {{QStringLiteral("shown"), shown},
            {QStringLiteral("failed"), failed},
            {QStringLiteral("loading"), loading},
            {QStringLiteral("failures"), failures}};
}

bool StartCheck::firstCardShowsPhoto(QString* imageId) const
{
    // Without a visible card imageId is left untouched, so the caller's string stays empty in the
    // report.
    QQuickItem* card = firstVisible("RecipeCard");
    if (!card)
        return false;
    *imageId = card->property("imageId").toString();
    std::vector<QQuickItem*> images;
    // Searches below this card alone, so a photo loaded in another card does not count for it.
    collect(card, "QQuickImage", images);
    return std::any_of(images.begin(), images.end(), [](QQuickItem* image) {
        return isRecipePhoto(image) && image->property("status").toInt() == kReady;
    });
}

} // namespace pantrel::app
