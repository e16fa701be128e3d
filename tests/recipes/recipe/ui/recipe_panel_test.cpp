// The recipe view over a real store: the panel loaded into its own window with the
// application's QML engine, driven with mouse and keys where the user would be. The quiet
// period of the text fields ends when the test says so (QuietWriter::flush), and every
// stored value is read back after all writes made before it. A shared space's copy of a
// recipe says whose it is and offers "Save to My Recipes".
// With PANTREL_SCREENSHOT_DIR set, the open recipe and the image dialog are saved as PNGs.
#include "frame/core/toast_model.h"
#include "households/spaces/household_spaces.h"
#include "page_fixture.h"
#include "recipes/images/compress_image.h"
#include "recipes/operations/recipe_copy.h"
#include "recipes/operations/recipe_operations.h"
#include "recipes/recipe/ui/quiet_writer.h"
#include "store/ids.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <future>
#include <memory>

using namespace pantrel;
using store::Value;

namespace {

// Paints a gradient with a translucent ellipse over it and encodes the picture as PNG in memory,
// so the tests need no image files.
QByteArray photoBytes(QColor colour, QSize size = {800, 600})
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(180));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 140));
    painter.drawEllipse(
        QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2));
    // Painting ends before the image is read for encoding.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the array is complete once save() returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString photoDataUrl(QColor colour)
{
    // The PNG goes through the application's own compression; the data URL that comes out is what
    // addImage is given.
    return recipes::compressImageBytes(photoBytes(colour)).dataUrl;
}

// Hosts a RecipePanel in a second window and points `window` at it, where the tests send their
// keys and mouse events. A test chooses a recipe by changing the router's recipeId, which the
// panel follows, then reads the panel's editor object for state and the store for what was
// written.
class RecipeView : public test::PageFixture {
protected:
    std::unique_ptr<QQuickWindow> panelWindow;
    // Created without a QObject parent, so the fixture owns it and TearDown deletes it.
    QObject* host = nullptr;
    // Texts given to the clipboard, the newest last.
    QStringList copied;
    // What the image picker hands over; without a value it behaves like a cancelled dialog. It
    // stays set for later picks until a test replaces it.
    std::optional<QByteArray> nextPick;

    void SetUp() override
    {
        app::Interface& ui = makeInterface();
        // Clipboard and picker are replaced before start(), so copying and uploading need neither
        // the system clipboard nor a file dialog.
        ui.setClipboard([this](const QString& text) { copied.append(text); });
        ui.setImagePicker([this](auto done) {
            if (nextPick)
                done(frame::PickedImage{QStringLiteral("photo.png"), *nextPick});
            else
                done(std::nullopt);
        });
        // The main window stays on a page without the library, so only this panel edits.
        start(QStringLiteral("/settings"));

        panelWindow = std::make_unique<QQuickWindow>();
        panelWindow->resize(1200, 800);
        panelWindow->setColor(QColor("#faf7f2"));
        // The application's own engine, so that Router in the panel is the one that router()
        // changes.
        QQmlComponent component(&interface->engine());
        // A QML binding does not notice changes behind a method call such as queryValue(). Reading
        // Router.query first makes the binding run again whenever the query changes.
        component.setData("import QtQuick\nimport Pantrel.App\nimport Pantrel.RecipeView\n"
                          "RecipePanel {\n"
                          "  recipeId: { Router.query; return Router.queryValue('recipeId') }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/test/PanelHost.qml")));
        host = component.create();
        ASSERT_NE(host, nullptr) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(host);
        // This sets the visual parent alone: it neither passes on ownership nor makes the panel
        // fill the window, hence the explicit sizes here and below.
        item->setParentItem(panelWindow->contentItem());
        item->setSize(panelWindow->size());
        // With the item as context object, the connection ends when the item is deleted, which
        // TearDown does while the window still exists.
        QObject::connect(panelWindow.get(), &QQuickWindow::widthChanged, item,
                         [this, item] { item->setSize(panelWindow->size()); });
        QObject::connect(panelWindow.get(), &QQuickWindow::heightChanged, item,
                         [this, item] { item->setSize(panelWindow->size()); });
        panelWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panelWindow.get()));
        window = panelWindow.get();
    }

    void TearDown() override
    {
        // The panel goes first, while its window and the engine that made it are still there; the
        // base class cleans up last.
        delete host;
        panelWindow.reset();
        PageFixture::TearDown();
    }

    // Looked up anew on each call, as it is a property of the panel; the pointer may be null,
    // which the helpers for pending writes allow for.
    QObject* editor() const { return host->property("editor").value<QObject*>(); }

    // Any item of that name in the panel's window, shown or not.
    QQuickItem* item(const char* name) const { return items(QString::fromLatin1(name)).value(0); }

    // The rating counts half-stars: 4 means two stars, 10 means five, and 0 means no rating.
    QString newRecipe(const QString& title, int rating = 0)
    {
        const QString id = recipes::createRecipe(*store);
        recipes::updateRecipe(*store, id,
                              {{"title", Value(title)}, {"rating", Value(double(rating))}});
        return id;
    }

    void open(const QString& id)
    {
        // Changing the address is what opens the recipe. The id is checked together with `ready`,
        // since `ready` alone could still belong to the recipe shown before.
        router().setQueryValue(QStringLiteral("recipeId"), id);
        ASSERT_TRUE(waitUntil([&] {
            return editor()->property("recipeId").toString() == id &&
                   editor()->property("ready").toBool();
        }));
        ASSERT_TRUE(waitSettled(item("recipePanelSheet"))); // the slide-in
    }

    QPointF centre(QQuickItem* it) const
    {
        // In scene coordinates, which mouse events sent to the window expect.
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
    }

    void openSection(const char* name)
    {
        QQuickItem* header = item(name);
        ASSERT_NE(header, nullptr);
        // A click on the header toggles the section, so one that is already open must be left
        // alone.
        if (!header->property("open").toBool())
            click(header);
    }

    // The stored value, read after every write made so far.
    QString stored(const QString& id, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text while the
        // id is bound. A null column reads as "null", a missing row as an empty string.
        return readColumn(QStringLiteral("SELECT %1 FROM recipes WHERE id = ?").arg(column),
                          {Value(id)})
            .value(0);
    }

    // The end of the quiet period: whatever the fields still hold back is written now.
    void endQuietPeriod()
    {
        // The fields have separate writers, and findChildren goes through all levels below the
        // editor to reach them.
        if (QObject* model = editor())
            for (recipes::QuietWriter* writer : model->findChildren<recipes::QuietWriter*>())
                writer->flush();
    }
    bool anyWritePending()
    {
        // With no editor there is nothing to write, so the answer is false.
        QObject* model = editor();
        if (!model)
            return false;
        for (recipes::QuietWriter* writer : model->findChildren<recipes::QuietWriter*>())
            if (writer->isPending())
                return true;
        return false;
    }

    // A visible item whose property `name` has the text `value`.
    QQuickItem* withText(const char* name, const char* value)
    {
        // The text must match exactly and the item must be visible. The result is null until such
        // an item appears, so tests can poll this for menus and dialogs that are still opening.
        return findItem(sceneRoot(), [&](QQuickItem* it) {
            return it->isVisible() && it->property(name).toString() == QLatin1String(value);
        });
    }
};

