// pantrel-cli commands of the settings page: the profile's sync link, phrases read from
// sync codes, QR codes drawn as the page draws them, and codes read from image files.
#include "cli/command.h"
#include "settings/engine/sync_code.h"
#include "settings/qr/qr_code.h"
#include "store/credentials.h"
#include "store/store_worker.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <nlohmann/json.hpp>

namespace pantrel::cli {

namespace {

using Json = nlohmann::ordered_json;
// Registers four commands as captureless lambdas that check their arguments, do one piece of work
// and print one JSON object. Only sync-link opens the profile's store; the others work from their
// arguments and image files alone. The qr command goes from text to matrix to image file, and scan
// goes from image file back to text. Status 2 means wrong usage and 1 a failed operation, while
// the value here marks input that was read properly but held no phrase or code, so that scripts
// can tell the two apart.
constexpr int kNothingFound = 3;

// ordered_json writes keys in insertion order, and dump() without an indent keeps the object on
// one line. dump() throws on strings that are not UTF-8, so texts go in through toStdString().
void print(const Json& json)
{
    printLine(QByteArray::fromStdString(json.dump()));
}

const CommandRegistration syncLinkCommand(
    QStringLiteral("sync-link"),
    QStringLiteral("sync-link                       {\"link\": ...} for the profile's owner"),
    [](const CommandContext& context) {
        if (!context.args.isEmpty()) {
            printError(QStringLiteral("usage: sync-link"));
            return 2;
        }
        try {
            store::StoreConfig config;
            config.databaseFolder = context.profileDir;
            store::StoreWorker worker(std::move(config), profileCredentials(context));
            // init() must come before owner() is read. It stays inside the try block so that a
            // StoreException becomes a message and status 1.
            worker.init();
            print(Json{{"link", settings::buildSyncLink(worker.owner().mnemonic).toStdString()}});
            return 0;
        } catch (const store::StoreException& e) {
            printError(e.error().toString());
            return 1;
        }
    });

const CommandRegistration syncCodeCommand(
    QStringLiteral("sync-code"),
    QStringLiteral("sync-code TEXT                  {\"phrase\": ...} from a sync code, or exit "
                   "status 3 when it gives nothing"),
    [](const CommandContext& context) {
        if (context.args.size() != 1) {
            printError(QStringLiteral("usage: sync-code TEXT"));
            return 2;
        }
        const auto phrase = settings::parseSyncCode(context.args.at(0));
        if (!phrase) {
            printError(QStringLiteral("No sync phrase in the text"));
            return kNothingFound;
        }
        print(Json{{"phrase", phrase->toStdString()}});
        return 0;
    });

const CommandRegistration qrCommand(
    QStringLiteral("qr"),
    QStringLiteral("qr TEXT --out FILE.png [--scale F]   the QR code of TEXT on its panel "
                   "(232 x 232 pixels times F); {\"out\", \"version\", \"level\", \"modules\"}"),
    [](const CommandContext& context) {
        QString text;
        QString out;
        double scale = 1;
        bool textSeen = false;
        for (qsizetype i = 0; i < context.args.size(); ++i) {
            const QString& arg = context.args.at(i);
            if (arg == QLatin1String("--out") && i + 1 < context.args.size()) {
                out = context.args.at(++i);
            } else if (arg == QLatin1String("--scale") && i + 1 < context.args.size()) {
                bool ok = false;
                scale = context.args.at(++i).toDouble(&ok);
                if (!ok || !(scale > 0) || scale > 32) { // !(> 0) also refuses NaN
                    printError(QStringLiteral("--scale takes a number above 0, up to 32"));
                    return 2;
                }
            } else if (!textSeen) {
                // The first argument not consumed as an option with its value is the text,
                // wherever it stands; textSeen makes a second one a usage error.
                text = arg;
                textSeen = true;
            } else {
                printError(QStringLiteral("usage: qr TEXT --out FILE.png [--scale F]"));
                return 2;
            }
        }
        if (!textSeen || out.isEmpty()) {
            printError(QStringLiteral("usage: qr TEXT --out FILE.png [--scale F]"));
            return 2;
        }
        const settings::QrMatrix matrix = settings::encodeQr(text);
        if (matrix.isNull()) {
            printError(QStringLiteral("The text does not fit in a QR code"));
            return 1;
        }
        // Rounds to the nearest pixel where a plain cast would cut off: a scale of 0.33 gives
        // 76.56, so 77 and not 76.
        const QImage image =
            settings::renderQrPanel(matrix, int(std::lround(settings::kQrPanelUnits * scale)));
        // The format is named outright, so the file is a PNG whatever extension the path has.
        if (!image.save(out, "PNG")) {
            printError(QStringLiteral("Cannot write %1").arg(out));
            return 1;
        }
        // level is a single character; wrapped in a string it prints as a letter, where a bare
        // char would be written as a number.
        print(Json{{"out", out.toStdString()},
                   {"version", matrix.version},
                   {"level", std::string(1, matrix.level)},
                   {"modules", matrix.size}});
        return 0;
    });

const CommandRegistration scanCommand(
    QStringLiteral("scan"),
    QStringLiteral("scan FILE                       {\"text\": ...} of the first QR code in an "
                   "image file, or exit status 3"),
    [](const CommandContext& context) {
        if (context.args.size() != 1) {
            printError(QStringLiteral("usage: scan FILE"));
            return 2;
        }
        QImageReader reader(context.args.at(0));
        // Applies the orientation stored in the file's metadata, such as that of a phone photo; it
        // has to be set before read().
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            // Both values go into one arg() call, so a "%2" inside the file name is not mistaken
            // for a placeholder.
            printError(QStringLiteral("Cannot read the image %1: %2")
                           .arg(context.args.at(0), reader.errorString()));
            return 1;
        }
        const auto text = settings::decodeQr(image);
        if (!text) {
            printError(QStringLiteral("No QR code found"));
            return kNothingFound;
        }
        print(Json{{"text", text->toStdString()}});
        return 0;
    });

} // namespace

} // namespace pantrel::cli
