/*
 * Checks trimRecipeWord against a table of titles. At the front the word goes only with a colon or
 * dash after it, at the end even when joined to the text before. A title made of nothing else
 * keeps it.
 */
#include "recipes/text/recipe_title.h"

#include <gtest/gtest.h>

// Has to stay in the global namespace, where QString lives, so that GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

TEST(TrimRecipeWord, LeadingNeedsSeparatorTrailingDoesNot)
{
    const struct {
        const char* title;
        const char* result;
    } cases[] = {
        {"Recipe: Pancakes", "Pancakes"},
        {"recipe — Stew", "Stew"},
        {"RECIPE – Stew", "Stew"},
        {"Recipe Pancakes", "Recipe Pancakes"},
        {"Easy Pancake Recipe", "Easy Pancake"},
        {"Pancakes - Recipe", "Pancakes"},
        {"Recipe: Soup Recipe", "Soup"},
        {"Recipes: Soup", "Recipes: Soup"},
        {"Best Pancakes recipe!", "Best Pancakes recipe!"},
        {"Pancakesrecipe", "Pancakes"},
        {"Recipe", "Recipe"},
        {"  Recipe:  ", "Recipe:"},
        {"\u00a0Soup\u00a0recipe\u00a0", "Soup"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimRecipeWord(QString::fromUtf8(c.title)), QString::fromUtf8(c.result))
            << c.title;
}

} // namespace
} // namespace pantrel::recipes
