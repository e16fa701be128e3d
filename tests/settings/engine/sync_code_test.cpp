// Sync links and codes: the forgiving Base64 of web browsers, the three forms a scanned
// code may take, and the page's small rules (preferences, camera messages, toasts).
#include "recipes/categories/category_tree.h"
#include "settings/engine/settings_rules.h"
#include "settings/engine/sync_code.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace pantrel::settings;

namespace {

// Eleven times "abandon" plus "about" makes twelve words, the count a bare code must have. kEleven
// is one word short, to test that limit.
const QString kTwelve = QStringLiteral("abandon abandon abandon abandon abandon abandon abandon "
                                       "abandon abandon abandon abandon about");
const QString kEleven = QStringLiteral(
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");

// UTF-8 bytes in the standard alphabet with padding, the same encoding buildSyncLink() puts after
// "#mnemonic=".
QString b64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

TEST(ForgivingBase64, DecodesLikeBrowsers)
{
    struct Case {
        const char* input;
        // std::nullopt means the input was refused; an empty array is a successful decode of empty
        // input, so the two must stay distinct.
        std::optional<QByteArray> expected;
    };
    // "YQ" holds 12 bits, 011000 010000: the first eight are "a" and the last four are left over.
    // "YR" differs only in those four, so it gives "a" too. "Y=Q=" has a valid length, but once
    // the final "=" is taken off, the inner one is still outside the alphabet.
    const Case cases[] = {
        {"", QByteArray()},
        {"YQ==", QByteArray("a")},
        {"YQ", QByteArray("a")}, // padding optional
        {"YWI=", QByteArray("ab")},
        {"YWI", QByteArray("ab")},
        {"Y W\tI\n", QByteArray("ab")}, // ASCII blanks anywhere
        {" YWJj\r\n", QByteArray("abc")},
        {"YR==", QByteArray("a")}, // leftover bits dropped
        {"Y", std::nullopt},       // one character short of a byte
        {"YQ=", std::nullopt},     // padding only when the length is a multiple of 4
        {"YQ===", std::nullopt},
        {"Y=Q=", std::nullopt},         // "=" inside
        {"YWJj-_", std::nullopt},       // url-safe alphabet is not accepted
        {"YWJj\xc2\xa0", std::nullopt}, // non-ASCII blank
        {"%3D%3D", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The inputs are read as UTF-8 so that the bytes c2 a0 become the single character U+00A0;
        // as Latin-1 they would be two characters.
        EXPECT_EQ(forgivingBase64Decode(QString::fromUtf8(c.input)), c.expected);
    }
}

TEST(SyncLink, CarriesPaddedStandardBase64InTheFragment)
{
    // Without a phrase there is no link at all, not one with an empty fragment.
    EXPECT_EQ(buildSyncLink(QString(), QStringLiteral("https://example.test")), QString());
    // "a b?>" encodes with "+" or "/" and padding, none of them escaped.
    const QString phrase = QStringLiteral("ab>?");
    // The bytes 61 62 3e give "YWI+" and the last byte 3f gives "Pw==". The signs must stay as
    // they are, because the decoder refuses percent escapes such as "%3D".
    EXPECT_EQ(buildSyncLink(phrase, QStringLiteral("https://example.test")),
              QStringLiteral("https://example.test/sync#mnemonic=YWI+Pw=="));
    EXPECT_TRUE(
        buildSyncLink(kTwelve).startsWith(syncLinkBase() + QStringLiteral("/sync#mnemonic=")));
    // The link is the base followed by "/sync", so a slash at the end of the base would double it.
    EXPECT_FALSE(syncLinkBase().endsWith(u'/'));
    EXPECT_TRUE(syncLinkBase().startsWith(QLatin1String("https://")));
    // What the link carries comes back through the scanner's rules.
    EXPECT_EQ(parseSyncCode(buildSyncLink(kTwelve)), kTwelve);
    // Two words with accents survive because the phrase travels as UTF-8 and a fragment's words
    // are not counted.
    EXPECT_EQ(parseSyncCode(buildSyncLink(QStringLiteral("éa ü"))), QStringLiteral("éa ü"));
}

TEST(SyncCode, AcceptsTheThreeForms)
{
    struct Case {
        QString text;
        std::optional<QString> phrase;
        const char* why;
    };
    const QString enc = b64(kTwelve);
    QString spaced = enc;
    // insert() changes the string in place, so position 30 is counted after the two blanks are in
    // and falls before character 28 of the original code.
    spaced.insert(8, QStringLiteral("  ")).insert(30, u'\n');
    QString unpadded = b64(QStringLiteral("x y"));
    while (unpadded.endsWith(u'='))
        unpadded.chop(1);
    // Only the bare form needs twelve pieces, since nothing else marks it as a sync code. Pieces
    // are split at single blanks: the eleven letters a to k with one double blank give eleven
    // letters and one empty piece, twelve in all. A second "#mnemonic=" spoils the first value
    // because "#" is not Base64. An empty value is refused although the decoder itself accepts
    // empty input.
    const Case cases[] = {
        {QStringLiteral("https://pantrel.app/sync#mnemonic=") + enc, kTwelve, "fragment"},
        {QStringLiteral("#mnemonic=") + b64(QStringLiteral("two words")),
         QStringLiteral("two words"), "fragment does not count words"},
        {QStringLiteral("x#mnemonic=") + enc + QStringLiteral("#mnemonic=") + b64(kEleven),
         std::nullopt, "everything after the first fragment marker is decoded"},
        {QStringLiteral("https://h/sync?mnemonic=") + enc + QStringLiteral("&x=1"), kTwelve,
         "query up to &"},
        {QStringLiteral("https://h/sync?mnemonic=") + b64(QStringLiteral("short")),
         QStringLiteral("short"), "query does not count words"},
        {QStringLiteral("https://h/sync?mnemonic=&x=1"), std::nullopt, "empty query value"},
        {QStringLiteral("https://h/sync?mnemonic="), std::nullopt, "empty query value at the end"},
        {QStringLiteral("https://h/sync?a=1#mnemonic=") + enc, kTwelve,
         "fragment wins over the query"},
        {enc, kTwelve, "bare base64 of 12 words"},
        {b64(kEleven), std::nullopt, "bare base64 of 11 words"},
        {b64(QStringLiteral("a  b c d e f g h i j k")), QStringLiteral("a  b c d e f g h i j k"),
         "a double blank counts as an empty piece"},
        {spaced, kTwelve, "blanks inside base64"},
        {QStringLiteral("#mnemonic=") + unpadded, QStringLiteral("x y"), "missing padding"},
        {QStringLiteral("#mnemonic=***"), std::nullopt, "invalid base64 in the fragment"},
        {QStringLiteral("?mnemonic=@@@"), std::nullopt, "invalid base64 in the query"},
        {QStringLiteral("not a sync code at all, just words"), std::nullopt, "plain text"},
        {QString(), std::nullopt, "empty"},
        {QStringLiteral("#mnemonic="), std::nullopt, "empty fragment value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(parseSyncCode(c.text), c.phrase);
    }
}

TEST(SettingsRules, MeasurementAndSwitchesRead)
{
    EXPECT_EQ(measurementSystem(QStringLiteral("metric")), QStringLiteral("metric"));
    EXPECT_EQ(measurementSystem(QStringLiteral("imperial")), QStringLiteral("imperial"));
    // Anything but the two exact lower-case words, a missing value included, reads as "original";
    // neither case nor blanks are adjusted.
    for (const auto& other :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("Metric")),
          std::optional<QString>(QStringLiteral("IMPERIAL")),
          std::optional<QString>(QStringLiteral(" metric")), std::optional<QString>(QString())})
        EXPECT_EQ(measurementSystem(other), QStringLiteral("original"));

    // Each switch leaves its default only on one exact word: "false" turns off one that is on by
    // default, "true" turns on one that is off by default. Other text, such as "False" or "TRUE",
    // keeps the default.
    EXPECT_TRUE(switchOnByDefault(std::nullopt));
    EXPECT_TRUE(switchOnByDefault(QStringLiteral("False")));
    EXPECT_FALSE(switchOnByDefault(QStringLiteral("false")));
    EXPECT_FALSE(switchOffByDefault(std::nullopt));
    EXPECT_FALSE(switchOffByDefault(QStringLiteral("TRUE")));
    EXPECT_TRUE(switchOffByDefault(QStringLiteral("true")));
}

TEST(SettingsRules, CameraFailureMessages)
{
    // A missing camera is recognised by the error name or by the words "device not found".
    // Descriptions that match no rule are shown unchanged, and blank ones get the general message.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("NotAllowedError: Permission denied"),
         QStringLiteral("Camera permission denied. Please allow camera access.")},
        {QStringLiteral("NotFoundError"),
         QStringLiteral("No camera found. Please use a device with a camera.")},
        {QStringLiteral("Requested device not found"),
         QStringLiteral("No camera found. Please use a device with a camera.")},
        {QStringLiteral("Camera is in use"), QStringLiteral("Camera is in use")},
        {QString(), QStringLiteral("Failed to start camera")},
        {QStringLiteral("  "), QStringLiteral("Failed to start camera")},
    };
    for (const auto& [description, message] : cases)
        EXPECT_EQ(cameraFailureMessage(description), message) << description.toStdString();
}

