// JSON-LD: the first schema.org Recipe node among the page's ld+json blocks, wherever the
// block puts it, mapped field by field. Pages write the vocabulary loosely (numbers for texts,
// value objects for durations, nulls inside lists): a value a field cannot read is left out,
// and only a name that is no text at all ends the whole extraction (ShapeError). Texts are
// cleaned after mapping, for every strategy alike.
#include "import/extract/markup_builder.h"
#include "import/extract/number_text.h"
#include "import/extract/nutrition.h"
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

// What a value written as one value says: a text; a number's shortest decimal text (4 is
// "4", 2.5 is "2.5"); the "@value" of a JSON-LD value object, or the "value" of a schema.org
// QuantitativeValue, when that is a text or a number ({"@type": "Duration", "@value":
// "PT35M"}). Anything else (null, true or false, a list, another object) says nothing.
std::optional<QString> valueText(const Json& value)
{
    if (value.is_string())
        return str(value);
    if (value.is_number())
        return numberText(value.get<double>());
    if (value.is_object()) {
        for (const char* key : {"@value", "value"}) {
            const auto it = value.find(key);
            if (it != value.end() && (it->is_string() || it->is_number()))
                return valueText(*it);
        }
    }
    return std::nullopt;
}

// A list's elements, or the value itself when it is not a list.
std::vector<const Json*> elements(const Json& value)
{
    std::vector<const Json*> out;
    if (value.is_array()) {
        for (const Json& element : value)
            out.push_back(&element);
    } else {
        out.push_back(&value);
    }
    return out;
}

// A name. A list is passed on as its script text, for insertion to refuse.
std::optional<QString> textField(const Json& node, const char* key, bool& nonText)
{
    const Json* value = member(node, key);
    if (!value)
        return std::nullopt;
    if (value->is_array()) {
        nonText = true;
        return scriptText(*value);
    }
    return valueText(*value);
}

// A time as the page wrote it: text, a number or a Duration object; of a list, the first
// element that reads.
std::optional<QString> timeField(const Json& node, const char* key)
{
    const Json* value = member(node, key);
    if (!value)
        return std::nullopt;
    for (const Json* element : elements(*value)) {
        if (auto text = valueText(*element))
            return text;
    }
    return std::nullopt;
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

// A quantity as text, a number, or a QuantitativeValue with its unitText ("4 servings").
std::optional<QString> quantityText(const Json& value)
{
    auto text = valueText(value);
    if (text && value.is_object()) {
        const auto unit = value.find("unitText");
        if (unit != value.end() && unit->is_string())
            *text += u' ' + str(*unit);
    }
    return text;
}

// Of a list, the longest text (the first of equally long ones); elements that read as no
// text are passed over.
std::optional<QString> servings(const Json& node)
{
    const Json* yield = member(node, "recipeYield");
    if (!yield)
        return std::nullopt;
    QString text;
    for (const Json* element : elements(*yield)) {
        if (const auto candidate = quantityText(*element);
            candidate && candidate->size() > text.size())
            text = *candidate;
    }
    text = html::trimmed(text);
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
    for (const Json* element : elements(*list)) {
        if (const auto line = valueText(*element))
            out << *line;
    }
    return out;
}

// Terms as texts or numbers, or objects with a name (a schema.org DefinedTerm).
void collectTerms(const Json& node, const char* key, QStringList& terms)
{
    const Json* value = member(node, key);
    if (!value)
        return;
    for (const Json* element : elements(*value)) {
        if (auto term = valueText(*element)) {
            terms << *term;
        } else if (element->is_object()) {
            const auto name = element->find("name");
            if (name != element->end() && name->is_string())
                terms << str(*name);
        }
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

// The step's own text; the markup builder cleans and escapes it. A null step is no step.
QString stepText(const Json& element)
{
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
            // One step written without its list is read as a list of one.
            if (const Json* items = member(element, "itemListElement"))
                out += stepList(items->is_array() ? *items : Json::array({*items}));
        } else if (hasType(element, "HowToStep") || element.is_string()) {
            out += stepList(Json::array({element}));
        }
    }
    return out;
}

// The properties of a NutritionInformation object, or the text a page wrote instead.
std::optional<QString> nutrition(const Json& node)
{
    const Json* value = member(node, "nutrition");
    if (!value)
        return std::nullopt;
    if (value->is_array()) { // the first object of a list
        const auto first = std::find_if(value->begin(), value->end(),
                                        [](const Json& element) { return element.is_object(); });
        if (first == value->end())
            return std::nullopt;
        value = &*first;
    }
    if (value->is_string())
        return nutritionNote(str(*value));
    if (!value->is_object())
        return std::nullopt;
    return nutritionText([value](const char* property) -> std::optional<QString> {
        const Json* fact = member(*value, property);
        return fact ? quantityText(*fact) : std::nullopt;
    });
}

ExtractedRecipe mapRecipe(const Json& node)
{
    ExtractedRecipe recipe;
    bool nonText = false;
    const Json* nameValue = member(node, "name");
    const auto name = textField(node, "name", nonText);
    // Null and false say "no name"; anything else that is no text leaves nothing to call it.
    if (!name && nameValue && !(nameValue->is_boolean() && !nameValue->get<bool>()))
        throw ShapeError("name is not text");
    recipe.title = name ? *name : QStringLiteral("Untitled Recipe");
    // A description written as a list reads as its paragraphs: only a name that is no text
    // keeps a recipe out.
    std::optional<QString> description;
    if (const Json* value = member(node, "description"); value && value->is_array()) {
        QStringList paragraphs;
        for (const Json* element : elements(*value))
            if (auto text = valueText(*element); text && !text->trimmed().isEmpty())
                paragraphs << *text;
        if (!paragraphs.isEmpty())
            description = paragraphs.join(QStringLiteral("\n\n"));
    } else if (value) {
        description = valueText(*value);
    }
    if (description && !description->isEmpty())
        recipe.description = *description;
    recipe.nonTextName = nonText;
    recipe.images = images(node);
    // performTime stands in for a prepTime that is absent or does not read.
    const auto prep = timeField(node, "prepTime");
    recipe.prepTime = text::durationToText(prep ? prep : timeField(node, "performTime"));
    recipe.cookTime = text::durationToText(timeField(node, "cookTime"));
    recipe.totalTime = text::durationToText(timeField(node, "totalTime"));
    recipe.servings = servings(node);
    recipe.ingredients = ingredients(node);
    recipe.instructions = method(node);
    recipe.categories = categories(node);
    recipe.rating = rating(node);
    recipe.nutrition = nutrition(node);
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
