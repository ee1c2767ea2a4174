/*
 * Runs a private Firebird server out of a root folder, with root_, port_, error_ and server_ as
 * the state the steps share. Start() ends an earlier server, then Prepare() fills the folder and
 * picks the port, and Launch() starts the process from what Prepare() left behind. Restart() goes
 * straight to Launch(), which is why the port and the databases stay the same. The FIREBIRD
 * variable points both isql and the server at the root folder. A step that fails returns false and
 * leaves its reason in error_.
 */
#include "FirebirdServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kivo_test {

namespace {

// These paths fit one Debian layout, 64-bit x86 with engine 3.0. On a machine laid out differently
// Available() answers false.
const char* const kEngineFolder = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* const kServerProgram = "/usr/sbin/firebird";
const char* const kIsqlProgram = "/usr/bin/isql-fb";

// Port and address go in network byte order. Port 0 asks the system to choose one when the socket
// is bound.
sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now: the system hands one out and it is given back.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in a = Loopback(0);
    socklen_t size = sizeof a;
    // Stays 0 when binding or reading the name back fails, and Prepare() takes 0 as having no
    // port.
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// A completed TCP connection is enough; nothing is said to the server and no login is tried.
bool PortAnswers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const sockaddr_in a = Loopback(port);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Doubles the quotes inside, so the password seat-Pass'1 becomes 'seat-Pass''1' and does not end
// the SQL string early.
QString SqlQuoted(const QString& text) {
    QString s = text;
    s.replace(QChar('\''), QStringLiteral("''"));
    return QChar('\'') + s + QChar('\'');
}

}  // namespace

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer() { Stop(); }

bool FirebirdServer::Available() {
    return QFileInfo(kServerProgram).isExecutable() && QFileInfo(kIsqlProgram).isExecutable() &&
           QFileInfo(QString::fromLatin1(kEngineFolder) + "/plugins").isDir();
}

QString FirebirdServer::DataFolder() const { return root_ + "/data"; }

QString FirebirdServer::RunIsql(const QStringList& arguments, const QByteArray& script, bool* ok) const {
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes isql take its configuration, plugins and messages from the root folder instead of the
    // machine's own installation.
    env.insert("FIREBIRD", root_);
    env.insert("FIREBIRD_LOCK", root_ + "/lock");
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(kIsqlProgram, arguments);
    bool done = isql.waitForStarted(10000);
    if (done) {
        isql.write(script);
        // Ends the script's input. Without it isql would go on waiting for statements until the
        // time limit below.
        isql.closeWriteChannel();
        done = isql.waitForFinished(60000);
    }
    // Covers both a failed start and a run past 60 seconds. The process is waited for after the
    // kill, so the output read next is all there is.
    if (!done) {
        isql.kill();
        isql.waitForFinished(5000);
    }
    const QString output = QString::fromUtf8(isql.readAll());
    if (ok) *ok = done && isql.exitStatus() == QProcess::NormalExit && isql.exitCode() == 0;
    return output;
}

// The order matters: the port must be known before firebird.conf is written, and that file must be
// complete before isql runs, since it names the security database.
bool FirebirdServer::Prepare(const QString& password) {
    if (!QDir().mkpath(root_ + "/lock") || !QDir().mkpath(DataFolder())) {
        error_ = "cannot make the folders below " + root_;
        return false;
    }
    for (const char* name : {"plugins", "intl", "firebird.msg", "plugins.conf", "UDF", "lib"}) {
        const QString target = QString::fromLatin1(kEngineFolder) + "/" + name;
        // Linking fails when the name is already taken, so a root folder can be prepared once;
        // preparing it again returns false here.
        if (!QFile::link(target, root_ + "/" + name)) {
            error_ = "cannot link " + target;
            return false;
        }
    }
    port_ = FreePort();
    if (port_ <= 0) {
        error_ = "no free port";
        return false;
    }
    const QString security = root_ + "/security3.fdb";
    QFile conf(root_ + "/firebird.conf");
    QFile databases(root_ + "/databases.conf");
    if (!conf.open(QIODevice::WriteOnly) || !databases.open(QIODevice::WriteOnly)) {
        error_ = "cannot write the configuration in " + root_;
        return false;
    }
    conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                              "UdfAccess = None\n")
                   .arg(port_)
                   .arg(security)
                   .toUtf8());
    // Closing writes out what is still buffered, so isql and the server find the full text.
    // Nothing was written to databases.conf; opening it was enough to create it empty.
    conf.close();
    databases.close();

    bool ok = false;
    // No server is running yet, so the engine inside isql creates the file directly, and no
    // password is needed at this point.
    QString out =
        RunIsql({"-q"}, ("create database " + SqlQuoted(security) + " user 'SYSDBA';\ncommit;\n").toUtf8(), &ok);
    if (!ok || !QFileInfo::exists(security)) {
        error_ = "cannot create the security database: " + out;
        return false;
    }
    // A second run opens the new database to add the user. Its output is searched as well, so a
    // failed statement counts even if isql exits with 0.
    out = RunIsql({"-q", "-user", "SYSDBA", security},
                  ("create user SYSDBA password " + SqlQuoted(password) + ";\ncommit;\n").toUtf8(), &ok);
    if (!ok || out.contains("Statement failed")) {
        error_ = "cannot create the user SYSDBA: " + out;
        return false;
    }
    return true;
}

