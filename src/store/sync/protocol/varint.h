#pragma once
// Unsigned varints (7 bits per byte, least significant group first) and a bounds-checked
// reader for the sync protocol's binary forms. Every read that would pass the end of the
// input throws "ProtocolInvalidDataError" instead of reading on.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace pantrel::store::sync {

// A reader accepts at most 8 bytes, so values up to 2^56 - 1 are representable.
inline constexpr std::uint64_t kMaxVarint = (std::uint64_t(1) << 56) - 1;

void appendVarint(QByteArray& out, std::uint64_t value);
int varintSize(std::uint64_t value);

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_pos(data), m_end(data + size) {}
    explicit ByteReader(const QByteArray& bytes)
        : ByteReader(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     std::size_t(bytes.size()))
    {
    }

    std::uint64_t varint();
    std::uint8_t byte();
    // Returns a pointer to the next n bytes and moves past them.
    const std::uint8_t* take(std::size_t n);
    QByteArray bytes(std::size_t n);

    std::size_t remaining() const { return std::size_t(m_end - m_pos); }
    bool atEnd() const { return m_pos == m_end; }
    const std::uint8_t* position() const { return m_pos; }

private:
    const std::uint8_t* m_pos;
    const std::uint8_t* m_end;
};

} // namespace pantrel::store::sync
