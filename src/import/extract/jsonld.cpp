// JSON-LD: the first schema.org Recipe node among the page's ld+json blocks, wherever the
// block puts it, mapped field by field. Shapes the mapping does not know end the whole
// extraction (ShapeError). Texts are cleaned after mapping, for every strategy alike.
#include "import/extract/markup_builder.h"
#include "import/extract/number_text.h"
#include "import/extract/strategies.h"
#include "import/extract/text_functions.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace pantrel::import::detail {

using Json = nlohmann::ordered_json;

namespace {

QString str(const Json& value)
{
    return QString::fromStdString(value.get_ref<const std::string&>());
}

bool absent(const Json& node, const char* key)
{
    const auto it = node.find(key);
    return it == node.end() || it->is_null();
}

const Json* member(const Json& node, const char* key)
{
    const auto it = node.find(key);
    return it == node.end() || it->is_null() ? nullptr : &*it;
}

// String() of a JSON value as a script would write it, for comparing yield lengths.
QString scriptText(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return str(value);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return numberText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::array: {
        QStringList parts;
        for (const Json& element : value)
            parts << (element.is_null() ? QString() : scriptText(element));
        return parts.join(u',');
    }
    default:
        return QStringLiteral("[object Object]");
    }
}

bool hasType(const Json& node, const char* type)
{
    if (!node.is_object())
        return false;
    const auto it = node.find("@type");
    if (it == node.end())
        return false;
    if (it->is_string())
        return it->get_ref<const std::string&>() == type;
    if (it->is_array()) {
        for (const Json& t : *it) {
            if (t.is_string() && t.get_ref<const std::string&>() == type)
                return true;
        }
    }
    return false;
}

bool isRecipeNode(const Json& node)
{
    return hasType(node, "Recipe");
}

