#pragma once
// Household invite links: everything a new member needs to join a space, carried in the
// fragment of a link ("<product address>/join#invite=<payload>") so it never reaches a
// server, and read back from whatever a scanned QR code or a paste holds.
//
// The payload is Base64url without padding of these bytes (integers big-endian):
//    1  version, 1
//   32  space secret (the space's owner derives from it)
//   16  invite id
//    8  expiry in Unix seconds, signed; 0 = never expires
//   16  inviter member id; all zeros = none
//    2  length n of the space name, then n bytes of UTF-8
//    2  length m of the inviter's name, then m bytes of UTF-8
//   16  tag: BLAKE2b with a 16-byte output over every byte before it, keyed with
//       crypto_kdf_derive_from_key(subkey 1, context "invitetg") of the space secret
// The tag catches any changed, missing or added byte, so a mistyped or cut link is refused
// instead of joining with a wrong name or expiry.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <variant>

namespace pantrel::households {

struct Invite {
    QByteArray spaceSecret;  // 32 bytes
    QByteArray inviteId;     // 16 random bytes: the space records it so a link is used once
    QString spaceName;       // 1..200 UTF-16 units after trimming
    QString inviterName;     // 0..200 after trimming
    QString inviterMemberId; // 22-character Base64url of 16 bytes; may be empty
    QDateTime expires;       // UTC, whole seconds; invalid = never expires

    friend bool operator==(const Invite&, const Invite&) = default;
};

inline constexpr qsizetype kMaxInviteNameLength = 200;

// The product's web address that invite links start with (the build-time setting
// PANTREL_SYNC_LINK_BASE, as for sync links), without a trailing "/".
QString inviteLinkBase();

// "<base>/join#invite=" + the payload. The names are written trimmed and the expiry in whole
// seconds. Empty when the invite cannot be carried: a secret or invite id of the wrong
// size, a name out of range, an inviter member id that is not one, an expiry before 1970 or
// after 9999.
QString inviteLink(const Invite& invite, const QString& base = inviteLinkBase());

enum class InviteProblem { NotAnInvite, Damaged, Expired };
struct InviteRefusal {
    InviteProblem problem;
    QString message; // translated, for the person who scanned or pasted the link
};

// The invite a text holds; the first rule that applies decides:
//  - the first "#invite=" or "?invite=": the Base64url characters that follow it (so the
//    query form ends at "&" and a link may sit inside a sentence);
//  - otherwise the text without its surrounding blanks, taken as a bare payload when it is
//    only Base64url, decodes to at least a minimal payload and starts with a known version.
// A payload found that way that does not decode canonically, has an unknown version, sizes
// out of range, invalid UTF-8 or a wrong tag is Damaged; a valid one whose expiry is at or
// before `now` is Expired. Anything else is NotAnInvite.
std::variant<Invite, InviteRefusal> readInvite(const QString& text, const QDateTime& now);

} // namespace pantrel::households
