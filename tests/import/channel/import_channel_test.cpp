// The companion channel on its own: which messages count, which origins may connect, the
// size cap, and the announcements reaching a connected companion.
#include "companion_client.h"
#include "import/channel/import_channel.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::import;

namespace {

// One raw message and whether the parser takes it. The name becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct MessageCase {
    const char* name;
    const char* json;
    bool accepted;
};

class ParseMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ParseMessage, OnlyImportMessagesWithATitledWellFormedRecipeCount)
{
    const MessageCase& c = GetParam();
    EXPECT_EQ(parseImportMessage(QByteArray(c.json)).has_value(), c.accepted) << c.json;
}

// ready_type shows that the type must match in full, not just by its beginning, and array wraps an
// otherwise good message to show that the top level must be an object. The field cases show that
// one value of the wrong type, such as a rating of "5" instead of 5, drops the whole message and
// not just that field.
INSTANTIATE_TEST_SUITE_P(
    Messages, ParseMessage,
    ::testing::Values(
        MessageCase{"minimal", R"({"type":"pantrel:import","recipe":{"title":"Tart"}})", true},
        MessageCase{"full",
                    R"({"type":"pantrel:import","sourceUrl":"https://a.example/t","recipe":{
                        "title":"Tart","ingredients":["1 egg"],"categories":[],"images":[],
                        "description":"d","servings":"4","rating":8.5,"instructions":"<p>x</p>"}})",
                    true},
        MessageCase{"empty_title", R"({"type":"pantrel:import","recipe":{"title":""}})", false},
        MessageCase{"title_not_text", R"({"type":"pantrel:import","recipe":{"title":["a"]}})",
                    false},
        MessageCase{"no_recipe", R"({"type":"pantrel:import"})", false},
        MessageCase{"ready_type", R"({"type":"pantrel:import:ready","recipe":{"title":"T"}})",
                    false},
        MessageCase{"other_type", R"({"type":"pantrel:export","recipe":{"title":"T"}})", false},
        MessageCase{"list_of_numbers",
                    R"({"type":"pantrel:import","recipe":{"title":"T","ingredients":[1,2]}})",
                    false},
        MessageCase{"rating_text",
                    R"({"type":"pantrel:import","recipe":{"title":"T","rating":"5"}})", false},
        MessageCase{"not_json", "pantrel:import", false},
        MessageCase{"array", R"([{"type":"pantrel:import","recipe":{"title":"T"}}])", false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ParseMessageFields, CarriesTheRecordAndTheSourceAddress)
{
    const auto incoming = parseImportMessage(
        R"({"type":"pantrel:import","sourceUrl":"https://a.example/t","recipe":{"title":"Tart",
            "ingredients":["1 egg","2 lemons"],"rating":7}})");
    ASSERT_TRUE(incoming);
    EXPECT_EQ(incoming->recipe.title, QStringLiteral("Tart"));
    EXPECT_EQ(incoming->recipe.ingredients, (QStringList{"1 egg", "2 lemons"}));
    EXPECT_EQ(incoming->recipe.rating, 7);
    EXPECT_EQ(incoming->sourceUrl, QStringLiteral("https://a.example/t"));
    // The message has no description, and the field stays unset instead of making the parse fail.
    EXPECT_FALSE(incoming->recipe.description);
}

TEST(ParseMessageFields, AMessageOverTheCapIsDropped)
{
    // The description alone fills the cap, so the JSON around it takes the message over. Since the
    // text is otherwise well formed, its size is what gets it dropped.
    QByteArray big = R"({"type":"pantrel:import","recipe":{"title":"T","description":")";
    big += QByteArray(kImportMessageCap, 'x');
    big += R"("}})";
    EXPECT_FALSE(parseImportMessage(big));
}

TEST(AllowedOrigins, SplitsAtCommasAndSpacesAndNeverAllowsWildcards)
{
    // Commas, spaces and the line break all separate entries. The first origin loses its trailing
    // slash, as browsers send origins without one, and both * and null are left out of the list.
    EXPECT_EQ(
        allowedOrigins(QStringLiteral(" chrome-extension://abc/, moz-extension://d-e\n* null ")),
        (QStringList{"chrome-extension://abc", "moz-extension://d-e"}));
    EXPECT_TRUE(allowedOrigins(QString()).isEmpty());
}

class Channel : public ::testing::Test {
protected:
    ImportChannel channel{QStringList{QStringLiteral("chrome-extension://companion")}};
    // Port 0 lets the system choose a free port, which the tests read back with port(), so
    // parallel runs do not collide.
    void SetUp() override { ASSERT_TRUE(channel.open(0)); }
};

TEST_F(Channel, ListensOnTheLoopbackAddressOnly)
{
    // A plain socket is used because CompanionClient does not expose the peer address compared
    // below.
    QWebSocket socket(QStringLiteral("chrome-extension://companion"));
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(channel.port())));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000));
    EXPECT_EQ(socket.peerAddress(), QHostAddress(QHostAddress::LocalHost));
}

TEST_F(Channel, AnAllowedCompanionHearsTheAnnouncementAndDeliversARecipe)
{
    QSignalSpy received(&channel, &ImportChannel::recipeReceived);
    test::CompanionClient companion(QStringLiteral("chrome-extension://companion"));
    ASSERT_TRUE(companion.connectTo(channel.port()));
    channel.announceReady();
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion.readyCount() == 1; }, 2000));
    // Goes out ahead of the recipe on the same connection, so if the channel took it for an import
    // it would arrive first; the count of 1 and the title below show that it was ignored.
    companion.sendText(QStringLiteral("{\"type\":\"pantrel:import:ready\"}"));
    companion.sendRecipe(test::CompanionClient::recipe(QStringLiteral("Lemon Tart")),
                         QStringLiteral("https://a.example/tart"));
    ASSERT_TRUE(received.wait(2000));
    EXPECT_EQ(received.size(), 1);
    const auto incoming = received.first().first().value<IncomingRecipe>();
    EXPECT_EQ(incoming.recipe.title, QStringLiteral("Lemon Tart"));
}

TEST_F(Channel, OriginsNotAllowedAndMissingOriginsAreRefusedAtTheHandshake)
{
    for (const QString& origin : {QStringLiteral("https://evil.example"), QString(),
                                  QStringLiteral("chrome-extension://other")}) {
        test::CompanionClient stranger(origin);
        EXPECT_FALSE(stranger.connectTo(channel.port(), 2000)) << origin.toStdString();
    }
}

TEST_F(Channel, AMessageOverTheCapClosesTheConnectionUnread)
{
    QSignalSpy received(&channel, &ImportChannel::recipeReceived);
    test::CompanionClient companion(QStringLiteral("chrome-extension://companion"));
    ASSERT_TRUE(companion.connectTo(channel.port()));
    QJsonObject recipe = test::CompanionClient::recipe(QStringLiteral("Huge"));
    // An x is one byte in UTF-8, so the description alone reaches the cap and the finished message
    // exceeds it.
    recipe.insert(QStringLiteral("description"), QString(int(kImportMessageCap), u'x'));
    companion.sendRecipe(recipe, QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !companion.isConnected(); }, 5000));
    EXPECT_EQ(received.size(), 0);
}

TEST(ChannelPort, ASecondChannelOnATakenPortFailsToOpen)
{
    // The empty origin lists do not matter here, since no client connects. The first channel has
    // to stay alive while the second tries its port.
    ImportChannel first({});
    ASSERT_TRUE(first.open(0));
    ImportChannel second({});
    EXPECT_FALSE(second.open(first.port()));
}

} // namespace