TEST_F(RecipeView, RatingClicksCommitTheValueUnderThePointerAndClearTheStoredOne)
{
    const QString id = newRecipe(QStringLiteral("Soup"), 4);
    open(id);
    QQuickItem* rating = item("rating");
    ASSERT_NE(rating, nullptr);
    // Fractions are taken of the stars' width and not of the whole item, which may be wider.
    const double stars = rating->property("starsWidth").toDouble();
    // Each click's write is read back before the next click, so the view knows the stored
    // value the next click compares with.
    auto clickAt = [&](double fraction) {
        click(rating, QPointF(stars * fraction, rating->height() / 2));
    };
    // The fourth half-star of a recipe rated 4 is the stored value: it clears the rating.
    clickAt(0.38);
    EXPECT_EQ(stored(id, "rating"), "0");
    clickAt(0.99);
    EXPECT_EQ(stored(id, "rating"), "10");
    // 0.72 gives 7, which differs from the stored 10 and so replaces it.
    clickAt(0.72);
    EXPECT_EQ(stored(id, "rating"), "7");
    // 0.70 lands on 7 as well, which is now the stored value, so the click clears it.
    clickAt(0.70);
    EXPECT_EQ(stored(id, "rating"), "0");

    // A drag commits where it is released.
    auto at = [&](double fraction) {
        // QTest takes whole window pixels, so the point is mapped to the scene and rounded.
        return rating->mapToScene(QPointF(stars * fraction, rating->height() / 2)).toPoint();
    };
    QTest::mousePress(window, Qt::LeftButton, {}, at(0.1));
    QTest::mouseMove(window, at(0.3));
    QTest::mouseMove(window, at(0.52));
    // The value under the pointer is shown before the button is released.
    EXPECT_EQ(rating->property("shownValue").toInt(), 5);
    // The drag passed lower values on its way, yet the 5 at the release point is what gets stored.
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(0.52));
    EXPECT_EQ(stored(id, "rating"), "5");
}

