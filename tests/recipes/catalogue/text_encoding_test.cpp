/*
 * Pins down how text is turned into index words: accents and case are folded, similar letters are
 * merged, repeated letters collapse and long numbers are split. A table covers the encoder, a
 * second test covers the HTML step that runs before it, and the last one compares the ASCII path
 * with the general path. `words` turns the encoder's UTF-16 strings into a `QStringList` so that
 * lists can be compared and printed.
 */
#include "recipes/catalogue/text_encoding.h"

#include "qt_print.h"
#include <QStringList>

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

QStringList words(const QString& text)
{
    QStringList out;
    for (const auto& w : encodeWords(text))
        out.append(QString::fromStdU16String(w));
    return out;
}

struct EncodingCase {
    const char* name;
    QString text;
    QStringList expected;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, EncodesWords)
{
    EXPECT_EQ(words(GetParam().text), GetParam().expected)
        << qPrintable(GetParam().text) << " -> " << qPrintable(words(GetParam().text).join('|'));
}

// Letters are mapped before runs collapse: "bp" becomes "pp" and then "p", and "coffee" becomes
// "kofe". Digits are exempt, so "1000" keeps its zeros and is cut into "100" and "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingTest,
    ::testing::Values(
        EncodingCase{"AccentsAndCase", QStringLiteral("Crème BRÛLÉE"), {"kreme", "prole"}},
        EncodingCase{"LetterMapping", QStringLiteral("bvwzxdncgjqiyu"), {"pfstmkeo"}},
        EncodingCase{"RunsCollapseAfterMapping", QStringLiteral("coffee bp"), {"kofe", "p"}},
        EncodingCase{"SplitsAtNonWordRuns",
                     QStringLiteral("salt&pepper -- oil,vinegar"),
                     {"salt", "peper", "oel", "femekar"}},
        EncodingCase{"ShortNumbersStay", QStringLiteral("350 100"), {"350", "100"}},
        EncodingCase{"LongNumbersInGroupsOfThree", QStringLiteral("1234567"), {"123", "456", "7"}},
        EncodingCase{"DigitsNeverCollapse", QStringLiteral("1000"), {"100", "0"}},
        EncodingCase{"MixedWordKept", QStringLiteral("250g"), {"250k"}},
        EncodingCase{"CompatibilityForms", QStringLiteral("ﬁne Ｔea"), {"feme", "tea"}},
        EncodingCase{"DottedCapitalIStaysOneWord", QStringLiteral("İstanbul"), {"estampol"}},
        EncodingCase{"NonLatinLettersAreWords", QStringLiteral("борщ 寿司"), {"борщ", "寿司"}},
        EncodingCase{"NothingToIndex", QStringLiteral(" -- ! "), {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(HtmlToIndexText, DropsTagsAndDecodesEntities)
{
    // The closing and opening paragraph tags must part "Stir" from "fry", and the decoded
    // ampersand parts "fry" from "serve".
    EXPECT_EQ(words(htmlToIndexText(u"<p><strong>Stir</strong></p><p>fry&amp;serve</p>")),
              (QStringList{"ster", "fre", "serfe"}));
    // Tags go before entities are decoded, so the "<b>" made from entities stays as text. An
    // unknown entity is left as written.
    EXPECT_EQ(htmlToIndexText(u"a &lt;b&gt; &#233;&#x41; &bogus;"),
              QStringLiteral("a <b> éA &bogus;"));
}

} // namespace

// Plain ASCII takes a shorter path: it must give the same words as the general one, which a
// trailing non-ASCII separator forces.
TEST(EncodeWords, AsciiGivesTheSameWordsAsTheGeneralPath)
{
    QString everyAscii;
    // Starts at 1, which leaves out the null character.
    for (char16_t c = 1; c < 0x80; ++c)
        everyAscii.append(QChar(c));
    const QStringList texts{everyAscii, QStringLiteral("2 Cups ALL-PURPOSE Flour, sifted (250g)"),
                            QStringLiteral("<p>Bake at 350F for 12345 minutes_or_so</p>"),
                            QStringLiteral("x"), QStringLiteral("  ZZZ\tqu'il\n100000  ")};
    for (const QString& text : texts)
        EXPECT_EQ(words(text), words(text + QStringLiteral(" \u00b7"))) << qPrintable(text);
}
