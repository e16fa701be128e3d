/*
 * Checks the binary form of a single change, first as padded plaintext and then sealed under a
 * key. Small helpers build fixed keys, timestamps and a sample change, and the tests send these
 * through encoding or encryption and back again. A sealed change is a 24-byte nonce, a varint
 * length and the ciphertext with its tag, and the plaintext inside repeats the timestamp that the
 * caller also passes in. Failures are told apart by the name of the SyncError, so broken framing,
 * failed authentication and a timestamp mismatch can each be checked separately.
 */
#include "store/sync/protocol/encrypted_change.h"
#include "store/sync/protocol/padme.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/varint.h"

#include <gtest/gtest.h>

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

// Bytes count up from the seed and wrap at 256, so key(1) and key(2) differ at each position.
EncryptionKey key(std::uint8_t seed)
{
    EncryptionKey k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = std::uint8_t(seed + i);
    return k;
}

Timestamp ts(std::uint64_t millis, std::uint16_t counter = 0, std::uint8_t node = 7)
{
    Timestamp t;
    t.millis = millis;
    t.counter = counter;
    t.node.fill(node);
    return t;
}

Change sampleChange()
{
    Change c;
    c.table = QStringLiteral("recipes");
    c.id = QStringLiteral("q4mN0b-9zT_x1vYw8LkQeg");
    c.isInsert = true;
    c.values = {{QStringLiteral("title"), QStringLiteral("Crème brûlée")},
                {QStringLiteral("rating"), 8.0},
                {QStringLiteral("description"), Value{}},
                {QStringLiteral("method"), QStringLiteral("<p>Bake.</p>")}};
    return c;
}

void expectSame(const Change& a, const Change& b)
{
    EXPECT_EQ(a.table, b.table);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.isInsert, b.isInsert);
    EXPECT_EQ(a.isDelete, b.isDelete);
    EXPECT_EQ(a.values, b.values);
}

// A call that wrongly succeeds yields "no error", which then shows up in the comparison.
// Exceptions of other types pass through and fail the test.
std::string errorName(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const SyncError& e) {
        return e.name().toStdString();
    }
    return "no error";
}

TEST(EncryptedChange, PlaintextLayoutIsPaddedAndReadsBack)
{
    for (std::optional<bool> isDelete :
         {std::optional<bool>(), std::optional(true), std::optional(false)}) {
        Change c = sampleChange();
        c.isDelete = isDelete;
        c.isInsert = !isDelete.has_value();
        const QByteArray plain = encodeChangePlaintext(ts(1700000000000, 3), c);
        // A padded length must be a fixed point of padmeLength: applying the rule a second time
        // adds nothing.
        EXPECT_EQ(std::uint64_t(plain.size()), padmeLength(std::uint64_t(plain.size())));
        EXPECT_EQ(plain[0], 1); // version
        // The six bytes 018bcfe56800 are 1700000000000 in big-endian order, 0003 is the counter,
        // and the eight 07 bytes are the node.
        EXPECT_EQ(plain.mid(1, 16), QByteArray::fromHex("018bcfe568000003"
                                                        "0707070707070707"));
        const int flags = plain[17];
        // Value 1 marks an insert, 2 says that isDelete is set and 4 carries its value, so unset,
        // true and false give 1, 6 and 2 here.
        EXPECT_EQ(flags,
                  (c.isInsert ? 1 : 0) | (isDelete ? 2 : 0) | (isDelete.value_or(false) ? 4 : 0));
        Timestamp inner;
        expectSame(decodeChangePlaintext(plain, inner), c);
        EXPECT_EQ(inner, ts(1700000000000, 3));
    }
}

TEST(EncryptedChange, SealsWithAFreshNonceAndOpensUnderTheSameKey)
{
    const Change c = sampleChange();
    const QByteArray a = encryptChange(key(1), ts(5), c);
    const QByteArray b = encryptChange(key(1), ts(5), c);
    EXPECT_NE(a.left(24), b.left(24));
    EXPECT_NE(a, b);
    expectSame(decryptChange(key(1), ts(5), a), c);
    // nonce | varint length | ciphertext and tag
    ByteReader in(a);
    in.take(24);
    // The varint must be read before remaining() is asked, because only then does the reader stand
    // at the start of the ciphertext.
    const std::uint64_t n = in.varint();
    EXPECT_EQ(n, in.remaining());
    // The ciphertext is as long as the padded plaintext, plus 16 bytes of authentication tag.
    EXPECT_EQ(n, std::uint64_t(encodeChangePlaintext(ts(5), c).size()) + 16);
}

