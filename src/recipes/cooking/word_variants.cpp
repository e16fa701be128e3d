/*
 * Applies English suffix rules to one lower-cased word in both directions, since it may be
 * singular or plural already. The table of irregular pairs comes first, then at most one singular
 * rule and at most one plural rule. Guesses that are no real words stay in the list: "leaves"
 * yields leaf, leafe and leaveses.
 */
#include "recipes/cooking/word_variants.h"

#include <QStringView>
#include <utility>

namespace pantrel::recipes {
namespace {

// The suffix rules cannot reach pairs such as goose and geese; where they can, as for leaf, add()
// drops the repeat.
constexpr std::pair<QStringView, QStringView> kIrregularPairs[] = {
    {u"leaf", u"leaves"}, {u"half", u"halves"}, {u"potato", u"potatoes"}, {u"tomato", u"tomatoes"},
    {u"goose", u"geese"}, {u"tooth", u"teeth"}, {u"die", u"dice"},        {u"mouse", u"mice"},
};

bool isVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

void add(QStringList& out, const QString& variant)
{
    if (!variant.isEmpty() && !out.contains(variant))
        out.append(variant);
}

} // namespace

QStringList wordVariants(const QString& word)
{
    const QString w = word.toLower();
    QStringList out{w};
    const qsizetype n = w.size();

    for (const auto& [single, plural] : kIrregularPairs) {
        if (w == single)
            add(out, plural.toString());
        else if (w == plural)
            add(out, single.toString());
    }

    // Singular forms.
    if (w.endsWith(u"ies") && n > 4) {
        add(out, w.chopped(3) + u'y');
    } else if (w.endsWith(u"ves")) {
        add(out, w.chopped(3) + u'f');
        add(out, w.chopped(3) + QStringLiteral("fe"));
    } else if (w.endsWith(u"oes") && n > 4) {
        add(out, w.chopped(2));
    } else if (w.endsWith(u"es") && n > 3) {
        // The ending does not show which cut is right, so both are kept: "dishes" gives dish and
        // dishe, and "pies", too short for the ies rule, gives pi and pie.
        add(out, w.chopped(2));
        add(out, w.chopped(1));
    } else if (w.endsWith(u's') && !w.endsWith(u"ss") && n > 2) {
        add(out, w.chopped(1));
    }

    // Plural forms.
    if (w.endsWith(u'y') && n > 2 && !isVowel(w.at(n - 2))) {
        // "cherry" gives cherries, while "day" has a vowel before the y and falls through to days.
        add(out, w.chopped(1) + QStringLiteral("ies"));
    } else if (w.endsWith(u's') || w.endsWith(u"sh") || w.endsWith(u"ch") || w.endsWith(u'x') ||
               w.endsWith(u'z')) {
        add(out, w + QStringLiteral("es"));
    } else if (w.endsWith(u'f')) {
        add(out, w.chopped(1) + QStringLiteral("ves"));
    } else if (w.endsWith(u"fe")) {
        add(out, w.chopped(2) + QStringLiteral("ves"));
    } else if (w.endsWith(u'o') && n > 2) {
        add(out, w + QStringLiteral("es"));
        add(out, w + u's');
    } else if (!w.endsWith(u's')) {
        add(out, w + u's');
    }
    return out;
}

} // namespace pantrel::recipes
