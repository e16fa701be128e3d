// Households over the relay on 127.0.0.1, timed:
//  - tick latency: Ann's device ticks an item of the shared list; how long until Ben's device,
//    running the application's live sync, has the tick in its store (100 ticks, median, p95);
//  - join: a space with 1,000 list rows and 100 planned meals whose recipes have a ~100 KB
//    photo; time from joining on a fresh device to the list rows being there.
#include "household_device.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>

using namespace pantrel;
using households::testing::Device;
using households::testing::Relay;
using store::Value;

namespace {

// Times two household scenarios between two devices, Ann's and Ben's, that live in this process
// and talk through a local relay. tickLatency() puts both on live sync and measures one change at
// a time, from Ann's write until Ben's store shows it. join() uploads a large space and measures
// how long a new device needs to fetch it. Each scenario has its own relay and devices, so neither
// affects the other's data. A failed step ends the process through fail(), so a figure is printed
// only after its scenario has succeeded.
Value text(const QString& s)
{
    return Value(s);
}

// Runs the event loop until `done`, handling each event as it comes; false after the limit.
template <class Pred> bool waitFor(Pred done, int limitMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // bounds each wait for events
    wake.start(20);
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        // This sleeps until an event arrives. Without the 20 ms timer a quiet loop could sleep
        // past the limit, since the clock is read between calls.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Being noreturn, it lets callers go on using a value they have just checked. std::exit() does not
// run the destructors of the callers' local objects.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "household bench: %s\n", what);
    std::exit(1);
}

// A photo-like JPEG of about 100 KB: smooth colour with noise, different for each seed.
QString photo(unsigned seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same pixels on each run.
    std::mt19937 rng(seed);
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, which makes the cast valid; qRgb() also
        // sets the alpha byte to 255, as that format expects.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The noise, 0 to 47, keeps the JPEG from shrinking to almost nothing. For seed 2, x =
            // 100, y = 60 and n = 10 the pixel is red 50 + 10 + 14 = 74, green 30 + 10 = 40 and
            // blue 170 / 4 = 42.
            const int n = int(rng() % 48);
            line[x] =
                qRgb((x / 2 + n + int(seed) * 7) % 256, (y / 2 + n) % 256, (x + y + n) / 4 % 256);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 80))
        fail("no JPEG writer");
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

void tickLatency()
{
    // Declared before the devices, so it is destroyed after them.
    Relay relay;
    Device ann(store::createOwner().mnemonic), ben(store::createOwner().mnemonic);
    const QString space = ann.spaces->create(QStringLiteral("Home"), QStringLiteral("Ann")).value();
    const QString list = ann.insert(space, QStringLiteral("groceryLists"),
                                    {{QStringLiteral("name"), text(QStringLiteral("Weekly"))}});
    std::vector<QString> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(
            ann.insert(space, QStringLiteral("groceryItems"),
                       {{QStringLiteral("groceryListId"), text(list)},
                        {QStringLiteral("item"), text(QStringLiteral("Item %1").arg(i))},
                        {QStringLiteral("isChecked"), Value(0.0)}}));
    const auto link = ann.spaces->invite(space, std::nullopt);
    // The chain runs from left to right and stops at the first failure, so its order is the setup
    // itself: Ann uploads, Ben joins and syncs, then Ann syncs again after him.
    if (!link || !ann.sync(relay.url()) || !ben.spaces->join(link.value(), QStringLiteral("Ben")) ||
        !ben.sync(relay.url()) || !ann.sync(relay.url()))
        fail("could not set up the space");

    ann.goLive(relay.url());
    ben.goLive(relay.url());
    // Reads Ben's own store. A value that is not a number, as when the row has not arrived, counts
    // as not there yet.
    auto benHas = [&](const QString& id, double ticked) {
        const Value v = ben.column(QStringLiteral("groceryItems"), id, QStringLiteral("isChecked"));
        const double* d = std::get_if<double>(&v);
        return d && *d == ticked;
    };
    // Both connected and subscribed: a first tick arrives.
    {
        // This tick also waits for the live connections to come up, so it has a longer limit and
        // is left out of the figures.
        const QString id = items[0];
        ann.update(QStringLiteral("groceryItems"), id, {{QStringLiteral("isChecked"), Value(1.0)}});
        if (!waitFor([&] { return benHas(id, 1.0); }, 30000))
            fail("the first tick never arrived");
    }
    std::vector<double> ms;
    // A fixed seed picks the same items in the same order on each run.
    std::mt19937 rng(3);
    QElapsedTimer clock;
    for (int i = 0; i < 100; ++i) {
        const QString id = items[rng() % items.size()];
        const Value now =
            ann.column(QStringLiteral("groceryItems"), id, QStringLiteral("isChecked"));
        // Items come up more than once, so the new value is the opposite of the present one. Item
        // 0, already ticked above, goes to 0.0 the first time. Writing a fixed value could match
        // what Ben already has and end the wait at once.
        const double next = std::get<double>(now) == 1.0 ? 0.0 : 1.0;
        // Started before the update, so Ann's local write is part of the latency.
        clock.start();
        ann.update(QStringLiteral("groceryItems"), id,
                   {{QStringLiteral("isChecked"), Value(next)}});
        if (!waitFor([&] { return benHas(id, next); }))
            fail("a tick never arrived");
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "tick latency, 100 ticks, Ann's device to Ben's store: median %.1f ms, p95 %.1f ms, "
        "max %.1f ms\n",
        percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 1.0));
}

