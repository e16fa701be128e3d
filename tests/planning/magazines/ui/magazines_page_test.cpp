// The Magazines page offscreen over a real store: creating a smart magazine through the
// dialog and reading it, the reader's keys and page indicator, deleting with confirmation.
// With PANTREL_SCREENSHOT_DIR set, the page, a cover and a recipe page are saved as PNGs at
// 1200 x 800 and 1023 x 800.
#include "page_fixture.h"

using namespace pantrel;

namespace {

// Drives the Magazines page as a user would: recipes are written to the store, the page is awaited
// until it shows them, and items are then found by object name, clicked and typed into. Cards open
// the reader, whose position is -1 on the cover and counts recipes from 0 after it. Because the
// page, its dialogs and the page turns all change over time, nearly every step waits for a state
// before the next one acts on it.
struct Recipe {
    QString title;
    QStringList tags = {};
    QStringList lines = {};
    int images = 0;
    int rating = 0;
    QString totalTime = {};
};

class MagazinesPage : public test::PageFixture {
protected:
    void SetUp() override
    {
        start(QStringLiteral("/magazines"));
        // Kept so that tests can read its ready flags and call its methods directly when the
        // dialog is not what they check.
        model = findObject(QStringLiteral("magazinesModel"));
        ASSERT_NE(model, nullptr);
    }

    // The recipe row is written first, since the tag, ingredient and image rows refer to its id.
    // The page learns of it later, so callers wait for what they expect to see.
    QString add(const Recipe& r)
    {
        store::Values values{
            {QStringLiteral("title"), r.title},
            {QStringLiteral("method"),
             QStringLiteral("<p>Warm the pot.</p><ol><li>Simmer gently.</li><li>Season to "
                            "taste.</li></ol><p><strong>Serve</strong> hot.</p>")},
            {QStringLiteral("rating"), double(r.rating)}};
        // Without a time the column is not written at all, which keeps "no time" distinct from an
        // empty text.
        if (!r.totalTime.isEmpty())
            values.push_back({QStringLiteral("totalTime"), r.totalTime});
        const QString id = store->insert(QStringLiteral("recipes"), values).value();
        for (const QString& tag : r.tags)
            EXPECT_TRUE(
                store->insert(QStringLiteral("recipeTags"),
                              {{QStringLiteral("recipeId"), id}, {QStringLiteral("tag"), tag}}));
        for (const QString& line : r.lines)
            EXPECT_TRUE(
                store->insert(QStringLiteral("ingredients"),
                              {{QStringLiteral("recipeId"), id}, {QStringLiteral("item"), line}}));
        // The last number given for each photo moves on by 70 per image and wraps at 360, so a
        // recipe's images differ: a start of 300 gives 300, 10 and 80.
        for (int i = 0; i < r.images; ++i)
            EXPECT_TRUE(store->insert(
                QStringLiteral("images"),
                {{QStringLiteral("relation"), QStringLiteral("recipes")},
                 {QStringLiteral("relationId"), id},
                 {QStringLiteral("image"),
                  test::photoAddress(640, 480, int((qHash(r.title) + 70u * uint(i)) % 360u))},
                 {QStringLiteral("sortOrder"), double(i)}}));
        return id;
    }

    // The first item of that name, shown or not.
    QQuickItem* find(const QString& name) const { return items(name).value(0); }
    QObject* findObject(const QString& name) const { return object(name); }
    QQuickItem* visible(const QString& name) const { return item(name); }

    // Searches inside one section, so that a card of the same name in the other is not taken for
    // it. Null means the section or the card is not there yet, which lets tests poll with it.
    QQuickItem* card(const QString& section, const QString& name) const
    {
        QQuickItem* s = find(section);
        if (!s)
            return nullptr;
        QList<QQuickItem*> cards;
        collect(
            s, [](QQuickItem* it) { return it->objectName() == QStringLiteral("magazineCard"); },
            cards);
        for (QQuickItem* c : cards)
            if (c->property("name").toString() == name)
                return c;
        return nullptr;
    }

    QObject* reader() const { return findObject(QStringLiteral("magazineReader")); }
    // Reads through reader() without a check, so call it only while the reader exists, normally
    // after waitForReader().
    int position() const { return reader()->property("position").toInt(); }

    bool waitForReader()
    {
        return waitUntil([&] { return reader() && reader()->property("opened").toBool(); });
    }

