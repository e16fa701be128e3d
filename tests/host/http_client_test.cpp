// The HTTP client against a local server: redirects, streaming, cancel, refusals, time-outs
// and the size cap.
#include "host/net/http_client.h"
#include "http_test_server.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace pantrel::host;
using pantrel::test::HttpTestResponse;
using pantrel::test::HttpTestServer;

namespace {

// Each test gets its own server and client. Both work through the event loop of the test thread,
// so a test has to spin that loop, through fetch or qWaitFor, before anything arrives.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    // Turns the callback interface into a blocking call: it starts the download, then runs the
    // event loop until the callback has stored a page or waitMs has passed.
    HttpPage fetch(const QUrl& url, HttpRequest options = {}, int waitMs = 5000)
    {
        std::optional<HttpPage> result;
        client.downloadPage(
            url, [&](const HttpPage& page) { result = page; }, options);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, waitMs));
        // After a missed deadline the caller still gets a page, with "no answer" as its error, so
        // its own expectations fail with a readable text instead of a crash on an empty optional.
        return result.value_or(HttpPage{{}, {}, QStringLiteral("no answer")});
    }

    // The two time limits are in milliseconds and the cap is in bytes. Tests give the limit they
    // do not examine a much larger value, so that it is clear which one fired.
    static HttpRequest withSettings(int connectMs, int readMs, qint64 cap)
    {
        HttpRequest r;
        r.settings = HttpSettings{connectMs, readMs, cap, 20};
        return r;
    }

    // Declared before the client so that it is destroyed after it: members go in reverse order,
    // and the client never outlives the server it talks to.
    HttpTestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, FollowsRedirectsAndReportsTheFinalAddress)
{
    // The first hop names a bare path and the second a full address with a query, so both forms of
    // redirect target have to be resolved.
    server.route("/start", HttpTestResponse::redirect("/middle", 301));
    server.route("/middle", HttpTestResponse::redirect(server.url("/final?x=1").toEncoded(), 307));
    server.route("/final", HttpTestResponse::text("<h1>Soup</h1>", "text/html; charset=utf-8"));
    const HttpPage page = fetch(server.url("/start"));
    ASSERT_TRUE(page.ok()) << page.error.toStdString();
    EXPECT_EQ(page.head.url, server.url("/final?x=1"));
    EXPECT_EQ(page.head.status, 200);
    EXPECT_EQ(page.head.statusText, QStringLiteral("OK"));
    EXPECT_EQ(page.head.header("content-type"), "text/html; charset=utf-8");
    // "<h1>Soup</h1>" is 4 + 4 + 5 = 13 bytes.
    EXPECT_EQ(page.head.contentLength, 13);
    EXPECT_EQ(page.body, "<h1>Soup</h1>");
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseNotAFailure)
{
    HttpTestResponse missing = HttpTestResponse::text("no such page");
    missing.status = 404;
    server.route("/missing", missing);
    const HttpPage page = fetch(server.url("/missing"));
    // ok() tells whether a complete response came back, not whether its status was a success;
    // callers have to look at the status themselves.
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.head.status, 404);
    EXPECT_EQ(page.head.statusText, QStringLiteral("Not Found"));
    EXPECT_EQ(page.body, "no such page");
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBody)
{
    server.route("/echo", HttpTestResponse::text("ok"));
    HttpRequest request;
    request.method = "POST";
    request.headers = {{"X-Pantrel", "yes"}, {"Content-Type", "application/json"}};
    request.body = R"({"a":1})";
    ASSERT_TRUE(fetch(server.url("/echo"), request).ok());
    const auto seen = server.requests().last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.headers.value("x-pantrel"), "yes");
    EXPECT_EQ(seen.body, R"({"a":1})");
}

TEST_F(HttpClientTest, StreamsTheBodyInChunksWithoutContentLength)
{
    HttpTestResponse slow = HttpTestResponse::text(QByteArray(5000, 'a'));
    slow.sendContentLength = false;
    slow.chunkSize = 1000;
    // 5000 bytes in pieces of 1000 with 30 ms between them: five pieces spread over roughly 120
    // ms.
    slow.chunkDelayMs = 30;
    server.route("/stream", slow);
    HttpRequest request;
    request.url = server.url("/stream");
    // The exchange deletes itself when it is done. A QPointer turns null at that moment, which the
    // last check of this test waits for; a plain pointer would dangle.
    QPointer<HttpExchange> exchange = client.send(request);
    std::optional<HttpResponseHead> head;
    QByteArray body;
    int chunks = 0;
    bool finished = false;
    // The handlers are connected after send(), which works because the signals come only once the
    // event loop runs again.
    QObject::connect(exchange, &HttpExchange::responseStarted,
                     [&](const HttpResponseHead& h) { head = h; });
    QObject::connect(exchange, &HttpExchange::bodyChunk, [&](const QByteArray& c) {
        EXPECT_TRUE(head.has_value()); // the head always comes first
        body += c;
        ++chunks;
    });
    QObject::connect(exchange, &HttpExchange::finished, [&] { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    // Without a Content-Length header the length is absent, not zero.
    EXPECT_FALSE(head->contentLength);
    EXPECT_EQ(body, QByteArray(5000, 'a'));
    // Not compared with five, since pieces that arrive close together may be read as one.
    EXPECT_GT(chunks, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return exchange.isNull(); }, 1000)); // cleans itself up
}

