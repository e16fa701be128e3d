/*
 * Checks search results on a small index of recipes, then compares the index with a brute-force
 * model on random data. A fixture loads three documents for hand-written cases on matching,
 * ranking, replacement and field masks. Hits are reduced to id lists, and sorted where a test
 * cares about membership and not rank. The model passes text through the same `encodeWords` and
 * stores its substrings, so its answer is simple enough to act as the reference. The last test
 * replaces documents many times over and expects just the newest text to be found.
 */
#include "recipes/catalogue/search_index.h"
#include "recipes/catalogue/text_encoding.h"

#include "qt_print.h"
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

IndexDocument doc(QString title, QString method = {}, QString url = {}, QString total = {},
                  QStringList tags = {}, QStringList ingredients = {})
{
    IndexDocument d;
    d.title = title;
    d.method = method;
    d.url = url;
    d.totalTime = total;
    d.tags = tags;
    d.ingredients = ingredients;
    return d;
}

QStringList ids(const std::vector<SearchHit>& hits)
{
    QStringList out;
    for (const auto& h : hits)
        out.append(h.id);
    return out;
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

class SearchIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        index.setDocument("brulee", doc("Crème Brûlée", {}, {}, {}, {"Dessert"}));
        index.setDocument("choc",
                          doc("Chocolate Cake", "<p>Bake at <strong>350</strong> degrees</p>", {},
                              {}, {}, {"200 g dark chocolate", "3 eggs"}));
        index.setDocument("soup", doc("Tomato Soup", {}, "https://example.com/tomato-soup", "PT45M",
                                      {}, {"1 kg tomatoes", "1 onion"}));
    }
    // gtest builds a new fixture object for each test, so a test may replace or remove documents
    // without affecting the others.
    SearchIndex index;
};

struct QueryCase {
    // Becomes part of the gtest name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QString query;
    // False asks for one field that holds all the words; true accepts a document in which at least
    // one word is found.
    bool suggest;
    QStringList expected; // sorted ids
};

// Takes the parameter through `WithParamInterface` because the fixture already derives from
// `Test`; `TestWithParam` would bring in a second `Test` base.
class SearchQueryTest : public SearchIndexTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(SearchQueryTest, Matches)
{
    EXPECT_EQ(sorted(ids(index.search(GetParam().query, GetParam().suggest))), GetParam().expected);
}

// Similar spellings match because both sides are encoded: "tumato soop" and "Tomato Soup" both
// become "tomato" and "sop". "cake eggs" fails without suggest since "cake" is in the title and
// "eggs" in the ingredients.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchQueryTest,
    ::testing::Values(
        QueryCase{"AccentlessQueryFindsAccentedTitle", "creme brulee", false, {"brulee"}},
        QueryCase{"WordStart", "choc", false, {"choc"}},
        QueryCase{"InsideAWord", "olat", false, {"choc"}},
        QueryCase{"SimilarSpelling", "tumato soop", false, {"soup"}},
        QueryCase{"NumberInMethod", "350", false, {"choc"}},
        QueryCase{"MarkupIsNotIndexed", "strong", false, {}},
        QueryCase{"UrlField", "example", false, {"soup"}},
        QueryCase{"TimeField", "pt45m", false, {"soup"}},
        QueryCase{"WordsInDifferentFieldsNeedSuggest", "cake eggs", false, {}},
        QueryCase{"SuggestAllowsPartialMatches", "cake eggs", true, {"choc"}},
        QueryCase{
            "SuggestAddsRecipesMatchingSomeWords", "tomato chocolate", true, {"choc", "soup"}},
        QueryCase{"NoMatch", "lasagne", true, {}}, QueryCase{"BlankQuery", "  ", true, {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SearchIndexTest, FullMatchesOutrankPartialOnesAndEarlierWordsScoreHigher)
{
    // Holds "chocolate" as its ninth title word and has no "cake", so it is a partial match for
    // the first query and a late one for the second.
    index.setDocument("late", doc("A very long title about many things then chocolate"));
    const auto hits = index.search("chocolate cake", true);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].id, "choc");
    EXPECT_EQ(hits[1].id, "late");
    const auto single = index.search("chocolate", false);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].id, "choc");
}

TEST_F(SearchIndexTest, ReplacingAndRemovingDocumentsUpdateResults)
{
    index.setDocument("soup", doc("Pumpkin Soup"));
    // The old text had "tomato" in the title, the URL and an ingredient, so an empty result needs
    // the old words gone from all three fields.
    EXPECT_TRUE(index.search("tomato", false).empty());
    EXPECT_EQ(ids(index.search("pumpkin", false)), QStringList{"soup"});
    index.remove("soup");
    EXPECT_TRUE(index.search("pumpkin", false).empty());
    EXPECT_FALSE(index.contains("soup"));
    EXPECT_EQ(index.size(), 2);
}