TEST_F(RecipeView, TagsAddOnCommaAndIgnoreCaseDuplicates)
{
    const QString id = newRecipe(QStringLiteral("Curry"));
    open(id);
    openSection("sourceSection");
    click(item("addTagButton"));
    QQuickItem* input = item("tagInput");
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->hasActiveFocus());
    // The comma enters the tag and is not part of it; the field is emptied and keeps the focus for
    // the next one.
    type(QStringLiteral("Vegan,"));
    auto tags = [&] {
        // In SQL, IS NOT 1 also keeps rows whose flag is null, which a plain comparison with 1
        // would drop.
        return readColumn(
            QStringLiteral("SELECT tag FROM recipeTags WHERE recipeId = ? AND isDeleted IS NOT 1"),
            {Value(id)});
    };
    EXPECT_EQ(tags(), QStringList{"Vegan"});
    EXPECT_EQ(input->property("text").toString(), QString());
    EXPECT_TRUE(input->hasActiveFocus());

    type(QStringLiteral(" vEGAN "));
    // Starts as true, so a call that did not take place would fail the check below.
    bool canAdd = true;
    QMetaObject::invokeMethod(editor(), "canAddTag", Q_RETURN_ARG(bool, canAdd),
                              Q_ARG(QString, QStringLiteral(" vEGAN ")));
    EXPECT_FALSE(canAdd);
    // A duplicate adds no row, but the field is emptied as it is after a successful entry.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(tags(), QStringList{"Vegan"});
    EXPECT_EQ(input->property("text").toString(), QString());

    // Escape in the tag input closes that input and goes no further; elsewhere in the panel the
    // same key closes the recipe.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(host->property("closing").toBool(), false);
}

TEST_F(RecipeView, ChangingOneIngredientLineMovesItToTheEnd)
{
    const QString id = newRecipe(QStringLiteral("Bread"));
    // One line per batch; the lines' order is their creation order, as the view lists them.
    QStringList seeded;
    // Every call passes the whole list so far: one line, then two, then three, so each call adds
    // one new row.
    for (const char* line : {"500 g flour", "10 g salt", "350 ml water"}) {
        seeded.append(line);
        bool saved = false;
        recipes::saveIngredientLines(*store, id, seeded, [&] { saved = true; });
        ASSERT_TRUE(waitUntil([&] { return saved; }));
        // Committed before the next call reads the lines it compares with.
        ASSERT_TRUE(waitForCommit());
    }
    auto lines = [&] {
        // Rows with equal createdAt are ordered by their creation stamp, then by id, which keeps
        // the order fixed.
        return readRows(QStringLiteral("SELECT id, item FROM ingredients WHERE recipeId = ? AND "
                                       "isDeleted IS NOT 1 ORDER BY createdAt, "
                                       "creation_stamp('ingredients', id), id"),
                        {Value(id)});
    };
    ASSERT_EQ(texts(lines(), 1), seeded);
    // Kept to tell rows that were left in place from rows that were made anew.
    const QStringList idsBefore = texts(lines(), 0);
    open(id);

    click(item("ingredientDisplay"));
    QQuickItem* area = item("ingredientEditor");
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->hasActiveFocus());
    // Replace "10 g salt" by "12 g salt" and add a duplicate and a blank line.
    area->setProperty("text",
                      QStringLiteral("500 g flour\n12 g salt\n350 ml water\n\n500 g flour"));
    EXPECT_TRUE(anyWritePending());
    endQuietPeriod();
    ASSERT_TRUE(waitUntil([&] {
        // The changed line counts as a new one and goes behind the two that stayed; the blank line
        // and the second "500 g flour" add no row.
        return texts(lines(), 1) == QStringList({"500 g flour", "350 ml water", "12 g salt"});
    })) << texts(lines(), 1).join(" | ").toStdString();
    const QStringList idsAfter = texts(lines(), 0);
    // Flour and water, first and third before, keep their rows; the salt line has a new id.
    EXPECT_EQ(idsAfter.mid(0, 2), (QStringList{idsBefore[0], idsBefore[2]}));
    EXPECT_FALSE(idsBefore.contains(idsAfter[2]));
}

TEST_F(RecipeView, TwoFieldsEditedWithinOneSecondAreBothStored)
{
    const QString id = newRecipe(QStringLiteral("Stew"));
    open(id);
    openSection("timesSection");
    click(item("servingsField"));
    // Typed but not yet stored when the next field is clicked. Moving on must neither lose this
    // edit nor let the second one take its place.
    type(QStringLiteral("4"));
    click(item("prepTimeField"));
    type(QStringLiteral("15 mins"));
    // Both wait within one quiet period, each in its own field's writer.
    bool servingsPending = false;
    bool prepPending = false;
    // The writer is asked for by the name of the column it fills.
    QMetaObject::invokeMethod(editor(), "hasPendingWrite", Q_RETURN_ARG(bool, servingsPending),
                              Q_ARG(QString, QStringLiteral("servings")));
    QMetaObject::invokeMethod(editor(), "hasPendingWrite", Q_RETURN_ARG(bool, prepPending),
                              Q_ARG(QString, QStringLiteral("prepTime")));
    EXPECT_TRUE(servingsPending);
    EXPECT_TRUE(prepPending);
    // One flush of each writer must store both values, with neither replacing the other.
    endQuietPeriod();
    EXPECT_EQ(stored(id, "servings"), "4");
    EXPECT_EQ(stored(id, "prepTime"), "15 mins");
}

