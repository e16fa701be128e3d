#pragma once
// Failures of the sync protocol. `name` is the error's own text ("ProtocolInvalidDataError",
// "SymmetricCryptoDecryptError", ...); `detail` adds context for logs and never carries
// plaintext or keys.
#include <QString>
#include <stdexcept>

namespace pantrel::store::sync {

class SyncError : public std::runtime_error {
public:
    explicit SyncError(const QString& name, const QString& detail = {})
        : std::runtime_error(
              (detail.isEmpty() ? name : name + QStringLiteral(": ") + detail).toStdString()),
          m_name(name), m_detail(detail)
    {
    }
    const QString& name() const { return m_name; }
    const QString& detail() const { return m_detail; }

private:
    QString m_name;
    QString m_detail;
};

inline const QString kInvalidData = QStringLiteral("ProtocolInvalidDataError");

[[noreturn]] inline void invalidData(const char* what)
{
    throw SyncError(kInvalidData, QString::fromLatin1(what));
}

} // namespace pantrel::store::sync
