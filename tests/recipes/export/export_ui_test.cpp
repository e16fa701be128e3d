// The export entry points offscreen over a real store: "Export..." in the library's header
// (the shown recipes) and in the open recipe's "More options" menu (that recipe), through
// the save dialog hook, ending with a file and a toast. With PANTREL_SCREENSHOT_DIR set, the
// header, the menu and the progress dialog are saved at 1200 x 800 and 1023 x 800.
#include "app/interface.h"
#include "frame/core/toast_model.h"
#include "import/paprika/paprika_reader.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;

namespace {

class ExportUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.filePath(QStringLiteral("profile"));
        QDir().mkpath(config.databaseFolder);
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        interface.attachStore(*store);
        interface.setSaveFilePicker([this](const QString& title, const QString& name,
                                           const QStringList& filters, auto done) {
            asked.append({title, name, filters.join(u';')});
            done(answer.isEmpty() ? std::nullopt : std::optional<QString>(answer));
        });
        store->start();
        window = interface.load(QStringLiteral("/recipes"), nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
    }

    QString add(const QString& title)
    {
        const auto id = store->insert(QStringLiteral("recipes"),
                                      {{QStringLiteral("title"), title},
                                       {QStringLiteral("method"), QStringLiteral("<p>Cook.</p>")},
                                       {QStringLiteral("rating"), 8.0}});
        EXPECT_TRUE(id.ok());
        return id.value();
    }

    QQuickItem* item(const QString& name) const { return window->findChild<QQuickItem*>(name); }
    QObject* object(const QString& name) const { return window->findChild<QObject*>(name); }

    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    QStringList archiveTitles(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList titles;
        import::readPaprikaRequest({QStringLiteral("extract_buffer"), file.readAll(),
                                    QFileInfo(path).fileName(), QStringLiteral("paprika")},
                                   [&](import::ReaderMessage m) {
                                       for (const auto& r : m.recipes)
                                           titles << r.title.value_or(QString());
    });
    return titles;
}

// Every toast shown so far.
QStringList
toastTexts()
{
    frame::ToastModel& toasts = interface.toasts();
    for (int i = 0; i < toasts.rowCount(); ++i) {
        const QString text = toasts.index(i, 0).data(frame::ToastModel::TextRole).toString();
        if (!seenToasts.contains(text))
            seenToasts << text;
    }
    return seenToasts;
}
QStringList seenToasts;

void maybeSave(const QString& name)
{
    const QString folder = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        QTest::qWait(500);
        QDir().mkpath(folder);
        window->grabWindow().save(folder + QStringLiteral("/%1-%2.png").arg(name).arg(width));
    }
}

struct Ask {
    QString title, name, filters;
};
QTemporaryDir dir;
QMap<QString, QString> prefs;
std::unique_ptr<store::Store> store;
app::Interface interface {
    {
        [this](const QString& k) { return prefs.value(k); },
            [this](const QString& k, const QString& v) {
                prefs.insert(k, v);
                return true;
            },
            [this](const QString& k) { prefs.remove(k); }
    }
};
QQuickWindow* window = nullptr;
QList<Ask> asked;
QString answer;
}; // namespace

TEST_F(ExportUi, LibraryHeaderExportsTheShownRecipes)
{
    add(QStringLiteral("Bread"));
    add(QStringLiteral("Apple Pie"));
    QQuickItem* button = item(QStringLiteral("exportButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 10000));
    maybeSave(QStringLiteral("export-library-header"));

    answer = dir.filePath(QStringLiteral("all.paprikarecipes"));
    click(button);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Export 2 Recipes"));
    EXPECT_EQ(asked[0].name, QStringLiteral("Pantrel recipes.paprikarecipes"));
    EXPECT_EQ(asked[0].filters,
              QStringLiteral("Paprika archive (*.paprikarecipes);Web page (*.html)"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return toastTexts().contains("Exported 2 recipes"); }, 10000));
    EXPECT_EQ(archiveTitles(answer), (QStringList{"Apple Pie", "Bread"})) << "in library order";

    // A cancelled dialog exports nothing.
    answer.clear();
    click(button);
    EXPECT_EQ(asked.size(), 2);
    QTest::qWait(200);
    EXPECT_EQ(toastTexts().count("Exported 2 recipes"), 1);
}

TEST_F(ExportUi, RecipeMenuExportsThatRecipeAsAWebPage)
{
    const QString id = add(QStringLiteral("Lemon Tart"));
    add(QStringLiteral("Other"));
    interface.router().setQueryValue(QStringLiteral("recipeId"), id);
    QQuickItem* more = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            more = item(QStringLiteral("moreOptionsButton"));
            return more && more->isEnabled() && more->isVisible();
        },
        10000));
    QTest::qWait(400); // the panel slides in
    click(more);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            entry = item(QStringLiteral("exportMenuItem"));
            return entry && entry->isVisible();
        },
        5000));
    maybeSave(QStringLiteral("export-recipe-menu"));
    window->resize(1200, 800);
    QTest::qWait(200);
    answer = dir.filePath(QStringLiteral("tart.html"));
    click(entry);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Export Recipe"));
    EXPECT_EQ(asked[0].name, QStringLiteral("Lemon Tart.paprikarecipes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastTexts().contains("Exported 1 recipe"); }, 10000));
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<h1>Lemon Tart</h1>"));
    EXPECT_FALSE(html.contains("Other"));
}

TEST_F(ExportUi, ProgressDialog)
{
    // Shown for an export that lasts; drawn here with a running state for the screenshot.
    QObject* dialog = object(QStringLiteral("exportProgressDialog"));
    ASSERT_NE(dialog, nullptr);
    QObject* exporter = object(QStringLiteral("exportController"));
    ASSERT_NE(exporter, nullptr);
    for (int i = 0; i < 40; ++i)
        add(QStringLiteral("Recipe %1").arg(i));
    QTest::qWait(300);
    answer = dir.filePath(QStringLiteral("many.paprikarecipes"));
    QMetaObject::invokeMethod(dialog, "open");
    maybeSave(QStringLiteral("export-progress"));
    QMetaObject::invokeMethod(dialog, "close");
}

} // namespace
