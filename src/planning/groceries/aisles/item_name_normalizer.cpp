/*
 * Reduces an English item name to a key that ignores word order, simple plurals and preparation
 * words. The text is lowercased and stripped of remarks as a whole, then filtered by character,
 * split into words, and each remaining word made singular before sorting. The order counts: the
 * word tables hold lower-case text, and parentheses and commas must be read before the character
 * filter deletes them.
 */
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <utility>

namespace pantrel::planning {
namespace {

// Entries are compared with whole words before these are made singular, so each must be lower case
// and spelled as it appears in a name. The array size has to follow the number of entries.
constexpr std::array<QStringView, 31> kStopWords = {
    u"a",      u"an",     u"the",         u"of",     u"for",      u"with",     u"and",
    u"or",     u"fresh",  u"dried",       u"frozen", u"canned",   u"chopped",  u"diced",
    u"sliced", u"minced", u"crushed",     u"ground", u"whole",    u"large",    u"medium",
    u"small",  u"thin",   u"thick",       u"finely", u"coarsely", u"optional", u"to",
    u"taste",  u"room",   u"temperature",
};

constexpr std::pair<QStringView, QStringView> kIrregularSingulars[] = {
    {u"leaves", u"leaf"},    {u"halves", u"half"}, {u"selves", u"self"},
    {u"children", u"child"}, {u"geese", u"goose"}, {u"teeth", u"tooth"},
    {u"feet", u"foot"},      {u"mice", u"mouse"},  {u"dice", u"die"},
};

// Tried in order; the first ending that ends the word is replaced once.
constexpr std::pair<QStringView, QStringView> kPluralEndings[] = {
    {u"ies", u"y"}, {u"ves", u"f"}, {u"oes", u"o"}, {u"es", u""}, {u"s", u""},
};

// The left side is compared with the finished key, so it must be singular and in sorted word order
// to match.
constexpr std::pair<QStringView, QStringView> kReorderedKeys[] = {
    {u"bell pepper", u"pepper bell"},       {u"green pepper", u"pepper green bell"},
    {u"cheddar cheese", u"cheese cheddar"}, {u"coconut oil", u"oil coconut"},
    {u"black pepper", u"pepper black"},     {u"cayenne pepper", u"pepper cayenne"},
    {u"green onion", u"onion green"},
};

bool isStopWord(QStringView word)
{
    return std::find(kStopWords.begin(), kStopWords.end(), word) != kStopWords.end();
}

// Other characters are deleted, not turned into spaces: "half&half" becomes "halfhalf" and
// "jalapeño" becomes "jalapeo". Hyphens stay, so "all-purpose" is one word, and non-ASCII spaces
// still separate words.
bool isKeptChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               u == '_' || u == '-' || c.isSpace();
    return c.isSpace();
}

// The returned views point into `text`, which must outlive them unchanged.
QList<QStringView> splitWords(QStringView text)
{
    QList<QStringView> words;
    qsizetype start = -1;
    // The step past the last character acts as a space and closes a word that runs to the end.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text[i].isSpace();
        if (space) {
            if (start >= 0)
                words.append(text.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return words;
}

// Drops every "(...)" group; an opening parenthesis with no closing one after it stays.
void removeParenthesised(QString& text)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'(', from);
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(u')', open + 1);
        if (close < 0)
            return;
        text.remove(open, close - open + 1);
        // The text after the removed group now begins at `open`, so the search goes on from there.
        from = open;
    }
}

// "Onion, chopped" keeps "onion"; "Butter, at room temperature" stays whole because "at"
// is not a stop word.
void cutTrailingStopWords(QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return;
    const QStringView rest = QStringView(text).mid(comma + 1).trimmed();
    const QList<QStringView> pieces = splitWords(rest);
    // An empty remainder is one empty piece, which is no stop word.
    if (pieces.isEmpty())
        return;
    for (const QStringView piece : pieces) {
        if (!isStopWord(piece))
            return;
    }
    // Cutting here also covers a comma without a space: in "onion,chopped" the character filter
    // would otherwise join both words into "onionchopped".
    text.truncate(comma);
}

QString singular(QStringView word)
{
    for (const auto& [plural, single] : kIrregularSingulars) {
        if (word == plural)
            return single.toString();
    }
    // "ies" has to come before "es": "berries" becomes "berry", where "es" would leave "berri".
    for (const auto& [ending, replacement] : kPluralEndings) {
        if (word.endsWith(ending))
            return word.chopped(ending.size()).toString().append(replacement);
    }
    return word.toString();
}

} // namespace

QString normalizeItemName(const QString& name)
{
    QString text = name.toLower().trimmed();
    removeParenthesised(text);
    cutTrailingStopWords(text);

    QString kept;
    kept.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (isKeptChar(c))
            kept.append(c);
    }

    QStringList words;
    for (const QStringView word : splitWords(kept)) {
        if (isStopWord(word))
            continue;
        QString single = singular(word);
        // A bare "s" or "es" singularises to nothing; an empty word would only add stray
        // spaces to the key.
        if (!single.isEmpty())
            words.append(std::move(single));
    }
    // Sorting makes word order irrelevant: "red onion" and "onions, red" both give "onion red".
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return QStringView(a) < QStringView(b); });
    QString key = words.join(u' ');

    // Only a complete key is exchanged, and the result is not sorted again: "green onions" gives
    // "green onion" and then "onion green", while "bell pepper red" stays as it is.
    for (const auto& [from, to] : kReorderedKeys) {
        if (key == from)
            return to.toString();
    }
    return key;
}

} // namespace pantrel::planning
