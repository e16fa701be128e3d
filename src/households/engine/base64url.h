#pragma once
// Base64url without padding, the text form of store ids, member ids and invite payloads.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace pantrel::households {

QString toBase64url(const QByteArray& bytes);
// Only the canonical text of some bytes decodes: Base64url characters, no padding, no
// leftover bits, so every text has exactly one meaning.
std::optional<QByteArray> fromBase64url(QStringView text);
bool isBase64urlChar(QChar c);

} // namespace pantrel::households
