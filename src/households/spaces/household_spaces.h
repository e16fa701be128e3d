#pragma once
// The person's shared spaces: create, invite, join, leave, remove a member, and following
// what sync brings (a join confirmed or refused once the space could be read, a move to a new
// secret after a removal, this person's own removal). Works on a started StoreWorker, on its
// thread: the command line calls it directly, the application through Store::runOnWorker.
//
// A removal re-keys the space: a new secret, the live rows carried over under it, the new
// secret sealed to each remaining member's public key and left in the old space, which the
// remaining members' devices follow by themselves; the removed member keeps what they had but
// never learns the new secret.
#include "households/engine/invite_link.h"
#include "households/engine/member_keys.h"
#include "store/sqlite/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pantrel::store {
class StoreWorker;
}

namespace pantrel::households {

namespace member_status {
inline const QString member = QStringLiteral("member");
inline const QString left = QStringLiteral("left");
inline const QString removed = QStringLiteral("removed");
} // namespace member_status

struct SpaceMember {
    QString id;
    QString displayName;
    QString status;
    bool isMe = false;
};

struct SpaceInfo {
    QString id;
    QString name;
    QString state;   // store/space_owners.h space_state
    QString problem; // why it cannot follow the space any more (translated), or empty
    QString inviterName;
    QString myName;
    std::vector<SpaceMember> members; // current members first, then by name
};

class HouseholdSpaces {
public:
    using Clock = std::function<QDateTime()>;
    // `now` tells the time for invites (UTC); the wall clock when empty.
    explicit HouseholdSpaces(store::StoreWorker& worker, Clock now = {});

    MemberKeys keys() const { return m_keys; }

    // A new space with this person as its first member; its id.
    store::Result<QString> create(const QString& name, const QString& memberName);
    // A link that lets one more person join (once), valid for `expiresHours` when given.
    store::Result<QString> invite(const QString& spaceId, std::optional<int> expiresHours);
    // Joins the space a link or scanned text holds: refused at once when malformed, damaged,
    // expired, already used on this device, or for a space already held; otherwise the space
    // is held as joining until its first sync confirms the invite (settle).
    store::Result<SpaceInfo> join(const QString& text, const QString& memberName);
    store::Result<bool> leave(const QString& spaceId);
    // Removes a member and re-keys the space; the new space's id.
    store::Result<QString> remove(const QString& spaceId, const QString& memberId);
    // Drops a space this device can no longer follow (refused, left, removed, moved) from the
    // list; a removed member's rows go with it.
    store::Result<bool> dismiss(const QString& spaceId);

    std::vector<SpaceInfo> list() const;
    std::optional<SpaceInfo> find(const QString& spaceId) const;

    // Follows what sync brought. `synced` names the spaces (16 id bytes) whose sync round
    // completed since the last call: only then is a missing invite known to be missing.
    // True when something changed.
    bool settle(const QSet<QByteArray>& synced);

private:
    struct PersonRow;
    std::vector<PersonRow> personRows() const;
    std::optional<PersonRow> personRow(const QString& spaceId) const;
    std::vector<SpaceMember> members(const QString& spaceId) const;
    QDateTime now() const;
    bool followRekey(const PersonRow& row);
    bool confirmJoin(const PersonRow& row);
    void refuse(const PersonRow& row, const QString& problem);

    store::StoreWorker& m_worker;
    Clock m_now;
    MemberKeys m_keys;
};

} // namespace pantrel::households
