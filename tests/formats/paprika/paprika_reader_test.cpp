// The reader's message protocol over whole files, on the calling thread and on its own.
#include "fixtures/archive_builder.h"
#include "formats/paprika/paprika_reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace pantrel::import;

namespace {

// The number ends up in the title, so a test can tell which recipes arrived.
QByteArray recipe(int n)
{
    return fixtures::gzip(
        QStringLiteral(R"({"name":"Recipe %1","ingredients":"1 egg","directions":"Mix."})")
            .arg(n)
            .toUtf8());
}

// Runs the reader on the calling thread, so all its messages have been collected when this
// returns.
std::vector<ReaderMessage> run(const QByteArray& bytes, const QString& fileName,
                               const QString& provider = QStringLiteral("paprika"))
{
    std::vector<ReaderMessage> messages;
    readPaprikaRequest({QStringLiteral("extract_buffer"), bytes, fileName, provider},
                       [&](ReaderMessage m) { messages.push_back(std::move(m)); });
    return messages;
}

// A compact trace: "p0/60" for progress, "b25" for a batch, "c60" complete, "e" error.
QStringList trace(const std::vector<ReaderMessage>& messages)
{
    // Whatever is not progress, batch or complete is written as an error with its message, so an
    // unexpected type shows up in a failed comparison.
    QStringList out;
    for (const ReaderMessage& m : messages) {
        if (m.type == QLatin1String("progress"))
            out << QStringLiteral("p%1/%2").arg(m.progress.extracted).arg(m.progress.total);
        else if (m.type == QLatin1String("batch"))
            out << QStringLiteral("b%1").arg(m.recipes.size());
        else if (m.type == QLatin1String("complete"))
            out << QStringLiteral("c%1").arg(m.totalRecipes);
        else
            out << QStringLiteral("e:") + m.message;
    }
    return out;
}

// Entries are numbered from 1, in the names as well as in the titles.
QByteArray archiveOf(int count)
{
    QList<fixtures::ZipEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.append({QStringLiteral("r%1.paprikarecipe").arg(i), recipe(i)});
    return fixtures::zip(entries);
}

} // namespace

TEST(PaprikaReader, SixtyRecipesArriveInBatchesOf25)
{
    const auto messages = run(archiveOf(60), QStringLiteral("export.paprikarecipes"));
    QStringList expected{"p0/60"};
    // A full batch goes out before the progress of the recipe that filled it, so b25 stands before
    // p25/60 and p50/60. The remainder is sent after the last progress: 60 = 25 + 25 + 10 gives
    // b10 after p60/60.
    for (int i = 1; i <= 60; ++i) {
        if (i == 25 || i == 50)
            expected << QStringLiteral("b25");
        expected << QStringLiteral("p%1/60").arg(i);
    }
    expected << "b10"
             << "c60";
    EXPECT_EQ(trace(messages), expected);
    // Message 0 is the opening p0/60, which makes message 1 the first that names an entry.
    EXPECT_EQ(messages[1].progress.currentFile, QStringLiteral("r1.paprikarecipe"));
    EXPECT_EQ(messages.back().type, QStringLiteral("complete"));
}

// A damaged entry is counted in the total but produces neither progress nor an error. That is why
// p2/3 is missing, while the third entry still reports p3/3 and the final count is 2.
TEST(PaprikaReader, DamagedEntriesAreSkippedWithoutATrace)
{
    const QByteArray archive = fixtures::zip({{"a.paprikarecipe", recipe(1)},
                                              {"b.paprikarecipe", "not gzip at all"},
                                              {"c.paprikarecipe", recipe(3), true}});
    const auto messages = run(archive, QStringLiteral("x.paprikarecipes"));
    EXPECT_EQ(trace(messages), (QStringList{"p0/3", "p1/3", "p3/3", "b2", "c2"}));
    // Message 3 is the batch; the recipe after the damaged entry moves up to second place in it.
    EXPECT_EQ(messages[3].recipes[1].title, QStringLiteral("Recipe 3"));
}

