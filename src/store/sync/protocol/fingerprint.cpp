/*
 * Hashes a timestamp's byte form and keeps the front of the digest, starting libsodium first.
 */
#include "store/sync/protocol/fingerprint.h"

#include <cstring>
#include <sodium.h>
#include <stdexcept>

namespace pantrel::store::sync {

void ensureSodium()
{
    // Runs once, even with several threads; if it throws, the next call tries again.
    static const bool ready = [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium failed to initialise");
        return true;
    }();
    (void)ready;
}

Fingerprint fingerprintOf(const Timestamp& timestamp)
{
    ensureSodium();
    const Timestamp::Bytes bytes = timestamp.toBytes();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, bytes.data(), bytes.size());
    Fingerprint fp;
    std::memcpy(fp.data(), digest, fp.size());
    return fp;
}

} // namespace pantrel::store::sync
