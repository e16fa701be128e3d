/*
 * Checks how an update server's reply becomes an update, nothing or an error, and how the address
 * to ask is built from a template. A table of status codes and bodies goes through
 * readFeedResponse with 0.2.0 as the running version, and a separate test covers the optional
 * fields and the raw document. Replies are literals, so no network is involved. One target serves
 * both the platform lookup in a reply and the placeholders in an address.
 */
#include "host/updater/update_feed.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pantrel::host;

namespace {

// The first two values, joined as linux-x86_64, match the key used under `platforms`. The third
// matters just in the address test, as `{{bundle_type}}`.
const UpdateTarget kTarget{QStringLiteral("linux"), QStringLiteral("x86_64"),
                           QStringLiteral("executable")};

// The table compares these texts in full, so rewording a message in the reader fails the tests.
const char* const kStatusError = "update endpoint did not respond with a successful status code";
const char* const kParseError = "failed to deserialize update response";
const char* const kUrlError = "the `url` field was not set on the updater response";
const char* const kSignatureError = "the `signature` field was not set on the updater response";

// A row expects one of three outcomes: error set, version set, or both null for a reply that
// offers nothing.
struct FeedCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique and hold just letters, digits or underscores, as GoogleTest demands.
    const char* name;
    int status;
    const char* body;
    const char* error;   // nullptr: no error
    const char* version; // nullptr: no update
    // nullptr leaves the address unchecked. A row that sets it must set version too, because the
    // check reads the update.
    const char* url = nullptr;
};

class FeedDocument : public ::testing::TestWithParam<FeedCase> {};

TEST_P(FeedDocument, GivesUpdateNothingOrError)
{
    const FeedCase& c = GetParam();
    const FeedOutcome outcome =
        readFeedResponse(c.status, QByteArray(c.body), QStringLiteral("0.2.0"), kTarget);
    // A null error is compared as empty text, so rows expecting an update or nothing also prove
    // that no error was reported.
    EXPECT_EQ(outcome.error, QString::fromUtf8(c.error ? c.error : ""));
    // Ends the test on a mismatch, so the version checks below don't dereference an empty
    // optional.
    ASSERT_EQ(outcome.update.has_value(), c.version != nullptr);
    if (c.version) {
        EXPECT_EQ(outcome.update->version, QString::fromLatin1(c.version));
        EXPECT_EQ(outcome.update->currentVersion, QStringLiteral("0.2.0"));
    }
    if (c.url) {
        EXPECT_EQ(outcome.update->downloadUrl.toString(), QString::fromLatin1(c.url));
    }
}

// Holds two members without outer braces or commas. Adjacent string literals are joined at compile
// time, so a row can splice this between raw strings and supply the punctuation itself.
#define PKG R"("url":"https://dl.example/p.bin","signature":"c2ln")"

