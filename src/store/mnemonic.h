#pragma once
// BIP-39 recovery phrases over the English word list (shipped as a resource and checked
// by its SHA-256 in the tests).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::store {

// The error toast shown when a phrase given for a restore is not valid.
inline const QString kInvalidMnemonicMessage =
    QStringLiteral("Invalid mnemonic phrase. Please check and try again.");

// The 2048 English words, in list order.
const QStringList& bip39EnglishWords();
// The raw bytes of the shipped list (for its checksum test).
QByteArray bip39EnglishListFile();

// 16, 20, 24, 28 or 32 bytes of entropy to a phrase (12 to 24 words joined by single
// blanks). Other lengths give an empty text.
QString entropyToMnemonic(const QByteArray& entropy);
// The entropy of a valid phrase: trimmed, non-empty, NFKD, words separated by single
// blanks, 12/15/18/21/24 words from the list, correct checksum. Otherwise nullopt.
std::optional<QByteArray> mnemonicToEntropy(const QString& phrase);
inline bool isValidMnemonic(const QString& phrase)
{
    return mnemonicToEntropy(phrase).has_value();
}

} // namespace pantrel::store
