#pragma once
#include <cstdint>

namespace pantrel::store::sync {

// Version of the sync protocol: of every message and of every change's plaintext.
inline constexpr std::uint64_t kProtocolVersion = 1;

} // namespace pantrel::store::sync
