// pantrel-cli commands on the profile's local store: the owner, restore, insert, update
// and dump. The worker runs synchronously on this thread; secrets go to the profile's
// credential file (mode 0600).
#include "cli/command.h"
#include "store/credentials.h"
#include "store/mnemonic.h"
#include "store/schema.h"
#include "store/sqlite/database.h"
#include "store/store_worker.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace pantrel::cli {

namespace {

using namespace pantrel::store;
using Json = nlohmann::ordered_json;

// Reads and changes the local store directly, with a fresh worker for each command that lives
// until the command's body ends. init() reports trouble by throwing StoreException, so every
// caller opens the store inside guarded(), which turns that into a message and status 1. Arguments
// are checked before that, so wrong usage, bad JSON or an invalid phrase never opens the store.
// Writes go from JSON text to typed values, through validation against the schema, to mutate();
// dump takes the opposite way, from rows to JSON.
std::unique_ptr<StoreWorker> openStore(const CommandContext& context)
{
    StoreConfig config;
    config.databaseFolder = context.profileDir;
    auto worker = std::make_unique<StoreWorker>(std::move(config), profileCredentials(context));
    worker->init();
    return worker;
}

// Maps each kind of store value to JSON: numbers, texts, bytes as base64 because JSON strings must
// be valid UTF-8, and null for the rest.
Json toJson(const Value& value)
{
    if (const double* d = std::get_if<double>(&value)) {
        // Whole numbers print without a fraction, so 3.0 becomes 3 while 2.5 stays as it is. The
        // bound is 2^53 - 1, up to which a double holds every integer exactly. NaN and infinity
        // skip the cast, which would be undefined for them, and dump() writes them as null.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) <= 9007199254740991.0)
            return std::int64_t(*d);
        return *d;
    }
    if (const QString* s = std::get_if<QString>(&value))
        return s->toStdString();
    if (const QByteArray* b = std::get_if<QByteArray>(&value))
        return b->toBase64().toStdString();
    return nullptr;
}

void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

// A JSON object of store values: null, numbers and texts only.
std::optional<Values> parseValues(const QString& text)
{
    // With exceptions turned off, malformed text gives a discarded value that is not an object
    // either, so the one check below covers both cases.
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object()) {
        printError(QStringLiteral("JSON must be an object of column values"));
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_null())
            values.emplace_back(name, Value{});
        else if (value.is_number())
            values.emplace_back(name, value.get<double>());
        else if (value.is_string())
            values.emplace_back(name, QString::fromStdString(value.get<std::string>()));
        else {
            // Booleans, arrays and nested objects end up here: {"done": true} is refused, and a
            // flag has to be written as 0 or 1.
            printError(QStringLiteral("%1: values must be null, numbers or texts").arg(name));
            return std::nullopt;
        }
    }
    return values;
}

// Runs a command body, turning store failures into an error message and status 1.
int guarded(const std::function<int()>& body)
{
    // Only StoreException is handled; any other exception passes through to the caller.
    try {
        return body();
    } catch (const StoreException& e) {
        printError(e.error().toString());
        return 1;
    }
}

// Shared by insert and update, which differ only in the usage text and the validator. JSON that
// cannot be used returns 2 like other wrong usage, while a change the schema refuses returns 1.
int write(const CommandContext& context, bool isInsert)
{
    if (context.args.size() != 2) {
        printError(isInsert ? QStringLiteral("usage: insert TABLE JSON")
                            : QStringLiteral("usage: update TABLE JSON"));
        return 2;
    }
    const auto values = parseValues(context.args.at(1));
    if (!values)
        return 2;
    return guarded([&] {
        auto worker = openStore(context);
        // Validation builds the change without applying it; the store is altered only by mutate()
        // below, so a refused row leaves no trace.
        const auto change = isInsert
                                ? validateInsert(worker->schema(), context.args.at(0), *values)
                                : validateUpdate(worker->schema(), context.args.at(0), *values);
        if (!change) {
            printError(change.error().toString());
            return 1;
        }
        worker->mutate({change.value()});
        // The id is taken from the validated change, which is how the caller of an insert learns
        // the id of the new row.
        print(Json{{"id", change.value().id.toStdString()}});
        return 0;
    });
}

