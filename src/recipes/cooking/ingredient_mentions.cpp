/*
 * Finds where a recipe step names its ingredients. The constructor prepares phrase patterns and a
 * map from word variants to ingredients; detect then runs over a step in passes of falling
 * certainty: whole phrases, words that belong to one ingredient, and near spellings. What an
 * earlier pass accepted blocks later ones, and neighbouring word hits of one ingredient are joined
 * before they are accepted. The result is ordered by position and free of overlaps, and notes
 * whether an amount stands before the mention.
 */
#include "recipes/cooking/ingredient_mentions.h"

#include "recipes/cooking/word_variants.h"
#include "recipes/ingredients/ingredient.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace pantrel::recipes {
namespace {

// These words have two uses: they are dropped from ingredient names when core tokens are made, and
// they may stand between two word hits that are joined into one mention. Entries must be lower
// case, since the lookup is exact.
constexpr QStringView kFillerWords[] = {
    u"a",           u"an",       u"the",      u"or",       u"and",           u"to",
    u"of",          u"for",      u"with",     u"about",    u"approximately", u"around",
    u"plus",        u"into",     u"fresh",    u"dried",    u"frozen",        u"canned",
    u"chopped",     u"diced",    u"sliced",   u"minced",   u"crushed",       u"ground",
    u"whole",       u"large",    u"medium",   u"small",    u"thin",          u"thick",
    u"finely",      u"coarsely", u"boneless", u"skinless", u"organic",       u"raw",
    u"cooked",      u"ripe",     u"uncooked", u"unsalted", u"salted",        u"sweetened",
    u"unsweetened", u"extra",    u"virgin",   u"peeled",   u"grated",        u"shredded",
    u"melted",      u"softened", u"divided",  u"packed",   u"sifted",        u"toasted",
    u"trimmed",     u"deveined", u"seeded",   u"pitted",   u"halved",        u"quartered",
    u"julienned",   u"torn",     u"crumbled", u"zested",
};

// A word hit directly beside one of these is taken to describe the equipment, as "fish" does in
// "fish pan". Phrase matches are not put to this test.
constexpr QStringView kCookwareWords[] = {
    u"tray",        u"sheet",     u"pan",       u"pot",     u"skillet",  u"wok",      u"saucepan",
    u"stockpot",    u"casserole", u"ramekin",   u"griddle", u"grill",    u"broiler",  u"springform",
    u"dutch",       u"spatula",   u"whisk",     u"tongs",   u"ladle",    u"spoon",    u"fork",
    u"knife",       u"peeler",    u"grater",    u"sieve",   u"strainer", u"colander", u"funnel",
    u"thermometer", u"scale",     u"brush",     u"oven",    u"stove",    u"stovetop", u"microwave",
    u"blender",     u"mixer",     u"processor", u"toaster", u"fryer",    u"cooker",   u"bowl",
    u"plate",       u"dish",      u"rack",      u"board",   u"surface",  u"counter",  u"parchment",
    u"foil",        u"wrap",      u"towel",     u"trivet",  u"mat",
};

// The three distances count UTF-16 units of the step text, not words.
constexpr qsizetype kCookwareWindow = 20;
constexpr qsizetype kQuantityWindow = 50;
constexpr qsizetype kMergeGap = 30;

// Letters of step words: ASCII and Latin-1 Supplement to Latin Extended-B.
bool isWordLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0x00C0 && u <= 0x024F);
}

// Must cover the same letters as isWordLetter, or phrase matches and the word scan would disagree
// on where a word ends.
const QString kLetterClass = QStringLiteral("A-Za-z\\x{00C0}-\\x{024F}");

