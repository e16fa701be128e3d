/*
 * Shows choosers and message boxes without blocking and answers through callbacks. A pick starts
 * in the native chooser, and the chosen path is allowed in the file scope and then read through
 * it. If that read fails, a second chooser drawn by Qt opens and reads the file directly. The
 * request methods wrap the callback methods: they take an id from one shared counter and send the
 * answer as a queued signal, so the caller holds the id before the answer comes. Without a
 * QApplication a request is answered at once as cancelled or declined.
 */
#include "host/dialogs/dialog_service.h"

#include "host/files/file_scope.h"
#include "host/files/picker_rules.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pantrel::host {

QVariantMap PickedFile::toVariant() const
{
    // The QML engine hands a QByteArray to scripts as an ArrayBuffer, which the key for the bytes
    // reflects.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("arrayBuffer"), bytes},
            {QStringLiteral("size"), size},
            {QStringLiteral("type"), type}};
}

DialogService::DialogService(FileScope* scope, QString productName, QObject* parent)
    : QObject(parent), m_scope(scope), m_productName(std::move(productName))
{
}

bool DialogService::widgetsAvailable()
{
    // The cast fails for a QCoreApplication or QGuiApplication and when no application object
    // exists; widgets can only be built under a QApplication.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    qWarning("[dialogs] no QApplication: dialogs cannot be shown");
    return false;
}

namespace {

QFileDialog* makeDialog(const QString& title, bool native)
{
    auto* dialog = new QFileDialog(nullptr, title);
    // The dialog has no parent, so this attribute is what frees it after it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setOption(QFileDialog::DontUseNativeDialog, !native);
    return dialog;
}

// Answers once: the chosen path, or an empty one for a cancel.
void whenClosed(QFileDialog* dialog, std::function<void(const QString&)> chosen)
{
    // The dialog is also the context object, so the connection ends with it. With nothing
    // selected, value(0) gives an empty string, which callers treat as a cancel.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
}

} // namespace

void DialogService::pickFile(const QStringList& acceptedTypes, const QString& title, PickDone done)
{
    openNative(Kind::File, acceptedTypes, title.isEmpty() ? kDefaultFileDialogTitle : title,
               std::move(done));
}

void DialogService::pickImage(PickDone done)
{
    openNative(Kind::Image, {}, kImageDialogTitle, std::move(done));
}

