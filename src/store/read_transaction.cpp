#include "store/read_transaction.h"

#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "store/store.h"
#include "store/store_functions.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace pantrel::store {

ReadTransaction::ReadTransaction(const QString& path, const std::atomic_bool* cancelled)
    : m_db(std::make_unique<Database>(path, Database::Mode::ReadOnly)), m_cancelled(cancelled)
{
    // One pass over the data: a small page cache.
    m_db->exec(QStringLiteral("PRAGMA cache_size = -2048"));
    registerStoreFunctions(*m_db, [this] { return m_owner; });
    m_db->exec(QStringLiteral("BEGIN"));
    auto st = m_db->prepare(QStringLiteral("SELECT appOwnerId FROM store_config"));
    if (st->step())
        m_owner = idToBytes(st->text(0)).value_or(QByteArray());
}

ReadTransaction::~ReadTransaction() = default;

ChangeMarker ReadTransaction::changes()
{
    TimestampSet set(*m_db, m_owner);
    ChangeMarker marker;
    marker.count = set.count();
    const Fingerprint fp = set.fingerprint(0, marker.count);
    marker.fingerprint = QByteArray(reinterpret_cast<const char*>(fp.data()), qsizetype(fp.size()));
    return marker;
}

void ReadTransaction::forEachRow(const QString& sql,
                                 const std::function<bool(const QStringList&)>& begin,
                                 const std::function<bool(const Row&)>& row)
{
    const auto check = checkReadOnlyQuery(sql);
    if (!check)
        throw StoreException(check.error());
    if (m_cancelled)
        // A long query spends most of its time before its first row: SQLite checks now and
        // then whether to give up.
        sqlite3_progress_handler(
            m_db->handle(), 10000,
            [](void* flag) { return static_cast<const std::atomic_bool*>(flag)->load() ? 1 : 0; },
            const_cast<std::atomic_bool*>(m_cancelled));
    auto st = m_db->prepare(sql);
    QStringList columns;
    for (int i = 0; i < st->columnCount(); ++i)
        columns << st->columnName(i);
    if (!begin(columns))
        return;
    Row values(std::size_t(columns.size()));
    while (st->step()) {
        for (int i = 0; i < int(columns.size()); ++i)
            values[std::size_t(i)] = st->value(i);
        if (!row(values))
            return;
    }
}

bool Store::readOnOwnConnection(const QString& databaseFolder, const std::atomic_bool* cancelled,
                                const std::function<void(ReadTransaction&)>& fn)
{
    const QString path = QDir(databaseFolder).filePath(kDatabaseFileName);
    if (!QFile::exists(path))
        return false;
    ReadTransaction transaction(path, cancelled);
    if (transaction.m_owner.isEmpty())
        return false;
    fn(transaction);
    return true;
}

} // namespace pantrel::store
