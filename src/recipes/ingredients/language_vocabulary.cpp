/*
 * Turns constant tables of UTF-16 words into one lookup structure per language and hands out
 * pointers to them. The tables come from the included data file, and a macro picks those of a
 * language by their prefix. The first call of vocabularyOf() builds all five vocabularies, and
 * later calls only search them. English has no entry, and callers use the resulting null pointer
 * to choose the English reader.
 */
#include "language_vocabulary.h"

#include <algorithm>
#include <array>

namespace pantrel::recipes::detail {

namespace {

struct UnitRow {
    const char16_t* text;
    const char16_t* unit;
};
struct PrintedRow {
    const char16_t* unit;
    const char16_t* singular;
    const char16_t* plural;
};
struct NumberRow {
    const char16_t* word;
    double value;
};

#include "language_vocabulary_data.inc"

// The word array must end with a null pointer, since nothing else stops the loop.
QStringList listOf(const char16_t* const* words)
{
    QStringList list;
    for (; *words; ++words)
        list.append(QString::fromUtf16(*words));
    return list;
}

template <std::size_t U, std::size_t P, std::size_t N>
LanguageVocabulary
build(LineLanguage language, const UnitRow (&units)[U], const PrintedRow (&printed)[P],
      const char16_t* const* linking, const char16_t* const* elided, const char16_t* const* phrases,
      const char16_t* const* ranges, const char16_t* const* modifiers, const char16_t* const* sizes,
      const NumberRow (&numbers)[N], const char16_t* const* lexicon)
{
    // The values are matched to the struct's fields by position, so a field added or moved there
    // must be added or moved here.
    LanguageVocabulary vocabulary{language,
                                  {},
                                  {},
                                  {},
                                  listOf(linking),
                                  listOf(elided),
                                  listOf(phrases),
                                  {},
                                  listOf(ranges),
                                  listOf(modifiers),
                                  listOf(sizes),
                                  {}};
    // Table order is kept in both containers, so longest-first rows stay longest first under each
    // letter. A spelling must not be empty, as its first character is the key.
    for (const UnitRow& row : units) {
        vocabulary.units.push_back({QString::fromUtf16(row.text), QString::fromUtf16(row.unit)});
        vocabulary.unitsByFirstLetter[vocabulary.units.back().text.at(0)].push_back(
            vocabulary.units.back());
    }
    for (const PrintedRow& row : printed)
        vocabulary.printed.insert(QString::fromUtf16(row.unit), {QString::fromUtf16(row.singular),
                                                                 QString::fromUtf16(row.plural)});
    for (const NumberRow& row : numbers)
        vocabulary.numberWords.insert(QString::fromUtf16(row.word), row.value);
    // A repeated word keeps weight 1, because insert replaces the value.
    for (const QString& word : listOf(lexicon))
        vocabulary.lexicon.insert(word, 1);
    return vocabulary;
}

// The prefix is pasted onto each table name: de gives deUnits, dePrinted and so on.
#define PANTREL_VOCABULARY(language, code)                                                         \
    build(language, code##Units, code##Printed, code##Linking, code##Elided, code##Phrases,        \
          code##Ranges, code##Modifiers, code##Sizes, code##Numbers, code##Lexicon)

std::array<LanguageVocabulary, 5> buildAll()
{
    return {
        PANTREL_VOCABULARY(LineLanguage::German, de), PANTREL_VOCABULARY(LineLanguage::French, fr),
        PANTREL_VOCABULARY(LineLanguage::Spanish, es), PANTREL_VOCABULARY(LineLanguage::Dutch, nl),
        PANTREL_VOCABULARY(LineLanguage::Italian, it)};
}

#undef PANTREL_VOCABULARY

} // namespace

// Case matters: "L" is metric here, "l" is not.
bool isMetricUnit(const QString& unit)
{
    return unit == u"g" || unit == u"kg" || unit == u"ml" || unit == u"L" || unit == u"cl" ||
           unit == u"dl";
}

const LanguageVocabulary* vocabularyOf(LineLanguage language)
{
    // Built once and never changed, so returned pointers stay valid until the program shuts down.
    static const std::array<LanguageVocabulary, 5> all = buildAll();
    for (const LanguageVocabulary& vocabulary : all)
        if (vocabulary.language == language)
            return &vocabulary;
    return nullptr;
}

} // namespace pantrel::recipes::detail
