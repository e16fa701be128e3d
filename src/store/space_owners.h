#pragma once
// The shared spaces a device holds beside its own owner. Each is one more owner, derived from
// a secret of its own, whose rows live in the same tables and sync through the same relay.
// The person's `spaces` rows list them, each secret sealed under a key derived from the
// person's encryption key, so the database alone opens none of them and the person's other
// devices, which hold the same keys, open them all.
#include "store/owner.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace pantrel::store {

class Database;

namespace space_state {
inline const QString active = QStringLiteral("active");
// Joined from an invite that the space has not yet confirmed as unused.
inline const QString joining = QStringLiteral("joining");
// Another member removed this person: the rows stay, nothing new can be read.
inline const QString removed = QStringLiteral("removed");
// This person left, or the space moved to a new secret: its rows are gone from the device.
inline const QString left = QStringLiteral("left");
inline const QString moved = QStringLiteral("moved");
// The invite was refused once the space could be read (already used, withdrawn).
inline const QString refused = QStringLiteral("refused");
} // namespace space_state

struct SpaceOwner {
    Owner owner;  // id, keys (no phrase is shown for a space)
    QString name; // as the person's row names it
    QString state;
    QByteArray secret; // 32 bytes

    // Rows kept in the tables and changes merged into them.
    bool keepsRows() const
    {
        return state == space_state::active || state == space_state::joining ||
               state == space_state::removed;
    }
    // Synced with the relay: every state but a refused join (the history of a space left or
    // moved still carries the last changes written to it).
    bool syncs() const { return state != space_state::refused; }
};

// Seals a space's secret for the person's `spaces` row (Base64url text), and opens it.
QString sealSpaceSecret(const Owner& person, const QByteArray& secret);
std::optional<QByteArray> openSpaceSecret(const Owner& person, const QString& sealed);

// The spaces of the person's rows (not deleted) whose secrets open, in creation order.
std::vector<SpaceOwner> readSpaceOwners(Database& db, const Owner& person);

} // namespace pantrel::store
