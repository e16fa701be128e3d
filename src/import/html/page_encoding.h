#pragma once
// The character encoding of a downloaded page, decided once where the bytes enter: the HTML
// standard's order (byte order mark, the charset the HTTP answer declared, a meta charset in
// the first 1024 bytes), and with none declared UTF-8 when the bytes are valid UTF-8, else
// windows-1252.
#include <QByteArray>
#include <QString>

namespace pantrel::import::html {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252, Other };

struct PageEncoding {
    Encoding encoding = Encoding::Utf8;
    QByteArray label;   // the declared label for Encoding::Other (decoded through Qt)
    qsizetype skip = 0; // bytes of a byte order mark
};

// `transportCharset`: the charset parameter of the answer's Content-Type, empty when none.
PageEncoding sniffEncoding(const QByteArray& bytes, const QByteArray& transportCharset = {});

// The page as UTF-8, ready for the parser. Valid UTF-8 comes back as it is.
QByteArray pageToUtf8(const QByteArray& bytes, const QByteArray& transportCharset = {});

// The charset parameter of a Content-Type value ("text/html; charset=ISO-8859-1"), or empty.
QByteArray charsetOfContentType(const QByteArray& contentType);

// The meta charset within the first 1024 bytes, or empty.
QByteArray metaCharset(const QByteArray& bytes);

bool isValidUtf8(const char* data, qsizetype size);

// Bytes as windows-1252, the way browsers read pages labelled latin-1 or ASCII too.
QString fromWindows1252(const char* data, qsizetype size);

// Text that a site read back wrongly (its UTF-8 bytes taken as windows-1252 or latin-1, so
// "é" shows as "Ã©"): the repaired text when every character maps back to one byte and
// those bytes are valid UTF-8 that holds at least one multi-byte character; otherwise the
// text unchanged.
QString repairDoubleEncoding(const QString& text);

} // namespace pantrel::import::html
