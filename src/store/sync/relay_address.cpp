#include "store/sync/relay_address.h"

#include "store/credentials.h"
#include "store/store_worker.h"

#include <QUrl>

namespace pantrel::store::sync {

QString relayAddress(const QString& storedUrl, const QString& defaultUrl, const QString& token)
{
    QString address = storedUrl.isEmpty() ? defaultUrl : storedUrl;
    if (token.isEmpty())
        return address;
    // The token is escaped and joins a query the address may already carry: appended raw, a
    // token holding "&" or "#", or an address with its own query, reached the relay as a
    // different token, and the connection was refused.
    const QChar joiner = address.contains(u'?') ? u'&' : u'?';
    return address + joiner + QStringLiteral("token=") +
           QString::fromLatin1(QUrl::toPercentEncoding(token));
}

QString relayAddressOf(const StoreConfig& config, CredentialStore& credentials)
{
    const auto token = credentials.read(credential_keys::relayToken);
    return relayAddress(config.relayUrlPreference, config.defaultRelayUrl,
                        token ? QString::fromUtf8(*token) : QString());
}

} // namespace pantrel::store::sync
