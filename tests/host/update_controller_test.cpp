// The update banner's state machine against a local feed and package server.
#include "host/net/http_client.h"
#include "host/updater/update_controller.h"
#include "host/updater/updater.h"
#include "http_test_server.h"
#include "minisign_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace pantrel::host;
using pantrel::test::HttpTestResponse;
using pantrel::test::HttpTestServer;
using pantrel::test::MinisignKeyPair;

namespace {

// Differs from the package, so installed() shows which of the two is on disk.
const QByteArray kOldProgram = "#!/bin/sh\necho 0.2.0\n";

// Builds the whole chain for each test: a local server for feed and package, an updater that
// points at it, and a controller on top. The "installed program" is a small script in a temporary
// folder, so replacing it touches nothing real. Tests set up routes first, then call check() and
// install() and wait for the state to change.
class UpdateFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(dir.isValid());
        installPath = dir.filePath(QStringLiteral("pantrel"));
        QFile program(installPath);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(kOldProgram);
        program.close();
        // The group bits make the mode different from that of a plainly created file, so a test
        // can see whether an install keeps it.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                               QFile::ReadGroup | QFile::ExeGroup);

        UpdaterSettings settings;
        // The placeholder in the query is replaced with the current version before the request;
        // the first test sees "/latest.json?v=0.2.0" at the server.
        settings.feedUrl =
            server.url(QStringLiteral("/latest.json?v={{current_version}}")).toString();
        settings.publicKey = pair.publicKeyBase64File();
        settings.currentVersion = QStringLiteral("0.2.0");
        // The system and the architecture together form "linux-x86_64", the key under which
        // serveFeed lists the package.
        settings.target = {QStringLiteral("linux"), QStringLiteral("x86_64"),
                           QStringLiteral("executable")};
        settings.installPath = installPath;
        settings.feedTimeoutMs = 2000;
        settings.downloadTimeoutMs = 2000;
        updater = std::make_unique<Updater>(settings, &http);
        // Counts restarts, so that a finished install does not restart the test program.
        updater->setRestartHandler([this] { ++restarts; });
        controller = std::make_unique<UpdateController>(updater.get());
        progressSeen = std::make_shared<QList<int>>();
        // Notes each value as it is announced, so tests can check the whole course of the progress
        // and not just its end.
        QObject::connect(controller.get(), &UpdateController::progressChanged, controller.get(),
                         [this] { progressSeen->append(controller->progress()); });
    }

    // The signature is made over signedBytes, while the package is served separately. A test can
    // therefore announce one content and deliver another.
    void serveFeed(const QByteArray& version, const QByteArray& signedBytes)
    {
        QJsonObject feed{
            {"version", QString::fromLatin1(version)},
            {"notes", "Faster search"},
            {"platforms",
             QJsonObject{{"linux-x86_64", QJsonObject{{"url", server.url("/pkg").toString()},
                                                      {"signature", pair.sign(signedBytes)}}}}}};
        server.route("/latest.json",
                     HttpTestResponse::text(QJsonDocument(feed).toJson(), "application/json"));
    }

    void servePackage(HttpTestResponse response) { server.route("/pkg", std::move(response)); }

    // Runs the event loop until the controller is in the given state or the time is up. It
    // succeeds at once if that state already holds, so it proves a change only when the state was
    // different before the call.
    bool reaches(const char* state, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return controller->state() == QLatin1String(state); },
                               timeoutMs);
    }

    // A missing or unreadable file reads as empty, which matches neither program.
    QByteArray installed() const
    {
        QFile f(installPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Includes hidden files, so a temporary or backup file with a leading dot left beside the
    // program is found too.
    QStringList leftovers() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // controller goes before the updater it points to, and the updater before the HTTP client it
    // uses.
    HttpTestServer server;
    QTemporaryDir dir;
    QString installPath;
    MinisignKeyPair pair = MinisignKeyPair::generate();
    HttpClient http;
    std::unique_ptr<Updater> updater;
    std::unique_ptr<UpdateController> controller;
    std::shared_ptr<QList<int>> progressSeen;
    int restarts = 0;
    // 21 bytes times 2000 makes 42,000 bytes, enough to be sent in several pieces.
    QByteArray package = QByteArray("#!/bin/sh\necho 0.3.0\n").repeated(2000);
};

TEST_F(UpdateFlow, NewerVersionBecomesAvailable)
{
    serveFeed("0.3.0", package);
    QSignalSpy states(controller.get(), &UpdateController::stateChanged);
    controller->check();
    // check() changes the state before it returns; the answer can only come later, through the
    // event loop.
    EXPECT_EQ(controller->state(), QStringLiteral("checking"));
    ASSERT_TRUE(reaches("available"));
    EXPECT_EQ(controller->version(), QStringLiteral("0.3.0"));
    EXPECT_EQ(controller->notes(), QStringLiteral("Faster search"));
    EXPECT_TRUE(controller->error().isEmpty());

    const auto request = server.requests().last();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/latest.json?v=0.2.0");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_EQ(request.headers.value("user-agent"), "pantrel-updater/0.2.0");
}

// One feed answer and the state and error text it must lead to. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct QuietCase {
    const char* name;
    int status;
    QByteArray body;
    const char* state;
    const char* error;
};

