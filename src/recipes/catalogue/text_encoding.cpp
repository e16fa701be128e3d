#include "recipes/catalogue/text_encoding.h"

#include <algorithm>

namespace pantrel::recipes {
namespace {

bool isCombiningMark(char32_t c)
{
    return c >= 0x300 && c <= 0x36F;
}

bool isWordChar(char32_t c)
{
    return QChar::isLetter(c) || QChar::isNumber(c);
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char16_t mapLetter(char16_t c)
{
    switch (c) {
    case u'b':
        return u'p';
    case u'v':
    case u'w':
        return u'f';
    case u'z':
    case u'x':
        return u's';
    case u'd':
        return u't';
    case u'n':
        return u'm';
    case u'c':
    case u'g':
    case u'j':
    case u'q':
        return u'k';
    case u'i':
    case u'y':
        return u'e';
    case u'u':
        return u'o';
    default:
        return c;
    }
}

// Letter mapping and run collapsing of one word. Digits are never collapsed: "100" stays.
std::u16string finishWord(std::u16string_view raw)
{
    std::u16string out;
    out.reserve(raw.size());
    char16_t previous = 0;
    for (char16_t c : raw) {
        const char16_t mapped = mapLetter(c);
        const bool letter = !isAsciiDigit(mapped);
        if (letter && mapped == previous)
            continue;
        out.push_back(mapped);
        previous = letter ? mapped : 0;
    }
    return out;
}

void emitWord(std::u16string_view word, std::vector<std::u16string>& out)
{
    if (word.empty())
        return;
    const bool allDigits =
        std::all_of(word.begin(), word.end(), [](char16_t c) { return isAsciiDigit(c); });
    if (allDigits && word.size() > 3) {
        // Long numbers are searched in groups of three digits ("12345" -> "123", "45").
        for (size_t i = 0; i < word.size(); i += 3)
            out.emplace_back(word.substr(i, 3));
        return;
    }
    out.push_back(finishWord(word));
}

QString stripMarks(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (!isCombiningMark(c.unicode()))
            out.append(c);
    }
    return out;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAsciiWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || isAsciiDigit(c);
}

// Plain ASCII, most of what recipes hold: decomposing it changes nothing, it carries no
// marks and lower-casing it needs no tables, so it skips all three.
std::vector<std::u16string> encodeAsciiWords(QStringView text)
{
    std::vector<std::u16string> words;
    std::u16string lowered(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        lowered[size_t(i)] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    size_t start = 0;
    bool inWord = false;
    for (size_t i = 0; i <= lowered.size(); ++i) {
        const bool word = i < lowered.size() && isAsciiWordChar(lowered[i]);
        if (word && !inWord)
            start = i;
        if (!word && inWord)
            emitWord(std::u16string_view(lowered).substr(start, i - start), words);
        inWord = word;
    }
    return words;
}

} // namespace

std::vector<std::u16string> encodeWords(QStringView text)
{
    std::vector<std::u16string> words;
    if (text.isEmpty())
        return words;
    if (isAscii(text))
        return encodeAsciiWords(text);
    // Lower-casing can itself produce combining marks ("İ" -> "i" + U+0307), so marks are
    // removed again afterwards; otherwise such a mark would split the word in two.
    const QString folded =
        stripMarks(stripMarks(text.toString().normalized(QString::NormalizationForm_KD)).toLower());
    const auto* data = reinterpret_cast<const char16_t*>(folded.utf16());
    const qsizetype n = folded.size();
    qsizetype start = -1;
    for (qsizetype i = 0; i <= n;) {
        char32_t cp = 0;
        qsizetype len = 1;
        if (i < n) {
            cp = data[i];
            if (QChar::isHighSurrogate(cp) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
                cp = QChar::surrogateToUcs4(data[i], data[i + 1]);
                len = 2;
            }
        }
        const bool word = i < n && isWordChar(cp);
        if (word && start < 0)
            start = i;
        if (!word && start >= 0) {
            emitWord(std::u16string_view(data + start, size_t(i - start)), words);
            start = -1;
        }
        i += len;
    }
    return words;
}

QString htmlToIndexText(QStringView html)
{
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i + 1);
            if (close < 0)
                break;
            out.append(u' ');
            i = close + 1;
        } else if (c == u'&') {
            const qsizetype semi = html.indexOf(u';', i + 1);
            if (semi > i && semi - i <= 10) {
                const QStringView name = html.mid(i + 1, semi - i - 1);
                QString decoded;
                if (name == u"amp")
                    decoded = QStringLiteral("&");
                else if (name == u"lt")
                    decoded = QStringLiteral("<");
                else if (name == u"gt")
                    decoded = QStringLiteral(">");
                else if (name == u"quot")
                    decoded = QStringLiteral("\"");
                else if (name == u"apos")
                    decoded = QStringLiteral("'");
                else if (name == u"nbsp")
                    decoded = QStringLiteral(" ");
                else if (name.startsWith(u'#')) {
                    bool ok = false;
                    const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                                          ? name.mid(2).toUInt(&ok, 16)
                                          : name.mid(1).toUInt(&ok, 10);
                    if (ok && code > 0 && code <= 0x10FFFF)
                        decoded = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                }
                if (!decoded.isNull()) {
                    out.append(decoded);
                    i = semi + 1;
                    continue;
                }
            }
            out.append(c);
            ++i;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

} // namespace pantrel::recipes
