// Item keys for names written in German, French, Spanish, Dutch and Italian. The English key
// (item_name_normalizer.cpp) deletes every non-ASCII letter; these keep them, folded, and
// reduce each language's own plural forms, so the key only has to agree with itself.
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

namespace pantrel::planning {
namespace {

using recipes::LineLanguage;

// Articles, linking words, preparation and size words, and the remarks of "to taste",
// space-separated (written as in recipes; folded when the tables are built).
constexpr const char16_t* kGermanStopWords =
    u"der die das den dem des ein eine einen einem einer eines und oder mit ohne von vom "
    u"zum zur für in im am an auf aus nach zu etwas ca evtl eventuell optional belieben "
    u"gehackter gehacktes gewürfelter geschälter geriebenes gemahlenes getrockneter "
    u"bedarf geschmack frisch frische frischer frisches frischen getrocknet getrocknete "
    u"getrockneten gehackt gehackte gehackten gewürfelt gewürfelte gewürfelten würfeln "
    u"fein feine feiner feinen grob grobe groben gerieben geriebene geriebener geriebenen "
    u"gemahlen gemahlene gemahlener gemahlenen geschält geschälte geschälten geschnitten "
    u"gepresst gekocht gekochte gekochten tk tiefgekühlt tiefgekühlte gefroren gefrorene "
    u"groß große großer großen mittelgroß mittelgroße mittelgroßen mittlere mittleren "
    u"klein kleine kleiner kleinen dünn dick ganz ganze ganzen zimmerwarm zimmertemperatur "
    u"weich weiche kalt kalte kaltes lauwarm lauwarmes abgetropft entkernt halbiert "
    u"geviertelt gewaschen geputzt gestr gestrichen gehäuft stück scheiben streifen ringe "
    u"ringen zerdrückt zerlassen geschmolzen";

// Stop words are tested on the whole folded word before frenchSingular runs, so plural and
// feminine forms have to be listed themselves: "hachés" is looked up as "haches", not "hache".
// Elided forms such as "d'" and "l'" need no entry, because rawWords drops them at the apostrophe.
constexpr const char16_t* kFrenchStopWords =
    u"le la les un une des de du et ou avec sans pour en au aux à a frais fraîche fraîches "
    u"séché séchés séchée séchées haché hachée hachés hachées émincé émincée émincés "
    u"émincées coupé coupée coupés coupées dés râpé râpée râpés râpées moulu moulue moulus "
    u"pelé pelée pelés pelées écrasé écrasée écrasés gros grosse grosses petit petite "
    u"petits petites moyen moyenne moyens moyennes fin fine fines finement grossièrement "
    u"entier entière entiers entières surgelé surgelée surgelés surgelées congelé congelés "
    u"conserve goût facultatif optionnel ramolli fondu tiède ambiante température environ "
    u"quelques selon qs tranché tranchée tranchés lavé lavés égoutté égouttés";

// Multi-word remarks cannot be matched as a phrase. The table is split at spaces and each word of
// a name is looked up alone, so an entry here disappears from a name wherever it stands.
constexpr const char16_t* kSpanishStopWords =
    u"el la los las un una unos unas de del y e o con sin para en al a fresco fresca "
    u"frescos frescas seco seca secos secas picado picada picados picadas picadito "
    u"finamente fino fina troceado troceada rallado rallada molido molida pelado pelada "
    u"cortado cortada dados trozos grande grandes mediano mediana medianos medianas "
    u"pequeño pequeña pequeños pequeñas entero entera enteros congelado congelada "
    u"congelados congeladas conserva gusto opcional temperatura ambiente maduro madura "
    u"maduros laminado laminada rodajas aprox aproximadamente lavado lavada escurrido";

// Diminutives such as "blokjes" stand here in full because the lookup comes before dutchSingular,
// which would otherwise turn them into a stem ("blok") that stays in the key.
constexpr const char16_t* kDutchStopWords =
    u"de het een en of met zonder voor van in op aan uit naar te tot om vers verse "
    u"gedroogd gedroogde gehakte fijngehakt fijngehakte fijn fijne grof grove gesneden "
    u"gesnipperd gesnipperde geraspt geraspte gemalen gepeld gepelde geschild geschilde "
    u"blokjes plakjes reepjes ringen groot grote middelgroot middelgrote klein kleine heel "
    u"hele diepvries bevroren ingeblikt smaak eventueel optioneel kamertemperatuur zacht "
    u"zachte gesmolten koud koude lauw lauwwarm ongeveer beetje wat garneren bestuiven "
    u"alleen gewassen gehalveerd gekookt gekookte uitgelekt";

// "quanto basta" acts as two separate entries. "dell'" is left to rawWords, which drops it at the
// apostrophe.
constexpr const char16_t* kItalianStopWords =
    u"il lo la i gli le un uno una di del dello della dei degli delle da dal dalla con "
    u"senza per e ed o in al alla allo ai agli alle qb quanto basta fresco fresca freschi "
    u"fresche secco secca secchi secche tritato tritata tritati tritate grattugiato "
    u"grattugiata grattugiati grattugiate macinato macinata macinati macinate affettato "
    u"affettata affettati affettate tagliato tagliata tagliati tagliate dadini cubetti "
    u"pelato sbucciato sbucciata grande grandi medio media medi medie piccolo piccola "
    u"piccoli piccole intero intera interi intere surgelato surgelata surgelati surgelate "
    u"congelato congelati scatola piacere facoltativo temperatura ambiente fine finemente "
    u"circa sminuzzato sgocciolato sgocciolati fuso morbido freddo fredda tiepido tiepida "
    u"abbondante lavato";

// Plurals no ending rule reaches, and foods the rules would fold into another
// ("pesca", peach, and "pesce", fish).
constexpr std::pair<const char16_t*, const char16_t*> kGermanIrregular[] = {
    {u"eier", u"ei"},        {u"eiern", u"ei"},          {u"kräuter", u"kraut"},
    {u"kräutern", u"kraut"}, {u"blätter", u"blatt"},     {u"nüsse", u"nuss"},
    {u"nüssen", u"nuss"},    {u"äpfel", u"apfel"},       {u"würstchen", u"wurst"},
    {u"würste", u"wurst"},   {u"brötchen", u"brotchen"},
};
// "pâté" maps to itself so that it leaves the loop in itemNameWords before folding. Folded,
// "pâtés" and "pâtes" would both become "pates" and then "pate".
constexpr std::pair<const char16_t*, const char16_t*> kFrenchIrregular[] = {
    {u"pâté", u"pâté"},
    {u"pâtés", u"pâté"},
    {u"yeux", u"oeil"},
};
// An entry that maps to itself shields the word from the ending rules; spanishSingular would cut
// this one to "pasa".
constexpr std::pair<const char16_t*, const char16_t*> kSpanishIrregular[] = {
    {u"pasas", u"pasas"},
};
// The -en and -s rules stop too early for these: "eieren" and "eiers" would both end as "eier" and
// "bladeren" as "blader", missing the singulars "ei" and "blad".
constexpr std::pair<const char16_t*, const char16_t*> kDutchIrregular[] = {
    {u"eieren", u"ei"},
    {u"eiers", u"ei"},
    {u"bladeren", u"blad"},
    {u"kinderen", u"kind"},
};
// Without these entries italianSingular would give "pesc" for all four words.
constexpr std::pair<const char16_t*, const char16_t*> kItalianIrregular[] = {
    {u"pesce", u"pesce"},
    {u"pesci", u"pesce"},
    {u"pesca", u"pesca"},
    {u"pesche", u"pesca"},
};

// The lookup tables of one language. Stop words are held folded only, so they must be queried with
// a folded word. Irregular forms are keyed by their lower-case spelling and, where makeWords
// allows it, by the folded spelling too.
struct LanguageWords {
    QSet<QString> stopWords;
    QHash<QString, QString> irregular;
};

// Taking the table by reference to an array lets the compiler deduce its length, so tables of
// different sizes need no count or end marker.
template <size_t IrregularCount>
LanguageWords
makeWords(const char16_t* stop,
          const std::pair<const char16_t*, const char16_t*> (&irregular)[IrregularCount])
{
    LanguageWords words;
    for (const QString& word : QString::fromUtf16(stop).split(u' ', Qt::SkipEmptyParts))
        words.stopWords.insert(foldedLowerCase(word));
    // Irregular plurals are looked up before folding: the results keep what folding would
    // merge ("pâté" beside "pâtes").
    for (const auto& [from, to] : irregular) {
        const QString target = QString::fromUtf16(to);
        words.irregular.insert(QString::fromUtf16(from), target);
        // The folded spelling is added only when the target has nothing to fold. "krauter" typed
        // without its umlaut therefore still finds "kraut", while "pates" is not tied to "pâté",
        // since it may just as well be the folded "pâtes".
        if (target == foldedLowerCase(target))
            words.irregular.insert(foldedLowerCase(QString::fromUtf16(from)), target);
    }
    return words;
}

// All five tables are built together on the first call, whatever the language, and live until the
// program ends, so the returned reference stays valid. English falls through to the Italian tables
// only to give the function a result; itemNameWords returns before asking for them.
const LanguageWords& wordsOf(LineLanguage language)
{
    static const LanguageWords german = makeWords(kGermanStopWords, kGermanIrregular);
    static const LanguageWords french = makeWords(kFrenchStopWords, kFrenchIrregular);
    static const LanguageWords spanish = makeWords(kSpanishStopWords, kSpanishIrregular);
    static const LanguageWords dutch = makeWords(kDutchStopWords, kDutchIrregular);
    static const LanguageWords italian = makeWords(kItalianStopWords, kItalianIrregular);
    switch (language) {
    case LineLanguage::German:
        return german;
    case LineLanguage::French:
        return french;
    case LineLanguage::Spanish:
        return spanish;
    case LineLanguage::Dutch:
        return dutch;
    case LineLanguage::Italian:
    case LineLanguage::English:
        break;
    }
    return italian;
}

// Counting y as a vowel lets the Dutch -s rule reach words such as "baby's", read as "babys" and
// cut to "baby".
bool isVowel(QChar c)
{
    return QStringView(u"aeiouy").contains(c);
}

// "Zwiebeln", "Tomaten", "Möhren", "Bohnen" lose their plural n and the stem its final e,
// so singular and plural meet ("Tomate" and "Tomaten" both give "tomat").
QString germanSingular(QString word)
{
    // Only an s after n, o, p, k or w counts as a plural: "avocados" gives "avocado" and
    // "champignons" gives "champignon", while "reis" keeps its s.
    if (word.size() > 3 && (word.endsWith(u"ns") || word.endsWith(u"os") || word.endsWith(u"ps") ||
                            word.endsWith(u"ks") || word.endsWith(u"ws")))
        word.chop(1);
    // The n has to go before the e is tested: "tomaten" becomes "tomate" here and "tomat" in the
    // next step. In the other order it would stop at "tomate" and no longer meet the singular.
    if (word.size() > 3 && word.endsWith(u'n') &&
        QStringView(u"elr").contains(word.at(word.size() - 2)))
        word.chop(1);
    if (word.size() > 3 && word.endsWith(u'e'))
        word.chop(1);
    return word;
}

// Cuts a final s or x, so "pommes" gives "pomme" and "choux" gives "chou". Words of up to three
// letters and words ending in "ss" stay. Singulars that end in s or x lose it as well, which does
// no harm as long as both sides of a comparison pass through here.
QString frenchSingular(QString word)
{
    if (word.size() > 3 && (word.endsWith(u's') || word.endsWith(u'x')) && !word.endsWith(u"ss"))
        word.chop(1);
    return word;
}

// Vowel-final words add -s, consonant-final ones -es ("limón", "limones"), z becomes c.
QString spanishSingular(QString word)
{
    // This test must precede the plain -s rule, which would leave "nuece" from "nueces"; here the
    // word becomes "nue" and then "nuez".
    if (word.size() > 4 && word.endsWith(u"ces")) {
        word.chop(3);
        return word.append(u'z');
    }
    // -es is cut only after a consonant that can end a Spanish word: "limones" gives "limon". In
    // "tomates" the letter before is t, so the e belongs to the stem and only the s goes below,
    // giving "tomate".
    if (word.size() > 4 && word.endsWith(u"es") &&
        QStringView(u"lnrdjy").contains(word.at(word.size() - 3))) {
        word.chop(2);
        return word;
    }
    if (word.size() > 3 && word.endsWith(u's'))
        word.chop(1);
    return word;
}

// Dutch doubles a vowel in a closed syllable ("tomaat", "tomaten") and alternates z/s and
// v/f, so the stem keeps single vowels and the voiceless ending.
QString dutchSingular(QString word)
{
    // Diminutives lose their whole ending, so "worstje" and "worstjes" both give "worst". The
    // length test leaves at least three letters.
    if (word.size() > 5 && (word.endsWith(u"jes") || word.endsWith(u"je")))
        word.chop(word.endsWith(u's') ? 3 : 2);
    if (word.size() > 3 && word.endsWith(u's')) {
        const QChar before = word.at(word.size() - 2);
        // A doubled vowel before s marks an s that belongs to the stem: "kaas" keeps it, while
        // "paprikas" loses it.
        const bool doubledVowel =
            isVowel(before) && word.size() > 2 && word.at(word.size() - 3) == before;
        if (QStringView(u"lrmnj").contains(before) || (isVowel(before) && !doubledVowel))
            word.chop(1);
    }
    // The loop takes stacked endings, and the minimum length of four keeps at least two letters:
    // "uien" gives "ui".
    while (word.size() >= 4 && word.endsWith(u"en"))
        word.chop(2);
    // This has to follow the removal of -en, which exposes the voiced consonant: "druiven" becomes
    // "druiv" and then "druif", and "kazen" becomes "kaz" and then "kas".
    if (word.endsWith(u'z'))
        word.back() = u's';
    else if (word.endsWith(u'v'))
        word.back() = u'f';
    QString out;
    out.reserve(word.size());
    for (const QChar c : std::as_const(word)) {
        // Double a, e, o and u shrink to one letter, so "kaas" arrives at the same "kas" as
        // "kazen", and "tomaat" at the same "tomat" as "tomaten".
        if (!out.isEmpty() && out.back() == c && QStringView(u"aeou").contains(c))
            continue;
        out.append(c);
    }
    // A consonant doubled only because of the plural ending is reduced as well: "kippen" is "kipp"
    // by now and ends as "kip".
    if (out.size() > 2 && out.at(out.size() - 1) == out.at(out.size() - 2) && !isVowel(out.back()))
        out.chop(1);
    return out;
}

// Italian nouns change their final vowel ("pomodoro", "pomodori"; "cipolla", "cipolle"):
// the stem without it is the key, -io/-ia lose their i and -chi/-ghi their h.
QString italianSingular(QString word)
{
    if (word.size() >= 3 && QStringView(u"aeio").contains(word.back())) {
        word.chop(1);
        // "arancia" is "aranci" at this point and becomes "aranc", the same as "arance". The
        // length test keeps short stems such as "oli" from "olio" whole.
        if (word.size() > 3 && word.endsWith(u'i'))
            word.chop(1);
        // The h only keeps the consonant hard before e or i, so "funghi" goes through "fungh" to
        // "fung" and meets "fungo".
        if (word.endsWith(u"ch") || word.endsWith(u"gh"))
            word.remove(word.size() - 1, 1);
    }
    return word;
}

// Expects a word already folded by foldedLowerCase, because the ending rules compare plain
// lower-case letters. English words come back unchanged.
QString singularIn(LineLanguage language, const QString& word)
{
    switch (language) {
    case LineLanguage::German:
        return germanSingular(word);
    case LineLanguage::French:
        return frenchSingular(word);
    case LineLanguage::Spanish:
        return spanishSingular(word);
    case LineLanguage::Dutch:
        return dutchSingular(word);
    case LineLanguage::Italian:
        return italianSingular(word);
    case LineLanguage::English:
        break;
    }
    return word;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02bc' || c == u'`';
}

// Drops every "(...)" group, which also takes plural markers such as "Zwiebel(n)" and
// "pincée(s)"; an opening parenthesis with no closing one stays.
void removeParenthesised(QString& text)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'(', from);
        if (open < 0)
            return;
        // The group ends at the first closing parenthesis, so of a nested "(a (b) c)" the part "
        // c)" is left in the text.
        const qsizetype close = text.indexOf(u')', open + 1);
        if (close < 0)
            return;
        // A space takes the place of the group so that the words on either side do not run
        // together. The search then resumes at that space, and every round removes one opening
        // parenthesis, so the loop ends.
        text.replace(open, close - open + 1, u' ');
        from = open;
    }
}

// True when the word consists only of digits, fraction characters such as "½" and number
// punctuation, as in "1/2" or "1,5". A single letter is enough to fail it, so "500g" is not an
// amount here. An empty word would pass, but rawWords does not produce one.
bool isAmountWord(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return c.isDigit() || c.category() == QChar::Number_Other || c == u'/' || c == u'.' ||
               c == u',' || c == u'-' || c == u'\u2044';
    });
}

// Splits into words: letters and digits kept, an elided article dropped ("d'huile",
// "dell'olio", "l'uovo"), Dutch "'s" plurals joined ("paprika's"), other signs separate.
QStringList rawWords(const QString& text, LineLanguage language)
{
    QStringList words;
    QString current;
    // Ends the current word and leaves the buffer empty, so runs of separators add no empty words.
    const auto flush = [&] {
        if (!current.isEmpty())
            words.append(std::exchange(current, QString()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Combining marks count as part of the word; otherwise text with decomposed accents would
        // be split in the middle of a word.
        if (c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing) {
            current.append(c);
        } else if (isApostrophe(c)) {
            if (language == LineLanguage::French || language == LineLanguage::Italian)
                current.clear(); // the elided article or preposition
            // Dutch "paprika's" and German "Za'atar" read on as one word.
        } else if (c == u'/' || c == u'.' || c == u',') {
            // Amounts like "1/2" or "1,5" stay one word; elsewhere the sign separates.
            const bool inNumber = !current.isEmpty() && current.back().isDigit() &&
                                  i + 1 < text.size() && text.at(i + 1).isDigit();
            if (inNumber)
                current.append(c);
            else
                flush();
        } else {
            flush();
        }
    }
    flush();
    return words;
}

} // namespace

// Gives the spelling used for stop words, irregular forms and ending rules. Decomposition turns
// "é" into "e" plus a combining mark, and the mark is dropped. Tables and input both pass through
// here, so they match whichever way the accents were encoded.
QString foldedLowerCase(const QString& text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // These letters have no decomposition into a base letter and a mark, so they are spelled
        // out by hand: "œuf" becomes "oeuf".
        switch (c.unicode()) {
        case u'ß':
            out += QStringLiteral("ss");
            break;
        case u'œ':
            out += QStringLiteral("oe");
            break;
        case u'æ':
            out += QStringLiteral("ae");
            break;
        case u'ø':
            out += u'o';
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Returns the key words of a name in their written order, duplicates included. "2 Zwiebeln (rot),
// fein gewürfelt" loses the parenthesis, then the tail after the comma because both of its words
// are stop words, then the leading "2", and ends as the one word "zwiebel". A name made only of
// stop words gives an empty list.
QStringList itemNameWords(const QString& name, LineLanguage language)
{
    if (language == LineLanguage::English)
        return normalizeItemName(name).split(u' ', Qt::SkipEmptyParts);

    const LanguageWords& vocabulary = wordsOf(language);
    QString text = name.toLower().trimmed();
    removeParenthesised(text);

    // "Zwiebel, gewürfelt" keeps "Zwiebel"; "Petersilie, Koriander" stays whole.
    const qsizetype comma = text.indexOf(u',');
    // Only the first comma is examined. In "1,5 kg Mehl" it is a decimal comma, but the rest, "5
    // kg Mehl", is not all stop words, so the text stays whole.
    if (comma >= 0) {
        const QStringList rest = rawWords(text.mid(comma + 1), language);
        const bool onlyStopWords =
            !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [&](const QString& word) {
                return vocabulary.stopWords.contains(foldedLowerCase(word));
            });
        if (onlyStopWords)
            text.truncate(comma);
    }

    QStringList words;
    for (const QString& raw : rawWords(text, language)) {
        // A leading amount ("1 Zwiebel") is no part of what to buy.
        if (words.isEmpty() && isAmountWord(raw))
            continue;
        if (const auto it = vocabulary.irregular.constFind(raw);
            it != vocabulary.irregular.cend()) {
            // The value is taken as it stands; sending it through singularIn would undo the
            // distinctions the table makes.
            words.append(it.value());
            continue;
        }
        const QString folded = foldedLowerCase(raw);
        if (vocabulary.stopWords.contains(folded))
            continue;
        // The second lookup catches irregular forms typed without accents or with decomposed ones,
        // such as "nusse" for "nüsse".
        if (const auto it = vocabulary.irregular.constFind(folded);
            it != vocabulary.irregular.cend()) {
            words.append(it.value());
            continue;
        }
        QString single = singularIn(language, folded);
        if (!single.isEmpty())
            words.append(std::move(single));
    }
    return words;
}

QString normalizeItemName(const QString& name, LineLanguage language)
{
    if (language == LineLanguage::English)
        return normalizeItemName(name);
    QStringList words = itemNameWords(name, language);
    // Sorting makes the key independent of word order: "aceite de oliva" and "oliva aceite" both
    // give "aceite oliva". The comparison goes by character code and not by locale, so the key
    // does not vary with the user's settings.
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return QStringView(a) < QStringView(b); });
    return words.join(u' ');
}

} // namespace pantrel::planning