TEST_F(RecipeView, ClearingTheTitleKeepsTheStoredTitle)
{
    const QString id = newRecipe(QStringLiteral("Pie"));
    open(id);
    QQuickItem* title = item("titleField");
    ASSERT_NE(title, nullptr);
    click(title);
    // Selects the text with Ctrl+A, so that the Delete below empties the field.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    EXPECT_EQ(title->property("text").toString(), QString());
    endQuietPeriod();
    // An empty title is held back even when its writer is flushed, so the recipe keeps a name.
    EXPECT_EQ(stored(id, "title"), "Pie");
    // What was typed stays on screen.
    EXPECT_EQ(title->property("text").toString(), QString());
}

TEST_F(RecipeView, LeavingCancelsPendingWrites)
{
    const QString id = newRecipe(QStringLiteral("Cake"));
    open(id);
    click(item("descriptionField"));
    type(QStringLiteral("Light and fluffy"));
    EXPECT_TRUE(anyWritePending());
    // Checked right after this line without waiting: the pending text is dropped as soon as the
    // address changes.
    router().setQueryValue(QStringLiteral("recipeId"), QString());
    // Nothing is left to write when the quiet period would have ended.
    EXPECT_FALSE(anyWritePending());
    // The flush shows that the text is gone and not merely postponed; the description was never
    // set, so it still reads as null.
    endQuietPeriod();
    EXPECT_EQ(stored(id, "description"), "null");
}

// Notes and nutrition have sections only when the recipe holds them; the buttons below add
// the others. Their fields write after the quiet period, null when emptied.
TEST_F(RecipeView, NotesAndNutritionShowWhenPresentAndAreAddedByTheirButtons)
{
    const QString id = newRecipe(QStringLiteral("Chili"));
    // Nutrition is stored before the recipe opens, while notes stay null, which gives one section
    // of each kind.
    recipes::updateRecipe(*store, id, {{"nutrition", Value(QStringLiteral("Calories: 5987"))}});
    ASSERT_EQ(stored(id, "nutrition"), "Calories: 5987");
    open(id);
    auto visible = [&](const char* name) {
        QQuickItem* it = item(name);
        return it && it->isVisible();
    };
    ASSERT_TRUE(visible("nutritionSection"));
    EXPECT_EQ(item("nutritionField")->property("text").toString(), "Calories: 5987");
    EXPECT_FALSE(visible("addNutritionButton"));
    EXPECT_FALSE(visible("notesSection"));
    ASSERT_TRUE(visible("addNotesButton"));

    QQuickItem* body = item("recipeBody");
    // Scrolls to the end so that the button can be clicked. The qMax keeps the offset at 0 when
    // the content is shorter than the view.
    body->setProperty("contentY",
                      qMax(0.0, body->property("contentHeight").toDouble() - body->height()));
    click(item("addNotesButton"));
    QQuickItem* notes = item("notesField");
    ASSERT_TRUE(visible("notesSection"));
    // Adding the section puts the cursor in its field, so the typing below needs no click.
    ASSERT_TRUE(notes->hasActiveFocus());
    EXPECT_FALSE(visible("addNotesButton"));
    type(QStringLiteral("Good w bacon"));
    // Return makes a line break in this field, which the stored text keeps as "\n".
    QTest::keyClick(window, Qt::Key_Return);
    type(QStringLiteral("KRM 2x"));
    EXPECT_TRUE(editor()->property("notes").toString().isEmpty()) << "not before the quiet period";
    EXPECT_EQ(stored(id, "notes"), "null");
    endQuietPeriod();
    EXPECT_EQ(stored(id, "notes"), "Good w bacon\nKRM 2x");

    // The copied text takes in the notes just written and puts them before the nutrition.
    QMetaObject::invokeMethod(editor(), "copyAsText");
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_TRUE(copied.back().contains("\n\nNotes:\nGood w bacon\nKRM 2x\n\nNutrition:\n"
                                       "Calories: 5987"))
        << copied.back().toStdString();

    // Emptied, the notes are stored as null and the section stays while the recipe is open.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // The notes field still has the focus, so Ctrl+A and Delete empty that field.
    QTest::keyClick(window, Qt::Key_Delete);
    endQuietPeriod();
    EXPECT_EQ(stored(id, "notes"), "null");
    EXPECT_TRUE(visible("notesSection"));

    router().setQueryValue(QStringLiteral("recipeId"), QString());
    // Waits until the old view is gone, so that reopening decides afresh which sections to show.
    ASSERT_TRUE(waitUntil([&] { return item("recipeBody") == nullptr; }));
    open(id);
    // With null stored, the notes section is now absent and its button is back.
    EXPECT_FALSE(visible("notesSection"));
    EXPECT_TRUE(visible("addNotesButton"));
    EXPECT_TRUE(visible("nutritionSection"));
}