std::optional<QString> textField(const Json& node, const char* key, bool& nonText)
{
    const Json* value = member(node, key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return str(*value);
    if (value->is_boolean() && !value->get<bool>()) // false says "none", like null
        return std::nullopt;
    if (value->is_array()) { // passed on; insertion refuses it
        nonText = true;
        return scriptText(*value);
    }
    throw ShapeError(std::string(key) + " is not text");
}

std::optional<QString> timeField(const Json& node, const char* key)
{
    const Json* value = member(node, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw ShapeError(std::string(key) + " is not text");
    return text::durationToText(str(*value));
}

QStringList images(const Json& node)
{
    const Json* image = member(node, "image");
    QStringList out;
    if (!image)
        return out;
    auto url = [](const Json& object) -> QString {
        const auto it = object.find("url");
        return it != object.end() && it->is_string() ? str(*it) : QString();
    };
    if (image->is_string()) {
        out << str(*image);
    } else if (image->is_array()) {
        for (const Json& element : *image) {
            if (element.is_string())
                out << str(element);
            else if (element.is_object() && !url(element).isEmpty())
                out << url(element);
        }
    } else if (image->is_object() && !url(*image).isEmpty()) {
        out << url(*image);
    }
    return out;
}

std::optional<QString> servings(const Json& node)
{
    const Json* yield = member(node, "recipeYield");
    if (!yield)
        return std::nullopt;
    QString text;
    if (yield->is_array()) {
        qsizetype longest = -1;
        for (const Json& element : *yield) {
            const QString candidate = scriptText(element);
            if (candidate.size() > longest) {
                longest = candidate.size();
                text = candidate;
            }
        }
        text = html::trimmed(text);
    } else if (yield->is_number()) {
        text = numberText(yield->get<double>());
    } else if (yield->is_string()) {
        text = html::trimmed(str(*yield));
    }
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QStringList ingredients(const Json& node)
{
    QStringList out;
    const Json* list = member(node, "recipeIngredient");
    if (!list)
        return out;
    if (list->is_string()) { // one text: a line per line break
        static const QRegularExpression lineBreak(QStringLiteral("\\r\\n?|\\n"));
        for (const QString& line : str(*list).split(lineBreak)) {
            if (!html::trimmed(line).isEmpty())
                out << line;
        }
        return out;
    }
    if (!list->is_array())
        throw ShapeError("recipeIngredient is not a list");
    for (const Json& element : *list) {
        if (!element.is_string())
            throw ShapeError("recipeIngredient holds a value that is not text");
        out << str(element);
    }
    return out;
}

void collectTerms(const Json& node, const char* key, QStringList& terms)
{
    const Json* value = member(node, key);
    if (!value)
        return;
    if (value->is_string()) {
        terms << str(*value);
        return;
    }
    if (!value->is_array())
        throw ShapeError(std::string(key) + " is neither text nor a list");
    for (const Json& element : *value) {
        if (!element.is_string())
            throw ShapeError(std::string(key) + " holds a value that is not text");
        terms << str(element);
    }
}

// Raw terms; splitting at commas, cleaning and removing repeats follow for every strategy.
QStringList categories(const Json& node)
{
    QStringList terms;
    collectTerms(node, "recipeCategory", terms);
    collectTerms(node, "recipeCuisine", terms);
    collectTerms(node, "keywords", terms);
    return terms;
}

double rating(const Json& node)
{
    const Json* aggregate = member(node, "aggregateRating");
    if (!aggregate || !aggregate->is_object())
        return 0;
    auto number = [](const Json* value) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        if (value->is_number())
            return value->get<double>();
        if (value->is_string())
            return leadingNumber(str(*value));
        return std::nullopt;
    };
    const auto value = number(member(*aggregate, "ratingValue"));
    if (!value)
        return 0;
    const Json* bestValue = member(*aggregate, "bestRating");
    const auto best = bestValue ? number(bestValue) : std::optional<double>(5);
    return best ? scaledRating(*value, *best) : 0;
}

// The step's own text; the markup builder cleans and escapes it.
QString stepText(const Json& element)
{
    if (element.is_null())
        throw ShapeError("a step is null");
    if (element.is_string())
        return html::trimmed(str(element));
    if (element.is_object()) {
        for (const char* key : {"text", "name"}) {
            const auto it = element.find(key);
            if (it != element.end() && !it->is_null())
                return it->is_string() ? html::trimmed(str(*it)) : QString();
        }
    }
    return {};
}

QString stepList(const Json& elements)
{
    QStringList steps;
    for (const Json& element : elements)
        steps << stepText(element);
    return markup::stepList(steps);
}

QString method(const Json& node)
{
    const Json* value = member(node, "recipeInstructions");
    if (!value)
        return {};
    if (value->is_string()) {
        const QString text = html::trimmed(str(*value));
        static const QRegularExpression tag(QStringLiteral("<[A-Za-z][\\s\\S]*>"));
        if (text.contains(tag))
            return text;
        return markup::paragraphs(text);
    }
    if (!value->is_array())
        return {};
    const bool sectioned = std::any_of(value->begin(), value->end(), [](const Json& element) {
        return hasType(element, "HowToSection");
    });
    if (!sectioned)
        return stepList(*value);
    QString out;
    for (const Json& element : *value) {
        if (hasType(element, "HowToSection")) {
            const auto name = element.find("name");
            if (name != element.end() && name->is_string() &&
                !name->get_ref<const std::string&>().empty())
                out += markup::heading(str(*name));
            const Json* items = member(element, "itemListElement");
            if (items && !items->is_array())
                throw ShapeError("itemListElement is not a list");
            if (items)
                out += stepList(*items);
        } else if (element.is_null()) {
            throw ShapeError("a step is null");
        } else if (hasType(element, "HowToStep") || element.is_string()) {
            out += stepList(Json::array({element}));
        }
    }
    return out;
}

ExtractedRecipe mapRecipe(const Json& node)
{
    ExtractedRecipe recipe;
    bool nonText = false;
    const auto name = textField(node, "name", nonText);
    recipe.title = name ? *name : QStringLiteral("Untitled Recipe");
    bool nonTextDescription = false;
    const auto description = textField(node, "description", nonTextDescription);
    if (description && !description->isEmpty())
        recipe.description = *description;
    recipe.nonTextName = nonText || nonTextDescription;
    recipe.images = images(node);
    recipe.prepTime =
        absent(node, "prepTime") ? timeField(node, "performTime") : timeField(node, "prepTime");
    recipe.cookTime = timeField(node, "cookTime");
    recipe.totalTime = timeField(node, "totalTime");
    recipe.servings = servings(node);
    recipe.ingredients = ingredients(node);
    recipe.instructions = method(node);
    recipe.categories = categories(node);
    recipe.rating = rating(node);
    return recipe;
}

} // namespace

namespace {

// Templates that paste text into a JSON string often leave its line breaks and tabs raw,
// which strict JSON refuses; escaped, the block reads as the site meant it.
std::string withEscapedControls(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString && !escaped && static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
            continue;
        }
        out += c;
        if (escaped)
            escaped = false;
        else if (inString && c == '\\')
            escaped = true;
        else if (c == '"')
            inString = !inString;
    }
    return out;
}

