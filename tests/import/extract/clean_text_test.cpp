// The white space every text from outside is stored with: one line, or several lines.
#include "import/extract/clean_text.h"

#include <gtest/gtest.h>

using namespace pantrel::import;

namespace {

struct WhiteSpaceCase {
    const char* name;
    // Read up to the terminating zero, since no length is passed, so a case cannot contain a zero
    // character.
    const char16_t* input;
    const char16_t* singleLine;
    const char16_t* multiLine;
};

// Empty on purpose: it only ties the parameter type to the suite name.
class WhiteSpace : public testing::TestWithParam<WhiteSpaceCase> {};

TEST_P(WhiteSpace, IsTrimmedAndCollapsedOrKeptAsLines)
{
    const WhiteSpaceCase& c = GetParam();
    const QString input = QString::fromUtf16(c.input);
    EXPECT_EQ(singleLineText(input), QString::fromUtf16(c.singleLine));
    // Both functions get the same raw input, so each case shows where they differ: "1  cup"
    // becomes "1 cup" as a single line but keeps both spaces as several lines.
    EXPECT_EQ(multiLineText(input), QString::fromUtf16(c.multiLine));
    // Shaping twice changes nothing.
    EXPECT_EQ(singleLineText(singleLineText(input)), singleLineText(input));
    EXPECT_EQ(multiLineText(multiLineText(input)), multiLineText(input));
}

// A single line turns each inner run of white space, line ends included, into one space. Several
// lines are trimmed at both ends only, and CR LF or a lone CR becomes LF, so "One.\r\nTwo.\r\n"
// gives "One.\nTwo.". Other inner characters stay, such as the paragraph separator between a and
// b. The zero width space does not count as white space, while the byte order mark at the ends
// does.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhiteSpace,
    testing::Values(
        WhiteSpaceCase{"empty", u"", u"", u""}, WhiteSpaceCase{"blank", u" \t\r\n\u00a0", u"", u""},
        WhiteSpaceCase{"plain", u"2 eggs", u"2 eggs", u"2 eggs"},
        WhiteSpaceCase{"trailing_carriage_return", u"2 eggs\r", u"2 eggs", u"2 eggs"},
        WhiteSpaceCase{"no_break_spaces_at_the_ends", u"\u00a0\u202f2 eggs\u2007", u"2 eggs",
                       u"2 eggs"},
        WhiteSpaceCase{"other_unicode_spaces", u"\u3000\u2003a\u2009\u200a b\u205f\u1680", u"a b",
                       u"a\u2009\u200a b"},
        WhiteSpaceCase{"line_and_paragraph_separators", u"\u2028a\u2029b\u0085", u"a b",
                       u"a\u2029b"},
        WhiteSpaceCase{"byte_order_mark", u"\ufeffSoup\ufeff", u"Soup", u"Soup"},
        WhiteSpaceCase{"vertical_tab_and_form_feed", u"\va\fb\v", u"a b", u"a\fb"},
        WhiteSpaceCase{"inner_runs", u"1  cup\t\tflour \u00a0 sifted", u"1 cup flour sifted",
                       u"1  cup\t\tflour \u00a0 sifted"},
        WhiteSpaceCase{"crlf_lines", u"One.\r\nTwo.\r\n\r\nThree.\r\n", u"One. Two. Three.",
                       u"One.\nTwo.\n\nThree."},
        WhiteSpaceCase{"lone_carriage_returns", u"One.\rTwo.\r\rThree.", u"One. Two. Three.",
                       u"One.\nTwo.\n\nThree."},
        WhiteSpaceCase{"inner_line_ends_kept_with_their_spaces", u"  a \n b  ", u"a b", u"a \n b"},
        WhiteSpaceCase{"zero_width_space_is_no_white_space", u"\u200ba\u200b", u"\u200ba\u200b",
                       u"\u200ba\u200b"},
        WhiteSpaceCase{"surrogate_pairs_kept", u" \U0001F345 \U0001F336 ", u"\U0001F345 \U0001F336",
                       u"\U0001F345 \U0001F336"}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
