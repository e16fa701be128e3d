// The recipe view over a real store: the panel loaded into its own window with the
// application's QML engine, driven with mouse and keys where the user would be.
// With PANTREL_SCREENSHOT_DIR set, the open recipe and the image dialog are saved as PNGs.
#include "app/interface.h"
#include "frame/core/router.h"
#include "frame/core/toast_model.h"
#include "recipes/images/compress_image.h"
#include "recipes/operations/recipe_operations.h"
#include "recipes/view/quiet_writer.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace pantrel;
using store::Value;

namespace {

// Paints a diagonal gradient from the colour to a darker shade with a half-transparent white
// ellipse over it, and encodes it as PNG in memory. The result serves both as input to the
// compressor and as the file the fake image picker hands out.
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
    // The painter is ended before the image is read for encoding, so all drawing has reached it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Sends a painted PNG through compressImageBytes and keeps the data URL, which is the form
// addImage is given in the tests below.
QString photoDataUrl(QColor colour)
{
    return recipes::compressImageBytes(photoBytes(colour)).dataUrl;
}

// A live query for the length of a scope: the constructor creates and subscribes to it, the
// destructor unsubscribes. It holds a reference to the store, so it must be destroyed before the
// store is.
struct Rows {
    store::Store& store;
    store::QueryKey key;
    std::function<void()> unsubscribe;
    Rows(store::Store& s, const QString& sql, const std::vector<Value>& params) : store(s)
    {
        key = store.createQuery(sql, params).value();
        // The callback is empty because the tests poll: rows() asks the store again on each call,
        // so a lambda given to qWaitFor sees new results without being told of them.
        unsubscribe = store.subscribeQuery(key, [] {});
    }
    ~Rows() { unsubscribe(); }
    const store::QueryRows& rows() const { return store.getQueryRows(key); }
    // Turns one column into strings that can be compared directly. Text stays as it is, a double
    // goes through QString::number (7.0 becomes "7"), and anything else becomes "null". The index
    // is not checked, so it must be below the number of selected columns.
    QStringList column(int i) const
    {
        QStringList out;
        for (const auto& row : rows().rows) {
            if (const QString* t = std::get_if<QString>(&row[i]))
                out.append(*t);
            else if (const double* d = std::get_if<double>(&row[i]))
                out.append(QString::number(*d));
            else
                out.append(QStringLiteral("null"));
        }
        return out;
    }
};

// The fixture builds a real store, the application interface on top of it and a second window that
// holds just the recipe panel. Tests change data through the store or by mouse and keys, then wait
// for the store or the panel to show the result. Preferences, clipboard and image picker are
// replaced by the members below.
class RecipeView : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    QMap<QString, QString> prefs;
    std::unique_ptr<app::Interface> interface;
    std::unique_ptr<QQuickWindow> window;
    // The panel's root item, owned by the fixture. The window is only its visual parent and does
    // not delete it, so TearDown has to.
    QObject* host = nullptr;
    // The texts the application put on the clipboard, oldest first.
    QStringList copied;
    // What the image picker returns: these bytes as "photo.png", or a cancelled choice when there
    // is no value. It is not cleared by a pick, so it holds until a test sets it again.
    std::optional<QByteArray> nextPick;

