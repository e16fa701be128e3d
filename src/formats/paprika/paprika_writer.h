#pragma once
// Writing the Paprika export format that the reader takes: each recipe one gzip-compressed
// JSON object, collected in a ZIP archive written front to back as entries arrive (the
// archive is never held in memory; only the central directory's small records are kept).
#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace pantrel::import::paprika {

// One recipe in Paprika's own terms (its rating scale runs from 0 to 5).
struct PaprikaRecipe {
    QString uid;
    QString name;
    QString ingredients; // one line per ingredient, joined by line feeds
    QString directions;  // plain text with line breaks
    QString description;
    QString notes;
    QString nutrition; // written as "nutritional_info"
    QString source;    // the source's site name
    QString sourceUrl;
    QString prepTime;
    QString cookTime;
    QString totalTime;
    QString servings;
    double rating = 0;
    QStringList categories;
    QString created;        // "yyyy-MM-dd HH:mm:ss"
    QByteArray photoBase64; // the JPEG photo's base64 text; empty when none
};

// The UTF-8 JSON object of one recipe (keys as Paprika writes them).
QByteArray recipeJson(const PaprikaRecipe& recipe);

// An RFC 1952 gzip stream of the bytes.
QByteArray gzip(const QByteArray& bytes, int level = -1);

// Entry names for titles: characters that file systems refuse become "_", long titles are
// shortened, and a name already given (in any case) gets " (2)", " (3)", ... before the
// ending.
class EntryNames {
public:
    QString nameFor(const QString& title);

private:
    QSet<QString> m_used;             // case-folded names given
    QHash<QString, int> m_nextNumber; // case-folded stem -> next number to try
};

// A ZIP archive of stored entries written straight to a device, with ZIP64 records when
// offsets or the number of entries outgrow the classic format.
class ZipStreamWriter {
public:
    explicit ZipStreamWriter(QIODevice* out);
    // Appends one entry; false (see errorString) when the device refused the bytes.
    bool addEntry(const QString& name, const QByteArray& data);
    // Writes the central directory; the writer takes no entries afterwards.
    bool finish();
    QString errorString() const { return m_error; }
    int entryCount() const { return int(m_entries.size()); }

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint64 size = 0;
        quint64 offset = 0;
    };
    bool write(const QByteArray& bytes);

    QIODevice* m_out;
    std::vector<Entry> m_entries;
    quint64 m_offset = 0;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    bool m_finished = false;
    QString m_error;
};

} // namespace pantrel::import::paprika