TEST_F(RecipeView, ImagesAreReorderedBySwappingSortOrders)
{
    const QString id = newRecipe(QStringLiteral("Salad"));
    // Two images without a sortOrder (they count as their positions) and one at 5.
    const QString a = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::red), 0);
    // The 5 lies above both positions, so this image comes last whatever ids the other two get.
    const QString b = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::green), 5);
    const QString c = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::blue), 0);
    // addImage takes a number, so the null has to be written afterwards.
    store->update(QStringLiteral("images"), {{"id", Value(a)}, {"sortOrder", Value()}});
    store->update(QStringLiteral("images"), {{"id", Value(c)}, {"sortOrder", Value()}});
    open(id);
    ASSERT_TRUE(waitUntil([&] { return editor()->property("imageCount").toInt() == 3; }));
    // The two images without an order tie, and their generated ids decide which is first; the test
    // therefore reads the order instead of assuming it.
    const QStringList first = editor()->property("dialogImageIds").toStringList();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[2], b);

    // Moving the second image up exchanges the two position-counted orders (1 and 0).
    QMetaObject::invokeMethod(editor(), "moveImage", Q_ARG(int, 1), Q_ARG(int, 0));
    ASSERT_TRUE(waitUntil([&] {
        return editor()->property("dialogImageIds").toStringList() ==
               QStringList({first[1], first[0], b});
    }));
    const store::QueryRows orders = readRows(
        QStringLiteral("SELECT id, sortOrder FROM images WHERE relationId = ?"), {Value(id)});
    // Keyed by id, since the query sets no order for its rows.
    QMap<QString, QString> byId;
    for (int i = 0; i < texts(orders, 0).size(); ++i)
        byId.insert(texts(orders, 0)[i], texts(orders, 1)[i]);
    // The image that moved to the front now holds 0 and the other 1; both were null, so the swap
    // has stored real numbers.
    EXPECT_EQ(byId.value(first[1]), "0");
    EXPECT_EQ(byId.value(first[0]), "1");

    // Moving the last one up makes it trade 5 for 1.
    QMetaObject::invokeMethod(editor(), "moveImage", Q_ARG(int, 2), Q_ARG(int, 1));
    // After this swap the orders are 0 for the first image, 1 for b and 5 for the one that was
    // second.
    ASSERT_TRUE(waitUntil([&] {
        return editor()->property("dialogImageIds").toStringList() ==
               QStringList({first[1], b, first[0]});
    }));
}

TEST_F(RecipeView, TheImageDialogMovesAndDeletesAfterConfirmation)
{
    const QString id = newRecipe(QStringLiteral("Tart"));
    const QString a = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::red), 0);
    const QString b = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::green), 1);
    open(id);
    ASSERT_TRUE(waitUntil([&] { return editor()->property("imageCount").toInt() == 2; }));
    click(item("imageArea"));
    // Looked up as a plain object, for item() finds nothing but Quick items.
    QObject* dialog = host->findChild<QObject*>(QStringLiteral("imageDialog"));
    // Opened: its opening transition has ended, so clicks land where the buttons rest.
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    auto button = [&](const char* label) { return withText("label", label); };
    // Selects the second image directly; the buttons below act on the selected one.
    dialog->setProperty("selectedId", b);
    QQuickItem* down = button("Move down");
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(down->isEnabled()); // the last image
    click(button("Move up (make main)"));
    // Image b moves from second to first place, and the first image is the main one.
    ASSERT_TRUE(waitUntil([&] { return editor()->property("mainImageId").toString() == b; }));

    // The selection follows the image and not its place, so this is still b.
    click(button("Delete image"));
    QQuickItem* confirm = nullptr;
    // The lambda keeps the item it finds for use after the wait. "Delete" must match the whole
    // text, so the "Delete image" button does not qualify.
    ASSERT_TRUE(waitUntil([&] { return (confirm = withText("text", "Delete")) != nullptr; }));
    ASSERT_TRUE(waitSettled(confirm)); // the confirmation's opening
    click(confirm);
    ASSERT_TRUE(waitUntil(
        [&] { return editor()->property("dialogImageIds").toStringList() == QStringList{a}; }));
    // With one image left the text uses the singular.
    EXPECT_EQ(dialog->property("description").toString(),
              QStringLiteral("1 image - use arrows to reorder, first image is the main image"));
}

TEST_F(RecipeView, ClosingThenChoosingAnotherRecipeWithin300MsKeepsIt)
{
    const QString first = newRecipe(QStringLiteral("First"));
    const QString second = newRecipe(QStringLiteral("Second"));
    open(first);
    // The panel's timer that ends the slide-out (300 ms) by clearing the address.
    QObject* closeTimer = nullptr;
    // QML's Timer has no public C++ class, so it is found by its class name.
    for (QObject* o : host->findChildren<QObject*>())
        if (o->inherits("QQmlTimer"))
            closeTimer = o;
    ASSERT_NE(closeTimer, nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    // Closing takes two steps: Escape starts the slide-out, and the address still names the recipe
    // until the timer fires.
    EXPECT_TRUE(host->property("closing").toBool());
    EXPECT_TRUE(closeTimer->property("running").toBool());
    router().setQueryValue(QStringLiteral("recipeId"), second);
    // Choosing a recipe during the slide-out stops the timer and takes back the closing state;
    // otherwise the timer would clear the address of the new recipe.
    EXPECT_FALSE(closeTimer->property("running").toBool());
    EXPECT_FALSE(host->property("closing").toBool());
    // Even if the slide-out's end came now, it is the first recipe's and keeps the second.
    QMetaObject::invokeMethod(closeTimer, "triggered");
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), second);

    // A plain close removes the recipe from the address after the slide-out.
    QTest::keyClick(window, Qt::Key_Escape);
    // Directly after Escape the address is unchanged; it is cleared after the slide-out, which the
    // next check waits for.
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), second);
    EXPECT_TRUE(
        waitUntil([&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }));
}

