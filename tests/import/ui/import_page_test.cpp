// The "/import" page inside the application: deep links with an address served by a local
// HTTP server, and the companion handshake over the local channel (the test companion
// speaks the protocol a browser extension would).
#include "companion_client.h"
#include "frame/core/frame_controller.h"
#include "http_test_server.h"
#include "import/ui/import_page_model.h"
#include "page_fixture.h"
#include "recipes/catalogue/catalogue.h"

#include <QPointer>
#include <QUrlQuery>

using namespace pantrel;
using namespace pantrel::import;

namespace {

// The instructions are a plain string here and there is a rating of 4.5, so this page takes other
// paths through the extraction than one with listed steps and no rating.
const QByteArray kRecipePage = R"(<!doctype html><html><head>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",
"name":"Pea Soup","recipeIngredient":["500 g peas","1 onion"],
"recipeInstructions":"Simmer for 20 minutes.","aggregateRating":{"ratingValue":4.5}}</script>
</head><body></body></html>)";

// The same value serves as the allowed origin in the preferences and as the origin the test
// companion presents; the two have to agree for a connection to be accepted.
const QString kCompanion = QStringLiteral("chrome-extension://pantrel-companion");

class ImportPage : public test::PageFixture {
protected:
    // Looks the model up anew on each call and gives null when no import page is shown. A result
    // must not be kept across a navigation without a guard, since leaving the page destroys its
    // model.
    ImportPageModel* pageModel()
    {
        QQuickItem* visit = item("importVisit");
        return visit ? qobject_cast<ImportPageModel*>(visit->property("model").value<QObject*>())
                     : nullptr;
    }
    int recipeCount() { return int(interface->catalogue()->recipeIdsByTitle().size()); }
    // Empty as long as the address carries no recipeId, which makes it the sign that a recipe has
    // been opened.
    QString openedRecipe() { return router().queryValue(QStringLiteral("recipeId")); }

    // The page's address is encoded before it goes into the query. Otherwise an "&" in its own
    // query would end the url value early and cut the address short.
    static QString deepLink(const QUrl& page)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("url"),
                           QString::fromUtf8(QUrl::toPercentEncoding(page.toString())));
        return QStringLiteral("pantrel://import?") + query.toString(QUrl::FullyEncoded);
    }
};

TEST_F(ImportPage, ADeepLinkWithAnAddressOpensTheNewRecipeAndBackSkipsThePage)
{
    test::HttpTestServer server;
    ASSERT_TRUE(server.listen());
    server.route("/soup", test::HttpTestResponse::text(kRecipePage, "text/html"));
    // Set before the start, so the preference is in place when the page opens.
    prefs.insert(QStringLiteral("pantrel-import-ratings"), QStringLiteral("true"));
    start(QStringLiteral("/recipes"));

    interface->frame().openDeepLinks({deepLink(server.url(QStringLiteral("/soup")))});
    // The path alone proves nothing, because the application starts on "/recipes". The recipe's id
    // in the address shows that the import has finished.
    ASSERT_TRUE(waitUntil([&] {
        return router().path() == QStringLiteral("/recipes") && !openedRecipe().isEmpty();
    })) << router().address().toStdString();
    const QString id = openedRecipe();
    EXPECT_TRUE(waitUntil([&] { return interface->catalogue()->recipeIdsByTitle().contains(id); }));
    EXPECT_EQ(interface->catalogue()->getSummary(id)->title, QStringLiteral("Pea Soup"));
    // The page is fetched exactly once; a second request would mean that the link was handled
    // twice.
    EXPECT_EQ(server.requestCount("/soup"), 1);
    // The import page must leave no trace in the history, or going back would open it again and
    // start the same import anew.
    for (const QString& entry : router().history())
        EXPECT_FALSE(entry.startsWith(QStringLiteral("/import"))) << entry.toStdString();
    router().back();
    EXPECT_EQ(router().path(), QStringLiteral("/recipes"));
    // Going back leads to the list as it was before the link, with no recipe open.
    EXPECT_TRUE(openedRecipe().isEmpty());
}