TEST_F(SearchIndexTest, FieldMaskRestrictsFields)
{
    const auto tagsOnly = SearchIndex::fieldBit(IndexField::Tags);
    EXPECT_EQ(ids(index.search("dessert", false, tagsOnly)), QStringList{"brulee"});
    // "chocolate" is in the title and ingredients of "choc", which has no tags, so the mask must
    // hide it.
    EXPECT_TRUE(index.search("chocolate", false, tagsOnly).empty());
}

// The vocabulary search must give exactly what an index of every substring would give.
TEST(SearchIndexEquivalence, SameResultsAsEverySubstringIndex)
{
    const QStringList syllables{"ba", "ve", "ci", "do", "zu", "na", "gri", "qu",   "xo", "lé",
                                "mü", "ss", "tt", "ya", "wi", "jo", "12",  "3456", "o"};
    // A fixed seed gives the same number sequence on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    auto word = [&] {
        QString w;
        for (int i = 0, n = 1 + int(rng.bounded(4)); i < n; ++i)
            w += syllables[int(rng.bounded(syllables.size()))];
        return w;
    };
    auto text = [&](int n) {
        QStringList ws;
        for (int i = 0; i < n; ++i)
            ws.append(word());
        return ws.join(' ');
    };

    SearchIndex index;
    // Naive: per document and field, the set of every substring of every encoded word.
    QHash<QString, QHash<int, QSet<std::u16string>>> naive;
    // A word of three code units such as "abc" adds six entries: a, ab, abc, b, bc and c. A set
    // lookup then answers "is this inside some word of the field".
    auto addNaive = [&](const QString& id, int field, const QString& t) {
        for (const auto& w : encodeWords(t)) {
            for (size_t a = 0; a < w.size(); ++a)
                for (size_t len = 1; a + len <= w.size(); ++len)
                    naive[id][field].insert(w.substr(a, len));
        }
    };
    for (int n = 0; n < 300; ++n) {
        const QString id = QString::number(n);
        const IndexDocument d = doc(text(3), text(12), {}, {}, {word(), word()});
        index.setDocument(id, d);
        addNaive(id, 0, d.title);
        addNaive(id, 1, d.method);
        // Both tags go into one set, so two query words found in different tags still count as a
        // match within one field.
        for (const auto& t : d.tags)
            addNaive(id, 6, t);
    }

    for (int q = 0; q < 300; ++q) {
        // A third of the queries are one whole word; the rest join a prefix of one to three
        // characters and a piece from inside another word. The second piece is empty when that
        // word is just "o".
        const QString query =
            q % 3 == 0 ? word() : word().left(1 + int(rng.bounded(3))) + ' ' + word().mid(1, 2);
        // One typed word can give several query words: "3456" is split into "345" and "6", and a
        // full match needs both in the same field.
        auto qwords = encodeWords(query);
        QStringList full, any;
        for (auto it = naive.cbegin(); it != naive.cend(); ++it) {
            bool isFull = false, isAny = false;
            for (const auto& fieldSet : it.value()) {
                bool all = true;
                for (const auto& qw : qwords) {
                    const bool hit = fieldSet.contains(qw);
                    all = all && hit;
                    isAny = isAny || hit;
                }
                isFull = isFull || all;
            }
            // With no query words `all` would stay true for each field, so the check keeps a blank
            // query from matching everything.
            if (isFull && !qwords.empty())
                full.append(it.key());
            if (isAny)
                any.append(it.key());
        }
        ASSERT_EQ(sorted(ids(index.search(query, false))), sorted(full)) << qPrintable(query);
        ASSERT_EQ(sorted(ids(index.search(query, true))), sorted(any)) << qPrintable(query);
    }
}

TEST(SearchIndexCompaction, ManyReplacementsKeepResultsRight)
{
    SearchIndex index;
    // Makes 3000 writes for 600 ids, so four of the five texts written for an id are stale by the
    // end.
    for (int round = 0; round < 5; ++round) {
        for (int d = 0; d < 600; ++d)
            index.setDocument(QString::number(d),
                              doc(QStringLiteral("dish%1 round%2").arg(d).arg(round)));
    }
    EXPECT_EQ(index.size(), 600);
    EXPECT_TRUE(index.search("round3", false).empty());
    EXPECT_EQ(index.search("round4", false).size(), 600u);
    // Matching works inside words, but the numbers stop at 599, so no other document contains
    // "dish599".
    EXPECT_EQ(ids(index.search("dish599", false)), QStringList{"599"});
}

} // namespace
