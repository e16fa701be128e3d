#pragma once
// A minisign key pair made on the spot, and signatures in the form update feeds carry
// (the Base64 of the whole .minisig file).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace pantrel::test {

struct MinisignKeyPair {
    std::array<std::uint8_t, 8> keyId{};
    std::array<std::uint8_t, 32> publicKey{};
    std::array<std::uint8_t, 64> secretKey{};

    static MinisignKeyPair generate();
    QString publicKeyBase64File() const; // Base64 of the .pub file (the feed/config form)
    QString publicKeyLine() const;       // the key line alone
    // Base64 of the .minisig file. `prehashed`: "ED" (BLAKE2b-512) or legacy "Ed".
    QString sign(const QByteArray& data, bool prehashed = true,
                 const QByteArray& trustedComment = "timestamp:1700000000\tfile:pantrel") const;
};

} // namespace pantrel::test