// Needs root_ and port_ from an earlier Prepare().
bool FirebirdServer::Launch() {
    server_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD", root_);
    env.insert("FIREBIRD_LOCK", root_ + "/lock");
    server_->setProcessEnvironment(env);
    server_->setProcessChannelMode(QProcess::MergedChannels);
    // A file instead of a pipe, so the server cannot stall on output that nobody reads. Appending
    // keeps the lines of earlier launches, and LogTail() reads them from here.
    server_->setStandardOutputFile(root_ + "/server.out", QIODevice::Append);
    // A group of its own, so that Stop() reaches whatever the server starts; and it ends
    // with the test process, should that die before stopping it.
    server_->setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    server_->start(kServerProgram, {});
    if (!server_->waitForStarted(10000)) {
        error_ = "cannot start " + QString::fromLatin1(kServerProgram) + ": " + server_->errorString();
        // Dropped so that Running() and Stop() see no server; the error text had to be taken from
        // the process first.
        server_.reset();
        return false;
    }
    const QDeadlineTimer deadline(20000);
    // A started process is not yet a listening one, so the port is tried again after each 50 ms
    // pause, for up to 20 seconds.
    while (!PortAnswers(port_)) {
        if (server_->state() == QProcess::NotRunning || deadline.hasExpired()) {
            error_ = QStringLiteral("the server does not answer on port %1\n").arg(port_) + LogTail();
            Stop();
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool FirebirdServer::Start(const QString& root, const QString& sysdbaPassword) {
    // The old server has to go first, because the lines below overwrite the folder and port it was
    // started with.
    Stop();
    // Made absolute because the path goes into links, the configuration and the environment of
    // other processes, where a relative one could resolve differently.
    root_ = QDir(root).absolutePath();
    error_.clear();
    return Prepare(sysdbaPassword) && Launch();
}

// Does nothing when the server is up. Otherwise it relies on an earlier Start() having prepared
// the folder.
bool FirebirdServer::Restart() {
    if (Running()) return true;
    error_.clear();
    return Launch();
}

// A process that is still starting counts as running too.
bool FirebirdServer::Running() const { return server_ && server_->state() != QProcess::NotRunning; }

void FirebirdServer::Stop() {
    if (!server_) return;
    // Taken before any waiting, since the id is gone once the process has ended. As the server
    // leads its own group, the negated id addresses that whole group.
    const qint64 pid = server_->processId();
    if (server_->state() != QProcess::NotRunning && pid > 0) {
        ::kill(-static_cast<pid_t>(pid), SIGTERM);
        // The server gets 15 seconds to close its databases in order before the group is killed
        // outright.
        if (!server_->waitForFinished(15000)) {
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
            server_->waitForFinished(5000);
        }
    }
    server_.reset();
}

// Takes up to the last 2000 bytes of each log, the server's output first, and skips a file that
// cannot be opened, such as one not written yet.
QString FirebirdServer::LogTail() const {
    QString text;
    for (const char* name : {"/server.out", "/firebird.log"}) {
        QFile f(root_ + name);
        if (f.open(QIODevice::ReadOnly)) text += QString::fromUtf8(f.readAll().right(2000));
    }
    return text;
}

}  // namespace kivo_test
