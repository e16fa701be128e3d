// Invite links: what a link carries comes back exactly, wherever the link sits in a text;
// any change to the payload is refused as damaged, other text as no invite, and an old one
// as expired.
#include "households/engine/invite_link.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <ostream>
#include <sodium.h>

using namespace pantrel::households;

// Makes GoogleTest show a QString as readable text in failures. It has to stay outside the unnamed
// namespace: GoogleTest finds it by argument-dependent lookup, which searches QString's own
// namespace, the global one.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString kBase = QStringLiteral("https://example.test");
// Must stay equal to kBase plus "/join#invite=", since payloadOf cuts exactly this length off a
// link.
const QString kPrefix = QStringLiteral("https://example.test/join#invite=");
// Passed to readInvite as the current time, so expiry results don't depend on the day the tests
// run.
const QDateTime kNow(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC);

// Gives consecutive byte values. sample() uses the ranges 1 to 32, 64 to 79 and 100 to 115, which
// don't overlap, so a swapped or shifted field shows up.
QByteArray bytesFrom(char first, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(first + i);
    return bytes;
}

// Serves both whole payloads and member ids. Without padding, a 16-byte id becomes 22 characters.
QString base64url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A valid invite that expires a week after kNow. Tests copy it and change one thing, so a
// different result comes from that change.
Invite sample()
{
    Invite invite;
    invite.spaceSecret = bytesFrom(1, 32);
    invite.inviteId = bytesFrom(64, 16);
    invite.spaceName = QStringLiteral("Kitchen");
    invite.inviterName = QStringLiteral("Anna");
    invite.inviterMemberId = base64url(bytesFrom(100, 16));
    invite.expires = kNow.addDays(7);
    return invite;
}

QByteArray payloadOf(const QString& link)
{
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and can't be
    // used in a function that returns one.
    EXPECT_TRUE(link.startsWith(kPrefix)) << link.toStdString();
    return QByteArray::fromBase64(link.mid(kPrefix.size()).toLatin1(),
                                  QByteArray::Base64UrlEncoding);
}

// The reverse of payloadOf: wraps bytes, altered or not, into a link again.
QString linkOf(const QByteArray& payload)
{
    return kPrefix + base64url(payload);
}

// The tag the format asks for, computed here from the documented key derivation so the tests
// can forge well-tagged payloads.
QByteArray tagged(const QByteArray& secret, const QByteArray& body)
{
    unsigned char key[32];
    // Subkey 1 under an 8-byte context, derived from the invite's own secret. libsodium reads 32
    // bytes of it, so a forged payload must keep a secret of at least that length.
    crypto_kdf_derive_from_key(key, sizeof key, 1, "invitetg",
                               reinterpret_cast<const unsigned char*>(secret.constData()));
    unsigned char tag[16];
    // Keyed BLAKE2b over the whole body, shortened to 16 bytes and appended last.
    crypto_generichash(tag, sizeof tag, reinterpret_cast<const unsigned char*>(body.constData()),
                       size_t(body.size()), key, sizeof key);
    return body + QByteArray(reinterpret_cast<const char*>(tag), sizeof tag);
}

// The payload's fields in the order they are written. The secret, invite id and names match
// sample(); expiry and inviter id don't, so a test that needs the same bytes must set them.
struct Fields {
    char version = 1;
    QByteArray secret = bytesFrom(1, 32);
    QByteArray inviteId = bytesFrom(64, 16);
    // Seconds since 1970, written as a signed 64-bit number.
    qint64 expiry = 0;
    QByteArray inviterId = QByteArray(16, '\0');
    QByteArray spaceName = "Kitchen";
    QByteArray inviterName = "Anna";
};

