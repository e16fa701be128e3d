// Fetching a page from a local server: the charset the answer declares decides how its bytes
// are read, ahead of the page's own meta charset.
#include "host/net/http_client.h"
#include "http_test_server.h"
#include "import/fetch/fetch_recipe.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pantrel;

namespace {

// A page that claims UTF-8 but whose bytes are windows-1252 ("Cr\xE8me").
const QByteArray kPage = "<html><head><meta charset=\"utf-8\"></head><body>"
                         "<script type=\"application/ld+json\">"
                         "{\"@type\":\"Recipe\",\"name\":\"Cr\xE8me\"}</script></body></html>";

std::optional<import::ExtractedRecipe> fetch(host::HttpClient& client, const QUrl& url)
{
    std::optional<import::ExtractedRecipe> result;
    QEventLoop loop;
    import::fetchRecipeFromUrl(client, url.toString(),
                               [&](std::optional<import::ExtractedRecipe> recipe) {
                                   result = std::move(recipe);
    loop.quit();
});
QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
loop.exec();
return result;
} // namespace

} // namespace

TEST(FetchRecipe, TheAnswersCharsetDecidesTheEncoding)
{
    test::HttpTestServer server;
    ASSERT_TRUE(server.listen());
    server.route("/declared", test::HttpTestResponse::text(kPage, "text/html; charset=ISO-8859-1"));
    server.route("/undeclared", test::HttpTestResponse::text(kPage, "text/html"));
    host::HttpClient client;

    const auto declared = fetch(client, server.url(QStringLiteral("/declared")));
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->title, QStringLiteral(u"Crème"));

    // Without it the page's meta charset holds, and the byte is not UTF-8.
    const auto undeclared = fetch(client, server.url(QStringLiteral("/undeclared")));
    ASSERT_TRUE(undeclared);
    EXPECT_EQ(undeclared->title, QStringLiteral(u"Cr\uFFFDme"));
}