    // The order matters: the interface gets its preferences, clipboard, picker and store first,
    // then the QML is loaded and the store must be ready before the panel is created from the
    // interface's engine.
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        // The preference functions work on the prefs map of the fixture, so a test can set a
        // preference by inserting into the map before it opens a recipe.
        interface = std::make_unique<app::Interface>(
            frame::PreferenceAccess{[this](const QString& k) { return prefs.value(k); },
                                    [this](const QString& k, const QString& v) {
                                        prefs.insert(k, v);
                                        return true;
                                    },
                                    [this](const QString& k) { prefs.remove(k); }});
        interface->setClipboard([this](const QString& text) { copied.append(text); });
        // The picker answers at once, inside the call, instead of showing a file dialog.
        interface->setImagePicker([this](auto done) {
            if (nextPick)
                done(frame::PickedImage{QStringLiteral("photo.png"), *nextPick});
            else
                done(std::nullopt);
        });
        interface->attachStore(*store);
        store->start();
        // The main window stays on a page without the library, so only this panel edits.
        ASSERT_NE(interface->load(QStringLiteral("/settings")), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));

        window = std::make_unique<QQuickWindow>();
        window->resize(1200, 800);
        window->setColor(QColor("#faf7f2"));
        QQmlComponent component(&interface->engine());
        // The binding reads Router.query and throws the value away. That read makes it depend on
        // the query; the call to queryValue alone would not, and recipeId would keep its first
        // value when a test changes the address.
        component.setData("import QtQuick\nimport Pantrel.App\nimport Pantrel.RecipeView\n"
                          "RecipePanel {\n"
                          "  recipeId: { Router.query; return Router.queryValue('recipeId') }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/test/PanelHost.qml")));
        host = component.create();
        ASSERT_NE(host, nullptr) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(host);
        // Sets the visual parent, without which the item would not be drawn in the window.
        // Ownership stays with host.
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        // Nothing anchors the item to the window, so its size is copied on each change. The item
        // is the context of the connection, which therefore ends when TearDown deletes it.
        QObject::connect(window.get(), &QQuickWindow::widthChanged, item,
                         [this, item] { item->setSize(window->size()); });
        QObject::connect(window.get(), &QQuickWindow::heightChanged, item,
                         [this, item] { item->setSize(window->size()); });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Destroys in reverse order of use: the panel goes before its window and before the interface
    // whose engine created it, and the interface goes before the store attached to it. If SetUp
    // stopped early, the null pointers are harmless here.
    void TearDown() override
    {
        delete host;
        window.reset();
        interface.reset();
        store.reset();
    }

    frame::Router& router() { return interface->router(); }
    // The object behind the panel's "editor" property, which holds the state of the open recipe
    // and the actions the tests invoke. It is read afresh at each call instead of being kept.
    QObject* editor() const { return host->property("editor").value<QObject*>(); }

    // Creates the recipe, then sets title and rating in a second step. The rating counts
    // half-stars, so 7 stands for three and a half stars and 0 for none.
    QString newRecipe(const QString& title, int rating = 0)
    {
        const QString id = recipes::createRecipe(*store);
        recipes::updateRecipe(*store, id,
                              {{"title", Value(title)}, {"rating", Value(double(rating))}});
        return id;
    }

    // Opens a recipe through the address, as the application does. A failed assertion in here
    // leaves only this helper, so the calling test goes on, marked as failed.
    void open(const QString& id)
    {
        router().setQueryValue(QStringLiteral("recipeId"), id);
        // Both conditions are needed: when another recipe was open before, "ready" on its own
        // could still be about that one.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return editor()->property("recipeId").toString() == id &&
                       editor()->property("ready").toBool();
            },
            5000));
        QTest::qWait(350); // the slide-in
    }

    // Searches the visual tree: delegates and popup contents are not QObject children.
    static QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
    {
        if (match(root))
            return root;
        // Goes depth first and stops at the first match, so with several matching items the
        // earliest in child order wins.
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findItem(child, match))
                return found;
        }
        return nullptr;
    }

    // Finds an item by objectName, or gives null. Hidden items are found as well, so a test that
    // cares about what the user sees must also ask isVisible.
    QQuickItem* item(const char* name) const
    {
        const QString wanted = QString::fromLatin1(name);
        return findItem(window->contentItem(),
                        [&](QQuickItem* it) { return it->objectName() == wanted; });
    }

    QPointF centre(QQuickItem* it) const
    {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
    }

    // Clicks at a point in the item's own coordinates, or at its centre. The position is worked
    // out at the moment of the click, so an item still sliding would be missed. The short wait
    // lets the event loop deliver what the click set off.
    void click(QQuickItem* it, std::optional<QPointF> local = std::nullopt)
    {
        ASSERT_NE(it, nullptr);
        const QPointF p = local ? it->mapToScene(*local) : centre(it);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, p.toPoint());
        QTest::qWait(20);
    }

    // Clicks the header only when the section is closed, so a section that is open already is left
    // as it is.
    void openSection(const char* name)
    {
        QQuickItem* header = item(name);
        ASSERT_NE(header, nullptr);
        if (!header->property("open").toBool())
            click(header);
    }

    // Reads one column of a recipe through a new query. It waits for the row, not for a certain
    // value, so a caller expecting a change has to poll around it. Deleted recipes are not
    // filtered out, which the deletion test needs. A null column gives "null".
    QString stored(const QString& id, const QString& column)
    {
        // The column name is put into the SQL text because a placeholder can bind a value but not
        // a name.
        Rows r(*store, QStringLiteral("SELECT %1 FROM recipes WHERE id = ?").arg(column),
               {Value(id)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !r.rows().rows.empty(); }, 5000));
        return r.column(0).value(0);
    }

    // Sends one key click per character to the window, so the text lands in whichever item has the
    // focus. The characters must exist in Latin-1.
    void typeText(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }

    // Lets the delay pass after which edited fields are written. A test that expects no write has
    // to sit through it, since the absence of a change cannot be polled for.
    void waitQuiet() { QTest::qWait(1300); }

    // Does nothing unless the screenshot folder is set, so a normal run skips the extra wait. The
    // wait lets animations finish before the window is grabbed.
    void save(const QString& name)
    {
        const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        if (out.isEmpty())
            return;
        QTest::qWait(400);
        QDir().mkpath(out);
        window->grabWindow().save(out + u'/' + name + QStringLiteral(".png"));
    }
};

