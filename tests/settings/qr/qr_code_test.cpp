// QR codes of sync links: smallest version at level M raised where the version allows, and
// round trips through the drawing and zxing-cpp, at full and at half size.
#include "settings/engine/sync_code.h"
#include "settings/qr/qr_code.h"
#include "store/mnemonic.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace pantrel::settings;

namespace {

QString randomPhrase(int entropyBytes)
{
    QByteArray entropy(entropyBytes, Qt::Uninitialized);
    for (char& c : entropy)
        c = char(QRandomGenerator::global()->bounded(256));
    return pantrel::store::entropyToMnemonic(entropy);
}

} // namespace

TEST(QrEncode, SmallestVersionAtLevelMOrHigher)
{
    // 20 bytes fit version 1 at L (17 bytes no) ... at M version 1 holds 14 bytes of 8-bit
    // data, so 20 bytes need version 2 (M: 26 bytes), where H holds only 14 and Q 20.
    const QrMatrix twenty = encodeQr(QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(twenty.version, 2);
    EXPECT_EQ(twenty.level, 'Q');
    EXPECT_EQ(twenty.size, 25);
    // 14 bytes: version 1 at M; Q holds 11, so M stays.
    const QrMatrix fourteen = encodeQr(QStringLiteral("abcdefghijklmn"));
    EXPECT_EQ(fourteen.version, 1);
    EXPECT_EQ(fourteen.level, 'M');
    // 7 bytes fit version 1 at H.
    EXPECT_EQ(encodeQr(QStringLiteral("abcdefg")).level, 'H');
    EXPECT_TRUE(encodeQr(QString()).isNull());
    EXPECT_TRUE(encodeQr(QString(3000, u'x')).isNull()); // over version 40 at M
}

TEST(QrEncode, DrawnOnAWhitePanelWithItsBorder)
{
    const QImage image = renderQrPanel(encodeQr(QStringLiteral("https://example.test")));
    ASSERT_EQ(image.size(), QSize(232, 232));
    // Corners are rounded off (transparent); the border is white; the code starts at 16.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(8, 116), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(116, 8), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(223, 116), qRgb(255, 255, 255));
    // The top-left finder pattern's dark corner module.
    EXPECT_EQ(image.pixel(17, 17), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 17), qRgb(255, 255, 255));
}

TEST(QrRoundTrip, SyncLinksOfTwelveAndTwentyFourWords)
{
    for (int bytes : {16, 32}) {
        const QString phrase = randomPhrase(bytes);
        const QString link = buildSyncLink(phrase);
        SCOPED_TRACE(link.toStdString());
        const QrMatrix matrix = encodeQr(link);
        ASSERT_FALSE(matrix.isNull());
        const QImage full = renderQrPanel(matrix);
        EXPECT_EQ(decodeQr(full), link);
        // Half size: under two pixels a module for the longer link.
        const QImage half =
            full.scaled(full.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_EQ(decodeQr(half), link) << "version " << matrix.version;
        EXPECT_EQ(parseSyncCode(*decodeQr(full)), phrase);
    }
}

TEST(QrDecode, FindsTheCodeInsideALargerPictureAndItsRegion)
{
    const QString link = buildSyncLink(randomPhrase(16));
    const QImage code = renderQrPanel(encodeQr(link), 464);
    QImage photo(1280, 720, QImage::Format_RGB32);
    photo.fill(QColor(90, 80, 70));
    {
        QPainter painter(&photo);
        painter.drawImage(QPoint(408, 128), code);
    }
    EXPECT_EQ(decodeQr(photo), link);
    EXPECT_EQ(decodeQr(photo, QRect(0, 0, 300, 300)), std::nullopt);
    EXPECT_EQ(decodeQr(QImage()), std::nullopt);
}
