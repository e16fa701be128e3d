#pragma once
// The address of the relay the application connects to.
#include <QString>

namespace pantrel::store {
class CredentialStore;
struct StoreConfig;
} // namespace pantrel::store

namespace pantrel::store::sync {

// The stored address when non-empty, else the default; a non-empty token is appended
// percent-encoded as "token=", after "?" or, when the address has a query, "&".
QString relayAddress(const QString& storedUrl, const QString& defaultUrl, const QString& token);

// The address a store with this configuration connects to, with the relay token kept in its
// credential store. Throws StoreException when the credential store cannot be read.
QString relayAddressOf(const StoreConfig& config, CredentialStore& credentials);

} // namespace pantrel::store::sync
