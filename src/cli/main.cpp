// pantrel-cli: headless access to the engines and to a profile. Output is JSON on
// standard output; errors go to standard error with a non-zero exit status.
#include "command.h"

#include "store/credentials.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace pantrel::cli {

// A function-local static is built on the first call, so the table can be reached during static
// initialisation, whatever the order of the translation units. As a std::map it lists the commands
// in key order in the usage text.
std::map<QString, CommandInfo>& commandTable()
{
    static std::map<QString, CommandInfo> table;
    return table;
}

void printLine(const QByteArray& utf8)
{
    // Written by length, so a zero byte inside the data does not cut the line short.
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& message)
{
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

// Runs a local event loop, so signals, timers and queued calls on this thread are handled while
// the caller waits. False means the time ran out. Other handlers can run in here, so whatever
// `done` captures must stay valid throughout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    // With the loop as context object, the shot is dropped once the loop is gone, so an early
    // success leaves nothing behind.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked once more, as the condition may have come true just as the timeout ended the loop.
    return done();
}

std::unique_ptr<store::CredentialStore> profileCredentials(const CommandContext& context)
{
    const QString file = store::profileCredentialFile(context.profileDir);
    // The keychain store is asked for by application name, which is the same for every folder, so
    // a folder given with --profile uses its own file.
    if (!context.defaultProfile)
        return std::make_unique<store::FileCredentialStore>(file);
    return store::makeKeychainCredentialStore(QCoreApplication::applicationName(), file);
}

bool startStore(store::Store& store)
{
    QString error;
    const QMetaObject::Connection watch = QObject::connect(
        &store, &store::Store::errorOccurred, &store, [&error](const store::StoreError& e) {
            if (error.isEmpty())
                error = e.toString();
        });
    store.start();
    // An error ends the wait too, so a failed start is reported at once and not after 60 seconds.
    // Hence `ready` alone does not mean success.
    const bool ready = waitUntil([&] { return store.isReady() || !error.isEmpty(); }, 60000);
    QObject::disconnect(watch); // `error` ends here; the store goes on
    if (ready && error.isEmpty())
        return true;
    printError(error.isEmpty() ? QStringLiteral("The store did not start") : error);
    return false;
}

bool holdsSpace(store::Store& store, const QString& spaceId)
{
    // IS NOT 1 also accepts a NULL isDeleted, which a plain <> comparison would reject.
    const auto key = store.createQuery(
        QStringLiteral("SELECT 1 FROM spaces WHERE id = ?1 AND isDeleted IS NOT 1 AND "
                       "state IN ('active', 'joining')"),
        {store::Value(spaceId)});
    if (!key)
        return false;
    std::optional<bool> held;
    store.loadQuery(key.value(),
                    [&](const store::QueryRows& rows) { held = !rows.rows.isEmpty(); });
    waitUntil([&] { return held.has_value(); });
    // Released before `held` goes out of scope, since the callback writes to it by reference.
    store.releaseQuery(key.value());
    return held.value_or(false);
}

} // namespace pantrel::cli

namespace {

int usage(int status)
{
    using namespace pantrel::cli;
    QString text = QStringLiteral("usage: pantrel-cli [--profile DIR] COMMAND [ARGS]\ncommands:\n");
    for (const auto& [name, info] : commandTable())
        text += QStringLiteral("  ") + info.usage + u'\n';
    printError(text.trimmed());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The application's own data folder (~/.local/share/app.pantrel.recipes): the desktop
    // application sets no organisation name, so neither does the command line.
    QCoreApplication::setApplicationName(QStringLiteral("app.pantrel.recipes"));
    using namespace pantrel::cli;

    QStringList args = app.arguments().mid(1);
    CommandContext context;
    // Needs the application name set above, because AppDataLocation is built from it.
    context.profileDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    context.defaultProfile = true;
    if (args.size() >= 2 && args.first() == QLatin1String("--profile")) {
        context.profileDir = args.at(1);
        context.defaultProfile = false;
        args = args.mid(2);
    }
    // A command says nothing on success: no word on the keyring's file fallback.
    QLoggingCategory::setFilterRules(QStringLiteral("pantrel.store.credentials.warning=false"));
    // `--profile DIR` without a command leaves args empty, so it ends here with status 2 as well.
    if (args.isEmpty() || args.first() == QLatin1String("--help"))
        return usage(args.isEmpty() ? 2 : 0);
    const auto it = commandTable().find(args.first());
    if (it == commandTable().end()) {
        printError(QStringLiteral("unknown command: ") + args.first());
        return usage(2);
    }
    context.args = args.mid(1);
    return it->second.run(context);
}
