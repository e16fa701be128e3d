/*
 * Seals the secrets of shared spaces for the person's own rows and rebuilds the spaces from those
 * rows. Sealing and opening both take their key from sealKey, so they agree as long as the
 * person's encryption key is the same. readSpaceOwners opens each row, derives an owner from the
 * secret and skips rows that fail a check, so one bad row does not hide the others.
 */
#include "store/space_owners.h"

#include "store/ids.h"
#include "store/sqlite/database.h"

#include <sodium.h>

namespace pantrel::store {

namespace {

// Part of the key derivation, as is the subkey number 1 below: changing either gives another key,
// and secrets sealed before would no longer open.
constexpr char kSealContext[crypto_kdf_CONTEXTBYTES + 1] = "spacesec";

QByteArray sealKey(const Owner& person)
{
    // Runs once per process. sodium_init returns 1 when the library was already set up, so just a
    // negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        return {};
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    if (person.encryptionKey.size() != crypto_kdf_KEYBYTES ||
        crypto_kdf_derive_from_key(
            reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()), 1, kSealContext,
            reinterpret_cast<const unsigned char*>(person.encryptionKey.constData())) != 0)
        return {};
    return key;
}

constexpr auto kBase64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString sealSpaceSecret(const Owner& person, const QByteArray& secret)
{
    const QByteArray key = sealKey(person);
    if (key.isEmpty())
        return {};
    // Layout: nonce, then authentication tag, then the encrypted secret. openSpaceSecret splits it
    // the same way.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(),
                   Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    // A fresh nonce for each call, so sealing one secret twice gives different texts.
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.constData()),
                          size_t(secret.size()), bytes,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return QString::fromLatin1(out.toBase64(kBase64url));
}

std::optional<QByteArray> openSpaceSecret(const Owner& person, const QString& sealed)
{
    const auto decoded = QByteArray::fromBase64Encoding(sealed.toLatin1(), kBase64url);
    const QByteArray key = sealKey(person);
    if (!decoded || key.isEmpty())
        return std::nullopt;
    const QByteArray& box = *decoded;
    const qsizetype header = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // A box of just the header would hold an empty secret and is refused as well.
    if (box.size() <= header)
        return std::nullopt;
    QByteArray secret(box.size() - header, Qt::Uninitialized);
    const auto* bytes = reinterpret_cast<const unsigned char*>(box.constData());
    // Fails when the tag does not match, as with another person's key or altered bytes.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                   bytes + crypto_secretbox_NONCEBYTES,
                                   size_t(box.size() - crypto_secretbox_NONCEBYTES), bytes,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return std::nullopt;
    return secret;
}

std::vector<SpaceOwner> readSpaceOwners(Database& db, const Owner& person)
{
    std::vector<SpaceOwner> out;
    auto st = db.prepare(
        QStringLiteral("SELECT id, name, secret, state FROM spaces WHERE ownerId = ?1 "
                       "AND isDeleted IS NOT 1 AND secret IS NOT NULL ORDER BY createdAt, id"));
    st->bind(1, person.id);
    while (st->step()) {
        const auto secret = openSpaceSecret(person, st->text(2));
        if (!secret || secret->size() < 16)
            continue;
        SpaceOwner space;
        space.owner = deriveOwner(*secret);
        space.owner.mnemonic.clear();
        // The row's id names the space: a row whose secret derives another owner is not one.
        if (space.owner.id != st->text(0))
            continue;
        space.name = st->text(1);
        // A row without a state counts as active.
        space.state = st->text(3).isEmpty() ? space_state::active : st->text(3);
        space.secret = *secret;
        out.push_back(std::move(space));
    }
    return out;
}

} // namespace pantrel::store