TEST_F(ImportPage, AnAddressWithoutARecipeShowsTheErrorWithTheAddress)
{
    test::HttpTestServer server;
    ASSERT_TRUE(server.listen());
    server.route("/plain", test::HttpTestResponse::text("<p>nothing</p>", "text/html"));
    start(QStringLiteral("/recipes"));
    const QString address = server.url(QStringLiteral("/plain")).toString();
    // No recipe is found, so nothing is opened and the page stays to show its message.
    interface->frame().openDeepLinks({deepLink(server.url(QStringLiteral("/plain")))});
    ASSERT_TRUE(waitForItem("importErrorMessage"));
    EXPECT_EQ(text("importErrorMessage"),
              QStringLiteral("Could not extract a recipe from ") + address);
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("import-page-error-%1").arg(width));
    }
    click("goToRecipesButton");
    EXPECT_EQ(router().path(), QStringLiteral("/recipes"));
}

// The page's waits are shortened on the model: the announcement every few milliseconds and
// the message after a tenth of a second stand for every 200 ms and five seconds.
TEST_F(ImportPage, WithoutACompanionTheMessageComesAfterTheWaitAndALateRecipeIsStillStored)
{
    prefs.insert(QStringLiteral("pantrel-import-origins"), kCompanion);
    // Makes the late recipe below lose the last word of its title, which shows that recipes from a
    // companion go through the same trimming.
    prefs.insert(QStringLiteral("pantrel-trim-recipe-from-name"), QStringLiteral("true"));
    start(QStringLiteral("/recipes"));
    router().navigate(QStringLiteral("/import"));
    ASSERT_TRUE(waitForItem("importLoading"));
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("import-page-loading-%1").arg(width));
    }
    ImportPageModel* model = pageModel();
    ASSERT_NE(model, nullptr);
    // A port above 0 shows that the channel is listening before a companion tries to connect.
    ASSERT_GT(model->channelPort(), 0);
    // The real intervals are checked first, because the test replaces them a few lines below.
    EXPECT_EQ(model->announceInterval(), 200);
    EXPECT_EQ(model->timeoutInterval(), 5000);
    // Announced at once, on opening.
    EXPECT_GE(model->announcements(), 1);
    EXPECT_EQ(model->state(), QStringLiteral("loading"));

    // The announcement interval comes first and the wait for the message second, both in
    // milliseconds. This takes effect on a page that is already waiting, so the message appears
    // without the full five seconds.
    model->setIntervals(5, 100);
    ASSERT_TRUE(waitForItem("importErrorMessage"));
    EXPECT_EQ(text("importErrorMessage"), QString::fromUtf8(ImportPageModel::kNoRecipe));
    // The page goes on announcing after the message.
    const int announced = model->announcements();
    EXPECT_TRUE(waitUntil([&] { return model->announcements() >= announced + 3; }));

    // A companion turning up now still hears the page, and its recipe is stored.
    test::CompanionClient companion(kCompanion);
    ASSERT_TRUE(companion.connectTo(quint16(model->channelPort())));
    // The companion connected after the message was shown, so what it hears can only come from
    // announcements made since.
    EXPECT_TRUE(waitUntil([&] { return companion.readyCount() >= 1; }));
    companion.sendRecipe(test::CompanionClient::recipe(QStringLiteral("Lemon Posset Recipe")),
                         QStringLiteral("https://cooking.example/posset"));
    ASSERT_TRUE(waitUntil([&] {
        return router().path() == QStringLiteral("/recipes") && !openedRecipe().isEmpty();
    }));
    const QString id = openedRecipe();
    EXPECT_TRUE(waitUntil([&] { return interface->catalogue()->recipeIdsByTitle().contains(id); }));
    // "Lemon Posset Recipe" was sent and "Lemon Posset" is stored.
    EXPECT_EQ(interface->catalogue()->getSummary(id)->title, QStringLiteral("Lemon Posset"));
    // Leaving the page closed the channel.
    EXPECT_TRUE(waitUntil([&] { return !companion.isConnected(); }));
}

