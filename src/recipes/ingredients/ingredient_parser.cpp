// parseIngredient: the rules are tried in a fixed order and the first that applies decides.
// The special shapes (headings, to-taste lines, pinches, handfuls, garlic cloves, slices,
// amounts written after the name) come first; everything else goes through the general reader
// (notes, alternatives, quantity, unit, name and description).
#include "foreign_line_reader.h"
#include "ingredient.h"
#include "language_vocabulary.h"
#include "line_patterns.h"

#include <QRegularExpression>

namespace pantrel::recipes {

using detail::compilePattern;
using detail::isAsciiDigit;
using detail::isDash;
using detail::upperFirst;

namespace {

// The expressions are built together, on the first call of patterns(). The parse functions read
// capture groups by number, so a group added or removed here shifts what they read.
struct Patterns {
    QRegularExpression heading = compilePattern(
        R"(^(?:for\s+the\s+|for\s+|marinade|sauce|garnish|special\s+equipment)[:__WS__]*\z)", true);
    // Not anchored, so the words may stand anywhere in the line. Both callers first rule out lines
    // that begin with a digit: "2 tbsp oil for frying" keeps its amount.
    QRegularExpression toTaste = compilePattern(
        R"(to\s*taste|as\s*(?:needed|required)|for\s+(?:frying|deep\s*frying|serving|garnish|drizzling|grilling))",
        true);
    QRegularExpression pinch =
        compilePattern(R"(^(?:a\s+)?(?:pinch|pinches)\s+(?:of\s+)?(.+)\z)", true);
    QRegularExpression handfulFirst =
        compilePattern(R"(^(?:a\s+)?(?:small\s+)?handful\s+(?:of\s+)?(.+)\z)", true);
    QRegularExpression handfulLast =
        compilePattern(R"(^(.+?)\s+a\s+handful(?:\z|\s*,\s*(.+)\z))", true);
    // Case as written, except that "Garlic" may open a sentence.
    QRegularExpression garlic = compilePattern(
        R"(^([0-9]+(?:\.[0-9]+)?)\s+(?:[gG]arlic\s+cloves?|cloves?\s+[gG]arlic|large\s+cloves?\s+[gG]arlic)(?:\z|\s*,\s*(.*)\z))",
        false);
    QRegularExpression slices =
        compilePattern(R"(^([0-9]+)\s+(?:([A-Za-z0-9_]+)\s+)?slices?\s+(?:of\s+)?(.+)\z)", true);
    // The amount has to close the line or stand right before a comma, and the lazy name grows
    // until it does. "Flour 00 300 g" is first tried as "Flour" with 00, fails on the 300, and
    // ends as "Flour 00", 300 and "g".
    QRegularExpression amountLast = compilePattern(
        R"(^(.+?)\s+([0-9]+(?:[.,][0-9]+)?)\s*(tsp|tbsp|cup|g|kg|ml|L|oz|lb|tin|can)?(?:\z|\s*,.*\z))",
        true);
    QRegularExpression glyphLast = compilePattern(R"(^(.+?)\s+([__GLYPH__])(?:\z|\s*,.*\z))", true);
    QRegularExpression parenGroup = compilePattern(R"(\(([^)]+)\))", false);
    // Tested from the start of the text inside the parentheses: "14 oz" is a size, "about 14 oz"
    // is not. The lookahead keeps "2 large" from passing as 2 L.
    QRegularExpression sizeNote =
        compilePattern(R"(^[0-9]+(?:\.[0-9]+)?\s*(?:oz|g|ml|L)(?![A-Za-z0-9_]))", true);
    QRegularExpression underscoreGroup = compilePattern(R"(_([^_]+)_)", false);
    QRegularExpression cans =
        compilePattern(R"(^([0-9]+(?:\.[0-9]+)?)\s+(?:cans?|tins?)\s+(.+)\z)", true);
    QRegularExpression canSize = compilePattern(R"(\([0-9]+(?:\.[0-9]+)?\s*(?:oz|g|ml))", true);
    // The unit after the slash is the longest that matches and ends the word ("1lb" is
    // pounds, not litres followed by "b"); pounds may carry ounces ("1lb 2oz").
    QRegularExpression dualUnits = compilePattern(
        R"(([0-9]+(?:\.[0-9]+)?)\s*(g|kg|ml|L|oz|lb)\s*/\s*(?:[0-9]+(?:\.[0-9]+)?|[0-9]+[__GLYPH__]|[__GLYPH__])\s*(?:fl\s*)?(?:lbs?|oz|kg|ml|g|L)(?![A-Za-z])(?:\s*[0-9]+(?:\.[0-9]+)?\s*oz(?![A-Za-z]))?\s*)",
        true);
    // White space is needed on both sides, so the slash in "1/2" or "salt/pepper" separates
    // nothing.
    QRegularExpression spacedSlash = compilePattern(R"((?<=[__WS__])/(?=[__WS__]))", false);
    QRegularExpression orSeparator = compilePattern(R"(^(.*?)\s+or\s+(.*)\z)", true);
    QRegularExpression endsWithOrWord = compilePattern(R"(or[A-Za-z]\z)", true);
    QRegularExpression startsWithOrWord = compilePattern(R"(^[A-Za-z]*or)", true);
};

// The local static is built once and shared by later calls, so a line does not pay for building
// the expressions again.
const Patterns& patterns()
{
    static const Patterns instance;
    return instance;
}

// Reads "." as the decimal point whatever the user's locale. Text that is not a number would give
// 0; the callers pass groups that matched digits.
double toNumber(QStringView text)
{
    return text.toDouble();
}

// An empty view or a character that is not a known fraction gives 0.
double glyphValue(QStringView glyph)
{
    return glyph.isEmpty() ? 0 : vulgarFractionValue(glyph.at(0)).value_or(0);
}

struct NameAndDescription {
    QString name;
    std::optional<QString> description;
};

// "Butter, melted" gives "Butter" and "melted". Only the first comma splits, so later ones stay in
// the description. A comma at the very start, or one with nothing after it, leaves the text whole
// and without a description.
NameAndDescription splitNameDescription(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    if (comma > 0) {
        const QString after = text.mid(comma + 1).trimmed();
        if (!after.isEmpty())
            return {text.left(comma).trimmed(), after};
    }
    return {text, std::nullopt};
}

std::optional<QString> nonEmpty(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Call it after quantity and unit are set, since it reads both. The three derived fields are
// filled together or, when there is no base quantity, left as they were.
void applyBase(ParsedIngredient& result)
{
    if (auto base = toBaseQuantity(result.quantity, result.unit)) {
        result.quantitySI = base->quantitySI;
        result.unitSI = base->unitSI;
        result.unitCategory = base->category;
    }
}

// ---- quantity -------------------------------------------------------------------------------

struct QuantityRead {
    std::optional<double> value;
    QString rest;
};

// A small scanner over the start of the text; the forms below are tried in order, as a
// sequence of expressions would be, without the cost of one expression per form.
class QuantityScanner {
public:
    // Only a view is kept, so the scanned text must outlive the scanner. The methods that skip
    // characters take an index and return the index where they stopped; getting the same index
    // back means nothing was found there.
    explicit QuantityScanner(QStringView text) : m_text(text) {}

    qsizetype digits(qsizetype at) const
    {
        qsizetype end = at;
        while (end < m_text.size() && isAsciiDigit(m_text.at(end)))
            ++end;
        return end;
    }
    // Digits, optionally "." and more digits; returns `at` when there is no number.
    qsizetype number(qsizetype at) const
    {
        const qsizetype end = digits(at);
        if (end == at)
            return at;
        // A "." belongs to the number only with a digit behind it: in "2. eggs" the number ends
        // before the dot, in "2.5" it takes all three characters.
        if (end + 1 < m_text.size() && m_text.at(end) == u'.' && isAsciiDigit(m_text.at(end + 1)))
            return digits(end + 1);
        return end;
    }
    qsizetype spaces(qsizetype at) const
    {
        while (at < m_text.size() && m_text.at(at).isSpace())
            ++at;
        return at;
    }
    // False beyond the end of the text, just as glyph() is empty there, so parseQuantity can look
    // ahead without checking the length.
    bool is(qsizetype at, char16_t c) const { return at < m_text.size() && m_text.at(at) == c; }
    std::optional<double> glyph(qsizetype at) const
    {
        return at < m_text.size() ? vulgarFractionValue(m_text.at(at)) : std::nullopt;
    }
    double value(qsizetype from, qsizetype to) const
    {
        return m_text.mid(from, to - from).toDouble();
    }
    // "b / c" with a whole c other than zero, starting at `at`; gives b/c and the end.
    std::optional<std::pair<double, qsizetype>> fraction(qsizetype at) const
    {
        // White space may surround the slash: "3 / 4" gives 0.75 and the index after the 4. A zero
        // denominator is refused before the division.
        const qsizetype numeratorEnd = digits(at);
        if (numeratorEnd == at)
            return std::nullopt;
        qsizetype p = spaces(numeratorEnd);
        if (!is(p, u'/'))
            return std::nullopt;
        p = spaces(p + 1);
        const qsizetype denominatorEnd = digits(p);
        if (denominatorEnd == p)
            return std::nullopt;
        const double denominator = value(p, denominatorEnd);
        if (denominator == 0)
            return std::nullopt;
        return std::pair{value(at, numeratorEnd) / denominator, denominatorEnd};
    }

private:
    QStringView m_text;
};

// Returns the amount and the trimmed text behind it, which parseUnit reads next. Text that starts
// with neither a digit nor a fraction glyph comes back whole, without a value. The order of the
// forms matters, because a plain number is also the start of most longer forms.
QuantityRead parseQuantity(const QString& input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QString()};
    const QuantityScanner scan(text);
    const auto read = [&text](double value, qsizetype end) {
        return QuantityRead{value, text.mid(end).trimmed()};
    };
    if (auto glyph = scan.glyph(0)) // a glyph alone: the forms before it all need digits
        return read(*glyph, 1);
    const qsizetype wholeEnd = scan.digits(0);
    if (wholeEnd == 0)
        return {std::nullopt, text};
    // The mixed forms below add a fraction to this whole part. It stops at a decimal point: for
    // "1.5 kg" wholeEnd is 1, while firstEnd further down is 3.
    const double whole = scan.value(0, wholeEnd);

    // 1. "1 & ½", "1 & 1/2"
    qsizetype p = scan.spaces(wholeEnd);
    if (scan.is(p, u'&')) {
        // "1 & 1/2 cups": the fraction after the sign gives 0.5, so the value is 1.5 and "cups" is
        // left. If neither a glyph nor a fraction follows "&", the later forms are tried.
        const qsizetype q = scan.spaces(p + 1);
        if (auto glyph = scan.glyph(q))
            return read(whole + *glyph, q + 1);
        if (auto fraction = scan.fraction(q))
            return read(whole + fraction->first, fraction->second);
    }
    // 2. "1-1/2": one and a half, not a range
    if (scan.is(wholeEnd, u'-')) {
        // "1-1/2 cups" gives 1 + 0.5 = 1.5. The range step below refuses a second number followed
        // by "/", so without this step the line would be read as 1 with "-1/2 cups" left over.
        if (auto fraction = scan.fraction(wholeEnd + 1); fraction &&
                                                         scan.digits(wholeEnd + 1) > wholeEnd + 1 &&
                                                         !text.at(wholeEnd + 1).isSpace())
            return read(whole + fraction->first, fraction->second);
    }
    // 3. "2-3", "2 – 3": the upper end, unless a fraction follows ("1.5-2/3")
    const qsizetype firstEnd = scan.number(0);
    p = scan.spaces(firstEnd);
    if (p < text.size() && isDash(text.at(p))) {
        // "1.5-2 kg" gives 2 and leaves "kg". A dash without a number behind it is no range:
        // "2-inch piece" goes on to the last form and gives 2 with "-inch piece" left.
        const qsizetype secondStart = scan.spaces(p + 1);
        const qsizetype secondEnd = scan.number(secondStart);
        if (secondEnd > secondStart && !scan.is(scan.spaces(secondEnd), u'/'))
            return read(scan.value(secondStart, secondEnd), secondEnd);
    }
    // 4. "1½", "1 ½"
    p = scan.spaces(wholeEnd);
    // The position is taken afresh from wholeEnd, because the range step moved it. "1 ½" gives 1 +
    // 0.5 = 1.5.
    if (auto glyph = scan.glyph(p))
        return read(whole + *glyph, p + 1);
    // 6. "1 1/2"
    if (p > wholeEnd) {
        // "1 1/2 cups" gives 1 + 0.5 = 1.5. This has to precede the plain number, which would stop
        // at 1 and leave "1/2 cups" to the unit reader.
        if (auto fraction = scan.fraction(p))
            return read(whole + fraction->first, fraction->second);
    }
    // 7. "3/4"
    if (auto fraction = scan.fraction(0))
        return read(fraction->first, fraction->second);
    // 8. a plain number
    return read(scan.value(0, firstEnd), firstEnd);
}

// ---- unit -----------------------------------------------------------------------------------

struct UnitRead {
    std::optional<QString> unit;
    QString rest;
};

bool isAsciiUpper(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

bool hasAsciiLower(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            return true;
    return false;
}

QStringList splitWords(const QString& text)
{
    QStringList words;
    qsizetype start = -1;
    // The index runs one past the end, so that a last word with no space behind it is closed too.
    // Runs of white space produce no empty words.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (space && start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

// Reads a unit at the start of what parseQuantity left and returns the rest for the name. Glued
// abbreviations come first, then two-word spellings, then the first word alone.
UnitRead parseUnit(const QString& input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QString()};

    // A metric or imperial abbreviation glued to what follows ("200g", "gFlour"). A capital
    // right after the unit marks a new word only when the unit itself is written in lower case:
    // in an all-capitals line ("2 LARGE EGGS", "3 LBS POTATOES") it is part of the same word.
    static const char* const gluedUnits[] = {"g", "kg", "ml", "L", "oz", "lb", "cm"};
    // A prefix alone is not enough. "lb flour" starts with "L", but the "b" behind it is neither
    // white space nor a capital, so the loop goes on and finds "lb".
    for (const char* unit : gluedUnits) {
        const QLatin1StringView unitText(unit);
        if (!text.startsWith(unitText, Qt::CaseInsensitive))
            continue;
        const qsizetype length = unitText.size();
        bool ends = length == text.size() || text.at(length).isSpace();
        // In "gFlour" the "g" is lower case, so the capital starts a new word and "Flour" is left.
        // In "LARGE EGGS" the candidate "L" holds no lower-case letter, so it is refused and no
        // litres are read.
        if (!ends && isAsciiUpper(text.at(length)))
            ends = hasAsciiLower(QStringView(text).left(length));
        // The spelling from the list is passed on, not the typed one, so "KG" and "kg" give the
        // same unit.
        if (ends)
            return {normalizeUnit(QString(unitText)), text.mid(length).trimmed()};
    }

    const QStringList words = splitWords(text);
    // Only the fluid-ounce spellings take two words ("fl oz", "fluid ounces").
    if (words.size() >= 2 && words.at(0).startsWith(QLatin1StringView("fl"), Qt::CaseInsensitive)) {
        if (auto unit = unitAlias(QString(words.at(0) + u' ' + words.at(1)).toLower()))
            return {*unit, words.mid(2).join(u' ')};
    }
    // The text is not empty here, so there is a first word. One closing mark is dropped, so that
    // "tbsp." is looked up as "tbsp"; the size test keeps a lone mark from becoming an empty word.
    QString word = words.at(0);
    if (word.size() > 1 && QStringView(u".,;:!?").contains(word.back()))
        word.chop(1);
    // Pounds are settled first, in any case. Other words are looked up as typed before they are
    // looked up in lower case, so an alias that depends on capitals wins.
    const QString lower = word.toLower();
    std::optional<QString> unit;
    if (lower == u"lb" || lower == u"lbs" || lower == u"lb." || lower == u"lbs.")
        unit = QStringLiteral("lb");
    else if (auto exact = unitAlias(word))
        unit = exact;
    else
        unit = unitAlias(lower);
    if (unit)
        return {unit, words.mid(1).join(u' ')};
    return {std::nullopt, text};
}

// ---- notes and alternatives -----------------------------------------------------------------

QString collapseWhitespace(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (QChar c : text) {
        if (c.isSpace()) {
            // White space before the first visible character is never pending, and a space pending
            // at the end is never written, so the result is trimmed as well.
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result.append(u' ');
        pendingSpace = false;
        result.append(c);
    }
    return result;
}

// " or " with any white space around it, before paying for the expression.
bool hasSpacedOr(const QString& text)
{
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1StringView("or"), at, Qt::CaseInsensitive)) >= 0) {
        // Both neighbours must exist and be white space: the "or" inside "pork" is passed over and
        // the search goes on behind it.
        if (at > 0 && at + 2 < text.size() && text.at(at - 1).isSpace() &&
            text.at(at + 2).isSpace())
            return true;
        at += 2;
    }
    return false;
}

// Appends the remarks to `notes` and returns the line without them. Each remark is replaced by a
// space, so that the words around it do not run together; the extra spaces are collapsed at the
// end.
QString extractNotes(const QString& line, QStringList& notes)
{
    const Patterns& p = patterns();
    QString text = line;
    if (line.contains(u'(')) {
        QRegularExpressionMatchIterator it = p.parenGroup.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString inner = m.captured(1).trimmed();
            // A size such as "(14 oz)" is cut from the text but not noted. parseIngredient looks
            // for it again in the untouched line.
            if (!inner.isEmpty() && !p.sizeNote.match(inner).hasMatch())
                notes.append(inner);
            // The matches come from `line` while the cuts are made in `text`, so after the first
            // cut the match offsets no longer fit and the group is located by its own text.
            const qsizetype at = text.indexOf(m.capturedView(0));
            if (at >= 0)
                text = (text.left(at) + u' ' + text.mid(at + m.capturedLength(0))).trimmed();
        }
    }
    if (text.contains(u'_')) {
        // The matches refer to this copy, because `text` changes inside the loop.
        const QString source = text;
        QRegularExpressionMatchIterator it = p.underscoreGroup.globalMatch(source);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString inner = m.captured(1).trimmed();
            if (!inner.isEmpty())
                notes.append(inner);
            const qsizetype at = text.indexOf(m.capturedView(0));
            if (at >= 0)
                text = (text.left(at) + u' ' + text.mid(at + m.capturedLength(0))).trimmed();
        }
    }
    return collapseWhitespace(text);
}