// The rows pin the order of the checks. Status comes first: a 500 with a valid 9.0.0 body is still
// a status error, and 204 means no update whatever the body. A missing url is reported before a
// missing signature. Once `platforms` is present it alone counts: without a linux-x86_64 entry the
// top-level url is not used and the result is kUrlError. Versions follow semver precedence, so
// 0.2.0-rc.1 ranks below 0.2.0 and 0.2.0+7 equals it; neither is offered.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedDocument,
    ::testing::Values(
        FeedCase{"NoContent", 204, "", nullptr, nullptr},
        FeedCase{"NoContentIgnoresBody", 204, "garbage", nullptr, nullptr},
        FeedCase{"ServerError", 500, R"({"version":"9.0.0",)" PKG "}", kStatusError, nullptr},
        FeedCase{"NotFound", 404, "", kStatusError, nullptr},
        FeedCase{"RedirectNotFollowed", 302, "", kStatusError, nullptr},
        FeedCase{"Garbage", 200, "<html>oops</html>", kParseError, nullptr},
        FeedCase{"Empty", 200, "", kParseError, nullptr},
        FeedCase{"Array", 200, "[]", kParseError, nullptr},
        FeedCase{"NoVersion", 200, "{" PKG "}", kParseError, nullptr},
        FeedCase{"VersionNotText", 200, R"({"version":3,)" PKG "}", kParseError, nullptr},
        FeedCase{"VersionNotSemver", 200, R"({"version":"3.1",)" PKG "}", kParseError, nullptr},
        FeedCase{"Newer", 200, R"({"version":"0.3.0",)" PKG "}", nullptr, "0.3.0",
                 "https://dl.example/p.bin"},
        FeedCase{"NameInPlaceOfVersion", 200, R"({"name":"0.2.1",)" PKG "}", nullptr, "0.2.1"},
        FeedCase{"LeadingV", 200, R"({"version":"v1.0.0",)" PKG "}", nullptr, "1.0.0"},
        FeedCase{"NewerPreRelease", 200, R"({"version":"0.3.0-beta.1",)" PKG "}", nullptr,
                 "0.3.0-beta.1"},
        FeedCase{"Equal", 200, R"({"version":"0.2.0",)" PKG "}", nullptr, nullptr},
        FeedCase{"EqualWithBuildMetadata", 200, R"({"version":"0.2.0+7",)" PKG "}", nullptr,
                 nullptr},
        FeedCase{"Older", 200, R"({"version":"0.1.9",)" PKG "}", nullptr, nullptr},
        FeedCase{"PreReleaseOfRunning", 200, R"({"version":"0.2.0-rc.1",)" PKG "}", nullptr,
                 nullptr},
        FeedCase{"NoUrl", 200, R"({"version":"0.3.0","signature":"c2ln"})", kUrlError, nullptr},
        FeedCase{"EmptyUrl", 200, R"({"version":"0.3.0","url":"","signature":"c2ln"})", kUrlError,
                 nullptr},
        FeedCase{"NoSignature", 200, R"({"version":"0.3.0","url":"https://dl.example/p"})",
                 kSignatureError, nullptr},
        FeedCase{"NeitherUrlNorSignature", 200, R"({"version":"0.3.0"})", kUrlError, nullptr},
        FeedCase{"OurPlatform", 200,
                 R"({"version":"0.3.0","platforms":{
                     "darwin-aarch64":{"url":"https://dl.example/mac","signature":"bQ=="},
                     "linux-x86_64":{"url":"https://dl.example/linux","signature":"bA=="}}})",
                 nullptr, "0.3.0", "https://dl.example/linux"},
        FeedCase{"PlatformsWinOverTopLevel", 200, R"({"version":"0.3.0",)" PKG R"(,"platforms":{
                     "linux-x86_64":{"url":"https://dl.example/linux","signature":"bA=="}}})",
                 nullptr, "0.3.0", "https://dl.example/linux"},
        FeedCase{"PlatformMissing", 200, R"({"version":"0.3.0",)" PKG R"(,"platforms":{
                     "darwin-aarch64":{"url":"https://dl.example/mac","signature":"bQ=="}}})",
                 kUrlError, nullptr},
        FeedCase{
            "PlatformWithoutSignature", 200,
            R"({"version":"0.3.0","platforms":{"linux-x86_64":{"url":"https://d.example/l"}}})",
            kSignatureError, nullptr},
        FeedCase{"PlatformsNotObject", 200, R"({"version":"0.3.0","platforms":[]})", kParseError,
                 nullptr}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(FeedDocument, KeepsNotesDateAndTheDocument)
{
    const QByteArray body =
        R"({"version":"0.3.0","notes":"Faster search","pub_date":"2026-01-02T03:04:05Z",)" PKG "}";
    const FeedOutcome outcome = readFeedResponse(200, body, QStringLiteral("0.2.0"), kTarget);
    ASSERT_TRUE(outcome.update);
    EXPECT_EQ(outcome.update->body, QStringLiteral("Faster search"));
    EXPECT_EQ(outcome.update->date, QStringLiteral("2026-01-02T03:04:05Z"));
    // Compared with a separate parse of the same bytes, so the whole object has to be kept, not
    // just the fields read out of it.
    EXPECT_EQ(outcome.update->rawJson, QJsonDocument::fromJson(body).object());
    EXPECT_EQ(outcome.update->signature, QStringLiteral("c2ln"));

    // Notes and date are optional: without them the update is still offered and both fields read
    // as unset.
    const FeedOutcome bare =
        readFeedResponse(200, R"({"version":"0.3.0",)" PKG "}", QStringLiteral("0.2.0"), kTarget);
    EXPECT_FALSE(bare.update->body);
    EXPECT_FALSE(bare.update->date);
}

TEST(FeedAddress, ReplacesPlaceholdersAlsoPercentEncoded)
{
    EXPECT_EQ(expandFeedUrl("https://u.example/{{target}}/{{arch}}/{{current_version}}"
                            "?kind={{bundle_type}}",
                            "0.2.0", kTarget),
              "https://u.example/linux/x86_64/0.2.0?kind=executable");
    // Braces may arrive percent-encoded with hex digits in either case, so %7B%7B and %7b%7b must
    // both open a placeholder.
    EXPECT_EQ(expandFeedUrl("https://u.example/%7B%7Btarget%7D%7D-%7b%7barch%7d%7d/"
                            "%7B%7Bcurrent_version%7D%7D",
                            "0.2.0", kTarget),
              "https://u.example/linux-x86_64/0.2.0");
    EXPECT_EQ(expandFeedUrl("https://u.example/latest.json", "0.2.0", kTarget),
              "https://u.example/latest.json");
}

} // namespace
