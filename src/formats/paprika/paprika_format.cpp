/*
 * Turns a gzip-compressed JSON recipe into an ArchiveRecipe. readRecipe() inflates the bytes with
 * gunzip() under a size limit and feeds them to a SAX parser, whose events RecipeEvents sifts;
 * recipe() builds the result once the parse is over. Bytes the parser refuses are decoded with
 * replacement characters and parsed a second time. mapRecipe() enters at the parsing step with
 * text that is already decoded. Bad input leaves as a ReadError, and its kind decides whether the
 * second attempt is made.
 */
#include "formats/paprika/paprika_format.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <zlib.h>

namespace pantrel::import::paprika {

using Json = nlohmann::json;

QByteArray gunzip(const QByteArray& compressed, qint64 maxBytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib accept the gzip format alone; a zlib or raw deflate
    // stream fails.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw ReadError(QStringLiteral("GzipError"), QStringLiteral("cannot start decompression"));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray out;
    // Starts at four times the input, at least 4096 bytes and at most one byte past the limit: 500
    // bytes of input give 4096, 2000 give 8000. The spare byte later tells a recipe of exactly
    // maxBytes from a larger one.
    out.resize(qMin<qint64>(qMax<qint64>(compressed.size() * 4, 4096), maxBytes + 1));
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // The buffer is full and doubles, 4096 to 8192 and so on, up to maxBytes + 1. If it
        // already has that size, the loop ends without Z_STREAM_END.
        if (qint64(stream.total_out) == out.size()) {
            if (out.size() > maxBytes)
                break;
            out.resize(qMin<qint64>(out.size() * 2, maxBytes + 1));
        }
        // Set anew on each round, as resize() may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - qint64(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR means no progress was possible. There is room for output here, so with no
        // input left the stream was cut off; without this line the loop would not end. Empty input
        // takes this path too.
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            status = Z_DATA_ERROR, stream.msg = const_cast<char*>("unexpected end of file");
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            const QString message = stream.msg ? QString::fromLatin1(stream.msg)
                                               : QStringLiteral("invalid compressed data");
            inflateEnd(&stream);
            throw ReadError(QStringLiteral("GzipError"), message);
        }
    }
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    // Covers both ways past the limit: the loop gave up on a full buffer, or the stream ended
    // exactly in the spare byte.
    if (status != Z_STREAM_END || produced > maxBytes)
        throw ReadError(
            QStringLiteral("GzipError"),
            QStringLiteral("decompressed recipe is larger than %1 bytes").arg(maxBytes));
    out.truncate(produced);
    return out;
}

QString decodeUtf8(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

namespace {

// The text "**Dough**\r\n 200 g flour\n\n" gives the single line "200 g flour": trimming also
// removes carriage returns, and the ** test sees the trimmed line.
QStringList ingredientLines(const QString& ingredients)
{
    QStringList lines;
    for (const QString& raw : ingredients.split(u'\n')) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1String("**")))
            lines << line;
    }
    return lines;
}

