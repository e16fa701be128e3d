#pragma once
// The Paprika export formats: gzip-compressed JSON recipes, alone or inside a ZIP archive.
#include "formats/paprika/archive_recipe.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace pantrel::import::paprika {

// A failure with a kind ("GzipError", "SyntaxError", "TypeError") and a description, as the
// single-file error text shows them.
struct ReadError : std::runtime_error {
    ReadError(QString errorKind, const QString& description)
        : std::runtime_error(description.toStdString()), kind(std::move(errorKind))
    {
    }
    QString kind;
    QString text() const { return kind + QLatin1String(": ") + QString::fromStdString(what()); }
};

// Decompressed recipes larger than this are refused: a hostile entry must not exhaust
// memory (real recipes with a photo stay far below it).
constexpr qint64 kMaxRecipeBytes = 64ll * 1024 * 1024;

QByteArray gunzip(const QByteArray& compressed, qint64 maxBytes = kMaxRecipeBytes);
// UTF-8 with U+FFFD for invalid sequences and without a leading byte-order mark.
QString decodeUtf8(const QByteArray& bytes);
ArchiveRecipe mapRecipe(const QString& json);
// gunzip, decode, parse and map one recipe; throws ReadError.
ArchiveRecipe readRecipe(const QByteArray& gzipped);

} // namespace pantrel::import::paprika
