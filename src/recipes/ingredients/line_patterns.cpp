/*
 * Expands shorthand in regular-expression text from two shared character sets, so that expressions
 * built here agree on white space and fraction glyphs, and adds small stateless character helpers.
 */
#include "line_patterns.h"

namespace pantrel::recipes::detail {

namespace {
// QChar::isSpace: ASCII tab to carriage return, space, NEL, and the Unicode space separators,
// line separator and paragraph separator. PCRE's own \s stops at ASCII.
constexpr char whitespaceSet[] =
    "\\t-\\r \\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}"
    "\\x{3000}";
// The three single glyphs and the twelve in the range match the cases of vulgarFractionValue; with
// no brackets of its own, the set belongs inside a character class.
constexpr char glyphSet[] = "\\x{BD}\\x{BC}\\x{BE}\\x{2153}-\\x{215E}";
} // namespace

QRegularExpression compilePattern(const char* pattern, bool caseInsensitive)
{
    QString text = QString::fromUtf8(pattern);
    const QString ws = QString::fromLatin1(whitespaceSet);
    text.replace(QStringLiteral("__WS__"), ws);
    text.replace(QStringLiteral("__GLYPH__"), QString::fromLatin1(glyphSet));
    // The replacement is case-sensitive, so "\S" keeps PCRE's ASCII meaning.
    text.replace(QStringLiteral("\\s"), u'[' + ws + u']');
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(text, options);
    Q_ASSERT_X(expression.isValid(), "compilePattern", qPrintable(expression.errorString()));
    expression.optimize();
    return expression;
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isWhitespace(QChar c)
{
    return c.isSpace();
}

bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2013' || c == u'\u2014';
}

QString upperFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    // Half of a surrogate pair has no upper case of its own, so such text is returned as it is.
    if (first.isSurrogate())
        return text;
    const QChar upper = first.toUpper();
    if (upper == first)
        return text;
    QString result = text;
    result[0] = upper;
    return result;
}

} // namespace pantrel::recipes::detail
