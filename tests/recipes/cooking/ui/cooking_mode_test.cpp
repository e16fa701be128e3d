// Cooking mode inside the application over a real store: opened with "Cook", driven with
// the keys, timers counted down by hand (the test is the clock) and by the session's own
// ticker at a shortened period, the saved position and the reopening within four hours. With
// PANTREL_SCREENSHOT_DIR set, cooking mode with its panel open and running timers is saved at 1200
// x 800 and 1023 x 800.
#include "frame/core/frame_controller.h"
#include "page_fixture.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/cooking/cooking_position.h"
#include "recipes/cooking/ui/cooking_session.h"
#include "recipes/cooking/ui/tone_player.h"
#include "recipes/operations/recipe_operations.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

using namespace pantrel;
using namespace pantrel::recipes;
using store::Value;

namespace {

// In milliseconds, like the times the saved position is compared with.
constexpr qint64 kHour = 3600 * 1000;

TEST(SavedPosition, IsKeptForFourHoursAndOnlyForItsRecipe)
{
    // Both functions take the time as an argument, so a fixed value replaces the clock and the
    // ages below are exact.
    const qint64 now = 1'800'000'000'000;
    const QString stored = cookingStateText(QStringLiteral("r1"), 3, now - 3 * kHour);
    EXPECT_EQ(lookupSavedStep(stored, QStringLiteral("r1"), now).step, 3);
    EXPECT_FALSE(lookupSavedStep(stored, QStringLiteral("r1"), now).remove);
    EXPECT_FALSE(lookupSavedStep(stored, QStringLiteral("r2"), now).step);
    // A position that belongs to another recipe is not offered, but it is not thrown away either:
    // r1 may still be opened in time.
    EXPECT_FALSE(lookupSavedStep(stored, QStringLiteral("r2"), now).remove);
    // The limit itself still counts: a position exactly the maximum age old is offered, and only
    // an older one is not.
    EXPECT_EQ(
        lookupSavedStep(cookingStateText("r1", 2, now - kCookingStateMaxAgeMs), "r1", now).step, 2);
    // Saved three hours before now and read two hours after it, the position is five hours old.
    const SavedStepLookup old = lookupSavedStep(stored, QStringLiteral("r1"), now + 2 * kHour);
    EXPECT_FALSE(old.step);
    EXPECT_TRUE(old.remove);
    // Text that cannot be parsed is to be removed, or it would stay in the preferences for good.
    // With nothing stored there is nothing to remove.
    EXPECT_TRUE(lookupSavedStep(QStringLiteral("{not json"), QStringLiteral("r1"), now).remove);
    EXPECT_FALSE(lookupSavedStep(QString(), QStringLiteral("r1"), now).remove);
}

TEST(Tone, IsAHalfSecondSineAt880HzAndGain03)
{
    // Half a second at 44100 samples a second is 22050 samples of two bytes each.
    const QByteArray bytes = toneSamples(44100);
    ASSERT_EQ(bytes.size(), 22050 * 2);
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    int peak = 0;
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it.
    for (int i = 1; i < 22050; ++i) {
        peak = std::max(peak, std::abs(int(samples[i])));
        // Counts a crossing when two neighbours differ in sign; zero counts as positive, so
        // touching it from above adds nothing.
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    // 0.3 * 32767 is about 9830. The margin allows for samples that fall just beside the top of
    // the wave.
    EXPECT_NEAR(peak, 0.3 * 32767, 20);
    EXPECT_NEAR(crossings, 880, 3); // two per period over half a second
}

// Helpers build on one another: makeRecipe stores a recipe, openRecipe shows it, and cook goes on
// into cooking mode with the clock stopped. Helpers that use ASSERT_TRUE return void, as the macro
// requires.
class CookingMode : public test::PageFixture {
protected:
    void SetUp() override { start(QStringLiteral("/recipes")); }

    // Creates the row first, because the fields and the ingredient lines are both stored under its
    // id. Null servings are written as an empty value, not as empty text.
    QString makeRecipe(const QString& title, const QString& servings, const QString& method,
                       const QStringList& lines)
    {
        const QString id = createRecipe(*store);
        updateRecipe(*store, id,
                     {{"title", Value(title)},
                      {"servings", servings.isNull() ? Value() : Value(servings)},
                      {"method", Value(method)}});
        // The lines are reported as saved through a callback. Waiting for it means the recipe is
        // complete before a test opens it.
        bool saved = false;
        saveIngredientLines(*store, id, lines, [&] { saved = true; });
        EXPECT_TRUE(waitUntil([&] { return saved; }));
        return id;
    }

    // The tests count on this recipe's details: five steps, six ingredient lines, a number in the
    // servings, and durations in each step but the third. Changing the text shifts link names such
    // as "timer:3:0" and the expected times.
    QString soup()
    {
        return makeRecipe(
            QStringLiteral("Green Pea Soup"), QStringLiteral("Serves 4"),
            QStringLiteral(
                "<ol><li>Melt the butter in a large saucepan and soften the onion for 5 to 8 "
                "minutes.</li><li>Add the peas and the stock; simmer for 25 to 30 minutes.</li>"
                "<li>Blend until smooth, then season with salt.</li><li>Stir in the cream and "
                "warm through for 1 hour and 15 minutes on the lowest heat.</li>"
                "<li>Rest for 30 seconds and serve.</li></ol>"),
            {"2 tbsp butter", "1 onion, chopped", "500 g frozen peas", "1 l vegetable stock",
             "100 ml cream", "Salt, to taste"});
    }

    // Opens the recipe through the router, as a link would. An enabled "Cook" button shows that
    // the recipe has loaded.
    void openRecipe(const QString& id)
    {
        router().setQueryValue(QStringLiteral("recipeId"), id);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* cook = item("cookButton");
            return cook && cook->isEnabled();
        }));
        // A click aimed at a button that is still sliding could miss it.
        ASSERT_TRUE(waitSettled(item("recipePanelSheet"))); // the slide-in
    }

    // Waits until the loader has dropped the panel. Otherwise the next openRecipe could find the
    // old panel's enabled button and carry on too early.
    bool recipePanelGone()
    {
        return waitUntil([&] {
            QObject* loader = object(QStringLiteral("recipePanelLoader"));
            return loader && !loader->property("active").toBool();
        });
    }

    // Looked up on each call instead of being kept, since the session may not exist until cooking
    // mode has been entered.
    CookingSession* session() { return object<CookingSession>(QStringLiteral("cookingSession")); }

    QObject* cookingMode() { return object(QStringLiteral("cookingMode")); }

    bool cookingOpen()
    {
        QObject* mode = cookingMode();
        return mode && mode->property("opened").toBool();
    }

    // Waits for the session's data and then for the mode to be fully open, because keys and clicks
    // need both.
    void cook(const QString& id)
    {
        openRecipe(id);
        click("cookButton");
        ASSERT_TRUE(waitUntil([&] { return session() && session()->isReady(); }));
        ASSERT_TRUE(waitUntil([&] { return cookingOpen(); }));
        // From here on timers move only when a test calls tick(), so a slow machine cannot change
        // the expected times.
        session()->setAutoTick(false);
    }

    // Reads the stored preference itself, not the session, so it proves what would outlast a
    // restart. A missing entry parses to an empty object, whose recipe id does not match, and
    // gives nullopt just like another recipe's entry.
    std::optional<int> savedStep(const QString& id)
    {
        const QJsonObject o =
            QJsonDocument::fromJson(prefs.value(QString::fromLatin1(kCookingStateKey)).toUtf8())
                .object();
        if (o.value(QStringLiteral("recipeId")).toString() != id)
            return std::nullopt;
        return o.value(QStringLiteral("stepIndex")).toInt();
    }

    // The badge of the step the list has come to rest on.
    QString badge()
    {
        // The two texts in angle brackets stand in for a missing view or badge, so a failed
        // comparison says which one was absent.
        QQuickItem* view = item("stepView");
        if (!view)
            return QStringLiteral("<no steps>");
        (void)waitUntil([&] { return !view->property("moving").toBool(); });
        // The search starts at the current item, so the badge of a neighbouring step cannot be
        // picked up by mistake.
        auto* current = view->property("currentItem").value<QQuickItem*>();
        QQuickItem* badge =
            current ? findItem(current,
                               [](QQuickItem* it) {
                                   return it->objectName() == QStringLiteral("stepBadge");
                               })
                    : nullptr;
        return badge ? badge->property("text").toString() : QStringLiteral("<no badge>");
    }
};

