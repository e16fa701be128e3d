// A real start of the shipped application, as a user makes one: a profile filled through
// the command line's import of a Paprika archive with photos, then `pantrel` itself with its
// own store and credentials (no session bus here, so the keyring is tried and the file
// fallback taken, as on a machine without one). The application visits every page once and
// reports what it showed; the library's first card must show its photo and the log must
// hold no QML warning and no store error.
#include "formats/paprika/paprika_writer.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace paprika = pantrel::import::paprika;

QByteArray jpegBase64(const QColor& colour)
{
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(colour.darker(160));
    painter.drawEllipse(QRect(120, 60, 240, 240));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 85));
    return bytes.toBase64();
}

void writeArchive(const QString& path)
{
    const QList<std::pair<QString, QColor>> recipes{{"Apple Crumble", QColor(200, 80, 60)},
                                                    {"Bean Soup", QColor(90, 140, 60)},
                                                    {"Carrot Cake", QColor(230, 140, 40)},
                                                    {"Dal", QColor(220, 190, 60)}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    paprika::ZipStreamWriter zip(&file);
    paprika::EntryNames names;
    int n = 0;
    for (const auto& [title, colour] : recipes) {
        paprika::PaprikaRecipe r;
        r.uid = QStringLiteral("UID-%1").arg(++n);
        r.name = title;
        r.ingredients = QStringLiteral("2 cups flour\n1 onion, chopped\n3 tbsp olive oil");
        r.directions = QStringLiteral("Mix everything.\nBake for 30 minutes.");
        r.servings = QStringLiteral("4");
        r.rating = 4;
        r.categories = {QStringLiteral("Dinner")};
        r.created = QStringLiteral("2026-01-0%1 10:00:00").arg(n);
        r.photoBase64 = jpegBase64(colour);
        ASSERT_TRUE(zip.addEntry(names.nameFor(title) + QStringLiteral(".paprikarecipe"),
                                 paprika::gzip(paprika::recipeJson(r))));
    }
    ASSERT_TRUE(zip.finish());
}

// A user's environment on a machine without a keyring, inside the test's own folder.
QProcessEnvironment userEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("PANTREL_TEST");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

struct ProcessRun {
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
};

ProcessRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
               int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProcessRun result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.errors = "(timed out)\n";
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors += QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Lines of the log that are faults: QML warnings and errors, and the store's errors.
QStringList faults(const QString& log)
{
    QStringList out;
    for (const QString& line : log.split('\n'))
        if (line.contains(".qml:") || line.contains("QML") || line.contains("[store]") ||
            line.contains("qrc:/"))
            out << line;
    return out;
}

TEST(RealStartTest, APhotoLibraryShowsItsPhotosOnEveryPage)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath("run")));
    QFile::setPermissions(home.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QProcessEnvironment env = userEnvironment(home.path());
    const QString archive = home.filePath("recipes.paprikarecipes");
    writeArchive(archive);

    // The command line, like the application, keeps its data in the user's data folder.
    const ProcessRun import = run(PANTREL_CLI_PATH, {"import", archive}, env, 60000);
    ASSERT_EQ(import.exitCode, 0) << import.errors.toStdString();
    ASSERT_TRUE(QFile::exists(home.filePath(".local/share/app.pantrel.recipes/pantrel1.db")));
    const ProcessRun images = run(PANTREL_CLI_PATH, {"dump", "images"}, env, 60000);
    ASSERT_EQ(images.exitCode, 0) << images.errors.toStdString();
    ASSERT_EQ(images.output.count("\"relation\""), 4) << "the archive's photos are stored";
    EXPECT_EQ(images.errors, QString()) << "a command says nothing on success";
    // A household sharing a list and this month's plan, whose meal carries a recipe copy.
    const ProcessRun space =
        run(PANTREL_CLI_PATH, {"space", "create", "Home", "--as", "Ann"}, env, 60000);
    ASSERT_EQ(space.exitCode, 0) << space.errors.toStdString();
    const QString spaceId = QJsonDocument::fromJson(space.output.toUtf8())["id"].toString();
    ASSERT_EQ(
        run(PANTREL_CLI_PATH, {"grocery", "create-list", "Shared", "--space", spaceId}, env, 60000)
            .exitCode,
        0);
    const ProcessRun recipes = run(PANTREL_CLI_PATH, {"recipes"}, env, 60000);
    const QString recipeId =
        QJsonDocument::fromJson(recipes.output.section('\n', 0, 0).toUtf8())["id"].toString();
    const ProcessRun planned = run(PANTREL_CLI_PATH,
                                   {"plan", "add", QDate::currentDate().toString(Qt::ISODate),
                                    recipeId, "dinner", "--space", spaceId},
                                   env, 60000);
    ASSERT_EQ(planned.exitCode, 0) << planned.errors.toStdString();

    QProcessEnvironment appEnv = env;
    const QString check = home.filePath("check");
    appEnv.insert("PANTREL_START_CHECK", check);
    const ProcessRun app = run(PANTREL_APP_PATH, {}, appEnv, 120000);
    const std::string log = (app.output + app.errors).toStdString();
    ASSERT_EQ(app.exitCode, 0) << log;
    EXPECT_EQ(faults(app.output + app.errors), QStringList()) << log;

    QFile reportFile(check + "/start-check.json");
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly)) << log;
    const QJsonObject report = QJsonDocument::fromJson(reportFile.readAll()).object();
    const QJsonObject firstCard = report["firstCard"].toObject();
    EXPECT_FALSE(firstCard["imageId"].toString().isEmpty());
    EXPECT_TRUE(firstCard["showsPhoto"].toBool()) << "the library's first card shows its photo";

    // Every page settled, and no photo on any of them failed to load; those that show
    // recipes show their photos.
    const QStringList withPhotos{"library", "recipe", "magazine", "mealplans-space-recipe"};
    QStringList visited;
    for (const QJsonValue& value : report["pages"].toArray()) {
        const QJsonObject page = value.toObject();
        const QString name = page["name"].toString();
        visited << name;
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(page["settled"].toBool());
        const QJsonObject photos = page["photos"].toObject();
        EXPECT_EQ(photos["failed"].toInt(), 0)
            << QJsonDocument(photos["failures"].toArray()).toJson().toStdString();
        if (withPhotos.contains(name)) {
            EXPECT_GE(photos["shown"].toInt(), 1);
        }
    }
    EXPECT_EQ(visited,
              QStringList({"library", "recipe", "recipe-end", "cooking", "cooking-ingredients",
                           "cooking-scaled", "groceries", "mealplans", "mealplans-space",
                           "mealplans-space-recipe", "menus", "magazines", "magazine", "settings",
                           "settings-household", "import"}));

    // The run's warnings: only the keyring's fallback, said once.
    QStringList warnings;
    for (const QJsonValue& w : report["warnings"].toArray())
        if (!w.toString().startsWith("No keyring answered"))
            warnings << w.toString();
    EXPECT_EQ(warnings, QStringList());
}

} // namespace

namespace {

// A profile whose owner's keys are gone (kept in a keyring this machine lacks, say): the
// command line says why and stops, instead of waiting for a store that never starts.
TEST(RealStartTest, ACommandOnAProfileWithoutItsKeysSaysSoAndStops)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = userEnvironment(home.path());
    const QString profile = home.filePath("profile");
    ASSERT_EQ(run(PANTREL_CLI_PATH, {"--profile", profile, "owner"}, env, 60000).exitCode, 0);
    ASSERT_TRUE(QFile::remove(profile + "/credentials.json"));
    const QString archive = home.filePath("recipes.paprikarecipes");
    writeArchive(archive);
    for (const QStringList& command :
         {QStringList{"import", archive}, QStringList{"export", home.filePath("out.html")}}) {
        const ProcessRun result =
            run(PANTREL_CLI_PATH, QStringList{"--profile", profile} + command, env, 60000);
        EXPECT_EQ(result.exitCode, 1) << command.join(' ').toStdString();
        EXPECT_TRUE(result.errors.contains("The owner's keys are missing"))
            << result.errors.toStdString();
    }
}

} // namespace
