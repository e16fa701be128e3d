// pantrel-cli commands for the text engines: ingredient lines, time texts, durations and
// imported titles. One JSON object per input, in input order.
#include "cli/command.h"
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/line_language.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/text/duration.h"
#include "recipes/text/recipe_title.h"
#include "recipes/text/time_rules.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace pantrel::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace pantrel::recipes;

// Feeds each text argument to one of the recipe text functions and prints one JSON object for it,
// without touching a profile or store. The commands with options read the whole argument list
// first, so an option applies to every input wherever it stands, and a bad one stops the command
// before anything is printed. An input that gives no minutes or duration is still answered, with
// null, and does not change the exit status. Wrong usage returns 2.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Base quantities are products of decimal factors; six decimals keep "7.3935" from printing as
// "7.3934999999999995".
Json tidy(double value)
{
    // For 7.3934999999999995 the product rounds to 7393500, and dividing gives 7.3935. Anything
    // nearer to zero than half a millionth becomes 0.
    const double rounded = std::round(value * 1e6) / 1e6;
    // Whole results are printed as integers, so 2.0 shows as 2. The bound keeps the cast within
    // long long and just under 2^53, about 9.007e15, beyond which doubles skip integers.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 9e15)
        return Json(static_cast<long long>(rounded));
    return Json(rounded);
}

// Parts the parser did not find are left out instead of written as null; only name and original
// are present in every object.
Json parsedToJson(const ParsedIngredient& parsed)
{
    Json json = Json::object();
    if (parsed.quantity)
        json["quantity"] = tidy(*parsed.quantity);
    if (parsed.quantitySI)
        json["quantitySI"] = tidy(*parsed.quantitySI);
    if (parsed.unit)
        json["unit"] = utf8(*parsed.unit);
    if (parsed.unitSI)
        json["unitSI"] = utf8(*parsed.unitSI);
    if (parsed.unitCategory)
        json["unitCategory"] = utf8(*parsed.unitCategory);
    json["name"] = utf8(parsed.name);
    if (parsed.description)
        json["description"] = utf8(*parsed.description);
    json["original"] = utf8(parsed.original);
    if (!parsed.alternatives.isEmpty()) {
        Json list = Json::array();
        for (const QString& alternative : parsed.alternatives)
            list.push_back(utf8(alternative));
        json["alternatives"] = list;
    }
    if (parsed.notes)
        json["notes"] = utf8(*parsed.notes);
    return json;
}

void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

// Returns the exit status, so a command can print its usage and leave in one statement.
int usageError(const QString& usage)
{
    printError(QStringLiteral("usage: pantrel-cli ") + usage);
    return 2;
}

std::optional<double> positiveNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Must stay defined above the registrations at the end: they build their help text from it during
// static initialization, which follows the order of definition within a file.
const QString parseUsage = QStringLiteral("parse-ingredient [--lang de|fr|es|nl|it|en] [--from N "
                                          "--to M] [--units original|metric|imperial] LINE...");

// The CODE after "--lang" at args[i] (i moves past it): one of the six line languages.
// Returns 0, or the exit status after printing why not.
int readLanguageOption(const QStringList& args, qsizetype& i, std::optional<LineLanguage>& language,
                       const QString& usage)
{
    if (i + 1 >= args.size())
        return usageError(usage);
    const QString& code = args.at(++i);
    // The length check refuses longer forms such as de-DE here, whatever lineLanguageFromCode()
    // would make of them.
    language = code.size() == 2 ? lineLanguageFromCode(code) : std::nullopt;
    if (!language) {
        printError(QStringLiteral("--lang must be de, fr, es, nl, it or en"));
        return 2;
    }
    return 0;
}

// Prints one of two shapes: the parsed parts of a line when neither servings nor units are given,
// otherwise the original text together with the line rewritten for display.
int parseIngredientCommand(const CommandContext& context)
{
    std::optional<double> from;
    std::optional<double> to;
    std::optional<MeasurementSystem> units;
    std::optional<LineLanguage> language;
    QStringList lines;
    const QStringList& args = context.args;
    bool optionsDone = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // After a bare "--" everything is input, which is the way to pass a line that reads like
        // an option.
        if (!optionsDone && arg == u"--") {
            optionsDone = true;
        } else if (!optionsDone && arg == u"--lang") {
            // Zero means the language was read and i now stands on its code; any other value is
            // the exit status, with the message already printed.
            if (const int status = readLanguageOption(args, i, language, parseUsage))
                return status;
        } else if (!optionsDone && (arg == u"--from" || arg == u"--to")) {
            if (i + 1 >= args.size())
                return usageError(parseUsage);
            const auto value = positiveNumber(args.at(++i));
            if (!value) {
                printError(arg + QStringLiteral(" needs a number of servings above 0"));
                return 2;
            }
            (arg == u"--from" ? from : to) = value;
        } else if (!optionsDone && arg == u"--units") {
            if (i + 1 >= args.size())
                return usageError(parseUsage);
            const QString name = args.at(++i);
            if (name != u"original" && name != u"metric" && name != u"imperial") {
                printError(QStringLiteral("--units must be original, metric or imperial"));
                return 2;
            }
            units = measurementSystemFromPreference(name);
        } else {
            lines.append(arg);
        }
    }
    // Scaling needs both serving counts, so --from without --to, or the reverse, is refused along
    // with an empty list of lines.
    if (lines.isEmpty() || from.has_value() != to.has_value())
        return usageError(parseUsage);
    for (const QString& line : lines) {
        // Without --lang each line is decided on its own, as a grocery list reads one.
        const LineLanguage lineLanguage = language.value_or(detectLineLanguage(line));
        if (!from && !units) {
            print(parsedToJson(parseIngredient(line, lineLanguage)));
            continue;
        }
        Json json = Json::object();
        json["text"] = utf8(line);
        // The defaults make each option work alone: with --units only, servings go from 1 to 1,
        // which is no scaling, and with servings only, the units stay original.
        json["line"] =
            utf8(displayIngredientLine(line, from.value_or(1), to.value_or(1),
                                       units.value_or(MeasurementSystem::Original), lineLanguage));
        print(json);
    }
    return 0;
}

