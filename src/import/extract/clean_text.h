#pragma once
// The one cleaning every text of an extracted recipe passes, whichever strategy read it:
// character references decoded once, markup reduced to its text, a site's doubled encoding
// undone when that is exact, and the doubled parentheses some recipe plugins write.
#include <QString>
#include <QStringList>

namespace pantrel::import {

QString cleanText(const QString& text);

// Category, cuisine and keyword terms: every term split at commas, cleaned, trimmed; empty
// ones dropped and repeats removed (the first occurrence stays).
QStringList cleanTerms(const QStringList& terms);

} // namespace pantrel::import
