/*
 * Turns the raw bytes of a page into UTF-8 in two steps: sniffEncoding settles on an encoding,
 * then pageToUtf8 skips the byte order mark and converts. The settling stops at the first source
 * that gives an answer, and a label that is not recognised counts as no label.
 * repairDoubleEncoding works on text that is already decoded: it runs the windows-1252 table
 * backwards and then relies on the same UTF-8 check that serves as the last resort for undeclared
 * pages. No state is kept between calls.
 */
#include "import/html/page_encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace pantrel::import::html {

namespace {

// windows-1252 at 0x80 to 0x9F; the five bytes it leaves undefined stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Folds ASCII letters only and ignores the locale, so bytes from 0x80 up pass unchanged whatever
// encoding the page turns out to have.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The white space of HTML, which unlike std::isspace does not count the vertical tab.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The word must be given in lower case, since only the data is folded. The length test comes
// first, so a word that would run past size fails without a read there.
bool startsWithNoCase(const char* data, qsizetype size, qsizetype at, const char* word)
{
    const auto length = qsizetype(std::strlen(word));
    if (at + length > size)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (lower(data[at + i]) != word[i])
            return false;
    }
    return true;
}

// When known is false the label named no usable encoding, and the encoding beside it is a filler
// that callers must not use.
struct Label {
    Encoding encoding;
    bool known;
};

// The labels of the encoding standard for the encodings pages actually use; anything else
// is handed to Qt's converters by name.
Label encodingOfLabel(const QByteArray& rawLabel)
{
    // The lists below are in lower case and without padding, so " ISO-8859-1" is found as
    // iso-8859-1.
    const QByteArray label = rawLabel.trimmed().toLower();
    static const char* const utf8[] = {"utf-8",         "utf8",          "unicode-1-1-utf-8",
                                       "unicode11utf8", "unicode20utf8", "x-unicode20utf8"};
    static const char* const windows1252[] = {"ansi_x3.4-1968",
                                              "ascii",
                                              "cp1252",
                                              "cp819",
                                              "csisolatin1",
                                              "ibm819",
                                              "iso-8859-1",
                                              "iso-ir-100",
                                              "iso8859-1",
                                              "iso88591",
                                              "iso_8859-1",
                                              "iso_8859-1:1987",
                                              "l1",
                                              "latin1",
                                              "us-ascii",
                                              "windows-1252",
                                              "x-cp1252",
                                              "x-user-defined"};
    // Plain utf-16, which names no byte order, is read as little endian.
    static const char* const utf16le[] = {"utf-16",    "utf-16le",        "unicode",    "ucs-2",
                                          "csunicode", "iso-10646-ucs-2", "unicodefeff"};
    static const char* const utf16be[] = {"utf-16be", "unicodefffe"};
    auto in = [&label](const auto& names) {
        for (const char* name : names) {
            if (label == name)
                return true;
        }
        return false;
    };
    if (label.isEmpty())
        return {Encoding::Utf8, false};
    if (in(utf8))
        return {Encoding::Utf8, true};
    if (in(windows1252))
        return {Encoding::Windows1252, true};
    if (in(utf16le))
        return {Encoding::Utf16LE, true};
    if (in(utf16be))
        return {Encoding::Utf16BE, true};
    // Asked last, so that Qt's own reading of a name such as iso-8859-1 cannot replace the
    // windows-1252 chosen above. This decoder is only a test; pageToUtf8 builds its own from the
    // same label.
    if (QStringDecoder(label.constData()).isValid())
        return {Encoding::Other, true};
    return {Encoding::Utf8, false};
}

// The attribute reader of the standard's prescan, enough for meta elements: returns false
// at the end of the tag.
bool nextAttribute(const char* data, qsizetype size, qsizetype& at, QByteArray& name,
                   QByteArray& value)
{
    // The position is carried from call to call: it enters behind the tag name or the previous
    // attribute and, when the tag ends, stays on its ">". For CHARSET="UTF-8" the first call
    // yields charset and utf-8, the second returns false.
    name.clear();
    value.clear();
    while (at < size && (isSpace(data[at]) || data[at] == '/'))
        ++at;
    if (at >= size || data[at] == '>')
        return false;
    while (at < size && data[at] != '=' && data[at] != '>' && data[at] != '/' && !isSpace(data[at]))
        name += lower(data[at++]);
    while (at < size && isSpace(data[at]))
        ++at;
    // An attribute without a value. The position already stands on whatever follows, so nothing
    // may be skipped here.
    if (at >= size || data[at] != '=')
        return true;
    ++at;
    while (at < size && isSpace(data[at]))
        ++at;
    if (at < size && (data[at] == '"' || data[at] == '\'')) {
        const char quote = data[at++];
        while (at < size && data[at] != quote)
            value += lower(data[at++]);
        // Steps over the closing quote. If there was none, the position becomes size + 1, so tests
        // against the end must use < or >= and not equality.
        ++at;
        return true;
    }
    // Unlike in a name, a slash does not end an unquoted value: content=text/html is read whole.
    while (at < size && !isSpace(data[at]) && data[at] != '>')
        value += lower(data[at++]);
    return true;
}

} // namespace