TEST_F(RecipeView, RatingClicksCommitTheValueUnderThePointerAndClearTheStoredOne)
{
    const QString id = newRecipe(QStringLiteral("Soup"), 4);
    open(id);
    QQuickItem* rating = item("rating");
    ASSERT_NE(rating, nullptr);
    // Click positions are fractions of the width of the stars, which may differ from the width of
    // the whole item.
    const double stars = rating->property("starsWidth").toDouble();
    auto clickAt = [&](double fraction) {
        click(rating, QPointF(stars * fraction, rating->height() / 2));
        store->flush();
        QTest::qWait(100);
    };
    // The fourth half-star of a recipe rated 4 is the stored value: it clears the rating.
    clickAt(0.38);
    // A cleared rating is stored as 0, not as null.
    EXPECT_EQ(stored(id, "rating"), "0");
    clickAt(0.99);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "rating") == "10"; }, 2000));
    // On the scale of ten half-stars 0.72 is 7.2 and gives 7, as 0.38 is 3.8 and gave 4: the
    // expected values fit rounding to the nearest half-star.
    clickAt(0.72);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "rating") == "7"; }, 2000));
    // 0.70 is 7.0, the value just stored, so this click clears the rating although it is not on
    // the same pixel as the one before.
    clickAt(0.70);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "rating") == "0"; }, 2000));

    // A drag commits where it is released.
    auto at = [&](double fraction) {
        return rating->mapToScene(QPointF(stars * fraction, rating->height() / 2)).toPoint();
    };
    // The pointer passes 1 and 3 on its way to 5.2. While the button is down the item already
    // shows 5, and the store is expected to hold 5 after the release.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, at(0.1));
    QTest::mouseMove(window.get(), at(0.3));
    QTest::mouseMove(window.get(), at(0.52));
    EXPECT_EQ(rating->property("shownValue").toInt(), 5);
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at(0.52));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "rating") == "5"; }, 2000));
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
    // The comma ends the tag and is not part of it. The field is then empty and keeps the focus,
    // so the next tag can be typed straight away.
    typeText(QStringLiteral("Vegan,"));
    // IS NOT 1 also lets through rows whose isDeleted is null; a plain <> 1 would drop them.
    Rows tags(
        *store,
        QStringLiteral("SELECT tag FROM recipeTags WHERE recipeId = ? AND isDeleted IS NOT 1"),
        {Value(id)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return tags.column(0) == QStringList{"Vegan"}; }, 3000));
    EXPECT_EQ(input->property("text").toString(), QString());
    EXPECT_TRUE(input->hasActiveFocus());

    typeText(QStringLiteral(" vEGAN "));
    // Starts as true so that a call that fails to reach canAddTag makes the check below fail.
    bool canAdd = true;
    QMetaObject::invokeMethod(editor(), "canAddTag", Q_RETURN_ARG(bool, canAdd),
                              Q_ARG(QString, QStringLiteral(" vEGAN ")));
    EXPECT_FALSE(canAdd);
    // Return on a duplicate empties the field like an accepted tag but adds no row. " vEGAN "
    // counts as "Vegan" once spaces and case are ignored.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::qWait(300);
    EXPECT_EQ(tags.column(0), QStringList{"Vegan"});
    EXPECT_EQ(input->property("text").toString(), QString());

    // Escape closes the tag input and goes no further: the panel, which also closes on Escape,
    // must not start closing.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(host->property("closing").toBool(), false);
}

