#pragma once
// The "Import Recipes" dialog's state: the chosen file, the import's progress as the engine
// reports it, and its result. The dialog draws these and forwards clicks and drops.
#include "import/engine/archive_import.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::import {

// The three lines and the bar of the importing view for one progress report.
struct ProgressView {
    QString title;  // "Extracting recipes..." / "Importing recipes..."
    QString count;  // "3 of 27 recipes", "?" for a total of 0
    QString detail; // the entry name or recipe title; empty when none
    double fraction = 0;
};
ProgressView progressView(const ImportProgress& progress);

// The complete view's error box: the first ten lines, each as "• {error}", and how many
// more there are.
struct ErrorBox {
    QStringList lines;
    int more = 0;
};
ErrorBox errorBox(const QStringList& errors);

// "1.50 MB" (bytes / 1024 / 1024, two decimals).
QString megabytesText(qint64 bytes);

class FileImportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    Q_PROPERTY(QString fileSize READ fileSize NOTIFY fileChanged)
    Q_PROPERTY(QString supportedFormats READ supportedFormats CONSTANT)
    Q_PROPERTY(QString progressTitle READ progressTitle NOTIFY progressChanged)
    Q_PROPERTY(QString progressCount READ progressCount NOTIFY progressChanged)
    Q_PROPERTY(QString progressDetail READ progressDetail NOTIFY progressChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(bool success READ success NOTIFY resultChanged)
    Q_PROPERTY(int imported READ imported NOTIFY resultChanged)
    Q_PROPERTY(int failed READ failed NOTIFY resultChanged)
    Q_PROPERTY(QStringList errorLines READ errorLines NOTIFY resultChanged)
    Q_PROPERTY(int moreErrors READ moreErrors NOTIFY resultChanged)

public:
    explicit FileImportModel(QObject* parent = nullptr);
    ~FileImportModel() override;

    QString state() const { return m_state; }
    bool hasFile() const { return !m_fileName.isEmpty(); }
    QString fileName() const { return m_fileName; }
    QString fileSize() const { return megabytesText(m_bytes.size()); }
    QString supportedFormats() const { return supportedFormatsText(); }
    QString progressTitle() const { return m_progress.title; }
    QString progressCount() const { return m_progress.count; }
    QString progressDetail() const { return m_progress.detail; }
    double progressFraction() const { return m_progress.fraction; }
    bool success() const { return m_result.success; }
    int imported() const { return m_result.imported; }
    int failed() const { return m_result.failed; }
    QStringList errorLines() const { return m_errorBox.lines; }
    int moreErrors() const { return m_errorBox.more; }

    // Opens the host's file dialog ("Import Recipes", the supported endings).
    Q_INVOKABLE void browse();
    // A file dropped on the zone (the first of the drop).
    Q_INVOKABLE void dropFile(const QUrl& url);
    // A chosen file: refused with unsupportedFile() when no provider takes its name.
    Q_INVOKABLE bool chooseFile(const QString& name, const QByteArray& bytes);
    Q_INVOKABLE void clearFile();
    Q_INVOKABLE void startImport();
    Q_INVOKABLE void importMore();
    // The dialog closed in the idle or complete state: back to idle without a file.
    Q_INVOKABLE void reset();

signals:
    void stateChanged();
    void fileChanged();
    void progressChanged();
    void resultChanged();
    // "Unsupported file type. Supported formats: ...": the dialog shows it as an alert.
    void unsupportedFile(const QString& message);

private:
    frame::Services* services();
    void setState(const QString& state);
    void showProgress(const ImportProgress& progress);
    void showResult(const ImportResult& result);

    frame::Services* m_services = nullptr;
    QString m_state = QStringLiteral("idle");
    QString m_fileName;
    QByteArray m_bytes;
    QString m_readError; // a dropped file that could not be read
    ProgressView m_progress;
    ImportResult m_result;
    ErrorBox m_errorBox;
    // The running import reports here only while this dialog is the one that started it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pantrel::import
