#pragma once
// The fast continuous print of the main window: the checked rows of the bound data one
// page after the other on the default printer, or several rows as cells of one sheet
// (the template's print layout), with the operator's go-ahead or the countdown between
// pages and extra copies per row. Without bound rows (or with the run switched off) it
// prints the current page once, or one sheet of copies of it. A row moves on only
// after it printed; a row that fails stops the run with a message naming it.
#include "app/printrun/PrintJobRun.h"

#include <QString>

#include <functional>

class QWidget;
class TCustomOrvoMemoryData;
class TPrintRun;
struct TPrintControlDef;

// Several copies on one sheet: cells across, then down, each a width and height in mm.
struct TPrintLayout {
    bool UserPrintLayout = false;
    int PrintXCount = 1;
    int PrintXWidth = 10;
    int PrintYCount = 1;
    int PrintYWidth = 10;
};

struct TContinuousRunHost {
    QWidget* Owner = nullptr;
    std::function<TCustomOrvoMemoryData*()> BoundData;  // the open rows, or null
    std::function<bool()> AutoPrintChecked;             // 自动连续快速打印
    std::function<TPrintLayout()> Layout;
};

class TContinuousRun {
public:
    TContinuousRun(TPrintRun& run, TContinuousRunHost host);

    // 快速连续打印.
    void PNGButton2Click();

    // Whether the current row is one not to print ("BoPrint" or "\"BoPrint\"" 0).
    static bool RowToSkip(const TCustomOrvoMemoryData& data);
    // The row as the failure message names it: its number and its first column.
    static QString RowName(const TCustomOrvoMemoryData& data);
    // Moves past a row not to print without the picture element pausing on it.
    static void SkipRow(TCustomOrvoMemoryData& data);

    // How long the operator's go-ahead may wait before the pages drawn so far are sent:
    // shorter than the shortest countdown of a timed run, so that an operator who waits
    // or answers sees every page come out before the next one is asked for.
    static constexpr int kFlushWhileWaitingMs = 150;

private:
    struct TSheet;
    // The one job of a run of rows, and the rows it holds (for the messages).
    struct TRunJob {
        TPrintJobRun Job;
        QString FirstRow, LastRow;
        bool Refused = false;  // the spooler refused a job of the run
        void Note(const QString& row);
    };
    // Asks whether the next page (or sheet) follows; False ends the run. While it
    // waits, the pages of job are sent.
    bool GoOn(TRunJob* job = nullptr);
    // Ends the job: its pages to the printer, then their rows stored. False (said)
    // when the spooler refused it.
    bool EndJob(TRunJob& job);
    void EndSheet(TSheet& sheet);
    // The operator is told, and the error log keeps it.
    void Tell(const QString& text, const QString& caption, unsigned icon) const;
    // Says what the end of a job needs saying: notPrinted and the reason when the job
    // did not print (false), a failure to store its rows.
    bool ToldEnd(const TPrintJobRun::TEnd& end, const QString& notPrinted) const;
    void RunRows(TCustomOrvoMemoryData& data, bool fromFirst);
    void RunLayoutRows(TCustomOrvoMemoryData& data, bool fromFirst, TSheet& sheet);
    bool PrintNextLayoutCell(TSheet& sheet);
    void PrintLayoutSheet(TSheet& sheet);
    bool PrintSingle();
    void RowFailed(const TCustomOrvoMemoryData& data);

    TPrintRun& run_;
    TContinuousRunHost host_;
};
