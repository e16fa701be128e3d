#pragma once
// The one cleaning every text of an extracted recipe passes, whichever strategy read it:
// character references decoded once, markup reduced to its text, a site's doubled encoding
// undone when that is exact, and the doubled parentheses some recipe plugins write.
#include <QString>
#include <QStringList>

namespace pantrel::import {

QString cleanText(const QString& text);

// The white space of a text that enters the store from outside: a web page, a companion
// message, a Paprika archive. White space is what QChar::isSpace() says (tabs, line breaks, CR,
// no-break and every other Unicode space) plus U+FEFF.
// A one-line field (title, ingredient line, tag, time, servings, nutrition): trimmed at both
// ends, every inner run of white space made one plain space.
QString singleLineText(QStringView text);
// A text of several lines (description, method, notes): trimmed at both ends, CR LF and a
// lone CR made LF; the lines and the spaces inside them stay as they are.
QString multiLineText(QStringView text);

// Category, cuisine and keyword terms: every term split at commas, cleaned, made one line; empty
// ones dropped and repeats removed (the first occurrence stays).
QStringList cleanTerms(const QStringList& terms);

} // namespace pantrel::import
