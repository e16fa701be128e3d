/*
 * Takes shared spaces through their states as rows in the store. The person's own owner holds a
 * row for each space with its sealed secret and state; member, invite and key rows belong to the
 * space's own owner, derived from that secret. create and join start a row as active or joining;
 * settle, called after a sync, confirms or refuses the joining ones and follows the key rows that
 * remove leaves on another device. Operations check first, then hand their changes to
 * StoreWorker::mutate. The member id derived from the person's keys is also the id of their member
 * row, which is how a device finds itself.
 */
#include "households/spaces/household_spaces.h"

#include "store/ids.h"
#include "store/schema.h"
#include "store/space_owners.h"
#include "store/sqlite/database.h"
#include "store/store_worker.h"

#include <QCoreApplication>
#include <algorithm>
#include <sodium.h>

namespace pantrel::households {

using store::Change;
using store::StoreError;
using store::StoreException;
using store::Value;
using store::Values;
namespace space_state = store::space_state;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Household", text);
}

// For conditions of the space or the input. join reports a refused link as InviteRefused instead,
// so a caller can tell the two apart.
StoreError problem(const QString& message)
{
    return StoreError{QStringLiteral("HouseholdError"), message};
}

// What stays in a space that moves to a new secret: its invites and key deliveries.
const QSet<QString> kLeftBehind{QStringLiteral("spaceKeys"), QStringLiteral("spaceInvites")};

// Shared by join, which judges from this device's own row, and confirmJoin, which judges from the
// synced invite.
QString alreadyUsed()
{
    return tr("This invite has already been used. Ask for a new one.");
}

QString noLongerValid()
{
    return tr("This invite is no longer valid. Ask for a new one.");
}

QString youWereRemoved()
{
    return tr("You were removed from this space.");
}

QByteArray randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    randombytes_buf(out.data(), size_t(out.size()));
    return out;
}

// Without padding, 16 bytes become 22 characters and 32 bytes become 43.
constexpr auto kBase64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString base64url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(kBase64url));
}

// These options do not ask Qt to abort on bad characters, so it skips them. The length of the
// result has to be checked by whoever uses it, as sealTo does for public keys.
QByteArray fromBase64url(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), kBase64url);
    return decoded ? *decoded : QByteArray();
}

// An id that does not parse gives empty bytes instead of an error; the callers' checks of the
// looked-up space and row have to catch it.
QByteArray idBytes(const QString& id)
{
    return store::idToBytes(id).value_or(QByteArray());
}

Value text(const QString& s)
{
    return Value(s);
}

// The trimmed name a space or member is shown with; empty when unusable.
QString cleanName(const QString& name)
{
    // Inner runs of whitespace shrink to one space before the length is measured, so "  Anna
    // Berg " counts as 9. Too long and blank both come back empty, which gives callers a single
    // test. Their messages spell out 200 characters and must be kept in step with the constant.
    const QString trimmed = name.simplified();
    return trimmed.size() > kMaxInviteNameLength ? QString() : trimmed;
}

} // namespace

// Filled by position in personRows, so the order of the fields matters. The secret is not among
// them: its opened form comes from the worker's space().
struct HouseholdSpaces::PersonRow {
    QString id;
    QByteArray idBytes;
    QString name, state, memberName, inviteId, inviterName, problem;
};

// The keys are derived once, from the owner the worker has at this moment, so the worker must be
// started by then. It is held by reference and must outlive this object.
HouseholdSpaces::HouseholdSpaces(store::StoreWorker& worker, Clock now)
    : m_worker(worker), m_now(std::move(now)), m_keys(memberKeysFrom(worker.owner().encryptionKey))
{
}

