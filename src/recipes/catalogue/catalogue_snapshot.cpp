/*
 * Stores the live recipes query's result in one binary file and reads it back if the store has not
 * changed since. The file holds a header with the store's marker, an entry count, the tagged
 * entries and an end tag. Writing takes marker and rows from one read transaction and replaces the
 * old file only on commit. Reading goes in two steps: the SnapshotReader constructor compares
 * markers and leaves the stream just past the header, and readEntries() carries on from there.
 * Writer and reader must agree on field order and stream version, as the fields carry no names.
 */
#include "recipes/catalogue/catalogue_snapshot.h"

#include "recipes/catalogue/catalogue_feed.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace pantrel::recipes {
namespace {

// The state of the store a snapshot was taken at.
struct SnapshotMarker {
    QByteArray owner; // the owner's 16-byte id
    qint64 changes = -1;
    QByteArray fingerprint;
    // All three fields must match: an equal change count with another fingerprint is still a
    // different state.
    bool operator==(const SnapshotMarker&) const = default;
};

constexpr quint32 kMagic = 0x50434154; // "PCAT"
// Raised whenever what the file holds changes meaning; the query's text is checked as well.
constexpr quint32 kFormatVersion = 1;
// Fixed so that the bytes mean the same whichever Qt builds the program. skipString depends on
// this string layout too.
constexpr auto kStreamVersion = QDataStream::Qt_6_4;

// Each entry is preceded by kMore; kDone ends the list, so a cut file never reads as whole.
constexpr quint8 kMore = 1;
constexpr quint8 kDone = 0;

// Any edit to the query's text, even in its spacing, gives another digest, and readHeader then
// refuses files written before it.
QByteArray queryDigest()
{
    return QCryptographicHash::hash(liveRecipesSql().toUtf8(), QCryptographicHash::Sha256);
}

// Describes the state this transaction sees, so it matches only rows read through the same
// transaction.
SnapshotMarker markerOf(store::ReadTransaction& t)
{
    const store::ChangeMarker changes = t.changes();
    return SnapshotMarker{t.ownerIdBytes(), changes.count, changes.fingerprint};
}

void writeHeader(QDataStream& out, const SnapshotMarker& marker)
{
    out << kMagic << kFormatVersion << queryDigest() << marker.owner << marker.changes
        << marker.fingerprint;
}

// The marker the file was taken at, or nothing when it is not a snapshot of this format
// and query.
std::optional<SnapshotMarker> readHeader(QDataStream& in)
{
    quint32 magic = 0, version = 0;
    QByteArray digest;
    SnapshotMarker marker;
    in >> magic >> version;
    // Checked before the byte arrays are read, so a file of another kind is refused after its
    // first eight bytes.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kFormatVersion)
        return std::nullopt;
    in >> digest >> marker.owner >> marker.changes >> marker.fingerprint;
    if (in.status() != QDataStream::Ok || digest != queryDigest())
        return std::nullopt;
    return marker;
}

void writeOptional(QDataStream& out, const std::optional<QString>& text)
{
    // The string is written even when there is none, so the reader takes two values either way. No
    // text is false and "", empty text is true and "".
    out << text.has_value() << text.value_or(QString());
}

void readOptional(QDataStream& in, std::optional<QString>& text)
{
    bool present = false;
    QString value;
    in >> present >> value;
    text = present ? std::optional<QString>(std::move(value)) : std::nullopt;
}

// Entries as the catalogue holds them: their lists stored as lists, so reading one back
// parses no JSON.
void writeEntry(QDataStream& out, const CatalogueEntry& e)
{
    const RecipeSummary& s = e.summary;
    // The order here is the file's layout: readEntry must mirror it, and a change to it needs a
    // new kFormatVersion. The rating gets a fixed 32-bit width.
    out << kMore << s.id << s.title << qint32(s.rating);
    writeOptional(out, s.prepTime);
    writeOptional(out, s.cookTime);
    writeOptional(out, s.totalTime);
    out << s.createdAt << s.tags << s.ingredients << s.imageIds << s.method << e.url;
}

// Passes over one string without building it. A string is stored as its length in bytes and then
// UTF-16 text: "abc" has the length 6, so 6 bytes are skipped. The length 0xffffffff marks a null
// string, which has no bytes after it.
bool skipString(QDataStream& in)
{
    quint32 bytes = 0;
    in >> bytes;
    return bytes == 0xffffffff || in.skipRawData(int(bytes)) == int(bytes);
}

// All but the method, whose place in the file is noted and skipped.
void readEntry(QDataStream& in, CatalogueEntry& e, qint64& methodAt)
{
    RecipeSummary& s = e.summary;
    qint32 rating = 0;
    in >> s.id >> s.title >> rating;
    s.rating = rating;
    readOptional(in, s.prepTime);
    readOptional(in, s.cookTime);
    readOptional(in, s.totalTime);
    in >> s.createdAt >> s.tags >> s.ingredients >> s.imageIds;
    // The place of the length before the text, so that a later seek here can read the method as an
    // ordinary string.
    methodAt = in.device()->pos();
    // readEntriesFrom looks only at the stream's status, so a method cut short has to show there.
    if (!skipString(in))
        in.setStatus(QDataStream::ReadPastEnd);
    in >> e.url;
}

// Expects the stream just past the header. Gives either the whole list or nothing, never the part
// read before an error.
std::optional<std::vector<CatalogueEntry>> readEntriesFrom(QDataStream& in)
{
    qint64 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return std::nullopt;
    std::vector<CatalogueEntry> entries;
    std::vector<qint64> methodsAt;
    // The count comes from the file and may be damaged, so at most 1,048,576 places are reserved
    // ahead. A longer list still loads, as the vector grows.
    entries.reserve(std::size_t(std::min<qint64>(count, 1 << 20)));
    methodsAt.reserve(entries.capacity());
    for (;;) {
        quint8 tag = kDone;
        in >> tag;
        // Tested before the tag is used: at the end of a cut file the tag may still be kDone,
        // which would look like a proper end.
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        if (tag == kDone)
            break;
        if (tag != kMore)
            return std::nullopt;
        CatalogueEntry entry;
        qint64 methodAt = 0;
        readEntry(in, entry, methodAt);
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        entries.push_back(std::move(entry));
        methodsAt.push_back(methodAt);
    }
    // A second check beside the end tag: the count was filled in after the last entry was written.
    if (qint64(entries.size()) != count)
        return std::nullopt;
    // The methods, the longest texts, are read last and side by side: when the store's
    // rows take their place (CatalogueFeed), the memory they leave is one piece the
    // allocator can hand back, not holes between the entries' other texts.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!in.device()->seek(methodsAt[i]))
            return std::nullopt;
        in >> entries[i].summary.method;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
    }
    return entries;
}