TEST_F(RecipeView, ChangingOneIngredientLineMovesItToTheEnd)
{
    const QString id = newRecipe(QStringLiteral("Bread"));
    // One line per turn, so their creation times tell their order.
    QStringList seeded;
    // Saves a growing list: one line, then two, then three. Each round adds one row, and the pause
    // at its end keeps the creation times apart.
    for (const char* line : {"500 g flour", "10 g salt", "350 ml water"}) {
        seeded.append(line);
        bool saved = false;
        recipes::saveIngredientLines(*store, id, seeded, [&] { saved = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 5000));
        QTest::qWait(5);
    }
    Rows lines(*store,
               QStringLiteral("SELECT id, item FROM ingredients WHERE recipeId = ? AND "
                              "isDeleted IS NOT 1 ORDER BY createdAt, id"),
               {Value(id)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines.rows().rows.size() == 3; }, 5000));
    ASSERT_EQ(lines.column(1), seeded);
    // The row ids are kept to tell, after the edit, which lines kept their row and which got a new
    // one.
    const QStringList idsBefore = lines.column(0);
    open(id);

    click(item("ingredientDisplay"));
    QQuickItem* area = item("ingredientEditor");
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->hasActiveFocus());
    // Replace "10 g salt" by "12 g salt" and add a duplicate and a blank line.
    area->setProperty("text",
                      QStringLiteral("500 g flour\n12 g salt\n350 ml water\n\n500 g flour"));
    waitQuiet();
    // Lines are matched by their text. Flour and water are unchanged and keep their place; "12 g
    // salt" matches no row, so it becomes a new row with the latest creation time and sorts last.
    // The blank line and the second flour line leave no row.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return lines.column(1) == QStringList({"500 g flour", "350 ml water", "12 g salt"});
        },
        5000))
        << lines.column(1).join(" | ").toStdString();
    // The first and third of the old rows survive with their ids, while the changed line has an id
    // that was not there before.
    EXPECT_EQ(lines.column(0).mid(0, 2), (QStringList{idsBefore[0], idsBefore[2]}));
    EXPECT_FALSE(idsBefore.contains(lines.column(0)[2]));
}

TEST_F(RecipeView, TwoFieldsEditedWithinOneSecondAreBothStored)
{
    const QString id = newRecipe(QStringLiteral("Stew"));
    open(id);
    openSection("timesSection");
    // Both fields are edited before the first one has been written, so the second edit must not
    // replace or cancel the pending write of the first.
    click(item("servingsField"));
    typeText(QStringLiteral("4"));
    click(item("prepTimeField"));
    typeText(QStringLiteral("15 mins"));
    waitQuiet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "servings") == "4"; }, 3000));
    EXPECT_EQ(stored(id, "prepTime"), "15 mins");
}

TEST_F(RecipeView, ClearingTheTitleKeepsTheStoredTitle)
{
    const QString id = newRecipe(QStringLiteral("Pie"));
    open(id);
    QQuickItem* title = item("titleField");
    ASSERT_NE(title, nullptr);
    click(title);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(title->property("text").toString(), QString());
    waitQuiet();
    // Checked after the full quiet period, since a title wrongly stored as empty would show up
    // only then.
    EXPECT_EQ(stored(id, "title"), "Pie");
    // What was typed stays on screen.
    EXPECT_EQ(title->property("text").toString(), QString());
}

TEST_F(RecipeView, LeavingCancelsPendingWrites)
{
    const QString id = newRecipe(QStringLiteral("Cake"));
    open(id);
    click(item("descriptionField"));
    typeText(QStringLiteral("Light and fluffy"));
    // Removing the recipe from the address closes it while the description is still waiting to be
    // written.
    router().setQueryValue(QStringLiteral("recipeId"), QString());
    waitQuiet();
    // The description was never set, so "null" shows that the typed text was dropped and not
    // written late.
    EXPECT_EQ(stored(id, "description"), "null");
}

