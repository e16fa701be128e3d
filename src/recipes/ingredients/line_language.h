#pragma once
// The languages ingredient lines, grocery items and step texts are read in. English is the
// reference reading; the others have their own vocabularies of units, linking words and
// amount-less phrases. Which one a line is in is decided from its words: per recipe where a
// single line is ambiguous (Dutch "el" is a tablespoon, Spanish "el" an article), per line on
// a grocery list, with the interface language first.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace pantrel::recipes {

enum class LineLanguage { English, German, French, Spanish, Dutch, Italian };

inline constexpr std::array<LineLanguage, 6> allLineLanguages = {
    LineLanguage::English, LineLanguage::German, LineLanguage::French,
    LineLanguage::Spanish, LineLanguage::Dutch,  LineLanguage::Italian};

// "en", "de", "fr", "es", "nl", "it".
QString lineLanguageCode(LineLanguage language);
// The language of a code or locale name ("de", "de_DE", "fr-CH"); nullopt for others.
std::optional<LineLanguage> lineLanguageFromCode(QStringView code);

// The interface language when it is one of the six (QLocale's default), else English.
LineLanguage preferredLineLanguage();

// One line alone: `preferred` unless another language's own words outweigh it.
LineLanguage detectLineLanguage(const QString& line, LineLanguage preferred);
LineLanguage detectLineLanguage(const QString& line);

// A recipe's lines: the language whose words the lines hold most (ties go to `preferred`),
// then per line that language unless the line holds only another language's words.
std::vector<LineLanguage> recipeLineLanguages(const QStringList& lines, LineLanguage preferred);
std::vector<LineLanguage> recipeLineLanguages(const QStringList& lines);

} // namespace pantrel::recipes
