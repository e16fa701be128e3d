/*
 * Checks the values the host configuration is built with and how the build is run. A builder
 * passed to buildOnLargeStack runs on a thread of its own, and the outcome carries a status with
 * either the config or a message. loadHostConfig is tested apart, in a death test, because a
 * failed build there ends the process.
 */
#include "host/config/host_config.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <stdexcept>

using namespace pantrel::host;

namespace {

TEST(HostConfig, CarriesTheBuildTimeValues)
{
    const HostConfig c = buildHostConfig();
    EXPECT_EQ(c.identifier, QStringLiteral("app.pantrel.recipes"));
    EXPECT_EQ(c.productName, QStringLiteral("Pantrel"));
    EXPECT_EQ(c.version, QStringLiteral("0.2.0"));
    EXPECT_EQ(c.deepLinkScheme, QStringLiteral("pantrel"));
    EXPECT_TRUE(c.updateFeedUrl.startsWith(QStringLiteral("http")));
    EXPECT_FALSE(c.updatePublicKey.isEmpty());
    EXPECT_EQ(c.mainWindow.label, QStringLiteral("main"));
    EXPECT_EQ(c.mainWindow.width, 1200);
    EXPECT_EQ(c.mainWindow.height, 800);
    EXPECT_EQ(c.mainWindow.minWidth, 800);
    EXPECT_EQ(c.mainWindow.minHeight, 600);
}

TEST(HostConfig, IsBuiltOnAThreadWithAnEightMebibyteStack)
{
    std::size_t stack = 0;
    bool otherThread = false;
    const pthread_t caller = pthread_self();
    // The builder writes to these locals from the other thread, and they are read without a lock
    // once the call has returned with the builder's result.
    const HostConfigOutcome outcome = buildOnLargeStack([&] {
        pthread_attr_t attr;
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &stack);
        pthread_attr_destroy(&attr);
        otherThread = !pthread_equal(caller, pthread_self());
        return buildHostConfig();
    });
    EXPECT_EQ(outcome.status, HostConfigOutcome::Status::Built);
    ASSERT_TRUE(outcome.config);
    EXPECT_TRUE(otherThread);
    // Compared with "at least" because the system may round a requested stack size up.
    EXPECT_GE(stack, kConfigThreadStackBytes);
}

TEST(HostConfig, ReportsAFailedBuildAndAThreadThatCannotStart)
{
    const HostConfigOutcome failed =
        buildOnLargeStack([]() -> HostConfig { throw std::runtime_error("bad key"); });
    EXPECT_EQ(failed.status, HostConfigOutcome::Status::BuildFailed);
    EXPECT_EQ(failed.message, QStringLiteral("bad key"));

    // A stack no system can give makes thread creation fail.
    const HostConfigOutcome noThread =
        buildOnLargeStack([] { return buildHostConfig(); }, std::size_t(1) << 62);
    EXPECT_EQ(noThread.status, HostConfigOutcome::Status::ThreadFailed);
    // The text says 8MiB although this call asked for 2^62 bytes: the message does not follow the
    // requested size.
    EXPECT_EQ(noThread.message, QStringLiteral("unable to create thread with 8MiB stack"));
}

TEST(HostConfigDeathTest, FailedBuildExitsWith101AndAMessage)
{
    // The "threadsafe" style runs the test binary afresh for the child instead of only forking,
    // which matters in a process that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadHostConfig([]() -> HostConfig { throw std::runtime_error("broken key"); }),
                ::testing::ExitedWithCode(101), "broken key");
}

} // namespace
