// pantrel-cli export: recipes of a profile written to a Paprika archive or an HTML page.
#include "cli/command.h"
#include "recipes/export/recipe_exporter.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pantrel::cli {
namespace {

// Turns the arguments into a target file, a format and a list of recipe ids, opens the profile's
// store and hands all of it to exportRecipes. Progress and complaints go to standard error, so
// standard output carries nothing but the closing JSON record. Exit status 2 means the arguments
// were refused before the store was opened; 1 means the store did not start, the export failed or
// a named recipe was missing.
const QString kUsage =
    QStringLiteral("usage: export FILE [--format paprika|html] [--recipe ID]...");

int exportCommand(const CommandContext& context)
{
    QString file;
    std::optional<recipes::ExportFormat> format;
    QStringList ids;
    const QStringList& args = context.args;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A flag given as the last argument has no value, so it fails the `i + 1` test; its
        // leading dashes also keep it from being taken as the file, and it ends at the usage
        // error.
        if (a == u"--format" && i + 1 < args.size()) {
            format = recipes::exportFormatNamed(args[++i]);
            if (!format) {
                printError(QStringLiteral("unknown format: %1 (paprika or html)").arg(args[i]));
                return 2;
            }
        } else if (a == u"--recipe" && i + 1 < args.size()) {
            ids << args[++i];
        } else if (file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            file = a;
        } else {
            printError(kUsage);
            return 2;
        }
    }
    if (file.isEmpty()) {
        printError(kUsage);
        return 2;
    }
    // An explicit --format wins over whatever the file name suggests.
    const recipes::ExportFormat chosen = format.value_or(recipes::exportFormatForFile(file));

    store::StoreConfig config;
    config.databaseFolder = context.profileDir;
    store::Store store(config, profileCredentials(context));
    if (!startStore(store))
        return 1;
    // Starts at -1 so that a first report of 0 is still printed; repeats of the same count are
    // dropped.
    int lastReported = -1;
    const recipes::ExportOutcome outcome =
        recipes::exportRecipes(store, chosen, file, ids, [&](int done, int total) {
            if (done == lastReported)
                return;
            lastReported = done;
            printError(QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("phase"), QStringLiteral("exporting")},
                                          {QStringLiteral("exported"), done},
                                          {QStringLiteral("total"), total}})
                    .toJson(QJsonDocument::Compact)));
        });
    for (const QString& id : outcome.missing)
        printError(QStringLiteral("no recipe with id %1").arg(id));
    if (!outcome.ok) {
        printError(QStringLiteral("Export failed: %1").arg(outcome.error));
        return 1;
    }
    printLine(
        QJsonDocument(
            QJsonObject{{QStringLiteral("file"), outcome.path},
                        {QStringLiteral("format"), chosen == recipes::ExportFormat::Html
                                                       ? QStringLiteral("html")
                                                       : QStringLiteral("paprika")},
                        {QStringLiteral("exported"), outcome.exported},
                        {QStringLiteral("bytes"), double(outcome.bytes)},
                        {QStringLiteral("missing"), QJsonArray::fromStringList(outcome.missing)}})
            .toJson(QJsonDocument::Compact));
    // Missing ids do not suppress the record above, but the exit status still tells a script that
    // the file lacks recipes it asked for.
    return outcome.missing.isEmpty() ? 0 : 1;
}

const CommandRegistration exportRegistration(
    QStringLiteral("export"),
    QStringLiteral("export FILE [--format paprika|html] [--recipe ID]...   writes the recipes "
                   "(all, or those named) to FILE; progress on standard error, the result record "
                   "at the end"),
    exportCommand);

} // namespace
} // namespace pantrel::cli
