#pragma once
// Hybrid logical clock value: the identity of every change. Ordered by its 16-byte form
// (millis big-endian in bytes 0-5, counter big-endian in 6-7, node id in 8-15); the
// member order below makes the defaulted comparison agree with that byte order.
#include <QString>
#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace pantrel::store {

struct Timestamp {
    static constexpr std::uint64_t kMaxMillis = (std::uint64_t(1) << 48) - 2;
    using Bytes = std::array<std::uint8_t, 16>;
    using NodeId = std::array<std::uint8_t, 8>;

    std::uint64_t millis = 0; // 0 .. 2^48 - 2
    std::uint16_t counter = 0;
    NodeId node{};

    auto operator<=>(const Timestamp&) const = default;

    Bytes toBytes() const
    {
        Bytes b{};
        for (int i = 0; i < 6; ++i)
            b[size_t(i)] = std::uint8_t(millis >> (8 * (5 - i)));
        b[6] = std::uint8_t(counter >> 8);
        b[7] = std::uint8_t(counter);
        for (size_t i = 0; i < 8; ++i)
            b[8 + i] = node[i];
        return b;
    }

    static Timestamp fromBytes(const std::uint8_t* b)
    {
        Timestamp t;
        for (int i = 0; i < 6; ++i)
            t.millis = (t.millis << 8) | b[i];
        t.counter = std::uint16_t((b[6] << 8) | b[7]);
        for (size_t i = 0; i < 8; ++i)
            t.node[i] = b[8 + i];
        return t;
    }

    // The node id as 16 lowercase hexadecimal characters.
    QString nodeHex() const
    {
        static const char digits[] = "0123456789abcdef";
        QString s(16, u'0');
        for (size_t i = 0; i < 8; ++i) {
            s[qsizetype(2 * i)] = QLatin1Char(digits[node[i] >> 4]);
            s[qsizetype(2 * i + 1)] = QLatin1Char(digits[node[i] & 15]);
        }
        return s;
    }

    static std::optional<NodeId> nodeFromHex(const QString& hex)
    {
        if (hex.size() != 16)
            return std::nullopt;
        NodeId id{};
        for (size_t i = 0; i < 8; ++i) {
            const int hi = hexDigit(hex[qsizetype(2 * i)]);
            const int lo = hexDigit(hex[qsizetype(2 * i + 1)]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            id[i] = std::uint8_t(hi * 16 + lo);
        }
        return id;
    }

private:
    static int hexDigit(QChar c)
    {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        return -1;
    }
};

} // namespace pantrel::store
