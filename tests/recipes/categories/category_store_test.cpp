// Category operations against a real store.
#include "../catalogue/qt_print.h"
#include "recipes/categories/category_store.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::recipes;

namespace {

TEST(CategoryStore, CreateDeleteTreeAndLinks)
{
    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    store.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));
    CategoryStore categories(store);

    const QString parent = categories.createCategory("Dessert");
    const QString child = categories.createCategory("Cake", parent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return categories.categoryList().size() == 2; }, 10000));
    ASSERT_EQ(categories.categoryTree().size(), 1u);
    EXPECT_EQ(categories.categoryTree()[0].children.size(), 1u);

    // Links only arrive through sync; written here directly as a peer would have.
    const QString recipe =
        store
            .insert("recipes",
                    {{"title", QStringLiteral("Sponge")}, {"method", QString()}, {"rating", 0.0}})
            .value();
    ASSERT_TRUE(store.insert("recipeCategories", {{"recipeId", recipe}, {"categoryId", child}}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return categories.recipesInCategory(child) == QStringList{recipe}; }, 10000));
    EXPECT_TRUE(categories.recipesInCategory(parent).isEmpty());
    EXPECT_TRUE(categories.recipesInCategory(std::nullopt).isEmpty());

    // Deleting the parent moves its child to the top level; the link stays.
    categories.deleteCategory(parent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return categories.categoryList().size() == 1; }, 10000));
    ASSERT_EQ(categories.categoryTree().size(), 1u);
    EXPECT_EQ(categories.categoryTree()[0].id, child);
    EXPECT_EQ(categories.recipesInCategory(child), QStringList{recipe});

    // A refused name (which also drops the rest of that turn's batch) raises the fixed text.
    EXPECT_THROW(categories.createCategory(QString()), CategoryError);
    try {
        categories.createCategory(QString(1001, u'x'));
        ADD_FAILURE() << "a name over 1000 characters is refused";
    } catch (const CategoryError& e) {
        EXPECT_STREQ(e.what(), "Failed to create category");
    }
}

} // namespace
