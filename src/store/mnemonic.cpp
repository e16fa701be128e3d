/*
 * Converts between raw entropy and BIP-39 phrases. Encoding appends the leading bits of a SHA-256
 * hash and cuts the result into 11-bit word numbers; decoding gathers the bits again and accepts
 * the phrase only if the hash agrees. The word list and its reverse index are built on first use
 * and then kept for the life of the process.
 */
#include "store/mnemonic.h"

#include <QFile>
#include <QHash>
#include <sodium.h>

namespace pantrel::store {

QByteArray bip39EnglishListFile()
{
    QFile file(QStringLiteral(":/pantrel/store/bip39-english.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The BIP-39 word list resource is missing");
    return file.readAll();
}

const QStringList& bip39EnglishWords()
{
    // A word's position is its number in a phrase, so the order of the list must not change.
    static const QStringList words =
        QString::fromUtf8(bip39EnglishListFile()).split(u'\n', Qt::SkipEmptyParts);
    return words;
}

namespace {

const QHash<QString, int>& wordIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& words = bip39EnglishWords();
        for (int i = 0; i < words.size(); ++i)
            h.insert(words[i], i);
        return h;
    }();
    return index;
}

QByteArray sha256(const QByteArray& data)
{
    QByteArray out(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(out.data()),
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long long>(data.size()));
    return out;
}

bool bitAt(const QByteArray& bytes, int bit)
{
    // Bit 0 is the highest of byte 0; bit 9 is in byte 1, shifted right by 6.
    return (std::uint8_t(bytes[bit / 8]) >> (7 - bit % 8)) & 1;
}

} // namespace

QString entropyToMnemonic(const QByteArray& entropy)
{
    const int n = int(entropy.size());
    if (n < 16 || n > 32 || n % 4 != 0)
        return {};
    const int entropyBits = n * 8;
    // 16 bytes give 128 + 4 = 132 bits, so 12 words; 32 bytes give 256 + 8 = 264, so 24.
    const int checksumBits = entropyBits / 32;
    // The whole hash is appended, but the loop reads only its first checksumBits bits.
    const QByteArray all = entropy + sha256(entropy);
    const auto& words = bip39EnglishWords();
    QStringList out;
    for (int w = 0; w < (entropyBits + checksumBits) / 11; ++w) {
        int index = 0;
        for (int b = 0; b < 11; ++b)
            index = (index << 1) | int(bitAt(all, w * 11 + b));
        out << words[index];
    }
    return out.join(u' ');
}

std::optional<QByteArray> mnemonicToEntropy(const QString& phrase)
{
    if (phrase.isEmpty() || phrase != phrase.trimmed())
        return std::nullopt;
    // A doubled blank yields an empty word, which the index lookup refuses.
    const QStringList words = phrase.normalized(QString::NormalizationForm_KD).split(u' ');
    const int count = int(words.size());
    if (count < 12 || count > 24 || count % 3 != 0)
        return std::nullopt;
    const auto& index = wordIndex();
    // For 12 words 132 / 33 = 4 bits, which leaves 128 bits or 16 bytes of entropy.
    const int checksumBits = count * 11 / 33;
    // Words carry 11 bits each: the entropy, then its checksum (at most 8 bits).
    QByteArray entropy;
    // At most 7 bits carry over to the next word, so it never holds more than 18.
    std::uint32_t accumulator = 0;
    int pending = 0;
    const int entropyBytes = (count * 11 - checksumBits) / 8;
    int checksum = 0;
    for (const QString& word : words) {
        const auto it = index.constFind(word);
        if (it == index.cend())
            return std::nullopt;
        accumulator = (accumulator << 11) | std::uint32_t(it.value());
        pending += 11;
        while (pending >= 8 && entropy.size() < entropyBytes) {
            pending -= 8;
            entropy.append(char((accumulator >> pending) & 0xff));
        }
        // Clears the bits already moved out; otherwise they would end up in the checksum.
        accumulator &= (1u << pending) - 1;
    }
    checksum = int(accumulator); // what is left: exactly the checksum bits
    if (pending != checksumBits)
        return std::nullopt;
    // The checksum is the top of the hash's first byte: 4 bits need a shift by 4, 8 bits none.
    const int expected = std::uint8_t(sha256(entropy).at(0)) >> (8 - checksumBits);
    if (checksum != expected)
        return std::nullopt;
    return entropy;
}

} // namespace pantrel::store
