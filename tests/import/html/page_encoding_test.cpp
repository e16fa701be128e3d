// The page's encoding, decided once where its bytes enter, and the repair of text a site
// itself read back in the wrong encoding.
#include "import/extract/extract.h"
#include "import/html/page_encoding.h"

#include <gtest/gtest.h>

using namespace pantrel::import;

namespace {

// "Crème brûlée" in windows-1252 bytes, and a curly apostrophe (0x92).
const QByteArray kLatinTitle = "Cr\xE8me br\xFBl\xE9"
                               "e \x92n";
// The text that kLatinTitle stands for when read as windows-1252. Its byte 0x92 becomes the curly
// apostrophe there, while strict ISO-8859-1 would make it a control character, so the cases
// labelled ISO-8859-1 or latin1 pass only if those labels are read as windows-1252.
const QString kTitle = QStringLiteral(u"Crème brûlée ’n");

// Joins raw bytes without converting them, so the title keeps the encoding the caller chose. The
// title is not escaped for JSON and must hold no quote or backslash.
QByteArray pageWithTitle(const QByteArray& head, const QByteArray& title)
{
    return "<html><head>" + head + "</head><body><script type=\"application/ld+json\">" +
           R"({"@type":"Recipe","name":")" + title + R"("}</script></body></html>)";
}

QString titleOf(const QByteArray& page, const QByteArray& transportCharset = {})
{
    const auto recipe = extractRecipeFromHtml(page, transportCharset);
    return recipe ? recipe->title : QStringLiteral("<none>");
}

} // namespace

TEST(PageEncoding, FollowsTheSniffingOrder)
{
    // Both byte forms stand for the same text, so one expected title serves the whole table. A
    // wrong choice shows at once: the UTF-8 bytes C3 A8 for "è" would come out as "Ã¨" if read as
    // windows-1252.
    const QByteArray utf8Title = kTitle.toUtf8();
    const struct {
        const char* name;
        QByteArray page;
        QByteArray transport;
    } cases[] = {
        {"undeclared valid utf-8", pageWithTitle({}, utf8Title), {}},
        {"undeclared invalid utf-8 is windows-1252", pageWithTitle({}, kLatinTitle), {}},
        {"meta charset", pageWithTitle("<meta charset=\"ISO-8859-1\">", kLatinTitle), {}},
        {"meta http-equiv",
         pageWithTitle("<meta http-equiv=Content-Type content='text/html; charset=windows-1252'>",
                       kLatinTitle),
         {}},
        {"http charset wins over meta", pageWithTitle("<meta charset=utf-8>", kLatinTitle),
         "latin1"},
        {"byte order mark wins over http",
         "\xEF\xBB\xBF" + pageWithTitle("<meta charset=iso-8859-1>", utf8Title), "windows-1252"},
        {"meta utf-16 means utf-8", pageWithTitle("<meta charset=utf-16>", utf8Title), {}},
        {"unknown label is no declaration",
         pageWithTitle("<meta charset=x-none>", kLatinTitle),
         {}},
        {"meta in a comment is not read",
         pageWithTitle("<!-- <meta charset=utf-8> -->", kLatinTitle),
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleOf(c.page, c.transport), kTitle) << c.name;
}

TEST(PageEncoding, MetaBeyondTheFirst1024BytesIsNotRead)
{
    // The 1100 spaces push the meta element past offset 1024. If it were honoured all the same,
    // the UTF-8 title below would be decoded as iso-8859-1 and come out garbled.
    const QByteArray late = QByteArray(1100, ' ') + "<meta charset=iso-8859-1>";
    EXPECT_TRUE(html::metaCharset(late).isEmpty());
    // Valid UTF-8 is then read as UTF-8.
    EXPECT_EQ(titleOf(pageWithTitle(late, kTitle.toUtf8())), kTitle);
}

TEST(PageEncoding, Utf16WithByteOrderMark)
{
    const QString page = QString::fromUtf8(pageWithTitle({}, kTitle.toUtf8()));
    QByteArray le("\xFF\xFE", 2);
    // The append takes a count of bytes while size() counts 16-bit units, hence the factor of two.
    // utf16() gives the units in the machine's own byte order, which has to be little-endian to
    // agree with the mark FF FE.
    le.append(reinterpret_cast<const char*>(page.utf16()), page.size() * 2);
    EXPECT_EQ(titleOf(le), kTitle);
}

TEST(PageEncoding, CharsetOfContentType)
{
    // The label comes back in lower case, without its quotes and without the parameters that
    // follow it.
    EXPECT_EQ(html::charsetOfContentType("text/html; charset=\"UTF-8\""), "utf-8");
    EXPECT_EQ(html::charsetOfContentType("text/html;charset=ISO-8859-1; x=y"), "iso-8859-1");
    EXPECT_TRUE(html::charsetOfContentType("text/html").isEmpty());
}

TEST(PageEncoding, RepairsDoubleEncodingOnlyWhenExact)
{
    // The repair turns the text back into windows-1252 bytes and accepts them only if they are
    // valid UTF-8: "Ã©" gives C3 A9, which is "é". A correct "é" gives a lone E9, which is not
    // valid, so the text stays. In the mixed case the "à" gives E0 before a space, which spoils
    // the whole string.
    const struct {
        const char16_t* text;
        const char16_t* repaired;
    } cases[] = {
        {u"CafÃ©", u"Café"},
        {u"Â½ cup", u"½ cup"},
        {u"itâ€™s", u"it’s"},           // via windows-1252's 0x80 to 0x9F
        {u"Café", u"Café"},             // correct text stays
        {u"CafÃ© à la", u"CafÃ© à la"}, // mixed: no exact repair
        {u"plain", u"plain"},
        {u"½ cup €5", u"½ cup €5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(html::repairDoubleEncoding(QString::fromUtf16(c.text)),
                  QString::fromUtf16(c.repaired))
            << QString::fromUtf16(c.text).toStdString();
}