    // The page turn has ended (the reader has settled on its position) and the strip shows
    // the current page (the cover is its first).
    bool waitForTurn()
    {
        QObject* r = reader();
        QQuickItem* strip = find(QStringLiteral("readerStrip"));
        if (!r || !strip)
            return false;
        // The cover sits at offset 0, position 0 one strip width along and position 1 two widths
        // along. Position and width are read anew on each try, so the check also holds after a
        // resize.
        return waitUntil([&] {
            const int at = r->property("position").toInt();
            return r->property("settled").toInt() == at &&
                   strip->property("contentX").toDouble() == (at + 1) * strip->width();
        });
    }

    QObject* model = nullptr;
};

TEST_F(MagazinesPage, CreateSmartMagazineAndReadIt)
{
    add({QStringLiteral("Tomato Soup"),
         {QStringLiteral("Vegetarian")},
         {QStringLiteral("6 tomatoes"), QStringLiteral("1 onion")},
         3,
         8,
         QStringLiteral("45 min")});
    add({QStringLiteral("Pea Soup"), {}, {QStringLiteral("2 cups peas")}, 1});
    add({QStringLiteral("Toast"), {}, {QStringLiteral("bread")}});
    // Recently Added needs three recipes, so its card appearing shows that all three have reached
    // the page.
    ASSERT_TRUE(waitUntil(
        [&] { return card(QStringLiteral("discoverSection"), QStringLiteral("Recently Added")); }));
    EXPECT_EQ(find(QStringLiteral("storedSection"))->isVisible(), false);

    click(find(QStringLiteral("newMagazineButton")));
    QQuickItem* create = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        create = visible(QStringLiteral("createMagazineButton"));
        return create != nullptr;
    }));
    // There is neither a name nor a criterion yet. The later check, with the name typed in, shows
    // that a name alone is not enough.
    EXPECT_FALSE(create->isEnabled());
    QObject* dialog = findObject(QStringLiteral("createMagazineDialog"));
    // The button can be visible before the dialog has finished opening, so this is waited for
    // separately before anything is clicked.
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    QQuickItem* nameField = find(QStringLiteral("magazineNameField"));
    ASSERT_NE(nameField, nullptr);
    ASSERT_TRUE(waitSettled(nameField)); // the dialog lays its fields out after opening
    click(nameField);
    EXPECT_TRUE(nameField->hasActiveFocus());
    type(QStringLiteral("Soups"));

    EXPECT_FALSE(create->isEnabled()); // no criterion yet
    click(find(QStringLiteral("magazineSearchField")));
    type(QStringLiteral("soup"));
    QQuickItem* badge = find(QStringLiteral("previewCount"));
    // "soup" fits Tomato Soup and Pea Soup but not Toast. Waiting for the badge also ensures that
    // the typed text has taken effect before the button is checked.
    ASSERT_TRUE(waitUntil([&] { return badge->property("text").toString() == u"2 recipes"; }))
        << badge->property("text").toString().toStdString();
    ASSERT_TRUE(create->isEnabled());
    click(create);

    QQuickItem* soups = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        soups = card(QStringLiteral("storedSection"), QStringLiteral("Soups"));
        return soups != nullptr;
    }));
    EXPECT_EQ(soups->property("count").toInt(), 2);
    EXPECT_TRUE(find(QStringLiteral("storedSection"))->isVisible());
    screenshot(QStringLiteral("magazines-page-1200"));
    window->resize(1023, 800);
    screenshot(QStringLiteral("magazines-page-1023"));
    window->resize(1200, 800);
    // The page is laid out again after each resize; clicking before the card has come to rest
    // could miss it.
    ASSERT_TRUE(waitSettled(soups));

    click(soups);
    ASSERT_TRUE(waitForReader());
    EXPECT_EQ(position(), -1);
    QQuickItem* count = visible(QStringLiteral("coverCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->property("text").toString(), u"2 Recipes");
    EXPECT_NE(visible(QStringLiteral("deleteMagazineButton")), nullptr); // a stored magazine
    screenshot(QStringLiteral("reader-cover-1200"));

    QTest::keyClick(window, Qt::Key_Left); // stays on the cover
    EXPECT_EQ(position(), -1);
    // The position changes at once with the key, while the strip slides after it. That is why the
    // position is checked directly but the offset only after waitForTurn().
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(position(), 0);
    ASSERT_TRUE(waitForTurn());
    QQuickItem* strip = find(QStringLiteral("readerStrip"));
    EXPECT_DOUBLE_EQ(strip->property("contentX").toDouble(), strip->width());
    QQuickItem* title = visible(QStringLiteral("recipePageTitle"));
    ASSERT_NE(title, nullptr);
    screenshot(QStringLiteral("reader-page-1200"));
    // Space turns forward just as the right arrow does. With two recipes, position 1 is the last.
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(position(), 1);
    QTest::keyClick(window, Qt::Key_Right); // the last page stays
    EXPECT_EQ(position(), 1);
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(position(), 0);
    ASSERT_TRUE(waitForTurn());

    // Page offsets are multiples of the strip width, so a narrower window must move the strip as
    // well; keeping the old offset would leave it between two pages.
    window->resize(1023, 800);
    // The strip follows the new width and still shows the first page.
    EXPECT_TRUE(waitUntil([&] { return strip->width() <= 1023; }));
    EXPECT_TRUE(waitForTurn());
    EXPECT_DOUBLE_EQ(strip->property("contentX").toDouble(), strip->width());
    screenshot(QStringLiteral("reader-page-1023"));
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_TRUE(waitForTurn());
    screenshot(QStringLiteral("reader-cover-1023"));
    window->resize(1200, 800);

    QTest::keyClick(window, Qt::Key_Escape);
    // Escape does not remove the reader immediately: the loader stays active during the closing
    // slide and is switched off afterwards.
    QObject* loader = findObject(QStringLiteral("readerLoader"));
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->property("active").toBool()); // still sliding out
    ASSERT_TRUE(waitUntil([&] { return !loader->property("active").toBool(); }));
}