int levenshtein(QStringView a, QStringView b)
{
    // One row of the edit distance table is enough: row[j] is the cost of turning the part of a
    // read so far into the first j characters of b.
    std::vector<int> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Keeps the upper-left cell, which the write to row[j - 1] has already replaced.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

// The word's similarity to a variant, or 0 when it does not count.
double similarity(QStringView word, QStringView variant)
{
    const qsizetype shorter = std::min(word.size(), variant.size());
    const qsizetype longer = std::max(word.size(), variant.size());
    if (longer == 0)
        return 0;
    // When one word contains the other, the length ratio decides: "egg" in "eggs" gives 3 / 4 and
    // counts, "oil" in "boiled" gives 3 / 6 and does not.
    if (word.contains(variant) || variant.contains(word)) {
        const double value = double(shorter) / double(longer);
        return value >= 0.6 ? value : 0;
    }
    if (longer - shorter > 2)
        return 0;
    // One edit is tolerated from four letters on (1 - 1/4 = 0.75), two from eight. "tomatos"
    // against "tomatoes" gives 1 - 1/8 = 0.875.
    const double value = 1.0 - double(levenshtein(word, variant)) / double(longer);
    return value >= 0.75 ? value : 0;
}

// Trims both ends but leaves the inside alone, and lowers the case for the word lists: "(Pan),"
// becomes "pan".
QString stripNonLetters(QStringView word)
{
    qsizetype from = 0;
    qsizetype to = word.size();
    while (from < to && !word[from].isLetter())
        ++from;
    while (to > from && !word[to - 1].isLetter())
        --to;
    return word.mid(from, to - from).toString().toLower();
}

const QRegularExpression& whiteSpaceRun()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

bool besideCookware(const QString& text, qsizetype start, qsizetype end)
{
    const qsizetype from = std::max<qsizetype>(0, start - kCookwareWindow);
    const QStringList before =
        text.mid(from, start - from).split(whiteSpaceRun(), Qt::SkipEmptyParts);
    if (!before.isEmpty() && isCookwareWord(stripNonLetters(before.last())))
        return true;
    // This text starts right after the word, so in "onion, pan" the first piece is the comma
    // alone, which strips to nothing and shields the onion. In "pan, onion" the piece before is
    // "pan," and does count as cookware.
    const QStringList after =
        text.mid(end, kCookwareWindow).split(whiteSpaceRun(), Qt::SkipEmptyParts);
    return !after.isEmpty() && isCookwareWord(stripNonLetters(after.first()));
}

QStringList coreTokensOf(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QStringList tokens;
    for (QString token : name.toLower().split(separators, Qt::SkipEmptyParts)) {
        // Brackets go before the filler test, so that "(boneless)" is recognised. "Chicken thighs
        // (boneless), diced" leaves "chicken" and "thighs".
        token.remove(u'(');
        token.remove(u')');
        if (token.size() > 1 && !isFillerWord(token))
            tokens.append(token);
    }
    return tokens;
}

// Words in order separated by white space, the last one in any of its variants, with no
// letter directly before or after.
QRegularExpression phraseExpression(const QString& phrase)
{
    // The phrase must hold at least one word, as takeLast needs a non-empty list; the constructor
    // skips blank phrases for this reason.
    QStringList words = phrase.split(whiteSpaceRun(), Qt::SkipEmptyParts);
    QStringList variants = wordVariants(words.takeLast());
    // An alternation takes the first branch that fits, so longer variants have to come first.
    std::sort(variants.begin(), variants.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString pattern = QStringLiteral("(?<![%1])").arg(kLetterClass);
    for (const QString& word : words)
        pattern += QRegularExpression::escape(word) + QStringLiteral("\\s+");
    QStringList escaped;
    for (const QString& variant : variants)
        escaped.append(QRegularExpression::escape(variant));
    // The arg call binds to the last literal alone. Applied to the whole pattern, it would also
    // replace a "%1" that came from an ingredient name.
    pattern +=
        QStringLiteral("(?:") + escaped.join(u'|') + QStringLiteral(")(?![%1])").arg(kLetterClass);
    QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

bool overlaps(qsizetype start, qsizetype end, qsizetype otherStart, qsizetype otherEnd)
{
    // Ends are exclusive, so spans that merely touch, such as 0 to 5 and 5 to 8, do not overlap.
    return start < otherEnd && otherStart < end;
}

} // namespace

bool isFillerWord(QStringView lowerWord)
{
    return std::find(std::begin(kFillerWords), std::end(kFillerWords), lowerWord) !=
           std::end(kFillerWords);
}

bool isCookwareWord(QStringView lowerWord)
{
    return std::find(std::begin(kCookwareWords), std::end(kCookwareWords), lowerWord) !=
           std::end(kCookwareWords);
}

// Works backwards from the mention: trailing fillers are peeled off, then what remains must end in
// a digit, a fraction sign or a unit. "add 2 cups of the " shrinks to "add 2 cups" and counts. A
// unit suffices without a number, so "a pinch of" counts too.
bool hasQuantityBefore(QStringView textBefore)
{
    // The leading white space keeps the final "a" of "pasta" from being taken for an article.
    static const QRegularExpression trailingWord(QStringLiteral("\\s(?:the|a|an|of|some|more)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unitAtEnd(
        QStringLiteral("(?:tsp|tbsp|tablespoons?|teaspoons?|cups?|oz|ounces?|pounds?|lbs?|grams?|"
                       "g|kg|ml|l|liters?|litres?|pinch(?:es)?|dash(?:es)?|cloves?|heads?|"
                       "bunche?s?|sprigs?|stalks?|slices?|pieces?|cans?|jars?|sticks?|handfuls?)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString fractions = QStringLiteral("½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞");

    QString text = textBefore.toString();
    // "2 cups of the flour": every trailing filler is dropped, not only the last one.
    while (true) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        const QRegularExpressionMatch match = trailingWord.match(text);
        if (!match.hasMatch())
            break;
        text.truncate(match.capturedStart());
    }
    // Nothing but white space stood before the mention; back() needs a non-empty string.
    if (text.isEmpty())
        return false;
    const QChar last = text.back();
    if ((last >= u'0' && last <= u'9') || fractions.contains(last))
        return true;
    return unitAtEnd.match(text).hasMatch();
}

namespace {

// Articles, pronouns and conjunctions of the other languages are never near spellings of a
// food: German "einer" is not "Eier", Dutch "met" not "meel".
bool isFunctionWord(const QString& lowerWord)
{
    // Without this list "einer" would pass as "eier": one edit in five letters gives 0.8, above
    // the 0.75 limit. It guards the near-spelling pass alone, so an ingredient's own word still
    // matches exactly.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char16_t* word :
             {u"einer", u"eines", u"einem", u"einen", u"eine",  u"dann",  u"denn",  u"oder",
              u"nicht", u"noch",  u"dazu",  u"dies",  u"diese", u"etwas", u"alles", u"wenn",
              u"unter", u"über",  u"sowie", u"beim",  u"vom",   u"zum",   u"zur",   u"eure",
              u"ihre",  u"avec",  u"pour",  u"dans",  u"sans",  u"puis",  u"vous",  u"leur",
              u"elle",  u"une",   u"tout",  u"toute", u"bien",  u"para",  u"como",  u"unos",
              u"unas",  u"pero",  u"esta",  u"este",  u"todo",  u"hasta", u"desde", u"voor",
              u"door",  u"maar",  u"naar",  u"deze",  u"over",  u"alle",  u"heel",  u"nella",
              u"nelle", u"della", u"delle", u"degli", u"sono",  u"come",  u"anche", u"dopo",
              u"fino",  u"poco",  u"tutto", u"tutti"})
            set.insert(QString::fromUtf16(word));
        return set;
    }();
    return words.contains(lowerWord);
}

} // namespace

MentionSource mentionSource(const QString& ingredientId, const ParsedIngredient& parsed)
{
    return {ingredientId, parsed.name, parsed.quantity, parsed.unit, parsed.language};
}

MentionDetector::MentionDetector(const QList<MentionSource>& ingredients)
{
    for (const MentionSource& source : ingredients) {
        if (source.name.size() <= 1)
            continue;
        Ingredient ingredient{source, coreTokensOf(source.name), {}};
        // A name made of fillers alone, such as "fresh ground", gives nothing to search for and
        // takes no index.
        if (ingredient.coreTokens.isEmpty())
            continue;
        // The ingredient is appended at the end of this round and lands at this index. Patterns
        // and owners store it, so nothing between here and there may skip the append.
        const int index = int(m_ingredients.size());

        QStringList phrases{source.name.trimmed()};
        const qsizetype n = ingredient.coreTokens.size();
        const QString joined = ingredient.coreTokens.join(u' ');
        // The name without fillers is a second phrase where it differs: "extra virgin olive oil"
        // also matches as "olive oil".
        if (n >= 2 && joined.compare(source.name, Qt::CaseInsensitive) != 0)
            phrases.append(joined);
        // Longer names also match by runs of neighbouring tokens, down to two: a, b, c adds "a b"
        // and "b c". Single tokens are left to the word pass, which can tell whether several
        // ingredients share them.
        if (n >= 3) {
            for (qsizetype length = n - 1; length >= 2; --length) {
                for (qsizetype from = 0; from + length <= n; ++from)
                    phrases.append(ingredient.coreTokens.mid(from, length).join(u' '));
            }
        }
        for (const QString& phrase : phrases) {
            if (phrase.trimmed().isEmpty())
                continue;
            m_patterns.push_back({index, phrase.size(), phraseExpression(phrase)});
        }

        QSet<QString> seen;
        for (const QString& token : std::as_const(ingredient.coreTokens)) {
            for (const QString& variant : wordVariants(token)) {
                // All owners are recorded, even for short tokens. With "chicken breast" and
                // "chicken stock" listed, "chicken" has two owners, and detect will not pick one
                // from that word alone.
                QList<int>& owners = m_variantOwners[variant];
                if (!owners.contains(index))
                    owners.append(index);
                // Tokens of one or two letters are left out of near-spelling matching, and a
                // variant shared by two tokens is stored once.
                if (token.size() > 2 && !seen.contains(variant)) {
                    seen.insert(variant);
                    ingredient.fuzzyVariants.append(variant);
                }
            }
        }
        m_ingredients.push_back(std::move(ingredient));
    }
    // Longest first lets "olive oil" claim its text before a shorter phrase can. At equal length
    // the stable sort favours the ingredient listed earlier.
    std::stable_sort(m_patterns.begin(), m_patterns.end(),
                     [](const Pattern& a, const Pattern& b) { return a.length > b.length; });
}

// Compares the word with the variants of the ingredients until a second one fits, and gives the
// index of the sole match or -1. Answers are remembered, failures included, because step words
// recur. The memo is written from a const method, so calls on one detector must not run at the
// same time.
int MentionDetector::fuzzyOwner(const QString& lowerWord) const
{
    if (const auto it = m_fuzzyMemo.constFind(lowerWord); it != m_fuzzyMemo.cend())
        return it.value();
    int owner = -1;
    for (int index = 0; index < int(m_ingredients.size()); ++index) {
        bool counted = false;
        for (const QString& variant : m_ingredients[size_t(index)].fuzzyVariants) {
            if (similarity(lowerWord, variant) > 0) {
                counted = true;
                break;
            }
        }
        if (!counted)
            continue;
        if (owner >= 0) {
            owner = -2; // more than one ingredient: ambiguous
            break;
        }
        owner = index;
    }
    // The ambiguous -2 and "no match" both leave as -1, so callers need a single test.
    if (owner < 0)
        owner = -1;
    m_fuzzyMemo.insert(lowerWord, owner);
    return owner;
}

QList<IngredientMention> MentionDetector::detect(const QString& stepText) const
{
    struct Found {
        int ingredient;
        qsizetype start;
        qsizetype end;
    };
    std::vector<Found> accepted;
    const auto overlapsAccepted = [&](qsizetype start, qsizetype end) {
        return std::any_of(accepted.begin(), accepted.end(), [&](const Found& found) {
            return overlaps(start, end, found.start, found.end);
        });
    };

    // Phrases, longest first.
    for (const Pattern& pattern : m_patterns) {
        auto it = pattern.expression.globalMatch(stepText);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            // Patterns run longest first, so a match touching accepted text loses to a longer or
            // earlier one.
            if (!overlapsAccepted(start, end))
                accepted.push_back({pattern.ingredient, start, end});
        }
    }

    // Words of the step.
    std::vector<Span> words;
    for (qsizetype i = 0; i < stepText.size();) {
        if (!isWordLetter(stepText[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < stepText.size() && isWordLetter(stepText[end]))
            ++end;
        words.push_back({i, end});
        i = end;
    }

    std::vector<Found> candidates;
    std::vector<bool> taken(words.size(), false);
    for (size_t w = 0; w < words.size(); ++w) {
        const Span word = words[w];
        // Words of one or two letters are skipped, as are words inside an accepted phrase.
        if (word.end - word.start <= 2 || overlapsAccepted(word.start, word.end))
            continue;
        const auto it =
            m_variantOwners.constFind(stepText.mid(word.start, word.end - word.start).toLower());
        if (it == m_variantOwners.cend() || it.value().size() != 1)
            continue;
        // Set before the cookware test on purpose: a word rejected for standing beside a pan must
        // not return through the near-spelling pass.
        taken[w] = true; // a single-ingredient word is not fuzzy-matched again
        if (!besideCookware(stepText, word.start, word.end))
            candidates.push_back({it.value().first(), word.start, word.end});
    }

    // Near spellings ask for at least four letters, since a short word is within one edit of too
    // many others.
    for (size_t w = 0; w < words.size(); ++w) {
        const Span word = words[w];
        if (taken[w] || word.end - word.start <= 3 || overlapsAccepted(word.start, word.end))
            continue;
        const QString lowerWord = stepText.mid(word.start, word.end - word.start).toLower();
        if (isFunctionWord(lowerWord))
            continue;
        const int owner = fuzzyOwner(lowerWord);
        if (owner >= 0 && !besideCookware(stepText, word.start, word.end))
            candidates.push_back({owner, word.start, word.end});
    }

    // Neighbouring candidates of one ingredient become one span ("chicken ... thighs").
    std::stable_sort(candidates.begin(), candidates.end(), [](const Found& a, const Found& b) {
        return a.ingredient != b.ingredient ? a.ingredient < b.ingredient : a.start < b.start;
    });
    const auto joinable = [&](const Found& left, const Found& right) {
        if (right.start - left.end > kMergeGap)
            return false;
        QString between;
        // Digits and punctuation are ignored, so the gap " skinless, boneless " between "chicken"
        // and "thighs" counts as two words. It is 20 units long and both are fillers, so the hits
        // join. An empty gap list joins as well.
        for (const QChar c : QStringView(stepText).mid(left.end, right.start - left.end)) {
            if (c.isLetter() || c.isSpace())
                between += c;
        }
        const QStringList gapWords = between.split(whiteSpaceRun(), Qt::SkipEmptyParts);
        if (gapWords.size() > 3)
            return false;
        return std::all_of(gapWords.begin(), gapWords.end(),
                           [](const QString& word) { return isFillerWord(word.toLower()); });
    };
    std::vector<Found> spans;
    for (const Found& candidate : candidates) {
        if (!spans.empty() && spans.back().ingredient == candidate.ingredient &&
            joinable(spans.back(), candidate)) {
            // The span grows to the new end, so the next gap is measured from the hit just joined
            // and a chain may run longer than kMergeGap.
            spans.back().end = candidate.end;
        } else {
            spans.push_back(candidate);
        }
    }
    for (const Found& span : spans) {
        // The check is repeated because joining stretches a span over text that the single words
        // did not cover. A span that now collides is dropped whole.
        if (!overlapsAccepted(span.start, span.end))
            accepted.push_back(span);
    }

    // Mentions were accepted pass by pass, so they are put back into reading order here.
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const Found& a, const Found& b) { return a.start < b.start; });
    QList<IngredientMention> mentions;
    mentions.reserve(qsizetype(accepted.size()));
    for (const Found& found : accepted) {
        const MentionSource& source = m_ingredients[size_t(found.ingredient)].source;
        IngredientMention mention;
        mention.text = stepText.mid(found.start, found.end - found.start);
        mention.ingredientId = source.ingredientId;
        mention.ingredientName = source.name;
        mention.quantity = source.quantity;
        mention.unit = source.unit;
        mention.language = source.language;
        // The slice ends exactly at the mention, as hasQuantityBefore judges by its last
        // characters. The lower bound of 0 covers mentions near the start of the step.
        const qsizetype from = std::max<qsizetype>(0, found.start - kQuantityWindow);
        mention.hasQuantityInStep =
            hasQuantityBefore(QStringView(stepText).mid(from, found.start - from));
        mention.startIndex = found.start;
        mention.endIndex = found.end;
        mentions.append(mention);
    }
    return mentions;
}

// Builds a detector for a single step. For several steps with the same ingredients, one shared
// MentionDetector avoids compiling the patterns again and keeps its memo.
QList<IngredientMention> detectIngredientMentions(const QString& stepText,
                                                  const QList<MentionSource>& ingredients)
{
    return MentionDetector(ingredients).detect(stepText);
}

} // namespace pantrel::recipes
