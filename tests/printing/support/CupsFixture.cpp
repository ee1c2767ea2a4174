/*
 * Runs a throwaway CUPS scheduler for the tests. Start() creates the object and start() works in a
 * fixed order: find the programs, make the folders, write the configuration and the backend, start
 * cupsd, wait for its socket, point this process at it, then add the queues. Queue changes go
 * through the CUPS command-line tools, job queries through libcups, and printed bytes are read
 * from the files the backend leaves. dir_, socket_ and cupsd_ are filled step by step, so the
 * destructor and logTail() cope with a start that stopped midway.
 */
#include "printing/support/CupsFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>

namespace kivo_test {

namespace {

// cupsd and the administration tools usually live in these folders, which an ordinary user's PATH
// often lacks.
const QStringList kSbinFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")};

// Looks in PATH first and in the sbin folders second; the result is empty when the program is in
// neither.
QString Tool(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(name, kSbinFolders);
    return path;
}

// The scheduler's own program folder (filters, helper daemons); the fixture's folder
// links to it and adds its backend.
QString SystemServerBin() {
    // A folder counts only if it holds an executable daemon/cups-exec, so a /usr/lib/cups without
    // it is passed over and /usr/libexec/cups is tried next.
    for (const char* candidate : {"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"}) {
        if (QFileInfo(QString::fromLatin1(candidate) + QStringLiteral("/daemon/cups-exec")).isExecutable())
            return QString::fromLatin1(candidate);
    }
    // The empty result makes start() give up before it creates anything.
    return {};
}

// rwxr-xr-x
constexpr QFile::Permissions kOpenToRead = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// Sets the permissions explicitly after writing, so they do not depend on the umask. False means
// that the file could not be opened, written in full or given its permissions.
bool WriteText(const QString& path, const QString& text,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) return false;
    file.close();
    return file.setPermissions(permissions);
}

// The device of the test queues: each job's bytes become <folder>/<job id>.out, where
// the folder is the path of the device URI. Written to a part file first, so that a
// file that exists is complete.
const char* const kBackend = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct kivofile "Unknown" "Kivo test output"'; exit 0; }
dir=${DEVICE_URI#kivofile:}
mkdir -p "$dir" || exit 1
part="$dir/.$1.part"
if [ $# -ge 6 ]; then cat "$6" > "$part" || exit 1; else cat > "$part" || exit 1; fi
mv "$part" "$dir/$1.out" || exit 1
exit 0
)";

}  // namespace

// Looks for cupsd alone. When cupsd is there but lpadmin is not, this is true and Start() reports
// the failure.
bool CupsFixture::Available() { return !Tool(QStringLiteral("cupsd")).isEmpty(); }

std::unique_ptr<CupsFixture> CupsFixture::Start(QString* error) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<CupsFixture> fixture(new CupsFixture);
    QString reason;
    if (!fixture->start(&reason)) {
        // The log has to be read now: returning destroys the fixture, and its folder with the log
        // goes with it.
        if (error) *error = reason + QStringLiteral("\n") + fixture->logTail();
        return nullptr;
    }
    return fixture;
}