QByteArray bigEndian16(quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// Lays out version (1 byte), secret (32), invite id (16), expiry (8), inviter id (16), then each
// name behind a 2-byte length, then the tag (16). With "Kitchen" and "Anna" that is 73 + 9 + 6 +
// 16 = 104 bytes.
QByteArray payloadFrom(const Fields& f)
{
    char expiry[8];
    qToBigEndian(f.expiry, expiry);
    // The lengths count UTF-8 bytes, not characters, and go in big-endian: "Kitchen" is preceded
    // by 00 07.
    const QByteArray body = QByteArray(1, f.version) + f.secret + f.inviteId +
                            QByteArray(expiry, 8) + f.inviterId +
                            bigEndian16(quint16(f.spaceName.size())) + f.spaceName +
                            bigEndian16(quint16(f.inviterName.size())) + f.inviterName;
    return tagged(f.secret, body);
}

// Reduces a result to its problem, with nullopt for an accepted invite, so that both outcomes can
// be compared with one EXPECT_EQ.
std::optional<InviteProblem> problemOf(const std::variant<Invite, InviteRefusal>& read)
{
    if (const auto* refusal = std::get_if<InviteRefusal>(&read))
        return refusal->problem;
    return std::nullopt;
}

} // namespace

TEST(InviteLink, CarriesEverythingBackUnchanged)
{
    const QString emojiName = QStringLiteral("🍲 Family 👨‍👩‍👧");
    QString longestEmoji;
    // Each carrot takes two UTF-16 units, so the loop ends at exactly 200 units, or 100 emoji.
    while (longestEmoji.size() < 200)
        longestEmoji += QStringLiteral("🥕");
    struct Case {
        const char* name;
        Invite invite;
    };
    std::vector<Case> cases;
    cases.push_back({"plain", sample()});
    Invite accents = sample();
    accents.spaceName = QStringLiteral("Cuisine de Zoé à Besançon");
    accents.inviterName = QStringLiteral("Émile Ørsted");
    cases.push_back({"accents", accents});
    Invite emoji = sample();
    emoji.spaceName = emojiName;
    emoji.inviterName = QStringLiteral("👩‍🍳");
    cases.push_back({"emoji", emoji});
    Invite longest = sample();
    // 200 characters but 400 bytes in UTF-8, as is the emoji name below, so the limit of 200 can't
    // be a byte count.
    longest.spaceName = QString(200, QChar(u'é'));
    longest.inviterName = longestEmoji;
    cases.push_back({"longest names", longest});
    Invite shortest = sample();
    shortest.spaceName = QStringLiteral("K");
    // The inviter's name may be empty, while an empty space name is refused.
    shortest.inviterName.clear();
    cases.push_back({"shortest names", shortest});
    Invite endless = sample();
    // An invalid QDateTime stands for an invite that doesn't expire.
    endless.expires = QDateTime();
    cases.push_back({"no expiry", endless});
    Invite anonymous = sample();
    anonymous.inviterMemberId.clear();
    cases.push_back({"no inviter id", anonymous});
    Invite lastDay = sample();
    // The last second accepted; the next one, the start of year 10000, is refused in both
    // directions.
    lastDay.expires = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    cases.push_back({"latest expiry", lastDay});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = inviteLink(c.invite, kBase);
        ASSERT_TRUE(link.startsWith(kPrefix)) << link.toStdString();
        const auto read = readInvite(link, kNow);
        ASSERT_TRUE(std::holds_alternative<Invite>(read));
        EXPECT_EQ(std::get<Invite>(read), c.invite);
        // QDateTime's equality compares instants and ignores how they are expressed, so the UTC
        // form needs its own check.
        if (c.invite.expires.isValid()) {
            EXPECT_EQ(std::get<Invite>(read).expires.timeSpec(), Qt::UTC);
        }
    }
}

TEST(InviteLink, WritesTrimmedNamesAndWholeSeconds)
{
    Invite invite = sample();
    invite.spaceName = QStringLiteral("  Kitchen\n");
    invite.inviterName = QStringLiteral("\tAnna ");
    // The payload has room for whole seconds only, and the fraction is cut off, not rounded:
    // 12:00:00.999 comes back as 12:00:00.
    invite.expires = kNow.addDays(1).addMSecs(999);
    const auto read = readInvite(inviteLink(invite, kBase), kNow);
    ASSERT_TRUE(std::holds_alternative<Invite>(read));
    EXPECT_EQ(std::get<Invite>(read).spaceName, QStringLiteral("Kitchen"));
    EXPECT_EQ(std::get<Invite>(read).inviterName, QStringLiteral("Anna"));
    EXPECT_EQ(std::get<Invite>(read).expires, kNow.addDays(1));
}

