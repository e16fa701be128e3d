// Whole-file reading within its scope, and the picker's filter and type rules.
#include "host/files/file_scope.h"
#include "host/files/picker_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace pantrel::host;

namespace {

// Checks that a FileScope reads files below its folders or picked by the user and refuses other
// paths, and that the picker helpers turn accepted types and file paths into filters, names and
// image types. FileScopeTest prepares two temporary trees with writeFile(): an application folder
// that is put in scope, and an outside folder whose file must stay out of reach. A read returns a
// FileRead, with the bytes on success or an error text on refusal. The filter and image rules are
// tables of cases, run by parameterised tests.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed when f goes out of scope, which also writes out buffered bytes, so
    // callers can read it at once. A short or failed write returns false, since write() then gives
    // a smaller count or -1.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class FileScopeTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp() keeps the test body from running, so no test works on a
    // half-built tree.
    void SetUp() override
    {
        appFolder = root.filePath(QStringLiteral("app.pantrel.recipes"));
        ASSERT_TRUE(QDir().mkpath(appFolder + QStringLiteral("/images/2026")));
        ASSERT_TRUE(writeFile(appFolder + QStringLiteral("/images/2026/a.jpg"), "jpeg"));
        ASSERT_TRUE(writeFile(outside.filePath(QStringLiteral("secret.txt")), "secret"));
    }

    // Both directories are deleted with the fixture, after the test has ended.
    QTemporaryDir root;
    QTemporaryDir outside;
    QString appFolder;
};

TEST_F(FileScopeTest, ReadsInsideTheApplicationFoldersAtAnyDepth)
{
    // Just the top folder is given; the file lies two levels below it.
    FileScope scope({appFolder});
    const FileRead read = scope.readFile(appFolder + QStringLiteral("/images/2026/a.jpg"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.bytes, "jpeg");
}

TEST_F(FileScopeTest, RefusesAnUnpickedFileInTheHomeFolder)
{
    // The X's are replaced to give a unique name. The file lies directly in the real home folder
    // because applicationFolders() returns folders of the real user, and it is deleted when the
    // object is destroyed.
    QTemporaryFile home(QDir::homePath() + QStringLiteral("/pantrel-scope-XXXXXX.txt"));
    ASSERT_TRUE(home.open());
    home.write("private");
    // The scope reads through a handle of its own, so the text must leave this object's buffer
    // first.
    home.flush();
    FileScope scope(FileScope::applicationFolders(QStringLiteral("app.pantrel.recipes")));
    const FileRead read = scope.readFile(home.fileName());
    // A refusal returns no bytes, and its error names both the reason and the path.
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_TRUE(read.error.contains(QStringLiteral("missing permission")))
        << read.error.toStdString();
    EXPECT_TRUE(read.error.contains(home.fileName()));

    scope.allowPicked(home.fileName()); // once picked in a dialog, it is readable
    EXPECT_EQ(scope.readFile(home.fileName()).bytes, "private");
}

TEST_F(FileScopeTest, NoWayOutOfTheFolders)
{
    FileScope scope({appFolder});
    // Asserted because without the link, the read of link.txt would fail merely for want of a file
    // and prove nothing about links.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.txt")),
                            appFolder + QStringLiteral("/link.txt")));
    // The first four begin with the text of appFolder, so comparing the start of the string is not
    // enough to refuse them. The last two have no absolute folder to compare at all.
    const QStringList escapes = {
        appFolder + QStringLiteral("/../") + QDir(outside.path()).dirName(),
        appFolder + QStringLiteral("/../../") + outside.path() + QStringLiteral("/secret.txt"),
        appFolder + QStringLiteral("/link.txt"),       // a link pointing outside
        appFolder + QStringLiteral("-other/file.txt"), // a sibling sharing the prefix
        QStringLiteral("relative/file.txt"),
        QString(),
    };
    for (const QString& path : escapes)
        EXPECT_FALSE(scope.readFile(path).ok()) << path.toStdString();
}

TEST_F(FileScopeTest, ApplicationFoldersAreNamedAfterTheIdentifier)
{
    const QStringList folders =
        FileScope::applicationFolders(QStringLiteral("app.pantrel.recipes"));
    EXPECT_EQ(folders.size(), 4);
    // The slash before the identifier makes sure that it starts a path component and is not the
    // tail of a longer name.
    for (const QString& folder : folders)
        EXPECT_TRUE(folder.contains(QStringLiteral("/app.pantrel.recipes")))
            << folder.toStdString();
}

// One accepted list and the filters expected from it, in the native form and in the fallback form.
struct FilterCase {
    const char* name;
    QStringList accepted;
    // Empty when no filter is to be set.
    QString filter;
    QStringList fallbackPatterns;
    QStringList fallbackMimeTypes;
};

class PickerFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PickerFilter, BuildsNativeAndFallbackFilters)
{
    const FilterCase& c = GetParam();
    // The native filter leaves out entries that contain "/" or "*". From the others it removes one
    // leading dot and puts "*." in front: ".json" and "json" both give "*.json", while "..tar"
    // keeps its second dot and gives "*..tar".
    EXPECT_EQ(nativeFileFilter(c.accepted), c.filter);
    // The fallback keeps what the native filter leaves out: entries with a "/" become MIME types
    // and the others name patterns. A leading dot gains a "*", but an entry without one is passed
    // on unchanged, so "gz" stays "gz".
    const FallbackFilter fallback = fallbackFilter(c.accepted);
    EXPECT_EQ(fallback.namePatterns, c.fallbackPatterns);
    EXPECT_EQ(fallback.mimeTypes, c.fallbackMimeTypes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickerFilter,
    ::testing::Values(FilterCase{"PaprikaImport",
                                 {".paprikarecipes", ".paprikarecipe"},
                                 "Supported Files (*.paprikarecipes *.paprikarecipe)",
                                 {"*.paprikarecipes", "*.paprikarecipe"},
                                 {}},
                      FilterCase{"SlashAndStarLeftOutOfNativeOnly",
                                 {".json", "image/*", "application/zip", "*.txt"},
                                 "Supported Files (*.json)",
                                 {"*.json", "*.txt"},
                                 {"image/*", "application/zip"}},
                      FilterCase{
                          "NothingLeftMeansNoFilter", {"image/*", "*"}, "", {"*"}, {"image/*"}},
                      FilterCase{"NoTypes", {}, "", {}, {}},
                      FilterCase{"OnlyTheLeadingDotGoes",
                                 {"..tar", "gz"},
                                 "Supported Files (*..tar *.gz)",
                                 {"*..tar", "gz"},
                                 {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct ImageTypeCase {
    const char* path;
    // Expected with its case unchanged; lower-casing affects the type lookup alone.
    const char* name;
    const char* type;
};

class ImageType : public ::testing::TestWithParam<ImageTypeCase> {};

TEST_P(ImageType, ComesFromTheLowerCasedExtension)
{
    // The type is taken from the picked name and not from the path, so the two helpers are tested
    // in the order they build on each other.
    const QString name = pickedName(QString::fromUtf8(GetParam().path), QStringLiteral("image"));
    EXPECT_EQ(name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(imageTypeForName(name), QString::fromLatin1(GetParam().type));
}

// Just the last extension counts, so archive.png.zip is not a PNG. An extension without a type of
// its own, such as tiff, or none at all gives image/jpeg. A path that ends in a slash has no file
// name, so the fallback "image" is used and is typed the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageType,
    ::testing::Values(ImageTypeCase{"/home/u/Pictures/cake.PNG", "cake.PNG", "image/png"},
                      ImageTypeCase{"/tmp/a.jpg", "a.jpg", "image/jpeg"},
                      ImageTypeCase{"/tmp/a.JPEG", "a.JPEG", "image/jpeg"},
                      ImageTypeCase{"/tmp/a.gif", "a.gif", "image/gif"},
                      ImageTypeCase{"/tmp/a.webp", "a.webp", "image/webp"},
                      ImageTypeCase{"/tmp/a.bmp", "a.bmp", "image/bmp"},
                      ImageTypeCase{"/tmp/IMG_1.HEIC", "IMG_1.HEIC", "image/heic"},
                      ImageTypeCase{"/tmp/scan.tiff", "scan.tiff", "image/jpeg"},
                      ImageTypeCase{"/tmp/no-extension", "no-extension", "image/jpeg"},
                      ImageTypeCase{"/tmp/archive.png.zip", "archive.png.zip", "image/jpeg"},
                      ImageTypeCase{"/tmp/dir/", "image", "image/jpeg"}));

TEST(PickerRules, NamesTitlesAndImageFilter)
{
    EXPECT_EQ(pickedName(QStringLiteral("/a/b/recipes.paprikarecipes"), QStringLiteral("file")),
              QStringLiteral("recipes.paprikarecipes"));
    // Nothing follows the last slash, so the caller's fallback is returned; a text without a
    // slash, as on the next line, is already the name.
    EXPECT_EQ(pickedName(QStringLiteral("/a/b/"), QStringLiteral("file")), QStringLiteral("file"));
    EXPECT_EQ(pickedName(QStringLiteral("plain"), QStringLiteral("file")), QStringLiteral("plain"));
    EXPECT_EQ(kDefaultFileDialogTitle, QStringLiteral("Select a file"));
    EXPECT_EQ(kImageDialogTitle, QStringLiteral("Select an image"));
    // The patterns cover the extensions that have a type in the table above; tiff is not offered,
    // although such a name would still get a type.
    EXPECT_EQ(imageFileFilter(),
              QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic)"));
}

} // namespace
