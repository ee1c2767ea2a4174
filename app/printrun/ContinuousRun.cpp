#include "app/printrun/ContinuousRun.h"

#include "app/bounddata/BoundDataSource.h"
#include "app/printrun/PrintJobRun.h"
#include "app/printrun/PrintRun.h"
#include "app/printrun/RepeatPrint.h"
#include "app/seats/LostServer.h"

#include "elements/base/ElementHooks.h"
#include "foundation/dataset/DbUiHelp.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "printing/block/PrintUnits.h"
#include "printing/dialogs/FrmAutoPrint.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/printers/PrinterObject.h"

#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

const QString kSkipField = QStringLiteral("BoPrint");
const QString kCopiesField = QStringLiteral("打印份数");

void SetOrientation(PrinterObject& printer) {
    if (!LandscapeOn) return;
    try {
        printer.setOrientation(PrinterOrientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
    } catch (const std::exception&) {
        // The printer keeps its orientation.
    }
}

bool ZeroIn(const TCustomOrvoMemoryData& data, const QString& name) {
    if (!DataSetHasField(name, &data, false)) return false;
    try {
        return data.FieldByName(name).AsString().trimmed().toInt() == 0 &&
               !data.FieldByName(name).AsString().trimmed().isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// The state of one run over layout sheets: each sheet a job of its own.
struct TContinuousRun::TSheet {
    int Across = 1;
    int Down = 1;
    int Total = 1;
    int XWidthMm = 1;
    int YWidthMm = 1;
    int Counter = 0;
    bool LayoutOn = false;
    bool JobOpen = false;
    bool Failed = false;
    bool Printed = true;  // false once a sheet's job was refused
    std::unique_ptr<TPrintJobRun> Job;
    TPrintControlDef Def;

    bool BeginJob() {
        SetOrientation(Job->Printer());
        PrintJobStatus status;
        JobOpen = Job->BeginPage(status);
        if (!JobOpen) WriteErrorLog(QStringLiteral("Continuous print: ") + status.message);
        return JobOpen;
    }
};

TContinuousRun::TContinuousRun(TPrintRun& run, TContinuousRunHost host) : run_(run), host_(std::move(host)) {}

bool TContinuousRun::RowToSkip(const TCustomOrvoMemoryData& data) {
    return ZeroIn(data, kSkipField) || ZeroIn(data, QLatin1Char('"') + kSkipField + QLatin1Char('"'));
}

QString TContinuousRun::RowName(const TCustomOrvoMemoryData& data) {
    QString key;
    for (int i = 0; i < data.FieldCount(); ++i) {
        const QString name = data.Field(i).FieldName();
        if (name.compare(QLatin1String(kBoundCheckField), Qt::CaseInsensitive) == 0) continue;
        try {
            key = data.Field(i).AsString();
        } catch (const std::exception&) {}
        break;
    }
    return QStringLiteral("第%1行(%2)").arg(data.RecNo()).arg(key);
}

void TContinuousRun::SkipRow(TCustomOrvoMemoryData& data) {
    // The picture element does not pause on a row that is not printed.
    ImageWaitEnabled = false;
    try {
        data.Next();
    } catch (...) {
        ImageWaitEnabled = true;
        throw;
    }
    ImageWaitEnabled = true;
}

bool TContinuousRun::GoOn(TRunJob* job) {
    // While the operator decides (or the countdown runs), the pages drawn so far go to
    // the printer; an answer given at once keeps them in the job with the next pages.
    QTimer flush;
    if (job && job->Job.PageCount() > 0) {
        flush.setSingleShot(true);
        QObject::connect(&flush, &QTimer::timeout, [this, job] { EndJob(*job); });
        flush.start(kFlushWhileWaitingMs);
    }
    if (TimedPrintOn) return WaitBeforeNextRecord(host_.Owner);
    return AppMessageBox(host_.Owner, QStringLiteral("按[是]继续打印，按[否]终止"), QStringLiteral("继续打印?"),
                         MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

void TContinuousRun::TRunJob::Note(const QString& row) {
    if (Job.PageCount() == 1) FirstRow = row;
    LastRow = row;
}

void TContinuousRun::Tell(const QString& text, const QString& caption, unsigned icon) const {
    WriteErrorLog(QStringLiteral("Continuous print: ") + text);
    AppMessageBox(host_.Owner, text, caption, icon);
}

bool TContinuousRun::ToldEnd(const TPrintJobRun::TEnd& end, const QString& notPrinted) const {
    if (!end.Printed) {
        Tell(notPrinted + end.PrintError, QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
        return false;
    }
    // The pages are out; printing them again would not help. Said once.
    if (!end.Rows.Ok) Tell(end.Rows.Message, QStringLiteral("错误"), MB_ICONERROR);
    return true;
}

bool TContinuousRun::EndJob(TRunJob& job) {
    if (job.Job.PageCount() == 0) return !job.Refused;
    const QString rows = job.Job.PageCount() == 1 ? job.FirstRow : job.FirstRow + QStringLiteral("至") + job.LastRow;
    const int pages = job.Job.PageCount();
    if (ToldEnd(job.Job.Finish(), QStringLiteral("%1共%2页未打印，连续打印已停止:\r\n").arg(rows).arg(pages)))
        return true;
    job.Refused = true;
    return false;
}

void TContinuousRun::EndSheet(TSheet& sheet) {
    if (!sheet.JobOpen) return;
    sheet.JobOpen = false;
    if (!ToldEnd(sheet.Job->Finish(), QStringLiteral("本页未打印:\r\n"))) sheet.Printed = false;
}

void TContinuousRun::RowFailed(const TCustomOrvoMemoryData& data) {
    Tell(RowName(data) + QStringLiteral("打印失败，连续打印已停止"), QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
}

bool TContinuousRun::PrintSingle() {
    TPrintControlDef def;
    def.ToPrinter = true;
    return run_.PrintTemplate(pmDefaultPrinter, def);
}

bool TContinuousRun::PrintNextLayoutCell(TSheet& sheet) {
    sheet.Counter += 1;
    const int k = sheet.Counter - 1;
    const int column = k % sheet.Across;
    const int row = k / sheet.Across;
    sheet.Def.CopyOffsetXPx = column * sheet.Def.CellWidthPx;
    sheet.Def.CopyOffsetYPx = row * sheet.Def.CellHeightPx;
    sheet.Def.CopyOffsetXMm = column * sheet.XWidthMm;
    sheet.Def.CopyOffsetYMm = row * sheet.YWidthMm;
    bool result = false;
    if (sheet.Counter > sheet.Total) {
        sheet.Counter = 0;
        EndSheet(sheet);
        result = true;
    }
    if (sheet.Counter > 0 && !run_.PrintTemplate(pmDefaultPrinter, sheet.Def)) {
        sheet.Failed = true;
        result = true;
    }
    return result;
}

void TContinuousRun::PrintLayoutSheet(TSheet& sheet) {
    if (!sheet.BeginJob()) {
        AppMessageBox(host_.Owner, QStringLiteral("打印失败!"), QStringLiteral("提示"), MB_ICONWARNING);
        return;
    }
    for (int i = 0; i < sheet.Total; ++i) {
        sheet.Def.CopyOffsetXPx = (i % sheet.Across) * sheet.Def.CellWidthPx;
        sheet.Def.CopyOffsetYPx = (i / sheet.Across) * sheet.Def.CellHeightPx;
        if (!run_.PrintTemplate(pmDefaultPrinter, sheet.Def)) break;
    }
    EndSheet(sheet);
}

void TContinuousRun::RunLayoutRows(TCustomOrvoMemoryData& data, bool fromFirst, TSheet& sheet) {
    if (data.IsEmpty()) return;
    if (!sheet.BeginJob()) {
        AppMessageBox(host_.Owner, QStringLiteral("打印失败!"), QStringLiteral("提示"), MB_ICONWARNING);
        return;
    }
    if (fromFirst) data.First();
    while (!data.Eof()) {
        if (RowToSkip(data)) {
            SkipRow(data);
            continue;
        }
        if (!PrintNextLayoutCell(sheet)) {
            data.Next();
            continue;
        }
        if (sheet.Failed) {
            RowFailed(data);
            break;
        }
        if (!sheet.Printed) break;  // the sheet's job was refused, already said
        // The sheet is full: the row waits for the next one.
        if (!GoOn()) break;
        if (!sheet.BeginJob()) {
            RowFailed(data);
            break;
        }
    }
    EndSheet(sheet);
}

void TContinuousRun::RunRows(TCustomOrvoMemoryData& data, bool fromFirst) {
    TRunJob job;
    job.Job.RecoverServer = [this](const QString& step, const QString& message) {
        return RecoverLostServer(host_.Owner, step, message);
    };
    if (fromFirst) data.First();
    while (!data.Eof()) {
        if (RowToSkip(data)) {
            SkipRow(data);
            continue;
        }
        if (!GoOn(&job)) break;
        if (job.Refused) break;  // what was printed meanwhile did not print, already said
        // The print run moves the row on after a printed page (when the next-row box
        // is checked); a page that failed stays where it is and ends the run.
        QString copies;
        const bool hadCopies = DataSetHasField(kCopiesField, &data, false);
        if (hadCopies) copies = data.FieldByName(kCopiesField).AsString();
        // A page of the job that could not be drawn ends the job (none of it prints).
        if (job.Job.DrawFailed()) {
            EndJob(job);
            break;
        }
        const QString row = RowName(data);
        TPrintControlDef def;
        def.ToPrinter = true;
        def.Job = &job.Job;
        if (!run_.PrintTemplate(pmDefaultPrinter, def)) {
            // A page drawn before could not be drawn: the job's end names its rows.
            if (job.Job.DrawFailed())
                EndJob(job);
            else
                RowFailed(data);
            break;
        }
        job.Note(row);
        if (job.Job.Full() && !EndJob(job)) break;
        // The copies of the row that printed, whichever row is current now: they repeat
        // the last print, so the row's page goes out first.
        if (TimedPrintOn && hadCopies) {
            const int n = copies.trimmed().toInt();
            if (n - 1 > 0 && (!EndJob(job) || !TRepeatPrint(host_.Owner).RepeatLastPrint(n - 1))) break;
        }
    }
    EndJob(job);
}

void TContinuousRun::PNGButton2Click() {
    const TPrintLayout layout = host_.Layout ? host_.Layout() : TPrintLayout();
    TSheet sheet;
    sheet.Across = std::max(layout.PrintXCount, 1);
    sheet.Down = std::max(layout.PrintYCount, 1);
    sheet.Total = sheet.Across * sheet.Down;
    sheet.XWidthMm = layout.PrintXWidth;
    sheet.YWidthMm = layout.PrintYWidth;
    if (layout.UserPrintLayout && sheet.Total > 1) {
        sheet.LayoutOn = true;
        sheet.Job = std::make_unique<TPrintJobRun>();
        sheet.Job->RecoverServer = [this](const QString& step, const QString& message) {
            return RecoverLostServer(host_.Owner, step, message);
        };
        if (sheet.Job->Printer().printers().isEmpty()) {
            AppMessageBox(host_.Owner, QStringLiteral("未发现打印机!"), QStringLiteral("提示"), MB_ICONWARNING);
            return;
        }
        sheet.Job->Printer().setPrinterIndex(-1);
        const QPaintDevice* device = &sheet.Job->Printer().device();
        sheet.Def.ToPrinter = false;
        sheet.Def.Printer = &sheet.Job->Printer();
        sheet.Def.Job = sheet.Job.get();
        sheet.Def.CellWidthPx = CmToDeviceUnits(device, AxisHorizontal, std::max(layout.PrintXWidth, 1) / 10.0);
        sheet.Def.CellHeightPx = CmToDeviceUnits(device, AxisVertical, std::max(layout.PrintYWidth, 1) / 10.0);
    }

    TCustomOrvoMemoryData* data = host_.BoundData ? host_.BoundData() : nullptr;
    if (data && host_.AutoPrintChecked && host_.AutoPrintChecked()) {
        TFrmPrintType range(host_.Owner);
        ExecModalDialog(range);
        if (!range.Confirmed) return;  // a cancelled range prints nothing
        const bool fromFirst = range.XRadioButton1->isChecked();
        // The rows may have gone while the dialog was open.
        data = host_.BoundData ? host_.BoundData() : nullptr;
        if (data) {
            if (sheet.LayoutOn)
                RunLayoutRows(*data, fromFirst, sheet);
            else
                RunRows(*data, fromFirst);
            return;
        }
    }
    if (sheet.LayoutOn)
        PrintLayoutSheet(sheet);
    else
        PrintSingle();
}
