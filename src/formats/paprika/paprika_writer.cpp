/*
 * Builds recipe archives in two stages: a recipe becomes JSON text and then a gzip stream, and the
 * stream is appended under a unique file name to a ZIP archive. The functions are independent, so
 * the caller chains recipeJson, gzip, nameFor and addEntry for each recipe and ends with one
 * finish(). The writer keeps a running byte offset and one small record per entry, from which
 * finish() builds the directory. The first device error sticks: each later write fails at once.
 */
#include "formats/paprika/paprika_writer.h"

#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <zlib.h>

namespace pantrel::import::paprika {
namespace {

// Works on UTF-8 bytes rather than QChars: bytes from 0x80 up belong to multi-byte characters and
// pass through unescaped. The unsigned copy is needed because a signed char would make those bytes
// negative and so smaller than 0x20.
void appendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out.append('"');
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (u < 0x20) {
                out.append("\\u00");
                out.append(hex[u >> 4]);
                out.append(hex[u & 15]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// Relies on the buffer starting with the object's "{": at size 1 no key has been written yet, so
// no comma is due. The key is not escaped, so pass plain literals only.
void appendKey(QByteArray& out, const char* key)
{
    if (out.size() > 1)
        out.append(',');
    out.append('"');
    out.append(key);
    out.append("\":");
}

void appendField(QByteArray& out, const char* key, const QString& value)
{
    appendKey(out, key);
    appendJsonString(out, value);
}

// ZIP fields are little-endian and packed, so each is appended by itself. Callers name T because
// it fixes the field's width: put<quint16> of 20 gives the bytes 14 00.
template <class T> void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Largest value of a 32-bit ZIP field, and also the marker for "see the ZIP64 record". Hence the
// comparisons with >=: a real value equal to it must move to ZIP64 too.
constexpr quint32 kMax32 = 0xFFFFFFFFu;
constexpr quint16 kUtf8Names = 0x0800;

} // namespace

QByteArray recipeJson(const PaprikaRecipe& r)
{
    QByteArray out;
    // Only an estimate that spares regrowing around a large photo; the buffer still grows if the
    // text needs more.
    out.reserve(r.photoBase64.size() + r.directions.size() * 2 + r.ingredients.size() * 2 + 1024);
    out.append('{');
    appendField(out, "uid", r.uid);
    appendField(out, "name", r.name);
    appendField(out, "ingredients", r.ingredients);
    appendField(out, "directions", r.directions);
    appendField(out, "description", r.description);
    appendField(out, "notes", r.notes);
    appendField(out, "source", r.source);
    appendField(out, "source_url", r.sourceUrl);
    appendField(out, "prep_time", r.prepTime);
    appendField(out, "cook_time", r.cookTime);
    appendField(out, "total_time", r.totalTime);
    appendField(out, "servings", r.servings);
    appendKey(out, "rating");
    // JSON has no notation for NaN or infinity, so such a rating is written as 0.
    const double rating = std::isfinite(r.rating) ? r.rating : 0.0;
    out.append(QByteArray::number(rating, 'g', 15));
    appendKey(out, "categories");
    out.append('[');
    for (qsizetype i = 0; i < r.categories.size(); ++i) {
        if (i)
            out.append(',');
        appendJsonString(out, r.categories[i]);
    }
    out.append(']');
    appendField(out, "created", r.created);
    appendField(out, "difficulty", QString());
    appendField(out, "nutritional_info", r.nutrition);
    appendField(out, "image_url", QString());
    if (r.photoBase64.isEmpty()) {
        appendKey(out, "photo");
        out.append("null");
        appendKey(out, "photo_data");
        out.append("null");
    } else {
        // The photo's name and data are filled or null together; the name is derived from the uid.
        appendField(out, "photo", r.uid + QStringLiteral(".jpg"));
        appendKey(out, "photo_data");
        // Base64 needs no escaping.
        out.append('"');
        out.append(r.photoBase64);
        out.append('"');
    }
    out.append('}');
    return out;
}

// Returns an empty array on failure. Empty input still yields a header and trailer, so an empty
// result is unambiguous.
QByteArray gzip(const QByteArray& bytes, int level)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
    if (deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // deflateBound gives the worst-case size, which lets a single deflate call with Z_FINISH take
    // the whole input.
    out.resize(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const qsizetype produced = qsizetype(stream.total_out);
    deflateEnd(&stream);
    // Any status but Z_STREAM_END means the stream is incomplete, so nothing of it is returned.
    if (status != Z_STREAM_END)
        return {};
    out.truncate(produced);
    return out;
}

// The stem is cleaned, cut to 100 UTF-16 units, trimmed and then made unique. Names are compared
// case-folded, since "Soup" and "soup" would be one file on many systems.
QString EntryNames::nameFor(const QString& title)
{
    constexpr qsizetype kMaxStem = 100;
    QString stem;
    stem.reserve(qMin(title.size(), kMaxStem + 1));
    for (const QChar c : title) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            stem.append(u'_');
        else
            stem.append(c);
        if (stem.size() >= kMaxStem)
            break;
    }
    // The cut may fall inside a surrogate pair; half a pair has no valid UTF-8 form.
    if (stem.size() >= kMaxStem && stem.back().isHighSurrogate())
        stem.chop(1);
    // Trimming follows the cut, which can itself leave a space at the end.
    stem = stem.trimmed();
    while (stem.endsWith(u'.'))
        stem.chop(1);
    // Covers titles with nothing left and names that would be hidden on Unix: "..." becomes
    // "Recipe" and ".rub" becomes "Recipe.rub".
    if (stem.isEmpty() || stem.startsWith(u'.'))
        stem.prepend(QStringLiteral("Recipe"));
    const QString ending = QStringLiteral(".paprikarecipe");
    QString name = stem + ending;
    const QString key = stem.toCaseFolded();
    if (m_used.contains(name.toCaseFolded())) {
        // A reference into the hash, so n++ below is remembered. A third "Soup" starts at 3
        // instead of trying 2 again.
        int& n = m_nextNumber[key];
        n = qMax(n, 2);
        // The loop is still needed because a title may itself read "Soup (2)" and have taken that
        // name.
        do
            name = stem + QStringLiteral(" (%1)").arg(n++) + ending;
        while (m_used.contains(name.toCaseFolded()));
    }
    m_used.insert(name.toCaseFolded());
    return name;
}

// All entries share this one local timestamp. DOS format packs the time in two-second steps, so
// 13:45:30 is 13<<11 | 45<<5 | 15 = 28079, and counts years from 1980, the earliest it can hold.
ZipStreamWriter::ZipStreamWriter(QIODevice* out) : m_out(out)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    m_dosTime = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    m_dosDate = quint16(((qMax(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day());
}

// Repeats until the device has taken all the bytes, as one call may accept only part. m_offset
// moves only after full success and counts from this writer's first byte, not from the device's
// position.
bool ZipStreamWriter::write(const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_out->write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as failure too, or the loop might never end.
        if (n <= 0) {
            m_error = m_out->errorString().isEmpty() ? QStringLiteral("Could not write the file")
                                                     : m_out->errorString();
            return false;
        }
        done += n;
    }
    m_offset += quint64(bytes.size());
    return true;
}

bool ZipStreamWriter::addEntry(const QString& name, const QByteArray& data)
{
    if (m_finished)
        return false;
    Entry entry;
    entry.name = name.toUtf8();
    // The checksum covers the bytes as stored, here the gzip stream and not the JSON inside it.
    entry.crc = quint32(crc32(crc32(0, nullptr, 0),
                              reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    entry.size = quint64(data.size());
    // Taken before the header is written, because the directory must point at the header, not the
    // data.
    entry.offset = m_offset;
    // Local headers carry real 32-bit sizes (one recipe stays far below 4 GiB); the
    // central directory says where a header beyond 4 GiB starts.
    QByteArray header;
    put<quint32>(header, 0x04034b50);
    put<quint16>(header, 20); // version needed: 2.0
    put<quint16>(header, kUtf8Names);
    put<quint16>(header, 0); // stored: the entries are gzip streams already
    put<quint16>(header, m_dosTime);
    put<quint16>(header, m_dosDate);
    put<quint32>(header, entry.crc);
    put<quint32>(header, quint32(entry.size));
    // Compressed and uncompressed size are equal for a stored entry.
    put<quint32>(header, quint32(entry.size));
    put<quint16>(header, quint16(entry.name.size()));
    put<quint16>(header, 0);
    header.append(entry.name);
    if (!write(header) || !write(data))
        return false;
    // Recorded only once header and data are out, so the directory lists no half-written entry.
    m_entries.push_back(std::move(entry));
    return true;
}

// Writes the directory, then the ZIP64 records if needed, then the end record. A repeated call
// writes nothing and reports whether an error has occurred.
bool ZipStreamWriter::finish()
{
    if (m_finished)
        return m_error.isEmpty();
    m_finished = true;
    const quint64 directoryStart = m_offset;
    QByteArray directory;
    for (const Entry& e : m_entries) {
        const bool farOffset = e.offset >= kMax32;
        QByteArray extra;
        if (farOffset) {
            put<quint16>(extra, 0x0001); // ZIP64 extended information
            put<quint16>(extra, 8);
            put<quint64>(extra, e.offset);
        }
        put<quint32>(directory, 0x02014b50);
        put<quint16>(directory, quint16((3 << 8) | 45)); // made by: Unix, 4.5
        put<quint16>(directory, farOffset ? 45 : 20);
        put<quint16>(directory, kUtf8Names);
        put<quint16>(directory, 0);
        put<quint16>(directory, m_dosTime);
        put<quint16>(directory, m_dosDate);
        put<quint32>(directory, e.crc);
        put<quint32>(directory, quint32(e.size));
        put<quint32>(directory, quint32(e.size));
        put<quint16>(directory, quint16(e.name.size()));
        put<quint16>(directory, quint16(extra.size()));
        put<quint16>(directory, 0); // comment
        put<quint16>(directory, 0); // disk
        put<quint16>(directory, 0); // internal attributes
        // The upper half holds the Unix mode, a regular file with rw-r--r--; readers take it so
        // because "made by" above says Unix.
        put<quint32>(directory, quint32(0100644) << 16);
        put<quint32>(directory, farOffset ? kMax32 : quint32(e.offset));
        directory.append(e.name);
        directory.append(extra);
        // Flushing at 1 MiB bounds the memory used for large archives; m_offset keeps counting, so
        // the directory size below stays right.
        if (directory.size() >= (1 << 20)) {
            if (!write(directory))
                return false;
            directory.clear();
        }
    }
    if (!write(directory))
        return false;
    const quint64 directorySize = m_offset - directoryStart;
    const quint64 count = m_entries.size();
    // 65534 entries still fit the classic record; 65535 is its marker value and needs ZIP64.
    const bool zip64 = count >= 0xFFFF || directoryStart >= kMax32 || directorySize >= kMax32;
    QByteArray tail;
    if (zip64) {
        const quint64 recordStart = m_offset;
        put<quint32>(tail, 0x06064b50);
        // Counts what follows this field: 2+2+4+4 bytes and four 8-byte values make 44.
        put<quint64>(tail, 44); // size of the rest of the record
        put<quint16>(tail, quint16((3 << 8) | 45));
        put<quint16>(tail, 45);
        put<quint32>(tail, 0);
        put<quint32>(tail, 0);
        put<quint64>(tail, count);
        put<quint64>(tail, count);
        put<quint64>(tail, directorySize);
        put<quint64>(tail, directoryStart);
        put<quint32>(tail, 0x07064b50); // locator
        put<quint32>(tail, 0);
        put<quint64>(tail, recordStart);
        put<quint32>(tail, 1);
    }
    put<quint32>(tail, 0x06054b50);
    put<quint16>(tail, 0);
    put<quint16>(tail, 0);
    // With ZIP64 all four fields carry markers, even those whose value would fit, which sends
    // readers to the record above.
    put<quint16>(tail, zip64 ? quint16(0xFFFF) : quint16(count));
    put<quint16>(tail, zip64 ? quint16(0xFFFF) : quint16(count));
    put<quint32>(tail, zip64 ? kMax32 : quint32(directorySize));
    put<quint32>(tail, zip64 ? kMax32 : quint32(directoryStart));
    put<quint16>(tail, 0);
    if (!write(tail))
        return false;
    // Swapping with an empty vector releases the memory, which clear() need not do; entryCount()
    // is 0 from here on.
    std::vector<Entry>().swap(m_entries);
    return true;
}

} // namespace pantrel::import::paprika
