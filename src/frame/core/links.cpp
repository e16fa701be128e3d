#include "frame/core/links.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

namespace pantrel::frame {

namespace {

// The query part exactly as written in the link (with its "?"), so it reaches the import
// page unchanged; QUrl would re-encode it.
QString rawQueryPart(const QString& url)
{
    const qsizetype question = url.indexOf(u'?');
    if (question < 0)
        return {};
    const qsizetype hash = url.indexOf(u'#', question);
    const QString query = url.mid(question, hash < 0 ? -1 : hash - question);
    return query.size() > 1 ? query : QString();
}

// The fragment exactly as written (with its "#"): an invite or sync link carries its secret
// there, which QUrl would re-encode.
QString rawFragmentPart(const QString& url)
{
    const qsizetype hash = url.indexOf(u'#');
    return hash < 0 || hash + 1 >= url.size() ? QString() : url.mid(hash);
}

QString decodeBase64Text(const QString& text)
{
    if (text.isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return QString::fromUtf8(*decoded);
}

} // namespace

std::optional<QString> deepLinkRoute(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    const QString host = url.host();
    const QString path = url.path();
    if (host == QLatin1String("import") || path == QLatin1String("/import"))
        return QStringLiteral("/import") + rawQueryPart(text);
    if (host == QLatin1String("recipe") || path.startsWith(QLatin1String("/recipe")))
        return QStringLiteral("/recipes");
    // Household invites and sync links, from the product's web address or our own scheme.
    for (const QLatin1String page : {QLatin1String("join"), QLatin1String("sync")})
        if (host == page || path == QLatin1String("/") + page)
            return QLatin1String("/") + page + rawQueryPart(text) + rawFragmentPart(text);
    return std::nullopt;
}

QString syncLinkCandidate(const QString& fragment, const QString& query)
{
    static const QString marker = QStringLiteral("mnemonic=");
    const qsizetype at = fragment.indexOf(marker);
    if (at >= 0) {
        const qsizetype start = at + marker.size();
        const qsizetype next = fragment.indexOf(marker, start);
        const QString encoded = fragment.mid(start, next < 0 ? -1 : next - start);
        return decodeBase64Text(QUrl::fromPercentEncoding(encoded.toUtf8()));
    }
    if (query.isEmpty())
        return {};
    const QUrlQuery params(query.startsWith(u'?') ? query.mid(1) : query);
    QString value = params.queryItemValue(QStringLiteral("sync"), QUrl::FullyDecoded);
    if (value.isEmpty())
        value = params.queryItemValue(QStringLiteral("mnemonic"), QUrl::FullyDecoded);
    return decodeBase64Text(value);
}

bool isSyncPhraseCandidate(const QString& candidate)
{
    return !candidate.isEmpty() && candidate.split(u' ').size() >= 12;
}

} // namespace pantrel::frame
