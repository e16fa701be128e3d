/*
 * Runs the minisign parser and verifier against keys and signatures made by the fixture. A test
 * signs some bytes, changes the data, the key or the signature text, and looks at the verifier's
 * answer, where nullopt means accepted and a text gives the reason for refusal. Both signature
 * forms are tried, in memory and from a file, because they take different input: a hash of the
 * data or the data itself.
 */
#include "host/updater/minisign.h"
#include "minisign_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pantrel::host;
using pantrel::test::MinisignKeyPair;

namespace {

class Minisign : public ::testing::Test {
protected:
    MinisignKeyPair pair = MinisignKeyPair::generate();
    QByteArray package = QByteArray("#!/bin/sh\necho pantrel 0.3.0\n").repeated(500);

    // Dereferences the parse result unchecked, so these tests rely on the parser accepting the
    // .pub form.
    MinisignPublicKey key() const { return *MinisignPublicKey::parse(pair.publicKeyBase64File()); }
    // A signature that cannot be parsed also gives a text, so a test that only expects "not
    // nullopt" does not tell a parse error from a failed verification.
    std::optional<QString> check(const QByteArray& data, const QString& signature) const
    {
        const auto sig = MinisignSignature::parse(signature);
        if (!sig)
            return QStringLiteral("unparsable signature");
        return verifyMinisign(data, key(), *sig);
    }
};

TEST_F(Minisign, AcceptsGoodPrehashedAndLegacySignatures)
{
    EXPECT_EQ(check(package, pair.sign(package, true)), std::nullopt);
    EXPECT_EQ(check(package, pair.sign(package, false)), std::nullopt);
}

TEST_F(Minisign, RejectsATamperedPackage)
{
    for (bool prehashed : {true, false}) {
        QByteArray tampered = package;
        // Flips one bit and keeps the length; the check after it keeps the content and adds a
        // byte.
        tampered[100] = tampered[100] ^ 1;
        EXPECT_NE(check(tampered, pair.sign(package, prehashed)), std::nullopt);
        EXPECT_NE(check(package + "x", pair.sign(package, prehashed)), std::nullopt);
    }
}

TEST_F(Minisign, RejectsASignatureFromAnotherKey)
{
    const MinisignKeyPair other = MinisignKeyPair::generate();
    const auto error = check(package, other.sign(package));
    ASSERT_TRUE(error);
    // The two random key ids differ, so the refusal can name the cause and not just report a bad
    // signature.
    EXPECT_TRUE(error->contains(QStringLiteral("different key"))) << error->toStdString();

    // Same key id, different key: the signature itself must fail.
    MinisignKeyPair impostor = MinisignKeyPair::generate();
    impostor.keyId = pair.keyId;
    EXPECT_NE(check(package, impostor.sign(package)), std::nullopt);
}

TEST_F(Minisign, RejectsAnAlteredTrustedComment)
{
    QByteArray file = QByteArray::fromBase64(pair.sign(package).toLatin1());
    // The signature over the package stays intact here, so only the one covering the trusted
    // comment can reveal the change.
    file.replace("file:pantrel", "file:evil!!");
    EXPECT_NE(check(package, QString::fromLatin1(file.toBase64())), std::nullopt);
}

TEST_F(Minisign, VerifiesFilesInPieces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 29 bytes times 500 times 40 makes 580,000 bytes.
    const QByteArray big = package.repeated(40); // larger than one read buffer
    file.write(big);
    file.close();
    for (bool prehashed : {true, false}) {
        const auto sig = MinisignSignature::parse(pair.sign(big, prehashed));
        EXPECT_EQ(verifyMinisignFile(path, key(), *sig), std::nullopt);
        // A well-formed signature by the right key, but over a single copy of the package instead
        // of the forty in the file.
        const auto wrong = MinisignSignature::parse(pair.sign(package, prehashed));
        EXPECT_NE(verifyMinisignFile(path, key(), *wrong), std::nullopt);
    }
}

TEST_F(Minisign, ParsesEveryPublicKeyFormAndRejectsJunk)
{
    const auto fromFile = MinisignPublicKey::parse(pair.publicKeyBase64File());
    const auto fromLine = MinisignPublicKey::parse(pair.publicKeyLine());
    // The third form is the plain text of the .pub file, got by undoing the outer Base64.
    const auto fromText = MinisignPublicKey::parse(
        QString::fromLatin1(QByteArray::fromBase64(pair.publicKeyBase64File().toLatin1())));
    ASSERT_TRUE(fromFile && fromLine && fromText);
    EXPECT_EQ(fromFile->key, pair.publicKey);
    EXPECT_EQ(fromLine->key, pair.publicKey);
    EXPECT_EQ(fromText->keyId, pair.keyId);
    // The key compiled into the application by default must be usable.
    EXPECT_TRUE(
        MinisignPublicKey::parse("RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3"));

    for (const char* junk :
         {"", "not base64 at all!", "QUJD", "dW50cnVzdGVkIGNvbW1lbnQ6IHgKUVVKRAo="}) {
        QString error;
        EXPECT_FALSE(MinisignPublicKey::parse(QString::fromLatin1(junk), &error)) << junk;
        // A failed parse must also say why, because the caller sees no other reason.
        EXPECT_FALSE(error.isEmpty());
    }
    for (const char* junk : {"", "c2ln", "!!!", "dW50cnVzdGVkIGNvbW1lbnQ6IHgK"})
        EXPECT_FALSE(MinisignSignature::parse(QString::fromLatin1(junk))) << junk;
}

} // namespace
