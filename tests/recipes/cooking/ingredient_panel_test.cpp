/*
 * Checks the ingredient panel shown while cooking: the order of its lines and the scaling by
 * servings. `ingredientPanelOrder` returns positions in the stored list, sorted by first use in
 * the method, while `ServingsControl` reads a base number from text and rewrites lines by the
 * ratio of chosen to base.
 */
#include "recipes/cooking/ingredient_panel.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

TEST(IngredientPanel, OrdersLinesByFirstUseInTheMethod)
{
    const QString method = QStringLiteral("<ol><li>Fry the <b>onion</b> in oil.</li><li>Add the "
                                          "chopped tomatoes and Garlic.</li></ol>");
    const QStringList names = {
        QStringLiteral("Garlic"),    QStringLiteral("Salt"),  QStringLiteral("Cherry tomatoes"),
        QStringLiteral("Olive oil"), QStringLiteral("Onion"), QStringLiteral("X"),
        QStringLiteral("")};
    // Onion (name), Olive oil (word "oil"), Cherry tomatoes (word "tomatoes"), Garlic; then
    // the unmatched and one-letter names in stored order.
    EXPECT_EQ(ingredientPanelOrder(method, names), (QList<int>{4, 3, 2, 0, 1, 5, 6}));
}

TEST(IngredientPanel, TagsBecomeSpaces)
{
    const QStringList names = {QStringLiteral("Red onion"), QStringLiteral("Bread")};
    // Without a space for each tag the text would run together as "breadredonion".
    EXPECT_EQ(ingredientPanelOrder(QStringLiteral("<p>Toast bread</p><p>red<br>onion</p>"), names),
              (QList<int>{1, 0}));
}

TEST(Servings, RatioAndScaledLines)
{
    ServingsControl servings(QStringLiteral("Serves 4-6"));
    ASSERT_TRUE(servings.isScalable());
    // A range starts from its lower number.
    EXPECT_EQ(servings.chosen(), 4);
    EXPECT_EQ(servings.ratio(), 1.0);
    const QString line = QStringLiteral("2 cups all-purpose flour, sifted");
    EXPECT_EQ(servings.displayLine(line), line);
    servings.increase();
    servings.increase();
    // Two steps up from 4 give 6, and 6 / 4 is 1.5, so 2 cups become 3. At ratio 1 the line is
    // returned as typed; otherwise it is rebuilt from its parsed parts.
    EXPECT_EQ(servings.ratio(), 1.5);
    EXPECT_EQ(servings.displayLine(line), QStringLiteral("3 cup All-purpose flour (sifted)"));
    for (int i = 0; i < 10; ++i)
        servings.decrease();
    // Ten steps down from 6 would pass zero, but the count stops at 1.
    EXPECT_EQ(servings.chosen(), 1);
}

TEST(Servings, NoNumberOrZeroIsNotScalable)
{
    // A base of zero could not be divided by, so it is handled like text without a number: the
    // ratio stays 1 and lines are unchanged.
    for (const QString& text : {QStringLiteral("a crowd"), QStringLiteral("0"), QString()}) {
        ServingsControl servings(text);
        EXPECT_FALSE(servings.isScalable());
        servings.increase();
        EXPECT_EQ(servings.ratio(), 1.0);
        EXPECT_EQ(servings.displayLine(QStringLiteral("2 eggs")), QStringLiteral("2 eggs"));
    }
}

} // namespace