TEST_F(HttpClientTest, CancelEndsTheRequestWithRequestCancelled)
{
    HttpTestResponse stalled = HttpTestResponse::text(QByteArray(1000, 'b'));
    // The server goes silent after 100 of 1000 bytes, so the response cannot complete before the
    // cancel and the outcome does not depend on timing.
    stalled.stallAfterBytes = 100;
    server.route("/stall", stalled);
    HttpRequest request;
    request.url = server.url("/stall");
    HttpExchange* exchange = client.send(request);
    QString error;
    bool finished = false;
    // Cancels from inside the exchange's own signal handler, so the exchange has to cope with
    // being ended while it is still delivering a chunk.
    QObject::connect(exchange, &HttpExchange::bodyChunk, exchange, [&] { exchange->cancel(); });
    QObject::connect(exchange, &HttpExchange::failed, [&](const QString& e) { error = e; });
    QObject::connect(exchange, &HttpExchange::finished, [&] { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !error.isEmpty(); }, 5000));
    EXPECT_EQ(error, QStringLiteral("Request cancelled"));
    EXPECT_FALSE(finished);

    // downloadPage reports the same text and runs its callback once.
    int calls = 0;
    HttpPage page;
    HttpExchange* second = client.downloadPage(server.url("/stall"), [&](const HttpPage& p) {
        page = p;
        ++calls;
    });
    QPointer<HttpExchange> alive(second);
    // No event loop has run since downloadPage, so this cancel comes before any part of the answer
    // has been handled.
    second->cancel();
    // Once the exchange is gone no later answer can reach the callback.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(page.error, QStringLiteral("Request cancelled"));
}

struct RefusedCase {
    const char* url;
    const char* named; // what the error must name
};

// Joins the server fixture with a parameter, so each refused address runs as a test of its own
// with a fresh client.
class RefusedScheme : public HttpClientTest, public ::testing::WithParamInterface<RefusedCase> {};

// Checks the refusal twice: through a real request, where it arrives as the page's error, and
// through scopeError, which judges the address without sending anything.
TEST_P(RefusedScheme, IsRefusedNamingThePermission)
{
    const HttpPage page = fetch(QUrl(QString::fromLatin1(GetParam().url)));
    EXPECT_TRUE(page.error.contains(QStringLiteral("missing permission")))
        << page.error.toStdString();
    EXPECT_TRUE(page.error.contains(QString::fromLatin1(GetParam().named)))
        << page.error.toStdString();
    EXPECT_TRUE(HttpClient::scopeError(QUrl(QString::fromLatin1(GetParam().url))));
}

INSTANTIATE_TEST_SUITE_P(Schemes, RefusedScheme,
                         ::testing::Values(RefusedCase{"ftp://example.com/recipe.html", "\"ftp:\""},
                                           RefusedCase{"file:///etc/passwd", "\"file:\""},
                                           RefusedCase{"data:text/html,hi", "\"data:\""},
                                           RefusedCase{"ws://example.com/", "\"ws:\""},
                                           RefusedCase{"javascript:alert(1)", "\"javascript:\""}));

// scopeError gives a value when an address is refused and nothing when it is allowed, so
// EXPECT_FALSE means allowed here. An address without a scheme or without a host is refused as
// well.
TEST_F(HttpClientTest, AllowsHttpAndHttpsInAnyCase)
{
    EXPECT_FALSE(HttpClient::scopeError(QUrl("https://example.com/a")));
    EXPECT_FALSE(HttpClient::scopeError(QUrl("HTTP://example.com/a")));
    EXPECT_TRUE(HttpClient::scopeError(QUrl("/relative/path")));
    EXPECT_TRUE(HttpClient::scopeError(QUrl("http:///no-host")));
}

TEST_F(HttpClientTest, RedirectOutOfScopeIsRefused)
{
    // The first address is in scope and only the redirect target is not, so the check has to be
    // repeated for the target and not just made on the address the caller gave.
    server.route("/sneaky", HttpTestResponse::redirect("file:///etc/passwd"));
    const HttpPage page = fetch(server.url("/sneaky"));
    EXPECT_TRUE(page.error.contains(QStringLiteral("missing permission")))
        << page.error.toStdString();
    EXPECT_TRUE(page.body.isEmpty());
}

TEST_F(HttpClientTest, RedirectLoopsEndWithAnError)
{
    server.route("/loop", HttpTestResponse::redirect("/loop"));
    const HttpPage page = fetch(server.url("/loop"));
    EXPECT_EQ(page.error, QStringLiteral("Too many redirects (more than 20)"));
    // The first request plus 20 followed redirects make 21; the redirect in the 21st answer is the
    // one that is refused.
    EXPECT_EQ(server.requestCount("/loop"), 21);
}