// Each failure returns at once with the reason in `error`, which must not be null here. What was
// set up until then is left to the destructor.
bool CupsFixture::start(QString* error) {
    const QString cupsd = Tool(QStringLiteral("cupsd"));
    const QString serverBin = SystemServerBin();
    if (cupsd.isEmpty() || Tool(QStringLiteral("lpadmin")).isEmpty() || serverBin.isEmpty()) {
        *error = QStringLiteral("cupsd, lpadmin or the CUPS program folder is missing");
        return false;
    }
    // A local socket path must stay short (about 100 bytes).
    QString base = QDir::tempPath();
    // A base of 60 characters plus 17 for the folder name and 10 for "/cups.sock" makes 87, still
    // below the limit.
    if (base.size() > 60) base = QStringLiteral("/tmp");
    dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/kivo-cups-XXXXXX"));
    if (!dir_->isValid()) {
        *error = QStringLiteral("no temporary folder: ") + dir_->errorString();
        return false;
    }
    const QString root = dir_->path();
    // Filters run as the scheduler's unprivileged user and must reach the spool, and the
    // scheduler runs no program from a folder that others may write, whatever the umask.
    QFile::setPermissions(root, kOpenToRead);
    // Every folder gets its permissions by itself, since mkpath creates folders under the umask.
    for (const char* sub :
         {"conf", "spool", "spool/tmp", "log", "cache", "state", "sbin", "bin", "bin/backend", "out"}) {
        const QString path = root + '/' + QString::fromLatin1(sub);
        if (!QDir().mkpath(path) || !QFile::setPermissions(path, kOpenToRead)) {
            *error = QStringLiteral("cannot create ") + path;
            return false;
        }
    }
    // From here on socket_ is not empty, which also tells the destructor to reset the CUPS server
    // setting.
    socket_ = root + QStringLiteral("/cups.sock");

    const QString cupsdConf = root + QStringLiteral("/conf/cupsd.conf");
    const QString filesConf = root + QStringLiteral("/conf/cups-files.conf");
    // Some settings carry the job queries: PreserveJobHistory keeps finished jobs, so jobOutput()
    // can see how they ended; JobPrivateValues none leaves the titles readable for jobs();
    // ErrorPolicy abort-job ends a job whose backend fails instead of stopping the queue. The &&
    // chain stops at the first file that cannot be written.
    const bool written =
        WriteText(cupsdConf, QStringLiteral("Listen %1\n"
                                            "LogLevel info\n"
                                            "Browsing No\n"
                                            "BrowseLocalProtocols none\n"
                                            "DefaultAuthType None\n"
                                            "WebInterface No\n"
                                            "ErrorPolicy abort-job\n"
                                            "PreserveJobHistory Yes\n"
                                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                            "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                                            "<Policy default>\n"
                                            "JobPrivateAccess all\nJobPrivateValues none\n"
                                            "SubscriptionPrivateAccess all\nSubscriptionPrivateValues none\n"
                                            "<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                                            "</Policy>\n")
                                 .arg(socket_)) &&
        WriteText(filesConf, QStringLiteral("ServerRoot %1/conf\n"
                                            "ServerBin %1/bin\n"
                                            "RequestRoot %1/spool\n"
                                            "TempDir %1/spool/tmp\n"
                                            "CacheDir %1/cache\n"
                                            "StateDir %1/state\n"
                                            "AccessLog %1/log/access_log\n"
                                            "ErrorLog %1/log/error_log\n"
                                            "PageLog %1/log/page_log\n"
                                            "Printcap %1/state/printcap\n")
                                 .arg(root)) &&
        WriteText(root + QStringLiteral("/bin/backend/kivofile"), QString::fromLatin1(kBackend),
                  // Owner-only: the scheduler then runs it as its own user, which can
                  // write the fixture's folder whether that is root or not.
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!written) {
        *error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    // Where AppArmor is on (Debian enables it on real machines), the system's profile
    // for /usr/sbin/cupsd confines the program by its path to the system's own folders
    // and sockets: it would refuse this configuration, spool, socket and backend. A copy
    // of the program in the fixture's folder is the same scheduler without that profile.
    QString program = root + QStringLiteral("/sbin/cupsd");
    // If the copy cannot be made, the installed program is started instead, which works where no
    // profile confines it.
    if (!QFile::copy(cupsd, program) || !QFile::setPermissions(program, kOpenToRead)) program = cupsd;
    // "backend" is left out of the list on purpose: bin/backend is the fixture's own folder, so
    // this scheduler knows no backend but kivofile. A folder the system lacks is skipped.
    for (const char* sub : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"}) {
        const QString target = serverBin + '/' + QString::fromLatin1(sub);
        if (QFileInfo::exists(target)) QFile::link(target, root + QStringLiteral("/bin/") + QString::fromLatin1(sub));
    }

    cupsd_ = std::make_unique<QProcess>();
    // Brings cupsd's error output into readAll(), which supplies the text of the failure message
    // below.
    cupsd_->setProcessChannelMode(QProcess::MergedChannels);
    // Should this test program die without its destructors, the scheduler goes too.
    cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground. Otherwise it would detach, and the QProcess would no
    // longer stand for the scheduler that the destructor has to stop.
    cupsd_->start(program, {QStringLiteral("-f"), QStringLiteral("-c"), cupsdConf, QStringLiteral("-s"), filesConf});
    if (!cupsd_->waitForStarted(10000)) {
        *error = QStringLiteral("cupsd did not start: ") + cupsd_->errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    const QByteArray socketUtf8 = socket_.toUtf8();
    for (;;) {
        if (cupsd_->state() == QProcess::NotRunning) {
            *error = QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(cupsd_->readAll());
            return false;
        }
        // The socket file alone does not prove that anyone is listening, so a connection is tried
        // as well and closed again at once. A host that begins with a slash means a local socket,
        // for which the port 631 plays no part.
        if (QFileInfo::exists(socket_)) {
            if (http_t* http = httpConnect2(socketUtf8.constData(), 631, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                            1000, nullptr)) {
                httpClose(http);
                break;
            }
        }
        // Checked after the attempt, so a slow machine gets at least one try before the 15 seconds
        // count against it.
        if (clock.elapsed() > 15000) {
            *error = QStringLiteral("cupsd does not answer on ") + socket_;
            return false;
        }
        QThread::msleep(10);
    }

    // From here on this process talks to the fixture's scheduler only.
    setenv("CUPS_SERVER", socketUtf8.constData(), 1);
    // LPDEST and PRINTER name a default printer and would take precedence over the default queue
    // set below.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    cupsSetServer(socketUtf8.constData());

    const QString ppd = QStringLiteral(KIVO_SOURCE_DIR "/tests/printing/support/KivoTestPdf.ppd");
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, before -p it
    // would ask for encryption. The default is set last because the queue must exist by then.
    return lpadmin({QStringLiteral("-p"), QString::fromLatin1(kPdfQueue), QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("kivofile:") + outputDir(QString::fromLatin1(kPdfQueue)), QStringLiteral("-P"), ppd},
                   error) &&
           addRawQueue(QString::fromLatin1(kRawQueue), error) && setDefault(QString::fromLatin1(kPdfQueue), error);
}

// Asks cupsd to end and kills it only after 10 seconds. The members go after this body in reverse
// order of declaration, cupsd_ first and dir_ last, so the folder is removed when the scheduler no
// longer uses it.
CupsFixture::~CupsFixture() {
    if (cupsd_ && cupsd_->state() != QProcess::NotRunning) {
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000)) {
            cupsd_->kill();
            cupsd_->waitForFinished(5000);
        }
    }
    // Empty when start() failed before choosing a socket; the server setting was not touched then.
    if (!socket_.isEmpty()) {
        unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
}

// The device URI carries the queue's own output folder, which the backend creates with the first
// job. It must stay the folder that outputDir() gives, or jobOutput() finds nothing.
bool CupsFixture::addRawQueue(const QString& name, QString* error) {
    return lpadmin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("kivofile:") + outputDir(name), QStringLiteral("-m"), QStringLiteral("raw")},
                   error);
}