TEST_F(MagazinesPage, SixteenRecipesShowTheTextIndicator)
{
    // Sixteen recipes are more than the page dots are used for, so the indicator becomes text.
    // Only Bowl 0 gets images, five of them, for the collage check.
    for (int i = 0; i < 16; ++i)
        add({QStringLiteral("Bowl %1").arg(i),
             {QStringLiteral("Vegan")},
             {QStringLiteral("rice")},
             i == 0 ? 5 : 0});
    QQuickItem* vegan = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        vegan = card(QStringLiteral("discoverSection"), QStringLiteral("Vegan"));
        return vegan != nullptr;
    }));
    EXPECT_EQ(vegan->property("count").toInt(), 16);
    click(vegan);
    ASSERT_TRUE(waitForReader());
    QQuickItem* label = find(QStringLiteral("pageLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(find(QStringLiteral("pageDots"))->isVisible());
    EXPECT_EQ(label->property("text").toString(), u"Cover");
    EXPECT_EQ(visible(QStringLiteral("deleteMagazineButton")), nullptr); // automatic
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(label->property("text").toString(), u"1 / 16");
    ASSERT_TRUE(waitForTurn());
    // "Bowl 0" has five images: the 60 % layout with "+1" on the third small picture.
    QQuickItem* more = nullptr;
    // The place of Bowl 0 in the magazine is not assumed: pages are turned until the extra-image
    // label is visible. The bound ends the loop if it never appears, and the next check then
    // fails.
    for (int page = 0; page < 16 && !(more = visible(QStringLiteral("collageMore"))); ++page) {
        QTest::keyClick(window, Qt::Key_Right);
        ASSERT_TRUE(waitForTurn());
    }
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->property("text").toString(), u"+1");
    QTest::keyClick(window, Qt::Key_Escape);
    // Waits until the first reader is gone; otherwise waitForReader() could be satisfied by the
    // one that is still closing.
    ASSERT_TRUE(waitUntil([&] { return !reader(); }));

    // Twelve recipes (Recently Added): one dot per page.
    click(card(QStringLiteral("discoverSection"), QStringLiteral("Recently Added")));
    ASSERT_TRUE(waitForReader());
    EXPECT_TRUE(find(QStringLiteral("pageDots"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("pageLabel"))->isVisible());
}

TEST_F(MagazinesPage, EmptySmartMagazineAndDeletion)
{
    // One recipe is too few for any automatic magazine and nothing is stored, so the page shows
    // its empty state.
    add({QStringLiteral("Toast")});
    ASSERT_TRUE(waitUntil([&] { return model->property("ready").toBool(); }));
    ASSERT_TRUE(find(QStringLiteral("magazinesEmpty"))->isVisible());
    screenshot(QStringLiteral("magazines-empty-1200"));
    QString id;
    // Calls the model directly, as the dialog is covered elsewhere. Only the search text is a real
    // criterion here, and no recipe contains it.
    QMetaObject::invokeMethod(model, "createSmartMagazine", Q_RETURN_ARG(QString, id),
                              Q_ARG(QString, QStringLiteral("Nothing")),
                              Q_ARG(QString, QStringLiteral("caviar")), Q_ARG(QStringList, {}),
                              Q_ARG(int, 0), Q_ARG(int, 0));
    ASSERT_FALSE(id.isEmpty());
    QQuickItem* nothing = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        nothing = card(QStringLiteral("storedSection"), QStringLiteral("Nothing"));
        return nothing != nullptr;
    }));
    // Unlike automatic magazines, which need three recipes, a stored one is shown even when
    // nothing matches.
    EXPECT_EQ(nothing->property("count").toInt(), 0);
    EXPECT_FALSE(find(QStringLiteral("magazinesEmpty"))->isVisible());

    click(nothing);
    ASSERT_TRUE(waitForReader());
    EXPECT_EQ(visible(QStringLiteral("coverCount"))->property("text").toString(), u"0 Recipes");
    // There is no first recipe to turn to, so the reader has to stay on its cover.
    click(visible(QStringLiteral("startReadingButton")));
    EXPECT_EQ(position(), -1);

    click(visible(QStringLiteral("deleteMagazineButton")));
    QObject* confirm = findObject(QStringLiteral("deleteMagazineDialog"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(waitUntil([&] { return confirm->property("opened").toBool(); }));
    EXPECT_EQ(confirm->property("description").toString(),
              u"Are you sure you want to delete this magazine? This action cannot be undone. The "
              u"recipes themselves will not be deleted.");
    // Passes the answer to the dialog by name instead of clicking its button, and so the test
    // hides the dialog itself on the next line.
    QMetaObject::invokeMethod(confirm, "answered", Q_ARG(bool, true));
    confirm->setProperty("visible", false);
    ASSERT_TRUE(waitUntil(
        [&] { return !card(QStringLiteral("storedSection"), QStringLiteral("Nothing")); }));
    EXPECT_TRUE(find(QStringLiteral("magazinesEmpty"))->isVisible());
}

} // namespace