// Tampering of every kind must fail authentication, never yield altered plaintext.
TEST(EncryptedChange, TamperingIsRefused)
{
    const QByteArray sealed = encryptChange(key(1), ts(5), sampleChange());
    EXPECT_EQ(errorName([&] { decryptChange(key(2), ts(5), sealed); }),
              "SymmetricCryptoDecryptError");
    ByteReader framing(sealed);
    framing.take(24);
    // The width of the length field follows from its value, which gives the span of bytes that the
    // loop below leaves out.
    const qsizetype lengthBytes = varintSize(framing.varint());
    for (qsizetype i = 0; i < sealed.size(); ++i) {
        if (i >= 24 && i < 24 + lengthBytes)
            continue; // the length varint: changing it is a framing error instead
        for (int bit : {0, 7}) {
            QByteArray bad = sealed;
            bad[i] = char(bad[i] ^ (1 << bit));
            const std::string name = errorName([&] { decryptChange(key(1), ts(5), bad); });
            EXPECT_EQ(name, "SymmetricCryptoDecryptError") << "byte " << i << " bit " << bit;
        }
    }
    // One byte too few or too many disagrees with the stored length, and 20 bytes do not even fill
    // the nonce, so these three are framing errors.
    EXPECT_EQ(errorName([&] { decryptChange(key(1), ts(5), sealed.left(sealed.size() - 1)); }),
              "ProtocolInvalidDataError");
    EXPECT_EQ(errorName([&] { decryptChange(key(1), ts(5), sealed + "x"); }),
              "ProtocolInvalidDataError");
    EXPECT_EQ(errorName([&] { decryptChange(key(1), ts(5), sealed.left(20)); }),
              "ProtocolInvalidDataError");
}

TEST(EncryptedChange, InnerTimestampMustMatchTheOuterOne)
{
    const QByteArray sealed = encryptChange(key(1), ts(5, 1), sampleChange());
    // The key is right, so decryption itself succeeds and the error comes from comparing the inner
    // timestamp with the one passed in. Here the counter differs, and in the next check the node.
    EXPECT_EQ(errorName([&] { decryptChange(key(1), ts(5, 2), sealed); }),
              "ProtocolTimestampMismatchError");
    EXPECT_EQ(errorName([&] { decryptChange(key(1), ts(5, 1, 8), sealed); }),
              "ProtocolTimestampMismatchError");
}

TEST(EncryptedChange, EmptyChangeAndLargeValues)
{
    Change c;
    c.table = QStringLiteral("t");
    c.id = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA");
    expectSame(decryptChange(key(3), ts(0), encryptChange(key(3), ts(0), c)), c);
    c.values = {{QStringLiteral("image"), QString(200000, u'x')},
                {QStringLiteral("blob"), QByteArray(100000, '\1')}};
    expectSame(decryptChange(key(3), ts(9), encryptChange(key(3), ts(9), c)), c);
}

TEST(EncryptedChange, MalformedPlaintextIsInvalidData)
{
    const QByteArray good = encodeChangePlaintext(ts(1), sampleChange());
    Timestamp inner;
    // The version is at offset 0, the timestamp at 1 to 16, the flags at 17, and then comes the
    // table name's length. The third case keeps 18 bytes and claims a name of 0x7f = 127 bytes
    // with nothing behind it.
    std::vector<QByteArray> bad = {
        QByteArray::fromHex("02") + good.mid(1),       // version 2
        good.left(17),                                 // no flags
        good.left(16 + 2) + QByteArray::fromHex("7f"), // table name longer than the rest
    };
    QByteArray flags = good;
    // Only 1, 2 and 4 have a meaning as flags, so 8 has to be refused and not ignored.
    flags[17] = char(8);
    bad.push_back(flags);
    for (const QByteArray& b : bad)
        EXPECT_EQ(errorName([&] { decodeChangePlaintext(b, inner); }), "ProtocolInvalidDataError");
}

} // namespace
