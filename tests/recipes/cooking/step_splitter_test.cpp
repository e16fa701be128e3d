/*
 * Checks that a recipe's method, given as HTML or as plain numbered lines, is split into trimmed,
 * non-empty steps. A table of cases pins the exact result for typical markup, and a random run
 * then checks only what must hold for whatever input comes.
 */
#include "recipes/cooking/step_splitter.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using pantrel::recipes::splitSteps;

namespace {

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct SplitCase {
    const char* label;
    const char* html;
    std::vector<std::string> steps;
};

class SplitSteps : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSteps, GivesSteps)
{
    std::vector<std::string> steps;
    for (const QString& step : splitSteps(QString::fromUtf8(GetParam().html)))
        steps.push_back(step.toStdString());
    // Compares whole lists, so a missing, extra or reordered step fails too.
    EXPECT_EQ(steps, GetParam().steps);
}

// When the method has a list, only its items count: the heading and the closing paragraph of
// "numbered_list" are left out. A number is stripped only when a dot or bracket and then a space
// follow, so "10.  Serve" loses it and "1.5 cups" does not.
INSTANTIATE_TEST_SUITE_P(
    Methods, SplitSteps,
    testing::Values(
        SplitCase{"paragraphs",
                  "<p>Heat the oil.</p><p>  </p><p>Fry the onion.</p>",
                  {"Heat the oil.", "Fry the onion."}},
        SplitCase{"numbered_list",
                  "<h2>Method</h2><ol><li>Mix.</li><li> Bake. </li></ol><p>Enjoy</p>",
                  {"Mix.", "Bake."}},
        // A nested list's items are steps of their own and not repeated in their parent.
        SplitCase{
            "nested_list",
            "<ul><li>Make the sauce:<ol><li>Melt butter</li><li>Add flour</li></ol></li></ul>",
            {"Make the sauce:", "Melt butter", "Add flour"}},
        SplitCase{"plain_numbered_lines",
                  "1. Preheat the oven.\n2) Mix 1.5 cups flour.\r\n\n10.  Serve",
                  {"Preheat the oven.", "Mix 1.5 cups flour.", "Serve"}},
        SplitCase{"decimal_is_no_numbering", "1.5 cups is plenty", {"1.5 cups is plenty"}},
        SplitCase{"line_breaks", "Whisk<br>Rest<br/>Serve", {"Whisk", "Rest", "Serve"}},
        SplitCase{"entities", "<p>Salt &amp; pepper&nbsp;</p>", {"Salt & pepper"}},
        SplitCase{"blank", "  \n ", {}}, SplitCase{"empty_markup", "<p></p><div> </div>", {}}),
    [](const auto& instance) { return std::string(instance.param.label); });

TEST(SplitSteps, RandomMarkupNeverCrashes)
{
    const QStringList pieces = {
        QStringLiteral("<li>"),     QStringLiteral("</li>"), QStringLiteral("<p>"),
        QStringLiteral("</p>"),     QStringLiteral("<ol>"),  QStringLiteral("<br>"),
        QStringLiteral("1. "),      QStringLiteral("\n"),    QStringLiteral("&amp"),
        QStringLiteral("<"),        QStringLiteral("ó"),     QStringLiteral("word "),
        QStringLiteral("<script>"), QStringLiteral("\r"),    QStringLiteral("😀")};
    // The fixed seed gives the same 3000 inputs on every run, so a failure can be repeated.
    QRandomGenerator random(515);
    for (int round = 0; round < 3000; ++round) {
        QString html;
        // The bound is exclusive: 0 to 29 pieces, which includes the empty string.
        const int count = random.bounded(30);
        for (int i = 0; i < count; ++i)
            html += pieces.at(random.bounded(pieces.size()));
        for (const QString& step : splitSteps(html)) {
            ASSERT_FALSE(step.isEmpty());
            ASSERT_EQ(step, step.trimmed());
        }
    }
}

} // namespace
