/*
 * Builds the expressions of the text rules, writing out \s as an explicit set of characters before
 * compiling.
 */
#include "text_patterns.h"

#include <QString>

namespace pantrel::recipes::detail {

QRegularExpression compileTextPattern(const char* pattern, bool caseInsensitive)
{
    static const QString whitespace = QStringLiteral(
        "[\\t-\\r \\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}"
        "\\x{205F}\\x{3000}]");
    QString text = QString::fromUtf8(pattern);
    // The replacement is plain text: inside a bracket, \s would put one set within another and
    // change what matches, so keep it outside.
    text.replace(QStringLiteral("\\s"), whitespace);
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(text, options);
    Q_ASSERT_X(expression.isValid(), "compileTextPattern", qPrintable(expression.errorString()));
    expression.optimize();
    return expression;
}

} // namespace pantrel::recipes::detail