// "200g/7oz", "250ml / 8 fl oz": an amount given in both systems keeps its first half.
QString stripDualUnits(const QString& text)
{
    QString result = text;
    // "200g/7oz flour" becomes "200g flour": the two groups are kept, and the added space makes up
    // for the white space the pattern consumed.
    result.replace(patterns().dualUnits, QStringLiteral("\\1\\2 "));
    return result;
}

const char* const keepWholePhrases[] = {
    "sweet or hot",    "hot or sweet",   "large or medium", "medium or large",
    "small or medium", "fresh or dried", "dried or fresh",  "red or green",
    "green or red",    "white or brown", "light or dark",
};

// Returns the main text and appends the substitutes. Slashes split first, then the first " or " of
// the leading piece only: "butter / oil or lard" gives "butter" with the single alternative "oil
// or lard".
QString splitAlternatives(const QString& clean, QStringList& alternatives)
{
    const Patterns& p = patterns();
    QString main = clean;
    if (main.contains(u'/')) {
        // Must come before the split: the slash in "250ml / 8 fl oz milk" has white space on both
        // sides, and "8 fl oz milk" would become an alternative.
        main = stripDualUnits(main);
        const QStringList pieces = main.split(p.spacedSlash);
        if (pieces.size() > 1) {
            main = pieces.at(0).trimmed();
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                const QString piece = pieces.at(i).trimmed();
                if (!piece.isEmpty())
                    alternatives.append(piece);
            }
        }
    }
    if (!hasSpacedOr(main))
        return main;
    const QRegularExpressionMatch m = p.orSeparator.match(main);
    if (!m.hasMatch())
        return main;
    const QString before = m.captured(1).trimmed();
    const QString after = m.captured(2).trimmed();
    bool keepWhole = p.endsWithOrWord.match(QStringView(before).right(3)).hasMatch() ||
                     p.startsWithOrWord.match(QStringView(after).left(3)).hasMatch();
    if (!keepWhole) {
        // Compared in lower case and anywhere in the text, so "2 Red or green peppers" stays one
        // name.
        const QString lower = main.toLower();
        for (const char* phrase : keepWholePhrases) {
            if (lower.contains(QLatin1StringView(phrase))) {
                keepWhole = true;
                break;
            }
        }
    }
    // A single word of fewer than six characters that does not open with a capital stays in the
    // name: "butter or oil" is kept whole, while "butter or margarine" and "oil or Ghee" are
    // split.
    if (!keepWhole && after.size() < 6 && !(after.size() > 0 && isAsciiUpper(after.at(0)))) {
        bool singleWord = true;
        for (QChar c : after)
            if (c.isSpace())
                singleWord = false;
        keepWhole = singleWord;
    }
    if (keepWhole)
        return main;
    alternatives.append(after);
    return before;
}

