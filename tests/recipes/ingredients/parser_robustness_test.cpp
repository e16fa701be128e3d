// Random lines built from the pieces the parser reacts to (numbers, glyphs, slashes, brackets,
// unit words, odd white space, lone surrogates): every call returns, and the result keeps its
// invariants.
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/scaling.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

namespace pantrel::recipes {
namespace {

// Feeds generated ingredient lines through the parser and checks rules that hold for any input
// rather than exact results. randomLine joins pieces into one string; the test parses it, asserts
// how quantity, unit, SI values, name and alternatives must fit together, then hands the same raw
// line to the scaling, display, unit and servings functions. Those last results are discarded, so
// the calls are only checked for returning.
QString randomLine(QRandomGenerator& random)
{
    // Pieces are joined without separators, so "1", "/", "0" can form a zero denominator, and
    // 0xD800 before 0xDC00 a valid pair.
    static const QStringList pieces = {
        QStringLiteral("1"),
        QStringLiteral("23"),
        QStringLiteral("0"),
        QStringLiteral("1.5"),
        QStringLiteral("99999999999999999999999"),
        QStringLiteral("½"),
        QStringLiteral("⅞"),
        QStringLiteral("/"),
        QStringLiteral(" / "),
        QStringLiteral("-"),
        QStringLiteral("–"),
        QStringLiteral("&"),
        QStringLiteral("("),
        QStringLiteral(")"),
        QStringLiteral("_"),
        QStringLiteral(","),
        QStringLiteral(":"),
        QStringLiteral("."),
        QStringLiteral(" or "),
        QStringLiteral("of "),
        QStringLiteral("cup"),
        QStringLiteral("T"),
        QStringLiteral("g"),
        QStringLiteral("L"),
        QStringLiteral("lbs."),
        QStringLiteral("fl oz"),
        QStringLiteral("cloves"),
        QStringLiteral("garlic"),
        QStringLiteral("slices"),
        QStringLiteral("a handful"),
        QStringLiteral("pinch"),
        QStringLiteral("to taste"),
        QStringLiteral("For the"),
        QStringLiteral("can"),
        QStringLiteral("\""),
        QStringLiteral("flour"),
        QStringLiteral(" "),
        QStringLiteral("  "),
        QStringLiteral("\u00a0"),
        QStringLiteral("\u3000"),
        QStringLiteral("\n"),
        QStringLiteral("\t"),
        QString(QChar(0xD800)),
        QString(QChar(0xDC00)),
        QString(QChar(0)),
        QStringLiteral("é"),
        QStringLiteral("🍅"),
    };
    QString line;
    // The upper bound is exclusive: 1 to 13 pieces, so a line is never empty but can be all white
    // space.
    const int count = int(random.bounded(1, 14));
    for (int i = 0; i < count; ++i) {
        if (random.bounded(8) == 0)
            line += QChar(char16_t(random.bounded(1, 0x10000)));
        else
            line += pieces.at(random.bounded(int(pieces.size())));
    }
    return line;
}

TEST(ParserRobustness, RandomLinesAlwaysParse)
{
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    for (int i = 0; i < 60000; ++i) {
        const QString line = randomLine(random);
        const ParsedIngredient parsed = parseIngredient(line);
        ASSERT_EQ(parsed.original, line.trimmed()) << qPrintable(line);
        if (parsed.quantity) {
            // A line such as 1/0 must not yield infinity, nor a dash a negative amount.
            ASSERT_TRUE(std::isfinite(*parsed.quantity) && *parsed.quantity >= 0)
                << qPrintable(line);
        }
        // The rule runs one way: a unit without an SI amount passes.
        if (parsed.quantitySI) {
            ASSERT_TRUE(parsed.quantity && parsed.unit && parsed.unitSI) << qPrintable(line);
            ASSERT_TRUE(findUnit(*parsed.unit)) << qPrintable(line);
        }
        for (const QString& alternative : parsed.alternatives)
            ASSERT_FALSE(alternative.isEmpty()) << qPrintable(line);
        // When neither amount nor unit is recognised, the text must survive as the name; blank
        // lines are exempt.
        if (!parsed.original.isEmpty() && !parsed.quantity && !parsed.unit) {
            ASSERT_FALSE(parsed.name.isEmpty()) << qPrintable(line);
        }

        (void)scaleIngredientLine(line, 2, 3);
        (void)displayIngredientLine(line, 3, 2, MeasurementSystem::Metric);
        (void)displayIngredientLine(line, 1, 1, MeasurementSystem::Imperial);
        (void)normalizeUnit(line);
        (void)parseServings(line);
    }
}

} // namespace
} // namespace pantrel::recipes
