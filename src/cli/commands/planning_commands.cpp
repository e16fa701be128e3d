// pantrel-cli commands for the planning and cooking engines: aisle detection, grocery
// grouping and cooking steps. Output is one JSON object per line.
#include "cli/command.h"
#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/item_name_normalizer.h"
#include "planning/groceries/merging/merged_view.h"
#include "recipes/cooking/ingredient_mentions.h"
#include "recipes/cooking/step_splitter.h"
#include "recipes/cooking/timer_detection.h"
#include "recipes/ingredients/ingredient.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace pantrel::cli {
namespace {

using Json = nlohmann::ordered_json;

// The JSON library expects its strings in UTF-8, which is what toStdString() gives.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Absent text becomes null and empty text stays "", so a reader of the output can tell the two
// apart.
Json optionalText(const std::optional<QString>& text)
{
    return text ? Json(utf8(*text)) : Json(nullptr);
}

void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

// Reads the whole file into memory. It prints the reason for a failure itself, so the callers just
// return 1. An empty file is a success with no bytes.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

// Names in the language --lang gives; without it each name is decided on its own, as a
// grocery list decides a line.
int runAisle(const CommandContext& context)
{
    const QString usage =
        QStringLiteral("usage: pantrel-cli aisle NAME... | aisle --lang de|fr|es|nl|it|en NAME...");
    QStringList names = context.args;
    std::optional<recipes::LineLanguage> language;
    // The flag counts only as the first argument; further on it would be handled as a name.
    if (!names.isEmpty() && names.first() == QLatin1String("--lang")) {
        // The size is checked before at(1), which needs an existing entry. A missing code and an
        // unknown one both leave the language empty and lead to the usage text.
        language = names.size() > 1 ? recipes::lineLanguageFromCode(names.at(1)) : std::nullopt;
        if (!language) {
            printError(usage);
            return 2;
        }
        names.remove(0, 2);
    }
    // Comes after the flag has been removed, so that "--lang de" without a name is caught as well.
    if (names.isEmpty()) {
        printError(usage);
        return 2;
    }
    // The const view keeps the loop from detaching the list, which would copy it if its data were
    // shared.
    for (const QString& name : std::as_const(names)) {
        // The key and the aisle of a name are worked out with the same language, given or
        // detected.
        const recipes::LineLanguage nameLanguage =
            language ? *language : recipes::detectLineLanguage(name);
        Json json;
        json["name"] = utf8(name);
        json["key"] = utf8(planning::normalizeItemName(name, nameLanguage));
        json["aisle"] = utf8(planning::detectAisle(name, nameLanguage));
        print(json);
    }
    return 0;
}

// Text columns may arrive as strings, numbers or null (as `dump` prints them).
std::optional<QString> textField(const Json& row, const char* key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return std::nullopt;
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // A number is kept as its JSON text: 2 becomes "2" and 1.5 becomes "1.5". Booleans, arrays and
    // objects count as absent.
    if (it->is_number())
        return QString::fromStdString(it->dump());
    return std::nullopt;
}

// Accepts true and false as well as numbers, where 0 is false and anything else is true. A missing
// key, null or a string is false, so even the text "true" does not set the flag.
bool flagField(const Json& row, const char* key)
{
    const auto it = row.find(key);
    if (it == row.end())
        return false;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number())
        return it->get<double>() != 0;
    return false;
}

int runGroup(const CommandContext& context)
{
    if (context.args.size() != 1) {
        printError(QStringLiteral("usage: pantrel-cli group FILE"));
        return 2;
    }
    const auto bytes = readFile(context.args.first());
    if (!bytes)
        return 1;
    // With exceptions turned off, text that is not JSON gives a discarded value. That is not an
    // array either, so the check below covers both cases with one message.
    const Json rows = Json::parse(bytes->toStdString(), nullptr, false);
    if (!rows.is_array()) {
        printError(
            QStringLiteral("%1: expected a JSON array of grocery rows").arg(context.args.first()));
        return 1;
    }
    QList<planning::GroceryRow> groceryRows;
    for (const Json& json : rows) {
        // Entries that are not objects and rows marked as deleted are passed over silently; the
        // remaining rows are still grouped.
        if (!json.is_object() || flagField(json, "isDeleted"))
            continue;
        planning::GroceryRow row;
        // The id and the item fall back to empty text, while the optional fields below stay unset
        // when the input has no usable value.
        row.id = textField(json, "id").value_or(QString());
        row.item = textField(json, "item").value_or(QString());
        row.quantity = textField(json, "quantity");
        row.unit = textField(json, "unit");
        row.amount = textField(json, "amount");
        row.aisle = textField(json, "aisle");
        row.isChecked = flagField(json, "isChecked");
        row.recipeId = textField(json, "recipeId");
        row.recipeName = textField(json, "recipeName");
        groceryRows.append(row);
    }
    // Rows are merged first and the merged items are then split into sections. The sections set
    // the order of the output but get no line of their own; each item names its aisle instead.
    for (const planning::AisleSection& section :
         planning::aisleSections(planning::mergedItems(groceryRows))) {
        for (const planning::MergedItem& item : section.items) {
            Json json;
            json["normalizedItem"] = utf8(item.normalizedItem);
            json["displayName"] = utf8(item.displayName);
            json["aisle"] = utf8(item.aisle);
            json["totalQuantity"] = utf8(item.totalQuantity);
            json["isChecked"] = item.isChecked;
            Json sources = Json::array();
            // Lists the rows behind a merged item, so that its total can be traced back to their
            // ids and quantities.
            for (const planning::GrocerySource& source : item.sources) {
                Json entry;
                entry["id"] = utf8(source.id);
                entry["recipeId"] = optionalText(source.recipeId);
                entry["recipeName"] = optionalText(source.recipeName);
                entry["quantity"] = optionalText(source.quantity);
                sources.push_back(entry);
            }
            json["sources"] = sources;
            print(json);
        }
    }
    return 0;
}