const CommandRegistration ownerCommand(
    QStringLiteral("owner"),
    QStringLiteral(
        "owner [--show-phrase]           {\"ownerId\": ..., \"phrase\": ... only when asked}"),
    [](const CommandContext& context) {
        // Decides how many arguments are allowed: exactly one with the flag, none without it, so a
        // repeated flag is refused too.
        const bool showPhrase = context.args.contains(QStringLiteral("--show-phrase"));
        // Anything else is a mistake (a misplaced --profile would otherwise print the
        // phrase of the default profile).
        if (context.args.size() != (showPhrase ? 1 : 0)) {
            printError(QStringLiteral("usage: owner [--show-phrase]"));
            return 2;
        }
        return guarded([&] {
            auto worker = openStore(context);
            Json out{{"ownerId", worker->owner().id.toStdString()}};
            if (showPhrase)
                out["phrase"] = worker->owner().mnemonic.toStdString();
            print(out);
            return 0;
        });
    });

const CommandRegistration restoreCommand(
    QStringLiteral("restore"),
    QStringLiteral("restore PHRASE                  replace the profile's data with that owner's"),
    [](const CommandContext& context) {
        // Joining with spaces lets the phrase come as one quoted argument or as separate words.
        const QString phrase = context.args.join(u' ');
        if (context.args.isEmpty() || !isValidMnemonic(phrase)) {
            printError(kInvalidMnemonicMessage);
            return 1;
        }
        return guarded([&] {
            auto worker = openStore(context);
            // The phrase has been validated by now, which matters because reset() replaces the
            // profile's data. init() runs again before owner() is read, so the id printed is that
            // of the restored owner.
            worker->reset(phrase);
            worker->init();
            print(Json{{"ownerId", worker->owner().id.toStdString()}});
            return 0;
        });
    });

const CommandRegistration insertCommand(
    QStringLiteral("insert"),
    QStringLiteral("insert TABLE JSON               {\"id\": ...}; the store's validation applies"),
    [](const CommandContext& context) { return write(context, true); });

const CommandRegistration updateCommand(
    QStringLiteral("update"),
    QStringLiteral("update TABLE JSON               JSON carries \"id\"; {\"id\": ...}"),
    [](const CommandContext& context) { return write(context, false); });

const CommandRegistration dumpCommand(
    QStringLiteral("dump"),
    QStringLiteral(
        "dump TABLE                      one JSON object per live row, system columns included"),
    [](const CommandContext& context) {
        if (context.args.size() != 1) {
            printError(QStringLiteral("usage: dump TABLE"));
            return 2;
        }
        return guarded([&] {
            auto worker = openStore(context);
            const QString table = context.args.at(0);
            // The table name is placed into the SQL text below, since identifiers cannot be bound
            // as parameters. This check limits it to tables of the schema and must stay ahead of
            // the query.
            if (!findTable(worker->schema(), table)) {
                printError(QStringLiteral("Unknown table %1").arg(table));
                return 1;
            }
            // A row whose isDeleted was never set holds NULL, which a bare "= 0" would leave out.
            // The creation stamp and then the id settle equal createdAt values, so the order is
            // the same on each run.
            auto st = worker->database().prepare(
                QStringLiteral("SELECT * FROM \"%1\" WHERE isDeleted IS NULL OR isDeleted = 0 "
                               "ORDER BY createdAt, creation_stamp('%1', id), id")
                    .arg(table));
            while (st->step()) {
                Json row = Json::object();
                for (int i = 0; i < st->columnCount(); ++i)
                    row[st->columnName(i).toStdString()] = toJson(st->value(i));
                print(row);
            }
            return 0;
        });
    });

} // namespace

} // namespace pantrel::cli