TEST(InviteLink, WritesTheDocumentedBytes)
{
    Fields fields;
    fields.expiry = kNow.addDays(7).toSecsSinceEpoch();
    fields.inviterId = bytesFrom(100, 16);
    // Builds the expected link from the fields alone, without inviteLink. A round trip can't
    // notice a format change made in writer and reader together, but this does.
    EXPECT_EQ(inviteLink(sample(), kBase), linkOf(payloadFrom(fields)));
    // The same bytes worked out apart from libsodium (BLAKE2b for the key and the tag).
    EXPECT_EQ(
        inviteLink(sample(), kBase),
        QStringLiteral("https://example.test/join#invite="
                       "AQECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gQEFCQ0RFRkdISUpLTE1OTwAAAABr"
                       "jphAZGVmZ2hpamtsbW5vcHFycwAHS2l0Y2hlbgAEQW5uYYLhNHRhR4Whm9xdNCsTCYg"));
}

TEST(InviteLink, StartsWithTheProductAddress)
{
    EXPECT_FALSE(inviteLinkBase().isEmpty());
    EXPECT_FALSE(inviteLinkBase().endsWith(u'/'));
    EXPECT_EQ(inviteLink(sample()), inviteLink(sample(), inviteLinkBase()));
    EXPECT_TRUE(
        inviteLink(sample()).startsWith(inviteLinkBase() + QStringLiteral("/join#invite=")));
    // A slash at the end of the base must not lead to "//join".
    EXPECT_EQ(inviteLink(sample(), kBase + QStringLiteral("/")), inviteLink(sample(), kBase));
}

