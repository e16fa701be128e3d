/*
 * Keeps timestamps increasing even when the wall clock stands still or steps back, by taking the
 * largest known time and counting up within it. Both rules check the time, the drift and the
 * counter before they assign m_current, so an exception leaves the clock as it was.
 */
#include "store/clock.h"

#include "store/sqlite/result.h"

#include <QDateTime>
#include <sodium.h>

namespace pantrel::store {

namespace {

void checkNow(std::int64_t now)
{
    if (now < 0 || std::uint64_t(now) > Timestamp::kMaxMillis)
        throw StoreException(
            QStringLiteral("TimestampTimeOutOfRangeError"),
            QStringLiteral("The device time %1 is outside the clock's range").arg(now));
}

void checkDrift(std::uint64_t next, std::int64_t now)
{
    // Exactly 300000 ms ahead still passes; 300001 throws.
    if (std::int64_t(next) - now > Clock::kMaxDriftMs)
        throw StoreException(
            QStringLiteral("TimestampDriftError"),
            QStringLiteral("The device clock is %1 ms behind the newest known change "
                           "(at most %2 ms allowed)")
                .arg(std::int64_t(next) - now)
                .arg(Clock::kMaxDriftMs));
}

// Callers add 1 in 32 bits, so 65535 + 1 arrives as 65536 and throws; in 16 bits it would wrap to
// 0 and break the order.
std::uint16_t checkedCounter(std::uint32_t counter)
{
    if (counter > 65535)
        throw StoreException(QStringLiteral("TimestampCounterOverflowError"),
                             QStringLiteral("More than 65535 changes in one millisecond"));
    return std::uint16_t(counter);
}

} // namespace

Clock Clock::fresh()
{
    Timestamp t;
    randombytes_buf(t.node.data(), t.node.size());
    return Clock(t);
}

std::int64_t Clock::wallClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

Timestamp Clock::send(std::int64_t now)
{
    checkNow(now);
    const std::uint64_t next = std::max<std::uint64_t>(std::uint64_t(now), m_current.millis);
    checkDrift(next, now);
    // With the clock at 1005, counter 3, a call at 1000 gives 1005/4 and one at 1006 gives 1006/0.
    const std::uint32_t counter =
        next == m_current.millis ? std::uint32_t(m_current.counter) + 1 : 0;
    Timestamp t{next, checkedCounter(counter), m_current.node};
    m_current = t;
    return t;
}

Timestamp Clock::send()
{
    return send(wallClockMs());
}

void Clock::receive(const Timestamp& remote, std::int64_t now)
{
    checkNow(now);
    const std::uint64_t next = std::max({std::uint64_t(now), m_current.millis, remote.millis});
    checkDrift(next, now);
    // The counter continues from whichever side supplied the time. Local 1005/3 and remote 1005/7
    // at time 1000 give 1005/8; a wall clock ahead of both gives 0.
    const bool local = next == m_current.millis;
    const bool theirs = next == remote.millis;
    std::uint32_t counter = 0;
    if (local && theirs)
        counter = std::uint32_t(std::max(m_current.counter, remote.counter)) + 1;
    else if (local)
        counter = std::uint32_t(m_current.counter) + 1;
    else if (theirs)
        counter = std::uint32_t(remote.counter) + 1;
    m_current = Timestamp{next, checkedCounter(counter), m_current.node};
}

void Clock::receive(const Timestamp& remote)
{
    receive(remote, wallClockMs());
}

} // namespace pantrel::store
