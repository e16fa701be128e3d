// The image pipeline on real encoded images.
#include "recipes/images/compress_image.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

// Paints one flat colour and lets Qt's own writer encode it in memory, so each test chooses size,
// format and pixel layout without needing a sample file.
QByteArray encoded(QSize size, const char* format, QImage::Format pixels = QImage::Format_RGB32,
                   QColor fill = QColor(200, 80, 40))
{
    QImage image(size, pixels);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An address that dataUrlBytes cannot read gives a null image. Its size is 0x0, so the size
// comparisons in the tests fail instead of dereferencing an empty result.
QImage decodedResult(const CompressedImage& result)
{
    const auto bytes = dataUrlBytes(result.dataUrl);
    return bytes ? QImage::fromData(*bytes, "JPEG") : QImage();
}

} // namespace

struct FitCase {
    QSize source;
    QSize expected;
};

class FitImage : public testing::TestWithParam<FitCase> {};

TEST_P(FitImage, FitsTheBoxWithoutEnlarging)
{
    const CompressedImage result = compressImageBytes(encoded(GetParam().source, "PNG"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(result.dataUrl.startsWith(QLatin1String("data:image/jpeg;base64,")));
    EXPECT_EQ(decodedResult(result).size(), GetParam().expected);
}

// The longer side is brought to 1920 and the other follows: 4000x3000 is scaled by 0.48 to
// 1920x1440, and 1000x3000 by 0.64 to 640x1920. A source inside the box, 300x200, keeps its size.
// 3000x2001 pins the rounding, because 2001 times 0.64 is 1280.64 and 1280 is expected.
INSTANTIATE_TEST_SUITE_P(Sizes, FitImage,
                         testing::Values(FitCase{{4000, 3000}, {1920, 1440}},
                                         FitCase{{1000, 3000}, {640, 1920}},
                                         FitCase{{300, 200}, {300, 200}},
                                         FitCase{{3000, 2001}, {1920, 1280}}));

TEST(CompressImage, LargeJpegIsScaledWhileDecoding)
{
    const CompressedImage result = compressImageBytes(encoded({5000, 2500}, "JPEG"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(decodedResult(result).size(), QSize(1920, 960));
}

TEST(CompressImage, OtherLimitsAndTransparency)
{
    // The smaller box gives a factor of 1280/2000 = 0.64, so the height becomes 640.
    const CompressedImage result = compressImageBytes(
        encoded({2000, 1000}, "PNG", QImage::Format_ARGB32, Qt::transparent), {1280, 1280, 0.65});
    ASSERT_TRUE(result.ok());
    const QImage image = decodedResult(result);
    EXPECT_EQ(image.size(), QSize(1280, 640));
    EXPECT_GT(qGray(image.pixel(10, 10)), 240); // see-through becomes white, not black
}

TEST(CompressImage, Failures)
{
    EXPECT_EQ(compressImageBytes("not an image").error, QStringLiteral("Failed to load image"));
    // The prefix is well formed but '@' is outside the base64 alphabet, so the payload holds no
    // image. The message is the same as for undecodable bytes.
    EXPECT_EQ(compressImageDataUrl(QStringLiteral("data:image/png;base64,@@@")).error,
              QStringLiteral("Failed to load image"));
    EXPECT_EQ(compressImageFile(QStringLiteral("/nonexistent/x.jpg")).error,
              QStringLiteral("Failed to read file"));
    // A header that claims more pixels than the cap is refused before decoding.
    QByteArray huge = encoded({16, 16}, "PNG");
    // PNG keeps width and height as big-endian 32-bit numbers at offsets 16 and 20, after the
    // 8-byte signature and the length and type of the header chunk.
    huge[16] = 0x00, huge[17] = 0x00, huge[18] = 0x40, huge[19] = 0x00; // width 16384
    huge[20] = 0x00, huge[21] = 0x00, huge[22] = 0x40, huge[23] = 0x00; // height 16384
    EXPECT_EQ(compressImageBytes(huge).error, QStringLiteral("Failed to load image"));
}

TEST(CompressImage, FromFileAndDataAddress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded({50, 40}, "PNG"));
    // Closing flushes the buffered bytes. Without it compressImageFile could open a file that is
    // still empty.
    file.close();
    EXPECT_EQ(decodedResult(compressImageFile(path)).size(), QSize(50, 40));
    const QString dataUrl = QStringLiteral("data:image/png;base64,") +
                            QString::fromLatin1(encoded({20, 10}, "PNG").toBase64());
    EXPECT_EQ(decodedResult(compressImageDataUrl(dataUrl)).size(), QSize(20, 10));
}