namespace {

// The first ending a filter such as "Paprika archive (*.paprikarecipes)" names.
QString filterSuffix(const QString& filter)
{
    // "Web page (*.html *.htm)" gives "html"; "All files (*)" has no ending and gives an empty
    // string, which means no default suffix.
    static const QRegularExpression ending(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return ending.match(filter).captured(1);
}

} // namespace

void DialogService::pickSaveFile(const QString& title, const QString& suggestedName,
                                 const QStringList& nameFilters,
                                 std::function<void(const std::optional<QString>&)> done)
{
    if (!widgetsAvailable()) {
        done(std::nullopt);
        return;
    }
    QFileDialog* dialog = makeDialog(title, true);
    // makeDialog prepares for opening an existing file; saving must also accept a name that does
    // not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (!nameFilters.isEmpty()) {
        dialog->setNameFilters(nameFilters);
        // The dialog starts on the first filter and filterSelected reports only later changes, so
        // the first suffix has to be set here.
        dialog->setDefaultSuffix(filterSuffix(nameFilters.front()));
        QObject::connect(
            dialog, &QFileDialog::filterSelected, dialog,
            [dialog](const QString& filter) { dialog->setDefaultSuffix(filterSuffix(filter)); });
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation returns an empty string when the platform cannot determine the folder; the
    // home folder then takes its place.
    dialog->setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    whenClosed(dialog, [done](const QString& path) {
        done(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    });
    dialog->open();
}

void DialogService::openNative(Kind kind, const QStringList& acceptedTypes, const QString& title,
                               PickDone done)
{
    if (!widgetsAvailable()) {
        done(std::nullopt);
        return;
    }
    QFileDialog* dialog = makeDialog(title, true);
    const QString filter =
        kind == Kind::Image ? imageFileFilter() : nativeFileFilter(acceptedTypes);
    if (!filter.isEmpty())
        dialog->setNameFilter(filter);
    // The callback runs long after this method has returned, so it holds copies of its arguments.
    // The types and title are kept because the fallback chooser needs them again.
    whenClosed(dialog, [this, kind, acceptedTypes, title, done](const QString& path) {
        if (path.isEmpty()) {
            done(std::nullopt);
            return;
        }
        // Must come before the read: readFile refuses a path outside the application's folders
        // until it has been allowed.
        m_scope->allowPicked(path);
        const FileRead read = m_scope->readFile(path);
        if (!read.ok()) {
            qWarning("[dialogs] %s; opening the fallback chooser", qPrintable(read.error));
            // The user is asked a second time, and `done` moves on to the new chooser. Returning
            // here keeps it from being called twice for one request.
            openFallback(kind, acceptedTypes, title, done);
            return;
        }
        PickedFile file;
        file.bytes = read.bytes;
        file.size = read.bytes.size();
        if (kind == Kind::Image) {
            file.name = pickedName(path, QStringLiteral("image"));
            file.type = imageTypeForName(file.name);
        } else {
            // The type stays empty for a plain file on this route; only the fallback chooser looks
            // one up.
            file.name = pickedName(path, QStringLiteral("file"));
        }
        done(file);
    });
    dialog->open();
}

void DialogService::openFallback(Kind kind, const QStringList& acceptedTypes, const QString& title,
                                 PickDone done)
{
    QFileDialog* dialog = makeDialog(title, false);
    const FallbackFilter filter = fallbackFilter(
        kind == Kind::Image ? QStringList{QStringLiteral("image/*")} : acceptedTypes);
    QStringList nameFilters;
    if (!filter.namePatterns.isEmpty())
        nameFilters.append(filter.namePatterns.join(u' '));
    for (const QString& mime : filter.mimeTypes) {
        if (mime.endsWith(QStringLiteral("/*"))) {
            // Qt's MIME filters take exact types; a family becomes the extensions of its members.
            const QString family = mime.left(mime.size() - 1);
            QStringList patterns;
            for (const QMimeType& type : QMimeDatabase().allMimeTypes())
                if (type.name().startsWith(family))
                    patterns += type.globPatterns();
            if (!patterns.isEmpty())
                nameFilters.append(patterns.join(u' '));
        } else if (const QMimeType type = QMimeDatabase().mimeTypeForName(mime); type.isValid()) {
            // A MIME name the database does not know is passed over and adds no pattern.
            nameFilters.append(type.globPatterns().join(u' '));
        }
    }
    // All patterns are joined into a single filter, such as "*.paprikarecipe *.png *.jpg", so the
    // accepted kinds are shown together and not as separate entries to choose from.
    if (!nameFilters.isEmpty())
        dialog->setNameFilter(nameFilters.join(u' '));
    whenClosed(dialog, [kind, done](const QString& path) {
        if (path.isEmpty()) {
            done(std::nullopt);
            return;
        }
        // The fallback chooser reads the file itself, as a page's own chooser would.
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            qWarning("[dialogs] cannot read %s: %s", qPrintable(path),
                     qPrintable(source.errorString()));
            // A failed read ends the request here and looks like a cancel to the caller; no third
            // chooser opens.
            done(std::nullopt);
            return;
        }
        PickedFile file;
        file.bytes = source.readAll();
        file.size = file.bytes.size();
        if (kind == Kind::Image) {
            file.name = pickedName(path, QStringLiteral("image"));
            file.type = imageTypeForName(file.name);
        } else {
            file.name = pickedName(path, QStringLiteral("file"));
            // MatchExtension goes by the file name alone and does not inspect the content. For an
            // unknown extension the database returns its default type, which is reported as an
            // empty string.
            const QMimeType type =
                QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
            file.type = type.isDefault() ? QString() : type.name();
        }
        done(file);
    });
    dialog->open();
}

void DialogService::message(const QString& text, const QString& title)
{
    // Without widgets the text is dropped, and the caller is not told.
    if (!widgetsAvailable())
        return;
    auto* box = new QMessageBox(QMessageBox::Information, title.isEmpty() ? m_productName : title,
                                text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open(); // does not wait for the user
}

void DialogService::confirm(const QString& text, std::function<void(bool)> answer,
                            const QString& title)
{
    // This answer is given before confirm() returns, so callers must be ready for a callback
    // during the call.
    if (!widgetsAvailable()) {
        answer(false);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, title.isEmpty() ? m_productName : title,
                                text, QMessageBox::Ok | QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, box, [box, answer](int) {
        // Only the OK button counts as a yes; Cancel and closing the box both answer false.
        answer(box->standardButton(box->clickedButton()) == QMessageBox::Ok);
    });
    box->open();
}

int DialogService::requestFile(const QStringList& acceptedTypes, const QString& title)
{
    // File, image and confirmation requests share this counter, so an id is not reused between the
    // two answer signals.
    const int id = m_nextRequest++;
    pickFile(acceptedTypes, title,
             [this, id](const std::optional<PickedFile>& file) { answerFile(id, file); });
    return id;
}

int DialogService::requestImage()
{
    const int id = m_nextRequest++;
    pickImage([this, id](const std::optional<PickedFile>& file) { answerFile(id, file); });
    return id;
}

void DialogService::answerFile(int requestId, const std::optional<PickedFile>& file)
{
    // Wrapping nullptr gives QML a real null for a cancelled pick; a default QVariant would arrive
    // as undefined.
    const QVariant value = file ? QVariant(file->toVariant()) : QVariant::fromValue(nullptr);
    // Without widgets the pick is answered while requestFile() or requestImage() is still running.
    // Queuing delays the signal until control is back in the event loop, when the caller already
    // has the id to compare.
    QMetaObject::invokeMethod(
        this, [this, requestId, value] { emit filePicked(requestId, value); },
        Qt::QueuedConnection);
}

void DialogService::showMessage(const QString& text, const QString& title)
{
    message(text, title);
}

int DialogService::requestConfirmation(const QString& text, const QString& title)
{
    const int id = m_nextRequest++;
    confirm(
        text,
        [this, id](bool accepted) {
            // Queued for the same reason as in answerFile: confirm() may answer before the id
            // below is returned.
            QMetaObject::invokeMethod(
                this, [this, id, accepted] { emit confirmationAnswered(id, accepted); },
                Qt::QueuedConnection);
        },
        title);
    return id;
}

} // namespace pantrel::host
