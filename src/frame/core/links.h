#pragma once
// Deep links ("pantrel://import?url=...") and sync links ("...#mnemonic=<Base64 phrase>").
#include <QString>
#include <optional>

namespace pantrel::frame {

// The route a deep-link URL leads to, or nothing when it does not parse or leads nowhere:
// "/import" with its query, "/recipes", and "/join" or "/sync" with their query and fragment
// as written (a household invite or a sync link, from the product's web address too).
std::optional<QString> deepLinkRoute(const QString& url);

// The phrase a sync link carries in its fragment or query ("sync", else "mnemonic"),
// decoded from Base64; empty when there is none or it does not decode.
QString syncLinkCandidate(const QString& fragment, const QString& query);

// A candidate worth asking about: twelve or more pieces when split at single spaces.
bool isSyncPhraseCandidate(const QString& candidate);

} // namespace pantrel::frame