TEST_F(RecipeView, DeletingFromTheMenuClosesTheView)
{
    const QString id = newRecipe(QStringLiteral("Toast"));
    open(id);
    click(item("moreOptionsButton"));
    QQuickItem* deleteItem = nullptr;
    // Polls while the menu opens and keeps the item once it is visible.
    ASSERT_TRUE(
        waitUntil([&] { return (deleteItem = withText("text", "Delete Recipe")) != nullptr; }));
    ASSERT_TRUE(waitSettled(deleteItem)); // the menu's opening
    screenshot(QStringLiteral("recipe-view-menu-1200"));
    click(deleteItem);
    EXPECT_TRUE(
        waitUntil([&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }));
    // Deleting sets a flag and leaves the row in place, so the value can still be read.
    EXPECT_EQ(stored(id, "isDeleted"), "1");
}

TEST_F(RecipeView, ARecipeDeletedThroughTheStoreClosesTheView)
{
    const QString id = newRecipe(QStringLiteral("Jam"));
    open(id);
    // Written past the panel, so the view has to learn of it from the store.
    store->update(QStringLiteral("recipes"), {{"id", Value(id)}, {"isDeleted", Value(1.0)}});
    EXPECT_TRUE(
        waitUntil([&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }));
}

TEST_F(RecipeView, AnIdThatIsNoLiveRecipeShowsOnlyTheSkeleton)
{
    // Set directly and not through open(), which would wait for a recipe to become ready.
    router().setQueryValue(QStringLiteral("recipeId"), QStringLiteral("no-such-recipe"));
    // The view's query has had its (empty) answer once the store answers one sent after it.
    ASSERT_TRUE(waitForCommit());
    ASSERT_TRUE(waitSettled(item("recipePanelSheet")));
    QQuickItem* skeleton = item("recipeSkeleton");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->isVisible());
    // item() finds hidden items too, so null means that the body was not created at all.
    EXPECT_EQ(item("recipeBody"), nullptr);
    // An unknown id stays in the address, unlike a recipe deleted while open, which closes the
    // view.
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), QStringLiteral("no-such-recipe"));
}

TEST_F(RecipeView, TheMethodIsWrittenBackAsTheSubset)
{
    const QString id = newRecipe(QStringLiteral("Risotto"));
    // The div and the span lie outside what the editor writes, so they show whether the text has
    // been rewritten.
    recipes::updateRecipe(
        *store, id,
        {{"method",
          Value(QStringLiteral("<div class=\"x\"><p>Stir <span style=\"color:red\">"
                               "gently</span>.</p></div><ul><li><p>Rice</p></li></ul>"))}});
    open(id);
    // Opening does not rewrite what the editor would drop.
    endQuietPeriod();
    // Loading is not an edit, so flushing the writers leaves the stored markup as it was.
    EXPECT_TRUE(stored(id, "method").startsWith(QStringLiteral("<div class=")));
    QQuickItem* method = item("methodEditor");
    ASSERT_NE(method, nullptr);
    // The click gives the editor the focus; Ctrl+End then moves the cursor behind "Rice", the end
    // of the document.
    click(method, QPointF(method->width() - 20, 18));
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral(" and salt"));
    endQuietPeriod();
    // The whole method is written anew after an edit, so the div and span go although the change
    // was in the list.
    EXPECT_EQ(stored(id, "method"),
              QStringLiteral("<p>Stir gently.</p><ul><li><p>Rice and salt</p></li></ul>"));
}

