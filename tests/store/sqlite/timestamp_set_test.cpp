// The skip-list timestamp set against a plain sorted vector under random inserts.
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace pantrel::store;

namespace {

// Keeps a TimestampSet and a sorted vector, model, filled with the same timestamps, and demands
// the same answers from both. checkAggregates reads the stored nodes straight from the table,
// while checkAnswers goes through the set's own queries, so an error in the stored sums and one in
// the search show up separately. Both compare against the whole model, so whatever goes into the
// set has to go into the model too before they run.
class TimestampSetTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = std::make_unique<Database>(dir.filePath("set.db"));
        // The tables have to exist before a set is built on the database.
        TimestampSet::createTables(*db);
        set = std::make_unique<TimestampSet>(*db, QByteArray(16, '\x07'));
        // The levels of the skip list are drawn from the fixture's seeded generator, so a failing
        // shape comes back on the next run.
        set->setLevelSource([this] { return std::uniform_real_distribution<double>(0, 1)(rng); });
    }

    // The ranges are narrow on purpose: 5001 milliseconds, 4 counters and 3 nodes give about
    // 60,000 values, so several hundred draws share milliseconds often and can repeat a whole
    // timestamp. Ties are then decided by counter and node.
    Timestamp randomTimestamp()
    {
        Timestamp t;
        t.millis = std::uniform_int_distribution<std::uint64_t>(1000, 1000 + 5000)(rng);
        t.counter = std::uint16_t(std::uniform_int_distribution<int>(0, 3)(rng));
        t.node.fill(std::uint8_t(std::uniform_int_distribution<int>(0, 2)(rng)));
        return t;
    }

    void insert(const Timestamp& t)
    {
        // Looked up before either side changes, because the set's insert has to return true just
        // for a timestamp it did not hold. Inserting at the lower bound keeps the model sorted,
        // which the binary search relies on.
        const bool fresh = !std::binary_search(model.begin(), model.end(), t);
        EXPECT_EQ(set->insert(t), fresh);
        if (fresh)
            model.insert(std::lower_bound(model.begin(), model.end(), t), t);
    }

    Fingerprint modelFingerprint(std::int64_t begin, std::int64_t end) const
    {
        // A range's fingerprint is the XOR of those of its timestamps, starting from zeros. Bounds
        // outside the model are clamped, so an empty range gives all zeros.
        Fingerprint f{};
        for (std::int64_t i = std::max<std::int64_t>(begin, 0);
             i < std::min<std::int64_t>(end, model.size()); ++i)
            xorInto(f, timestampFingerprint(model[size_t(i)]));
        return f;
    }

    // Every node's stored aggregate covers exactly (previous node of its level or
    // higher, itself].
    void checkAggregates()
    {
        // The nodes come back in the byte order of t, which has to be the order of the timestamps
        // for the comparison by index to hold.
        auto st = db->prepare("SELECT t, h1, h2, c, l FROM store_timestamp ORDER BY t");
        std::vector<std::pair<Timestamp, int>> nodes;
        std::vector<std::tuple<qint64, qint64, qint64>> stored;
        while (st->step()) {
            nodes.emplace_back(Timestamp::fromBytes(
                                   reinterpret_cast<const std::uint8_t*>(st->blob(0).constData())),
                               int(st->integer(4)));
            stored.emplace_back(st->integer(1), st->integer(2), st->integer(3));
        }
        // Checked first, since the loop indexes the model by node.
        ASSERT_EQ(nodes.size(), model.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            ASSERT_EQ(nodes[i].first, model[i]);
            // Walks back over neighbours of a lower level. With levels 1, 2, 1, 3 the second node
            // covers two entries, the third only itself, as its neighbour is higher, and the
            // fourth all four.
            size_t start = i;
            while (start > 0 && nodes[start - 1].second < nodes[i].second)
                --start;
            const Fingerprint f = modelFingerprint(std::int64_t(start), std::int64_t(i) + 1);
            qint64 h1 = 0, h2 = 0;
            // The twelve fingerprint bytes are stored as two big-endian integers of six bytes
            // each; 48 bits fit a signed 64-bit column without touching the sign.
            for (int k = 0; k < 6; ++k) {
                h1 = (h1 << 8) | f[size_t(k)];
                h2 = (h2 << 8) | f[size_t(6 + k)];
            }
            ASSERT_EQ(stored[i], std::make_tuple(h1, h2, qint64(i - start + 1))) << "node " << i;
        }
    }

    void checkAnswers()
    {
        const auto n = std::int64_t(model.size());
        ASSERT_EQ(set->count(), n);
        for (int k = 0; k < 30; ++k) {
            // Positions run from 0 to n inclusive, as ranges are half open; equal ends test the
            // empty range.
            std::int64_t a = std::uniform_int_distribution<std::int64_t>(0, n)(rng);
            std::int64_t b = std::uniform_int_distribution<std::int64_t>(0, n)(rng);
            if (a > b)
                std::swap(a, b);
            ASSERT_EQ(set->fingerprint(a, b), modelFingerprint(a, b)) << a << ".." << b;
            const Timestamp bound = randomTimestamp();
            ASSERT_EQ(set->lowerBound(bound),
                      std::lower_bound(model.begin(), model.end(), bound) - model.begin());
            // An empty set has no valid position, and the distribution needs 0 <= n - 1.
            if (n > 0) {
                const auto i = std::uniform_int_distribution<std::int64_t>(0, n - 1)(rng);
                ASSERT_EQ(set->at(i), model[size_t(i)]);
            }
        }
        std::vector<std::int64_t> ends;
        const auto buckets = set->bucketFingerprints(0, n, 16, &ends);
        std::int64_t begin = 0;
        for (size_t i = 0; i < buckets.size(); ++i) {
            // The remainder goes to the first buckets, one each. For n = 150, 150 / 16 is 9 with 6
            // left over, so six buckets hold 10 and ten hold 9.
            const std::int64_t size = n / 16 + (std::int64_t(i) < n % 16 ? 1 : 0);
            ASSERT_EQ(ends[i], begin + size);
            ASSERT_EQ(buckets[i], modelFingerprint(begin, ends[i]));
            begin = ends[i];
        }
        std::vector<Timestamp> walked;
        // Starts inside the set, so the walk has to find its first node by position; returning
        // true each time lets it run to n.
        set->walk(n / 3, n, [&](const Timestamp& t) {
            walked.push_back(t);
            return true;
        });
        ASSERT_TRUE(std::equal(walked.begin(), walked.end(), model.begin() + n / 3, model.end()));
    }

    // Members are destroyed in reverse order: the set goes before the database it uses, and the
    // database before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<TimestampSet> set;
    std::vector<Timestamp> model;
    std::mt19937_64 rng{20261215};
};

