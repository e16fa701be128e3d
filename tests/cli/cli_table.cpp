/*
 * Starts a program as a child process and compares its exit code, JSON output lines and error text
 * with table rows. check() expands the row's arguments, runs the program through runProcess() in
 * the table's environment, then passes each pair of expected and actual lines to mismatch(). Rows
 * are linked by the shared map of named values: a row stores its kept values after its own checks,
 * so a row that uses such a name must come later. The expectations are non-fatal, so the rows
 * after a failed one still run.
 */
#include "cli_table.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace pantrel::test {

namespace {

// Where `actual` differs from `expected` (members given only), or empty when it does not.
QString mismatch(const QJsonValue& expected, const QJsonValue& actual, const QString& where)
{
    // This has to come before the other comparisons, or "*" would be taken as literal text. An
    // empty string, 0 or false passes; an absent member arrives here as undefined and fails.
    if (expected.isString() && expected.toString() == u"*")
        return actual.isUndefined() || actual.isNull() ? where + QStringLiteral(" is missing")
                                                       : QString();
    if (expected.isObject()) {
        // toObject() turns any other type into an empty object, so without this test an expected
        // {} would match a number or a string.
        if (!actual.isObject())
            return where + QStringLiteral(" is not an object");
        const QJsonObject want = expected.toObject();
        const QJsonObject got = actual.toObject();
        // Walks the expected keys, so extra members in the answer are ignored. An absent key
        // yields undefined, which differs from null: a row that gives null requires the member to
        // be present.
        for (auto it = want.begin(); it != want.end(); ++it) {
            const QString found =
                mismatch(it.value(), got.value(it.key()), where + u'.' + it.key());
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    if (expected.isArray()) {
        if (!actual.isArray())
            return where + QStringLiteral(" is not an array");
        const QJsonArray want = expected.toArray();
        const QJsonArray got = actual.toArray();
        // Lengths are compared first because the loop indexes both arrays by the expected size. An
        // expected [] therefore matches only an empty array.
        if (want.size() != got.size())
            return QStringLiteral("%1 has %2 elements, not %3")
                .arg(where)
                .arg(got.size())
                .arg(want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            const QString found =
                mismatch(want[i], got[i], QStringLiteral("%1[%2]").arg(where).arg(i));
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    if (expected != actual)
        return QStringLiteral("%1 is %2, not %3")
            .arg(
                where,
                QString::fromUtf8(QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact)),
                QString::fromUtf8(
                    QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact)));
    return {};
}

} // namespace

std::string CliRun::describe() const
{
    // Output and errors go into one arg() call, which fills both places in a single pass; with
    // chained calls a "%3" printed by the program would be taken for a placeholder.
    return QStringLiteral("exit %1\n--- stdout\n%2--- stderr\n%3")
        .arg(exitCode)
        .arg(QString::fromUtf8(output), errors)
        .toStdString();
}

CliRun runProcess(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A process that fails to start emits no finished signal, so this ends the wait. After a crash
    // finished still follows, so other errors need no action here.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    process.closeWriteChannel(); // nothing on standard input
    deadline.start(timeoutMs);
    // A start that has already failed called quit() before the loop ran, where it has no effect;
    // entering the loop then would wait for the whole deadline.
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    CliRun run;
    // Still running here means the deadline ended the loop. Waiting after the kill lets the last
    // output be collected, and exitCode keeps its -1.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        run.errors = QStringLiteral("(killed after %1 ms)\n").arg(timeoutMs);
    } else if (process.exitStatus() == QProcess::NormalExit &&
               process.error() != QProcess::FailedToStart) {
        // A program that never started also reports NormalExit, with code 0, hence the extra error
        // test in the condition above.
        run.exitCode = process.exitCode();
    }
    run.output = process.readAllStandardOutput();
    run.errors += QString::fromUtf8(process.readAllStandardError());
    for (const QByteArray& line : run.output.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // One bad line makes the flag false for good. An empty object is still appended for it, so
        // later lines keep their positions and the line count stays right.
        run.allLinesJson = run.allLinesJson && document.isObject();
        run.lines.append(document.object());
    }
    return run;
}

CliTable::CliTable()
{
    // A user without a keyring or session bus whose home is the table's folder.
    m_environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_dir.path();
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_environment.remove(QStringLiteral("PANTREL_TEST"));
    for (const char* proxy :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        m_environment.remove(QString::fromLatin1(proxy));
    m_values.insert(QStringLiteral("dir"), home);
    m_values.insert(QStringLiteral("profile"), m_dir.filePath(QStringLiteral("profile")));
}

QString CliTable::expand(QString text) const
{
    // Names that are not in the map stay in the text as written. The hash has no fixed order, so a
    // value should not itself contain another "{name}".
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        text.replace(u'{' + it.key() + u'}', it.value());
    return text;
}

CliRun CliTable::run(const QStringList& args) const
{
    QStringList expanded;
    for (const QString& arg : args)
        expanded << expand(arg);
    return runProcess(QStringLiteral(PANTREL_CLI_PATH), expanded, m_environment);
}

CliRun CliTable::check(const CliCase& row)
{
    SCOPED_TRACE(row.what);
    const CliRun run = this->run(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.describe();
    EXPECT_TRUE(run.allLinesJson) << "every output line is a JSON object\n" << run.describe();
    const qsizetype lineCount = row.lineCount >= 0 ? row.lineCount : row.out.size();
    EXPECT_EQ(run.lines.size(), lineCount) << run.describe();
    // The second bound keeps a short output from being indexed past its end; the count check above
    // has already reported the difference.
    for (qsizetype i = 0; i < row.out.size() && i < run.lines.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument want = QJsonDocument::fromJson(expand(row.out[i]).toUtf8(), &error);
        EXPECT_TRUE(want.isObject()) << "the row's expected line " << i << " is not JSON";
        const QString found =
            mismatch(want.object(), run.lines[i], QStringLiteral("line %1").arg(i + 1));
        EXPECT_TRUE(found.isEmpty()) << found.toStdString() << '\n' << run.describe();
    }
    if (row.err.isEmpty())
        EXPECT_EQ(run.errors, QString()) << "standard error stays empty\n" << run.describe();
    else
        EXPECT_TRUE(run.errors.contains(expand(row.err)))
            << "standard error names \"" << expand(row.err).toStdString() << "\"\n"
            << run.describe();
    // With no output line, value(0) gives an empty object, so the check fails and an empty string
    // is stored under the name. Only string members can be kept.
    for (const auto& [name, member] : row.keep) {
        const QJsonValue kept = run.lines.value(0).value(member);
        EXPECT_TRUE(kept.isString()) << "keeps " << member.toStdString() << '\n' << run.describe();
        set(name, kept.toString());
    }
    return run;
}

void CliTable::check(const std::vector<CliCase>& rows)
{
    for (const CliCase& row : rows)
        check(row);
}

} // namespace pantrel::test