TEST_F(RecipeView, CopyAsTextAndUploads)
{
    const QString id = newRecipe(QStringLiteral("Pancakes"));
    open(id);
    QMetaObject::invokeMethod(editor(), "copyAsText");
    // The copy is made within the call, so no wait is needed.
    ASSERT_EQ(copied.size(), 1);
    EXPECT_TRUE(copied.front().startsWith(QStringLiteral("Pancakes")));

    // The empty tile's upload adds the picked image with sortOrder 0; a broken file adds
    // nothing and says so.
    nextPick = photoBytes(Qt::yellow, {4000, 3000});
    QMetaObject::invokeMethod(editor(), "uploadFirstImage");
    auto images = [&] {
        return readColumn(QStringLiteral("SELECT sortOrder FROM images WHERE relationId = ? AND "
                                         "isDeleted IS NOT 1"),
                          {Value(id)});
    };
    // A refused upload leaves no row to wait for; the end of `uploading` marks that it is over.
    auto uploaded = [&] { return !editor()->property("uploading").toBool(); };
    ASSERT_TRUE(waitUntil([&] { return images() == QStringList{"0"}; }));
    nextPick = QByteArray("not an image");
    QMetaObject::invokeMethod(editor(), "uploadImage");
    ASSERT_TRUE(waitUntil(uploaded));
    // The refused file has added no row, and the first image keeps its order.
    EXPECT_EQ(images(), QStringList{"0"});
    nextPick = photoBytes(Qt::cyan);
    QMetaObject::invokeMethod(editor(), "uploadImage");
    ASSERT_TRUE(waitUntil([&] { return images().size() == 2; }));
    // One above the largest order so far, which was 0. The query has no fixed order, hence
    // contains().
    EXPECT_TRUE(images().contains(QStringLiteral("1")));
}

TEST_F(RecipeView, LinesAreShownInTheChosenMeasurementSystem)
{
    // Set before the recipe opens, so the lines are shown in metric from the start.
    prefs.insert(QStringLiteral("pantrel-measurement-system"), QStringLiteral("metric"));
    const QString id = newRecipe(QStringLiteral("Milkshake"));
    bool saved = false;
    recipes::saveIngredientLines(*store, id, {"2 cups milk"}, [&] { saved = true; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));
    open(id);
    ASSERT_TRUE(waitUntil(
        [&] { return editor()->property("ingredientLines").toStringList().size() == 1; }));
    const QString shown = editor()->property("displayLines").toStringList().value(0);
    // Checks the unit and leaves the converted amount and its rounding open.
    EXPECT_TRUE(shown.contains(QStringLiteral("ml"))) << shown.toStdString();
    // Conversion is for display alone; the editable lines keep the text as it was entered.
    EXPECT_EQ(editor()->property("ingredientLines").toStringList(), QStringList{"2 cups milk"});
}

// Walks the view through its main states and widths and takes a picture of each, with a few checks
// on the way. The recipe fills many fields so that the sections have something to show.
TEST_F(RecipeView, Screenshots)
{
    const QString id = newRecipe(QStringLiteral("Roast Chicken with Lemon and Thyme"), 7);
    recipes::updateRecipe(
        *store, id,
        {{"description", Value(QStringLiteral("Crisp skin, juicy meat and a bright pan sauce."))},
         {"servings", Value(QStringLiteral("4"))},
         {"prepTime", Value(QStringLiteral("15 mins"))},
         {"url", Value(QStringLiteral("https://www.example.com/roast-chicken"))},
         {"method", Value(QStringLiteral(
                        "<h2>Prepare</h2><p>Heat the oven to 220 °C. Pat the chicken dry and "
                        "<strong>season well</strong>.</p><ol><li><p>Stuff with lemon and "
                        "thyme.</p></li><li><p>Roast for <em>1 hour</em>.</p></li></ol>"
                        "<blockquote><p>Rest before carving.</p></blockquote>"))}});
    recipes::addRecipeTag(*store, id, QStringLiteral("Dinner"));
    recipes::addRecipeTag(*store, id, QStringLiteral("Roast"));
    recipes::addImage(*store, "recipes", id, photoDataUrl(QColor("#c4704f")), 0);
    recipes::addImage(*store, "recipes", id, photoDataUrl(QColor("#6b8e4e")), 1);
    bool saved = false;
    recipes::saveIngredientLines(*store, id,
                                 {"1 whole chicken", "2 lemons", "4 sprigs thyme",
                                  "2 tbsp olive oil", "Salt and pepper, to taste"},
                                 [&] { saved = true; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));
    open(id);
    openSection("sourceSection");
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("recipe-view-%1").arg(width));
        // The layout moves after the resize, so the click waits until the image area rests.
        ASSERT_TRUE(waitSettled(item("imageArea")));
        click(item("imageArea"));
        QObject* dialog = host->findChild<QObject*>(QStringLiteral("imageDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
        EXPECT_EQ(
            dialog->property("description").toString(),
            QStringLiteral("2 images - use arrows to reorder, first image is the main image"));
        // Selects the first image, so that the picture shows the dialog with a selection.
        dialog->setProperty("selectedId",
                            editor()->property("dialogImageIds").toStringList().value(0));
        screenshot(QStringLiteral("recipe-view-images-%1").arg(width));
        QMetaObject::invokeMethod(dialog, "close");
        // The dialog must be gone before the next width, or it would cover the image area that is
        // clicked there.
        EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    }
    window->resize(600, 800);
    screenshot(QStringLiteral("recipe-view-600"));
    window->resize(1200, 800);
    QQuickItem* body = item("recipeBody");
    ASSERT_NE(body, nullptr);
    // Scrolls to the end of the body, where the method can be seen.
    body->setProperty("contentY", body->property("contentHeight").toDouble() - body->height());
    screenshot(QStringLiteral("recipe-view-method-1200"));

    // A new recipe: the empty image tile, the placeholders and the open tag input.
    const QString fresh = newRecipe(QStringLiteral("New Recipe"));
    // The tag goes to the first recipe; the fresh one stays without tags.
    recipes::addRecipeTag(*store, id, QStringLiteral("Lemon"));
    open(fresh);
    openSection("sourceSection");
    openSection("timesSection");
    click(item("addTagButton"));
    type(QStringLiteral("r"));
    // Puts the pointer over the image area, so the picture shows it as hovered.
    QTest::mouseMove(window, centre(item("imageArea")).toPoint());
    screenshot(QStringLiteral("recipe-view-new-1200"));

    // Inside the application: the library page under the panel.
    router().navigate(QStringLiteral("/recipes?recipeId=") + id);
    // From here on `window` is the application's main window, so resizing and pictures apply to
    // it.
    window = mainWindow();
    ASSERT_NE(window, nullptr);
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("recipe-view-app-%1").arg(width));
    }
    // Opening, resizing and scrolling have not changed the stored method.
    EXPECT_TRUE(stored(id, "method").startsWith(QStringLiteral("<h2>Prepare</h2>")));
}

} // namespace

