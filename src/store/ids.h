#pragma once
// Row identifiers: 16 random bytes as 22 characters of Base64url without padding.
// Each table has its own identifier kind, so a RecipeId cannot be passed where an
// ImageId is expected; all kinds share the text format.
#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <optional>

namespace pantrel::store {

// A fresh id from the cryptographic random source.
QString newRowId();
// 22 characters whose Base64url decoding re-encodes to the same text.
bool isValidId(const QString& text);
// The 16 bytes an id denotes; nullopt when the id is not valid.
std::optional<QByteArray> idToBytes(const QString& text);
// The id text of 16 bytes (any other length gives an empty text).
QString idFromBytes(const QByteArray& bytes);

template <class Kind> class Id {
public:
    Id() = default;
    explicit Id(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool isValid() const { return isValidId(m_text); }
    friend bool operator==(const Id&, const Id&) = default;
    friend auto operator<=>(const Id& a, const Id& b) { return a.m_text.compare(b.m_text) <=> 0; }

private:
    QString m_text;
};

template <class Kind> size_t qHash(const Id<Kind>& id, size_t seed = 0) noexcept
{
    return qHash(id.text(), seed);
}

// One tag type per table; TableOf<Kind>::name is the table the id points into.
namespace kind {
#define PANTREL_ID_KIND(Kind, name)                                                                \
    struct Kind {                                                                                  \
        static constexpr const char16_t* table = u"" name;                                         \
    };
PANTREL_ID_KIND(Image, "images")
PANTREL_ID_KIND(Recipe, "recipes")
PANTREL_ID_KIND(Ingredient, "ingredients")
PANTREL_ID_KIND(RecipeTag, "recipeTags")
PANTREL_ID_KIND(GroceryList, "groceryLists")
PANTREL_ID_KIND(GroceryItem, "groceryItems")
PANTREL_ID_KIND(IngredientMapping, "ingredientMappings")
PANTREL_ID_KIND(AisleConfig, "aisleConfigs")
PANTREL_ID_KIND(MealPlan, "mealPlans")
PANTREL_ID_KIND(MealPlanItem, "mealPlanItems")
PANTREL_ID_KIND(Menu, "menus")
PANTREL_ID_KIND(MenuItem, "menuItems")
PANTREL_ID_KIND(Collection, "collections")
PANTREL_ID_KIND(CollectionItem, "collectionItems")
PANTREL_ID_KIND(Category, "categories")
PANTREL_ID_KIND(RecipeCategory, "recipeCategories")
PANTREL_ID_KIND(Owner, "")
#undef PANTREL_ID_KIND
} // namespace kind

template <class Kind> QString tableOf()
{
    return QString::fromUtf16(Kind::table);
}

using ImageId = Id<kind::Image>;
using RecipeId = Id<kind::Recipe>;
using IngredientId = Id<kind::Ingredient>;
using RecipeTagId = Id<kind::RecipeTag>;
using GroceryListId = Id<kind::GroceryList>;
using GroceryItemId = Id<kind::GroceryItem>;
using IngredientMappingId = Id<kind::IngredientMapping>;
using AisleConfigId = Id<kind::AisleConfig>;
using MealPlanId = Id<kind::MealPlan>;
using MealPlanItemId = Id<kind::MealPlanItem>;
using MenuId = Id<kind::Menu>;
using MenuItemId = Id<kind::MenuItem>;
using CollectionId = Id<kind::Collection>;
using CollectionItemId = Id<kind::CollectionItem>;
using CategoryId = Id<kind::Category>;
using RecipeCategoryId = Id<kind::RecipeCategory>;
using OwnerId = Id<kind::Owner>;

} // namespace pantrel::store
