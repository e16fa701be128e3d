#pragma once
// Compiled-once expressions for the text rules. "\s" means Unicode white space here (the set
// QString::trimmed() removes), as browsers read it in time and title texts.
#include <QRegularExpression>

namespace pantrel::recipes::detail {

QRegularExpression compileTextPattern(const char* pattern, bool caseInsensitive);

} // namespace pantrel::recipes::detail
