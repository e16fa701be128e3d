#pragma once
// The messages between an import and its archive reader.
#include "formats/paprika/archive_recipe.h"
#include "formats/paprika/import_progress.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

namespace pantrel::import {

struct ReaderRequest {
    QString type = QStringLiteral("extract_buffer");
    QByteArray buffer; // moved in; the reader owns it from then on
    QString fileName;
    QString provider;
};

struct ReaderMessage {
    QString type; // "progress", "batch", "complete" or "error"
    ImportProgress progress;
    QList<ArchiveRecipe> recipes;
    int totalRecipes = 0;
    QString message;
};

constexpr int kReaderBatchSize = 25;

} // namespace pantrel::import

Q_DECLARE_METATYPE(pantrel::import::ReaderMessage)
