#pragma once
// Runs the real pantrel-cli executable, as outside scripts do, and checks what it answers.
// A CliTable holds one temporary home (no keyring, no user data touched) and named values
// that rows refer to as "{name}" in their arguments and expected output; a row can keep a
// field of its first output line under a name for the rows after it.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace pantrel::test {

struct CliRun {
    int exitCode = -1;        // -1: crashed or timed out
    QByteArray output;        // standard output
    QString errors;           // standard error
    QList<QJsonObject> lines; // standard output, one JSON object per line
    bool allLinesJson = true; // every output line parsed as a JSON object

    std::string describe() const; // for failure messages
};

// Starts `program` and waits for it with the event loop running, so servers of this
// process (a local HTTP server) keep answering. Kills it after `timeoutMs`.
CliRun runProcess(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs = 30000);

struct CliCase {
    const char* what; // what the row checks, for failure messages
    QStringList args; // command-line arguments; "{name}" is replaced by the table's value
    int exitCode = 0;
    // Expected standard output, one JSON object per line, in order. Only the members given
    // are compared (recursively; arrays must have the same length); "*" matches any
    // non-null value.
    QStringList out = {};
    // Text standard error must contain; empty: standard error stays empty.
    QString err = {};
    int lineCount = -1; // expected number of output lines; -1: as many as `out`
    // Values kept for later rows: {name, member of the first output line}.
    std::vector<std::pair<QString, QString>> keep = {};
};

class CliTable {
public:
    CliTable();

    // "{dir}" is the table's temporary folder, "{profile}" a profile folder inside it.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void set(const QString& name, const QString& value) { m_values.insert(name, value); }
    QString value(const QString& name) const { return m_values.value(name); }
    QString expand(QString text) const;
    const QProcessEnvironment& environment() const { return m_environment; }

    // Runs one row and checks it (gtest expectations); returns the run.
    CliRun check(const CliCase& row);
    // Runs every row in order.
    void check(const std::vector<CliCase>& rows);

    CliRun run(const QStringList& args) const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QHash<QString, QString> m_values;
};

} // namespace pantrel::test
