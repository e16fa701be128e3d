#pragma once
// Helpers shared by the ingredient-line readers: whitespace as Unicode defines it (the same set
// QString::trimmed() removes), glyph and number fragments, and compiled-once expressions.
#include <QRegularExpression>
#include <QString>

namespace pantrel::recipes::detail {

// Expands "\s" to the Unicode white-space set, "__WS__" to the same set without brackets (for
// use inside a character class) and "__GLYPH__" to the fifteen vulgar-fraction glyphs, then
// compiles and optimises the expression. Lines may hold line breaks, so "." matches them.
QRegularExpression compilePattern(const char* pattern, bool caseInsensitive);

bool isAsciiDigit(QChar c);
bool isWhitespace(QChar c);
// "-", en dash and em dash: ranges and "name - amount" separators.
bool isDash(QChar c);

// The text with its first character upper-cased (only that character changes).
QString upperFirst(const QString& text);

} // namespace pantrel::recipes::detail
