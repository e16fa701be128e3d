// The export entry points offscreen over a real store: "Export..." in the library's header
// (the shown recipes) and in the open recipe's "More options" menu (that recipe), through
// the save dialog hook, ending with a file and a toast. With PANTREL_SCREENSHOT_DIR set, the
// header, the menu and the progress dialog are saved at 1200 x 800 and 1023 x 800.
#include "formats/paprika/paprika_reader.h"
#include "frame/core/toast_model.h"
#include "page_fixture.h"

#include <QFile>
#include <QFileInfo>

using namespace pantrel;

namespace {

class ExportUi : public test::PageFixture {
protected:
    void SetUp() override
    {
        // Set before start(), so the page never runs with the real dialog, which would wait for a
        // user.
        makeInterface().setSaveFilePicker([this](const QString& title, const QString& name,
                                                 const QStringList& filters, auto done) {
            asked.append({title, name, filters.join(u';')});
            // Replies within the call itself. An empty answer is passed on as no path, which means
            // the dialog was cancelled.
            done(answer.isEmpty() ? std::nullopt : std::optional<QString>(answer));
        });
        start(QStringLiteral("/recipes"));
    }

    // Writes to the store directly, without the editor. The page learns of the recipe on its own
    // time, so tests wait before they rely on it.
    QString add(const QString& title)
    {
        const auto id = store->insert(QStringLiteral("recipes"),
                                      {{QStringLiteral("title"), title},
                                       {QStringLiteral("method"), QStringLiteral("<p>Cook.</p>")},
                                       {QStringLiteral("rating"), 8.0}});
        EXPECT_TRUE(id.ok());
        return id.value();
    }

    // Any item of that name, shown or not, as QObject children of the window.
    QQuickItem* item(const QString& name) const { return window->findChild<QQuickItem*>(name); }

    // Reads the archive back with the program's own importer, so the check covers content and
    // order, not just that a file exists. A file that cannot be opened gives an empty list.
    static QStringList archiveTitles(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList titles;
        // The reader hands over recipes in messages, each of which may hold several; a recipe
        // without a title adds an empty string, so the count stays right.
        pantrel::import::readPaprikaRequest({QStringLiteral("extract_buffer"), file.readAll(),
                                             QFileInfo(path).fileName(), QStringLiteral("paprika")},
                                            [&](pantrel::import::ReaderMessage m) {
                                                for (const auto& r : m.recipes)
                                                    titles << r.title.value_or(QString());
                                            });
        return titles;
    }

    // Every toast shown so far.
    QStringList toastTexts()
    {
        // A toast can disappear between two looks, so the texts are gathered over repeated calls.
        // Used inside waitUntil, this catches a message that is no longer there at the end of the
        // test.
        frame::ToastModel& toasts = interface->toasts();
        for (int i = 0; i < toasts.rowCount(); ++i) {
            const QString text = toasts.index(i, 0).data(frame::ToastModel::TextRole).toString();
            if (!seenToasts.contains(text))
                seenToasts << text;
        }
        return seenToasts;
    }

    void shots(const QString& name)
    {
        // Without a directory for the pictures the window is not resized at all, which saves time
        // and leaves the layout alone.
        if (qEnvironmentVariableIsEmpty("PANTREL_SCREENSHOT_DIR"))
            return;
        for (int width : {1200, 1023}) {
            window->resize(width, 800);
            screenshot(QStringLiteral("%1-%2").arg(name).arg(width));
        }
        window->resize(1200, 800);
        // The resize moves buttons, and the tests click right after this.
        EXPECT_TRUE(waitWindowSettled());
    }

