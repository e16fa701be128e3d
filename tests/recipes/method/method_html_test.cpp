/*
 * Checks that method HTML survives being read into a QTextDocument and written out again. A table
 * of cases feeds one parameterised test, which makes the trip twice: the first result must match
 * the expected text, and the second must equal the first. Cases that leave the expected text empty
 * are already in the form the writer produces; the others show how foreign markup is brought into
 * that form.
 */
#include "../catalogue/qt_print.h"
#include "recipes/method/method_html.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

// Uses a new document per call, so the second trip depends on nothing but the HTML of the first.
QString roundTrip(const QString& html)
{
    QTextDocument doc;
    readMethodHtml(doc, html);
    return writeMethodHtml(doc);
}

// The name becomes part of the test's name, where GoogleTest allows letters, digits and
// underscores and wants no duplicates.
struct HtmlCase {
    const char* name;
    QString input;
    QString expected; // empty: the input itself
};

class MethodHtmlRoundTrip : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(MethodHtmlRoundTrip, KeepsTheSubset)
{
    // Because empty means "same as the input", the EmptyMethod case has to spell out its
    // "<p></p>".
    const QString expected = GetParam().expected.isEmpty() ? GetParam().input : GetParam().expected;
    const QString once = roundTrip(GetParam().input);
    EXPECT_EQ(once, expected);
    EXPECT_EQ(roundTrip(once), once) << "a second round trip changes nothing";
}

// Unknown tags lose their markup but keep their text, while a script loses its text too; a table
// cell becomes a paragraph.
INSTANTIATE_TEST_SUITE_P(
    Elements, MethodHtmlRoundTrip,
    ::testing::Values(
        HtmlCase{"Paragraphs", "<p>Preheat the oven.</p><p>Mix.</p>", {}},
        HtmlCase{
            "Headings", "<h1>One</h1><h2>Two</h2><h3>Three</h3><h4>4</h4><h5>5</h5><h6>6</h6>", {}},
        HtmlCase{"InlineMarks",
                 "<p>a <strong>bold</strong> <em>it</em> <s>gone</s> <code>x=1</code></p>",
                 {}},
        HtmlCase{"NestedMarks", "<p><strong>b <em>bi</em></strong><em> i</em></p>", {}},
        HtmlCase{"LineBreak", "<p>first<br>second</p>", {}},
        HtmlCase{"CodeBlock", "<pre><code>line 1\n  line 2 &lt;tag&gt;</code></pre>", {}},
        HtmlCase{"Blockquote", "<blockquote><p>q1</p><p>q2</p></blockquote><p>after</p>", {}},
        HtmlCase{"NestedBlockquote",
                 "<blockquote><p>q</p><blockquote><p>deep</p></blockquote></blockquote>",
                 {}},
        HtmlCase{"BulletList", "<ul><li><p>one</p></li><li><p>two</p></li></ul>", {}},
        HtmlCase{"NestedList",
                 "<ul><li><p>a</p><ul><li><p>a1</p></li></ul></li><li><p>b</p></li></ul>",
                 {}},
        HtmlCase{"OrderedListStart",
                 "<ol start=\"3\"><li><p>c</p></li></ol><p>x</p><ol><li><p>a</p></li></ol>",
                 {}},
        HtmlCase{"ListInQuote", "<blockquote><ul><li><p>q</p></li></ul></blockquote>", {}},
        HtmlCase{"HorizontalRule", "<p>a</p><hr><p>b</p>", {}},
        HtmlCase{"EscapedText", "<p>1 &lt; 2 &amp;&amp; 3 &gt; 2 \"q\"</p>", {}},
        HtmlCase{"ListItemWithoutParagraph", "<ol><li>Mix</li></ol>",
                 "<ol><li><p>Mix</p></li></ol>"},
        HtmlCase{
            "UnknownMarkupDropped",
            "<div><p>Keep <u>this</u> <a href=\"https://x\">link</a> <span "
            "style=\"color:red\">red</span><img src=\"x.png\"></p><script>evil()</script></div>",
            "<p>Keep this link red</p>"},
        HtmlCase{"TableTextKept", "<table><tr><td>cell</td></tr></table><p>after</p>",
                 "<p>cell</p><p>after</p>"},
        HtmlCase{"EmptyMethod", "", "<p></p>"}, HtmlCase{"EmptiedEditor", "<p></p>", {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
