#include "import/ui/file_import_model.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

namespace pantrel::import {

namespace {

constexpr int kShownErrors = 10;

QString countText(int done, int total)
{
    return FileImportModel::tr("%1 of %2 recipes")
        .arg(done)
        .arg(total > 0 ? QString::number(total) : QStringLiteral("?"));
}

} // namespace

ProgressView progressView(const ImportProgress& progress)
{
    ProgressView view;
    const bool extracting = progress.phase == QStringLiteral("extracting");
    const int done = extracting ? progress.extracted : progress.inserted;
    view.title = extracting ? FileImportModel::tr("Extracting recipes...")
                            : FileImportModel::tr("Importing recipes...");
    view.count = countText(done, progress.total);
    view.detail = extracting ? progress.currentFile.value_or(QString()) : progress.currentRecipe;
    view.fraction = progress.total > 0 ? qBound(0.0, double(done) / progress.total, 1.0) : 0.0;
    return view;
}

ErrorBox errorBox(const QStringList& errors)
{
    ErrorBox box;
    for (const QString& error : errors.mid(0, kShownErrors))
        box.lines << QStringLiteral("• ") + error;
    box.more = qMax(0, int(errors.size()) - kShownErrors);
    return box;
}

QString megabytesText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024 / 1024, 'f', 2) + QStringLiteral(" MB");
}

FileImportModel::FileImportModel(QObject* parent) : QObject(parent)
{
    showProgress({QStringLiteral("extracting"), 0, 0, std::nullopt, 0, QString()});
}

FileImportModel::~FileImportModel()
{
    *m_alive = false;
}

frame::Services* FileImportModel::services()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

void FileImportModel::setState(const QString& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void FileImportModel::browse()
{
    frame::Services* s = services();
    if (!s || !s->pickFile || m_state != QStringLiteral("idle"))
        return;
    QStringList endings;
    for (const ImportProvider& provider : importProviders())
        endings << provider.endings;
    std::weak_ptr<bool> alive = m_alive;
    s->pickFile(endings, tr("Import Recipes"),
                [this, alive](const std::optional<frame::PickedImage>& file) {
                    if (alive.expired() || !*alive.lock() || !file)
                        return;
                    // The host hands over the path's last part already.
                    chooseFile(file->name.section(u'/', -1), file->bytes);
                });
}

void FileImportModel::dropFile(const QUrl& url)
{
    if (m_state != QStringLiteral("idle"))
        return;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const QString name = QFileInfo(path).fileName();
    if (!providerForFile(name)) {
        emit unsupportedFile(
            tr("Unsupported file type. Supported formats: %1").arg(supportedFormatsText()));
        return;
    }
    QFile file(path);
    QByteArray bytes;
    QString error;
    if (!url.isLocalFile())
        error = tr("not a local file");
    else if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        bytes = file.readAll();
    m_fileName = name;
    m_bytes = bytes;
    m_readError = error;
    emit fileChanged();
}

bool FileImportModel::chooseFile(const QString& name, const QByteArray& bytes)
{
    if (m_state != QStringLiteral("idle"))
        return false;
    if (!providerForFile(name)) {
        emit unsupportedFile(
            tr("Unsupported file type. Supported formats: %1").arg(supportedFormatsText()));
        return false;
    }
    m_fileName = name;
    m_bytes = bytes;
    m_readError.clear();
    emit fileChanged();
    return true;
}

void FileImportModel::clearFile()
{
    if (m_state != QStringLiteral("idle") || m_fileName.isEmpty())
        return;
    m_fileName.clear();
    m_bytes.clear();
    m_readError.clear();
    emit fileChanged();
}

void FileImportModel::startImport()
{
    frame::Services* s = services();
    if (m_state != QStringLiteral("idle") || m_fileName.isEmpty() || !s || !s->store)
        return;
    showProgress({QStringLiteral("extracting"), 0, 0, std::nullopt, 0, QString()});
    setState(QStringLiteral("importing"));
    if (!m_readError.isEmpty()) {
        ImportResult result;
        result.errors << tr("Failed to read file: %1").arg(m_readError);
        showResult(result);
        return;
    }
    const frame::PreferenceAccess* prefs = s->prefs;
    const ImportOptions options =
        ImportOptions::fromPreferences([prefs](const QString& key) -> std::optional<QString> {
            if (!prefs || !prefs->read)
                return std::nullopt;
            const QString value = prefs->read(key);
            return value.isNull() ? std::nullopt : std::optional<QString>(value);
        });
    std::weak_ptr<bool> alive = m_alive;
    importArchiveFile(
        *s->store, m_fileName, m_bytes, options,
        [this, alive](const ImportProgress& progress) {
            if (!alive.expired() && *alive.lock())
                showProgress(progress);
        },
        [this, alive](const ImportResult& result) {
            if (!alive.expired() && *alive.lock())
                showResult(result);
        });
}

void FileImportModel::showProgress(const ImportProgress& progress)
{
    m_progress = progressView(progress);
    emit progressChanged();
}

void FileImportModel::showResult(const ImportResult& result)
{
    m_result = result;
    m_errorBox = errorBox(result.errors);
    emit resultChanged();
    setState(QStringLiteral("complete"));
}

void FileImportModel::importMore()
{
    if (m_state != QStringLiteral("complete"))
        return;
    setState(QStringLiteral("idle"));
    m_fileName.clear();
    m_bytes.clear();
    m_readError.clear();
    emit fileChanged();
}

void FileImportModel::reset()
{
    if (m_state == QStringLiteral("importing"))
        return;
    importMore();
    clearFile();
}

} // namespace pantrel::import
