#pragma once
// pantrel-relay as a child process for the command-line tests: an ephemeral port on
// 127.0.0.1, a SQLite database, the token "secret".
#include <QProcess>
#include <csignal>

namespace pantrel::test {

#ifdef PANTREL_RELAY_PATH
// pantrel-relay on an ephemeral port; it prints "port N" once it listens.
struct RelayProcess {
    QProcess process;
    quint16 port = 0;

    bool start(const QString& database)
    {
        process.setProgram(QStringLiteral(PANTREL_RELAY_PATH));
        process.setArguments(
            {"--listen", "127.0.0.1", "--port", "0", "--db", database, "--token", "secret"});
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith("port "))
            return false;
        port = quint16(line.mid(5).toUInt());
        return port != 0;
    }

    ~RelayProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGTERM);
            if (!process.waitForFinished(10000))
                process.kill();
        }
    }
};
#endif

} // namespace pantrel::test
