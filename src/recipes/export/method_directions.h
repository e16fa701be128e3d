#pragma once
// The method as Paprika directions: one line per block (paragraph, heading, list item, line
// of code), its formatting as GitHub Flavored Markdown and every other character that
// Markdown would read as syntax escaped, so an import, which reads each line as a paragraph
// of Markdown, gives back the same text in the same structure.
#include <QString>

namespace pantrel::recipes {

QString methodAsDirections(const QString& methodHtml);

} // namespace pantrel::recipes