// Notes and nutrition have sections only when the recipe holds them; the buttons below add
// the others. Their fields write after the quiet period, null when emptied.
TEST_F(RecipeView, NotesAndNutritionShowWhenPresentAndAreAddedByTheirButtons)
{
    const QString id = newRecipe(QStringLiteral("Chili"));
    recipes::updateRecipe(*store, id, {{"nutrition", Value(QStringLiteral("Calories: 5987"))}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored(id, "nutrition") == "Calories: 5987"; }, 3000));
    open(id);
    // False both for an item that does not exist and for one that is hidden, as a section may be
    // absent in either way.
    auto visible = [&](const char* name) {
        QQuickItem* it = item(name);
        return it && it->isVisible();
    };
    ASSERT_TRUE(visible("nutritionSection"));
    EXPECT_EQ(item("nutritionField")->property("text").toString(), "Calories: 5987");
    EXPECT_FALSE(visible("addNutritionButton"));
    EXPECT_FALSE(visible("notesSection"));
    ASSERT_TRUE(visible("addNotesButton"));

    // The add buttons lie at the bottom of the scrolled body. It is scrolled to its end so that
    // the click lands inside the window; qMax keeps the position at 0 when the content is shorter
    // than the view.
    QQuickItem* body = item("recipeBody");
    body->setProperty("contentY",
                      qMax(0.0, body->property("contentHeight").toDouble() - body->height()));
    click(item("addNotesButton"));
    QQuickItem* notes = item("notesField");
    ASSERT_TRUE(visible("notesSection"));
    ASSERT_TRUE(notes->hasActiveFocus());
    EXPECT_FALSE(visible("addNotesButton"));
    typeText(QStringLiteral("Good w bacon"));
    // In the notes field Return starts a new line instead of ending the edit.
    QTest::keyClick(window.get(), Qt::Key_Return);
    typeText(QStringLiteral("KRM 2x"));
    EXPECT_TRUE(editor()->property("notes").toString().isEmpty()) << "not before the quiet period";
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "notes") == "Good w bacon\nKRM 2x"; },
                                recipes::QuietWriter::kQuietMs + 3000))
        << stored(id, "notes").toStdString();

    // The copied text puts each section after a blank line under its own heading, notes before
    // nutrition.
    QMetaObject::invokeMethod(editor(), "copyAsText");
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_TRUE(copied.back().contains("\n\nNotes:\nGood w bacon\nKRM 2x\n\nNutrition:\n"
                                       "Calories: 5987"))
        << copied.back().toStdString();

    // Emptied, the notes are stored as null and the section stays while the recipe is open.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(id, "notes") == "null"; },
                                recipes::QuietWriter::kQuietMs + 3000));
    EXPECT_TRUE(visible("notesSection"));

    router().setQueryValue(QStringLiteral("recipeId"), QString());
    // The old body has to be gone before the recipe is opened again. Otherwise the view could
    // still be the one in which the notes section was added by hand, and the check below would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("recipeBody") == nullptr; }, 3000));
    open(id);
    EXPECT_FALSE(visible("notesSection"));
    EXPECT_TRUE(visible("addNotesButton"));
    EXPECT_TRUE(visible("nutritionSection"));
}

TEST_F(RecipeView, ImagesAreReorderedBySwappingSortOrders)
{
    const QString id = newRecipe(QStringLiteral("Salad"));
    // Two images without a sortOrder (they count as their positions) and one at 5.
    const QString a = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::red), 0);
    const QString b = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::green), 5);
    const QString c = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::blue), 0);
    // A default Value is stored as null, which takes away the sort order given just above.
    store->update(QStringLiteral("images"), {{"id", Value(a)}, {"sortOrder", Value()}});
    store->update(QStringLiteral("images"), {{"id", Value(c)}, {"sortOrder", Value()}});
    open(id);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editor()->property("imageCount").toInt() == 3; }, 5000));
    // Which of the two images without an order comes first is not assumed; the test reads it here
    // and refers to them by place. The image with order 5 must be last, behind positions 0 and 1.
    const QStringList first = editor()->property("dialogImageIds").toStringList();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[2], b);

    // Moving the second image up exchanges the two position-counted orders (1 and 0).
    QMetaObject::invokeMethod(editor(), "moveImage", Q_ARG(int, 1), Q_ARG(int, 0));
    Rows orders(*store, QStringLiteral("SELECT id, sortOrder FROM images WHERE relationId = ?"),
                {Value(id)});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return editor()->property("dialogImageIds").toStringList() ==
                   QStringList({first[1], first[0], b});
        },
        5000));
    // The query has no ORDER BY, so the orders are looked up by image id instead of by row.
    QMap<QString, QString> byId;
    for (int i = 0; i < orders.column(0).size(); ++i)
        byId.insert(orders.column(0)[i], orders.column(1)[i]);
    // The swap writes real numbers for both images, which until now had null and merely counted as
    // their positions.
    EXPECT_EQ(byId.value(first[1]), "0");
    EXPECT_EQ(byId.value(first[0]), "1");

    // Moving the last one up makes it trade 5 for 1.
    QMetaObject::invokeMethod(editor(), "moveImage", Q_ARG(int, 2), Q_ARG(int, 1));
    // Before this move the orders were 0, 1 and 5. The swap gives the last image 1 and the middle
    // one 5, so they change places and the first stays.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return editor()->property("dialogImageIds").toStringList() ==
                   QStringList({first[1], b, first[0]});
        },
        5000));
}

