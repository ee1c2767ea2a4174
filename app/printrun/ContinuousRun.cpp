#include "app/printrun/ContinuousRun.h"

#include "app/bounddata/BoundDataSource.h"
#include "app/printrun/PrintRun.h"
#include "app/printrun/RepeatPrint.h"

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

// The state of one run over layout sheets.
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
    std::unique_ptr<PrinterObject> Printer;
    TPrintControlDef Def;

    bool BeginJob() {
        SetOrientation(*Printer);
        PrintJobStatus status;
        JobOpen = Printer->beginDoc(&status);
        if (!JobOpen) WriteErrorLog(QStringLiteral("Continuous print: ") + status.message);
        return JobOpen;
    }
    void EndJob() {
        if (!JobOpen) return;
        JobOpen = false;
        const PrintJobStatus status = Printer->endDoc();
        if (!status.ok()) WriteErrorLog(QStringLiteral("Continuous print: ") + status.message);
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

bool TContinuousRun::GoOn() {
    if (TimedPrintOn) return WaitBeforeNextRecord(host_.Owner);
    return AppMessageBox(host_.Owner, QStringLiteral("按[是]继续打印，按[否]终止"), QStringLiteral("继续打印?"),
                         MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

void TContinuousRun::RowFailed(const TCustomOrvoMemoryData& data) {
    const QString text = RowName(data) + QStringLiteral("打印失败，连续打印已停止");
    WriteErrorLog(QStringLiteral("Continuous print: ") + text);
    AppMessageBox(host_.Owner, text, QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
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
        sheet.EndJob();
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
    sheet.EndJob();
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
        // The sheet is full: the row waits for the next one.
        if (!GoOn()) break;
        if (!sheet.BeginJob()) {
            RowFailed(data);
            break;
        }
    }
    sheet.EndJob();
}

void TContinuousRun::RunRows(TCustomOrvoMemoryData& data, bool fromFirst) {
    if (fromFirst) data.First();
    while (!data.Eof()) {
        if (RowToSkip(data)) {
            SkipRow(data);
            continue;
        }
        if (!GoOn()) break;
        // The print run moves the row on after a printed page (when the next-row box
        // is checked); a page that failed stays where it is and ends the run.
        QString copies;
        const bool hadCopies = DataSetHasField(kCopiesField, &data, false);
        if (hadCopies) copies = data.FieldByName(kCopiesField).AsString();
        if (!PrintSingle()) {
            RowFailed(data);
            break;
        }
        // The copies of the row that printed, whichever row is current now.
        if (TimedPrintOn && hadCopies) {
            const int n = copies.trimmed().toInt();
            if (n - 1 > 0 && !TRepeatPrint(host_.Owner).RepeatLastPrint(n - 1)) break;
        }
    }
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
        sheet.Printer = std::make_unique<PrinterObject>();
        if (sheet.Printer->printers().isEmpty()) {
            AppMessageBox(host_.Owner, QStringLiteral("未发现打印机!"), QStringLiteral("提示"), MB_ICONWARNING);
            return;
        }
        sheet.Printer->setPrinterIndex(-1);
        const QPaintDevice* device = &sheet.Printer->device();
        sheet.Def.ToPrinter = false;
        sheet.Def.Printer = sheet.Printer.get();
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
