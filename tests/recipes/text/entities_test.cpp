#include "recipes/text/entities.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

TEST(DecodeEntities, ReferencesDecodedTagsDropped)
{
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"Salt &amp; pepper", "Salt & pepper"},
        {"5 &lt; 6", "5 < 6"},
        {"&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"}, // decoded brackets stay characters
        {"Cr&egrave;me br&#251;l&#xE9;e", "Crème brûlée"},
        {"<b>Fish</b> &amp; chips", "Fish & chips"},
        {"Tom &amp Jerry", "Tom & Jerry"}, // legacy reference without semicolon
        {"AT&T", "AT&T"},
        {"&zzzz; &amp;", "&zzzz; &"},
        {"&notin; &notit;", "∉ ¬it;"}, // "&not" is a legacy name, as browsers read it
        {"a &nbsp;b", "a \u00a0b"},
        {"&#128512;", "😀"},
        {"<!-- note -->x &amp; y", "x & y"},
        {"<script>alert(1)</script>&amp;", "alert(1)&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeEntities(QString::fromUtf8(c.text)), QString::fromUtf8(c.decoded))
            << c.text;
}

TEST(DecodeEntities, TextWithoutAmpersandIsUntouched)
{
    // No reference at all: even markup stays as it is.
    EXPECT_EQ(decodeEntities(QStringLiteral("<b>Fish</b> chips")),
              QStringLiteral("<b>Fish</b> chips"));
    EXPECT_EQ(decodeEntities(QString()), QString());
}

} // namespace
} // namespace pantrel::recipes