class UpdateCheckOutcome : public UpdateFlow, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(UpdateCheckOutcome, EndsInState)
{
    HttpTestResponse response = HttpTestResponse::text(GetParam().body, "application/json");
    response.status = GetParam().status;
    server.route("/latest.json", response);
    controller->check();
    // Waiting for "idle" is a real test although the controller starts there, because check() has
    // already moved it to "checking".
    ASSERT_TRUE(reaches(GetParam().state)) << controller->state().toStdString();
    EXPECT_EQ(controller->error(), QString::fromLatin1(GetParam().error));
    // None of these answers offers an update, so no version may be shown, not even the one named
    // by the feed in the "SameVersion" case.
    EXPECT_TRUE(controller->version().isEmpty());
}

// Status 204 and an equal version are ordinary outcomes and end quietly in "idle". A failing
// status and a body that is not JSON end in "error", each with its own text.
INSTANTIATE_TEST_SUITE_P(
    Feeds, UpdateCheckOutcome,
    ::testing::Values(QuietCase{"NoContent", 204, "", "idle", ""},
                      QuietCase{
                          "SameVersion", 200,
                          R"({"version":"0.2.0","url":"https://x.example/p","signature":"c2ln"})",
                          "idle", ""},
                      QuietCase{"ServerError", 503, "", "error",
                                "update endpoint did not respond with a successful status code"},
                      QuietCase{"Garbage", 200, "\x01\x02 not json", "error",
                                "failed to deserialize update response"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(UpdateFlow, UnreachableFeedKeepsTheTransportMessage)
{
    server.route("/latest.json", HttpTestResponse{});
    updater.reset();
    UpdaterSettings settings;
    // Normally nothing listens on port 1, so the request fails in the transport before there is
    // any HTTP status.
    settings.feedUrl = QStringLiteral("http://127.0.0.1:1/latest.json");
    settings.publicKey = pair.publicKeyBase64File();
    settings.currentVersion = QStringLiteral("0.2.0");
    settings.installPath = installPath;
    Updater offline(settings, &http);
    UpdateController banner(&offline);
    banner.check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner.state() == QStringLiteral("error"); }, 5000));
    // Checks only that there is a text, because its wording comes from the transport.
    EXPECT_FALSE(banner.error().isEmpty());
}

