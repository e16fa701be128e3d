// Random texts for every text rule: each call returns and keeps its documented shape.
#include "recipes/text/duration.h"
#include "recipes/text/entities.h"
#include "recipes/text/recipe_title.h"
#include "recipes/text/time_rules.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace pantrel::recipes {
namespace {

// Joins 0 to 15 parts, as the upper bound of bounded() is exclusive, so the result can be empty.
QString randomText(QRandomGenerator& random)
{
    // Fragments of durations, titles and markup, so that random joins come close to valid input:
    // "P", "T", "1", "H" gives "PT1H". The long number exceeds 64 bits, and 0xD800 is a surrogate
    // without its partner.
    static const QStringList pieces = {
        QStringLiteral("P"),
        QStringLiteral("T"),
        QStringLiteral("pt"),
        QStringLiteral("1"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("."),
        QStringLiteral("H"),
        QStringLiteral("M"),
        QStringLiteral("S"),
        QStringLiteral("D"),
        QStringLiteral(" hour"),
        QStringLiteral(" min"),
        QStringLiteral("hrs"),
        QStringLiteral("recipe"),
        QStringLiteral(" - "),
        QStringLiteral("—"),
        QStringLiteral(":"),
        QStringLiteral("&"),
        QStringLiteral("&amp;"),
        QStringLiteral("&#"),
        QStringLiteral("&#x"),
        QStringLiteral(";"),
        QStringLiteral("<"),
        QStringLiteral(">"),
        QStringLiteral("</"),
        QStringLiteral("<table>"),
        QStringLiteral("<template>"),
        QStringLiteral("<!--"),
        QStringLiteral(" "),
        QStringLiteral("\u00a0"),
        QString(QChar(0xD800)),
        QString(QChar(0)),
    };
    QString text;
    const int count = int(random.bounded(0, 16));
    for (int i = 0; i < count; ++i) {
        // About one part in eight is a single UTF-16 unit from 1 to 0xFFFF, which may be an
        // unpaired surrogate.
        if (random.bounded(8) == 0)
            text += QChar(char16_t(random.bounded(1, 0x10000)));
        else
            text += pieces.at(random.bounded(int(pieces.size())));
    }
    return text;
}

TEST(TextRobustness, RandomTextsAlwaysReturn)
{
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    QRandomGenerator random(1215);
    for (int i = 0; i < 30000; ++i) {
        const QString text = randomText(random);
        if (const auto minutes = parseMinutes(text)) {
            ASSERT_GT(*minutes, 0) << qPrintable(text);
        }
        if (const auto minutes = pickerMinutes(text)) {
            ASSERT_GT(*minutes, 0) << qPrintable(text);
        }
        // Zero is accepted here, while the two rules above must give a positive number or nothing.
        if (const auto minutes = simpleMinutes(text)) {
            ASSERT_GE(*minutes, 0) << qPrintable(text);
        }
        if (const auto display = durationToText(text)) {
            ASSERT_FALSE(display->isEmpty()) << qPrintable(text);
        }
        const QString title = trimRecipeWord(text);
        // The title is empty exactly when the input is blank, so a lone "recipe" must survive.
        ASSERT_EQ(title.isEmpty(), text.trimmed().isEmpty()) << qPrintable(text);
        const QString decoded = decodeEntities(text);
        // With an ampersand present, the result isn't compared; the call only has to return.
        if (!text.contains(u'&')) {
            ASSERT_EQ(decoded, text);
        }
    }
}

} // namespace
} // namespace pantrel::recipes