// With no matching entry the reader still opens with p0/0 and ends with c0, so an archive without
// recipes is not an error.
TEST(PaprikaReader, OnlyEntriesWithTheExactEndingCount)
{
    // Folders, other files and upper-case endings are ignored; the outer ending is not
    // case-sensitive.
    const QByteArray archive = fixtures::zip(
        {{"Recipes/", {}}, {"README.txt", "hi"}, {"Recipes/A.PAPRIKARECIPE", recipe(1)}});
    EXPECT_EQ(trace(run(archive, QStringLiteral("Export.PAPRIKARECIPES"))),
              (QStringList{"p0/0", "c0"}));
}

// The __MACOSX entry has the right ending and so counts towards the total of 2, but it holds no
// readable recipe and is passed over like any damaged entry. The folder itself is not counted.
TEST(PaprikaReader, EntriesInsideFoldersAreRead)
{
    const QByteArray archive =
        fixtures::zip({{"Recipes/", {}},
                       {"Recipes/a.paprikarecipe", recipe(1)},
                       {"__MACOSX/Recipes/._a.paprikarecipe", "\0\5\26\7junk"}});
    EXPECT_EQ(trace(run(archive, QStringLiteral("x.paprikarecipes"))),
              (QStringList{"p0/2", "p1/2", "b1", "c1"}));
}

// A single file follows the same protocol with a total of 1. Its batch comes before the progress
// p1/1, and the case of the ending does not matter here either.
TEST(PaprikaReader, SingleRecipeFile)
{
    EXPECT_EQ(trace(run(recipe(7), QStringLiteral("Soup.PaprikaRecipe"))),
              (QStringList{"p0/1", "b1", "p1/1", "c1"}));
}

// progressBefore is the number of messages expected ahead of the error, and the prefix leaves out
// details that may vary.
struct ErrorCase {
    const char* name;
    QByteArray bytes;
    const char* fileName;
    const char* provider;
    const char* messagePrefix;
    int progressBefore;
};

class PaprikaReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(PaprikaReaderErrors, EndWithOneErrorMessage)
{
    const ErrorCase& c = GetParam();
    const auto messages = run(c.bytes, c.fileName, c.provider);
    // This must stop the test on a mismatch, since the lines below read the last message and there
    // might be none.
    ASSERT_EQ(int(messages.size()), c.progressBefore + 1);
    EXPECT_EQ(messages.back().type, QStringLiteral("error"));
    EXPECT_TRUE(messages.back().message.startsWith(QLatin1String(c.messagePrefix)))
        << messages.back().message.toStdString();
}

// A damaged single recipe ends the reading with an error, unlike a damaged entry in an archive,
// which is skipped. Its error follows the opening p0/1, hence the 1. A bad archive, provider or
// ending is refused before any progress is reported, hence the 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaprikaReaderErrors,
    testing::Values(ErrorCase{"plain_json_single", R"({"ingredients":"x"})", "a.paprikarecipe",
                              "paprika", "Failed to extract recipe: GzipError: ", 1},
                    ErrorCase{"single_without_ingredients", fixtures::gzip(R"({"name":"x"})"),
                              "a.paprikarecipe", "paprika",
                              "Failed to extract recipe: TypeError: ", 1},
                    ErrorCase{"not_a_zip", "PK but not really", "a.paprikarecipes", "paprika",
                              "Not a zip archive", 0},
                    ErrorCase{"other_provider", "", "a.paprikarecipes", "mealie",
                              "Unsupported provider: mealie", 0},
                    ErrorCase{"other_ending", "", "Recipes.ZIP", "paprika",
                              "Unsupported file type: Recipes.ZIP", 0}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PaprikaReaderThread, DeliversMessagesInOrderOnTheCallersThread)
{
    PaprikaReaderThread reader;
    std::vector<ReaderMessage> messages;
    bool done = false;
    QObject::connect(&reader, &PaprikaReaderThread::message, [&](const ReaderMessage& m) {
        // The connection has no receiver object, so the lambda runs on whichever thread emits the
        // signal. The check therefore shows that the signal itself is emitted on the caller's
        // thread.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        messages.push_back(m);
        done = m.type == QLatin1String("complete") || m.type == QLatin1String("error");
    });
    reader.start({QStringLiteral("extract_buffer"), archiveOf(30),
                  QStringLiteral("a.paprikarecipes"), QStringLiteral("paprika")});
    QElapsedTimer timer;
    timer.start();
    // Messages arrive through this thread's event loop, so it has to be run by hand. The time
    // limit turns a lost final message into a failure instead of a hang.
    while (!done && timer.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(done);
    EXPECT_EQ(trace(messages).last(), QStringLiteral("c30"));
    // One opening progress, 30 for the recipes, two batches of 25 and 5, and the complete message
    // make 34.
    EXPECT_EQ(messages.size(), size_t(1 + 30 + 2 + 1));
}

TEST(PaprikaReaderThread, StoppingDropsLateMessages)
{
    PaprikaReaderThread reader;
    int received = 0;
    QObject::connect(&reader, &PaprikaReaderThread::message, [&] { ++received; });
    reader.start({QStringLiteral("extract_buffer"), archiveOf(200),
                  QStringLiteral("a.paprikarecipes"), QStringLiteral("paprika")});
    // No events were processed since the start, so nothing can have been delivered yet. The call
    // below gives any message still queued its chance to arrive, and none may.
    reader.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 0);
}