TEST_F(RecipeView, TheImageDialogMovesAndDeletesAfterConfirmation)
{
    const QString id = newRecipe(QStringLiteral("Tart"));
    const QString a = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::red), 0);
    const QString b = recipes::addImage(*store, "recipes", id, photoDataUrl(Qt::green), 1);
    open(id);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editor()->property("imageCount").toInt() == 2; }, 5000));
    click(item("imageArea"));
    // The dialog object is a QObject descendant of the panel and findChild reaches it. What it
    // displays is part of the visual tree under the window, so its buttons are searched for there.
    QObject* dialog = host->findChild<QObject*>(QStringLiteral("imageDialog"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 2000));
    // Looks for a visible item with this label. Buttons that are in the tree but not shown are
    // passed over.
    auto button = [&](const char* label) {
        return findItem(window->contentItem(), [&](QQuickItem* it) {
            return it->isVisible() && it->property("label").toString() == QLatin1String(label);
        });
    };
    dialog->setProperty("selectedId", b);
    QTest::qWait(100);
    QQuickItem* down = button("Move down");
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(down->isEnabled()); // the last image
    // The second of two images moves to the front and thereby becomes the main image.
    click(button("Move up (make main)"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editor()->property("mainImageId").toString() == b; }, 3000));

    click(button("Delete image"));
    QQuickItem* confirm = nullptr;
    // The confirmation appears some time after the click, so the search is repeated until it
    // succeeds. The exact text "Delete" tells its button from the one labelled "Delete image".
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            confirm = findItem(window->contentItem(), [](QQuickItem* it) {
                return it->isVisible() &&
                       it->property("text").toString() == QLatin1String("Delete");
            });
            return confirm != nullptr;
        },
        2000));
    // Gives the confirmation time to come to rest, because the click position is computed from
    // where the button is then.
    QTest::qWait(200);
    click(confirm);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor()->property("dialogImageIds").toStringList() == QStringList{a}; },
        3000));
    // With one image left the text uses the singular; the screenshot test checks the plural.
    EXPECT_EQ(dialog->property("description").toString(),
              QStringLiteral("1 image - use arrows to reorder, first image is the main image"));
}

TEST_F(RecipeView, ClosingThenChoosingAnotherRecipeWithin300MsKeepsIt)
{
    const QString first = newRecipe(QStringLiteral("First"));
    const QString second = newRecipe(QStringLiteral("Second"));
    open(first);
    // Escape starts the slide-out at once, but the recipe leaves the address only when that has
    // ended.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(host->property("closing").toBool());
    QTest::qWait(100);
    // Chosen 100 ms into the slide-out, so the end of the first close is still to come and must
    // not remove the new recipe from the address.
    router().setQueryValue(QStringLiteral("recipeId"), second);
    // Long enough for the cancelled close to have run its course, had it not been cancelled.
    QTest::qWait(500);
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), second);
    EXPECT_FALSE(host->property("closing").toBool());

    // A plain close removes the recipe from the address after the slide-out.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // Right after the key press the address still names the recipe; it is emptied later.
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), second);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }, 2000));
}

TEST_F(RecipeView, DeletingFromTheMenuClosesTheView)
{
    const QString id = newRecipe(QStringLiteral("Toast"));
    open(id);
    click(item("moreOptionsButton"));
    QTest::qWait(200);
    QQuickItem* deleteItem = findItem(window->contentItem(), [](QQuickItem* it) {
        return it->isVisible() && it->property("text").toString() == QLatin1String("Delete Recipe");
    });
    ASSERT_NE(deleteItem, nullptr);
    save(QStringLiteral("recipe-view-menu-1200"));
    click(deleteItem);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }, 2000));
    // The row is still there after deletion and carries the flag isDeleted, read back as "1".
    EXPECT_EQ(stored(id, "isDeleted"), "1");
}

