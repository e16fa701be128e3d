#include "import/paprika/paprika_format.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace pantrel::import::paprika {

using Json = nlohmann::json;

QByteArray gunzip(const QByteArray& compressed, qint64 maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw ReadError(QStringLiteral("GzipError"), QStringLiteral("cannot start decompression"));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray out;
    out.resize(qMin<qint64>(qMax<qint64>(compressed.size() * 4, 4096), maxBytes + 1));
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (qint64(stream.total_out) == out.size()) {
            if (out.size() > maxBytes)
                break;
            out.resize(qMin<qint64>(out.size() * 2, maxBytes + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - qint64(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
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

std::optional<QString> text(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get_ref<const std::string&>());
}

std::optional<QString> nonEmptyText(const Json& object, const char* key)
{
    auto value = text(object, key);
    return value && value->isEmpty() ? std::nullopt : value;
}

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

ArchiveRecipe map(const Json& object)
{
    if (!object.is_object())
        throw ReadError(QStringLiteral("TypeError"), QStringLiteral("recipe is not a JSON object"));
    const auto ingredients = text(object, "ingredients");
    if (!ingredients)
        throw ReadError(QStringLiteral("TypeError"),
                        QStringLiteral("ingredients is missing or not text"));
    ArchiveRecipe recipe;
    recipe.title = text(object, "name");
    recipe.directions = text(object, "directions");
    if (const auto rating = object.find("rating"); rating != object.end() && rating->is_number())
        recipe.rating = rating->get<double>() * 2;
    recipe.sourceUrl = nonEmptyText(object, "source_url");
    recipe.prepTime = nonEmptyText(object, "prep_time");
    recipe.cookTime = nonEmptyText(object, "cook_time");
    recipe.totalTime = nonEmptyText(object, "total_time");
    recipe.ingredients = ingredientLines(*ingredients);
    if (const auto categories = object.find("categories");
        categories != object.end() && categories->is_array()) {
        for (const Json& category : *categories) {
            if (category.is_string())
                recipe.categories << QString::fromStdString(category.get_ref<const std::string&>());
        }
    }
    recipe.imageData = nonEmptyText(object, "photo_data");
    recipe.description = nonEmptyText(object, "description");
    recipe.servings = nonEmptyText(object, "servings");
    return recipe;
}

Json parse(const char* begin, const char* end)
{
    return Json::parse(begin, end);
}

} // namespace

ArchiveRecipe mapRecipe(const QString& json)
{
    const QByteArray utf8 = json.toUtf8();
    try {
        return map(parse(utf8.constBegin(), utf8.constEnd()));
    } catch (const Json::exception& e) {
        throw ReadError(QStringLiteral("SyntaxError"), QString::fromUtf8(e.what()));
    }
}

ArchiveRecipe readRecipe(const QByteArray& gzipped)
{
    const QByteArray bytes = gunzip(gzipped);
    // Valid UTF-8 (nearly every export) is parsed in place; only text with broken sequences
    // or a byte-order mark takes the slower route through replacement characters.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (!bom) {
        try {
            return map(parse(bytes.constBegin(), bytes.constEnd()));
        } catch (const Json::exception&) {
            // fall through: decoding may repair what the parser refused
        }
    }
    return mapRecipe(decodeUtf8(bytes));
}

} // namespace pantrel::import::paprika
