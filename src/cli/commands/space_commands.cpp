// pantrel-cli space: the profile's shared spaces (households), as the settings page's
// "Household" section runs them. One JSON object per line; refusals print the reason on
// standard error with exit status 1.
//   space create NAME [--as NAME]                      {"id"}
//   space invite SPACE_ID [--expires-hours N]          {"link"}
//   space join LINK [--as NAME] [--relay URL [--token T]]   {"id","name"}
//   space list                                         {"id","name","state","problem","members"}
//   space leave SPACE_ID | space remove SPACE_ID MEMBER_ID | space dismiss SPACE_ID
// With --relay, a join syncs at once and confirms the invite (or refuses it); otherwise the
// next `sync` does.
#include "cli/command.h"
#include "households/spaces/household_spaces.h"
#include "store/credentials.h"
#include "store/space_owners.h"
#include "store/sqlite/result.h"
#include "store/store_worker.h"
#include "store/sync/full_sync.h"
#include "store/sync/relay_address.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace pantrel::cli {

namespace {

using namespace pantrel::store;
using pantrel::households::HouseholdSpaces;
using pantrel::households::SpaceInfo;
using Json = nlohmann::ordered_json;

// Runs one space subcommand per call: the arguments are split into positionals and options, the
// profile's store is opened on this thread, and HouseholdSpaces does the work on that store. Its
// results carry either a value, printed as JSON, or a StoreError, which fail() turns into a
// message and status 1. Wrong usage returns 2. Only a join with a relay goes on to sync, and then
// it reads the space again to learn whether the invite was refused. The limit here, five minutes,
// is for that sync.
constexpr int kSyncTimeoutMs = 300000;

const QString kUsage = QStringLiteral(
    "usage: space create NAME [--as NAME] | space invite SPACE_ID [--expires-hours N] | "
    "space join LINK [--as NAME] [--relay URL [--token T]] | space list | "
    "space leave SPACE_ID | space remove SPACE_ID MEMBER_ID | space dismiss SPACE_ID");

void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

Json spaceJson(const SpaceInfo& space)
{
    // Made an array explicitly, since a default Json is null and a space without members would
    // print null instead of [].
    Json members = Json::array();
    for (const auto& m : space.members)
        members.push_back(Json{{"id", utf8(m.id)},
                               {"name", utf8(m.displayName)},
                               {"status", utf8(m.status)},
                               {"me", m.isMe}});
    return Json{{"id", utf8(space.id)},
                {"name", utf8(space.name)},
                {"state", utf8(space.state)},
                {"problem", space.problem.isEmpty() ? Json(nullptr) : Json(utf8(space.problem))},
                {"members", members}};
}

// Options of the form --name VALUE taken out of the arguments.
struct Options {
    QStringList positional;
    QHash<QString, QString> values;

    // Any argument starting with two dashes must be a known option with something after it, and
    // that next argument is taken as its value whatever it looks like. A repeated option keeps its
    // last value. For example, S1 --expires-hours 24 leaves S1 in positional and 24 under
    // --expires-hours. After false, the fields may be partly filled.
    bool parse(const QStringList& args, const QStringList& known)
    {
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            if (a.startsWith(QLatin1String("--"))) {
                if (!known.contains(a) || i + 1 >= args.size())
                    return false;
                values.insert(a, args[++i]);
            } else {
                positional << a;
            }
        }
        return true;
    }
};

// The name a person goes by: given, or the one they used last, or their login name.
QString memberName(const Options& options, const HouseholdSpaces& spaces)
{
    // Tests for the option and not for text, so an empty --as is passed on as given instead of
    // being replaced by a fallback.
    if (options.values.contains(QStringLiteral("--as")))
        return options.values.value(QStringLiteral("--as"));
    // Kept in a local so that both reverse iterators belong to the same list. The walk starts at
    // the end, so the last space with a name wins.
    const auto all = spaces.list();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!it->myName.isEmpty())
            return it->myName;
    const QString login = qEnvironmentVariable("USER");
    return login.isEmpty() ? QStringLiteral("Me") : login;
}

int fail(const StoreError& error)
{
    printError(error.message);
    return 1;
}

