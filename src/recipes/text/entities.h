#pragma once
#include <QString>

namespace pantrel::recipes {

// The text content of an HTML fragment: character references decoded, tags dropped, their
// text kept ("Salt &amp; pepper" -> "Salt & pepper"). Text without "&" is returned as it is,
// tags included.
QString decodeEntities(const QString& text);

} // namespace pantrel::recipes
