#pragma once
// The word encoding shared by indexed text and queries: accents and case fold away and
// similar-sounding letters merge, so "Crème brûlée" and "creme brulee" meet.
#include <QString>
#include <string>
#include <vector>

namespace pantrel::recipes {

// Encodes a text into its search words, in order. Words keep duplicates; an empty or
// separator-only text gives no words.
std::vector<std::u16string> encodeWords(QStringView text);

// The visible text of an HTML fragment: tags become word breaks and the common entities
// are decoded, so markup names ("strong", "li") never become searchable words.
QString htmlToIndexText(QStringView html);

} // namespace pantrel::recipes
