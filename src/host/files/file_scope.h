#pragma once
// Whole-file reading within the file-system scope: the application's own folders (config,
// data, local data, cache, log) at any depth, and files the user picked in a dialog during
// this run. Everything else is refused with an error naming the missing permission.
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pantrel::host {

struct FileRead {
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

class FileScope : public QObject {
    Q_OBJECT
public:
    // `roots` are the application's own folders; see applicationFolders().
    explicit FileScope(QStringList roots, QObject* parent = nullptr);

    // The config, data, local data, cache and log folders named after `identifier`.
    static QStringList applicationFolders(const QString& identifier);

    // Called by the dialogs for each file the user chose; valid until the process ends.
    void allowPicked(const QString& path);

    // Why `path` may not be read, or an empty text when it may.
    QString refusal(const QString& path) const;
    FileRead readFile(const QString& path) const;

private:
    QStringList m_roots;    // canonical where they exist
    QSet<QString> m_picked; // canonical paths
};

} // namespace pantrel::host