// ---- the special shapes ---------------------------------------------------------------------

ParsedIngredient specialUnit(const QString& line, const QString& unit, const QString& rest)
{
    ParsedIngredient result;
    result.original = line;
    result.unit = unit;
    result.unitCategory = QStringLiteral("special");
    NameAndDescription parts = splitNameDescription(rest);
    result.name = upperFirst(parts.name);
    result.description = parts.description;
    return result;
}

// "3 cloves garlic, minced", "2 garlic cloves", "2 large cloves garlic".
std::optional<ParsedIngredient> parseGarlicCloves(const QString& line)
{
    // Leaving out the first letter lets one quick test cover "garlic" and "Garlic" before the
    // expression runs.
    if (!line.contains(QLatin1StringView("arlic")))
        return std::nullopt;
    const QRegularExpressionMatch m = patterns().garlic.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    ParsedIngredient result;
    result.original = line;
    result.quantity = toNumber(m.capturedView(1));
    result.unit = QStringLiteral("clove");
    result.unitCategory = QStringLiteral("count");
    result.name = QStringLiteral("Garlic");
    // A bare trailing comma carries no preparation note.
    if (m.hasCaptured(2))
        result.description = nonEmpty(m.captured(2).trimmed());
    return result;
}

// "2 thick slices bread, toasted": the word before "slices" joins the description.
std::optional<ParsedIngredient> parseSlices(const QString& line)
{
    if (!line.contains(QLatin1StringView("slice"), Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch m = patterns().slices.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    ParsedIngredient result;
    result.original = line;
    result.quantity = toNumber(m.capturedView(1));
    result.unit = QStringLiteral("slice");
    result.unitCategory = QStringLiteral("count");
    NameAndDescription parts = splitNameDescription(m.captured(3).trimmed());
    result.name = upperFirst(parts.name);
    // "2 slices bread" has no such word: the capture is empty and the description is whatever
    // followed the comma, if anything.
    const QString word = m.captured(2);
    if (!word.isEmpty() && parts.description)
        result.description = word + QStringLiteral(", ") + *parts.description;
    else if (!word.isEmpty())
        result.description = word;
    else
        result.description = parts.description;
    return result;
}

// An amount written after the name ("Flour 200g", "Juice of 1 lemon 2", "Lemon ½"); the
// name must not itself begin with a digit.
std::optional<ParsedIngredient> parseTrailingQuantity(const QString& line)
{
    // The line must not be empty, as its first character is read. parseIngredient returns before
    // this point for an empty line.
    if (isAsciiDigit(line.at(0)))
        return std::nullopt;
    const Patterns& p = patterns();
    QRegularExpressionMatch m = p.amountLast.match(line);
    if (m.hasMatch()) {
        ParsedIngredient result;
        result.original = line;
        result.quantity = m.captured(2).replace(u',', u'.').toDouble();
        if (m.hasCaptured(3))
            result.unit = normalizeUnit(m.captured(3));
        applyBase(result);
        result.name = upperFirst(m.captured(1).trimmed());
        return result;
    }
    // Reached when no number closes the line. This shape has no unit group, so "Lemon ½" gets 0.5
    // and neither a unit nor base values.
    m = p.glyphLast.match(line);
    if (m.hasMatch()) {
        ParsedIngredient result;
        result.original = line;
        result.quantity = glyphValue(m.capturedView(2));
        result.name = upperFirst(m.captured(1).trimmed());
        return result;
    }
    return std::nullopt;
}

ParsedIngredient toTasteLine(const QString& line)
{
    ParsedIngredient result;
    result.original = line;
    result.unit = QStringLiteral("to-taste");
    result.unitCategory = QStringLiteral("special");
    const qsizetype comma = line.indexOf(u',');
    // "Salt, to taste" gives "Salt"; without a comma the whole line is the name, as in "Oil for
    // frying".
    result.name = upperFirst((comma < 0 ? line : line.left(comma)).trimmed());
    return result;
}

// "Parsley a handful, chopped".
std::optional<ParsedIngredient> parseHandfulLast(const QString& line)
{
    if (!line.contains(QLatin1StringView("handful"), Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch m = patterns().handfulLast.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    ParsedIngredient result;
    result.original = line;
    result.unit = QStringLiteral("handful");
    result.unitCategory = QStringLiteral("special");
    result.name = upperFirst(m.captured(1).trimmed());
    if (m.hasCaptured(2))
        result.description = m.captured(2).trimmed();
    return result;
}

// The shapes tried before the general reader, in their order: to taste, pinch, handful first,
// handful last, garlic cloves, slices, amount last.
std::optional<ParsedIngredient> parseSpecialShape(const QString& line)
{
    const Patterns& p = patterns();
    const QChar first = line.at(0);
    if (!isAsciiDigit(first)) {
        if (p.toTaste.match(line).hasMatch())
            return toTasteLine(line);
        const QChar lower = first.toLower();
        // These letters, and those of the handful check below, are the only ones the patterns can
        // start with. A new opening word in a pattern needs its letter added here, or it would not
        // be reached.
        if (lower == u'a' || lower == u'p') {
            const QRegularExpressionMatch m = p.pinch.match(line);
            if (m.hasMatch())
                return specialUnit(line, QStringLiteral("pinch"), m.captured(1));
        }
        if (lower == u'a' || lower == u's' || lower == u'h') {
            const QRegularExpressionMatch m = p.handfulFirst.match(line);
            if (m.hasMatch())
                return specialUnit(line, QStringLiteral("handful"), m.captured(1));
        }
    }
    if (auto handful = parseHandfulLast(line))
        return handful;
    // A leading digit that fits neither shape ends the special shapes, and the general reader
    // takes the line. Other lines get one more chance, with an amount at their end.
    if (isAsciiDigit(first)) {
        if (auto garlic = parseGarlicCloves(line))
            return garlic;
        if (auto slices = parseSlices(line))
            return slices;
        return std::nullopt;
    }
    return parseTrailingQuantity(line);
}

} // namespace

bool isHeadingLine(const QString& line)
{
    // A closing colon is enough, whatever the words: "For the sauce:" is decided here, without the
    // expression.
    if (line.endsWith(u':'))
        return true;
    if (line.isEmpty())
        return false;
    // The heading words begin with one of these four letters, so other lines skip the expression.
    const QChar first = line.at(0).toLower();
    if (first != u'f' && first != u'm' && first != u's' && first != u'g')
        return false;
    return patterns().heading.match(line).hasMatch();
}

bool isToTasteLine(const QString& line)
{
    // Headings are not ruled out here: "For serving:" passes this test, although parseIngredient
    // reads it as a heading.
    return !line.isEmpty() && !isAsciiDigit(line.at(0)) &&
           patterns().toTaste.match(line).hasMatch();
}

ParsedIngredient parseIngredient(const QString& input)
{
    const QString line = input.trimmed();
    ParsedIngredient result;
    result.original = line;
    if (line.isEmpty())
        return result;
    // Has to precede the special shapes, because "For serving:" would also match the to-taste
    // words.
    if (isHeadingLine(line)) {
        result.name = line;
        return result;
    }
    if (auto special = parseSpecialShape(line))
        return *special;

    const Patterns& p = patterns();
    QStringList notes;
    const QString clean = (line.contains(u'(') || line.contains(u'_')) ? extractNotes(line, notes)
                                                                       : collapseWhitespace(line);
    const auto joinedNotes = [&notes]() -> std::optional<QString> {
        if (notes.isEmpty())
            return std::nullopt;
        return notes.join(QStringLiteral("; "));
    };

    // "1 (14 oz) can diced tomatoes": the size stays in the original line only.
    if (line.contains(u'(')) {
        // The count is matched in the cleaned text, "1 can diced tomatoes", and the size in the
        // original line, where it still stands. The result is 1 "can" of "Diced tomatoes"; this
        // path splits no alternatives and sets no base values.
        const QRegularExpressionMatch m = p.cans.match(clean);
        if (m.hasMatch() && p.canSize.match(line).hasMatch()) {
            result.quantity = toNumber(m.capturedView(1));
            result.unit = QStringLiteral("can");
            result.unitCategory = QStringLiteral("count");
            NameAndDescription parts = splitNameDescription(m.captured(2).trimmed());
            result.name = upperFirst(parts.name);
            result.description = parts.description;
            result.notes = joinedNotes();
            return result;
        }
    }

    // Each step works on what the one before left. "1 1/2 kg of plums, ripe / apples" first loses
    // "apples" to the alternatives, then gives 1.5, then "kg"; "of " is dropped, and "Plums" and
    // "ripe" remain.
    const QString main = splitAlternatives(clean, result.alternatives);
    const QuantityRead quantity = parseQuantity(main);
    const UnitRead unit = parseUnit(quantity.rest);
    QString rest = unit.rest.trimmed();
    if (rest.startsWith(QLatin1StringView("of "), Qt::CaseInsensitive))
        rest = rest.mid(3).trimmed();
    NameAndDescription parts = splitNameDescription(rest);
    // Keeps a line from ending up with nothing: "(optional)" is empty once its note is taken out,
    // so the whole line becomes the name. With a unit or a non-zero amount, the name may stay
    // empty.
    if (parts.name.isEmpty() && (!quantity.value || *quantity.value == 0) && !unit.unit)
        parts.name = line;
    result.quantity = quantity.value;
    result.unit = unit.unit;
    applyBase(result);
    result.name = upperFirst(parts.name);
    result.description = parts.description;
    result.notes = joinedNotes();
    return result;
}

ParsedIngredient parseIngredient(const QString& line, LineLanguage language)
{
    // Without a vocabulary the line is read as English. The foreign reader expects a trimmed line;
    // the English one trims for itself.
    if (const detail::LanguageVocabulary* vocabulary = detail::vocabularyOf(language))
        return detail::readForeignLine(line.trimmed(), *vocabulary);
    return parseIngredient(line);
}

ParsedIngredient parseIngredientAnyLanguage(const QString& line)
{
    return parseIngredient(line, detectLineLanguage(line));
}

} // namespace pantrel::recipes
