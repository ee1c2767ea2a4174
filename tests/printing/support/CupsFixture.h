#pragma once
// A print spooler of the test's own. Start() makes a temporary folder (below TMPDIR, or
// /tmp when that path is too long for a local socket) holding a CUPS configuration
// (cupsd.conf listening only on <folder>/cups.sock, no browsing, no authentication;
// cups-files.conf with its own server root, spool, cache, state, logs and printcap),
// a copy of the cupsd program and a program folder linking the system's filters and
// helpers plus one backend of the fixture. It starts that scheduler in the
// foreground, waits until the socket answers, points CUPS_SERVER (and libcups) at it,
// and adds with lpadmin:
//   KivoTestPdf  with KivoTestPdf.ppd: takes PDF and passes it on unchanged, 600 dpi,
//                Letter by default, a 100 x 150 mm label paper, papers of any size;
//                the default printer;
//   KivoTestRaw  a raw queue (no driver).
// The backend ("kivofile:<folder>" device URIs) stores each job's bytes as
// <folder>/out/<queue>/<job id>.out. The destructor stops the scheduler, clears
// CUPS_SERVER and removes the folder. Nothing of the machine's own printing system is
// used or changed, and the machine's queues are not visible to the test (network
// printers that libcups discovers by itself may be: no test relies on the list
// holding only the fixture's queues).
//
// Why not the obvious setup: a "file:" device URI writes nothing for jobs that need no
// filter (raw data, PDF passed through), and the cups-pdf backend reads its output
// folder only from /etc/cups and needs ghostscript, so its output could not stay in
// the test's folder.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QProcess;
class QTemporaryDir;

namespace kivo_test {

class CupsFixture {
public:
    static constexpr const char* kPdfQueue = "KivoTestPdf";
    static constexpr const char* kRawQueue = "KivoTestRaw";

    struct Job {
        int id = 0;
        QString title;
        int state = 0;  // IPP job state: 9 completed, 8 aborted, 7 cancelled
    };

    // True when the scheduler is installed on this machine.
    static bool Available();
    // Starts the scheduler and adds the two queues; null with the reason in `error`.
    static std::unique_ptr<CupsFixture> Start(QString* error);
    ~CupsFixture();

    // Another raw queue, and removing any queue (as when a printer disappears).
    bool addRawQueue(const QString& name, QString* error = nullptr);
    bool removeQueue(const QString& name, QString* error = nullptr);
    bool setDefault(const QString& name, QString* error = nullptr);
    // The queue stays but refuses new jobs.
    bool rejectJobs(const QString& name, QString* error = nullptr);
    bool acceptJobs(const QString& name, QString* error = nullptr);

    // Waits for the job to end and returns the bytes the printer received; nothing when
    // the job did not complete within the timeout.
    std::optional<QByteArray> jobOutput(const QString& queue, int jobId, int timeoutMs = 20000);
    // Every job the scheduler holds for the queue, finished ones included.
    QList<Job> jobs(const QString& queue) const;
    // The number of output files of the queue (one per printed job).
    int outputCount(const QString& queue) const;

    QString socketPath() const { return socket_; }
    // The end of the scheduler's error log, for failure messages.
    QString logTail() const;

private:
    CupsFixture() = default;
    bool start(QString* error);
    bool run(const QString& tool, const QStringList& args, QString* error) const;
    bool lpadmin(const QStringList& args, QString* error) const;
    QString outputDir(const QString& queue) const;

    std::unique_ptr<QTemporaryDir> dir_;
    QString socket_;
    std::unique_ptr<QProcess> cupsd_;
};

}  // namespace kivo_test
