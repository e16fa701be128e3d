// Reduction of outside markup to the method elements, and Paprika directions as Markdown.
#include "import/markup/method_markup.h"

#include <gtest/gtest.h>

using namespace pantrel::import;

// The name becomes the suffix of the test's name, so it must be unique within the list and made of
// letters, digits and underscores. Input and expected are UTF-8.
struct ReduceCase {
    const char* name;
    const char* input;
    const char* expected;
};

// Holds no state of its own; it ties the parameter type to the suite's name.
class ReduceMarkup : public testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceMarkup, KeepsOnlyTheMethodElements)
{
    // The comparison is of whole strings, so attribute quoting, entity spelling and spaces in the
    // output count too.
    EXPECT_EQ(reduceMethodMarkup(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// The first case feeds in markup that is already reduced and expects it back unchanged, which
// keeps a second pass from altering stored text. Script and style lose their content as well as
// their tags, whereas div, span and a lose only the tags. An ordered list keeps its start of 3 but
// drops a start of "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReduceMarkup,
    testing::Values(
        ReduceCase{"extractor_markup_unchanged",
                   "<h3>Sauce &amp; more</h3><ol><li><p>a &lt; b</p></li></ol><p>Done &gt; 5</p>",
                   "<h3>Sauce &amp; more</h3><ol><li><p>a &lt; b</p></li></ol><p>Done &gt; 5</p>"},
        ReduceCase{"script_and_style_dropped_with_content",
                   "<p>Mix<script>alert(1)</script><style>p{}</style></p>", "<p>Mix</p>"},
        ReduceCase{"event_attributes_dropped",
                   "<p onclick=\"x()\" class=\"c\">Stir <img src=x onerror=alert(1)></p>",
                   "<p>Stir </p>"},
        ReduceCase{"other_elements_give_way_to_content",
                   "<div><span>Heat</span> the <a href=\"javascript:x\">pan</a></div>",
                   "Heat the pan"},
        ReduceCase{"numeric_start_kept",
                   "<ol start=\"3\" type=\"a\"><li>c</li></ol><ol start=\"x\"><li>d</li></ol>",
                   "<ol start=\"3\"><li>c</li></ol><ol><li>d</li></ol>"},
        ReduceCase{"void_and_inline_elements",
                   "<p><strong>a</strong><em>b</em><s>c</s><code>d</code><br>e</"
                   "p><hr><pre><code>f</code></pre>"
                   "<blockquote><p>g</p></blockquote><ul><li>h</li></ul><h1>i</h1><h6>j</h6>",
                   "<p><strong>a</strong><em>b</em><s>c</s><code>d</code><br>e</"
                   "p><hr><pre><code>f</code></pre>"
                   "<blockquote><p>g</p></blockquote><ul><li>h</li></ul><h1>i</h1><h6>j</h6>"},
        ReduceCase{"comments_dropped", "<p>a<!-- b --></p>", "<p>a</p>"},
        ReduceCase{"empty", "", ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ReduceMarkup, HostileNestingKeepsTheWords)
{
    // 100,000 unclosed div elements go far beyond what a parser recursing once per level could be
    // expected to survive. The words must come out even so, here wrapped in a paragraph and with
    // the bare ampersand escaped, unlike the short div case above, which yields no paragraph.
    const QString deep = QStringLiteral("<div>").repeated(100'000) + QStringLiteral("Stir & serve");
    EXPECT_EQ(reduceMethodMarkup(deep), QStringLiteral("<p>Stir &amp; serve</p>"));
}

// The directions are plain text or Markdown and the expected value is the method markup made from
// them. The name again serves as the test's suffix.
struct DirectionsCase {
    const char* name;
    const char* directions;
    const char* expected;
};

class PaprikaDirections : public testing::TestWithParam<DirectionsCase> {};

TEST_P(PaprikaDirections, BecomeMethodMarkup)
{
    // As in the reduction tests, the result has to match to the last character.
    EXPECT_EQ(directionsToMethod(QString::fromUtf8(GetParam().directions)),
              QString::fromUtf8(GetParam().expected));
}

// CR LF, a lone CR and LF all end a line, and a single line end is enough to start a new
// paragraph, which plain Markdown would not do. Strikethrough loses its marks but keeps the word.
// The line that opens with raw HTML yields nothing at all, so "Mix" behind the script goes too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaprikaDirections,
    testing::Values(DirectionsCase{"three_lines_three_paragraphs", "Chop.\r\nFry.\rServe.",
                                   "<p>Chop.</p><p>Fry.</p><p>Serve.</p>"},
                    DirectionsCase{"numbered_line_is_a_list", "1. Chop\n2. Fry",
                                   "<ol><li><p>Chop</p></li><li><p>Fry</p></li></ol>"},
                    DirectionsCase{"markdown_emphasis", "**Hot** _pan_ ~~no~~",
                                   "<p><strong>Hot</strong> <em>pan</em> no</p>"},
                    DirectionsCase{"raw_html_left_out", "<script>x</script>Mix", ""}),
    [](const auto& instance) { return std::string(instance.param.name); });