TEST(InviteLink, IsEmptyForWhatCannotBeCarried)
{
    struct Case {
        const char* name;
        void (*change)(Invite&);
    };
    // 201 characters is one over the limit. 0xd83e is half of a surrogate pair and has no UTF-8
    // form. "Anna" decodes to 3 bytes instead of 16, while 22 times "A" has the right length but
    // decodes to zeros, which is refused as a member id.
    const Case cases[] = {
        {"short secret", [](Invite& i) { i.spaceSecret.chop(1); }},
        {"long invite id", [](Invite& i) { i.inviteId.append('x'); }},
        {"no space name", [](Invite& i) { i.spaceName.clear(); }},
        {"blank space name", [](Invite& i) { i.spaceName = QStringLiteral(" \t "); }},
        {"space name too long", [](Invite& i) { i.spaceName = QString(201, u'a'); }},
        {"inviter name too long", [](Invite& i) { i.inviterName = QString(201, u'a'); }},
        {"lone surrogate", [](Invite& i) { i.spaceName = QString(1, QChar(0xd83e)); }},
        {"member id not an id", [](Invite& i) { i.inviterMemberId = QStringLiteral("Anna"); }},
        {"member id of zeros", [](Invite& i) { i.inviterMemberId = QString(22, u'A'); }},
        {"expiry before 1970",
         [](Invite& i) { i.expires = QDateTime(QDate(1969, 12, 31), QTime(0, 0), Qt::UTC); }},
        {"expiry after 9999",
         [](Invite& i) { i.expires = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Invite invite = sample();
        c.change(invite);
        // inviteLink reports failure through an empty string, so callers have to check for it.
        EXPECT_EQ(inviteLink(invite, kBase), QString());
    }
}

TEST(ReadInvite, FindsThePayloadWhereverTheTextHoldsIt)
{
    const QString link = inviteLink(sample(), kBase);
    const QString payload = link.mid(kPrefix.size());
    // Either marker works, `#invite=` or `?invite=`, and scheme and host don't matter. Behind a
    // marker the payload ends where Base64url does, here at a full stop, an `&` or white space.
    // Without a marker the payload may have just white space around it.
    const QString texts[] = {
        link,
        QStringLiteral("Join our kitchen: ") + link + QStringLiteral(". See you!"),
        QStringLiteral("\n  ") + link + QStringLiteral("\t\n"),
        QStringLiteral("https://example.test/join?invite=") + payload + QStringLiteral("&from=qr"),
        QStringLiteral("pantrel://join?invite=") + payload,
        QStringLiteral("https://other.test/x#invite=") + payload,
        payload,
        QStringLiteral(" \r\n") + payload + QStringLiteral("  "),
        // The first marker decides, whichever form it has.
        QStringLiteral("?invite=") + payload + QStringLiteral(" #invite=broken"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const auto read = readInvite(text, kNow);
        // The streamed part runs only when the assertion fails, and then there is a problem to
        // dereference.
        ASSERT_TRUE(std::holds_alternative<Invite>(read)) << int(*problemOf(read));
        EXPECT_EQ(std::get<Invite>(read), sample());
    }
}

TEST(ReadInvite, RefusesEveryChangedByte)
{
    const QByteArray payload = payloadOf(inviteLink(sample(), kBase));
    for (qsizetype i = 0; i < payload.size(); ++i) {
        // Flips the lowest and the highest bit of each byte in turn. The tag has to be checked
        // before the date: changing byte 53 from 0x6B to 0x6A moves the expiry back about 194
        // days, into the past, and the answer must still be Damaged, not Expired.
        for (char flip : {'\x01', '\x80'}) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " xor " << int(uchar(flip)));
            QByteArray changed = payload;
            changed[i] = char(changed[i] ^ flip);
            EXPECT_EQ(problemOf(readInvite(linkOf(changed), kNow)), InviteProblem::Damaged);
        }
    }
}

TEST(ReadInvite, RefusesDamagedPayloads)
{
    const QByteArray payload = payloadOf(inviteLink(sample(), kBase));
    const QString link = linkOf(payload);
    // Changes a field before the tag is computed, so the tag matches and the field's own check has
    // to refuse it. Altering finished bytes would only test the tag.
    const auto forged = [](void (*change)(Fields&)) {
        Fields fields;
        change(fields);
        return linkOf(payloadFrom(fields));
    };
    struct Case {
        const char* name;
        QString text;
    };
    // The 104 bytes take 139 characters, which leaves 2 spare bits. One more character makes a
    // 105th byte, and two more give a length Base64 can't have. Raising the last character from
    // "g" to "h" sets a spare bit: a lenient decoder would return the same bytes, so just one
    // spelling is accepted. The bad UTF-8 is a cut-off sequence, an overlong "/" and an encoded
    // surrogate. 253402300800 is the first second of year 10000.
    const Case cases[] = {
        {"one byte short", linkOf(payload.chopped(1))},
        {"cut in half", linkOf(payload.first(payload.size() / 2))},
        {"nothing after the marker", kPrefix},
        {"one byte more", linkOf(payload + '\0')},
        {"a second tag", linkOf(payload + payload.last(16))},
        {"not Base64url", kPrefix + QStringLiteral("!!!")},
        {"one character more", link + QStringLiteral("A")},
        {"one character short of a byte", link + QStringLiteral("AA")},
        {"leftover bits set", link.chopped(1) + QChar(link.back().unicode() + 1)},
        {"version 0", forged([](Fields& f) { f.version = 0; })},
        {"version 2", forged([](Fields& f) { f.version = 2; })},
        {"empty space name", forged([](Fields& f) { f.spaceName.clear(); })},
        {"blank space name", forged([](Fields& f) { f.spaceName = "   "; })},
        {"space name too long", forged([](Fields& f) { f.spaceName = QByteArray(201, 'a'); })},
        {"inviter name too long",
         forged([](Fields& f) { f.inviterName = QString(201, u'é').toUtf8(); })},
        {"invalid UTF-8", forged([](Fields& f) { f.spaceName = "Caf\xc3"; })},
        {"overlong UTF-8", forged([](Fields& f) { f.inviterName = "\xc0\xaf"; })},
        {"encoded surrogate", forged([](Fields& f) { f.spaceName = "\xed\xa0\x80"; })},
        {"negative expiry", forged([](Fields& f) { f.expiry = -1; })},
        {"expiry after 9999", forged([](Fields& f) { f.expiry = 253402300800; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readInvite(c.text, kNow);
        EXPECT_EQ(problemOf(read), InviteProblem::Damaged);
    }
}

TEST(ReadInvite, RefusesTextThatHoldsNoInvite)
{
    const QByteArray payload = payloadOf(inviteLink(sample(), kBase));
    QByteArray otherVersion = payload;
    otherVersion[0] = 2;
    // Without a marker, text that isn't a well-formed payload counts as no invite, where the same
    // bytes behind a marker would be Damaged; version 2 shows both. The marker is case-sensitive,
    // so `#Invite=` is not one.
    const QString texts[] = {
        QString(),
        QStringLiteral("  \n\t"),
        QStringLiteral("hello"),
        QStringLiteral("Dinner at eight, bring the pie."),
        QStringLiteral("https://example.test/sync#mnemonic=YWJhbmRvbiBhYmFuZG9u"),
        QStringLiteral("https://example.test/join"),
        QStringLiteral("https://example.test/join#Invite=") + base64url(payload),
        base64url(payload.first(60)), // Base64url, but too short for a payload
        base64url(otherVersion),      // the shape of a payload, not of ours
        base64url(payload) + u'.',    // a bare payload is the whole text
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(problemOf(readInvite(text, kNow)), InviteProblem::NotAnInvite);
    }
}

TEST(ReadInvite, RefusesAnInviteFromItsExpiryOn)
{
    const QDateTime expires = sample().expires;
    struct Case {
        const char* name;
        QDateTime now;
        std::optional<InviteProblem> problem;
    };
    // The expiry itself is already too late: one millisecond before passes, the exact instant
    // doesn't. Instants are compared, so noon UTC given as 13:00 at +01:00 is expired as well.
    const Case cases[] = {
        {"a day before", expires.addDays(-1), std::nullopt},
        {"a moment before", expires.addMSecs(-1), std::nullopt},
        {"at expiry", expires, InviteProblem::Expired},
        {"a second after", expires.addSecs(1), InviteProblem::Expired},
        {"a year after", expires.addYears(1), InviteProblem::Expired},
        {"same instant in another zone", expires.toOffsetFromUtc(3600), InviteProblem::Expired},
    };
    const QString link = inviteLink(sample(), kBase);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(problemOf(readInvite(link, c.now)), c.problem);
    }

    Invite endless = sample();
    endless.expires = QDateTime();
    const QDateTime farFuture(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    EXPECT_EQ(problemOf(readInvite(inviteLink(endless, kBase), farFuture)), std::nullopt);
    // A damaged link says so even when it is also old.
    QByteArray changed = payloadOf(link);
    // Byte 40 lies in the invite id, which fills bytes 33 to 48, so the date itself is intact and
    // really past.
    changed[40] = char(changed[40] ^ 1);
    EXPECT_EQ(problemOf(readInvite(linkOf(changed), expires.addYears(1))), InviteProblem::Damaged);
}

TEST(ReadInvite, ExplainsEachRefusal)
{
    Invite old = sample();
    // inviteLink writes a past expiry without objecting; the clock matters just when reading.
    old.expires = kNow.addSecs(-1);
    struct Case {
        QString text;
        InviteProblem problem;
        const char* message;
    };
    // "AAAA" decodes to three bytes, far too few for a payload, yet the marker makes it a damaged
    // invite instead of no invite.
    const Case cases[] = {
        {QStringLiteral("hello"), InviteProblem::NotAnInvite, "This is not a household invite."},
        {kPrefix + QStringLiteral("AAAA"), InviteProblem::Damaged,
         "This invite link is damaged. Ask for a new one."},
        {inviteLink(old, kBase), InviteProblem::Expired,
         "This invite has expired. Ask for a new one."},
    };
    for (const Case& c : cases) {
        const auto read = readInvite(c.text, kNow);
        // Stops before std::get, which throws if the variant holds an invite.
        ASSERT_TRUE(std::holds_alternative<InviteRefusal>(read)) << c.message;
        EXPECT_EQ(std::get<InviteRefusal>(read).problem, c.problem);
        EXPECT_EQ(std::get<InviteRefusal>(read).message, QString::fromUtf8(c.message));
    }
}