TEST_F(CookingMode, CookOpensAtTheFirstStepAndTheKeysMoveOpenThePanelAndClose)
{
    const QString id = soup();
    cook(id);
    CookingSession* s = session();
    EXPECT_EQ(s->stepCount(), 5);
    EXPECT_EQ(s->currentStep(), 0);
    // The position is stored on opening already, before any key is pressed.
    EXPECT_EQ(savedStep(id), 0);
    EXPECT_FALSE(s->isPanelOpen());
    EXPECT_FALSE(item("previousStepButton")->isEnabled());

    key(Qt::Key_Right);
    EXPECT_EQ(s->currentStep(), 1);
    EXPECT_EQ(savedStep(id), 1);
    // Space moves on just as the right arrow does.
    key(Qt::Key_Space);
    EXPECT_EQ(s->currentStep(), 2);
    key(Qt::Key_Left);
    EXPECT_EQ(s->currentStep(), 1);
    EXPECT_EQ(savedStep(id), 1);
    EXPECT_TRUE(waitUntil([&] { return badge() == QStringLiteral("Step 2 of 5"); }))
        << badge().toStdString();

    key(Qt::Key_I);
    EXPECT_TRUE(s->isPanelOpen());
    EXPECT_NE(item("ingredientPanel"), nullptr);
    key(Qt::Key_I, Qt::ShiftModifier);
    EXPECT_FALSE(s->isPanelOpen());

    // The last step offers "Done", which closes and forgets the position.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Right);
    // From index 1, three presses reach the last step at index 4. The other three change nothing:
    // the arrow neither runs past the end nor triggers "Done".
    EXPECT_EQ(s->currentStep(), 4);
    EXPECT_EQ(text("nextStepButton"), QStringLiteral("Done"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !cookingOpen(); }));
    // Leaving on purpose clears the position, so the recipe will not reopen in cooking mode by
    // itself.
    EXPECT_FALSE(prefs.contains(QString::fromLatin1(kCookingStateKey)));
    // The recipe view is still there; Escape now closes it.
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), id);
}

