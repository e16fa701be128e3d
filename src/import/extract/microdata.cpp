// Microdata: schema.org Recipe written as itemtype/itemprop attributes.
#include "import/extract/markup_builder.h"
#include "import/extract/number_text.h"
#include "import/extract/nutrition.h"
#include "import/extract/strategies.h"
#include "import/extract/text_functions.h"

#include <QSet>

namespace pantrel::import::detail {

namespace {

// A view of the elements below one root. The document lists its elements in pre-order, so a
// subtree is one contiguous run of indices and a lookup is a plain scan from m_begin up to, not
// including, m_end. The root lies outside the range. Only a reference to the document is kept, so
// a Scope must not outlive it.
class Scope {
public:
    Scope(const html::Document& doc, int root)
        : m_doc(doc), m_begin(root + 1), m_end(doc.subtreeEnd(root))
    {
    }

    // Indices come back in document order. An element without an itemprop compares unequal, since
    // an empty optional never equals a string.
    std::vector<int> withProperty(const char* property) const
    {
        std::vector<int> found;
        for (int e = m_begin; e < m_end; ++e) {
            if (m_doc.attribute(e, "itemprop") == QLatin1String(property))
                found.push_back(e);
        }
        return found;
    }

    int first(const char* property) const
    {
        for (int e = m_begin; e < m_end; ++e) {
            if (m_doc.attribute(e, "itemprop") == QLatin1String(property))
                return e;
        }
        return -1;
    }

    // The value of the first element with the property. Machine-readable attributes win over the
    // displayed text: an element with content "PT15M" that shows "15 minutes" gives "PT15M". An
    // empty attribute falls through to the next source. No element gives nullopt, but an element
    // without any text gives an empty string, so callers must handle both.
    std::optional<QString> single(const char* property) const
    {
        const int e = first(property);
        if (e < 0)
            return std::nullopt;
        if (auto content = m_doc.attribute(e, "content"); content && !content->isEmpty())
            return *content;
        if (auto datetime = m_doc.attribute(e, "datetime"); datetime && !datetime->isEmpty())
            return *datetime;
        if (auto src = m_doc.attribute(e, "src"); src && !src->isEmpty())
            return *src;
        return html::trimmed(m_doc.textContent(e));
    }

    // Unlike single(), this drops blank values. Repeats stay, so an ingredient listed twice
    // appears twice.
    QStringList multiple(const char* property) const
    {
        QStringList values;
        for (int e : withProperty(property)) {
            const auto content = m_doc.attribute(e, "content");
            const QString value =
                content && !content->isEmpty() ? *content : html::trimmed(m_doc.textContent(e));
            if (!value.isEmpty())
                values << value;
        }
        return values;
    }

private:
    const html::Document& m_doc;
    int m_begin;
    int m_end;
};

// Keeps the first occurrence of each value in its original order; the set only answers whether a
// value was seen. The comparison is case-sensitive, so "Soup" and "soup" both stay.
QStringList distinct(const QStringList& values)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& value : values) {
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            out << value;
        }
    }
    return out;
}

QStringList images(const html::Document& doc, const Scope& scope)
{
    QStringList found;
    for (int e : scope.withProperty("image")) {
        // The break limits each element to one address, taken from the first of these attributes
        // that is present.
        for (const char* name : {"content", "src", "href"}) {
            if (const auto value = doc.attribute(e, name)) {
                found << *value;
                break;
            }
        }
    }
    return distinct(found);
}

QString method(const html::Document& doc, const Scope& scope)
{
    QStringList steps;
    for (int e : scope.withProperty("recipeInstructions")) {
        // A structured step carries its words in nested "text" properties, so one instructions
        // element holding three of them gives three steps. Without any, the element's whole text
        // is a single step.
        const std::vector<int> texts = Scope(doc, e).withProperty("text");
        if (texts.empty()) {
            steps << html::trimmed(doc.textContent(e));
            continue;
        }
        for (int t : texts)
            steps << html::trimmed(doc.textContent(t));
    }
    return markup::stepList(steps);
}

// Zero stands for no usable rating. A value of 4.5 without a bestRating is read against 5 and
// gives 9.
double rating(const html::Document& doc, const Scope& scope)
{
    const int aggregate = scope.first("aggregateRating");
    if (aggregate < 0)
        return 0;
    const Scope inside(doc, aggregate);
    const QString value = inside.single("ratingValue").value_or(QString());
    if (value.isEmpty())
        return 0;
    const auto number = leadingNumber(value);
    // The default of 5 applies only when bestRating is absent; one that is present but holds no
    // number gives 0.
    const auto best = leadingNumber(inside.single("bestRating").value_or(QStringLiteral("5")));
    return number && best ? scaledRating(*number, *best) : 0;
}

// The first nutrition element: its NutritionInformation properties, or else its own text.
std::optional<QString> nutrition(const html::Document& doc, const Scope& scope)
{
    const int element = scope.first("nutrition");
    if (element < 0)
        return std::nullopt;
    const Scope inside(doc, element);
    // The lambda lets nutritionText ask for properties by name without knowing about the document.
    if (auto text = nutritionText([&](const char* property) { return inside.single(property); }))
        return text;
    const auto content = doc.attribute(element, "content");
    return nutritionNote(content && !content->isEmpty() ? *content : doc.textContent(element));
}

// Turns the empty string single() can return into nullopt, so an optional recipe field is either
// absent or has text.
std::optional<QString> nonEmpty(std::optional<QString> value)
{
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ExtractedRecipe> fromMicrodata(const html::Document& doc)
{
    int root = -1;
    // The first element whose itemtype contains "Recipe" becomes the root, and the loop ends
    // there. The substring test accepts both the http and https forms of the schema.org address.
    for (int e = 0; e < doc.elementCount() && root < 0; ++e) {
        if (const auto type = doc.attribute(e, "itemtype");
            type && type->contains(QLatin1String("Recipe")))
            root = e;
    }
    if (root < 0)
        return std::nullopt;
    const Scope scope(doc, root);
    // A title is required: without one the result is nothing, and later recipe elements are not
    // tried.
    const auto title = scope.single("name");
    if (!title || title->isEmpty())
        return std::nullopt;

    ExtractedRecipe recipe;
    recipe.title = *title;
    recipe.description = nonEmpty(scope.single("description"));
    recipe.images = images(doc, scope);
    const auto prep = scope.single("prepTime");
    // performTime is read only when no prepTime element exists.
    recipe.prepTime = text::durationToText(prep ? prep : scope.single("performTime"));
    recipe.cookTime = text::durationToText(scope.single("cookTime"));
    recipe.totalTime = text::durationToText(scope.single("totalTime"));
    recipe.servings = nonEmpty(scope.single("recipeYield"));
    recipe.ingredients = scope.multiple("recipeIngredient");
    // "ingredients" is the older schema.org name, used only when the current one yields no values.
    if (recipe.ingredients.isEmpty())
        recipe.ingredients = scope.multiple("ingredients");
    recipe.instructions = method(doc, scope);
    recipe.rating = rating(doc, scope);
    recipe.nutrition = nutrition(doc, scope);

    QStringList terms = scope.multiple("recipeCategory") + scope.multiple("recipeCuisine");
    // Keywords are one comma-separated text. Blank pieces, as in "soup, ,quick", and terms that
    // repeat a category or cuisine are removed by distinct() below.
    if (const auto keywords = scope.single("keywords")) {
        for (const QString& piece : keywords->split(u','))
            terms << html::trimmed(piece);
    }
    recipe.categories = distinct(terms);
    return recipe;
}

} // namespace pantrel::import::detail
