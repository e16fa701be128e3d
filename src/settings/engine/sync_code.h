#pragma once
// Sync links and codes: the owner's recovery phrase carried as Base64 in a link
// ("<product address>/sync#mnemonic=<Base64>"), and the phrase read back from whatever text
// a scanned QR code or a pasted link holds.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace pantrel::settings {

// The product's web address that sync links start with (a build-time setting,
// PANTREL_SYNC_LINK_BASE), without a trailing "/".
QString syncLinkBase();

// Forgiving Base64 decoding as web browsers do it (atob): ASCII blanks are ignored, the
// trailing "=" are optional, leftover bits are dropped. Anything else that is not of the
// standard alphabet fails (nullopt).
std::optional<QByteArray> forgivingBase64Decode(QStringView text);

// "<base>/sync#mnemonic=" + standard Base64 of the phrase's UTF-8, padded, nothing escaped.
// Empty while the phrase is not known.
QString buildSyncLink(const QString& phrase, const QString& base = syncLinkBase());

// The phrase a scanned text carries; the first rule that applies decides:
//  - "#mnemonic=": everything after the first occurrence, decoded;
//  - "?mnemonic=": the part after the first occurrence up to "&", decoded (empty: nothing);
//  - otherwise the whole text decoded, taken only when it splits at single blanks into 12
//    or more pieces.
// Text that does not decode, or decodes to nothing, gives nothing. The phrase itself is
// validated by the restore.
std::optional<QString> parseSyncCode(const QString& text);

} // namespace pantrel::settings
