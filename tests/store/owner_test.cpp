// BIP-39 phrases against the standard's English vectors, SLIP-0021 against its published
// example, and the owner derived from them.
#include "store/mnemonic.h"
#include "store/owner.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace pantrel::store;

namespace {

// Follows the way from entropy to an owner: the word list, phrases in both directions, SLIP-0021
// nodes, then the ids and keys derived from them. The tests share the kVectors table: one walks it
// whole, the malformed and fullwidth cases alter the phrase of entry 0, and the owner test takes
// entry 5. This helper turns the hex text into bytes. QByteArray::fromHex skips characters that
// are not hex digits, so a typo in a constant shows up as a failed comparison and not as an error
// here.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

TEST(Bip39WordList, ShippedFileHasTheStandardChecksum)
{
    // The hash covers the raw bytes of the file, so even a changed line ending fails here, before
    // the parsed list is looked at.
    EXPECT_EQ(QCryptographicHash::hash(bip39EnglishListFile(), QCryptographicHash::Sha256).toHex(),
              QByteArray("2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda"));
    // A word encodes 11 bits as its index in the list, which needs exactly 2^11 = 2048 entries in
    // the standard's order. The assertion also guards front and back against an empty list.
    ASSERT_EQ(bip39EnglishWords().size(), 2048);
    EXPECT_EQ(bip39EnglishWords().front(), QStringLiteral("abandon"));
    EXPECT_EQ(bip39EnglishWords().back(), QStringLiteral("zoo"));
}

// The entropy must be written in lowercase hex, because the decoding check compares it with toHex.
// 32 digits are 16 bytes and give 12 words, 48 digits give 18 and 64 give 24.
struct Vector {
    const char* entropy;
    const char* phrase;
};

// From the BIP-39 reference vectors (English).
const Vector kVectors[] = {
    {"00000000000000000000000000000000", "abandon abandon abandon abandon abandon abandon abandon "
                                         "abandon abandon abandon abandon about"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank yellow"},
    {"ffffffffffffffffffffffffffffffff", "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong"},
    {"808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount "
     "doctor "
     "acoustic avoid letter always"},
    {"8080808080808080808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount "
     "doctor "
     "acoustic avoid letter advice cage absurd amount doctor acoustic bless"},
    {"9e885d952ad362caeb4efe34a8e91bd2",
     "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic"},
    {"6610b25967cdcca9d59875f5cb50b0ea75433311869e930b",
     "gravity machine north sort system female filter attitude volume fold club stay feature "
     "office ecology "
     "stable narrow fog"},
    {"f585c11aec520db57dd353c69554b21a89b20fb0650966fa0a9d6f74fd989d8f",
     "void come effort suffer camp survey warrior heavy shoot primary clutch crush open amazing "
     "screen patrol "
     "group space point ten exist slush involve unfold"},
};

TEST(Bip39, EncodesAndDecodesTheReferenceVectors)
{
    for (const Vector& v : kVectors) {
        EXPECT_EQ(entropyToMnemonic(hex(v.entropy)), QString::fromLatin1(v.phrase));
        const auto entropy = mnemonicToEntropy(QString::fromLatin1(v.phrase));
        // Stops here on a phrase that does not decode, since the next line dereferences the
        // result.
        ASSERT_TRUE(entropy) << v.phrase;
        EXPECT_EQ(entropy->toHex(), QByteArray(v.entropy));
    }
}

TEST(Bip39, FifteenAndTwentyOneWordPhrasesRoundTrip)
{
    // The two lengths that BIP-39 allows between the 16, 24 and 32 bytes of the table.
    for (int bytes : {20, 28}) {
        const QByteArray entropy(bytes, char(0x5a));
        const QString phrase = entropyToMnemonic(entropy);
        // One checksum bit is added for each 32 bits of entropy. 20 bytes make 160 + 5 = 165 bits,
        // or 15 words of 11 bits; 28 bytes make 224 + 7 = 231 bits, or 21 words.
        EXPECT_EQ(phrase.split(u' ').size(), bytes * 3 / 4);
        EXPECT_EQ(mnemonicToEntropy(phrase), entropy);
    }
}

TEST(Bip39, RejectsMalformedPhrases)
{
    const QString good = QString::fromLatin1(kVectors[0].phrase);
    // Apart from the empty string, the entries spoil the valid phrase in one respect each:
    // spacing, case, spelling, checksum or word count. Spaces and capitals are not forgiven, so
    // callers must tidy typed input first. replace changes its QString in place, hence the copies
    // that keep good intact.
    const QStringList bad{
        QString(),
        u' ' + good,
        good + u' ',
        QString(good).replace(QStringLiteral("abandon abandon"),
                              QStringLiteral("abandon  abandon")),
        QString(good).replace(QStringLiteral("about"), QStringLiteral("above")),  // checksum
        QString(good).replace(QStringLiteral("about"), QStringLiteral("aboutt")), // not a word
        good + QStringLiteral(" abandon"),                                        // 13 words
        QStringList(11, QStringLiteral("abandon")).join(u' '),
        QString(good).toUpper(),
        QString(good).replace(u' ', u'\t'),
    };
    for (const QString& phrase : bad)
        EXPECT_FALSE(isValidMnemonic(phrase)) << phrase.toStdString();
    // Shows that the base phrase itself passes, so the refusals above come from the changes made
    // to it.
    EXPECT_TRUE(isValidMnemonic(good));
}

TEST(Bip39, NormalisesCompatibilityCharacters)
{
    // A fullwidth letter decomposes (NFKD) to its ASCII form.
    QString phrase = QString::fromLatin1(kVectors[0].phrase);
    // The characters must be normalised before the word lookup, or this first word would not be
    // found in the list.
    phrase[0] = QChar(0xFF41); // FULLWIDTH LATIN SMALL LETTER A
    EXPECT_TRUE(isValidMnemonic(phrase));
}

TEST(Slip21, MatchesThePublishedExample)
{
    // The master secret of the example: the BIP-39 seed of "all all ... all" (no passphrase).
    const QByteArray seed =
        hex("c76c4ac4f4e4a00d6b274d5c39c700bb4a7ddc04fbc6f78e85ca75007b5b495f74a9043eeb"
            "77bdd53aa6fc3a0e31462270316fa04b8c19114c8798706cd02ac8");
    // An empty path gives the master node, and each label then derives a child from the node
    // before it. The checks go from no label to two, so the first one that fails shows at which
    // level the derivation went wrong.
    EXPECT_EQ(slip21Key(slip21Node(seed, {})).toHex(),
              QByteArray("dbf12b44133eaab506a740f6565cc117228cbf1dd70635cfa8ddfdc9af734756"));
    EXPECT_EQ(slip21Key(slip21Node(seed, {"SLIP-0021"})).toHex(),
              QByteArray("1d065e3ac1bbe5c7fad32cf2305f7d709dc070d672044a19e610c77cdf33de0d"));
    EXPECT_EQ(slip21Key(slip21Node(seed, {"SLIP-0021", "Master encryption key"})).toHex(),
              QByteArray("ea163130e35bbafdf5ddee97a17b39cef2be4b4f390180d65b54cf05c6a82fde"));
    EXPECT_EQ(slip21Key(slip21Node(seed, {"SLIP-0021", "Authentication key"})).toHex(),
              QByteArray("47194e938ab24cc82bfa25f6486ed54bebe79c40ae2a5a32ea6db294d81861a6"));
}

TEST(Owner, TwelveWordPhraseGivesTheSameOwnerEverywhere)
{
    const QString phrase = QString::fromLatin1(kVectors[5].phrase);
    const auto a = ownerFromMnemonic(phrase);
    const auto b = ownerFromMnemonic(phrase);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id, b->id);
    // The text form of the 16 id bytes: 128 bits at six bits a character round up to 22
    // characters.
    EXPECT_EQ(a->id.size(), 22);
    EXPECT_EQ(a->idBytes.size(), 16);
    EXPECT_EQ(a->encryptionKey.size(), 32);
    EXPECT_EQ(a->writeKey.size(), 16);
    EXPECT_EQ(a->mnemonic, phrase);
    // The secret is the entropy itself (16 bytes), not the PBKDF2 seed.
    EXPECT_EQ(deriveOwner(hex(kVectors[5].entropy)).id, a->id);
    // Three distinct derivations.
    EXPECT_NE(a->encryptionKey.left(16), a->idBytes);
    // Both values are 16 bytes long, so a difference in length cannot make them unequal. The
    // encryption key was cut to 16 bytes above for the same reason.
    EXPECT_NE(a->writeKey, a->idBytes);
}

// Twenty-four words carry 32 bytes of entropy, twice as much as the phrase in the test above.
// Different ids show that each call draws new entropy, and the last check shows that the phrase
// alone is enough to get the owner back.
TEST(Owner, NewOwnersHave24WordsAndDiffer)
{
    const Owner a = createOwner();
    const Owner b = createOwner();
    EXPECT_EQ(a.mnemonic.split(u' ').size(), 24);
    EXPECT_TRUE(isValidMnemonic(a.mnemonic));
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(ownerFromMnemonic(a.mnemonic)->id, a.id);
}

} // namespace