TEST_F(UpdateFlow, InstallReplacesTheExecutableKeepsItsModeAndRestarts)
{
    serveFeed("0.3.0", package);
    servePackage(HttpTestResponse::text(package, "application/octet-stream"));
    // Read before the install, because the file at this path is replaced by it.
    const auto modeBefore = QFile(installPath).permissions();
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->install();
    EXPECT_EQ(controller->state(), QStringLiteral("downloading"));
    ASSERT_TRUE(reaches("ready"));
    EXPECT_EQ(controller->progress(), 100);
    // The restart has already been asked for when the state is "ready", and exactly once.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(installed(), package);
    EXPECT_EQ(QFile(installPath).permissions(), modeBefore);
    // Only the program itself may remain: no partial download and no backup.
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("pantrel")});
}

TEST_F(UpdateFlow, ProgressFollowsContentLengthRounded)
{
    serveFeed("0.3.0", package);
    HttpTestResponse slow = HttpTestResponse::text(package, "application/octet-stream");
    // 42,000 / 3 + 1 = 14,001 bytes a piece: 14,001 of 42,000 is 33.3 %, 28,002 is 66.7 %, and the
    // last piece brings 13,998 bytes.
    slow.chunkSize = package.size() / 3 + 1; // three pieces: 33 %, 67 %, 100 %
    slow.chunkDelayMs = 100;
    servePackage(slow);
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->install();
    ASSERT_TRUE(reaches("ready"));
    ASSERT_FALSE(progressSeen->isEmpty());
    EXPECT_TRUE(progressSeen->contains(33)) << progressSeen->size();
    EXPECT_EQ(progressSeen->last(), 100);
    // Equal neighbours would pass too; what must not happen is a step backwards.
    EXPECT_TRUE(std::is_sorted(progressSeen->begin(), progressSeen->end()));
}

TEST_F(UpdateFlow, WithoutContentLengthProgressStaysZeroUntilFinished)
{
    serveFeed("0.3.0", package);
    HttpTestResponse unsized = HttpTestResponse::text(package, "application/octet-stream");
    // With no total to divide by there is no percentage to show, although the 42,000 bytes still
    // arrive in eleven pieces.
    unsized.sendContentLength = false;
    unsized.chunkSize = 4096;
    unsized.chunkDelayMs = 20;
    servePackage(unsized);
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->install();
    ASSERT_TRUE(reaches("ready"));
    EXPECT_EQ(*progressSeen, QList<int>{100}); // 0 throughout, then 100 at the finish
    EXPECT_EQ(installed(), package);
}

TEST_F(UpdateFlow, CheckDuringDownloadChangesNothing)
{
    serveFeed("0.3.0", package);
    HttpTestResponse slow = HttpTestResponse::text(package, "application/octet-stream");
    // 42,000 bytes in pieces of 8192 are six pieces with 50 ms gaps, which keeps the download
    // running for about a quarter of a second while the calls below are made.
    slow.chunkSize = 8192;
    slow.chunkDelayMs = 50;
    servePackage(slow);
    controller->check();
    ASSERT_TRUE(reaches("available"));
    // Counted before the install, so the last line can show that neither later check reached the
    // feed.
    const int feedRequests = server.requestCount("/latest.json");
    controller->install();
    // The package is on its way (its first bytes are in) when the check comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount("/pkg") >= 1; }, 5000));
    EXPECT_EQ(controller->state(), QStringLiteral("downloading"));
    controller->check();
    // Dismissing is ignored as well while a download runs, so the banner cannot vanish in the
    // middle of an install.
    controller->dismiss();
    EXPECT_EQ(controller->state(), QStringLiteral("downloading"));
    ASSERT_TRUE(reaches("ready"));
    // "ready" is final in the same way: a check must not take the banner back to "checking".
    controller->check();
    EXPECT_EQ(controller->state(), QStringLiteral("ready"));
    EXPECT_EQ(server.requestCount("/latest.json"), feedRequests);
}