// Reads only the header. A file that is absent or not readable gives nothing, which equals no
// marker.
std::optional<SnapshotMarker> fileMarker(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    return readHeader(in);
}

} // namespace

QString catalogueSnapshotPath(const QString& databaseFolder)
{
    return QDir(databaseFolder).filePath(QStringLiteral("catalogue.snapshot"));
}

SnapshotReader::SnapshotReader(const QString& databaseFolder)
    : m_path(catalogueSnapshotPath(databaseFolder))
{
    // Without a file there is nothing to compare, so no database connection is opened.
    if (!QFile::exists(m_path))
        return;
    std::optional<SnapshotMarker> current;
    try {
        store::Store::readOnOwnConnection(
            databaseFolder, nullptr, [&](store::ReadTransaction& t) { current = markerOf(t); });
    } catch (const store::StoreException& e) {
        // The store reports its own failures when it opens; the live query follows.
        qWarning().noquote() << "[catalogue] cannot check its snapshot:" << e.error().toString();
        // The file stays: nothing has shown it to be stale, and it can be checked again at the
        // next start.
        return;
    }
    auto file = std::make_unique<QFile>(m_path);
    if (file->open(QIODevice::ReadOnly)) {
        auto stream = std::make_unique<QDataStream>(file.get());
        stream->setVersion(kStreamVersion);
        const std::optional<SnapshotMarker> taken = readHeader(*stream);
        if (taken && current && *taken == *current) {
            // The stream points to the QFile object on the heap, whose address stays the same when
            // its owner moves.
            m_file = std::move(file);
            m_stream = std::move(stream);
            return;
        }
        // Closed first because Windows does not remove a file that is open.
        file->close();
    }
    QFile::remove(m_path);
}

