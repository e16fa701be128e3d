/*
 * Writes integers in groups of seven bits, with the high bit marking that more follow, and reads
 * them back through a cursor that checks the remaining input before it moves.
 */
#include "store/sync/protocol/varint.h"

#include "store/sync/protocol/sync_error.h"

namespace pantrel::store::sync {

void appendVarint(QByteArray& out, std::uint64_t value)
{
    // 300 becomes 0xAC 0x02: its low seven bits with the continuation bit, then 300 >> 7 = 2.
    while (value >= 0x80) {
        out.append(char((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

int varintSize(std::uint64_t value)
{
    int n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

std::uint64_t ByteReader::varint()
{
    std::uint64_t value = 0;
    // Eight groups fill 56 bits, so the shift is at most 49.
    for (int i = 0; i < 8; ++i) {
        if (m_pos == m_end)
            invalidData("varint past the end");
        const std::uint8_t b = *m_pos++;
        value |= std::uint64_t(b & 0x7f) << (7 * i);
        if (!(b & 0x80))
            return value;
    }
    invalidData("varint longer than 8 bytes");
}

std::uint8_t ByteReader::byte()
{
    if (m_pos == m_end)
        invalidData("byte past the end");
    return *m_pos++;
}

const std::uint8_t* ByteReader::take(std::size_t n)
{
    // Comparing lengths avoids computing m_pos + n, which could overflow for a huge n.
    if (n > remaining())
        invalidData("length past the end");
    // The pointer refers to the caller's buffer and lives no longer than it; bytes() returns a
    // copy.
    const std::uint8_t* p = m_pos;
    m_pos += n;
    return p;
}

QByteArray ByteReader::bytes(std::size_t n)
{
    const std::uint8_t* p = take(n);
    return QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
}

} // namespace pantrel::store::sync