TEST_F(CookingMode, TimersStartFromChipsCountDownTogetherAndRingAtZero)
{
    const QString id = soup();
    cook(id);
    CookingSession* s = session();
    s->goTo(1);
    // The link names the step and then the timer within it, both counted from 0.
    s->activateLink(QStringLiteral("timer:1:0")); // "25 to 30 minutes"
    ASSERT_EQ(s->timers().size(), 1);
    QVariantMap t = s->timers().first().toMap();
    EXPECT_EQ(t.value("label").toString(), QStringLiteral("25 to 30 minutes"));
    // The range starts from its lower end, 25 * 60 seconds.
    EXPECT_EQ(t.value("remaining").toString(), QStringLiteral("25:00"));
    EXPECT_NE(item("timerBar"), nullptr);

    s->goTo(3);
    s->activateLink(QStringLiteral("timer:3:0")); // "1 hour and 15 minutes"
    s->goTo(4);
    // Started directly, without a chip, to keep the returned id for dismissing it later.
    const QString shortId = s->startTimer(QStringLiteral("30 seconds"), 30);
    // One tick is one second for each running timer. After sixty, the first two have lost a
    // minute, while the third ended at the thirtieth and stays at zero.
    for (int i = 0; i < 60; ++i)
        s->tick();
    QVariantList timers = s->timers();
    EXPECT_EQ(timers[0].toMap().value("remaining").toString(), QStringLiteral("24:00"));
    EXPECT_EQ(timers[1].toMap().value("remaining").toString(), QStringLiteral("1:14:00"));
    EXPECT_EQ(timers[1].toMap().value("label").toString(), QStringLiteral("1 hour and 15 minutes"));
    EXPECT_TRUE(timers[2].toMap().value("isFinished").toBool());
    EXPECT_EQ(timers[2].toMap().value("remaining").toString(), QStringLiteral("00:00"));
    // The tone belongs to the moment a timer ends; the thirty ticks after it add none.
    EXPECT_EQ(s->tonesPlayed(), 1);

    // Pause holds a timer; reset brings it back to full time, running.
    const QString first = timers[0].toMap().value("id").toString();
    s->toggleTimer(first);
    // These ten ticks pass for the second timer only, which matters for its expected time further
    // down.
    for (int i = 0; i < 10; ++i)
        s->tick();
    EXPECT_EQ(s->timers()[0].toMap().value("remaining").toString(), QStringLiteral("24:00"));
    EXPECT_FALSE(s->timers()[0].toMap().value("isRunning").toBool());
    // The timer was paused when it was reset, so this also shows that a reset starts it again.
    s->resetTimer(first);
    EXPECT_EQ(s->timers()[0].toMap().value("remaining").toString(), QStringLiteral("25:00"));
    EXPECT_TRUE(s->timers()[0].toMap().value("isRunning").toBool());
    s->dismissTimer(shortId);
    EXPECT_EQ(s->timers().size(), 2);

    // The session's own ticker: one clock for all timers, once a second. Shortened here, and
    // stopped from its second tick, so exactly two seconds pass for every running timer.
    EXPECT_EQ(s->tickInterval(), 1000);
    // Shortens only the real delay between ticks; each one still takes a whole second off the
    // timers.
    s->setTickInterval(5);
    int ticks = 0;
    // The handler stops the ticker from inside the second change, before a third tick can be
    // delivered.
    const QMetaObject::Connection counting =
        QObject::connect(s, &CookingSession::timersChanged, s, [&] {
            if (++ticks == 2)
                s->setAutoTick(false);
        });
    s->setAutoTick(true);
    ASSERT_TRUE(waitUntil([&] { return !s->autoTick(); }));
    // The handler refers to the local counter, and the changes made further down must not reach
    // it.
    QObject::disconnect(counting);
    EXPECT_EQ(ticks, 2);
    // Reset to 25:00 and then two ticks of the session's own clock.
    EXPECT_EQ(s->timers()[0].toMap().value("remaining").toString(), QStringLiteral("24:58"));
    // The second timer ran on while the first was paused: 60 + 10 + 2 seconds.
    EXPECT_EQ(s->timers()[1].toMap().value("remaining").toString(), QStringLiteral("1:13:48"));

    // The ingredient panel in method order, with one line ticked off from its chip.
    s->setPanelOpen(true);
    const QVariantList lines = s->panelLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].toMap().value("text").toString(), QStringLiteral("2 tbsp butter"));
    EXPECT_EQ(lines[1].toMap().value("text").toString(), QStringLiteral("1 onion, chopped"));
    // A mention link carries the ingredient line's id, and following it ticks that line off.
    s->activateLink(QStringLiteral("mention:") + lines[0].toMap().value("id").toString());
    EXPECT_EQ(s->tickedCount(), 1);
    EXPECT_EQ(text("tickedCount"), QStringLiteral("1/6 done"));
    // Two steps up from 4 give 6 servings, a factor of 1.5, so 2 tbsp become 3.
    s->increaseServings();
    s->increaseServings();
    EXPECT_EQ(text("servingsBadge"), QStringLiteral("4x → 6x"));
    // A scaled line is put together anew from its parts, which is why the name now has a capital;
    // at the original servings the line reads as it was typed.
    EXPECT_EQ(s->panelLines()[0].toMap().value("text").toString(), QStringLiteral("3 tbsp Butter"));
    s->goTo(1);
    // Other servings on a later step stay on that step.
    s->decreaseServings();
    EXPECT_EQ(s->currentStep(), 1);
    // Checks the visible list as well as the session: new amounts change the steps' text, and the
    // list must not jump back to the start.
    EXPECT_TRUE(badge().startsWith(QStringLiteral("Step 2 of"))) << badge().toStdString();
    // Back to 6, so the pictures show scaled amounts.
    s->increaseServings();
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("cooking-panel-%1").arg(width));
    }
    s->setPanelOpen(false);
    screenshot(QStringLiteral("cooking-steps-1200"));
    window->resize(1200, 800);
}

