// libFuzzer entry: the message decoder, then every carried change through the change
// decoder (with a fixed key, so mostly the authentication path) and the plaintext reader.
#include "store/sync/protocol/encrypted_change.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/sync_message.h"

#include <cstddef>
#include <cstdint>

using namespace pantrel::store::sync;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const SyncMessage m = decodeMessage(bytes);
        (void)encodeMessage(m);
        EncryptionKey key{};
        for (std::size_t i = 0; i < m.changes.size(); ++i) {
            try {
                decryptChange(key, m.timestamps[i], m.changes[i]);
            } catch (const SyncError&) {
            }
        }
    } catch (const SyncError&) {
    }
    try {
        pantrel::store::Timestamp inner;
        decodeChangePlaintext(bytes, inner);
    } catch (const SyncError&) {
    }
    return 0;
}
