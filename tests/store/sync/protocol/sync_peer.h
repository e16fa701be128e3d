#pragma once
// A reconciling peer without a database: its timestamps in memory and each change's
// encrypted form in a map. Tests and benchmarks use it to drive the real message code
// between two sets and count rounds and bytes.
#include "store/sync/protocol/reconcile.h"
#include "store/sync/protocol/sync_message.h"

#include <map>

namespace pantrel::store::sync::sim {

class SyncPeer : public ChangeSource {
public:
    MemoryTimestampIndex index;
    std::map<Timestamp, QByteArray> changes;

    void add(const Timestamp& t, QByteArray change)
    {
        if (index.insert(t))
            changes.emplace(t, std::move(change));
    }

    std::optional<QByteArray> encryptedChange(const Timestamp& t) override
    {
        const auto it = changes.find(t);
        if (it == changes.end())
            return std::nullopt;
        return it->second;
    }

    QByteArray initialRequest()
    {
        MessageBuilder out(header(MessageType::Request));
        addInitialRanges(index, out);
        return encodeMessage(out.take());
    }

    // Stores what the message carries and answers its ranges; empty when nothing is to
    // be sent (the bare header only).
    QByteArray receive(const QByteArray& bytes, MessageType answerType)
    {
        if (std::size_t(bytes.size()) > kMessageSizeLimit)
            throw std::logic_error("message over the size limit");
        const SyncMessage m = decodeMessage(bytes);
        for (std::size_t i = 0; i < m.timestamps.size(); ++i)
            add(m.timestamps[i], m.changes[i]);
        received += m.changes.size();
        if (m.ranges.empty())
            return {};
        MessageBuilder out(header(answerType));
        answerRanges(index, m.ranges, *this, out);
        if (out.isBare())
            return {};
        return encodeMessage(out.take());
    }

    std::size_t received = 0;

private:
    static SyncMessage header(MessageType type)
    {
        SyncMessage m;
        m.type = type;
        if (type == MessageType::Request)
            m.writeKey = WriteKey{};
        return m;
    }
};

struct ReconcileStats {
    int messages = 0; // messages sent, both directions
    std::size_t bytes = 0;
};

// Runs rounds from a's initial request until one side has nothing to answer.
inline ReconcileStats reconcile(SyncPeer& a, SyncPeer& b, int maxMessages = 10000)
{
    ReconcileStats stats;
    QByteArray message = a.initialRequest();
    bool toB = true;
    while (!message.isEmpty() && stats.messages < maxMessages) {
        ++stats.messages;
        stats.bytes += std::size_t(message.size());
        message = toB ? b.receive(message, MessageType::Response)
                      : a.receive(message, MessageType::Request);
        toB = !toB;
    }
    return stats;
}

} // namespace pantrel::store::sync::sim