TEST_F(RecipeView, ASpaceCopySaysWhoseItIsAndSavesToMyRecipes)
{
    const QString stew = newRecipe(QStringLiteral("Winter Stew"));
    store->insert("ingredients",
                  {{"recipeId", Value(stew)}, {"item", Value(QStringLiteral("2 carrots"))}});
    // The recipe must be in the library before it is copied, and the later count of 2 starts from
    // this 1.
    ASSERT_TRUE(waitForCatalogue(1));

    // A space made as the application makes one, on the store's worker, and the recipe
    // copied into it as planning a meal there does.
    auto made = std::make_shared<std::promise<QString>>();
    std::future<QString> madeId = made->get_future();
    store->runOnWorker([made](store::StoreWorker& worker) {
        const auto id = households::HouseholdSpaces(worker).create(QStringLiteral("Home"),
                                                                   QStringLiteral("Sam"));
        // A failed creation sends an empty id, which the check below reports; otherwise the wait
        // would run into its timeout.
        made->set_value(id ? id.value() : QString());
    });
    ASSERT_TRUE(waitUntil(
        [&] { return madeId.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const QString space = madeId.get();
    ASSERT_FALSE(space.isEmpty());
    QString copy;
    recipes::copyRecipe(*store, stew, *store::idToBytes(space), false,
                        [&](const QString& id) { copy = id; });
    ASSERT_TRUE(waitUntil([&] { return !copy.isEmpty(); }));

    // The person's own recipe has no space line.
    open(stew);
    // The negative case comes first, so the line and button seen later are due to the space and
    // not shown for every recipe.
    EXPECT_FALSE(editor()->property("inSpace").toBool());
    EXPECT_FALSE(item("recipeSpaceLine")->isVisible());
    EXPECT_FALSE(item("saveToMyRecipesButton")->isVisible());

    open(copy);
    // The name is waited for separately, as open() waits for the recipe and not for its space.
    ASSERT_TRUE(waitUntil([&] { return editor()->property("spaceName").toString() == "Home"; }));
    EXPECT_TRUE(editor()->property("inSpace").toBool());
    EXPECT_EQ(item("recipeSpaceLine")->property("text").toString(), QString::fromUtf8("In “Home”"));
    EXPECT_TRUE(item("recipeSpaceLine")->isVisible());
    screenshot(QStringLiteral("recipe-in-space"));
    // The copy in the space has brought its ingredient line along.
    EXPECT_EQ(editor()->property("ingredientLines").toStringList(), QStringList{"2 carrots"});

    click(item("saveToMyRecipesButton"));
    ASSERT_TRUE(waitUntil([&] {
        // Looks at the last toast in the list, after making sure that there is one.
        return interface->toasts().rowCount() > 0 &&
               interface->toasts().textAt(interface->toasts().rowCount() - 1) ==
                   QStringLiteral("Saved to your recipes");
    }));
    // The library now lists the personal copy beside the original.
    ASSERT_TRUE(waitForCatalogue(2));
    // The owner's id leaves out the copy that belongs to the space.
    const QStringList own = readColumn(
        "SELECT id FROM recipes WHERE ownerId = ? AND title = 'Winter Stew' AND isDeleted IS NOT 1 "
        "ORDER BY id",
        {Value(store->ownerId())});
    ASSERT_EQ(own.size(), 2);
    // The rows are sorted by id, which does not tell which is newer, so the saved copy is the one
    // that is not the original.
    const QString saved = own.front() == stew ? own.back() : own.front();
    // Saving to the personal recipes carries the ingredient line over once more.
    EXPECT_EQ(readColumn("SELECT item FROM ingredients WHERE recipeId = ? AND isDeleted IS NOT 1",
                         {Value(saved)}),
              QStringList{"2 carrots"});
}
