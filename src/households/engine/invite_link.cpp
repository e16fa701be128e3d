/*
 * Writes a household invite as a link and reads it back from scanned or pasted text. inviteLink
 * checks the fields, lays them out as bytes, appends a tag and encodes the result. readInvite
 * finds the payload in the text, decodes it, lets parsePayload check layout and tag, and compares
 * the expiry last. Writer and reader share the size constants, nameFits and tagOf, so a change to
 * the layout has to be made on both sides and needs a new version byte.
 */
#include "households/engine/invite_link.h"

#include "households/engine/base64url.h"
#include "households/engine/sodium_ready.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>
#include <array>
#include <optional>
#include <sodium.h>

namespace pantrel::households {

namespace {

constexpr char kVersion = 1;
constexpr qsizetype kSecretSize = 32;
constexpr qsizetype kIdSize = 16;
constexpr qsizetype kTagSize = 16;
// version, secret, invite id, expiry, inviter id, two name lengths.
constexpr qsizetype kFixedSize = 1 + kSecretSize + kIdSize + 8 + kIdSize + 2 + 2;
// A space name has at least one byte.
constexpr qsizetype kMinPayloadSize = kFixedSize + 1 + kTagSize;
// UTF-8 takes at most 3 bytes per UTF-16 unit (4 per surrogate pair).
constexpr qsizetype kMaxNameBytes = 3 * kMaxInviteNameLength;
// 9999-12-31T23:59:59Z: later instants are not dates people set.
constexpr qint64 kLastExpiry = 253402300799;

const QLatin1String kMarkers[] = {QLatin1String("#invite="), QLatin1String("?invite=")};

// The secret must hold 32 bytes, since the key derivation reads that many without asking for the
// size. inviteLink checks this before the call, and parsePayload cuts the secret from a payload of
// sufficient length. The tag key is derived from the secret, so the secret itself is not used
// directly as a hash key.
QByteArray tagOf(const QByteArray& secret, QByteArrayView signedBytes)
{
    ensureSodium();
    std::array<unsigned char, crypto_kdf_KEYBYTES> key{};
    crypto_kdf_derive_from_key(key.data(), key.size(), 1, "invitetg",
                               reinterpret_cast<const unsigned char*>(secret.constData()));
    QByteArray tag(kTagSize, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(tag.data()), size_t(tag.size()),
                       reinterpret_cast<const unsigned char*>(signedBytes.data()),
                       size_t(signedBytes.size()), key.data(), key.size());
    // Wipes the derived key from the stack; sodium_memzero is used because a plain memset before
    // the return could be optimized away.
    sodium_memzero(key.data(), key.size());
    return tag;
}

void appendBigEndian16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void appendBigEndian64(QByteArray& out, qint64 value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    out.append(bytes, 8);
}

// Expects a trimmed name and counts UTF-16 units, so an emoji outside the basic plane takes two of
// the 200. A lone surrogate is refused because toUtf8 would replace it and the name would not read
// back the same.
bool nameFits(const QString& trimmed, qsizetype minLength)
{
    return trimmed.size() >= minLength && trimmed.size() <= kMaxInviteNameLength &&
           trimmed.isValidUtf16();
}

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Keeps a leading byte-order mark: the name reads back exactly as it was written.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

InviteRefusal refusal(InviteProblem problem)
{
    switch (problem) {
    case InviteProblem::NotAnInvite:
        return {problem,
                QCoreApplication::translate("HouseholdInvite", "This is not a household invite.")};
    case InviteProblem::Damaged:
        return {problem, QCoreApplication::translate(
                             "HouseholdInvite", "This invite link is damaged. Ask for a new one.")};
    case InviteProblem::Expired:
        return {problem, QCoreApplication::translate(
                             "HouseholdInvite", "This invite has expired. Ask for a new one.")};
    }
    // Reached only with a value outside the enum; with no default label above, compilers can warn
    // about a new problem that has no message.
    return {problem, QString()};
}

// Reads the bytes of a payload; nullopt for anything that is not exactly what inviteLink
// writes for some invite.
std::optional<Invite> parsePayload(const QByteArray& payload)
{
    // The minimum is 94 bytes: 77 of fixed fields, one byte of space name and 16 of tag. It covers
    // the fixed reads up to the first name length, so bounds checks start in the loop below.
    if (payload.size() < kMinPayloadSize || payload.at(0) != kVersion)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(payload.constData());
    qsizetype at = 1;
    Invite invite;
    invite.spaceSecret = payload.mid(at, kSecretSize);
    at += kSecretSize;
    invite.inviteId = payload.mid(at, kIdSize);
    at += kIdSize;
    const qint64 expiry = qFromBigEndian<qint64>(data + at);
    at += 8;
    const QByteArray inviterId = payload.mid(at, kIdSize);
    at += kIdSize;

    QString names[2];
    for (QString& name : names) {
        if (at + 2 > payload.size())
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint16>(data + at);
        at += 2;
        // The length comes from the payload itself and is checked before slicing, as sliced() must
        // not run past the end. The first limit is 600 bytes, three for each of 200 units.
        if (length > kMaxNameBytes || at + length > payload.size())
            return std::nullopt;
        const auto text = strictUtf8(QByteArrayView(payload).sliced(at, length));
        if (!text)
            return std::nullopt;
        name = text->trimmed();
        at += length;
    }
    // Exactly the tag must remain: one byte more or less after the names is refused.
    if (at + kTagSize != payload.size())
        return std::nullopt;
    if (!nameFits(names[0], 1) || !nameFits(names[1], 0))
        return std::nullopt;
    if (expiry < 0 || expiry > kLastExpiry)
        return std::nullopt;
    // `at` now stands just behind the second name, so the hash covers the version byte through the
    // last name byte, the same range that inviteLink hashed.
    const QByteArray expected = tagOf(invite.spaceSecret, QByteArrayView(payload).first(at));
    if (sodium_memcmp(expected.constData(), payload.constData() + at, size_t(kTagSize)) != 0)
        return std::nullopt;

    invite.spaceName = names[0];
    invite.inviterName = names[1];
    // Sixteen zero bytes stand for "no inviter" and leave the member id empty.
    if (inviterId != QByteArray(kIdSize, '\0'))
        invite.inviterMemberId = toBase64url(inviterId);
    if (expiry != 0)
        invite.expires = QDateTime::fromSecsSinceEpoch(expiry, Qt::UTC);
    return invite;
}

} // namespace

QString inviteLinkBase()
{
    QString base = QStringLiteral(PANTREL_SYNC_LINK_BASE);
    // A loop and not a single chop, so a setting that ends in several slashes loses them all.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QString inviteLink(const Invite& invite, const QString& base)
{
    if (invite.spaceSecret.size() != kSecretSize || invite.inviteId.size() != kIdSize)
        return {};
    const QString spaceName = invite.spaceName.trimmed();
    const QString inviterName = invite.inviterName.trimmed();
    if (!nameFits(spaceName, 1) || !nameFits(inviterName, 0))
        return {};
    QByteArray inviterId(kIdSize, '\0');
    if (!invite.inviterMemberId.isEmpty()) {
        const auto bytes = fromBase64url(invite.inviterMemberId);
        // All zeros would read back as "no inviter".
        if (!bytes || bytes->size() != kIdSize || *bytes == inviterId)
            return {};
        inviterId = *bytes;
    }
    qint64 expiry = 0;
    if (invite.expires.isValid()) {
        expiry = invite.expires.toSecsSinceEpoch();
        // Zero is taken by "never expires", so an expiry within the first second of 1970 is
        // refused instead of becoming unlimited.
        if (expiry < 1 || expiry > kLastExpiry)
            return {};
    }

    QByteArray payload;
    payload.append(kVersion);
    payload.append(invite.spaceSecret);
    payload.append(invite.inviteId);
    appendBigEndian64(payload, expiry);
    payload.append(inviterId);
    for (const QString& name : {spaceName, inviterName}) {
        const QByteArray utf8 = name.toUtf8();
        // The cast cannot cut the length: nameFits limits a name to 200 units, at most 600 bytes.
        appendBigEndian16(payload, quint16(utf8.size()));
        payload.append(utf8);
    }
    // The tag is computed before append changes the payload, so it covers exactly the bytes
    // written so far.
    payload.append(tagOf(invite.spaceSecret, payload));

    QString link = base;
    while (link.endsWith(u'/'))
        link.chop(1);
    return link + QLatin1String("/join#invite=") + toBase64url(payload);
}

std::variant<Invite, InviteRefusal> readInvite(const QString& text, const QDateTime& now)
{
    qsizetype marker = -1;
    qsizetype start = -1;
    for (QLatin1String name : kMarkers) {
        const qsizetype found = text.indexOf(name);
        // The earliest marker wins, whatever its order in the list: in "?invite=A#invite=B" the
        // payload is A.
        if (found >= 0 && (marker < 0 || found < marker)) {
            marker = found;
            start = found + name.size();
        }
    }

    std::optional<QByteArray> payload;
    if (marker >= 0) {
        qsizetype end = start;
        while (end < text.size() && isBase64urlChar(text.at(end)))
            ++end;
        // A marker with nothing after it decodes to zero bytes, which parsePayload refuses, so the
        // answer is Damaged and not NotAnInvite.
        payload = fromBase64url(QStringView(text).sliced(start, end - start));
        if (!payload)
            return refusal(InviteProblem::Damaged);
    } else {
        payload = fromBase64url(QStringView(text).trimmed());
        // Without a marker, ordinary words may be valid Base64url, so size and version decide
        // whether the text was meant as an invite. A bare payload has at least 126 characters, the
        // encoding of 94 bytes.
        if (!payload || payload->size() < kMinPayloadSize || payload->at(0) != kVersion)
            return refusal(InviteProblem::NotAnInvite);
    }

    auto invite = parsePayload(*payload);
    if (!invite)
        return refusal(InviteProblem::Damaged);
    // An invite without expiry has an invalid date, which must not be compared with `now`. The
    // expiry instant itself already counts as expired.
    if (invite->expires.isValid() && invite->expires <= now)
        return refusal(InviteProblem::Expired);
    return *invite;
}

} // namespace pantrel::households
