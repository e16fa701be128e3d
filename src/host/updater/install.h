#pragma once
// Replacing the installed executable without ever leaving a half-written one behind:
// the package is written to a staged file in the same folder, synced, given the old file's
// mode and renamed over it in one step.
#include <QString>
#include <optional>

namespace pantrel::host {

class StagedFile {
public:
    // Creates a private temporary file next to `targetPath`. Check error() afterwards.
    explicit StagedFile(const QString& targetPath);
    ~StagedFile(); // removes the staged file unless it was installed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }

    bool write(const char* data, qint64 size);
    bool finishWriting(); // fsync and close
    // Renames the staged file over the target (keeping the target's mode). Errors as text.
    std::optional<QString> install();

private:
    QString m_target;
    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_installed = false;
};

} // namespace pantrel::host