TEST_F(RecipeView, ARecipeDeletedThroughTheStoreClosesTheView)
{
    const QString id = newRecipe(QStringLiteral("Jam"));
    open(id);
    // The recipe is marked as deleted without going through the panel, as if another part of the
    // application had done it. The panel must notice this from the data.
    store->update(QStringLiteral("recipes"), {{"id", Value(id)}, {"isDeleted", Value(1.0)}});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return router().queryValue(QStringLiteral("recipeId")).isEmpty(); }, 3000));
}

TEST_F(RecipeView, AnIdThatIsNoLiveRecipeShowsOnlyTheSkeleton)
{
    // The address is set directly, because open() would wait for a ready state that this id does
    // not reach.
    router().setQueryValue(QStringLiteral("recipeId"), QStringLiteral("no-such-recipe"));
    QTest::qWait(500);
    QQuickItem* skeleton = item("recipeSkeleton");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->isVisible());
    // The body is absent, not merely hidden, since item() would find a hidden one.
    EXPECT_EQ(item("recipeBody"), nullptr);
    // Unlike a recipe that is deleted while open, an unknown id does not close the view, so the
    // address stays.
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), QStringLiteral("no-such-recipe"));
}

TEST_F(RecipeView, TheMethodIsWrittenBackAsTheSubset)
{
    const QString id = newRecipe(QStringLiteral("Risotto"));
    // The div with its class and the coloured span are the parts the editor does not keep; the
    // paragraphs and the list are.
    recipes::updateRecipe(
        *store, id,
        {{"method",
          Value(QStringLiteral("<div class=\"x\"><p>Stir <span style=\"color:red\">"
                               "gently</span>.</p></div><ul><li><p>Rice</p></li></ul>"))}});
    open(id);
    // Opening does not rewrite what the editor would drop.
    waitQuiet();
    EXPECT_TRUE(stored(id, "method").startsWith(QStringLiteral("<div class=")));
    QQuickItem* method = item("methodEditor");
    ASSERT_NE(method, nullptr);
    // Clicks near the right edge in the first line to give the editor the focus. Ctrl+End then
    // moves the cursor behind "Rice", so the typed text joins the last list item.
    click(method, QPointF(method->width() - 20, 18));
    QTest::keyClick(window.get(), Qt::Key_End, Qt::ControlModifier);
    typeText(QStringLiteral(" and salt"));
    waitQuiet();
    // The first real edit writes the whole method anew: div and span are gone, but the text inside
    // them remains.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return stored(id, "method") ==
                   QStringLiteral("<p>Stir gently.</p><ul><li><p>Rice and salt</p></li></ul>");
        },
        3000))
        << stored(id, "method").toStdString();
}

TEST_F(RecipeView, CopyAsTextAndUploads)
{
    const QString id = newRecipe(QStringLiteral("Pancakes"));
    open(id);
    QMetaObject::invokeMethod(editor(), "copyAsText");
    ASSERT_EQ(copied.size(), 1);
    EXPECT_TRUE(copied.front().startsWith(QStringLiteral("Pancakes")));

    // The empty tile's upload adds the picked image with sortOrder 0; a broken file adds
    // nothing and says so.
    nextPick = photoBytes(Qt::yellow, {4000, 3000});
    QMetaObject::invokeMethod(editor(), "uploadFirstImage");
    Rows images(
        *store,
        QStringLiteral("SELECT sortOrder FROM images WHERE relationId = ? AND isDeleted IS NOT 1"),
        {Value(id)});
    // Waits up to ten seconds, as the 4000 by 3000 picture has to be decoded and compressed first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.column(0) == QStringList{"0"}; }, 10000));
    nextPick = QByteArray("not an image");
    QMetaObject::invokeMethod(editor(), "uploadImage");
    // The broken file is refused without leaving the editor in its uploading state, which would
    // otherwise last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor()->property("uploading").toBool(); }, 5000));
    // A short extra wait, so that a row added by mistake would have time to appear in the live
    // query.
    QTest::qWait(100);
    EXPECT_EQ(images.column(0), QStringList{"0"});
    nextPick = photoBytes(Qt::cyan);
    QMetaObject::invokeMethod(editor(), "uploadImage");
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.column(0).size() == 2; }, 10000));
    // The next image takes the order after the existing one: the first has 0, this one 1. The
    // failed upload used up no number.
    EXPECT_TRUE(images.column(0).contains(QStringLiteral("1")));
}

