#pragma once
// Failures of the store are values: a type name ("SqliteError", "TimestampDriftError", ...)
// and a message. Writes return Result<T>; worker failures travel as StoreError.
#include <QString>
#include <exception>
#include <utility>
#include <variant>

namespace pantrel::store {

struct StoreError {
    QString type;    // e.g. "SqliteError", "TimestampDriftError", "ValidationError"
    QString message; // the system's own text
    QString toString() const { return type + QStringLiteral(": ") + message; }
};

// Thrown inside the worker so that one catch around a transaction rolls it back and
// answers the error once. Never crosses a thread boundary: it is turned into StoreError.
class StoreException : public std::exception {
public:
    explicit StoreException(StoreError error)
        : m_error(std::move(error)), m_what(m_error.toString().toUtf8())
    {
    }
    StoreException(const QString& type, const QString& message)
        : StoreException(StoreError{type, message})
    {
    }
    const StoreError& error() const { return m_error; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    StoreError m_error;
    QByteArray m_what;
};

template <class T> class Result {
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(StoreError error) : m_data(std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(m_data); }
    T& value() { return std::get<0>(m_data); }
    const StoreError& error() const { return std::get<1>(m_data); }

private:
    std::variant<T, StoreError> m_data;
};

} // namespace pantrel::store
