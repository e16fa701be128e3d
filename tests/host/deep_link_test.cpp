/*
 * Plays a first and a second launch with two DeepLinkService objects that share one socket path.
 * claimOrForward() returns true to the service that becomes the listening instance and false to
 * one that handed its request to the instance already there. The first service reports links and
 * activation requests by signal, so the spies are attached before it claims the name and the tests
 * then wait on the event loop. The remaining tests check the argument filter and the default name.
 */
#include "host/deeplink/deep_link_service.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pantrel::host::DeepLinkService;

namespace {

class SingleInstance : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so no socket is shared between tests.
    QTemporaryDir dir;
    QString name() const { return dir.filePath(QStringLiteral("pantrel.sock")); }
};

TEST_F(SingleInstance, SecondLaunchForwardsItsLinkToTheFirst)
{
    DeepLinkService first(name());
    QSignalSpy opened(&first, &DeepLinkService::urlsOpened);
    ASSERT_TRUE(first.claimOrForward({}));
    EXPECT_TRUE(first.isListening());

    DeepLinkService second(name());
    const QStringList link{QStringLiteral("pantrel://import?url=https%3A%2F%2Fex.example%2Fsoup")};
    EXPECT_FALSE(second.claimOrForward(link));
    EXPECT_FALSE(second.isListening());

    // The first service handles the connection once the event loop runs, which happens inside
    // wait(). The assertion also guards first() below, which needs a recorded signal.
    ASSERT_TRUE(opened.wait(3000));
    EXPECT_EQ(opened.first().first().toStringList(), link);
    EXPECT_EQ(first.currentUrls(), link);
}

TEST_F(SingleInstance, SecondLaunchWithoutLinkAsksForActivation)
{
    DeepLinkService first(name());
    QSignalSpy activation(&first, &DeepLinkService::activationRequested);
    ASSERT_TRUE(first.claimOrForward({}));
    DeepLinkService second(name());
    // There is no link to hand over, yet the launch must still give way to the running instance.
    EXPECT_FALSE(second.claimOrForward({}));
    ASSERT_TRUE(activation.wait(3000));
}

TEST_F(SingleInstance, FirstInstanceReportsItsOwnLaunchLink)
{
    DeepLinkService first(name());
    QSignalSpy opened(&first, &DeepLinkService::urlsOpened);
    const QStringList link{QStringLiteral("pantrel://recipe/abc")};
    ASSERT_TRUE(first.claimOrForward(link));
    // The link can be read as soon as the claim returns, while the signal follows from the event
    // loop.
    EXPECT_EQ(first.currentUrls(), link);
    ASSERT_TRUE(opened.wait(1000));
    EXPECT_EQ(opened.first().first().toStringList(), link);
}

TEST_F(SingleInstance, ReleasedOrDeadInstanceIsReplaced)
{
    {
        DeepLinkService first(name());
        ASSERT_TRUE(first.claimOrForward({}));
        // Gives up the name while the object is still alive, so the next claim cannot depend on
        // its destructor.
        first.release(); // as before a restart
        DeepLinkService next(name());
        EXPECT_TRUE(next.claimOrForward({}));
        EXPECT_TRUE(next.isListening());
    }
    // A socket file left behind by a crashed instance does not block the next start.
    QFile stale(name());
    // An ordinary file at the socket's path: it occupies the name, but nothing answers there.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    DeepLinkService fresh(name());
    EXPECT_TRUE(fresh.claimOrForward({}, 200));
    EXPECT_TRUE(fresh.isListening());
}

TEST(DeepLinkArguments, KeepsOnlyLinksOfTheScheme)
{
    // The scheme matches in either case, and a shared beginning such as "pantrel-" is not enough.
    const QStringList args{
        QStringLiteral("/usr/bin/pantrel"),   QStringLiteral("pantrel://import?url=x"),
        QStringLiteral("--platform"),         QStringLiteral("https://example.com"),
        QStringLiteral("PANTREL://recipe/1"), QStringLiteral("pantrel-not-a-link")};
    EXPECT_EQ(DeepLinkService::linkArguments(args),
              (QStringList{QStringLiteral("pantrel://import?url=x"),
                           QStringLiteral("PANTREL://recipe/1")}));
    // The first argument is the program itself, so it is skipped even when it looks like a link.
    EXPECT_TRUE(DeepLinkService::linkArguments({QStringLiteral("pantrel://x")}).isEmpty());
}

TEST(DeepLinkArguments, DefaultNameBelongsToTheUser)
{
    const QString name = DeepLinkService::defaultServerName(QStringLiteral("app.pantrel.recipes"));
    // The identifier and the dash are checked; what follows them is left open.
    EXPECT_TRUE(name.contains(QStringLiteral("app.pantrel.recipes-"))) << name.toStdString();
}

} // namespace
