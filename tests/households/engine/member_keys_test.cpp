// Member keys: one key pair per person on every device, sealed messages only they can open,
// and the letters of their badge.
#include "households/engine/member_keys.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace pantrel::households;

// QString lives in the global namespace, so gtest finds this overload there through
// argument-dependent lookup. Without it a failed comparison would print the string as a list of
// characters.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QByteArray keyOf(char fill)
{
    return QByteArray(32, fill);
}

} // namespace

TEST(MemberKeys, FollowFromThePersonalKeyAlone)
{
    const MemberKeys anna = memberKeysFrom(keyOf('a'));
    EXPECT_EQ(anna.publicKey.size(), 32);
    EXPECT_EQ(anna.secretKey.size(), 32);
    EXPECT_NE(anna.publicKey, anna.secretKey);

    // A second derivation from equal bytes must repeat all three fields, which rules out any
    // random part in the keys.
    const MemberKeys again = memberKeysFrom(keyOf('a'));
    EXPECT_EQ(again.publicKey, anna.publicKey);
    EXPECT_EQ(again.secretKey, anna.secretKey);
    EXPECT_EQ(again.memberId, anna.memberId);

    const MemberKeys berg = memberKeysFrom(keyOf('b'));
    EXPECT_NE(berg.publicKey, anna.publicKey);
    EXPECT_NE(berg.secretKey, anna.secretKey);
    EXPECT_NE(berg.memberId, anna.memberId);

    // Lengths of 0, 31 and 33 bytes: a personal key of the wrong size yields wholly empty keys,
    // not a cut or padded derivation.
    for (const QByteArray& wrong : {QByteArray(), keyOf('a').chopped(1), keyOf('a') + 'a'}) {
        const MemberKeys none = memberKeysFrom(wrong);
        EXPECT_TRUE(none.publicKey.isEmpty());
        EXPECT_TRUE(none.secretKey.isEmpty());
        EXPECT_TRUE(none.memberId.isEmpty());
    }
}

TEST(MemberKeys, StayTheSameAcrossVersions)
{
    // Devices of one person must agree on these forever: a change here splits a member in two.
    QByteArray key(32, Qt::Uninitialized);
    // Bytes 0 to 31 all differ, so a derivation that read them in another order would not reach
    // the expected values.
    for (int i = 0; i < 32; ++i)
        key[i] = char(i);
    const MemberKeys keys = memberKeysFrom(key);
    // Worked out apart from libsodium (BLAKE2b key derivation, SHA-512 of the seed, X25519).
    EXPECT_EQ(keys.publicKey.toHex(),
              QByteArray("961a5160b1a844c947f066bef071d6988e85e96c39df0439709021b75ad75a19"));
    EXPECT_EQ(keys.memberId, QStringLiteral("AWUiOihmVmgSHqrzJjBFRg"));
}

TEST(MemberKeys, MemberIdHasTheFormOfStoreIds)
{
    const MemberKeys keys = memberKeysFrom(keyOf('c'));
    // The id follows from the public key alone, so whoever holds that key can work out the id
    // without the secret one.
    EXPECT_EQ(memberIdOf(keys.publicKey), keys.memberId);
    // 16 bytes are 128 bits; at 6 bits a character that takes 22 characters once the two padding
    // signs are dropped.
    ASSERT_EQ(keys.memberId.size(), 22);
    const auto options = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                         QByteArray::AbortOnBase64DecodingErrors;
    // The abort option makes a foreign character fail the decoding; by default Qt would skip it
    // and the check would pass too easily.
    const auto bytes = QByteArray::fromBase64Encoding(keys.memberId.toLatin1(), options);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.decoded.size(), 16);
    // 22 characters carry 132 bits, 4 more than the id needs. Encoding again shows that those
    // spare bits are zero, so the id has one spelling.
    EXPECT_EQ(QString::fromLatin1(bytes.decoded.toBase64(options)), keys.memberId);

    EXPECT_EQ(memberIdOf(QByteArray()), QString());
    EXPECT_EQ(memberIdOf(keys.publicKey.chopped(1)), QString());
}

TEST(SealedMessages, OpenOnlyForTheirMember)
{
    const MemberKeys anna = memberKeysFrom(keyOf('a'));
    const MemberKeys berg = memberKeysFrom(keyOf('b'));
    const QByteArray messages[] = {QByteArray(), QByteArray(32, '\x7f'), QByteArray(1000, 'x')};
    for (const QByteArray& message : messages) {
        SCOPED_TRACE(message.size());
        const QByteArray sealed = sealTo(anna.publicKey, message);
        EXPECT_GT(sealed.size(), message.size());
        // The result is optional: the empty message must open as an empty array, which differs
        // from the nullopt of a failed opening.
        EXPECT_EQ(openSealed(anna, sealed), message);
        EXPECT_NE(sealTo(anna.publicKey, message), sealed); // a fresh ephemeral key each time
        EXPECT_EQ(openSealed(berg, sealed), std::nullopt);

        // One flipped bit at the start, in the middle or at the end must make the whole message
        // unreadable, not merely alter its text.
        for (qsizetype i : {qsizetype(0), sealed.size() / 2, sealed.size() - 1}) {
            QByteArray changed = sealed;
            changed[i] = char(changed[i] ^ 1);
            EXPECT_EQ(openSealed(anna, changed), std::nullopt) << "byte " << i;
        }
        EXPECT_EQ(openSealed(anna, sealed.chopped(1)), std::nullopt);
    }
    EXPECT_EQ(openSealed(anna, QByteArray()), std::nullopt);
    EXPECT_EQ(openSealed(MemberKeys(), sealTo(anna.publicKey, "x")), std::nullopt);
    EXPECT_EQ(sealTo(QByteArray(31, 'k'), "x"), QByteArray());
}

TEST(MemberInitials, TakeTheFirstLetterOfTheFirstAndLastWord)
{
    struct Case {
        const char* name;
        const char* initials;
    };
    // Words without a letter do not count: "Anna 42" gives one letter, not a second from "42", and
    // a name with no letters at all gives "?". "ß" stays as it is because its full upper case
    // would be two letters, "SS".
    const Case cases[] = {
        {"Anna Berg", "AB"},
        {"anna berg", "AB"},
        {"Anna Maria von Berg", "AB"},
        {"Anna", "A"},
        {"émile", "É"},
        {"e\xcc\x81mile zola", "ÉZ"}, // decomposed accent
        {"  Anna\t\nBerg  ", "AB"},
        {"straße", "S"},
        {"ßtefan", "ß"},
        {"Jean-Luc Picard", "JP"},
        {"(Anna) Berg", "AB"},
        {"🍕 Pizza", "P"},
        {"山田 太郎", "山太"},
        {"Anna 42", "A"},
        {"", "?"},
        {"  ", "?"},
        {"🍕 ✨", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(memberInitials(QString::fromUtf8(c.name)), QString::fromUtf8(c.initials));
    }
}
