#pragma once
#include <QStringList>

namespace pantrel::recipes {

// The method HTML as cooking steps: list items if there are any, else paragraphs, else the
// text's non-empty lines without their leading "1." or "2)" numbering.
QStringList splitSteps(const QString& methodHtml);

} // namespace pantrel::recipes