// A timer chip's icon and phrase wrap as one: at no width does a line end between them.
TEST_F(CookingMode, ATimerChipNeverBreaksBetweenItsIconAndItsPhrase)
{
    cook(soup());
    // The same HTML the session hands to the step view, laid out here without a window so that
    // many widths can be tried quickly.
    const QString html = session()->steps().at(1).toMap().value("html").toString();
    // The spaces inside the phrase are no-break spaces, which keeps the phrase itself on one line;
    // a search with plain spaces would not find it.
    const QString phrase = QStringLiteral("25\u00a0to\u00a030\u00a0minutes");
    // Steps of 4 pixels move the line end across the chip little by little, so some widths would
    // part the icon from the phrase if a break were allowed there.
    for (int width = 400; width <= 900; width += 4) {
        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(32); // the step text's size in a wide window
        document.setDefaultFont(font);
        document.setHtml(html);
        document.setTextWidth(width);
        (void)document.size(); // lays the text out
        const QTextBlock block = document.begin();
        const QString text = block.text();
        // QTextDocument holds an inline image as this single placeholder character, which makes it
        // the icon's position in the text.
        const qsizetype icon = text.indexOf(QChar::ObjectReplacementCharacter);
        const qsizetype start = text.indexOf(phrase);
        // indexOf gives -1 when nothing is found, and the line lookups below need real positions.
        ASSERT_GE(icon, 0);
        ASSERT_GE(start, 0) << text.toStdString();
        const QTextLine iconLine = block.layout()->lineForTextPosition(int(icon));
        const QTextLine phraseLine = block.layout()->lineForTextPosition(int(start));
        EXPECT_EQ(iconLine.lineNumber(), phraseLine.lineNumber()) << "at width " << width;
    }
}