QDateTime HouseholdSpaces::now() const
{
    return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

namespace {

// Builds a checked change without writing it; a value the schema rejects throws StoreException,
// which guarded or settle catches.
Change insertChange(store::StoreWorker& worker, const QString& table, const QString& id,
                    const Values& values, const QByteArray& owner)
{
    auto change = store::validateInsert(worker.schema(), table, values);
    if (!change)
        throw StoreException(change.error());
    // An empty id leaves the change as validateInsert made it, which is how remove adds its key
    // rows.
    if (!id.isEmpty())
        change.value().id = id;
    // ownerId is filled in only for rows of a space; a change without it is meant for the person's
    // own rows.
    if (owner != worker.owner().idBytes)
        change.value().ownerId = owner;
    return change.value();
}

// Takes the values by copy because the id goes in front of them: the validator expects it as one
// of the columns. Columns that are not passed are not part of the change.
Change updateChange(store::StoreWorker& worker, const QString& table, const QString& id,
                    Values values, const QByteArray& owner)
{
    values.insert(values.begin(), {QStringLiteral("id"), Value(id)});
    auto change = store::validateUpdate(worker.schema(), table, values);
    if (!change)
        throw StoreException(change.error());
    if (owner != worker.owner().idBytes)
        change.value().ownerId = owner;
    return change.value();
}

// Lets an operation throw from any helper and still return a Result. Exceptions other than
// StoreException pass through. T is named at each call, since it cannot be deduced from a lambda.
template <class T> store::Result<T> guarded(const std::function<T()>& fn)
{
    try {
        return fn();
    } catch (const StoreException& e) {
        return e.error();
    }
}

} // namespace

// Returns rows in every state, including left and moved, so callers must look at the state
// themselves.
std::vector<HouseholdSpaces::PersonRow> HouseholdSpaces::personRows() const
{
    std::vector<PersonRow> rows;
    // IS NOT 1 also keeps rows whose isDeleted is null, which <> 1 would drop. The id settles the
    // order of spaces created at the same time.
    auto st = m_worker.database().prepare(QStringLiteral(
        "SELECT id, name, state, memberName, inviteId, inviterName, problem FROM spaces "
        "WHERE ownerId = ?1 AND isDeleted IS NOT 1 ORDER BY createdAt, id"));
    st->bind(1, m_worker.owner().id);
    while (st->step()) {
        PersonRow row{st->text(0), idBytes(st->text(0)), st->text(1), st->text(2),
                      st->text(3), st->text(4),          st->text(5), st->text(6)};
        // A row without a state counts as active, so no caller has to handle an empty one.
        if (row.state.isEmpty())
            row.state = space_state::active;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Searches personRows rather than running its own query, so the filter on deleted rows and the
// default state hold here too. A dismissed space is therefore not found.
std::optional<HouseholdSpaces::PersonRow> HouseholdSpaces::personRow(const QString& spaceId) const
{
    for (PersonRow& row : personRows())
        if (row.id == spaceId)
            return std::move(row);
    return std::nullopt;
}

// Includes people who left or were removed, so a caller that needs current members must check the
// status. leave, confirmJoin and settle rely on finding this person's row whatever its status.
std::vector<SpaceMember> HouseholdSpaces::members(const QString& spaceId) const
{
    std::vector<SpaceMember> out;
    auto st = m_worker.database().prepare(
        QStringLiteral("SELECT id, displayName, status FROM spaceMembers WHERE ownerId = ?1 "
                       "AND isDeleted IS NOT 1"));
    // A space's id is the owner of its member rows.
    st->bind(1, spaceId);
    while (st->step())
        out.push_back({st->text(0), st->text(1), st->text(2), st->text(0) == m_keys.memberId});
    // People with equal names are ordered by id, so the order stays the same from call to call.
    std::sort(out.begin(), out.end(), [](const SpaceMember& a, const SpaceMember& b) {
        const bool am = a.status == member_status::member, bm = b.status == member_status::member;
        if (am != bm)
            return am;
        const int byName = QString::localeAwareCompare(a.displayName, b.displayName);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
    return out;
}

std::vector<SpaceInfo> HouseholdSpaces::list() const
{
    std::vector<SpaceInfo> out;
    for (const PersonRow& row : personRows()) {
        if (row.state == space_state::moved) // its successor stands for it
            continue;
        SpaceInfo info{row.id,          row.name,       row.state, row.problem,
                       row.inviterName, row.memberName, {}};
        // Members are read only while the worker holds the space and keeps its rows; otherwise the
        // list stays empty and the space is still shown with its state and problem.
        if (const store::SpaceOwner* space = m_worker.space(row.idBytes);
            space && space->keepsRows())
            info.members = members(row.id);
        out.push_back(std::move(info));
    }
    return out;
}

// Goes through list, so a moved space is not found here although personRow still finds it.
std::optional<SpaceInfo> HouseholdSpaces::find(const QString& spaceId) const
{
    for (SpaceInfo& info : list())
        if (info.id == spaceId)
            return std::move(info);
    return std::nullopt;
}

store::Result<QString> HouseholdSpaces::create(const QString& name, const QString& memberName)
{
    return guarded<QString>([&] {
        const QString spaceName = cleanName(name);
        const QString me = cleanName(memberName);
        if (spaceName.isEmpty())
            throw StoreException(problem(tr("Give the space a name of up to 200 characters.")));
        if (me.isEmpty())
            throw StoreException(problem(tr("Give your name of up to 200 characters.")));
        // The secret is all there is to a space: its owner and its id are derived from it, so
        // whoever holds the secret arrives at the same space.
        const QByteArray secret = randomBytes(32);
        const store::Owner space = store::deriveOwner(secret);
        const store::Owner& person = m_worker.owner();
        // One batch for two owners: the person's row keeps the secret sealed for their own
        // devices, the space's row makes them its first member. Using the member id as row id
        // gives a person one member row however many devices they have.
        m_worker.mutate({
            insertChange(m_worker, QStringLiteral("spaces"), space.id,
                         {{QStringLiteral("name"), text(spaceName)},
                          {QStringLiteral("secret"), text(store::sealSpaceSecret(person, secret))},
                          {QStringLiteral("state"), text(space_state::active)},
                          {QStringLiteral("memberName"), text(me)}},
                         person.idBytes),
            insertChange(m_worker, QStringLiteral("spaceMembers"), m_keys.memberId,
                         {{QStringLiteral("displayName"), text(me)},
                          {QStringLiteral("publicKey"), text(base64url(m_keys.publicKey))},
                          {QStringLiteral("status"), text(member_status::member)}},
                         space.idBytes),
        });
        return space.id;
    });
}

store::Result<QString> HouseholdSpaces::invite(const QString& spaceId,
                                               std::optional<int> expiresHours)
{
    return guarded<QString>([&] {
        const store::SpaceOwner* space = m_worker.space(idBytes(spaceId));
        const auto row = personRow(spaceId);
        if (!space || !row || space->state != space_state::active)
            throw StoreException(problem(tr("This device is not a member of that space.")));
        // The upper bound is 24 * 366 = 8784 hours, so a leap year fits.
        if (expiresHours && (*expiresHours < 1 || *expiresHours > 24 * 366))
            throw StoreException(problem(tr("An invite lasts from 1 hour to 1 year.")));
        Invite invite;
        invite.spaceSecret = space->secret;
        invite.inviteId = randomBytes(16);
        invite.spaceName = row->name;
        invite.inviterName = row->memberName;
        invite.inviterMemberId = m_keys.memberId;
        if (expiresHours) {
            // Drops the milliseconds, because the row stores the time as Qt::ISODate text without
            // them. At 12:00:00.750 a one-hour invite expires at 13:00:00 in both the invite and
            // the row.
            const QDateTime t = now().addSecs(qint64(*expiresHours) * 3600);
            invite.expires = QDateTime::fromSecsSinceEpoch(t.toSecsSinceEpoch(), Qt::UTC);
        }
        // Made before anything is written, so a space that gives no link leaves no invite row
        // behind.
        const QString link = inviteLink(invite);
        if (link.isEmpty())
            throw StoreException(problem(tr("This space cannot be shared by a link.")));
        Values values{{QStringLiteral("createdBy"), text(m_keys.memberId)}};
        if (invite.expires.isValid())
            values.emplace_back(QStringLiteral("expires"),
                                text(invite.expires.toString(Qt::ISODate)));
        // The row is what limits the link to one use: confirmJoin looks it up by this id and fills
        // in usedBy. Without an expires value the invite has no time limit.
        m_worker.mutate({insertChange(m_worker, QStringLiteral("spaceInvites"),
                                      base64url(invite.inviteId), values, space->owner.idBytes)});
        return link;
    });
}

store::Result<SpaceInfo> HouseholdSpaces::join(const QString& link, const QString& memberName)
{
    return guarded<SpaceInfo>([&] {
        const auto read = readInvite(link, now());
        if (const auto* refusal = std::get_if<InviteRefusal>(&read))
            throw StoreException(StoreError{QStringLiteral("InviteRefused"), refusal->message});
        const Invite& invite = std::get<Invite>(read);
        const QString me = cleanName(memberName);
        if (me.isEmpty())
            throw StoreException(problem(tr("Give your name of up to 200 characters.")));
        // The link's secret leads to the same id as on the inviter's device, so a row held from an
        // earlier membership is found below.
        const store::Owner space = store::deriveOwner(invite.spaceSecret);
        const QString inviteId = base64url(invite.inviteId);
        const store::Owner& person = m_worker.owner();
        // The null values matter when an old row is updated: they clear an earlier inviter or
        // problem that would otherwise stay.
        Values values{
            {QStringLiteral("name"), text(invite.spaceName)},
            {QStringLiteral("secret"), text(store::sealSpaceSecret(person, invite.spaceSecret))},
            {QStringLiteral("state"), text(space_state::joining)},
            {QStringLiteral("memberName"), text(me)},
            {QStringLiteral("inviteId"), text(inviteId)},
            {QStringLiteral("inviterName"),
             invite.inviterName.isEmpty() ? Value() : text(invite.inviterName)},
            {QStringLiteral("problem"), Value()},
        };
        if (const auto held = personRow(space.id)) {
            if (held->state == space_state::active || held->state == space_state::joining)
                throw StoreException(StoreError{QStringLiteral("InviteRefused"),
                                                tr("You are already in this space.")});
            // The old row remembers the invite it came from. After leaving, the same link is
            // refused here without waiting for a sync, while a link with another invite id goes on
            // to rejoin.
            if (held->inviteId == inviteId)
                throw StoreException(StoreError{QStringLiteral("InviteRefused"), alreadyUsed()});
            // Invited again after leaving: what the device kept of the space goes, and its
            // first sync brings the space back whole.
            m_worker.forgetSpaceData(space.idBytes);
            m_worker.mutate({updateChange(m_worker, QStringLiteral("spaces"), space.id, values,
                                          person.idBytes)});
        } else {
            // A new row has nothing to clear, so the nulls are taken out before the insert.
            values.erase(std::remove_if(values.begin(), values.end(),
                                        [](const auto& kv) { return store::isNull(kv.second); }),
                         values.end());
            m_worker.mutate({insertChange(m_worker, QStringLiteral("spaces"), space.id, values,
                                          person.idBytes)});
        }
        // The member list stays empty: nobody is known until the space has synced. This person's
        // own member row is written by confirmJoin, not here.
        SpaceInfo info;
        info.id = space.id;
        info.name = invite.spaceName;
        info.state = space_state::joining;
        info.inviterName = invite.inviterName;
        info.myName = me;
        return info;
    });
}

store::Result<bool> HouseholdSpaces::leave(const QString& spaceId)
{
    return guarded<bool>([&] {
        const auto row = personRow(spaceId);
        if (!row)
            throw StoreException(problem(tr("This device is not a member of that space.")));
        std::vector<Change> changes;
        const auto all = members(spaceId);
        const bool listed =
            std::any_of(all.begin(), all.end(), [](const SpaceMember& m) { return m.isMe; });
        // The member row is touched only if this device has it, as a joining space may not yet.
        // Someone already removed keeps that status instead of appearing to have left.
        if (listed && row->state != space_state::removed)
            changes.push_back(updateChange(
                m_worker, QStringLiteral("spaceMembers"), m_keys.memberId,
                {{QStringLiteral("status"), text(member_status::left)}}, row->idBytes));
        // The person's row stays, marked left, so join can still compare its invite id with a new
        // link.
        changes.push_back(updateChange(m_worker, QStringLiteral("spaces"), spaceId,
                                       {{QStringLiteral("state"), text(space_state::left)}},
                                       m_worker.owner().idBytes));
        m_worker.mutate(changes);
        return true;
    });
}

store::Result<QString> HouseholdSpaces::remove(const QString& spaceId, const QString& memberId)
{
    return guarded<QString>([&] {
        const store::SpaceOwner* space = m_worker.space(idBytes(spaceId));
        const auto row = personRow(spaceId);
        if (!space || !row || space->state != space_state::active)
            throw StoreException(problem(tr("This device is not a member of that space.")));
        if (memberId == m_keys.memberId)
            throw StoreException(problem(tr("To go, leave the space instead.")));
        const auto all = members(spaceId);
        const auto gone = std::find_if(all.begin(), all.end(), [&](const SpaceMember& m) {
            return m.id == memberId && m.status == member_status::member;
        });
        // Someone who already left or was removed ends here too, so no needless re-key takes
        // place.
        if (gone == all.end())
            throw StoreException(problem(tr("That person is not a member of this space.")));

        // A copy, so nothing below depends on the worker's space pointer while mutate adds and
        // changes spaces.
        const QByteArray oldOwner = space->owner.idBytes;
        const QByteArray secret = randomBytes(32);
        const store::Owner next = store::deriveOwner(secret);
        const store::Owner& person = m_worker.owner();
        // The new space first, so its session exists before its rows are written.
        m_worker.mutate(
            {insertChange(m_worker, QStringLiteral("spaces"), next.id,
                          {{QStringLiteral("name"), text(row->name)},
                           {QStringLiteral("secret"), text(store::sealSpaceSecret(person, secret))},
                           {QStringLiteral("state"), text(space_state::active)},
                           {QStringLiteral("memberName"), text(row->memberName)}},
                          person.idBytes)});
        // Invites stay behind, so links to the old space do not open the new one; key rows stay
        // because they are addressed to readers of the old space.
        m_worker.carryOver(oldOwner, next.idBytes, kLeftBehind);

        std::vector<Change> changes;
        const Values removed{{QStringLiteral("status"), text(member_status::removed)}};
        // The member row was carried over with its old status, so it is marked in both spaces: in
        // the new one for those who stay, in the old one so that settle on the removed person's
        // device can tell them.
        changes.push_back(updateChange(m_worker, QStringLiteral("spaceMembers"), memberId, removed,
                                       next.idBytes));
        changes.push_back(
            updateChange(m_worker, QStringLiteral("spaceMembers"), memberId, removed, oldOwner));
        // The new secret for everyone who stays, readable only with their own keys.
        auto st = m_worker.database().prepare(
            QStringLiteral("SELECT id, publicKey FROM spaceMembers WHERE ownerId = ?1 AND "
                           "isDeleted IS NOT 1 AND status = ?2 AND id <> ?3"));
        // Nothing in changes is written yet, so the removed person still reads as a member and
        // must be excluded by id. This person's own row is included on purpose: their other
        // devices follow the move through it.
        st->bind(1, spaceId).bind(2, member_status::member).bind(3, memberId);
        while (st->step()) {
            // Empty when the stored public key is not 32 bytes once decoded; that row is passed
            // over so the others still get their keys.
            const QByteArray sealed = sealTo(fromBase64url(st->text(1)), secret);
            if (sealed.isEmpty())
                continue;
            // Written under the old owner, the only space the others can read so far. newSpaceId
            // lets followRekey check the secret it opens.
            changes.push_back(insertChange(m_worker, QStringLiteral("spaceKeys"), QString(),
                                           {{QStringLiteral("memberId"), text(st->text(0))},
                                            {QStringLiteral("newSpaceId"), text(next.id)},
                                            {QStringLiteral("secret"), text(base64url(sealed))},
                                            {QStringLiteral("spaceName"), text(row->name)}},
                                           oldOwner));
        }
        changes.push_back(updateChange(m_worker, QStringLiteral("spaces"), spaceId,
                                       {{QStringLiteral("state"), text(space_state::moved)}},
                                       person.idBytes));
        // The removal, the keys and the moved state go in one batch, so the old space is not
        // marked moved without the keys that lead onward.
        m_worker.mutate(changes);
        return next.id;
    });
}

store::Result<bool> HouseholdSpaces::dismiss(const QString& spaceId)
{
    return guarded<bool>([&] {
        const auto row = personRow(spaceId);
        if (!row)
            throw StoreException(problem(tr("This device is not a member of that space.")));
        if (row->state == space_state::active || row->state == space_state::joining)
            throw StoreException(problem(tr("Leave the space first.")));
        // A soft delete: the row remains with isDeleted set, and personRows no longer returns it.
        Change deleted =
            updateChange(m_worker, QStringLiteral("spaces"), spaceId,
                         {{QStringLiteral("isDeleted"), Value(1.0)}}, m_worker.owner().idBytes);
        m_worker.mutate({deleted});
        // For left and moved spaces only the list entry goes; their data is not dropped here.
        if (row->state == space_state::removed || row->state == space_state::refused)
            m_worker.forgetSpaceData(row->idBytes);
        return true;
    });
}

// Tries the key rows for this person from newest to oldest and takes the first that opens and
// checks out. False when there is none, which tells settle to go on with the space as it is.
bool HouseholdSpaces::followRekey(const PersonRow& row)
{
    auto st = m_worker.database().prepare(
        QStringLiteral("SELECT secret, newSpaceId, spaceName FROM spaceKeys WHERE ownerId = ?1 "
                       "AND memberId = ?2 AND isDeleted IS NOT 1 ORDER BY createdAt DESC, id"));
    st->bind(1, row.id).bind(2, m_keys.memberId);
    while (st->step()) {
        const auto secret = openSealed(m_keys, fromBase64url(st->text(0)));
        if (!secret || secret->size() != 32)
            continue;
        const store::Owner next = store::deriveOwner(*secret);
        // The id derived from the secret must be the one the row announces; otherwise the row is
        // skipped and an older one is tried.
        if (next.id != st->text(1))
            continue;
        const QString name = st->text(2).isEmpty() ? row.name : st->text(2);
        // Ends the read before the store is written. The name and secret are already copied, and
        // the loop returns below without stepping again.
        st.reset();
        const store::Owner& person = m_worker.owner();
        // The row may exist already, for instance when another device of this person followed
        // first and it synced; then only the carry-over and the moved mark remain to be done.
        if (!personRow(next.id))
            m_worker.mutate({insertChange(
                m_worker, QStringLiteral("spaces"), next.id,
                {{QStringLiteral("name"), text(name)},
                 {QStringLiteral("secret"), text(store::sealSpaceSecret(person, *secret))},
                 {QStringLiteral("state"), text(space_state::active)},
                 {QStringLiteral("memberName"),
                  text(row.memberName.isEmpty() ? name : row.memberName)}},
                person.idBytes)});
        // What this device wrote to the old space, the one who moved it may not have seen
        // (written offline): it follows with its own timestamps.
        m_worker.carryOver(row.idBytes, next.idBytes, kLeftBehind, true);
        // Comes last because settle skips moved spaces: if the carry-over throws, the row keeps
        // its state and the next settle tries again.
        m_worker.mutate(
            {updateChange(m_worker, QStringLiteral("spaces"), row.id,
                          {{QStringLiteral("state"), text(space_state::moved)}}, person.idBytes)});
        return true;
    }
    return false;
}

// The row outlives the data, so list can show the reason and join can recognise the spent invite.
void HouseholdSpaces::refuse(const PersonRow& row, const QString& why)
{
    m_worker.mutate({updateChange(m_worker, QStringLiteral("spaces"), row.id,
                                  {{QStringLiteral("state"), text(space_state::refused)},
                                   {QStringLiteral("problem"), text(why)}},
                                  m_worker.owner().idBytes)});
    m_worker.forgetSpaceData(row.idBytes);
}

// Decides a joining space from its synced rows. Every path that returns leaves it active or
// refused, hence true each time.
bool HouseholdSpaces::confirmJoin(const PersonRow& row)
{
    store::Database& db = m_worker.database();
    auto firstValue = [&](const QString& sql, const QString& a, const QString& b = {}) {
        auto st = db.prepare(sql);
        st->bind(1, a);
        if (!b.isNull())
            st->bind(2, b);
        return st->step() ? st->value(0) : Value();
    };
    // A space that moved to a new secret takes nobody in under the old one.
    if (!store::isNull(firstValue(QStringLiteral("SELECT 1 FROM spaceKeys WHERE ownerId = ?1 AND "
                                                 "isDeleted IS NOT 1 LIMIT 1"),
                                  row.id))) {
        refuse(row, noLongerValid());
        return true;
    }
    auto invite = db.prepare(QStringLiteral("SELECT expires, usedBy FROM spaceInvites WHERE "
                                            "ownerId = ?1 AND id = ?2 AND isDeleted IS NOT 1"));
    invite->bind(1, row.id).bind(2, row.inviteId);
    if (!invite->step()) {
        refuse(row, noLongerValid());
        return true;
    }
    // Copied out so the statement can be closed before other queries and writes run.
    const QString expires = invite->text(0);
    const QString usedBy = invite->text(1);
    invite.reset();
    const auto all = members(row.id);
    const auto mine =
        std::find_if(all.begin(), all.end(), [](const SpaceMember& m) { return m.isMe; });
    // An invite this person used already stands only while they are still a member (a
    // second device of theirs); a new invite takes back someone who left or was removed.
    const bool stillMember = mine != all.end() && mine->status == member_status::member;
    if (!usedBy.isEmpty() && (usedBy != m_keys.memberId || !stillMember)) {
        refuse(row, alreadyUsed());
        return true;
    }
    // The time limit applies only to the first use, so a second device of a member may still join
    // after it. The limit itself is already too late: an invite until 13:00:00 is refused at
    // 13:00:00.
    if (usedBy.isEmpty() && !expires.isEmpty()) {
        const QDateTime until = QDateTime::fromString(expires, Qt::ISODate);
        if (until.isValid() && until <= now()) {
            refuse(row, tr("This invite has expired. Ask for a new one."));
            return true;
        }
    }
    std::vector<Change> changes;
    if (usedBy.isEmpty())
        changes.push_back(updateChange(m_worker, QStringLiteral("spaceInvites"), row.inviteId,
                                       {{QStringLiteral("usedBy"), text(m_keys.memberId)}},
                                       row.idBytes));
    // Someone coming back gets their old row updated; its public key can stay, since it derives
    // from the same personal key. A newcomer gets a new row. Someone who is still a member matches
    // neither branch, so the name in the space is left alone.
    if (mine != all.end() && !stillMember)
        changes.push_back(
            updateChange(m_worker, QStringLiteral("spaceMembers"), m_keys.memberId,
                         {{QStringLiteral("displayName"),
                           text(row.memberName.isEmpty() ? row.name : row.memberName)},
                          {QStringLiteral("status"), text(member_status::member)}},
                         row.idBytes));
    else if (mine == all.end())
        changes.push_back(
            insertChange(m_worker, QStringLiteral("spaceMembers"), m_keys.memberId,
                         {{QStringLiteral("displayName"),
                           text(row.memberName.isEmpty() ? row.name : row.memberName)},
                          {QStringLiteral("publicKey"), text(base64url(m_keys.publicKey))},
                          {QStringLiteral("status"), text(member_status::member)}},
                         row.idBytes));
    changes.push_back(updateChange(m_worker, QStringLiteral("spaces"), row.id,
                                   {{QStringLiteral("state"), text(space_state::active)}},
                                   m_worker.owner().idBytes));
    // One batch, so the invite is not spent without the membership it pays for.
    m_worker.mutate(changes);
    return true;
}

bool HouseholdSpaces::settle(const QSet<QByteArray>& synced)
{
    bool changed = false;
    try {
        // Works on a copy of the rows, so writes inside the loop do not disturb it. A space added
        // by followRekey gets its turn at the next call.
        for (const PersonRow& row : personRows()) {
            if (row.state != space_state::active && row.state != space_state::joining)
                continue;
            if (!m_worker.space(row.idBytes))
                continue; // its secret does not open here
            // Must come before confirmJoin, which refuses a space that has key rows: a second
            // device of a member, still joining, follows the move instead.
            if (followRekey(row)) {
                changed = true;
                continue;
            }
            const auto all = members(row.id);
            const auto mine =
                std::find_if(all.begin(), all.end(), [](const SpaceMember& m) { return m.isMe; });
            // Only for active spaces: in a joining one an old removed status is no verdict, as
            // confirmJoin may take the person back with a new invite.
            if (row.state == space_state::active && mine != all.end() &&
                mine->status == member_status::removed) {
                m_worker.mutate(
                    {updateChange(m_worker, QStringLiteral("spaces"), row.id,
                                  {{QStringLiteral("state"), text(space_state::removed)},
                                   {QStringLiteral("problem"), text(youWereRemoved())}},
                                  m_worker.owner().idBytes)});
                changed = true;
                continue;
            }
            // confirmJoin stands left of the || so that it runs even when changed is already true.
            if (row.state == space_state::joining && synced.contains(row.idBytes))
                changed = confirmJoin(row) || changed;
        }
    } catch (const StoreException& e) {
        // An error ends this round, and the remaining spaces wait for the next call. What earlier
        // spaces changed is still reported through the return value.
        m_worker.reportError(e.error());
    }
    return changed;
}

} // namespace pantrel::households