SnapshotReader::~SnapshotReader() = default;

std::optional<std::vector<CatalogueEntry>> SnapshotReader::readEntries()
{
    if (!m_stream)
        return std::nullopt;
    auto entries = readEntriesFrom(*m_stream);
    // The stream goes before the file it points to, and both before the file may be removed. From
    // here isCurrent() is false, so the entries can be read only once.
    m_stream.reset();
    m_file.reset();
    if (!entries) {
        qWarning() << "[catalogue] its snapshot is damaged; the library loads from the store";
        QFile::remove(m_path);
    }
    return entries;
}

SnapshotWrite writeCatalogueSnapshot(const QString& databaseFolder,
                                     const std::atomic_bool& cancelled)
{
    const QString path = catalogueSnapshotPath(databaseFolder);
    // Every early return below leaves this as it is, so a step that stops without setting a result
    // counts as failed.
    SnapshotWrite result = SnapshotWrite::Failed;
    try {
        // Marker and rows in one read transaction, so that they agree.
        store::Store::readOnOwnConnection(
            databaseFolder, &cancelled, [&](store::ReadTransaction& t) {
                const SnapshotMarker marker = markerOf(t);
                // An equal marker means the rows would be the same too, so the query is not run.
                if (fileMarker(path) == marker) {
                    result = SnapshotWrite::AlreadyCurrent;
                    return;
                }
                // Writes to a temporary file that takes the old one's place at commit(). Returning
                // before that drops it and keeps the old snapshot.
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly))
                    return;
                QDataStream out(&file);
                out.setVersion(kStreamVersion);
                writeHeader(out, marker);
                std::vector<int> fields;
                qint64 countAt = -1;
                qint64 count = 0;
                t.forEachRow(
                    liveRecipesSql(),
                    [&](const QStringList& columns) {
                        fields = entryColumns(columns);
                        if (fields.empty())
                            return false;
                        // The count goes first; its place is written again at the end.
                        countAt = file.pos();
                        // Takes the same eight bytes as the final count, so writing that over it
                        // moves nothing.
                        out << qint64(0);
                        return true;
                    },
                    [&](const store::Row& row) {
                        if (cancelled.load(std::memory_order_relaxed)) {
                            result = SnapshotWrite::Cancelled;
                            return false;
                        }
                        // A row without an id is neither written nor counted: three rows with one
                        // such give a count of 2, as readEntriesFrom expects.
                        if (auto entry = entryFromRow(row, fields)) {
                            writeEntry(out, *entry);
                            ++count;
                        }
                        return true;
                    });
                if (fields.empty())
                    return;
                if (result == SnapshotWrite::Cancelled) {
                    file.cancelWriting();
                    return;
                }
                // Must come before the seek, while the position is still at the end of the
                // entries.
                out << kDone;
                if (!file.seek(countAt))
                    return;
                out << count;
                if (out.status() != QDataStream::Ok || !file.commit()) {
                    qWarning().noquote()
                        << "[catalogue] cannot write its snapshot:" << file.errorString();
                    return;
                }
                result = SnapshotWrite::Written;
            });
        return result;
    } catch (const store::StoreException& e) {
        // Stopping the read may itself raise an exception, so one that comes after cancelling is
        // reported as Cancelled, without a warning.
        if (cancelled.load())
            return SnapshotWrite::Cancelled;
        qWarning().noquote() << "[catalogue] cannot take its snapshot:" << e.error().toString();
        return SnapshotWrite::Failed;
    }
}

void removeCatalogueSnapshot(const QString& databaseFolder)
{
    QFile::remove(catalogueSnapshotPath(databaseFolder));
}

} // namespace pantrel::recipes