// Serves both a transport header and, through metaCharset, the content attribute of a meta
// element. The result is in lower case.
QByteArray charsetOfContentType(const QByteArray& contentType)
{
    const QByteArray lowered = contentType.toLower();
    qsizetype at = 0;
    while ((at = lowered.indexOf("charset", at)) >= 0) {
        at += 7;
        qsizetype i = at;
        while (i < lowered.size() && isSpace(lowered[i]))
            ++i;
        // The word without an equals sign is not the parameter. The search resumes behind it, so
        // "charset; charset=utf-8" still yields utf-8.
        if (i >= lowered.size() || lowered[i] != '=')
            continue;
        ++i;
        while (i < lowered.size() && isSpace(lowered[i]))
            ++i;
        if (i < lowered.size() && (lowered[i] == '"' || lowered[i] == '\'')) {
            const char quote = lowered[i];
            const qsizetype end = lowered.indexOf(quote, i + 1);
            // An opening quote that is never closed gives no charset at all, rather than the rest
            // of the value as a label.
            if (end < 0)
                return {};
            return lowered.mid(i + 1, end - i - 1).trimmed();
        }
        qsizetype end = i;
        while (end < lowered.size() && lowered[end] != ';' && !isSpace(lowered[end]))
            ++end;
        return lowered.mid(i, end - i);
    }
    return {};
}

// Hops from one "<" to the next and jumps over comments and whole tags, so a meta element written
// inside a comment is not taken. The first label that is not blank ends the scan, even if
// encodingOfLabel then does not recognise it.
QByteArray metaCharset(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qsizetype size = std::min<qsizetype>(bytes.size(), 1024);
    for (qsizetype at = 0; at < size; ++at) {
        if (data[at] != '<')
            continue;
        if (startsWithNoCase(data, size, at, "<!--")) {
            const qsizetype end = bytes.left(size).indexOf("-->", at + 4);
            if (end < 0)
                return {};
            // Lands on the ">" that ends the comment; the loop's own increment steps past it.
            at = end + 2;
            continue;
        }
        // The byte after the name is tested too, otherwise an element called metadata would be
        // read as meta.
        if (startsWithNoCase(data, size, at, "<meta") && at + 5 < size &&
            (isSpace(data[at + 5]) || data[at + 5] == '/')) {
            at += 5;
            QByteArray name;
            QByteArray value;
            bool httpEquiv = false;
            QByteArray charset;
            QByteArray content;
            // The first charset and the first filled content win over duplicates. An empty charset
            // is stored as a single space so that a later one cannot take its place; the trimming
            // below turns it back into nothing.
            while (nextAttribute(data, size, at, name, value)) {
                if (name == "http-equiv" && value == "content-type")
                    httpEquiv = true;
                else if (name == "charset" && charset.isEmpty())
                    charset = value.isEmpty() ? QByteArray(" ") : value;
                else if (name == "content" && content.isEmpty())
                    content = value;
            }
            // A charset attribute counts by itself, content only together with http-equiv. All
            // attributes are collected before this decision, so their order in the tag does not
            // matter.
            if (!charset.trimmed().isEmpty())
                return charset.trimmed();
            if (httpEquiv) {
                const QByteArray fromContent = charsetOfContentType(content);
                if (!fromContent.isEmpty())
                    return fromContent;
            }
            continue;
        }
        // Any other tag, end tag, doctype or processing instruction: on to its ">".
        const qsizetype end = bytes.left(size).indexOf('>', at + 1);
        if (end < 0)
            return {};
        at = end;
    }
    return {};
}

