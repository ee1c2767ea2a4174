#pragma once
// One print job that the pages of a run go into: the printer object, its document begun
// on the first page and a new page for every page after it; the rows of its pages held
// back (their history text encoded meanwhile on threads of their own, written on a
// database connection of their own) and committed only once the spooler took the job,
// so that a job the spooler refuses leaves no row of a page that did not print. Ending
// the job also keeps its last page as the last print.
#include "app/printrun/PrintRows.h"

#include "printing/block/PrintBlock.h"
#include "printing/printers/PrinterObject.h"
#include "printing/render/RendererOptions.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TFireBirdRowWriter;
class TPageEncoder;
class TPageRenderer;
struct TEncodedPage;

// The rows of one page drawn into the job.
struct THeldPage {
    TPrintRecord Record;
    std::unique_ptr<TPrintPage> Page;
    QString Title;
    QString CacheKey;
    QString CacheData;
    bool WriteCache = false;
    TPrintRowsIds Ids;                      // taken when the page was drawn
    std::shared_ptr<TEncodedPage> Encoded;  // the history text, made meanwhile
};

class TPrintJobRun {
public:
    // Pages at most in one job: the printer starts on the first ones while the run
    // draws the next, and what a job holds back stays small.
    static constexpr int kMaxPages = 2000;

    TPrintJobRun();
    // An open job is given up: nothing of it prints and nothing is stored.
    ~TPrintJobRun();
    TPrintJobRun(const TPrintJobRun&) = delete;
    TPrintJobRun& operator=(const TPrintJobRun&) = delete;

    PrinterObject& Printer() { return *printer_; }
    // Whether the document is begun; its printer and paper are fixed until it ends.
    bool Open() const { return printer_->printing(); }
    int PageCount() const { return pages_; }
    bool Full() const { return pages_ >= kMaxPages; }
    // A page handed to the drawing thread could not be drawn: the job cannot print.
    bool DrawFailed() const;

    // Asked when the rows could not be written because the database server went away:
    // true once it is back (the rows are then written again), false to give up.
    std::function<bool(const QString& failedStep, const QString& engineMessage)> RecoverServer;

    // Begins the document for the first page, a new page for any other. False with the
    // reason in status when the document cannot be begun. The caller draws the page.
    bool BeginPage(PrintJobStatus& status);
    // The same, the page (block, when there is one, at x, y) drawn on the job's own
    // thread. False with the reason in status when the document cannot be begun.
    bool DrawPage(std::shared_ptr<const TPrintBlock> block, int x, int y, PrintJobStatus& status);
    // The rows of the page just drawn, stored when the job ends well.
    void HoldRows(THeldPage page);
    // Whether a page's background must go into the picture cache: not when the cache
    // holds it or a page of this job brings it already.
    bool CacheToWrite(const QString& key, const TPrintCache& cache);
    // The page just drawn, kept as the last print when the job ends well.
    void HoldLastPrint(std::shared_ptr<const TPrintBlock> block, int left, int top, double paperWidth,
                       double paperHeight);

    struct TEnd {
        bool Printed = false;  // the spooler took the job
        int Pages = 0;
        QString PrintError;     // why the job did not print
        TPrintRowsResult Rows;  // the storing of its rows
    };
    // Ends the document, hands it to the spooler and, when it took the job, commits the
    // rows. A job without pages ends as printed.
    TEnd Finish();
    // Gives up the open document: no page prints, no row is stored.
    void Abort();

private:
    void Post(const std::shared_ptr<THeldPage>& page);
    QString FailureText() const;
    TPrintRowsResult CommitRows();
    // Without a connection of their own the rows go in after the job, in batches.
    TPrintRowsResult StoreHeldRows();
    // committed: the writer's work was committed (else it is rolled back).
    void Reset(bool committed);

    std::unique_ptr<PrinterObject> printer_;
    std::unique_ptr<TPageEncoder> encoder_;
    // The rows go into the database on a connection of their own while the job is
    // drawn; the pages stay here until the commit, to be written again after a lost
    // server, or at the end when no connection of their own could be made.
    std::unique_ptr<TFireBirdRowWriter> writer_;
    bool writerFailed_ = false;
    std::vector<std::shared_ptr<THeldPage>> held_;
    int pages_ = 0;
    QString cacheKey_;  // the background looked up for this job
    std::shared_ptr<const TPrintBlock> lastBlock_;
    std::unique_ptr<TPageRenderer> renderer_;
    TRenderOptions renderOptions_;
    int lastLeft_ = 0, lastTop_ = 0;
    double lastWidth_ = 0, lastHeight_ = 0;
};
