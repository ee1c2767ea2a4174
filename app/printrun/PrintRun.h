#pragma once
// The print run of the main window: one page of the open template's run-time page
// checked, drawn on the chosen printer, kept as the last print, its serials advanced
// and its rows (picture cache, print record, history) stored. The same run serves the
// preview and the runs that print on a job of their own (layout sheets, continuous
// runs) through TPrintControlDef. A page whose barcode cannot be encoded, whose drawing
// or job failed, leaves nothing behind: no rows, no last print, no serial advanced.
#include "app/printrun/PrintControlDef.h"
#include "app/printrun/PrintRows.h"

#include <QFont>
#include <QString>

#include <functional>

class PrinterObject;
class QWidget;
class TEditPanels;

// The open template's print offsets as the offset edits hold them: millimetres when
// RealType is 1, printer pixels otherwise.
struct TPrintOffsets {
    int Left = 0;
    int Top = 0;
    int RealType = 0;
};

// What the run asks of the template's printer settings (offsets, default printer).
// The settings room fills it; an empty member reads the page itself.
struct TPrintSettingsSeam {
    std::function<TPrintOffsets(const TEditPanels& page)> Offsets;
    // The template's own printer; empty when the template does not use one.
    std::function<QString(const TEditPanels& page)> TemplatePrinter;
};

// What the run needs of the main window.
struct TPrintRunHost {
    std::function<TEditPanels*()> CurrentPage;
    QWidget* Owner = nullptr;  // places the boxes and the printer chooser
    // A line for the warning memo (XMemo1).
    std::function<void(const QString& line)> Warn;
    // "打印后数据自动移向下一行" and the bound data (its room fills these).
    std::function<bool()> NextRecordChecked;
    std::function<bool()> BoundDataOpen;
    std::function<void()> MoveToNextRecord;
    TPrintSettingsSeam Settings;
    QFont MainFont;  // the picture-key item's font
};

class TPrintRun {
public:
    explicit TPrintRun(TPrintRunHost host);

    // True when the page was printed (or collected, or stored); False after a refusal
    // or failure, each already reported (a cancelled chooser ends silently).
    bool PrintTemplate(int mode, TPrintControlDef& def);
    // Selects the template's printer on the program's printer object and on printer
    // when the template uses one that is installed.
    bool UseTemplatePrinter(PrinterObject& printer);
    // 打印: a run with the printer choice; a False run says "打印数据未保存".
    void PNGButton1Click();
    // The next bound row, for callers that advance themselves (batch entry without
    // the next-row check); nothing without bound data.
    void MoveToNextRecord();

    // The picture provider of the renderer.
    QString ReadPrintCache(const QString& key) { return cache_.Read(key); }
    TPrintCache& Cache() { return cache_; }
    TPrintRunHost& Host() { return host_; }

private:
    TPrintOffsets OffsetsOf(const TEditPanels& page) const;
    QString TemplatePrinterOf(const TEditPanels& page) const;
    void Warning(const QString& text) const;
    void Failure(const QString& reason) const;

    TPrintRunHost host_;
    TPrintCache cache_;
};
