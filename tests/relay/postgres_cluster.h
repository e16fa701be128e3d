/*
 * Runs PostgreSQL's own command-line tools to bring up a private server, and reaches it through
 * libpq. start() finds the binaries, prepares the folder, creates the data directory and launches
 * the server; it sets m_bin last, so that string doubles as the running flag for running() and
 * stop(). url() and createDatabase() build on the port start() settled on and make sense only
 * after it returned true. execute() and scalar() are static and open a connection of their own per
 * call, so a connection string is enough to use them.
 */
#pragma once
// A throwaway PostgreSQL cluster for tests and benchmarks: initdb into a temporary folder,
// the server on a free loopback port with its socket in that folder, stopped and removed at
// the end. PostgreSQL refuses to run as root, so under root (CI) the cluster belongs to
// the "postgres" account of Debian's package and its tools run through runuser.
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace pantrel::relay::testing {

// One object answers for one server: the unique_ptr member rules out copying, and the declared
// destructor suppresses the implicit move.
class PostgresCluster {
public:
    ~PostgresCluster() { stop(); }

    // `durable`: keep fsync on (benchmarks); tests turn it off for speed, which changes
    // nothing they can observe short of a power cut.
    bool start(QString* error, bool durable = false)
    {
        const QString bin = binDir();
        if (bin.isEmpty())
            return fail(error, QStringLiteral("PostgreSQL server binaries not found (install "
                                              "Debian's postgresql package or set "
                                              "PANTREL_PG_BINDIR)"));
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                QStringLiteral("/pantrel-pg-XXXXXX"));
        if (!m_dir->isValid())
            return fail(error, QStringLiteral("no temporary folder"));
        if (::geteuid() == 0) {
            const passwd* pw = ::getpwnam("postgres");
            if (!pw)
                return fail(error, QStringLiteral("running as root without a postgres account"));
            m_runAs = QStringLiteral("postgres");
            // QTemporaryDir creates the folder for its owner alone, so without the change of owner
            // initdb, running as postgres, could not enter it.
            if (::chown(QFile::encodeName(m_dir->path()).constData(), pw->pw_uid, pw->pw_gid) != 0)
                return fail(error, QStringLiteral("cannot hand the folder to postgres"));
        }
        const QString data = m_dir->filePath(QStringLiteral("data"));
        QString out;
        // Trust authentication lets url() do without a password, and the superuser made here is
        // the user url() names.
        if (!run(bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("pantrel"),
                  QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
                 &out))
            return fail(error, QStringLiteral("initdb failed: ") + out);
        // freePort() gives its port back before the server takes it, so another process can grab
        // it in between. A failed launch is therefore tried again with a newly probed port, five
        // times in all.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = freePort();
            QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 "
                                             "-c max_connections=300")
                                  .arg(m_port)
                                  .arg(m_dir->path());
            if (!durable)
                options += QStringLiteral(" -c fsync=off -c full_page_writes=off");
            // With -w, pg_ctl returns once the server accepts connections or 60 seconds have
            // passed, so success means clients can connect at once. The 120 seconds in run() leave
            // room for that wait.
            if (run(bin + QStringLiteral("/pg_ctl"),
                    {QStringLiteral("-D"), data, QStringLiteral("-l"),
                     m_dir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                     QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"), options,
                     QStringLiteral("start")},
                    &out)) {
                // Set only after a successful launch: after a failure stop() has no server to end,
                // and the folder goes away with m_dir.
                m_bin = bin;
                return true;
            }
        }
        // pg_ctl sends the server's own messages to this file, so the reason for a failed launch
        // is usually here and not in `out`. The last 2000 bytes hold the latest attempt.
        QFile log(m_dir->filePath(QStringLiteral("server.log")));
        log.open(QIODevice::ReadOnly);
        return fail(error, QStringLiteral("pg_ctl start failed: ") + out +
                               QString::fromUtf8(log.readAll().right(2000)));
    }

    void stop()
    {
        // Makes a second call harmless, such as the destructor's after an explicit stop().
        if (m_bin.isEmpty())
            return;
        QString out;
        // Immediate mode skips the shutdown checkpoint, which is wasted work on data about to be
        // deleted.
        run(m_bin + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            &out);
        // The folder is removed after the server has been told to stop, because the server works
        // in it until then.
        m_bin.clear();
        m_dir.reset();
    }

    bool running() const { return !m_bin.isEmpty(); }
    quint16 port() const { return m_port; }

    QByteArray url(const QString& database) const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 user=pantrel dbname=%2")
            .arg(m_port)
            .arg(database)
            .toUtf8();
    }

    // A new empty database; returns its connection string (empty on failure).
    QByteArray createDatabase()
    {
        // The counter moves on even if the statement fails, so a name is not tried twice: relay_1,
        // relay_2 and so on.
        const QString name = QStringLiteral("relay_%1").arg(++m_databases);
        if (!execute(url(QStringLiteral("postgres")),
                     QStringLiteral("CREATE DATABASE %1").arg(name).toUtf8()))
            return {};
        return url(name);
    }

    // Runs one statement on a fresh connection; false on failure.
    static bool execute(const QByteArray& url, const QByteArray& sql)
    {
        // libpq hands back a connection object even when connecting fails, so PQfinish runs on
        // both paths.
        PGconn* c = PQconnectdb(url.constData());
        bool ok = PQstatus(c) == CONNECTION_OK;
        if (ok) {
            PGresult* r = PQexec(c, sql.constData());
            ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
            PQclear(r);
        }
        PQfinish(c);
        return ok;
    }

    // The first column of the first row as text ("" on failure or no row).
    static QByteArray scalar(const QByteArray& url, const QByteArray& sql)
    {
        PGconn* c = PQconnectdb(url.constData());
        QByteArray out;
        if (PQstatus(c) == CONNECTION_OK) {
            PGresult* r = PQexec(c, sql.constData());
            // An SQL NULL also reads as empty. The assignment copies the bytes, which PQclear
            // would otherwise take away.
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
                out = PQgetvalue(r, 0, 0);
            PQclear(r);
        }
        PQfinish(c);
        return out;
    }

private:
    static QString binDir()
    {
        const QByteArray env = qgetenv("PANTREL_PG_BINDIR");
        if (!env.isEmpty())
            return QString::fromLocal8Bit(env);
        QDir root(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Newest version first, compared as numbers: as text "9" would come before "15". A folder
        // whose name is not a number counts as 0 and sorts last.
        std::sort(versions.begin(), versions.end(),
                  [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
        for (const QString& v : versions) {
            const QString bin = root.filePath(v + QStringLiteral("/bin"));
            // A version folder can exist without the server package, so the presence of initdb
            // decides.
            if (QFile::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        return {};
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port; the probe closes when the function returns.
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    bool run(const QString& program, const QStringList& args, QString* output)
    {
        QProcess p;
        p.setWorkingDirectory(m_dir->path()); // the postgres account may not enter ours
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (m_runAs.isEmpty()) {
            p.start(program, args);
        } else {
            // The "--" ends runuser's own options, so -D and the rest reach the program.
            QStringList all = {QStringLiteral("-u"), m_runAs, QStringLiteral("--"), program};
            all += args;
            p.start(QStringLiteral("runuser"), all);
        }
        const bool finished = p.waitForFinished(120000);
        *output = QString::fromLocal8Bit(p.readAll());
        return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static bool fail(QString* error, const QString& message)
    {
        // Callers may pass no error string; the constant false lets them report and return in one
        // statement.
        if (error)
            *error = message;
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    QString m_runAs;
    quint16 m_port = 0;
    int m_databases = 0;
};

} // namespace pantrel::relay::testing
