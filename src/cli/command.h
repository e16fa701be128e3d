#pragma once
// pantrel-cli commands register themselves here. Each feature keeps its commands in
// src/cli/commands/<feature>_commands.cpp and adds them with a static CommandRegistration.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace pantrel::store {
class CredentialStore;
class Store;
} // namespace pantrel::store

namespace pantrel::cli {

struct CommandContext {
    QString profileDir;          // --profile DIR, or the default profile folder when absent
    QStringList args;            // the arguments after the command name
    bool defaultProfile = false; // no --profile: the desktop application's own data folder
};

// Where the profile's owner keeps its secrets: a --profile folder's file
// (credentials.json, mode 0600); for the application's own folder, the keyring the
// application uses, with the same file as its fallback (taken silently).
std::unique_ptr<store::CredentialStore> profileCredentials(const CommandContext& context);

// Starts the store and waits until it is ready; false (after printing the store's error)
// when it cannot start.
bool startStore(store::Store& store);

// Whether the started store holds that shared space and keeps its rows (active or joining).
bool holdsSpace(store::Store& store, const QString& spaceId);

// Returns the process exit status. Output goes to standard output as UTF-8 JSON, errors
// to standard error (use printJson / printError).
using CommandFn = std::function<int(const CommandContext&)>;

struct CommandInfo {
    QString usage; // one line: "NAME ARGS   what it prints"
    CommandFn run;
};

std::map<QString, CommandInfo>& commandTable();

struct CommandRegistration {
    CommandRegistration(const QString& name, const QString& usage, CommandFn fn)
    {
        commandTable().emplace(name, CommandInfo{usage, std::move(fn)});
    }
};

void printLine(const QByteArray& utf8);  // writes the bytes and a newline to stdout
void printError(const QString& message); // writes the message and a newline to stderr

// Runs the event loop until `done` holds or `timeoutMs` has passed (commands that wait for
// the store's worker); returns whether it holds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 60000);

} // namespace pantrel::cli
