// readForeignLine: notes and plural markers come off first, then amount-less phrases; what
// is left is read as amount, unit, linking word and name from the front, or, when it does not
// start with an amount, as a name followed by its amount ("Farina 00 300 g", "Sel - 1 pincée").
#include "foreign_line_reader.h"

#include "line_patterns.h"

#include <QRegularExpression>

namespace pantrel::recipes::detail {

namespace {

bool isLetter(QChar c)
{
    return c.isLetter();
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

qsizetype skipSpaces(QStringView text, qsizetype at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// `word` (lower case) at `at`, ending where a word ends. A word that itself ends in a point
// or apostrophe ends there; a final point may follow any other word ("Pck", "Pck.").
qsizetype matchWord(QStringView text, qsizetype at, QStringView word)
{
    if (text.size() - at < word.size() ||
        text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return -1;
    qsizetype end = at + word.size();
    const QChar last = word.back();
    if (last == u'.' || isApostrophe(last))
        return end;
    if (end < text.size() &&
        (isLetter(text.at(end)) || text.at(end).isDigit() || isApostrophe(text.at(end))))
        return -1;
    if (end < text.size() && text.at(end) == u'.' && isLetter(last))
        ++end;
    return end;
}

// ---- amounts --------------------------------------------------------------------------------

struct AmountRead {
    double value = 0;
    qsizetype end = -1; // -1: no amount here
};

// "1", "1,5", "1.5", "½", "1½", "1 ½", "1/2", "1 1/2"; returns end -1 when none.
AmountRead readNumber(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return {};
    if (auto glyph = vulgarFractionValue(text.at(at)))
        return {*glyph, at + 1};
    qsizetype end = at;
    while (end < text.size() && isAsciiDigit(text.at(end)))
        ++end;
    if (end == at)
        return {};
    double value = text.mid(at, end - at).toDouble();
    // A decimal point or comma between digits: "1,5", "0.5".
    if (end + 1 < text.size() && (text.at(end) == u',' || text.at(end) == u'.') &&
        isAsciiDigit(text.at(end + 1))) {
        qsizetype fractionEnd = end + 1;
        while (fractionEnd < text.size() && isAsciiDigit(text.at(fractionEnd)))
            ++fractionEnd;
        value = (text.mid(at, end - at).toString() + u'.' +
                 text.mid(end + 1, fractionEnd - end - 1).toString())
                    .toDouble();
        return {value, fractionEnd};
    }
    // "1/2" and "1 1/2"; "1½" and "1 ½".
    const auto fraction = [&text](qsizetype from) -> AmountRead {
        qsizetype p = from;
        while (p < text.size() && isAsciiDigit(text.at(p)))
            ++p;
        if (p == from || p >= text.size() || text.at(p) != u'/')
            return {};
        qsizetype q = p + 1;
        while (q < text.size() && isAsciiDigit(text.at(q)))
            ++q;
        const double numerator = text.mid(from, p - from).toDouble();
        const double denominator = text.mid(p + 1, q - p - 1).toDouble();
        if (q == p + 1 || denominator == 0)
            return {};
        // "200/250 g" is a range, as "200-250 g" is: fractions are small ("1/2", "3/4").
        if (denominator > 16 && numerator < denominator)
            return {denominator, q};
        return {numerator / denominator, q};
    };
    if (auto whole = fraction(at); whole.end > 0)
        return whole;
    if (end < text.size() && vulgarFractionValue(text.at(end)))
        return {value + *vulgarFractionValue(text.at(end)), end + 1};
    const qsizetype next = skipSpaces(text, end);
    if (next > end && next < text.size()) {
        if (auto glyph = vulgarFractionValue(text.at(next)))
            return {value + *glyph, next + 1};
        if (auto part = fraction(next); part.end > 0)
            return {value + part.value, part.end};
    }
    return {value, end};
}

// A number or a number word, then an optional range to a second one ("2-3", "2 bis 3",
// "2 à 3"): a range gives its upper end, as English lines do.
AmountRead readAmount(QStringView text, qsizetype at, const LanguageVocabulary& vocabulary)
{
    AmountRead first = readNumber(text, at);
    if (first.end < 0) {
        qsizetype end = at;
        while (end < text.size() && (isLetter(text.at(end)) || isApostrophe(text.at(end))))
            ++end;
        if (end == at)
            return {};
        const auto it =
            vocabulary.numberWords.constFind(text.mid(at, end - at).toString().toLower());
        if (it == vocabulary.numberWords.constEnd())
            return {};
        if (end < text.size() && !text.at(end).isSpace())
            return {};
        return {it.value(), end};
    }
    qsizetype p = first.end;
    if (p < text.size() && text.at(p) == u'+') // "250+ gram"
        ++p;
    const qsizetype afterFirst = p;
    p = skipSpaces(text, p);
    qsizetype secondStart = -1;
    if (p < text.size() && isDash(text.at(p))) {
        secondStart = skipSpaces(text, p + 1);
    } else if (p > afterFirst) {
        for (const QString& word : vocabulary.rangeWords) {
            const qsizetype end = matchWord(text, p, word);
            if (end > 0 && end < text.size() && text.at(end).isSpace()) {
                secondStart = skipSpaces(text, end);
                break;
            }
        }
    }
    if (secondStart > 0) {
        const AmountRead second = readNumber(text, secondStart);
        if (second.end > 0)
            return second;
    }
    return {first.value, afterFirst};
}

// ---- units, modifiers, linking words --------------------------------------------------------

struct UnitMatch {
    QString unit;
    qsizetype end = -1;
    bool metric = false;
};

UnitMatch readUnit(QStringView text, qsizetype at, const LanguageVocabulary& vocabulary)
{
    if (at >= text.size())
        return {};
    const auto bucket = vocabulary.unitsByFirstLetter.constFind(text.at(at).toLower());
    if (bucket == vocabulary.unitsByFirstLetter.constEnd())
        return {};
    for (const UnitSpelling& spelling : *bucket) {
        const qsizetype end = matchWord(text, at, spelling.text);
        if (end > 0)
            return {spelling.unit, end, isMetricUnit(spelling.unit)};
    }
    return {};
}

// A modifier of the unit ("gestr.", "raso"); before a unit also a size ("1 klein zakje").
qsizetype readModifier(QStringView text, qsizetype at, const LanguageVocabulary& vocabulary,
                       QStringList& notes, bool beforeUnit = false)
{
    for (const QStringList* list : {&vocabulary.modifiers, &vocabulary.sizes}) {
        if (list == &vocabulary.sizes && !beforeUnit)
            break;
        for (const QString& modifier : *list) {
            const qsizetype end = matchWord(text, at, modifier);
            if (end > 0 && end < text.size() && text.at(end).isSpace()) {
                notes.append(text.mid(at, end - at).toString());
                return skipSpaces(text, end);
            }
        }
    }
    return at;
}

// "de la", "di", "van": the word and the space after it; "d'", "l'": the glued prefix.
qsizetype skipLinking(QStringView text, qsizetype at, const LanguageVocabulary& vocabulary)
{
    for (const QString& elided : vocabulary.elidedLinks) {
        const qsizetype end = matchWord(text, at, elided);
        if (end > 0 && end < text.size() && isLetter(text.at(end)))
            return end;
    }
    for (const QString& word : vocabulary.linkingWords) {
        if (isApostrophe(word.back())) {
            const qsizetype end = matchWord(text, at, word);
            if (end > 0)
                return end;
            continue;
        }
        const qsizetype end = matchWord(text, at, word);
        if (end > 0 && end < text.size() && text.at(end).isSpace())
            return skipSpaces(text, end);
    }
    return at;
}

// ---- clean-up before reading ----------------------------------------------------------------

const QRegularExpression& pluralMarker()
{
    // "Zwiebel(n)", "Ei(er)", "pincée(s)", "tomate(s)", "Prise(n)", "uovo(a)".
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<=\p{L})\((?:n|en|e|er|nen|s|es|x|i|a|ren|je|jes)\))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString takeParentheses(const QString& text, QStringList& notes)
{
    QString result;
    result.reserve(text.size());
    int depth = 0;
    QString inner;
    for (QChar c : text) {
        if (c == u'(' || c == u'[') {
            if (depth++ == 0)
                inner.clear();
            else
                inner.append(c);
            continue;
        }
        if ((c == u')' || c == u']') && depth > 0) {
            if (--depth == 0) {
                const QString trimmed = inner.trimmed();
                if (!trimmed.isEmpty())
                    notes.append(trimmed);
                result.append(u' ');
            } else {
                inner.append(c);
            }
            continue;
        }
        if (depth > 0)
            inner.append(c);
        else
            result.append(c);
    }
    if (depth > 0 && !inner.trimmed().isEmpty()) // an unclosed "(": its remark runs to the end
        notes.append(inner.trimmed());
    return result;
}

// Punctuation and stray conjunctions left at the ends after a phrase was taken out
// ("1 pizca de sal o al gusto" leaves "1 pizca de sal o").
bool isEndPunctuation(QChar c)
{
    return c.isSpace() || c == u',' || c == u';' || c == u':' || c == u'*' || isDash(c);
}

QString tidyEnds(const QString& input)
{
    QStringView text(input);
    for (;;) {
        while (!text.isEmpty() && isEndPunctuation(text.front()))
            text = text.mid(1);
        while (!text.isEmpty() && isEndPunctuation(text.back()))
            text.chop(1);
        const qsizetype space = text.lastIndexOf(u' ');
        if (space < 0)
            break;
        const QStringView last = text.mid(space + 1);
        bool conjunction = false;
        for (const char16_t* word : {u"o", u"ou", u"oder", u"of", u"y", u"e", u"et", u"und", u"en"})
            conjunction = conjunction || last.compare(QStringView(word), Qt::CaseInsensitive) == 0;
        if (!conjunction)
            break;
        text.truncate(space);
    }
    return text.size() == input.size() ? input : text.toString();
}

// Takes out the language's amount-less phrases ("q.b.", "nach Geschmack", "al gusto") as
// whole words, into the notes.
QString takePhrases(QString text, const LanguageVocabulary& vocabulary, QStringList& notes)
{
    QString lower = text.toLower();
    for (const QString& phrase : vocabulary.phrases) {
        qsizetype from = 0;
        while ((from = lower.indexOf(phrase, from)) >= 0) {
            const bool startsWord = from == 0 || !isLetter(text.at(from - 1));
            const qsizetype end = matchWord(text, from, phrase);
            // A one-word phrase ("etwas", "wat", "unas") counts only where an amount would
            // stand, at either end: inside a description it is an ordinary word.
            const bool oneWord = !phrase.contains(u' ') && !phrase.contains(u'.');
            const bool atAnEnd = from == 0 || tidyEnds(text.mid(end)).isEmpty();
            if (!startsWord || end < 0 || (oneWord && !atAnEnd)) {
                from += 1;
                continue;
            }
            notes.append(text.mid(from, end - from).trimmed());
            text = text.left(from) + u' ' + text.mid(end);
            lower = text.toLower();
            break;
        }
    }
    return tidyEnds(text.simplified());
}

struct NameParts {
    QString name;
    std::optional<QString> description;
};

NameParts splitDescription(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u',' && c != u';')
            continue;
        // A decimal comma is part of an amount, not a break.
        if (c == u',' && i > 0 && i + 1 < text.size() && isAsciiDigit(text.at(i - 1)) &&
            isAsciiDigit(text.at(i + 1)))
            continue;
        const QString before = tidyEnds(text.left(i).trimmed());
        const QString after = tidyEnds(text.mid(i + 1).trimmed());
        if (before.isEmpty())
            continue;
        return {before, after.isEmpty() ? std::nullopt : std::optional<QString>(after)};
    }
    return {tidyEnds(text), std::nullopt};
}

// " / " separates alternatives; " oder 1 g ..." does too when an amount follows.
QString takeAlternatives(const QString& text, const LanguageVocabulary& vocabulary,
                         QStringList& alternatives)
{
    QString main = text;
    const qsizetype slash = main.indexOf(QStringLiteral(" / "));
    if (slash > 0) {
        const QString rest = main.mid(slash + 3).trimmed();
        if (!rest.isEmpty())
            alternatives.append(rest);
        main = main.left(slash).trimmed();
    }
    static const QRegularExpression orAmount(
        QStringLiteral(R"(\s(?:oder|ou|o|of|oppure|or)\s+(?=[0-9½¼¾⅓⅔]))"),
        QRegularExpression::CaseInsensitiveOption);
    Q_UNUSED(vocabulary);
    if (!main.contains(QStringLiteral(" o"), Qt::CaseInsensitive))
        return main;
    const QRegularExpressionMatch m = orAmount.match(main);
    // "2 o 3 cm" after a number is a range inside the name, not an alternative.
    if (m.hasMatch() && m.capturedStart() > 0 && !isAsciiDigit(main.at(m.capturedStart() - 1))) {
        alternatives.append(main.mid(m.capturedEnd()).trimmed());
        main = main.left(m.capturedStart()).trimmed();
    }
    return main;
}

// ---- the two shapes -------------------------------------------------------------------------

struct FrontRead {
    std::optional<double> quantity;
    std::optional<QString> unit;
    qsizetype nameStart = 0;
};

// Amount, modifiers, unit, modifiers, linking word, from the front.
FrontRead readFront(QStringView text, const LanguageVocabulary& vocabulary, QStringList& notes)
{
    FrontRead read;
    qsizetype p = 0;
    const AmountRead amount = readAmount(text, 0, vocabulary);
    if (amount.end > 0) {
        read.quantity = amount.value;
        p = skipSpaces(text, amount.end);
    }
    const qsizetype beforeModifier = p;
    p = readModifier(text, p, vocabulary, notes, true);
    const UnitMatch unit = readUnit(text, p, vocabulary);
    // Without an amount only a word unit opens a line ("Prise Salz", "snufje kaneel"), and
    // only when a name follows it.
    const bool unitAllowed =
        unit.end > 0 && (read.quantity || (!unit.metric && unit.end - p > 2 &&
                                           skipSpaces(text, unit.end) < text.size() &&
                                           skipSpaces(text, unit.end) > unit.end));
    if (unitAllowed) {
        read.unit = unit.unit;
        p = skipSpaces(text, unit.end);
        p = readModifier(text, p, vocabulary, notes);
    } else if (p != beforeModifier) {
        notes.removeLast(); // a modifier word without a unit is part of the name ("große")
        p = beforeModifier;
    }
    if (read.quantity || read.unit)
        p = skipSpaces(text, skipLinking(text, p, vocabulary));
    read.nameStart = p;
    return read;
}

bool startsAmount(QStringView text, qsizetype at, const LanguageVocabulary& vocabulary)
{
    const QChar c = text.at(at);
    if (isAsciiDigit(c) || vulgarFractionValue(c))
        return true;
    return readAmount(text, at, vocabulary).end > 0;
}

bool isTypeWord(QStringView word)
{
    for (const char16_t* type : {u"type", u"typ", u"tipo", u"nr", u"nr.", u"n.", u"n°"})
        if (word.compare(QStringView(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "Farina 00 300 g", "Nueces 150 g", "Sel - 1 pincée", "Basilico 16 foglie", "Uova 2": the
// leftmost amount after the first word from which amount and unit run to the end.
std::optional<FrontRead> readTrailingAmount(QStringView text, const LanguageVocabulary& vocabulary,
                                            QStringList& notes)
{
    QString previousWord;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (!text.at(at - 1).isSpace() || text.at(at).isSpace())
            continue;
        if (!startsAmount(text, at, vocabulary))
            continue;
        // The word before: a type number ("Type 550") is part of the name.
        qsizetype wordEnd = at;
        while (wordEnd > 0 && text.at(wordEnd - 1).isSpace())
            --wordEnd;
        qsizetype wordStart = wordEnd;
        while (wordStart > 0 && !text.at(wordStart - 1).isSpace())
            --wordStart;
        if (isTypeWord(text.mid(wordStart, wordEnd - wordStart)))
            continue;
        QStringList trailingNotes;
        const AmountRead amount = readAmount(text, at, vocabulary);
        if (amount.end < 0)
            continue;
        qsizetype p = skipSpaces(text, amount.end);
        p = readModifier(text, p, vocabulary, trailingNotes);
        std::optional<QString> unit;
        if (const UnitMatch match = readUnit(text, p, vocabulary); match.end > 0) {
            unit = match.unit;
            p = skipSpaces(
                text, readModifier(text, skipSpaces(text, match.end), vocabulary, trailingNotes));
        }
        if (p < text.size())
            continue;
        // A bare number with a leading zero names a flour or a grade ("Farina 00"), a large
        // one a type ("Weizenmehl 405"); a count after a name is small ("Uova 2").
        if (!unit && (amount.value == 0 || amount.value >= 100 || text.at(at) == u'0'))
            continue;
        notes.append(trailingNotes);
        FrontRead read;
        read.quantity = amount.value;
        read.unit = unit;
        read.nameStart = at; // the name is what comes before
        return read;
    }
    return std::nullopt;
}

void applyUnitFields(ParsedIngredient& result)
{
    if (auto base = toBaseQuantity(result.quantity, result.unit)) {
        result.quantitySI = base->quantitySI;
        result.unitSI = base->unitSI;
        result.unitCategory = base->category;
    } else if (result.unit) {
        if (const UnitInfo* info = findUnit(*result.unit))
            result.unitCategory = info->category;
    }
}

} // namespace

ParsedIngredient readForeignLine(const QString& line, const LanguageVocabulary& vocabulary)
{
    ParsedIngredient result;
    result.original = line;
    result.language = vocabulary.language;
    if (line.isEmpty())
        return result;
    if (line.endsWith(u':')) {
        result.name = line;
        return result;
    }

    QStringList notes;
    QString text = line;
    if (text.contains(u'('))
        text.remove(pluralMarker());
    if (text.contains(u'(') || text.contains(u'['))
        text = takeParentheses(text, notes);
    text = takePhrases(text.simplified(), vocabulary, notes);
    text = takeAlternatives(text, vocabulary, result.alternatives);

    NameParts parts;
    QStringList frontNotes;
    FrontRead front = readFront(text, vocabulary, frontNotes);
    // A unit word opening a line without an amount may be the food's own word when an amount
    // follows the name ("Gocce di cioccolato 100 g", "Dientes de ajo 2").
    if (!front.quantity && front.unit) {
        NameParts whole = splitDescription(text);
        if (readTrailingAmount(whole.name, vocabulary, frontNotes)) {
            front = FrontRead{};
            frontNotes.clear();
        }
    }
    notes.append(frontNotes);
    if (front.quantity || front.unit) {
        parts = splitDescription(text.mid(front.nameStart));
    } else {
        parts = splitDescription(text);
        if (auto trailing = readTrailingAmount(parts.name, vocabulary, notes)) {
            front = *trailing;
            parts.name = tidyEnds(parts.name.left(trailing->nameStart).trimmed());
        }
    }
    result.quantity = front.quantity;
    result.unit = front.unit;
    applyUnitFields(result);
    if (parts.name.isEmpty() && !result.quantity && !result.unit)
        parts.name = notes.isEmpty() ? line : tidyEnds(text.simplified());
    if (parts.name.isEmpty() && !result.quantity && !result.unit)
        parts.name = line;
    result.name = upperFirst(parts.name);
    result.description = parts.description;
    if (!notes.isEmpty())
        result.notes = notes.join(QStringLiteral("; "));
    return result;
}

} // namespace pantrel::recipes::detail