// The block's top-level nodes: the members of a non-empty @graph, the elements of a list,
// or the value itself.
void addTopLevelNodes(const Json& block, std::vector<const Json*>& nodes)
{
    if (block.is_object()) {
        const auto graph = block.find("@graph");
        const bool nonEmptyGraph =
            graph != block.end() && !graph->is_null() && !(graph->is_array() && graph->empty()) &&
            !(graph->is_string() && graph->get_ref<const std::string&>().empty());
        if (nonEmptyGraph) {
            if (graph->is_array()) {
                for (const Json& node : *graph)
                    nodes.push_back(&node);
            }
            return;
        }
    }
    if (block.is_array()) {
        for (const Json& node : block)
            nodes.push_back(&node);
    } else {
        nodes.push_back(&block);
    }
}

// The first Recipe object anywhere in the blocks, in document order: inside a @graph, a
// list, under mainEntity or any other property. Iterative: a page can nest deeply.
const Json* nestedRecipe(const std::vector<Json>& blocks)
{
    std::vector<const Json*> stack;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        stack.push_back(&*block);
    while (!stack.empty()) {
        const Json* node = stack.back();
        stack.pop_back();
        if (isRecipeNode(*node))
            return node;
        if (node->is_object() || node->is_array()) {
            const size_t before = stack.size();
            for (const Json& child : *node) {
                if (child.is_object() || child.is_array())
                    stack.push_back(&child);
            }
            std::reverse(stack.begin() + std::ptrdiff_t(before), stack.end());
        }
    }
    return nullptr;
}

} // namespace

std::optional<ExtractedRecipe> fromJsonLd(const html::Document& doc)
{
    std::vector<Json> blocks;
    for (int e = 0; e < doc.elementCount(); ++e) {
        if (!doc.is(e, "script") ||
            doc.attribute(e, "type") != QLatin1String("application/ld+json"))
            continue;
        const std::string text = doc.textContent(e).toStdString();
        Json block = Json::parse(text, nullptr, false);
        if (block.is_discarded())
            block = Json::parse(withEscapedControls(text), nullptr, false);
        if (!block.is_discarded())
            blocks.push_back(std::move(block));
    }
    // A recipe among the top-level nodes comes first; only then one nested deeper.
    std::vector<const Json*> topLevel;
    for (const Json& block : blocks)
        addTopLevelNodes(block, topLevel);
    for (const Json* node : topLevel) {
        if (isRecipeNode(*node))
            return mapRecipe(*node);
    }
    if (const Json* nested = nestedRecipe(blocks))
        return mapRecipe(*nested);
    return std::nullopt;
}

} // namespace pantrel::import::detail
