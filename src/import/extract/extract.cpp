/*
 * Finds the recipe on a page by trying three strategies in a fixed order, and converts the
 * resulting record to and from JSON. The byte overloads first have the page turned into UTF-8, the
 * text overload encodes directly, and both paths meet in one function that parses the page once
 * and hands the same document to each strategy. The first strategy that yields a recipe wins
 * outright: its gaps are never filled from a later one. The winner then passes one shared
 * cleaning, while a record read from JSON does not.
 */
#include "import/extract/extract.h"

#include "import/extract/clean_text.h"
#include "import/extract/markup_builder.h"
#include "import/extract/strategies.h"
#include "import/html/page_encoding.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace pantrel::import {

namespace markup {

// Blank lines only separate: "a\n\nb" gives two paragraphs. Text without any piece gives an empty
// string, which the page structure strategy counts as no method.
QString paragraphs(const QString& text)
{
    QString out;
    for (const QString& piece : text.split(u'\n', Qt::SkipEmptyParts))
        out += paragraph(piece);
    return out;
}

} // namespace markup

namespace {

// Cleaned, and shaped as one line or several (`shape`); markup without text, such as "<br>",
// or white space alone gives nothing.
std::optional<QString> cleanOptional(const std::optional<QString>& value,
                                     QString (*shape)(QStringView) = singleLineText)
{
    if (!value)
        return std::nullopt;
    // Cleaning must precede shaping, because decoding can uncover new white space: "&amp;nbsp;"
    // becomes a single space, which the shape then trims away, so the field ends up absent.
    const QString clean = shape(cleanText(*value));
    if (clean.isEmpty())
        return std::nullopt;
    return clean;
}

// The texts every strategy reads pass the same cleaning, and leave with the white space they
// will be stored with; the method's texts were cleaned as its markup was built, the
// nutrition's values as its text was put together.
ExtractedRecipe cleaned(ExtractedRecipe recipe)
{
    // A name written as a list is left raw, as insertion refuses such a record anyway.
    if (!recipe.nonTextName) {
        recipe.title = singleLineText(cleanText(recipe.title));
        recipe.description = cleanOptional(recipe.description, multiLineText);
    }
    recipe.prepTime = cleanOptional(recipe.prepTime);
    recipe.cookTime = cleanOptional(recipe.cookTime);
    recipe.totalTime = cleanOptional(recipe.totalTime);
    recipe.servings = cleanOptional(recipe.servings);
    QStringList lines;
    for (const QString& line : std::as_const(recipe.ingredients)) {
        // Lines left empty are dropped, but repeats stay, since one ingredient may be listed
        // twice.
        if (QString clean = singleLineText(cleanText(line)); !clean.isEmpty())
            lines << clean;
    }
    recipe.ingredients = lines;
    // Unlike ingredients, terms lose their repeats: "Dinner, Quick" and "Quick" give Dinner and
    // Quick. The comparison is case-sensitive.
    recipe.categories = cleanTerms(recipe.categories);
    return recipe;
}

std::optional<ExtractedRecipe> extractFromUtf8(const QByteArray& utf8)
{
    if (utf8.trimmed().isEmpty())
        return std::nullopt;
    const html::Document doc(utf8);
    if (doc.refused())
        return std::nullopt;
    try {
        if (auto recipe = detail::fromJsonLd(doc))
            return cleaned(std::move(*recipe));
    } catch (const detail::ShapeError&) {
        // A name that is no text ends the extraction here; microdata and page structure are not
        // tried.
        return std::nullopt;
    }
    if (auto recipe = detail::fromMicrodata(doc))
        return cleaned(std::move(*recipe));
    if (auto recipe = detail::fromPageStructure(doc))
        return cleaned(std::move(*recipe));
    return std::nullopt;
}

} // namespace

std::optional<ExtractedRecipe> extractRecipeFromHtml(const QByteArray& page,
                                                     const QByteArray& transportCharset)
{
    return extractFromUtf8(html::pageToUtf8(page, transportCharset));
}

std::optional<ExtractedRecipe> extractRecipeFromHtml(const QByteArray& page)
{
    return extractRecipeFromHtml(page, QByteArray());
}

std::optional<ExtractedRecipe> extractRecipeFromHtml(const QString& html)
{
    return extractFromUtf8(html.toUtf8()); // already text: no encoding to decide
}

namespace {

QJsonValue optionalText(const std::optional<QString>& value)
{
    // An absent value is written as null, so its key is still present in the object.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<QString> optionalText(const QJsonValue& value)
{
    // Null, a missing key and a number all read as absent, whereas an empty string stays a
    // present, empty value.
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QStringList textList(const QJsonValue& value)
{
    QStringList out;
    // A value that is no array iterates as empty, and ["salt", 5, null] gives just "salt".
    for (const QJsonValue& element : value.toArray()) {
        if (element.isString())
            out << element.toString();
    }
    return out;
}

} // namespace

QJsonObject toJson(const ExtractedRecipe& recipe)
{
    return QJsonObject{
        {QStringLiteral("title"), recipe.title},
        {QStringLiteral("description"), optionalText(recipe.description)},
        {QStringLiteral("images"), QJsonArray::fromStringList(recipe.images)},
        {QStringLiteral("prepTime"), optionalText(recipe.prepTime)},
        {QStringLiteral("cookTime"), optionalText(recipe.cookTime)},
        {QStringLiteral("totalTime"), optionalText(recipe.totalTime)},
        {QStringLiteral("servings"), optionalText(recipe.servings)},
        {QStringLiteral("ingredients"), QJsonArray::fromStringList(recipe.ingredients)},
        {QStringLiteral("instructions"), recipe.instructions},
        {QStringLiteral("categories"), QJsonArray::fromStringList(recipe.categories)},
        {QStringLiteral("rating"), recipe.rating},
        {QStringLiteral("nutrition"), optionalText(recipe.nutrition)},
    };
}

// Every path returns a record, even for an empty object; judging whether it is usable is left to
// the caller.
std::optional<ExtractedRecipe> extractedRecipeFromJson(const QJsonObject& json)
{
    ExtractedRecipe recipe;
    const QJsonValue title = json.value(QStringLiteral("title"));
    // toString() below turns a number or list into an empty title, so the flag is what tells a
    // wrong type from a missing title.
    if (!title.isString() && !title.isUndefined() && !title.isNull())
        recipe.nonTextName = true;
    recipe.title = title.toString();
    const QJsonValue description = json.value(QStringLiteral("description"));
    // Narrower than the title's test: a description that is a number or boolean is merely dropped.
    if (description.isArray() || description.isObject())
        recipe.nonTextName = true;
    recipe.description = optionalText(description);
    recipe.images = textList(json.value(QStringLiteral("images")));
    recipe.prepTime = optionalText(json.value(QStringLiteral("prepTime")));
    recipe.cookTime = optionalText(json.value(QStringLiteral("cookTime")));
    recipe.totalTime = optionalText(json.value(QStringLiteral("totalTime")));
    recipe.servings = optionalText(json.value(QStringLiteral("servings")));
    recipe.ingredients = textList(json.value(QStringLiteral("ingredients")));
    recipe.instructions = json.value(QStringLiteral("instructions")).toString();
    recipe.categories = textList(json.value(QStringLiteral("categories")));
    // A missing rating or one sent as text, such as "8", becomes 0.
    recipe.rating = json.value(QStringLiteral("rating")).toDouble();
    recipe.nutrition = optionalText(json.value(QStringLiteral("nutrition")));
    return recipe;
}

} // namespace pantrel::import
