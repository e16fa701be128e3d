// pantrel-relay: the sync relay server.
//   pantrel-relay --listen ADDR --port N (--db FILE | --postgres URL) [--token T]...
//                 [--quota-bytes N] [--postgres-connections N] [--health-interval S]
//                 [--log-level error|warning|info|debug]
// The PostgreSQL connection may also come from PANTREL_RELAY_POSTGRES, which keeps a
// password out of the process list. Prints "port N" on standard output once listening (N
// is the bound port, useful with --port 0); on SIGTERM or SIGINT it stops accepting
// connections, finishes the messages it has received and stops.
#include "relay/relay_log.h"
#include "relay/relay_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected socket pair that carries signals into the event loop: the handler writes to [1], the
// notifier in main() reads from [0]. It is global because a signal handler receives no context of
// its own.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed: no
// logging, allocation or Qt here. The byte's value carries no meaning; its arrival does.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

// Logs the message and returns the exit status for a failed start, so main() can write "return
// fail(...)".
int fail(const QString& message)
{
    pantrel::relay::log(pantrel::relay::LogLevel::Error, message);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pantrel-relay"));
    using namespace pantrel::relay;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pantrel sync relay"));
    parser.addHelpOption();
    // The default is the loopback address, so other machines can connect only when --listen names
    // another one.
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Listen address."),
                                    QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database file."),
                                QStringLiteral("FILE"));
    const QCommandLineOption postgres(
        QStringLiteral("postgres"),
        QStringLiteral("PostgreSQL connection string or URI (or PANTREL_RELAY_POSTGRES)."),
        QStringLiteral("URL"));
    const QCommandLineOption writers(QStringLiteral("postgres-connections"),
                                     QStringLiteral("PostgreSQL connections carrying writes."),
                                     QStringLiteral("N"), QStringLiteral("16"));
    const QCommandLineOption health(QStringLiteral("health-interval"),
                                    QStringLiteral("Seconds between health lines in the log."),
                                    QStringLiteral("S"), QStringLiteral("60"));
    const QCommandLineOption token(QStringLiteral("token"),
                                   QStringLiteral("Accepted token (repeatable)."),
                                   QStringLiteral("T"));
    const QCommandLineOption quota(QStringLiteral("quota-bytes"),
                                   QStringLiteral("Stored bytes per owner (0: no limit)."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption level(QStringLiteral("log-level"),
                                   QStringLiteral("error, warning, info or debug."),
                                   QStringLiteral("L"), QStringLiteral("info"));
    parser.addOptions({listen, port, db, postgres, writers, health, token, quota, level});
    // Ends the process itself after --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(app);

    LogLevel logLevel;
    if (!parseLogLevel(parser.value(level), logLevel))
        return fail(QStringLiteral("unknown log level: ") + parser.value(level));
    setLogLevel(logLevel);

    RelayOptions options;
    if (!options.address.setAddress(parser.value(listen)))
        return fail(QStringLiteral("not an address: ") + parser.value(listen));
    bool ok = false;
    // The range is checked before the cast to quint16, which would turn 65536 into 0 and so ask
    // for any free port.
    const uint portValue = parser.value(port).toUInt(&ok);
    if (!ok || portValue > 65535)
        return fail(QStringLiteral("not a port: ") + parser.value(port));
    options.port = quint16(portValue);
    // The option wins over the environment variable. With the variable set and no --postgres,
    // giving --db is refused below as a second database.
    options.postgres = parser.isSet(postgres) ? parser.value(postgres).toUtf8()
                                              : qgetenv("PANTREL_RELAY_POSTGRES");
    if (!options.postgres.isEmpty() && parser.isSet(db))
        return fail(QStringLiteral("use either --db or --postgres"));
    if (options.postgres.isEmpty() && !parser.isSet(db))
        return fail(QStringLiteral("--db FILE or --postgres URL is required"));
    options.databasePath = parser.value(db);
    options.postgresWriters = parser.value(writers).toInt(&ok);
    if (!ok || options.postgresWriters < 1 || options.postgresWriters > 64)
        return fail(QStringLiteral("not a connection count (1 to 64): ") + parser.value(writers));
    const int healthSeconds = parser.value(health).toInt(&ok);
    if (!ok || healthSeconds < 1)
        return fail(QStringLiteral("not a number of seconds: ") + parser.value(health));
    options.healthIntervalMs = healthSeconds * 1000;
    options.tokens = parser.values(token);
    options.quotaBytes = parser.value(quota).toLongLong(&ok);
    if (!ok || options.quotaBytes < 0)
        return fail(QStringLiteral("not a byte count: ") + parser.value(quota));

    RelayServer server(options);
    bool stopping = false;
    // The pair must exist before the notifier watches it and before the handlers that write to it
    // are installed.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return fail(QStringLiteral("cannot create the signal pipe"));
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    // Runs from the event loop as ordinary code, so it may log and call the server. It captures by
    // reference: server and stopping are declared before the notifier and therefore outlive it.
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char c;
        // Takes one byte per activation; left unread, it would keep the socket readable and the
        // notifier firing. A second signal is read too, but stopping keeps it from draining twice.
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &c, 1);
        if (stopping)
            return;
        stopping = true;
        log(LogLevel::Info, QStringLiteral("stopping"));
        // Only the callback ends the event loop, so app.exec() keeps serving connections until the
        // drain reports that it is done.
        server.drain([] { QCoreApplication::quit(); });
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls such as read() that a signal interrupts are resumed instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    // Installed before the server starts: a signal that arrives during start() leaves its byte in
    // the socket, and the notifier picks it up once app.exec() runs.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    QString error;
    if (!server.start(&error))
        return fail(error);
    std::printf("port %u\n", unsigned(server.port()));
    // Standard output is fully buffered when it goes to a pipe, so without the flush a program
    // waiting for the port line might not see it until exit.
    std::fflush(stdout);
    const int status = app.exec();
    // Reached once the loop has ended, while the application object and the server both still
    // exist.
    server.stop();
    return status;
}