int runSpace(const CommandContext& context)
{
    if (context.args.isEmpty()) {
        printError(kUsage);
        return 2;
    }
    const QString sub = context.args.first();
    Options options;
    if (!options.parse(context.args.mid(1),
                       {QStringLiteral("--as"), QStringLiteral("--expires-hours"),
                        QStringLiteral("--relay"), QStringLiteral("--token")})) {
        printError(kUsage);
        return 2;
    }
    const QStringList& args = options.positional;
    // Counts positionals only, after the options and their values have been taken out, and prints
    // the usage itself, so callers just return 2.
    auto arity = [&](qsizetype n) {
        if (args.size() == n)
            return true;
        printError(kUsage);
        return false;
    };

    // Declared outside the try block because the subcommands below need it, and before spaces,
    // which is built on it and so is destroyed first.
    std::unique_ptr<StoreWorker> worker;
    try {
        // Creates the profile folder with any missing parents, so a command can be the first use
        // of a profile; an existing folder is no error.
        QDir().mkpath(context.profileDir);
        StoreConfig config;
        config.databaseFolder = context.profileDir;
        worker = std::make_unique<StoreWorker>(std::move(config), profileCredentials(context));
        worker->init();
    } catch (const StoreException& e) {
        printError(e.error().toString());
        return 1;
    }
    HouseholdSpaces spaces(*worker);

    if (sub == QLatin1String("create")) {
        if (!arity(1))
            return 2;
        const auto id = spaces.create(args[0], memberName(options, spaces));
        if (!id)
            return fail(id.error());
        print(Json{{"id", utf8(id.value())}});
        return 0;
    }
    if (sub == QLatin1String("invite")) {
        if (!arity(1))
            return 2;
        // Stays empty without the option, so invite() can tell "no expiry given" from a number, 0
        // included.
        std::optional<int> hours;
        if (options.values.contains(QStringLiteral("--expires-hours"))) {
            bool ok = false;
            hours = options.values.value(QStringLiteral("--expires-hours")).toInt(&ok);
            if (!ok) {
                printError(kUsage);
                return 2;
            }
        }
        const auto link = spaces.invite(args[0], hours);
        if (!link)
            return fail(link.error());
        print(Json{{"link", utf8(link.value())}});
        return 0;
    }
    if (sub == QLatin1String("join")) {
        if (!arity(1))
            return 2;
        const auto joined = spaces.join(args[0], memberName(options, spaces));
        if (!joined)
            return fail(joined.error());
        const QString relay = options.values.value(QStringLiteral("--relay"));
        if (!relay.isEmpty()) {
            QString token = options.values.value(QStringLiteral("--token"));
            // The stored relay token is read only when --token is absent; an explicitly empty
            // --token therefore means no token, not the stored one.
            if (!options.values.contains(QStringLiteral("--token")))
                if (const auto stored = worker->credentials().read(credential_keys::relayToken))
                    token = QString::fromUtf8(*stored);
            // Syncs every owner the worker holds, not just the joined space. The callback passes
            // the set of synced owners to settle(), where joins are confirmed or refused.
            const auto result = sync::syncEveryOwner(
                *worker, sync::relayAddress(relay, QString(), token), kSyncTimeoutMs,
                [&](const QSet<QByteArray>& synced) { return spaces.settle(synced); });
            // The join was made before the sync and nothing here takes it back, so status 1 at
            // this point does not mean that the space was not joined.
            if (!result.failure.isEmpty()) {
                printError(QStringLiteral("sync failed: ") + result.failure);
                return 1;
            }
            // joined describes the space as it was before the sync, so the state is looked up
            // again. A space that is no longer found is not treated as refused.
            const auto now = spaces.find(joined.value().id);
            if (now && now->state == space_state::refused) {
                printError(now->problem);
                return 1;
            }
        }
        print(Json{{"id", utf8(joined.value().id)}, {"name", utf8(joined.value().name)}});
        return 0;
    }
    if (sub == QLatin1String("list")) {
        if (!arity(0))
            return 2;
        for (const SpaceInfo& space : spaces.list())
            print(spaceJson(space));
        return 0;
    }
    if (sub == QLatin1String("leave") || sub == QLatin1String("dismiss")) {
        if (!arity(1))
            return 2;
        const auto done =
            sub == QLatin1String("leave") ? spaces.leave(args[0]) : spaces.dismiss(args[0]);
        if (!done)
            return fail(done.error());
        print(Json{{"id", utf8(args[0])}});
        return 0;
    }
    if (sub == QLatin1String("remove")) {
        if (!arity(2))
            return 2;
        // Prints the id that remove() returns, not the one passed in, so a caller should take the
        // space's id from the output for later commands.
        const auto next = spaces.remove(args[0], args[1]);
        if (!next)
            return fail(next.error());
        print(Json{{"id", utf8(next.value())}});
        return 0;
    }
    // Reached only for an unknown subcommand, since every branch above returns.
    printError(kUsage);
    return 2;
}

const CommandRegistration registration(
    QStringLiteral("space"),
    QStringLiteral("space create|invite|join|list|leave|remove|dismiss ...   shared spaces "
                   "(households); see `space` without arguments"),
    runSpace);

} // namespace

} // namespace pantrel::cli
