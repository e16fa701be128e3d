#pragma once
// Fingerprints of timestamps and of sets of them: the first 12 bytes of SHA-256 over the
// 16-byte form, combined by XOR (12 zero bytes for the empty set).
#include "store/sqlite/timestamp.h"

#include <array>
#include <cstdint>

namespace pantrel::store::sync {

using Fingerprint = std::array<std::uint8_t, 12>;

// libsodium's one-time start; every function of this library that needs it calls it.
void ensureSodium();

Fingerprint fingerprintOf(const Timestamp& timestamp);

inline void xorInto(Fingerprint& into, const Fingerprint& other)
{
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] ^= other[i];
}

} // namespace pantrel::store::sync
