#pragma once
// The device's hybrid logical clock. Owned by the worker; every local change takes the
// next timestamp (send), every received change advances it (receive).
#include "store/sqlite/timestamp.h"

#include <cstdint>

namespace pantrel::store {

class Clock {
public:
    static constexpr std::int64_t kMaxDriftMs = 300000;

    Clock() = default;
    explicit Clock(Timestamp current) : m_current(current) {}
    // A fresh clock: millis 0, counter 0, random node id.
    static Clock fresh();

    const Timestamp& current() const { return m_current; }

    // Sending rule. Throws StoreException "TimestampTimeOutOfRangeError",
    // "TimestampDriftError" or "TimestampCounterOverflowError"; the clock is unchanged then.
    Timestamp send(std::int64_t nowMs);
    Timestamp send(); // with the wall clock
    // Receiving rule for a remote timestamp; same errors.
    void receive(const Timestamp& remote, std::int64_t nowMs);
    void receive(const Timestamp& remote);

    static std::int64_t wallClockMs();

private:
    Timestamp m_current;
};

} // namespace pantrel::store
