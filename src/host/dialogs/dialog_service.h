#pragma once
// Native dialogs for the interface: pick a file, pick an image, a message that does not wait,
// and a confirmation whose answer arrives later. Picked files become readable through the
// file scope for the rest of the run. Needs a QApplication (widgets).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QFileDialog;

namespace pantrel::host {

class FileScope;

struct PickedFile {
    QString name;
    QByteArray bytes;
    qint64 size = 0;
    QString type;                  // MIME type; empty when unknown
    QVariantMap toVariant() const; // {name, arrayBuffer, size, type}
};

class DialogService : public QObject {
    Q_OBJECT
public:
    explicit DialogService(FileScope* scope, QString productName = QStringLiteral("Pantrel"),
                           QObject* parent = nullptr);

    using PickDone = std::function<void(const std::optional<PickedFile>&)>; // empty: cancelled

    void pickFile(const QStringList& acceptedTypes, const QString& title, PickDone done);
    void pickImage(PickDone done);
    // Asks where to save a file. `nameFilters` are dialog filters such as
    // "Web page (*.html)"; a name typed without an ending gets the chosen filter's ending.
    // `done` receives the path (the user confirmed replacing an existing file), or nothing.
    void pickSaveFile(const QString& title, const QString& suggestedName,
                      const QStringList& nameFilters,
                      std::function<void(const std::optional<QString>&)> done);
    void message(const QString& text, const QString& title = {});
    void confirm(const QString& text, std::function<void(bool)> answer, const QString& title = {});

    // QML forms: each returns a request id; the answer arrives with that id.
    Q_INVOKABLE int requestFile(const QStringList& acceptedTypes, const QString& title = {});
    Q_INVOKABLE int requestImage();
    Q_INVOKABLE void showMessage(const QString& text, const QString& title = {});
    Q_INVOKABLE int requestConfirmation(const QString& text, const QString& title = {});

signals:
    void filePicked(int requestId, const QVariant& file); // null when cancelled
    void confirmationAnswered(int requestId, bool accepted);

private:
    enum class Kind { File, Image };
    void openNative(Kind kind, const QStringList& acceptedTypes, const QString& title,
                    PickDone done);
    void openFallback(Kind kind, const QStringList& acceptedTypes, const QString& title,
                      PickDone done);
    void answerFile(int requestId, const std::optional<PickedFile>& file);
    static bool widgetsAvailable();

    FileScope* m_scope;
    QString m_productName;
    int m_nextRequest = 1;
};

} // namespace pantrel::host