TEST_F(RecipeView, LinesAreShownInTheChosenMeasurementSystem)
{
    // The preference has to be in place before the recipe is opened.
    prefs.insert(QStringLiteral("pantrel-measurement-system"), QStringLiteral("metric"));
    const QString id = newRecipe(QStringLiteral("Milkshake"));
    bool saved = false;
    recipes::saveIngredientLines(*store, id, {"2 cups milk"}, [&] { saved = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 5000));
    open(id);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor()->property("ingredientLines").toStringList().size() == 1; }, 3000));
    // The conversion is for display: displayLines shows millilitres while ingredientLines still
    // holds "2 cups milk", so editing starts from what the user wrote.
    const QString shown = editor()->property("displayLines").toStringList().value(0);
    EXPECT_TRUE(shown.contains(QStringLiteral("ml"))) << shown.toStdString();
    EXPECT_EQ(editor()->property("ingredientLines").toStringList(), QStringList{"2 cups milk"});
}

// Also runs without the screenshot folder: save() then returns at once, but the same steps are
// taken and the checks among them still count.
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 5000));
    open(id);
    openSection("sourceSection");
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        QTest::qWait(100);
        save(QStringLiteral("recipe-view-%1").arg(width));
        click(item("imageArea"));
        QObject* dialog = host->findChild<QObject*>(QStringLiteral("imageDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 2000));
        EXPECT_EQ(
            dialog->property("description").toString(),
            QStringLiteral("2 images - use arrows to reorder, first image is the main image"));
        // Selects the first image so that the picture shows the dialog with a selection.
        dialog->setProperty("selectedId",
                            editor()->property("dialogImageIds").toStringList().value(0));
        save(QStringLiteral("recipe-view-images-%1").arg(width));
        // The dialog is closed before the next round, which has to click the image area beneath it
        // again.
        QMetaObject::invokeMethod(dialog, "close");
        QTest::qWait(200);
    }
    window->resize(600, 800);
    save(QStringLiteral("recipe-view-600"));
    window->resize(1200, 800);
    QQuickItem* body = item("recipeBody");
    ASSERT_NE(body, nullptr);
    body->setProperty("contentY", body->property("contentHeight").toDouble() - body->height());
    save(QStringLiteral("recipe-view-method-1200"));

    // A new recipe: the empty image tile, the placeholders and the open tag input.
    const QString fresh = newRecipe(QStringLiteral("New Recipe"));
    // This tag goes to the roast chicken and not to the new recipe, which stays without tags.
    recipes::addRecipeTag(*store, id, QStringLiteral("Lemon"));
    open(fresh);
    openSection("sourceSection");
    openSection("timesSection");
    click(item("addTagButton"));
    typeText(QStringLiteral("r"));
    // Rests the pointer on the empty image tile, so the picture includes its hover state.
    QTest::mouseMove(window.get(), centre(item("imageArea")).toPoint());
    save(QStringLiteral("recipe-view-new-1200"));

    // Inside the application: the library page under the panel.
    router().navigate(QStringLiteral("/recipes?recipeId=") + id);
    // The first root object is the application's own window, loaded in SetUp. It follows the same
    // router as the test window, so the navigation above brings the recipe up there too.
    QQuickWindow* main = qobject_cast<QQuickWindow*>(interface->engine().rootObjects().value(0));
    ASSERT_NE(main, nullptr);
    for (int width : {1200, 1023}) {
        main->resize(width, 800);
        QTest::qWait(700);
        // The main window is grabbed here directly because save() takes the picture of the test
        // window. The folder exists already, made by the save() calls above.
        const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        if (!out.isEmpty())
            main->grabWindow().save(out + QStringLiteral("/recipe-view-app-%1.png").arg(width));
    }
    // Opening, resizing and switching recipes were not edits, so the method still begins as it was
    // stored.
    EXPECT_TRUE(stored(id, "method").startsWith(QStringLiteral("<h2>Prepare</h2>")));
}

} // namespace
