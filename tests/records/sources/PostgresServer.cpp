/*
 * Sets up a throwaway PostgreSQL cluster for a test and talks to it through the server's own
 * command-line programs. Start finds the programs, picks a port, creates the cluster and launches
 * it, returning null with a reason at the first step that fails. Command runs the cluster programs
 * and psql, switching to the postgres user when the test runs as root. Run and OdbcConnection use
 * the port chosen in Start, and the destructor stops a server that was started.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kivo_test {

namespace {

QString FindBin() {
    // Folders are tried in descending name order, so 16 comes before 15. One that lacks initdb or
    // pg_ctl, such as a client-only installation, is passed over.
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) && QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

// A port on 127.0.0.1 that nothing listens on now.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    // The zeroed address asks for port 0, which makes the kernel choose a free one; getsockname
    // then reads it back. A failure gives 0.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // The socket must be closed before the server starts, or the server could not bind the port.
    close(fd);
    return port;
}

}  // namespace

bool PostgresServer::Command(const QString& program, const QStringList& args, QString* output) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(folder_.path());
    if (asPostgres_)
        p.start(QStringLiteral("runuser"), QStringList{"-u", "postgres", "--", program} + args);
    else
        p.start(program, args);
    // The limit is two minutes, longer than the 60 seconds pg_ctl may wait for the server.
    const bool finished = p.waitForFinished(120000);
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::unique_ptr<PostgresServer> PostgresServer::Start(QString* reason) {
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    server->bin_ = FindBin();
    if (server->bin_.isEmpty()) {
        *reason = QStringLiteral("no PostgreSQL server programs (Debian package postgresql)");
        return nullptr;
    }
    if (!server->folder_.isValid()) {
        *reason = QStringLiteral("no temporary folder");
        return nullptr;
    }
    server->asPostgres_ = geteuid() == 0;
    if (server->asPostgres_) {
        // The temporary folder belongs to root at this point; initdb runs as postgres and could
        // not create the data folder in it otherwise.
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:"), server->folder_.path()});
    }
    server->port_ = FreePort();
    const QString data = server->folder_.filePath(QStringLiteral("data"));
    QString output;
    if (!server->Command(server->bin_ + "/initdb", {"-D", data, "-A", "trust", "-U", "kivo", "-E", "UTF8"}, &output)) {
        *reason = QStringLiteral("initdb failed: ") + output;
        return nullptr;
    }
    const QString options =
        QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1").arg(server->port_).arg(server->folder_.path());
    if (!server->Command(
            server->bin_ + "/pg_ctl",
            {"-D", data, "-l", server->folder_.filePath("server.log"), "-o", options, "-w", "-t", "60", "start"},
            &output)) {
        *reason = QStringLiteral("the server did not start: ") + output;
        return nullptr;
    }
    // Set only after pg_ctl succeeds, so the destructor of a failed start stops nothing.
    server->started_ = true;
    return server;
}

PostgresServer::~PostgresServer() {
    // This runs before folder_ is destroyed, so the server is down when its files are removed.
    // Immediate mode skips the final checkpoint, which a discarded cluster does not need.
    if (started_)
        Command(bin_ + "/pg_ctl", {"-D", folder_.filePath(QStringLiteral("data")), "-m", "immediate", "-w", "stop"},
                nullptr);
}

bool PostgresServer::Run(const QString& database, const QString& sql, QString* error) const {
    QString output;
    // psql sends the whole -c text as one request, so several statements share a transaction;
    // "create database" therefore needs a call of its own.
    const bool ok = Command(QStringLiteral("psql"),
                            {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", QString::number(port_), "-U",
                             "kivo", "-d", database, "-c", sql},
                            &output);
    if (!ok && error) *error = output;
    return ok;
}

QString PostgresServer::OdbcConnection(const QString& driver, const QString& database) const {
    return QStringLiteral("Driver={%1};Server=127.0.0.1;Port=%2;Database=%3;UID=kivo;PWD=unused")
        .arg(driver)
        .arg(port_)
        .arg(database);
}

}  // namespace kivo_test
