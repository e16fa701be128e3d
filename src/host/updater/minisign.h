#pragma once
// Minisign public keys and signatures, and the check of a file against them.
// "ED" signatures sign the BLAKE2b-512 hash of the file; legacy "Ed" ones sign the file itself.
// The trusted comment is covered by a second (global) signature, which is checked too.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace pantrel::host {

struct MinisignPublicKey {
    std::array<std::uint8_t, 8> keyId{};
    std::array<std::uint8_t, 32> key{};

    // Accepts the Base64 of a whole minisign .pub file, the key line alone, or the file text.
    static std::optional<MinisignPublicKey> parse(const QString& text, QString* error = nullptr);
};

struct MinisignSignature {
    bool prehashed = true; // "ED"
    std::array<std::uint8_t, 8> keyId{};
    std::array<std::uint8_t, 64> signature{};
    QByteArray trustedComment; // text after "trusted comment: "
    std::array<std::uint8_t, 64> globalSignature{};

    // Accepts the Base64 of a whole .minisig file (what update feeds carry) or the file text.
    static std::optional<MinisignSignature> parse(const QString& text, QString* error = nullptr);
};

// Returns an error text, or nothing when the signature is good.
std::optional<QString> verifyMinisign(const QByteArray& data, const MinisignPublicKey& key,
                                      const MinisignSignature& sig);
std::optional<QString> verifyMinisignFile(const QString& path, const MinisignPublicKey& key,
                                          const MinisignSignature& sig);

} // namespace pantrel::host