TEST_F(ImportPage, TwoMessagesStoreOneRecipeAndAnEmptyTitleIsIgnored)
{
    prefs.insert(QStringLiteral("pantrel-import-origins"), kCompanion);
    start(QStringLiteral("/recipes"));
    router().navigate(QStringLiteral("/import"));
    ASSERT_TRUE(waitForItem("importLoading"));
    ImportPageModel* model = pageModel();
    ASSERT_NE(model, nullptr);
    test::CompanionClient companion(kCompanion);
    ASSERT_TRUE(companion.connectTo(quint16(model->channelPort())));

    // Neither a title nor a source address: such a message must not count as the one recipe the
    // page accepts.
    companion.sendRecipe(test::CompanionClient::recipe(QString()), QString());
    // Still announcing: the empty title was ignored.
    model->setIntervals(5, ImportPageModel::kTimeoutMs);
    // Counting starts from what has been heard so far, so two further announcements are needed.
    // The full timeout was kept above, which leaves the page in its loading state meanwhile.
    const int heard = companion.readyCount();
    EXPECT_TRUE(waitUntil([&] { return companion.readyCount() >= heard + 2; }));
    EXPECT_EQ(router().path(), QStringLiteral("/import"));

    companion.sendRecipe(test::CompanionClient::recipe(QStringLiteral("First")), QString());
    // Sent without waiting for the first to be handled, so the second may arrive while the page is
    // still storing the first or about to leave.
    companion.sendRecipe(test::CompanionClient::recipe(QStringLiteral("Second")), QString());
    ASSERT_TRUE(waitUntil([&] { return !openedRecipe().isEmpty(); }));
    // Once the page has left, its channel is closed: no message can be handled after that.
    ASSERT_TRUE(waitUntil([&] { return !companion.isConnected(); }));
    // The comparison is with the complete list of titles, so a second recipe would fail it even if
    // the first were the one opened.
    EXPECT_EQ(readColumn(QStringLiteral("SELECT title FROM recipes WHERE isDeleted IS NOT 1")),
              QStringList{QStringLiteral("First")});
    EXPECT_TRUE(waitForCatalogue(1));
    EXPECT_EQ(interface->catalogue()->getSummary(openedRecipe())->title, QStringLiteral("First"));
}

TEST_F(ImportPage, ACompanionFromAnOriginNotAllowedIsRefused)
{
    prefs.insert(QStringLiteral("pantrel-import-origins"), kCompanion);
    start(QStringLiteral("/recipes"));
    router().navigate(QStringLiteral("/import"));
    ASSERT_TRUE(waitForItem("importLoading"));
    // The guarded pointer turns null when the model is destroyed, which is used below to notice
    // that the old page is gone.
    QPointer<ImportPageModel> model = pageModel();
    ASSERT_NE(model, nullptr);
    test::CompanionClient page(QStringLiteral("https://recipes.example"));
    // The channel is open and the port is right; only the origin differs from the allowed one. The
    // attempt is given two seconds.
    EXPECT_FALSE(page.connectTo(quint16(model->channelPort()), 2000));
    // With nothing allowed (the default) even the companion is refused.
    prefs.remove(QStringLiteral("pantrel-import-origins"));
    // Leaving and coming back builds a new page with a new model, which starts without the removed
    // preference.
    router().navigate(QStringLiteral("/recipes"));
    router().navigate(QStringLiteral("/import"));
    // Both halves are needed: the old model has to be gone and a new one present, or the port read
    // below could belong to the earlier channel.
    ASSERT_TRUE(waitUntil([&] { return model.isNull() && pageModel(); }));
    test::CompanionClient companion(kCompanion);
    EXPECT_FALSE(companion.connectTo(quint16(pageModel()->channelPort()), 2000));
    // Neither refused connection may have left a recipe behind.
    EXPECT_EQ(recipeCount(), 0);
}

} // namespace
