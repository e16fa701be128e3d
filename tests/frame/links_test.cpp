/*
 * Checks the functions that turn link text into application routes and sync phrases. A table maps
 * incoming URLs to a route or to nothing. For sync links, syncLinkCandidate() decodes a phrase
 * from the fragment or the query, and isSyncPhraseCandidate() then judges whether it has enough
 * words to be offered.
 */
#include "frame/core/links.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace pantrel::frame;

namespace {

struct DeepLinkCase {
    const char* url;
    const char* route; // nullptr: ignored
};

class DeepLinks : public ::testing::TestWithParam<DeepLinkCase> {};

TEST_P(DeepLinks, FollowTheRule)
{
    const auto route = deepLinkRoute(QString::fromUtf8(GetParam().url));
    if (!GetParam().route)
        EXPECT_FALSE(route.has_value()) << route.value_or(QString()).toStdString();
    else
        EXPECT_EQ(route.value_or(QStringLiteral("<none>")), QString::fromUtf8(GetParam().route));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeepLinks,
    ::testing::Values(DeepLinkCase{"pantrel://import?url=https%3A%2F%2Fexample.com%2Fa%3Fb%3D1",
                                   "/import?url=https%3A%2F%2Fexample.com%2Fa%3Fb%3D1"},
                      DeepLinkCase{"pantrel://import", "/import"},
                      DeepLinkCase{"pantrel://x/import?url=u", "/import?url=u"},
                      DeepLinkCase{"pantrel://recipe/abc/def", "/recipes"},
                      DeepLinkCase{"pantrel://app/recipes/1", "/recipes"},
                      DeepLinkCase{"pantrel://settings/x", nullptr},
                      DeepLinkCase{"https://pantrel.app/join#invite=Ac_n-f_R",
                                   "/join#invite=Ac_n-f_R"},
                      DeepLinkCase{"pantrel://join#invite=AQ", "/join#invite=AQ"},
                      DeepLinkCase{"https://pantrel.app/sync#mnemonic=YSBi", "/sync#mnemonic=YSBi"},
                      DeepLinkCase{"https://pantrel.app/joint#invite=AQ", nullptr},
                      DeepLinkCase{"not a url", nullptr}, DeepLinkCase{"", nullptr},
                      DeepLinkCase{"pantrel://[::1", nullptr}));

// Pads with "=" where needed: "ab" becomes "YWI=", which the percent-encoding case below relies
// on.
QString b64(const char* text)
{
    return QString::fromLatin1(QByteArray(text).toBase64());
}

constexpr const char* kTwelve =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* kEleven =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

TEST(SyncLinks, CandidateFromFragmentOrQuery)
{
    // The first argument is the fragment and the second is the query, both without their leading
    // "#" or "?".
    EXPECT_EQ(syncLinkCandidate(QStringLiteral("mnemonic=") + b64(kTwelve), {}),
              QString::fromUtf8(kTwelve));
    // A second marker ends the first value.
    EXPECT_EQ(
        syncLinkCandidate(QStringLiteral("mnemonic=") + b64("a b") + "mnemonic=" + b64("c"), {}),
        QStringLiteral("a b"));
    // Percent-encoded padding still decodes.
    EXPECT_EQ(syncLinkCandidate(QStringLiteral("mnemonic=") + b64("ab").replace("=", "%3D"), {}),
              QStringLiteral("ab"));
    EXPECT_EQ(syncLinkCandidate({}, QStringLiteral("sync=") + b64("x y")), QStringLiteral("x y"));
    // An empty sync value does not end the search; the mnemonic value after it is used.
    EXPECT_EQ(syncLinkCandidate({}, QStringLiteral("sync=&mnemonic=") + b64("m")),
              QStringLiteral("m"));
    // "***" holds no Base64 characters, so nothing is decoded and the result is empty, the same as
    // when no marker is found.
    EXPECT_TRUE(syncLinkCandidate(QStringLiteral("mnemonic=***"), {}).isEmpty());
    EXPECT_TRUE(syncLinkCandidate(QStringLiteral("other"), QStringLiteral("a=1")).isEmpty());
}

TEST(SyncLinks, TwelveWordsAreNeeded)
{
    EXPECT_TRUE(isSyncPhraseCandidate(QString::fromUtf8(kTwelve)));
    // Eleven words are refused although the words themselves are the same as in the accepted
    // phrase.
    EXPECT_FALSE(isSyncPhraseCandidate(QString::fromUtf8(kEleven)));
    EXPECT_FALSE(isSyncPhraseCandidate(QString()));
}

} // namespace
