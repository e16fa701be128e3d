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

    QString state() const { return state_; }
    bool hasFile() const { return !fileName_.isEmpty(); }
    QString fileName() const { return fileName_; }
    QString fileSize() const { return megabytesText(bytes_.size()); }
    QString supportedFormats() const { return supportedFormatsText(); }
    QString progressTitle() const { return progress_.title; }
    QString progressCount() const { return progress_.count; }
    QString progressDetail() const { return progress_.detail; }
    double progressFraction() const { return progress_.fraction; }
    bool success() const { return result_.success; }
    int imported() const { return result_.imported; }
    int failed() const { return result_.failed; }
    QStringList errorLines() const { return errorBox_.lines; }
    int moreErrors() const { return errorBox_.more; }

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

    frame::Services* services_ = nullptr;
    QString state_ = QStringLiteral("idle");
    QString fileName_;
    QByteArray bytes_;
    QString readError_; // a dropped file that could not be read
    ProgressView progress_;
    ImportResult result_;
    ErrorBox errorBox_;
    // The running import reports here only while this dialog is the one that started it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pantrel::import