// Accepts only well-formed sequences; empty input is valid.
bool isValidUtf8(const char* data, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        // ASCII runs, eight bytes at a time.
        while (i + 8 <= size) {
            // One mask test finds a set top bit in any of the eight bytes, and memcpy allows the
            // read at any alignment. On a hit the index stays put and the code below looks at
            // single bytes.
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        // Only the second byte can have narrower limits; later ones are checked against 0x80 to
        // 0xBF. For E2 82 AC two more bytes are expected, both are in range, and the index moves
        // on by 3.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which is
        // overlong.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                low = 0xA0; // no overlong forms
            else if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            // A second byte below 0x90 would give a value under U+10000, which fits in three
            // bytes.
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        // This sum is the index of the sequence's last byte, so data cut off inside a character is
        // invalid.
        if (i + extra >= size)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

QString fromWindows1252(const char* data, qsizetype size)
{
    // Each byte becomes exactly one UTF-16 unit, so the final size is known and the loop fills
    // every position left uninitialised here.
    QString out(size, Qt::Uninitialized);
    QChar* target = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        // Byte 0x80 takes entry 0, U+20AC; byte 0xE9 is outside the table and becomes U+00E9 by
        // its value.
        target[i] = c >= 0x80 && c < 0xA0 ? QChar(kHighControls[c - 0x80]) : QChar(c);
    }
    return out;
}

PageEncoding sniffEncoding(const QByteArray& bytes, const QByteArray& transportCharset)
{
    // A byte order mark outranks every label. Its length goes into skip so that the mark does not
    // end up in the converted text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {Encoding::Utf8, {}, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return {Encoding::Utf16LE, {}, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {Encoding::Utf16BE, {}, 2};
    // An unrecognised transport label falls through to the meta element instead of ending the
    // search.
    if (const Label fromTransport = encodingOfLabel(transportCharset); fromTransport.known)
        return {fromTransport.encoding, transportCharset.trimmed().toLower(), 0};
    const QByteArray declared = metaCharset(bytes);
    if (Label fromMeta = encodingOfLabel(declared); fromMeta.known) {
        // A page cannot declare UTF-16 in its own ASCII-readable text: the standard reads it
        // as UTF-8.
        if (fromMeta.encoding == Encoding::Utf16LE || fromMeta.encoding == Encoding::Utf16BE)
            fromMeta.encoding = Encoding::Utf8;
        return {fromMeta.encoding, declared, 0};
    }
    // Windows-1252 gives every byte a character, so this fallback cannot fail.
    return {isValidUtf8(bytes.constData(), bytes.size()) ? Encoding::Utf8 : Encoding::Windows1252,
            {},
            0};
}

QByteArray pageToUtf8(const QByteArray& bytes, const QByteArray& transportCharset)
{
    const PageEncoding page = sniffEncoding(bytes, transportCharset);
    const char* data = bytes.constData() + page.skip;
    const qsizetype size = bytes.size() - page.skip;
    switch (page.encoding) {
    case Encoding::Utf8:
        return page.skip ? QByteArray(data, size) : bytes; // the parser replaces bad sequences
    case Encoding::Windows1252:
        return fromWindows1252(data, size).toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder decoder(page.encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                  : QStringConverter::Utf16BE);
        // decode returns a lazy object that refers to the decoder, so it is made into a string
        // while the decoder is alive.
        return QString(decoder.decode(QByteArrayView(data, size))).toUtf8();
    }
    case Encoding::Other: {
        QStringDecoder decoder(page.label.constData());
        if (!decoder.isValid())
            return bytes;
        return QString(decoder.decode(QByteArrayView(data, size))).toUtf8();
    }
    }
    return bytes;
}

QString repairDoubleEncoding(const QString& text)
{
    const auto nonAscii = [](QChar c) { return c.unicode() >= 0x80; };
    if (std::none_of(text.begin(), text.end(), nonAscii))
        return text;
    // Rebuilds the bytes the text was wrongly decoded from. U+00E2 U+201A U+00AC becomes E2 82 AC,
    // which is the euro sign: the middle character is table entry 2, hence 0x82.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u <= 0xFF) {
            bytes += char(u);
            continue;
        }
        const auto* found = std::find(kHighControls.begin(), kHighControls.end(), u);
        // One character that no single byte could have produced proves the text was not misread
        // this way, so all of it stays as it is.
        if (found == kHighControls.end())
            return text;
        bytes += char(0x80 + (found - kHighControls.begin()));
    }
    // Bytes above 0x7F that form valid UTF-8 hold at least one multi-byte character.
    if (!isValidUtf8(bytes.constData(), bytes.size()))
        return text;
    return QString::fromUtf8(bytes);
}

} // namespace pantrel::import::html