bool CupsFixture::removeQueue(const QString& name, QString* error) {
    return lpadmin({QStringLiteral("-x"), name}, error);
}

bool CupsFixture::setDefault(const QString& name, QString* error) {
    return lpadmin({QStringLiteral("-d"), name}, error);
}

bool CupsFixture::rejectJobs(const QString& name, QString* error) {
    return run(QStringLiteral("cupsreject"), {name}, error);
}

bool CupsFixture::acceptJobs(const QString& name, QString* error) {
    return run(QStringLiteral("cupsaccept"), {name}, error);
}

bool CupsFixture::lpadmin(const QStringList& args, QString* error) const {
    return run(QStringLiteral("lpadmin"), args, error);
}

// Runs one CUPS tool to its end. True only for a normal exit with code 0; a tool that is missing,
// crashes or takes over 20 seconds counts as failed.
bool CupsFixture::run(const QString& tool, const QStringList& args, QString* error) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Given explicitly so that the tool talks to this scheduler whatever the process environment
    // says.
    env.insert(QStringLiteral("CUPS_SERVER"), socket_);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Tool(tool), args);
    const bool done = process.waitForFinished(20000);
    if (done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return true;
    if (error) {
        *error =
            QStringLiteral("%1 %2 failed: %3").arg(tool, args.join(' '), QString::fromLocal8Bit(process.readAll()));
    }
    return false;
}

QString CupsFixture::outputDir(const QString& queue) const { return dir_->path() + QStringLiteral("/out/") + queue; }

QList<CupsFixture::Job> CupsFixture::jobs(const QString& queue) const {
    QList<Job> result;
    cups_job_t* list = nullptr;
    const QByteArray name = queue.toUtf8();
    // The 0 asks for the jobs of all users, not just the caller's. A failed query gives a negative
    // count, so the loop does not run and the list comes back empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) {
        result.append({list[i].id, QString::fromUtf8(list[i].title ? list[i].title : ""), int(list[i].state)});
    }
    cupsFreeJobs(count, list);
    return result;
}

// Asks for the job every 20 ms. States below cancelled (7) mean it is still under way; cancelled
// and aborted (8) end the wait at once with nothing; completed (9) reads the file. A job that
// printed no bytes gives an empty array, which is not the same as nothing.
std::optional<QByteArray> CupsFixture::jobOutput(const QString& queue, int jobId, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= timeoutMs) {
        for (const Job& job : jobs(queue)) {
            if (job.id != jobId || job.state < IPP_JSTATE_CANCELED) continue;
            if (job.state != IPP_JSTATE_COMPLETED) return std::nullopt;
            // The backend renames its part file before it exits, so the file is whole once the job
            // is completed.
            QFile file(outputDir(queue) + QStringLiteral("/%1.out").arg(jobId));
            if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
            return file.readAll();
        }
        QThread::msleep(20);
    }
    return std::nullopt;
}

// Unfinished files end in .part and are not counted; a queue that has not printed yet has no
// folder and gives 0.
int CupsFixture::outputCount(const QString& queue) const {
    return int(QDir(outputDir(queue)).entryList({QStringLiteral("*.out")}, QDir::Files).size());
}

// The last 4000 bytes of the log, or nothing when the folder or the log was never made.
QString CupsFixture::logTail() const {
    if (!dir_) return {};
    QFile file(dir_->path() + QStringLiteral("/log/error_log"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    return QString::fromLocal8Bit(text.right(4000));
}

}  // namespace kivo_test