// Status 303 tells the client to fetch the new address with GET, so neither the POST method nor
// its body may reach the second route.
TEST_F(HttpClientTest, SeeOtherTurnsAPostIntoAGet)
{
    server.route("/form", HttpTestResponse::redirect("/done", 303));
    server.route("/done", HttpTestResponse::text("thanks"));
    HttpRequest request;
    request.method = "POST";
    request.body = "a=1";
    const HttpPage page = fetch(server.url("/form"), request);
    EXPECT_EQ(page.body, "thanks");
    EXPECT_EQ(server.requests().last().method, "GET");
    EXPECT_TRUE(server.requests().last().body.isEmpty());
}

TEST_F(HttpClientTest, TimesOutWhenNoResponseArrives)
{
    HttpTestResponse late = HttpTestResponse::text("late");
    // The headers come after 3000 ms, far beyond the 200 ms allowed for a response. The read limit
    // of 5000 ms cannot fire first, so the message must come from the first limit.
    late.headerDelayMs = 3000;
    server.route("/late", late);
    const HttpPage page = fetch(server.url("/late"), withSettings(200, 5000, 1000));
    EXPECT_EQ(page.error, QStringLiteral("Request timed out: no response within 200 ms"));
}

TEST_F(HttpClientTest, TimesOutWhenTheBodyStalls)
{
    HttpTestResponse stalled = HttpTestResponse::text(QByteArray(1000, 'c'));
    // The headers and ten bytes arrive at once, which satisfies the response limit; from then on
    // only the 200 ms limit on silence applies.
    stalled.stallAfterBytes = 10;
    server.route("/stall", stalled);
    const HttpPage page = fetch(server.url("/stall"), withSettings(5000, 200, 1 << 20));
    EXPECT_EQ(page.error, QStringLiteral("Request timed out: no data received for 200 ms"));
}

TEST_F(HttpClientTest, SlowButSteadyBodyIsNotTimedOut)
{
    HttpTestResponse steady = HttpTestResponse::text(QByteArray(600, 'd'));
    steady.chunkSize = 100;
    steady.chunkDelayMs = 100; // total 500 ms, never silent for 300 ms
    server.route("/steady", steady);
    // Both limits are 300 ms while the body takes about 500 ms: six pieces with five gaps of 100
    // ms. It passes only if the read limit starts anew with each piece and the response limit ends
    // with the headers.
    const HttpPage page = fetch(server.url("/steady"), withSettings(300, 300, 1 << 20));
    EXPECT_TRUE(page.ok()) << page.error.toStdString();
    EXPECT_EQ(page.body.size(), 600);
}

// The first route announces its 5000 bytes, the second does not, so there the client has to count
// what it receives. The cap is inclusive: exactly 1000 bytes still pass.
TEST_F(HttpClientTest, CapsTheBodySizeWithAndWithoutContentLength)
{
    server.route("/big", HttpTestResponse::text(QByteArray(5000, 'e')));
    HttpTestResponse unsized = HttpTestResponse::text(QByteArray(5000, 'e'));
    unsized.sendContentLength = false;
    unsized.chunkSize = 500;
    server.route("/big-unsized", unsized);
    server.route("/exact", HttpTestResponse::text(QByteArray(1000, 'e')));
    const QString expected = QStringLiteral("Response body exceeds the size limit of 1000 bytes");
    EXPECT_EQ(fetch(server.url("/big"), withSettings(5000, 5000, 1000)).error, expected);
    EXPECT_EQ(fetch(server.url("/big-unsized"), withSettings(5000, 5000, 1000)).error, expected);
    EXPECT_TRUE(fetch(server.url("/exact"), withSettings(5000, 5000, 1000)).ok());
}

TEST_F(HttpClientTest, BodyCutShortIsAnErrorNotAResponse)
{
    // A 404 with a whole body counts as a response, so it is tried here too: a broken transfer
    // must be an error whatever the status was.
    for (int status : {200, 404}) {
        HttpTestResponse cut = HttpTestResponse::text(QByteArray(1000, 'f'));
        cut.status = status;
        // The header promises 1000 bytes and the connection closes after ten.
        cut.closeAfterBytes = 10;
        server.route("/cut", cut);
        const HttpPage page = fetch(server.url("/cut"));
        EXPECT_FALSE(page.ok()) << status;
        // The ten bytes that did arrive are not handed on, so a caller cannot mistake them for a
        // page.
        EXPECT_TRUE(page.body.isEmpty());
    }
}

TEST_F(HttpClientTest, ConnectionRefusedIsAnError)
{
    // Port 1 on the loopback address normally has no listener, so the connection is refused at
    // once and no outside network is needed.
    const HttpPage page = fetch(QUrl("http://127.0.0.1:1/"));
    EXPECT_FALSE(page.ok());
}

} // namespace