TEST_F(CookingMode, ARecipeWithoutANumberOfServingsHasNoServingsControl)
{
    const QString id =
        makeRecipe(QStringLiteral("Toast"), QStringLiteral("a few people"),
                   QStringLiteral("<p>Toast the bread.</p>"), {"2 slices bread", "1 tbsp butter"});
    cook(id);
    CookingSession* s = session();
    // "a few people" holds no number to scale from.
    EXPECT_FALSE(s->isScalable());
    s->setPanelOpen(true);
    ASSERT_TRUE(waitForItem("ingredientPanel"));
    EXPECT_EQ(item("servingsControl"), nullptr);
    // Without a base number the call must leave the amounts alone, even though it is made past the
    // missing control.
    s->increaseServings();
    EXPECT_EQ(s->panelLines()[0].toMap().value("text").toString(),
              QStringLiteral("2 slices bread"));
    // One step: no dots; its only step is the last.
    EXPECT_EQ(item("stepDots"), nullptr);
    EXPECT_EQ(text("nextStepButton"), QStringLiteral("Done"));
}

TEST_F(CookingMode, AMethodWithoutStepsSaysSo)
{
    // An empty method and no ingredient lines; the servings do have a number, so only the steps
    // are lacking.
    const QString id = makeRecipe(QStringLiteral("Mystery"), QStringLiteral("2"), QString(), {});
    cook(id);
    // The mode still opens and shows a notice in place of the list, and it can be left in the
    // usual way.
    EXPECT_NE(item("noSteps"), nullptr);
    click("exitCookingButton");
    EXPECT_TRUE(waitUntil([&] { return !cookingOpen(); }));
}

