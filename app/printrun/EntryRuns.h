#pragma once
// The print-run commands that put nothing on paper, or a fixed number of pages: the
// preview of the open page, the entry of the current row (or of every checked row)
// without printing, and the sales print of a chosen number of copies.
#include <QImage>
#include <QList>

#include <functional>

class QWidget;
class TCustomOrvoMemoryData;
class TPrintRun;

struct TEntryRunsHost {
    QWidget* Owner = nullptr;
    std::function<TCustomOrvoMemoryData*()> BoundData;  // the open rows, or null
    std::function<bool()> AutoPrintChecked;             // 自动连续快速打印
    std::function<bool()> NextRecordChecked;            // 打印后数据自动移向下一行
    // The preview window; by default the print engine's.
    std::function<void(const QList<QImage>& pages)> ShowPreview;
};

class TEntryRuns {
public:
    TEntryRuns(TPrintRun& run, TEntryRunsHost host);

    // 预览: the page drawn as it would print, nothing stored.
    void PNGButton23Click();
    // 录单: the current row stored as after a print, nothing on paper.
    void PNGButton39Click();
    // Excel批量录单: every checked row so (or the page once without bound rows).
    void PNGButton42Click();
    // 快速连续开单销售打印: the chosen number of prints, each stored.
    void SalesPrint();

private:
    bool EnterOne();

    TPrintRun& run_;
    TEntryRunsHost host_;
};
