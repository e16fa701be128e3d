#pragma once
// The worker's live queries: each run answers the patches between a query's rows last sent
// and its rows now. A query declared with a KeyedRefresh is brought up to date by key
// instead: the merges note the row ids they wrote per table, and the next run maps them to
// the query's keys, reads only those keys' rows and patches its last rows in place.
// Worker thread only.
#include "store/query.h"
#include "store/schema.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pantrel::store {

class Database;
struct StoreError;

class QueryRunner {
public:
    // How live queries were brought up to date since the runner was made, for benchmarks
    // and tests.
    struct Stats {
        int fullRuns = 0;
        int keyedRuns = 0;  // keyed queries patched by key
        int keyedSkips = 0; // keyed queries left as they were: nothing they read changed
        qint64 fullNs = 0;
        qint64 keyedNs = 0;
        qint64 longestNs = 0; // the longest single query run or patch
        qint64 mutateNs = 0;  // merging and committing the interface's batches
    };

    // `database` answers the worker's connection (throwing while it is closed); a query's
    // failure is answered in its patches and reported to `failed`.
    QueryRunner(const Schema& schema, std::function<Database&()> database,
                std::function<void(const StoreError&)> failed);

    // Runs queries and returns their patches against the rows last sent.
    std::vector<QueryPatches> run(const std::vector<QueryRequest>& requests);
    // Forgets the rows last sent of these queries (their next run is a whole one).
    void forget(const QStringList& keys);
    // After the data was dropped: every query's next run is a whole one.
    void forgetAll();
    // From now on the query is brought up to date by key after each batch.
    void setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh);
    // Creates the indexes the keyed queries declared (on a started store).
    void createKeyedIndexes();
    // Every table some keyed query reads: the merges note the rows they write there.
    const QSet<QString>& keyedTables() const { return m_keyedTables; }
    // Row ids a merge wrote, per table.
    void noteTouched(const QHash<QString, QSet<QString>>& touched);

    const Stats& stats() const { return m_stats; }
    void countMutate(qint64 ns) { m_stats.mutateNs += ns; }

private:
    // A query refreshed by key: the row ids touched since it last ran, per table, and where
    // each key's row is in its last rows.
    struct KeyedState {
        KeyedRefresh refresh;
        int keyColumn = -1;
        QHash<QString, QSet<QString>> touched;
        qsizetype touchedCount = 0;
        bool overflow = false;        // too many touched: the next run is a whole one
        QHash<QString, int> rowOfKey; // built with each whole run (indexRows)
        void forgetRows();
    };
    // Makes the worker's copy of a keyed query's last rows its own and indexes it by key.
    void indexRows(KeyedState& state, Rows& rows);
    // Brings a keyed query's last rows up to date in place; false when it must run whole.
    bool refreshByKey(const QueryKey& key, KeyedState& state, QueryPatches& result);
    void countRun(qint64 ns, bool keyed);

    const Schema& m_schema;
    std::function<Database&()> m_database;
    std::function<void(const StoreError&)> m_failed;
    QHash<QueryKey, Rows> m_lastRows;
    QHash<QueryKey, KeyedState> m_keyed;
    QSet<QString> m_keyedTables;
    Stats m_stats;
};

} // namespace pantrel::store