// The recipe read straight from the parser's events: only the top-level values the mapping
// takes are kept, so an entry of millions of numbers or brackets costs no memory beyond the
// parser's own stack. A key given twice counts with its last value, as in a parsed object.
class RecipeEvents {
public:
    bool null() { return other(); }
    bool boolean(bool) { return other(); }
    bool number_integer(Json::number_integer_t value) { return number(double(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return number(double(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return number(value); }
    bool binary(Json::binary_t&) { return other(); }
    bool string(std::string& value)
    {
        // Depth 1 is the inside of the top-level object, depth 2 the inside of one of its values.
        // A string given for rating or categories itself goes to other(), which clears that key.
        if (m_depth == 1 && m_key < kTextKeys)
            m_texts[m_key] = QString::fromStdString(value);
        else if (m_depth == 2 && m_inCategories)
            m_categories << QString::fromStdString(value);
        else
            return other();
        return true;
    }
    bool start_object(std::size_t)
    {
        // other() must run before the depth rises, since it acts on the current key at depth 1 and
        // does nothing elsewhere.
        if (m_depth == 0)
            m_object = true;
        else
            other();
        ++m_depth;
        return true;
    }
    bool key(std::string& name)
    {
        // Keys of nested objects are passed over, so m_key still names the top-level key whose
        // value is being read.
        if (m_depth == 1)
            m_key = keyIndex(name);
        return true;
    }
    bool end_object()
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t)
    {
        if (m_depth == 1 && m_key == kCategories) {
            m_categories.clear();
            m_inCategories = true;
        } else {
            other();
        }
        ++m_depth;
        return true;
    }
    bool end_array()
    {
        // An array nested inside categories closes at depth 2 or deeper and leaves the flag set,
        // so strings after it still count.
        if (--m_depth == 1)
            m_inCategories = false;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e)
    {
        // Throwing ends the parse here, so parse() need not look at the result of sax_parse().
        throw ReadError(QStringLiteral("SyntaxError"), QString::fromUtf8(e.what()));
    }

    // Call it after the parse has ended. Title and directions keep an empty string, while fields
    // taken through nonEmpty() become absent. Ingredients must be text but may be empty, which
    // gives an empty list.
    ArchiveRecipe recipe() const
    {
        if (!m_object)
            throw ReadError(QStringLiteral("TypeError"),
                            QStringLiteral("recipe is not a JSON object"));
        if (!m_texts[kIngredients])
            throw ReadError(QStringLiteral("TypeError"),
                            QStringLiteral("ingredients is missing or not text"));
        auto nonEmpty = [this](int key) {
            return m_texts[key] && !m_texts[key]->isEmpty() ? m_texts[key] : std::nullopt;
        };
        ArchiveRecipe recipe;
        recipe.title = m_texts[kName];
        recipe.directions = m_texts[kDirections];
        recipe.rating = m_rating;
        recipe.sourceUrl = nonEmpty(kSourceUrl);
        recipe.prepTime = nonEmpty(kPrepTime);
        recipe.cookTime = nonEmpty(kCookTime);
        recipe.totalTime = nonEmpty(kTotalTime);
        recipe.ingredients = ingredientLines(*m_texts[kIngredients]);
        recipe.categories = m_categories;
        recipe.imageData = nonEmpty(kPhotoData);
        recipe.description = nonEmpty(kDescription);
        recipe.servings = nonEmpty(kServings);
        recipe.notes = notesWithDifficulty(trimmed(kNotes), trimmed(kDifficulty));
        recipe.nutrition = trimmed(kNutrition);
        return recipe;
    }

private:
    // The text keys come first, so `m_key < kTextKeys` tests for one and kTextKeys sizes m_texts.
    // The order must match the names in keyIndex(), which returns a position: "rating" stands at
    // 13, the value kRating shares with kTextKeys.
    enum Key {
        kName,
        kDirections,
        kIngredients,
        kSourceUrl,
        kPrepTime,
        kCookTime,
        kTotalTime,
        kPhotoData,
        kDescription,
        kServings,
        kNotes,
        kNutrition,
        kDifficulty,
        kTextKeys,
        kRating = kTextKeys,
        kCategories,
        kOther,
    };

    static int keyIndex(const std::string& name)
    {
        static const char* const names[] = {
            "name",      "directions",       "ingredients", "source_url",  "prep_time",
            "cook_time", "total_time",       "photo_data",  "description", "servings",
            "notes",     "nutritional_info", "difficulty",  "rating",      "categories"};
        for (int i = 0; i < int(std::size(names)); ++i) {
            if (name == names[i])
                return i;
        }
        return kOther;
    }

    // The text with line feeds for line ends and without outer whitespace; blank counts as
    // absent.
    std::optional<QString> trimmed(int key) const
    {
        if (!m_texts[key])
            return std::nullopt;
        QString text = m_texts[key]->trimmed();
        // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing single carriage returns first
        // would give a blank line between the two.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
    }

    static std::optional<QString> notesWithDifficulty(std::optional<QString> notes,
                                                      const std::optional<QString>& difficulty)
    {
        if (!difficulty)
            return notes;
        const QString line = QStringLiteral("Difficulty: ") + *difficulty;
        return notes ? *notes + QStringLiteral("\n\n") + line : line;
    }

    bool number(double value)
    {
        if (m_depth == 1 && m_key == kRating)
            m_rating = value * 2;
        else
            return other();
        return true;
    }

    // A value of a shape the key does not take: the key counts as absent.
    bool other()
    {
        // Values inside a nested object or array do not touch the key: {"name": {"x": 1}} clears
        // the name at the inner brace, and the 1 changes nothing.
        if (m_depth == 1) {
            if (m_key < kTextKeys)
                m_texts[m_key].reset();
            else if (m_key == kRating)
                m_rating = 0;
            else if (m_key == kCategories)
                m_categories.clear();
        }
        return true;
    }

    int m_depth = 0;
    // Stays kOther until the first top-level key, so a top-level array fills no field before
    // recipe() refuses it.
    int m_key = kOther;
    bool m_object = false;
    bool m_inCategories = false;
    std::optional<QString> m_texts[kTextKeys];
    double m_rating = 0;
    QStringList m_categories;
};

ArchiveRecipe parse(const char* begin, const char* end)
{
    RecipeEvents events;
    // sax_parse() is strict by default, so text after the end of the JSON value is a syntax error
    // too.
    Json::sax_parse(begin, end, &events);
    return events.recipe();
}

} // namespace

ArchiveRecipe mapRecipe(const QString& json)
{
    const QByteArray utf8 = json.toUtf8();
    return parse(utf8.constBegin(), utf8.constEnd());
}

ArchiveRecipe readRecipe(const QByteArray& gzipped)
{
    QByteArray bytes = gunzip(gzipped);
    // Valid UTF-8 (nearly every export) is parsed in place; only text with broken sequences
    // or a byte-order mark takes the slower route through replacement characters.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (!bom) {
        try {
            return parse(bytes.constBegin(), bytes.constEnd());
        } catch (const ReadError& e) {
            // A TypeError means the JSON was readable but had the wrong shape, which replacement
            // characters would not change.
            if (e.kind != QLatin1String("SyntaxError"))
                throw;
            // fall through: decoding may repair what the parser refused
        }
    }
    // Each form goes once the next exists, so a large entry is not held three times over.
    QString text = decodeUtf8(bytes);
    bytes = QByteArray();
    const QByteArray utf8 = std::exchange(text, QString()).toUtf8();
    // JSON that is malformed for other reasons fails again here, and this second error is the one
    // the caller gets.
    return parse(utf8.constBegin(), utf8.constEnd());
}

} // namespace pantrel::import::paprika