    struct Ask {
        QString title, name, filters;
    };
    // Deleted together with its files when the fixture is destroyed.
    QTemporaryDir out;
    QStringList seenToasts;
    QList<Ask> asked;
    // Read at the moment the dialog is asked for, so it must be set before the click.
    QString answer;
};

TEST_F(ExportUi, LibraryHeaderExportsTheShownRecipes)
{
    // Added in reverse alphabetical order, so the archive's order below cannot simply be the order
    // of insertion.
    add(QStringLiteral("Bread"));
    add(QStringLiteral("Apple Pie"));
    QQuickItem* button = item(QStringLiteral("exportButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }));
    shots(QStringLiteral("export-library-header"));

    answer = out.filePath(QStringLiteral("all.paprikarecipes"));
    click(button);
    // The dialog is asked for during the click, so no waiting is needed here.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Export 2 Recipes"));
    EXPECT_EQ(asked[0].name, QStringLiteral("Pantrel recipes.paprikarecipes"));
    EXPECT_EQ(asked[0].filters,
              QStringLiteral("Paprika archive (*.paprikarecipes);Web page (*.html)"));
    // The toast marks the end of the export; reading the archive before it could find an
    // unfinished file.
    ASSERT_TRUE(waitUntil([&] { return toastTexts().contains("Exported 2 recipes"); }));
    EXPECT_EQ(archiveTitles(answer), (QStringList{"Apple Pie", "Bread"})) << "in library order";

    // A cancelled dialog exports nothing: the dialog answers at once, and no export starts.
    QObject* exporter = object(QStringLiteral("exportController"));
    ASSERT_NE(exporter, nullptr);
    // The toast may appear before the controller is idle again. Waiting here keeps the first
    // export's last signal out of the spy.
    ASSERT_TRUE(waitUntil([&] { return !exporter->property("busy").toBool(); }));
    QSignalSpy busy(exporter, SIGNAL(busyChanged()));
    // An empty answer makes the next dialog a cancelled one.
    answer.clear();
    click(button);
    EXPECT_EQ(asked.size(), 2);
    // Not even a brief switch to busy and back is allowed, which the property alone would not
    // show.
    EXPECT_EQ(busy.count(), 0);
    EXPECT_FALSE(exporter->property("busy").toBool());
    EXPECT_EQ(toastTexts().count("Exported 2 recipes"), 1);
}

TEST_F(ExportUi, RecipeMenuExportsThatRecipeAsAWebPage)
{
    // A second recipe is stored as well, so the export has something it must leave out.
    const QString id = add(QStringLiteral("Lemon Tart"));
    add(QStringLiteral("Other"));
    router().setQueryValue(QStringLiteral("recipeId"), id);
    QQuickItem* more = nullptr;
    // The pointer is set inside the condition, as the button exists only once the recipe's panel
    // has been built.
    ASSERT_TRUE(waitUntil([&] {
        more = item(QStringLiteral("moreOptionsButton"));
        return more && more->isEnabled() && more->isVisible();
    }));
    ASSERT_TRUE(waitSettled(item(QStringLiteral("recipePanelSheet")))); // the slide-in
    click(more);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        entry = item(QStringLiteral("exportMenuItem"));
        return entry && entry->isVisible();
    }));
    shots(QStringLiteral("export-recipe-menu"));
    ASSERT_TRUE(waitSettled(entry)); // the menu's opening
    // The suggested name ends in .paprikarecipes, but the chosen path ends in .html. The dialog
    // hands back nothing except the path, so its ending decides the format.
    answer = out.filePath(QStringLiteral("tart.html"));
    click(entry);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Export Recipe"));
    EXPECT_EQ(asked[0].name, QStringLiteral("Lemon Tart.paprikarecipes"));
    ASSERT_TRUE(waitUntil([&] { return toastTexts().contains("Exported 1 recipe"); }));
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<h1>Lemon Tart</h1>"));
    // Only the open recipe is exported, not the whole library.
    EXPECT_FALSE(html.contains("Other"));
}

// The dialog of an export that lasts: its text before the first count, and "Cancel".
TEST_F(ExportUi, ProgressDialogSaysWhatTheExportIsDoing)
{
    QObject* dialog = object(QStringLiteral("exportProgressDialog"));
    ASSERT_NE(dialog, nullptr);
    QObject* exporter = object(QStringLiteral("exportController"));
    ASSERT_NE(exporter, nullptr);
    for (int i = 0; i < 40; ++i)
        add(QStringLiteral("Recipe %1").arg(i));
    ASSERT_TRUE(waitForCatalogue(40));
    // The dialog is opened by hand with no export running, so it stays in its first state instead
    // of racing against a quick export.
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Exporting Recipes"));
    // With no count reported yet, the text names the activity and shows no numbers.
    EXPECT_EQ(dialog->property("description").toString(), QStringLiteral("Reading recipes..."));
    QQuickItem* cancel = item(QStringLiteral("exportCancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    shots(QStringLiteral("export-progress"));
    QMetaObject::invokeMethod(dialog, "close");
    // "visible" stays true until the closing animation has ended, so this waits for the dialog to
    // be really gone.
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

} // namespace