TEST_F(UpdateFlow, TamperedPackageIsNotInstalled)
{
    serveFeed("0.3.0", package);
    QByteArray tampered = package;
    // Index 10 is the "e" of the first "echo", just after the ten bytes of "#!/bin/sh" and its
    // newline. The length stays the same, so only the signature can reveal the change.
    tampered[10] = 'X';
    servePackage(HttpTestResponse::text(tampered, "application/octet-stream"));
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->install();
    ASSERT_TRUE(reaches("error"));
    EXPECT_TRUE(controller->error().contains(QStringLiteral("signature")))
        << controller->error().toStdString();
    // The old program must still be there unchanged, so verification has to come before the file
    // is replaced.
    EXPECT_EQ(installed(), kOldProgram);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("pantrel")});
}

TEST_F(UpdateFlow, FailedDownloadLeavesTheInstalledVersion)
{
    serveFeed("0.3.0", package);
    HttpTestResponse missing = HttpTestResponse::text("gone");
    missing.status = 404;
    servePackage(missing);
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->install();
    ASSERT_TRUE(reaches("error"));
    // For a package a 404 is an error, although the HTTP client itself reports it as an ordinary
    // response.
    EXPECT_EQ(controller->error(), QStringLiteral("update download failed with status 404"));
    EXPECT_EQ(installed(), kOldProgram);
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("pantrel")});

    // The next check starts again from "error".
    controller->check();
    ASSERT_TRUE(reaches("available"));
}

TEST_F(UpdateFlow, InstallWithoutRecordAndDismiss)
{
    // No check has found an update yet, so there is nothing to install: the call must neither
    // change the state nor ask for a package.
    controller->install();
    EXPECT_EQ(controller->state(), QStringLiteral("idle"));
    EXPECT_EQ(server.requestCount("/pkg"), 0);

    serveFeed("0.3.0", package);
    controller->check();
    ASSERT_TRUE(reaches("available"));
    controller->dismiss();
    EXPECT_EQ(controller->state(), QStringLiteral("idle"));
    controller->check(); // the next check offers it again
    ASSERT_TRUE(reaches("available"));
}

TEST_F(UpdateFlow, ScheduleChecksFirstAfterDelayThenRepeatedly)
{
    // A 204 answer brings the controller back to "idle", from where the next scheduled check can
    // start.
    server.route("/latest.json", HttpTestResponse::noContent());
    // A check is a state change to "checking": note when each one starts. The first comes
    // after the first delay, not at start nor after the shorter repeat interval (a coarse
    // timer may fire up to 5 % early, the clock rounds to milliseconds), and then they repeat.
    controller->setIntervals(200, 50);
    QElapsedTimer clock;
    QList<qint64> checks;
    QObject::connect(controller.get(), &UpdateController::stateChanged, controller.get(), [&] {
        if (controller->state() == QStringLiteral("checking"))
            checks.append(clock.elapsed());
    });
    // Started just before the schedule, so the measured time cannot come out shorter than the
    // delay because of a late clock.
    clock.start();
    controller->start();
    // start() only arms the timer and sends no request by itself.
    EXPECT_EQ(server.requestCount("/latest.json"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount("/latest.json") >= 3; }, 5000));
    ASSERT_GE(checks.size(), 3);
    // 5 % off 200 ms leaves 190 ms, so 180 allows for rounding too and is still far above the 50
    // ms repeat interval.
    EXPECT_GE(checks.first(), 180);
    controller->stop();
    // A check that was under way at stop() must still come to its end and not leave the state at
    // "checking".
    EXPECT_TRUE(reaches("idle"));
}

// Pins the schedule used when setIntervals is not called. Both values are in milliseconds: 60 * 60
// * 1000 = 3,600,000 is one hour.
TEST(UpdateSchedule, DefaultsAreThreeSecondsThenHourly)
{
    EXPECT_EQ(UpdateController::kFirstCheckDelayMs, 3000);
    EXPECT_EQ(UpdateController::kCheckIntervalMs, 3'600'000);
}

} // namespace
