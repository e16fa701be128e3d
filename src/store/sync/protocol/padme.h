#pragma once
// PADMÉ padding: hides the exact length of a plaintext while wasting at most about 12 %.
#include <bit>
#include <cstdint>

namespace pantrel::store::sync {

constexpr std::uint64_t padmeLength(std::uint64_t length)
{
    if (length == 0)
        return 0;
    const int e = std::bit_width(length) - 1;                    // floor(log2 L)
    const int s = e == 0 ? 0 : std::bit_width(std::uint64_t(e)); // floor(log2 E) + 1
    const int shift = e - s > 0 ? e - s : 0;
    const std::uint64_t m = (std::uint64_t(1) << shift) - 1;
    return (length + m) & ~m;
}

} // namespace pantrel::store::sync