void join()
{
    Relay relay;
    Device ann(store::createOwner().mnemonic);
    const QString space = ann.spaces->create(QStringLiteral("Home"), QStringLiteral("Ann")).value();
    const QByteArray owner = store::idToBytes(space).value_or(QByteArray());
    // Checks the values against the schema and makes the space the owner, the same owner that
    // rows() filters on later. The change has its id before it is written, so rows that refer to
    // it can go into the same mutate() call.
    auto insertChange = [&](const QString& table, const store::Values& values) {
        auto c = store::validateInsert(ann.worker->schema(), table, values);
        if (!c)
            fail(qPrintable(c.error().toString()));
        c.value().ownerId = owner;
        return c.value();
    };
    QElapsedTimer building;
    building.start();
    std::vector<store::Change> batch;
    const store::Change list =
        insertChange(QStringLiteral("groceryLists"),
                     {{QStringLiteral("name"), text(QStringLiteral("Big list"))}});
    const store::Change plan =
        insertChange(QStringLiteral("mealPlans"),
                     {{QStringLiteral("name"), text(QStringLiteral("Month"))},
                      {QStringLiteral("startDate"), text(QStringLiteral("2026-12-01"))},
                      {QStringLiteral("endDate"), text(QStringLiteral("2027-03-31"))}});
    ann.worker->mutate({list, plan});
    qint64 photoBytes = 0;
    for (int i = 0; i < 100; ++i) {
        const store::Change recipe =
            insertChange(QStringLiteral("recipes"),
                         {{QStringLiteral("title"), text(QStringLiteral("Recipe %1").arg(i))},
                          {QStringLiteral("method"), text(QStringLiteral("<p>Cook.</p>"))},
                          {QStringLiteral("rating"), Value(3.0)}});
        const QString image = photo(unsigned(i));
        // Four base64 characters carry three bytes, so 400,000 characters count as 300,000 bytes.
        // The short data URL prefix is counted too, which makes the total a few bytes high per
        // photo.
        photoBytes += image.size() * 3 / 4;
        // A recipe, its photo and its meal are written together, one recipe at a time, so the 100
        // photos are never all held in one batch. The last meal falls 99 days after the first,
        // inside the plan's four months.
        ann.worker->mutate(
            {recipe,
             insertChange(QStringLiteral("images"),
                          {{QStringLiteral("relation"), text(QStringLiteral("recipes"))},
                           {QStringLiteral("relationId"), text(recipe.id)},
                           {QStringLiteral("image"), text(image)},
                           {QStringLiteral("sortOrder"), Value(0.0)}}),
             insertChange(QStringLiteral("mealPlanItems"),
                          {{QStringLiteral("mealPlanId"), text(plan.id)},
                           {QStringLiteral("recipeId"), text(recipe.id)},
                           {QStringLiteral("date"),
                            text(QDate(2026, 12, 1).addDays(i).toString(Qt::ISODate))},
                           {QStringLiteral("mealType"), text(QStringLiteral("dinner"))}})});
    }
    for (int i = 0; i < 1000; ++i)
        batch.push_back(
            insertChange(QStringLiteral("groceryItems"),
                         {{QStringLiteral("groceryListId"), text(list.id)},
                          {QStringLiteral("item"), text(QStringLiteral("Item %1").arg(i))},
                          {QStringLiteral("quantity"), text(QStringLiteral("2"))},
                          {QStringLiteral("aisle"), text(QStringLiteral("Aisle %1").arg(i % 12))},
                          {QStringLiteral("isChecked"), Value(0.0)}}));
    ann.worker->mutate(batch);
    const auto link = ann.spaces->invite(space, std::nullopt);
    if (!link || !ann.sync(relay.url()))
        fail("could not set up the space");
    std::printf("join: space built and uploaded in %.1f s (100 photos, %.1f MB)\n",
                double(building.elapsed()) / 1000.0, double(photoBytes) / 1e6);

    // Created after the upload and before the clock starts, so neither Ann's work nor the setup of
    // this device is timed.
    Device ben(store::createOwner().mnemonic);
    // A table name cannot be a bound parameter, so it is put into the SQL text as a quoted
    // identifier, while the owner is bound.
    auto rows = [&](const QString& table) {
        auto st = ben.worker->database().prepare(
            QStringLiteral("SELECT count(*) FROM \"%1\" WHERE ownerId = ?1 AND isDeleted IS NOT 1")
                .arg(table));
        st->bind(1, space);
        return st->step() ? st->integer(0) : 0;
    };
    QElapsedTimer clock;
    clock.start();
    if (!ben.spaces->join(link.value(), QStringLiteral("Ben")))
        fail("join refused");
    QString failure;
    if (!ben.sync(relay.url(), &failure))
        fail(qPrintable(failure));
    // Read before the checks, so counting the rows is not timed. The checks ask for exact numbers;
    // a partial arrival ends in fail() instead of a figure.
    const double seconds = double(clock.elapsed()) / 1000.0;
    if (rows(QStringLiteral("groceryItems")) != 1000 || rows(QStringLiteral("images")) != 100 ||
        rows(QStringLiteral("mealPlanItems")) != 100 ||
        ben.spaces->find(space)->state != store::space_state::active)
        fail("the space did not arrive whole");
    std::printf("join: 1,000 list rows and 100 planned meals with photos on a fresh device in "
                "%.2f s\n",
                seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tickLatency();
    join();
    return 0;
}