TEST(PaprikaReaderThread, AWindowHoldsTheWorkerUntilRecipesAreReleased)
{
    PaprikaReaderThread reader;
    int recipes = 0;
    bool done = false;
    QObject::connect(&reader, &PaprikaReaderThread::message, [&](const ReaderMessage& m) {
        // Progress messages carry no recipes and add 0, so the sum grows only with batches.
        recipes += int(m.recipes.size());
        done = m.type == QLatin1String("complete");
    });
    // The last argument is the window, the number of recipes that may be out without having been
    // released. Here it is 50, and the 80 recipes come as 25 + 25 + 25 + 5.
    reader.start({QStringLiteral("extract_buffer"), archiveOf(80),
                  QStringLiteral("a.paprikarecipes"), QStringLiteral("paprika")},
                 2 * kReaderBatchSize);
    // Stops at the wanted count, at the complete message or when the time is up; the caller checks
    // which state was reached.
    auto pumpUntil = [&](int atLeast, int ms) {
        QElapsedTimer timer;
        timer.start();
        while (recipes < atLeast && !done && timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    // Two batches arrive, then the worker waits: nothing more however long we listen.
    pumpUntil(80, 500);
    // The wait asked for all 80, so it used its full 500 ms, and a worker that ignored the window
    // would have been noticed.
    EXPECT_EQ(recipes, 2 * kReaderBatchSize);
    EXPECT_FALSE(done);
    // Each release lets one more batch out; the last one ends the reading.
    reader.release(kReaderBatchSize);
    pumpUntil(75, 10'000);
    // Releasing 25 makes room for exactly one more full batch: 50 + 25 = 75.
    EXPECT_EQ(recipes, 75);
    reader.release(kReaderBatchSize);
    pumpUntil(80, 10'000);
    // The complete message follows the last batch, and pumpUntil may return as soon as the 80th
    // recipe is in, so the end needs a wait of its own.
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(done);
    EXPECT_EQ(recipes, 80);
}

TEST(PaprikaReaderThread, StoppingEndsAWaitForReleases)
{
    PaprikaReaderThread reader;
    int recipes = 0;
    QObject::connect(&reader, &PaprikaReaderThread::message,
                     [&](const ReaderMessage& m) { recipes += int(m.recipes.size()); });
    // The window equals one batch, so after the first 25 of the 80 recipes the worker has to wait
    // for a release that never comes.
    reader.start({QStringLiteral("extract_buffer"), archiveOf(80),
                  QStringLiteral("a.paprikarecipes"), QStringLiteral("paprika")},
                 kReaderBatchSize);
    QElapsedTimer timer;
    timer.start();
    while (recipes < kReaderBatchSize && timer.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Ensures that the first batch has used up the window before stop is called; otherwise the
    // test would not reach the waiting state it is about.
    ASSERT_EQ(recipes, kReaderBatchSize);
    reader.stop(); // returns although nothing was released
}
