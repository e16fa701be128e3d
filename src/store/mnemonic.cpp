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
    return (std::uint8_t(bytes[bit / 8]) >> (7 - bit % 8)) & 1;
}

} // namespace

QString entropyToMnemonic(const QByteArray& entropy)
{
    const int n = int(entropy.size());
    if (n < 16 || n > 32 || n % 4 != 0)
        return {};
    const int entropyBits = n * 8;
    const int checksumBits = entropyBits / 32;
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
    const QStringList words = phrase.normalized(QString::NormalizationForm_KD).split(u' ');
    const int count = int(words.size());
    if (count < 12 || count > 24 || count % 3 != 0)
        return std::nullopt;
    const auto& index = wordIndex();
    const int totalBits = count * 11;
    const int checksumBits = totalBits / 33;
    const int entropyBits = totalBits - checksumBits;
    QByteArray bits((totalBits + 7) / 8, '\0');
    for (int w = 0; w < count; ++w) {
        const auto it = index.constFind(words[w]);
        if (it == index.cend())
            return std::nullopt;
        for (int b = 0; b < 11; ++b)
            if ((it.value() >> (10 - b)) & 1) {
                const int bit = w * 11 + b;
                bits[bit / 8] = char(std::uint8_t(bits[bit / 8]) | (0x80 >> (bit % 8)));
            }
    }
    const QByteArray entropy = bits.left(entropyBits / 8);
    const QByteArray hash = sha256(entropy);
    for (int b = 0; b < checksumBits; ++b)
        if (bitAt(hash, b) != bitAt(bits, entropyBits + b))
            return std::nullopt;
    return entropy;
}

} // namespace pantrel::store