int runSteps(const CommandContext& context)
{
    QString file;
    QStringList lines;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        // Takes the following argument as the ingredient line, whatever it looks like, and moves
        // the index past it. As the last argument the flag has no value; it then fails the next
        // test because of its dashes and leads to the usage text.
        if (context.args[i] == QLatin1String("--ingredient") && i + 1 < context.args.size()) {
            // For "m.html --ingredient X --ingredient Y" the lines end up as X, Y and the file as
            // m.html, wherever the file name stands between the pairs.
            lines.append(context.args[++i]);
        } else if (file.isEmpty() && !context.args[i].startsWith(QLatin1String("--"))) {
            file = context.args[i];
        } else {
            printError(QStringLiteral("usage: pantrel-cli steps FILE [--ingredient LINE]..."));
            return 2;
        }
    }
    // Reached when only ingredient lines were given, or no arguments at all.
    if (file.isEmpty()) {
        printError(QStringLiteral("usage: pantrel-cli steps FILE [--ingredient LINE]..."));
        return 2;
    }
    const auto bytes = readFile(file);
    if (!bytes)
        return 1;

    // Ingredient ids are the lines' positions on the command line, from 1.
    QList<recipes::MentionSource> sources;
    // The languages are worked out from all lines together and then used by position: languages[i]
    // belongs to lines[i].
    const std::vector<recipes::LineLanguage> languages = recipes::recipeLineLanguages(lines);
    for (qsizetype i = 0; i < lines.size(); ++i)
        sources.append(recipes::mentionSource(
            QString::number(i + 1), recipes::parseIngredient(lines[i], languages[std::size_t(i)])));
    // Built once from all ingredients and used for each step. Without ingredient lines it gets an
    // empty list.
    const recipes::MentionDetector detector(sources);

    const QStringList steps = recipes::splitSteps(QString::fromUtf8(*bytes));
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const QString& text = steps[index];
        Json json;
        // Steps are numbered from 0, unlike the ingredient ids, which start at 1.
        json["index"] = index;
        json["text"] = utf8(text);
        Json timers = Json::array();
        for (const recipes::StepTimer& timer : recipes::detectTimers(text)) {
            // Each inner pair begins with a string, so the library builds an object from them and
            // not an array of arrays.
            timers.push_back({{"text", utf8(timer.text)},
                              {"seconds", timer.seconds},
                              {"startIndex", timer.startIndex},
                              {"endIndex", timer.endIndex}});
        }
        json["timers"] = timers;
        Json mentions = Json::array();
        for (const recipes::IngredientMention& mention : detector.detect(text)) {
            Json entry;
            entry["text"] = utf8(mention.text);
            entry["ingredientId"] = utf8(mention.ingredientId);
            entry["ingredientName"] = utf8(mention.ingredientName);
            // null says that the mention has no quantity, which a 0 could not express.
            entry["quantity"] = mention.quantity ? Json(*mention.quantity) : Json(nullptr);
            entry["unit"] = optionalText(mention.unit);
            entry["hasQuantityInStep"] = mention.hasQuantityInStep;
            entry["startIndex"] = mention.startIndex;
            entry["endIndex"] = mention.endIndex;
            mentions.push_back(entry);
        }
        json["mentions"] = mentions;
        print(json);
    }
    return 0;
}

// The constants named ...Command here are registration objects; the functions that do the work are
// runAisle, runGroup and runSteps.
const CommandRegistration
    aisleCommand(QStringLiteral("aisle"),
                 QStringLiteral("aisle [--lang de|fr|es|nl|it|en] NAME...   one {\"name\", "
                                "\"key\", \"aisle\"} per input"),
                 runAisle);
const CommandRegistration groupCommand(
    QStringLiteral("group"),
    QStringLiteral("group FILE   FILE: JSON array of grocery rows; prints the merged items"),
    runGroup);
const CommandRegistration stepsCommand(
    QStringLiteral("steps"),
    QStringLiteral(
        "steps FILE [--ingredient LINE]...   FILE: method HTML; steps with timers and mentions"),
    runSteps);

} // namespace
} // namespace pantrel::cli
