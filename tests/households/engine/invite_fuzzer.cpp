// libFuzzer entry: the input as pasted text, and as payload bytes behind the link marker
// (random text rarely decodes, so this reaches the field checks). Whatever readInvite
// accepts must come back unchanged through inviteLink.
#include "households/engine/invite_link.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pantrel::households;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

void check(const QString& text)
{
    const auto read = readInvite(text, kNow);
    const auto* invite = std::get_if<Invite>(&read);
    if (!invite)
        return;
    const auto again = readInvite(inviteLink(*invite), kNow);
    if (!std::holds_alternative<Invite>(again) || std::get<Invite>(again) != *invite)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(QString::fromUtf8(bytes));
    const QByteArray payload =
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    check(QStringLiteral("#invite=") + QString::fromLatin1(payload));
    return 0;
}