TEST_F(CookingMode, ThreeHoursAfterQuittingTheRecipeReopensAtItsStepAndFiveHoursDoNot)
{
    const QString id = soup();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Writing the preference by hand takes the place of an earlier run that ended three hours ago.
    prefs.insert(QString::fromLatin1(kCookingStateKey), cookingStateText(id, 3, now - 3 * kHour));
    // Nothing clicks "Cook" here: showing the recipe is enough for cooking mode to open.
    openRecipe(id);
    ASSERT_TRUE(waitUntil([&] { return cookingOpen() && session()->isReady(); }));
    // The index counts from 0 and the badge from 1, so 3 is shown as "Step 4".
    EXPECT_EQ(session()->currentStep(), 3);
    EXPECT_TRUE(waitUntil([&] { return badge() == QStringLiteral("Step 4 of 5"); }))
        << badge().toStdString();
    // Written again on opening, with a fresh time.
    EXPECT_EQ(savedStep(id), 3);
    click("exitCookingButton");
    EXPECT_TRUE(waitUntil([&] { return !cookingOpen(); }));
    EXPECT_FALSE(prefs.contains(QString::fromLatin1(kCookingStateKey)));

    // Five hours: the normal view, and the old position is gone. The view decides when its
    // recipe is ready, which openRecipe waits for.
    router().setQueryValue(QStringLiteral("recipeId"), QString());
    // The same recipe is opened again, so the old panel has to be gone first.
    ASSERT_TRUE(recipePanelGone());
    // Needed again because leaving cooking mode removed the entry; at five hours it is past the
    // limit.
    prefs.insert(QString::fromLatin1(kCookingStateKey), cookingStateText(id, 3, now - 5 * kHour));
    openRecipe(id);
    EXPECT_FALSE(prefs.contains(QString::fromLatin1(kCookingStateKey)));
    EXPECT_FALSE(cookingOpen());
}

TEST_F(CookingMode, AddRecipePutsTheFocusOnTheNewTitleWithItsTextSelected)
{
    interface->frame().addRecipe();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* title = item("titleField");
        return title && title->hasActiveFocus();
    }));
    // Nothing is clicked or cleared first. The typed text can only end up as the whole title if
    // the field has the focus and its old text is selected.
    type(QStringLiteral("Pea Soup"));
    EXPECT_EQ(text("titleField"), QStringLiteral("Pea Soup"));
}

} // namespace

namespace {

TEST_F(CookingMode, OpeningARecipeClosesTheSearchSuggestions)
{
    const QString id = makeRecipe(QStringLiteral("Pea Soup"), QStringLiteral("2"),
                                  QStringLiteral("<p>Cook.</p>"), {"1 cup peas"});
    makeRecipe(QStringLiteral("Pea Risotto"), QStringLiteral("2"), QStringLiteral("<p>Stir.</p>"),
               {"1 cup peas"});
    // Both recipes must be in the catalogue before typing, or the search would have nothing to
    // suggest.
    ASSERT_TRUE(waitForCatalogue(2));
    click("searchField");
    type(QStringLiteral("pea"));
    ASSERT_TRUE(waitForItem("suggestions"));
    // The recipe is opened through the router and not by choosing a suggestion, so the list has to
    // close because of the change of page state alone.
    router().setQueryValue(QStringLiteral("recipeId"), id);
    EXPECT_TRUE(waitForNoItem("suggestions"));
    // Passes when the field is gone as well as when it is there without the focus.
    EXPECT_FALSE(item("searchField") && item("searchField")->hasActiveFocus());
}

} // namespace