TEST(SettingsRules, ScanSquareIsCentredSeventyPercentRoundedDown)
{
    // The shorter side sets the size: 70% of 480 is 336, leaving (640 - 336) / 2 = 152 and (480 -
    // 336) / 2 = 72 as margins.
    EXPECT_EQ(centredScanSquare(QSize(640, 480)), QRect(152, 72, 336, 336));
    // Size and margins both round down: 233.1 becomes 233, and (1000 - 233) / 2 = 383.5 becomes
    // 383.
    EXPECT_EQ(centredScanSquare(QSize(333, 1000)), QRect(50, 383, 233, 233));
    // A picture without area gives the null rectangle, not an empty one placed at the centre.
    EXPECT_EQ(centredScanSquare(QSize(0, 480)), QRect());
}

TEST(SettingsRules, RecompressOutcomes)
{
    struct Case {
        int total, done, failed;
        const char* kind;
        const char* text;
    };
    // The total alone selects the "info" message: with 3 images and none done the kind is still
    // "success". The singular is used for exactly 1, so 0 takes "images", and the failed count is
    // added only when it is above zero.
    const Case cases[] = {
        {0, 0, 0, "info", "All images are already optimized for sync."},
        {1, 1, 0, "success", "Recompressed 1 image."},
        {3, 3, 0, "success", "Recompressed 3 images."},
        {3, 0, 3, "success", "Recompressed 0 images. 3 failed."},
        {4, 3, 1, "success", "Recompressed 3 images. 1 failed."},
    };
    for (const Case& c : cases) {
        const ToastText outcome = recompressOutcome(c.total, c.done, c.failed);
        EXPECT_EQ(outcome.kind, QString::fromLatin1(c.kind));
        EXPECT_EQ(outcome.text, QString::fromLatin1(c.text));
    }
}

TEST(SettingsRules, ParentOptionsAreTopLevelAndDirectChildren)
{
    using pantrel::recipes::CategoryNode;
    // The tree is built from the inside out, because each node's braces take its finished
    // children. The third value repeats the id of the enclosing node and is empty at the top
    // level.
    CategoryNode grandchild{
        QStringLiteral("g"), QStringLiteral("Grand"), QStringLiteral("c"), {}, {}, {}};
    CategoryNode child{QStringLiteral("c"), QStringLiteral("Child"), QStringLiteral("a"), {}, {},
                       {grandchild}};
    CategoryNode a{QStringLiteral("a"), QStringLiteral("A"), {}, {}, {}, {child}};
    CategoryNode b{QStringLiteral("b"), QStringLiteral("B"), {}, {}, {}, {}};
    // The result is flat and in tree order, each parent directly before its children: a, c, b. The
    // grandchild "g" at depth 2 is left out.
    const auto options = parentOptions({a, b});
    // This has to stop the test on failure, since the lines below index up to options[2].
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].id, QStringLiteral("a"));
    EXPECT_EQ(options[1].id, QStringLiteral("c"));
    EXPECT_EQ(options[1].depth, 1);
    EXPECT_EQ(options[2].id, QStringLiteral("b"));
}
