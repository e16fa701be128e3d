#include "line_language.h"

#include "foreign_line_reader.h"
#include "language_vocabulary.h"
#include "line_patterns.h"

#include <QLocale>
#include <QSet>

namespace pantrel::recipes {

namespace {

std::size_t indexOf(LineLanguage language)
{
    return std::size_t(language);
}

// English has no vocabulary table of its own (its reader holds its rules); these are the words
// that tell an English line from the others: its unit words after an amount count 3, everyday
// words 1.
QSet<QString> setOf(std::initializer_list<const char16_t*> words)
{
    QSet<QString> set;
    for (const char16_t* word : words)
        set.insert(QString::fromUtf16(word));
    return set;
}

const QSet<QString>& englishUnitWords()
{
    static const QSet<QString> words = setOf({
        u"cup",         u"cups",     u"tbsp",      u"tbsps",   u"tsp",    u"tsps",    u"tablespoon",
        u"tablespoons", u"teaspoon", u"teaspoons", u"ounce",   u"ounces", u"oz",      u"lb",
        u"lbs",         u"pound",    u"pounds",    u"clove",   u"cloves", u"pinch",   u"can",
        u"cans",        u"package",  u"packages",  u"pkg",     u"stick",  u"sticks",  u"slice",
        u"slices",      u"bunch",    u"sprig",     u"sprigs",  u"quart",  u"quarts",  u"pint",
        u"pints",       u"fl",       u"large",     u"medium",  u"small",  u"handful", u"dash",
        u"tbs",         u"tb",       u"heaped",    u"heaping", u"level",  u"jar",     u"bag",
        u"head",
    });
    return words;
}

const QSet<QString>& englishWords()
{
    static const QSet<QString> words = setOf({
        u"of",       u"and",         u"or",       u"to",       u"taste",    u"chopped",
        u"fresh",    u"freshly",     u"ground",   u"minced",   u"diced",    u"sliced",
        u"cut",      u"into",        u"for",      u"the",      u"peeled",   u"salt",
        u"pepper",   u"sugar",       u"flour",    u"butter",   u"water",    u"oil",
        u"olive",    u"garlic",      u"onion",    u"onions",   u"eggs",     u"egg",
        u"milk",     u"cream",       u"cheese",   u"black",    u"white",    u"red",
        u"green",    u"juice",       u"lemon",    u"baking",   u"powder",   u"soda",
        u"unsalted", u"purpose",     u"brown",    u"vanilla",  u"extract",  u"chicken",
        u"beef",     u"sauce",       u"tomatoes", u"finely",   u"divided",  u"plus",
        u"more",     u"about",       u"whole",    u"dried",    u"optional", u"thinly",
        u"room",     u"temperature", u"softened", u"melted",   u"packed",   u"boneless",
        u"skinless", u"stock",       u"broth",    u"kosher",   u"leaves",   u"grated",
        u"shredded", u"parsley",     u"cilantro", u"cinnamon", u"honey",    u"vinegar",
        u"beans",    u"needed",      u"with",     u"cooked",   u"roughly",  u"serving",
        u"garnish",
    });
    return words;
}

// ---- the cue index: every word that points to a language, by its lower-case form -----------

enum class CueKind : quint8 { Unit, Link, Phrase, Word, Range };

struct Cue {
    quint8 language; // index into allLineLanguages
    CueKind kind;
    QString whole; // a unit or phrase of several words, checked in full; empty for one word
};

using CueIndex = QHash<QString, std::vector<Cue>>;

void addCue(CueIndex& index, std::size_t language, CueKind kind, const QString& text)
{
    const qsizetype space = text.indexOf(u' ');
    const QString first = space < 0 ? text : text.left(space);
    const Cue cue{quint8(language), kind, space < 0 ? QString() : text};
    index[first].push_back(cue);
    // "msp" also stands as "msp.", "q.b." also as "q.b" at the end of a sentence.
    if (space < 0 && !first.endsWith(u'.') && (kind == CueKind::Unit))
        index[first + u'.'].push_back(cue);
}

CueIndex buildCueIndex()
{
    CueIndex index;
    for (const QString& word : englishUnitWords())
        addCue(index, 0, CueKind::Unit, word);
    for (const QString& word : englishWords())
        addCue(index, 0, CueKind::Word, word);
    for (std::size_t i = 1; i < allLineLanguages.size(); ++i) {
        const detail::LanguageVocabulary& vocabulary = *detail::vocabularyOf(allLineLanguages[i]);
        // Metric abbreviations are everyone's; written out ("Gramm", "gramos") they are not.
        for (const detail::UnitSpelling& spelling : vocabulary.units)
            if (!detail::isMetricUnit(spelling.unit) ||
                (spelling.text.size() > 4 && !unitAlias(spelling.text)))
                addCue(index, i, CueKind::Unit, spelling.text);
        for (const QString& word : vocabulary.linkingWords)
            addCue(index, i, CueKind::Link, word);
        for (const QString& word : vocabulary.rangeWords)
            if (word.front().isLetter())
                addCue(index, i, CueKind::Range, word);
        for (const QString& phrase : vocabulary.phrases)
            addCue(index, i, CueKind::Phrase, phrase);
        for (auto it = vocabulary.lexicon.cbegin(); it != vocabulary.lexicon.cend(); ++it)
            addCue(index, i, CueKind::Word, it.key());
    }
    return index;
}

const CueIndex& cueIndex()
{
    static const CueIndex index = buildCueIndex();
    return index;
}

// "g", "ml", "kg.": units every language writes alike; a linking word may follow them.
bool isSharedMetric(QStringView word)
{
    const QStringView bare = word.endsWith(u'.') ? word.chopped(1) : word;
    for (const char16_t* unit : {u"g", u"gr", u"grs", u"kg", u"ml", u"l", u"cl", u"dl", u"lt",
                                 u"kilo", u"kilos", u"gram", u"grams", u"liter", u"litre"})
        if (bare == QStringView(unit))
            return true;
    return false;
}

bool isAmountStart(QChar c)
{
    return c.isDigit() || vulgarFractionValue(c).has_value();
}

bool isNumberWord(const QString& word)
{
    for (std::size_t i = 1; i < allLineLanguages.size(); ++i)
        if (detail::vocabularyOf(allLineLanguages[i])->numberWords.contains(word))
            return true;
    return word == u"a" || word == u"an" || word == u"one";
}

bool isTokenEdge(QChar c)
{
    return c == u',' || c == u';' || c == u':' || c == u'(' || c == u')' || c == u'"' ||
           c == u'*' || c == u'!' || c == u'?';
}

// German writes "EL" and "TL", Dutch "el" and "tl": the other case is only a weak sign.
int unitWeight(std::size_t language, QStringView written)
{
    const QStringView word = written.endsWith(u'.') ? written.chopped(1) : written;
    if (word.size() != 2)
        return 3;
    const bool lower = word.at(0).isLower() && word.at(1).isLower();
    const bool upper = word.at(0).isUpper() && word.at(1).isUpper();
    if (allLineLanguages[language] == LineLanguage::German && lower)
        return 1;
    if (allLineLanguages[language] == LineLanguage::Dutch && upper)
        return 1;
    return 3;
}

struct Token {
    qsizetype start;
    QString lower; // lower case, edge punctuation removed
    QStringView written;
};

std::vector<Token> tokensOf(const QString& line, const QString& lower)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line.at(i).isSpace())
            ++i;
        qsizetype end = i;
        while (end < line.size() && !line.at(end).isSpace())
            ++end;
        qsizetype from = i;
        qsizetype to = end;
        while (from < to && isTokenEdge(line.at(from)))
            ++from;
        while (to > from && isTokenEdge(line.at(to - 1)))
            --to;
        if (to > from)
            tokens.push_back(
                {from, lower.mid(from, to - from), QStringView(line).mid(from, to - from)});
        i = end;
    }
    return tokens;
}

