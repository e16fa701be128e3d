// The settings commands: the profile's sync link, phrases read from sync codes, and QR codes
// drawn to image files and read back.
#include "cli_table.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// The test runs in two rounds because the second needs values made by the first. The phrase and
// link are captured, compared directly in C++, and then fed back through sync-code and through a
// drawn and scanned QR code.
TEST(CliSettingsCommands, SyncLinksAndQrCodes)
{
    // Files named {dir}/code.png in the cases are reached from C++ as table.path("code.png"), so
    // both forms must use the same file name.
    CliTable table;
    {
        // A readable picture without a code must end with status 3, unlike a file that cannot be
        // read as an image, which ends with 1.
        QImage blank(120, 120, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so the fill is needed for a known, plain picture.
        blank.fill(Qt::white);
        // Stopping here keeps a failed save from showing up later as a wrong scan message.
        ASSERT_TRUE(blank.save(table.path("blank.png")));
    }
    // Only owner and sync-link get the profile; sync-code, qr and scan run without one.
    const QStringList p{"--profile", "{profile}"};
    table.check({
        {"the owner's phrase",
         p + QStringList{"owner", "--show-phrase"},
         0,
         {R"({"ownerId":"*","phrase":"*"})"},
         {},
         -1,
         {{"phrase", "phrase"}}},
        {"the sync link",
         p + QStringList{"sync-link"},
         0,
         {R"({"link":"*"})"},
         {},
         -1,
         {{"link", "link"}}},
    });
    // The captured value exists only after the check above has run.
    const QString link = table.value("link");
    // The link ends with the Base64 form of the phrase's UTF-8 bytes; for example, "two words"
    // becomes dHdvIHdvcmRz. Only the ending is compared, which leaves the host open.
    EXPECT_TRUE(link.endsWith(QStringLiteral("/sync#mnemonic=") +
                              QString::fromLatin1(table.value("phrase").toUtf8().toBase64())))
        << link.toStdString();

    // The drawing cases must precede the scans that read their files. Version 2 has 17 + 4 × 2 =
    // 25 modules a side, and --scale changes the picture size but not that number. The 5000
    // letters exceed even the largest QR code, which holds 2953 bytes. For --scale, 0, nan and 33
    // all fall outside the accepted range.
    table.check({
        {"the link gives its phrase back",
         {"sync-code", "{link}"},
         0,
         {R"({"phrase":"{phrase}"})"}},
        {"a query value",
         {"sync-code", "https://pantrel.app/sync?mnemonic=dHdvIHdvcmRz&x=1"},
         0,
         {R"({"phrase":"two words"})"}},
        {"a fragment",
         {"sync-code", "https://pantrel.app/sync#mnemonic=dHdvIHdvcmRz"},
         0,
         {R"({"phrase":"two words"})"}},
        {"an empty query value",
         {"sync-code", "https://pantrel.app/sync?mnemonic=&x=1"},
         3,
         {},
         "No sync phrase in the text"},
        {"text that is no code", {"sync-code", "hello"}, 3, {}, "No sync phrase in the text"},
        {"sync-code without text", {"sync-code"}, 2, {}, "usage: sync-code TEXT"},
        {"sync-link takes no arguments",
         p + QStringList{"sync-link", "now"},
         2,
         {},
         "usage: sync-link"},

        {"a QR code",
         {"qr", "https://example.test", "--out", "{dir}/code.png"},
         0,
         {R"({"out":"{dir}/code.png","version":2,"level":"Q","modules":25})"}},
        {"a QR code twice the size",
         {"qr", "https://example.test", "--out", "{dir}/code2.png", "--scale", "2"},
         0,
         {R"({"out":"{dir}/code2.png","version":2,"level":"Q","modules":25})"}},
        {"the link as a QR code",
         {"qr", "{link}", "--out", "{dir}/link.png"},
         0,
         {R"({"out":"{dir}/link.png","version":"*","level":"*","modules":"*"})"}},
        {"read back", {"scan", "{dir}/code.png"}, 0, {R"({"text":"https://example.test"})"}},
        {"read back at twice the size",
         {"scan", "{dir}/code2.png"},
         0,
         {R"({"text":"https://example.test"})"}},
        {"the link read back", {"scan", "{dir}/link.png"}, 0, {R"({"text":"{link}"})"}},
        {"a picture without a code", {"scan", "{dir}/blank.png"}, 3, {}, "No QR code found"},
        {"a file that is no image",
         {"scan", "{profile}/pantrel1.db"},
         1,
         {},
         "Cannot read the image {profile}/pantrel1.db"},
        {"an image that does not exist",
         {"scan", "{dir}/none.png"},
         1,
         {},
         "Cannot read the image {dir}/none.png"},
        {"scan without a file", {"scan"}, 2, {}, "usage: scan FILE"},
        {"text too long for any code",
         {"qr", QString(5000, u'a'), "--out", "{dir}/big.png"},
         1,
         {},
         "The text does not fit in a QR code"},
        {"a folder that does not exist",
         {"qr", "x", "--out", "{dir}/none/x.png"},
         1,
         {},
         "Cannot write {dir}/none/x.png"},
        {"a scale of 0",
         {"qr", "x", "--out", "{dir}/x.png", "--scale", "0"},
         2,
         {},
         "--scale takes a number above 0, up to 32"},
        {"a scale that is no number",
         {"qr", "x", "--out", "{dir}/x.png", "--scale", "nan"},
         2,
         {},
         "--scale takes a number above 0, up to 32"},
        {"a scale too large",
         {"qr", "x", "--out", "{dir}/x.png", "--scale", "33"},
         2,
         {},
         "--scale takes a number above 0, up to 32"},
        {"qr without --out", {"qr", "x"}, 2, {}, "usage: qr TEXT --out FILE.png [--scale F]"},
    });
    // The reader returns an invalid size for a missing or unreadable file, so this also fails if
    // no picture was written.
    EXPECT_EQ(QImageReader(table.path("code.png")).size(), QSize(232, 232));
    // Scale 2 doubles the whole picture, 2 × 232 = 464, with the same 25 modules.
    EXPECT_EQ(QImageReader(table.path("code2.png")).size(), QSize(464, 464));
    // The three refused scales all name x.png, so a refusal must come before the file is created.
    EXPECT_FALSE(QFile::exists(table.path("x.png")));
}

} // namespace
