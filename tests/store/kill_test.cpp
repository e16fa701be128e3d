// A process killed in the middle of a large mutate leaves either the whole batch or
// nothing, and an intact database.
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "worker_fixture.h"

#include <QFile>
#include <QProcess>
#include <QThread>

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

using KillTest = WorkerFixture;

// Runs the child three times on one folder, so each later round starts from the database that the
// previous kill left behind. After a kill the file is opened directly, without a worker, and the
// row, history and timestamp counts must agree with each other.
TEST_F(KillTest, KilledMutateLeavesWholeBatchesOnly)
{
    constexpr int kBatch = 3000;
    // The delays aim at different points of the transaction. If a batch commits before the kill
    // lands, the checks below still hold.
    for (int delayMs : {5, 30, 80}) {
        QProcess child;
        child.start(KILL_CHILD_PATH, {dir.path(), QString::number(kBatch)});
        ASSERT_TRUE(child.waitForStarted(10000));
        int committed = 0;
        bool killed = false;
        QByteArray pending;
        // A child that exits early or stays silent for 30 seconds ends the loop with killed still
        // false, and the assertion below then prints its error output.
        while (!killed && child.waitForReadyRead(30000)) {
            pending += child.readAllStandardOutput();
            // One read may bring several lines or part of one. From "begin 1\ncomm" the first line
            // is taken and "comm" waits for the next read.
            while (pending.contains('\n')) {
                const int nl = int(pending.indexOf('\n'));
                const QByteArray line = pending.left(nl);
                pending.remove(0, nl + 1);
                if (line.startsWith("committed"))
                    ++committed;
                // The count restarts with each child, so the kill follows "begin 2" at the
                // earliest, with batches 0 and 1 committed.
                if (line.startsWith("begin") && committed >= 2) {
                    QThread::msleep(unsigned(delayMs)); // somewhere inside the transaction
                    child.kill();
                    killed = true;
                    break;
                }
            }
        }
        ASSERT_TRUE(killed) << child.readAllStandardError().toStdString();
        child.waitForFinished(10000);

        Database db(dbPath());
        auto check = db.prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check->step());
        EXPECT_EQ(check->text(0), "ok");
        const qint64 rows = scalar(db, "SELECT count(*) FROM recipes");
        EXPECT_EQ(rows % kBatch, 0) << "a partial batch survived";
        // Not an equality: earlier rounds left rows too, and a batch can commit without its line
        // being read.
        EXPECT_GE(rows, qint64(committed) * kBatch);
        EXPECT_EQ(scalar(db, "SELECT count(*) FROM store_history"),
                  rows * 4); // 3 columns + createdAt
        const QByteArray owner = [&] {
            auto st = db.prepare("SELECT DISTINCT ownerId FROM store_timestamp");
            return st->step() ? st->blob(0) : QByteArray();
        }();
        // A row's four history entries share one timestamp, so this set counts rows: 6000 recipes
        // mean 24000 entries but 6000 timestamps.
        EXPECT_EQ(TimestampSet(db, owner).count(), rows);
    }
    // And the store starts normally on it.
    StoreConfig config;
    config.databaseFolder = dir.path();
    // Uses the credential file the child wrote beside the database.
    StoreWorker worker(config,
                       std::make_unique<FileCredentialStore>(dir.filePath("credentials.json")));
    EXPECT_NO_THROW(worker.init());
    // The command-line credential file is the owner's alone.
    const auto permissions = QFile::permissions(dir.filePath("credentials.json"));
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

} // namespace