// Scores for the six languages: a unit word after an amount, a linking word after an amount
// or unit and an amount-less phrase count 3 (linking words 2); everyday words 1, each once;
// German plural markers ("(n)", "(er)") 3.
std::array<int, 6> evidence(const QString& input)
{
    const QString line = input.trimmed();
    std::array<int, 6> scores{};
    if (line.isEmpty())
        return scores;
    QString cased = line;
    if (cased.contains(u'(')) {
        for (const char16_t* marker : {u"(n)", u"(en)", u"(er)", u"(nen)"})
            if (cased.contains(QStringView(marker), Qt::CaseInsensitive))
                scores[indexOf(LineLanguage::German)] += 3;
        // Plural markers off, so that "pincée(s)" is looked up as "pincée".
        for (const char16_t* marker :
             {u"(n)", u"(en)", u"(er)", u"(nen)", u"(s)", u"(es)", u"(x)", u"(e)", u"(i)"})
            cased.remove(QString::fromUtf16(marker), Qt::CaseInsensitive);
    }
    const QString lower = cased.toLower();
    // A decimal comma ("0,5 l", "1,5 TL") is written in all five, never in English.
    for (qsizetype i = 1; i + 1 < lower.size(); ++i) {
        if (lower.at(i) == u',' && lower.at(i - 1).isDigit() && lower.at(i + 1).isDigit()) {
            for (std::size_t language = 1; language < scores.size(); ++language)
                scores[language] += 2;
            break;
        }
    }
    const std::vector<Token> tokens = tokensOf(cased, lower);
    // "Farine : 70 g": a space before a colon is French typography.
    if (lower.contains(QStringLiteral(" : ")))
        scores[indexOf(LineLanguage::French)] += 2;
    const CueIndex& index = cueIndex();
    std::array<QSet<QString>, 6> seenWords;
    bool afterAmount = false; // the previous token was an amount
    bool afterUnit = false;   // the previous token was a unit
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        QString key = token.lower;
        bool amount = false;
        if (isAmountStart(key.at(0))) {
            // "200g", "2EL": the letters glued to the digits are the word to look up.
            qsizetype letters = 0;
            while (letters < key.size() && !key.at(letters).isLetter())
                ++letters;
            key = key.mid(letters);
            amount = true;
        } else if (isNumberWord(key)) {
            amount = true;
        }
        bool unitHere = false;
        if (!key.isEmpty() && (amount || afterAmount) && isSharedMetric(key)) {
            unitHere = true;
        } else if (!key.isEmpty()) {
            const auto found = index.constFind(key);
            const auto withoutPoint = found == index.constEnd() && key.endsWith(u'.')
                                          ? index.constFind(key.chopped(1))
                                          : index.constEnd();
            const auto hit = found != index.constEnd() ? found : withoutPoint;
            if (hit != index.constEnd()) {
                for (const Cue& cue : *hit) {
                    const bool whole = cue.whole.isEmpty() ||
                                       QStringView(lower).mid(token.start).startsWith(cue.whole);
                    if (!whole)
                        continue;
                    switch (cue.kind) {
                    case CueKind::Unit:
                        if (afterAmount || amount) {
                            scores[cue.language] += unitWeight(cue.language, token.written);
                            unitHere = true;
                        }
                        break;
                    case CueKind::Link:
                        if (afterAmount || afterUnit)
                            scores[cue.language] += 2;
                        break;
                    case CueKind::Phrase:
                        // One-word phrases ("etwas", "wat") only where an amount would stand.
                        if (!cue.whole.isEmpty() || key.contains(u'.') || t == 0 ||
                            t + 1 == tokens.size())
                            scores[cue.language] += 3;
                        break;
                    case CueKind::Range:
                        // "8 à 10", "2 bis 3": a range word between two amounts.
                        if (afterAmount && t + 1 < tokens.size() &&
                            isAmountStart(tokens[t + 1].lower.at(0)))
                            scores[cue.language] += 2;
                        break;
                    case CueKind::Word:
                        if (!seenWords[cue.language].contains(key)) {
                            seenWords[cue.language].insert(key);
                            scores[cue.language] += 1;
                        }
                        break;
                    }
                }
            }
            // "d'huile", "dell'olio": an elided linking word glued to the food.
            if ((afterAmount || afterUnit) && key.size() > 2 &&
                (key.at(1) == u'\'' || key.at(1) == u'\u2019') &&
                (key.at(0) == u'd' || key.at(0) == u'l')) {
                scores[indexOf(LineLanguage::French)] += 2;
                scores[indexOf(LineLanguage::Italian)] += 2;
            }
        }
        afterAmount = amount && !unitHere;
        afterUnit = unitHere;
    }
    return scores;
}

