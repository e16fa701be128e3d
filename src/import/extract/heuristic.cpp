// The fallback for pages without structured data: first heading, Open Graph tags and the
// first lists that look like ingredients and method. Nothing plausible gives nothing: a
// page's menu is not a recipe.
#include "import/extract/markup_builder.h"
#include "import/extract/strategies.h"
#include "import/extract/text_functions.h"
#include "recipes/ingredients/ingredient.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace pantrel::import::detail {

namespace {

bool attributeContains(const html::Document& doc, int e, const char* name,
                       std::initializer_list<const char*> needles)
{
    const auto value = doc.attribute(e, name);
    if (!value)
        return false;
    for (const char* needle : needles) {
        if (value->contains(QLatin1String(needle), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int firstMeta(const html::Document& doc, const char* attribute, const char* value)
{
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (doc.is(e, "meta") && doc.attribute(e, attribute) == QLatin1String(value))
            return e;
    }
    return -1;
}

std::optional<QString> metaContent(const html::Document& doc, const char* attribute,
                                   const char* value)
{
    const int e = firstMeta(doc, attribute, value);
    return e < 0 ? std::nullopt : doc.attribute(e, "content");
}

// document.title: the first title element's text with white space collapsed.
QString documentTitle(const html::Document& doc)
{
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (doc.is(e, "title"))
            return doc.textContent(e).simplified();
    }
    return {};
}

QString title(const html::Document& doc)
{
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (doc.is(e, "h1"))
            return html::trimmed(doc.textContent(e));
    }
    const auto og = metaContent(doc, "property", "og:title");
    return og ? *og : documentTitle(doc);
}

QStringList images(const html::Document& doc)
{
    QStringList out;
    QSet<QString> seen;
    auto add = [&](const QString& value) {
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            out << value;
        }
    };
    add(metaContent(doc, "property", "og:image").value_or(QString()));
    // An img counts when an article or a "recipe" classed element encloses it; the walk
    // remembers where the nearest such enclosing element ends.
    int insideUntil = -1;
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (e >= insideUntil &&
            (doc.is(e, "article") || attributeContains(doc, e, "class", {"recipe"})))
            insideUntil = doc.subtreeEnd(e);
        if (e < insideUntil && doc.is(e, "img"))
            add(doc.attribute(e, "src").value_or(QString()));
    }
    return out;
}

struct ListItem {
    QString text;
    bool link; // most of its text is the text of links
};

std::vector<ListItem> listItems(const html::Document& doc, int container)
{
    std::vector<ListItem> items;
    for (int li = container + 1; li < doc.subtreeEnd(container); ++li) {
        if (!doc.is(li, "li"))
            continue;
        const QString line = html::trimmed(doc.textContent(li));
        if (line.isEmpty() || line.size() >= 200)
            continue;
        qsizetype linked = 0;
        for (int a = li + 1; a < doc.subtreeEnd(li); ++a) {
            if (doc.is(a, "a")) {
                linked += html::trimmed(doc.textContent(a)).size();
                a = doc.subtreeEnd(a) - 1;
            }
        }
        items.push_back({line, linked * 2 > line.size()});
    }
    return items;
}

// Navigation is not an ingredient list: a list whose items are mostly links, or one of
// single words of which none has an amount or a unit.
bool plausibleIngredients(const std::vector<ListItem>& items)
{
    if (items.empty())
        return false;
    const auto links =
        std::count_if(items.begin(), items.end(), [](const ListItem& item) { return item.link; });
    if (links * 2 > qsizetype(items.size()))
        return false;
    const bool singleWords = std::all_of(items.begin(), items.end(), [](const ListItem& item) {
        return std::none_of(item.text.begin(), item.text.end(),
                            [](QChar c) { return c.isSpace(); });
    });
    if (!singleWords)
        return true;
    return std::any_of(items.begin(), items.end(), [](const ListItem& item) {
        const recipes::ParsedIngredient parsed = recipes::parseIngredient(item.text);
        return parsed.quantity || parsed.unit;
    });
}

// A class or id word (parts split at anything but letters) naming a menu.
bool namesNavigation(const std::optional<QString>& value)
{
    if (!value)
        return false;
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z]+"));
    for (const QString& word : value->split(separators, Qt::SkipEmptyParts)) {
        const QString lower = word.toLower();
        if (lower == u"nav" || lower == u"navbar" || lower == u"navigation" || lower == u"menu" ||
            lower == u"breadcrumb" || lower == u"breadcrumbs")
            return true;
    }
    return false;
}

bool isNavigation(const html::Document& doc, int e)
{
    return doc.is(e, "nav") || doc.is(e, "header") || doc.is(e, "footer") ||
           doc.attribute(e, "role") == QLatin1String("navigation") ||
           namesNavigation(doc.attribute(e, "class")) || namesNavigation(doc.attribute(e, "id"));
}

// The first candidate (an element whose class or id names ingredients, or a ul) outside the
// page's menus whose items look like ingredients.
QStringList ingredients(const html::Document& doc)
{
    int navigationUntil = -1;
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (e >= navigationUntil && isNavigation(doc, e))
            navigationUntil = doc.subtreeEnd(e);
        if (e < navigationUntil)
            continue;
        if (!(attributeContains(doc, e, "class", {"ingredient"}) ||
              attributeContains(doc, e, "id", {"ingredient"}) || doc.is(e, "ul")))
            continue;
        const std::vector<ListItem> items = listItems(doc, e);
        if (!plausibleIngredients(items))
            continue;
        QStringList out;
        for (const ListItem& item : items)
            out << item.text;
        return out;
    }
    return {};
}

QString method(const html::Document& doc)
{
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (!attributeContains(doc, e, "class", {"instruction", "direction", "method", "steps"}))
            continue;
        QStringList steps;
        bool anyEntry = false;
        for (int inner = e + 1; inner < doc.subtreeEnd(e); ++inner) {
            if (doc.is(inner, "li") || doc.is(inner, "p")) {
                anyEntry = true;
                steps << html::trimmed(doc.textContent(inner));
            }
        }
        if (anyEntry) {
            const QString list = markup::stepList(steps);
            return list.isEmpty() ? QStringLiteral("<ol></ol>") : list;
        }
        return markup::paragraphs(html::trimmed(doc.textContent(e)));
    }
    return {};
}

} // namespace

std::optional<ExtractedRecipe> fromPageStructure(const html::Document& doc)
{
    ExtractedRecipe recipe;
    recipe.title = title(doc);
    if (recipe.title.isEmpty())
        return std::nullopt;
    recipe.ingredients = ingredients(doc);
    recipe.instructions = method(doc);
    if (recipe.ingredients.isEmpty() && recipe.instructions.isEmpty())
        return std::nullopt;
    auto description = metaContent(doc, "property", "og:description");
    if (!description)
        description = metaContent(doc, "name", "description");
    if (description && !description->isEmpty())
        recipe.description = *description;
    recipe.images = images(doc);
    return recipe;
}

} // namespace pantrel::import::detail