namespace {

TEST_F(MagazinesPage, PreviewStopsAtAHundredWhileTheMagazineHoldsAll)
{
    for (int i = 0; i < 120; ++i)
        add({QStringLiteral("Soup %1").arg(i), {}, {QStringLiteral("1 leek")}});
    // Both flags are needed before the preview is asked for, and 120 recipes with their
    // ingredients take longer to arrive, hence the longer limit.
    ASSERT_TRUE(waitUntil(
        [&] {
            return model->property("searchReady").toBool() && model->property("ready").toBool();
        },
        20000));
    QVariantMap preview;
    // The preview is asked for again on each try, since its count can still grow while recipes are
    // coming in.
    ASSERT_TRUE(waitUntil([&] {
        QMetaObject::invokeMethod(model, "preview", Q_RETURN_ARG(QVariantMap, preview),
                                  Q_ARG(QString, QStringLiteral("soup")), Q_ARG(QStringList, {}),
                                  Q_ARG(int, 0), Q_ARG(int, 0));
        return preview.value(QStringLiteral("count")).toInt() == 100;
    })) << preview.value(QStringLiteral("count")).toInt();
    EXPECT_EQ(preview.value(QStringLiteral("rows")).toList().size(), 20);
    // The remainder is taken from the capped count: 100 found less 20 listed gives 80, not the 100
    // that all 120 recipes would give.
    EXPECT_EQ(preview.value(QStringLiteral("more")).toInt(), 80);

    QString id;
    QMetaObject::invokeMethod(model, "createSmartMagazine", Q_RETURN_ARG(QString, id),
                              Q_ARG(QString, QStringLiteral("All soups")),
                              Q_ARG(QString, QStringLiteral("soup")), Q_ARG(QStringList, {}),
                              Q_ARG(int, 0), Q_ARG(int, 0));
    ASSERT_FALSE(id.isEmpty());
    QQuickItem* soups = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        soups = card(QStringLiteral("storedSection"), QStringLiteral("All soups"));
        return soups != nullptr;
    }));
    // The limit of a hundred belongs to the preview alone; the stored magazine counts every match.
    EXPECT_EQ(soups->property("count").toInt(), 120);
}

} // namespace
