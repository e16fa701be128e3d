// The Groceries page with a list of 300 rows from 20 recipes, offscreen over a real store:
//   time from a tick to the redrawn row (goal under 30 ms): setChecked on a merged item, the
//     write through the store's worker, the live query's answer, the merged view, the model
//     and the next frame that shows the ticked box;
//   time to recompute the merged view of those rows (goal under 10 ms): grouping, totals,
//     aisle sections and progress, with the learned-aisle lookup.
// Baseline in the same run: a write to an unrelated row answered by the list's live query
// (the store's round trip alone). Prints medians in milliseconds.
// Usage: bench_grocery_tick [TICKS]   (offscreen: QT_QPA_PLATFORM=offscreen)
#include "app/interface.h"
#include "planning/groceries/lists/grocery_store.h"
#include "planning/groceries/merging/merged_view.h"
#include "planning/groceries/ui/grocery_list_model.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace pantrel;

namespace {

const QStringList kLines = {
    "2 cups flour",
    "1 tsp salt",
    "3 eggs",
    "1 cup milk",
    "2 tbsp butter",
    "1 onion",
    "3 cloves garlic",
    "2 carrots",
    "1 lb ground beef",
    "400 g tomatoes",
    "1 cup rice",
    "2 tbsp olive oil",
    "1 lemon",
    "1 bunch cilantro",
    "200 g cheddar cheese",
    "1 tsp cumin",
    "500 ml chicken stock",
    "2 potatoes",
    "1 red bell pepper",
    "1 cup heavy cream",
    "1 tbsp honey",
    "2 tsp baking powder",
    "1 cup sugar",
    "250 g spinach",
    "1 can chickpeas",
    "2 limes",
    "1 avocado",
    "100 g parmesan",
    "1 tbsp soy sauce",
    "2 salmon fillets",
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
{
    if (match(root))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, match))
            return found;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(5, atoi(argv[1])) : 40;

    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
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
    QQuickWindow* window = interface.load(QStringLiteral("/groceries"));
    if (!window)
        return 1;
    window->resize(1200, 800);
    (void)QTest::qWaitForWindowExposed(window);
    auto page = [&] {
        return findItem(window->contentItem(), [](QQuickItem* it) {
            return it->objectName() == QLatin1String("page") &&
                   it->property("name").toString() == QLatin1String("Groceries");
        });
    };
    (void)QTest::qWaitFor([&] { return page() != nullptr; }, 20000);
    auto* model =
        page()->findChild<planning::GroceryListModel*>(QStringLiteral("groceryListModel"));
    (void)QTest::qWaitFor([&] { return model->isLoaded() && !model->listId().isEmpty(); }, 20000);
    planning::GroceryStore& groceries = *interface.services().groceries;

    // 20 recipes of 15 lines each, drawn from a shared pool so that items merge.
    for (int r = 0; r < 20; ++r) {
        QStringList lines;
        for (int i = 0; i < 15; ++i)
            lines << kLines[(r * 7 + i * 3) % kLines.size()];
        groceries.addRecipeLines(model->listId(), store::newRowId(),
                                 QStringLiteral("Recipe %1").arg(r + 1), lines);
    }
    (void)QTest::qWaitFor([&] { return model->totalCount() == 300; }, 20000);
    const planning::GroceryListView* view = model->view();
    std::printf("rows %d, merged items %d, sections %d\n", int(view->rows().size()),
                int(view->mergedItems().size()), int(view->sections().size()));

    // Recompute of the merged view over the 300 rows.
    std::vector<double> recompute;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        const auto items = planning::mergedItems(view->rows(), groceries.aisleLookup());
        const auto sections = planning::aisleSections(items);
        const auto progress = planning::groceryProgress(items);
        recompute.push_back(double(t.nsecsElapsed()) / 1e6);
        if (sections.isEmpty() || progress.total != 300)
            return 2;
    }

    // Store round trip alone: an unrelated write answered by the list's own live query
    // (which re-runs and finds nothing changed) and by a query over the written table.
    const QString otherList = groceries.createGroceryList(QStringLiteral("Other")).value();
    std::vector<double> roundTrip;
    {
        planning::GroceryListView otherView(groceries, otherList);
        (void)QTest::qWaitFor([&] { return otherView.isLoaded(); }, 20000);
        for (int i = 0; i < ticks; ++i) {
            bool seen = false;
            auto c = QObject::connect(&otherView, &planning::GroceryListView::listChanged,
                                      [&] { seen = true; });
            QElapsedTimer t;
            t.start();
            groceries.renameGroceryList(otherList, QStringLiteral("Other %1").arg(i));
            (void)QTest::qWaitFor([&] { return seen; }, 5000);
            roundTrip.push_back(double(t.nsecsElapsed()) / 1e6);
            QObject::disconnect(c);
        }
    }

    // Tick to redrawn row: the first item row on screen, ticked and unticked in turn.
    window->resize(1200, 800);
    QTest::qWait(300);
    std::vector<double> tick;
    std::vector<double> tickModel;
    const QHash<int, QByteArray> roles = model->roleNames();
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->data(model->index(i), planning::GroceryListModel::KindRole) == "item") {
            row = i;
            break;
        }
    const QString key =
        model->data(model->index(row), planning::GroceryListModel::KeyRole).toString();
    for (int i = 0; i < ticks; ++i) {
        QQuickItem* itemRow = findItem(window->contentItem(), [&](QQuickItem* it) {
            return it->objectName() == QStringLiteral("itemRow_") + key;
        });
        QQuickItem* box =
            itemRow ? findItem(itemRow,
                               [](QQuickItem* it) {
                                   return it->objectName() == QLatin1String("itemCheckbox");
                               })
                    : nullptr;
        if (!box)
            return 3;
        const bool target = !box->property("checked").toBool();
        bool modelSeen = false;
        double modelMs = 0;
        QElapsedTimer t;
        auto changed = QObject::connect(model, &QAbstractItemModel::dataChanged, [&] {
            if (!modelSeen && box->property("checked").toBool() == target) {
                modelSeen = true;
                modelMs = double(t.nsecsElapsed()) / 1e6;
            }
        });
        bool drawn = false;
        auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (modelSeen)
                drawn = true;
        });
        t.start();
        model->setChecked(key, target);
        (void)QTest::qWaitFor([&] { return drawn; }, 5000);
        tick.push_back(double(t.nsecsElapsed()) / 1e6);
        tickModel.push_back(modelMs);
        QObject::disconnect(changed);
        QObject::disconnect(swapped);
        QTest::qWait(20);
    }

    std::printf("recompute merged view (300 rows): median %.2f ms (goal < 10)\n",
                median(recompute));
    std::printf("store round trip (baseline): median %.2f ms over %d writes\n", median(roundTrip),
                ticks);
    std::printf("tick to model updated: median %.2f ms\n", median(tickModel));
    std::printf("tick to redrawn row: median %.2f ms over %d ticks (goal < 30), max %.2f ms\n",
                median(tick), ticks, *std::max_element(tick.begin(), tick.end()));
    interface.detachStore();
    return 0;
}
