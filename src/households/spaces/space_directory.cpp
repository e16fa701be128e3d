/*
 * Keeps a live list of the person's spaces by running one store query and turning its rows into
 * entries. The constructor creates the query, subscribes to it and loads it; the subscription and
 * the load's callback both end in reload, which builds a new list, swaps it in and emits changed.
 * The lookups and the lists for QML read only that stored list, so they find nothing until the
 * first reload.
 */
#include "households/spaces/space_directory.h"

#include "households/engine/member_keys.h"
#include "store/space_owners.h"
#include "store/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QVariantMap>

namespace pantrel::households {

namespace {

// Moved spaces are left out: their successor stands for them.
const QString kSpacesSql = QStringLiteral(
    "SELECT s.id, s.name, s.state, s.problem, (SELECT json_group_array(displayName) FROM "
    "  (SELECT m.displayName FROM spaceMembers m WHERE m.ownerId = s.id AND m.status = 'member' "
    "  AND m.isDeleted IS NOT 1 AND m.displayName IS NOT NULL ORDER BY m.displayName, m.id)) "
    "FROM spaces s WHERE s.ownerId = row_id_text(store_owner()) AND s.isDeleted IS NOT 1 "
    "AND s.name IS NOT NULL AND coalesce(s.state, 'active') <> 'moved' "
    "ORDER BY s.createdAt, s.id");

QString textOf(const store::Value& v)
{
    const QString* s = std::get_if<QString>(&v);
    return s ? *s : QString();
}

} // namespace

bool SpaceEntry::isUsable() const
{
    return state == store::space_state::active;
}

SpaceDirectory::SpaceDirectory(store::Store& store, QObject* parent)
    : QObject(parent), m_store(store)
{
    // Without a query there is no subscription and no reload, so the list stays empty and isLoaded
    // stays false.
    auto key = m_store.createQuery(kSpacesSql);
    if (!key)
        return;
    m_key = key.value();
    m_unsubscribe = m_store.subscribeQuery(m_key, [this] { reload(); });
    // The callback may come after this object is destroyed; the QPointer is then null and nothing
    // is touched.
    m_store.loadQuery(m_key, [self = QPointer<SpaceDirectory>(this)](const store::QueryRows&) {
        if (self)
            self->reload();
    });
}

SpaceDirectory::~SpaceDirectory()
{
    // The subscription captured a bare this, so it has to end here. The function is empty when the
    // query could not be created, and calling it then would throw.
    if (m_unsubscribe)
        m_unsubscribe();
}

void SpaceDirectory::reload()
{
    QList<SpaceEntry> spaces;
    // Columns are read by position and must keep the order of the SELECT: id, name, state,
    // problem, member names.
    for (const store::Row& row : m_store.getQueryRows(m_key).rows) {
        if (row.size() < 5)
            continue;
        SpaceEntry entry;
        entry.id = textOf(row[0]);
        entry.name = textOf(row[1]);
        entry.state = textOf(row[2]);
        // A row without a state counts as active, as the query's coalesce also treats it, so
        // isUsable holds for it.
        if (entry.state.isEmpty())
            entry.state = store::space_state::active;
        entry.problem = textOf(row[3]);
        // The last column is JSON text: ["Ana","Ben"] gives two names and two initials at the same
        // indexes. Text that is not a JSON array gives no members.
        for (const QJsonValue& v : QJsonDocument::fromJson(textOf(row[4]).toUtf8()).array()) {
            entry.memberNames << v.toString();
            entry.initials << memberInitials(v.toString());
        }
        spaces.append(std::move(entry));
    }
    m_spaces = std::move(spaces);
    m_loaded = true;
    emit changed();
}

// The pointer leads into m_spaces and dangles once reload replaces that list, so don't keep it
// across a return to the event loop.
const SpaceEntry* SpaceDirectory::find(const QString& id) const
{
    for (const SpaceEntry& e : m_spaces)
        if (e.id == id)
            return &e;
    return nullptr;
}

QVariantList SpaceDirectory::usableChoices() const
{
    QVariantList out;
    for (const SpaceEntry& e : m_spaces)
        if (e.isUsable())
            out.append(
                QVariantMap{{QStringLiteral("text"), e.name}, {QStringLiteral("value"), e.id}});
    return out;
}

QVariantList SpaceDirectory::spacesAsVariant() const
{
    QVariantList out;
    for (const SpaceEntry& e : m_spaces)
        out.append(QVariantMap{{QStringLiteral("id"), e.id},
                               {QStringLiteral("name"), e.name},
                               {QStringLiteral("state"), e.state},
                               {QStringLiteral("problem"), e.problem},
                               {QStringLiteral("usable"), e.isUsable()},
                               {QStringLiteral("memberNames"), e.memberNames},
                               {QStringLiteral("initials"), e.initials}});
    return out;
}

} // namespace pantrel::households