const QString minutesUsage =
    QStringLiteral("minutes (library|picker|simple) TEXT... [--lang de|fr|es|nl|it|en]");

// Without --lang every language's words are read, as the library reads stored times.
int minutesCommand(const CommandContext& context)
{
    std::optional<LineLanguage> language;
    QStringList args;
    bool optionsDone = false;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        const QString& arg = context.args.at(i);
        if (!optionsDone && arg == u"--") {
            optionsDone = true;
        } else if (!optionsDone && arg == u"--lang") {
            if (const int status = readLanguageOption(context.args, i, language, minutesUsage))
                return status;
        } else {
            args.append(arg);
        }
    }
    // At least two arguments must remain once the options are out: the rule and one text. As
    // options are removed first, --lang may also stand before the rule.
    if (args.size() < 2)
        return usageError(minutesUsage);
    const QString rule = args.first();
    // Each rule name stands for two overloads, with and without a language; the type of the
    // pointer assigned to picks the right one.
    std::optional<int> (*read)(const QString&) = nullptr;
    std::optional<int> (*readIn)(const QString&, LineLanguage) = nullptr;
    if (rule == u"library") {
        read = parseMinutes;
        readIn = parseMinutes;
    } else if (rule == u"picker") {
        read = pickerMinutes;
        readIn = pickerMinutes;
    } else if (rule == u"simple") {
        read = simpleMinutes;
        readIn = simpleMinutes;
    } else {
        return usageError(minutesUsage);
    }
    for (const QString& text : args.mid(1)) {
        Json json = Json::object();
        json["text"] = utf8(text);
        // The overload without a language is used only when --lang was not given, and it is the
        // one that reads the words of every language.
        const std::optional<int> minutes = language ? readIn(text, *language) : read(text);
        // Null means no time was found, which keeps it apart from a time of 0 minutes.
        json["minutes"] = minutes ? Json(*minutes) : Json(nullptr);
        print(json);
    }
    return 0;
}

// Takes no options, so every argument is a text, even one that starts with dashes.
int durationCommand(const CommandContext& context)
{
    if (context.args.isEmpty())
        return usageError(QStringLiteral("duration TEXT..."));
    for (const QString& text : context.args) {
        Json json = Json::object();
        json["text"] = utf8(text);
        const std::optional<QString> display = durationToText(text);
        json["display"] = display ? Json(utf8(*display)) : Json(nullptr);
        print(json);
    }
    return 0;
}

int trimTitleCommand(const CommandContext& context)
{
    if (context.args.isEmpty())
        return usageError(QStringLiteral("trim-title TEXT..."));
    for (const QString& text : context.args) {
        Json json = Json::object();
        json["text"] = utf8(text);
        // The title is a plain string, not an optional, so unlike the display text of a duration
        // it is never printed as null.
        json["title"] = utf8(trimRecipeWord(text));
        print(json);
    }
    return 0;
}

const CommandRegistration parseIngredientRegistration(
    QStringLiteral("parse-ingredient"),
    parseUsage + QStringLiteral("   one parsed line (or scaled/converted line) per input"),
    parseIngredientCommand);
const CommandRegistration
    minutesRegistration(QStringLiteral("minutes"),
                        minutesUsage + QStringLiteral("   one {\"text\", \"minutes\"} per input"),
                        minutesCommand);
const CommandRegistration
    durationRegistration(QStringLiteral("duration"),
                         QStringLiteral("duration TEXT...   one {\"text\", \"display\"} per input"),
                         durationCommand);
const CommandRegistration trimTitleRegistration(
    QStringLiteral("trim-title"),
    QStringLiteral("trim-title TEXT...   one {\"text\", \"title\"} per input"), trimTitleCommand);

} // namespace

} // namespace pantrel::cli