// The strongest language; `preferred` keeps a line unless another shows at least two more
// (one unit word or linking word, or two everyday words).
LineLanguage decide(const std::array<int, 6>& scores, LineLanguage preferred)
{
    std::size_t best = indexOf(preferred);
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] > scores[best])
            best = i;
    if (scores[best] < scores[indexOf(preferred)] + 2)
        return preferred;
    return allLineLanguages[best];
}

} // namespace

QString lineLanguageCode(LineLanguage language)
{
    switch (language) {
    case LineLanguage::German:
        return QStringLiteral("de");
    case LineLanguage::French:
        return QStringLiteral("fr");
    case LineLanguage::Spanish:
        return QStringLiteral("es");
    case LineLanguage::Dutch:
        return QStringLiteral("nl");
    case LineLanguage::Italian:
        return QStringLiteral("it");
    case LineLanguage::English:
        break;
    }
    return QStringLiteral("en");
}

std::optional<LineLanguage> lineLanguageFromCode(QStringView code)
{
    // "de", or a locale name with a region: "de_DE", "fr-CH".
    if (code.size() < 2 || (code.size() > 2 && code.at(2) != u'_' && code.at(2) != u'-'))
        return std::nullopt;
    for (LineLanguage language : allLineLanguages)
        if (code.left(2).compare(lineLanguageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    return std::nullopt;
}

LineLanguage preferredLineLanguage()
{
    return lineLanguageFromCode(QLocale().name()).value_or(LineLanguage::English);
}

LineLanguage detectLineLanguage(const QString& line)
{
    return detectLineLanguage(line, preferredLineLanguage());
}

std::vector<LineLanguage> recipeLineLanguages(const QStringList& lines)
{
    return recipeLineLanguages(lines, preferredLineLanguage());
}

LineLanguage detectLineLanguage(const QString& line, LineLanguage preferred)
{
    return decide(evidence(line), preferred);
}

std::vector<LineLanguage> recipeLineLanguages(const QStringList& lines, LineLanguage preferred)
{
    std::vector<std::array<int, 6>> perLine;
    perLine.reserve(std::size_t(lines.size()));
    std::array<int, 6> total{};
    for (const QString& line : lines) {
        perLine.push_back(evidence(line));
        for (std::size_t i = 0; i < total.size(); ++i)
            total[i] += perLine.back()[i];
    }
    // The recipe's language wins ties outright: a sum decides it, not two points.
    std::size_t recipe = indexOf(preferred);
    for (std::size_t i = 0; i < total.size(); ++i)
        if (total[i] > total[recipe])
            recipe = i;
    std::vector<LineLanguage> languages;
    languages.reserve(perLine.size());
    for (const auto& scores : perLine)
        languages.push_back(decide(scores, allLineLanguages[recipe]));
    return languages;
}

} // namespace pantrel::recipes