TEST_F(TimestampSetTest, EmptySet)
{
    EXPECT_EQ(set->count(), 0);
    // The range reaches past the end of the set, which has to count as empty and not as an error.
    EXPECT_EQ(set->fingerprint(0, 10), Fingerprint{});
    EXPECT_EQ(set->lowerBound(randomTimestamp()), 0);
}

TEST_F(TimestampSetTest, RandomInsertsMatchASortedVector)
{
    for (int round = 0; round < 6; ++round) {
        db->transaction([&] {
            for (int i = 0; i < 150; ++i)
                insert(randomTimestamp()); // in between, before, after and duplicates
        });
        // Checked after every round, so each new batch builds on a set already known to match.
        checkAggregates();
        checkAnswers();
    }
}

TEST_F(TimestampSetTest, AppendsAndPrependsMatchASortedVector)
{
    db->transaction([&] {
        for (std::uint64_t m = 100000; m < 100600; ++m)
            insert(Timestamp{m, 0, {}});
        // Descending, so every insert becomes the new first entry. With 600 appends and 200
        // prepends the set ends at 800; the duplicate adds nothing.
        for (std::uint64_t m = 500; m > 300; --m)
            insert(Timestamp{m, 0, {}});
        insert(Timestamp{100000, 0, {}}); // duplicate of the first
    });
    checkAggregates();
    checkAnswers();
}

// insertAll keeps running aggregates over a run of appends and falls back to insert for
// anything else; each batch starts from the set the previous ones left.
TEST_F(TimestampSetTest, InsertAllMatchesASortedVector)
{
    // Three counters share a millisecond: from 20000 the run is (20000, 0), (20000, 1), (20000,
    // 2), (20001, 0) and so on, strictly ascending.
    auto appends = [](std::uint64_t from, int n) {
        std::vector<Timestamp> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Timestamp{from + std::uint64_t(i / 3), std::uint16_t(i % 3), {}});
        return out;
    };
    const std::vector<std::vector<Timestamp>> batches{
        appends(20000, 400), // into the empty set
        appends(30000, 300), // after what is there
        {Timestamp{30500, 0, {}}, Timestamp{25000, 0, {}}, Timestamp{30501, 0, {}},
         Timestamp{30501, 0, {}}, Timestamp{100, 0, {}}, Timestamp{30502, 0, {}}},
        // an in-between timestamp and a duplicate in the middle of a run of appends
    };
    for (const auto& batch : batches) {
        db->transaction([&] { set->insertAll(batch); });
        // Here the model follows after the set, skipping duplicates as the set must.
        for (const Timestamp& t : batch)
            if (!std::binary_search(model.begin(), model.end(), t))
                model.insert(std::lower_bound(model.begin(), model.end(), t), t);
        checkAggregates();
        checkAnswers();
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<Timestamp> mixed;
        // Every fourth timestamp lies between 1000 and 6000, before the earlier appends, and
        // breaks the run. The rest go on from 40000, 40200 and 40400, each past the previous
        // round's end.
        for (int i = 0; i < 120; ++i)
            mixed.push_back(i % 4 == 0 ? randomTimestamp()
                                       : Timestamp{40000 + std::uint64_t(round * 200 + i), 0, {}});
        db->transaction([&] { set->insertAll(mixed); });
        for (const Timestamp& t : mixed)
            if (!std::binary_search(model.begin(), model.end(), t))
                model.insert(std::lower_bound(model.begin(), model.end(), t), t);
        checkAggregates();
        checkAnswers();
    }
}

// A default Timestamp encodes to sixteen zero bytes, so a published digest can serve as the
// reference; the fingerprint is its first 12 bytes, 24 hex digits.
TEST_F(TimestampSetTest, FingerprintIsTheTruncatedSha256)
{
    // SHA-256 of sixteen zero bytes starts 374708fff7719dd5979ec875d56cd228...
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char*>(timestampFingerprint(Timestamp{}).data()), 12)
            .toHex(),
        QByteArray("374708fff7719dd5979ec875"));
}

// The order matters: 10 has to replace the first timestamp and 90 the last, while 30 falls in
// between and must move neither.
TEST_F(TimestampSetTest, UsageHoldsSmallestAndLargest)
{
    db->transaction([&] {
        insert(Timestamp{50, 0, {}});
        insert(Timestamp{10, 0, {}});
        insert(Timestamp{90, 0, {}});
        insert(Timestamp{30, 0, {}});
    });
    auto st = db->prepare("SELECT storedBytes, firstTimestamp, lastTimestamp FROM store_usage");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->integer(0), 1);
    EXPECT_EQ(
        Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(st->blob(1).constData())).millis,
        10u);
    EXPECT_EQ(
        Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(st->blob(2).constData())).millis,
        90u);
}

} // namespace
