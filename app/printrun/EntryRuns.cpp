/*
 * Runs the preview, the entry of rows without paper and the sales print, all through the one print
 * run's PrintTemplate. The flags set in TPrintControlDef decide the outcome: Preview collects
 * pages, KeepRecords added to it enters the row, and neither of them gives a real print. Batch
 * entry walks the bound rows with the skip rules of the continuous run and stops at the first
 * failure.
 */
#include "app/printrun/EntryRuns.h"

#include "app/printrun/ContinuousRun.h"
#include "app/printrun/PrintRun.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/dialogs/FrmRePrintCommUtils.h"
#include "printing/printers/PrinterObject.h"
#include "printing/stored/PrintPreviewForm.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>

namespace {

const QString kCaption = QStringLiteral("提示");

void NotSaved(QWidget* owner) {
    AppMessageBox(owner, QStringLiteral("开单数据未保存"), QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
}

}  // namespace

TEntryRuns::TEntryRuns(TPrintRun& run, TEntryRunsHost host) : run_(run), host_(std::move(host)) {}

void TEntryRuns::PNGButton23Click() {
    // Checked first because the preview is drawn for the default printer and needs one to exist.
    if (PrinterObject().printers().isEmpty()) {
        AppMessageBox(host_.Owner, QStringLiteral("未发现打印机!\r\n无法生成预览"), kCaption, MB_ICONWARNING);
        return;
    }
    TPrintControlDef def;
    def.ToPrinter = true;
    def.Preview = true;
    QList<QImage> pages;
    {
        // The inner block ends the wait notice before the preview window opens; pages outlives it
        // for that reason.
        TWaitScope wait(QStringLiteral("生成预览..."));
        run_.PrintTemplate(pmDefaultPrinter, def);
        for (const auto& page : def.Pages) {
            TStoredPageStatus status;
            // A page that gives no image is logged and left out, so the preview can show fewer
            // pages than were drawn.
            const QImage image = PreviewPageImage(*page, &status);
            if (image.isNull())
                WriteErrorLog(QStringLiteral("Preview: ") + status.Message);
            else
                pages << image;
        }
    }
    if (host_.ShowPreview)
        host_.ShowPreview(pages);
    else
        ShowPrintPreview(pages, true);
}

// Differs from the preview by KeepRecords alone. The result is the print run's own, and callers
// report a false one to the operator.
bool TEntryRuns::EnterOne() {
    TPrintControlDef def;
    def.ToPrinter = true;
    def.Preview = true;
    def.KeepRecords = true;
    return run_.PrintTemplate(pmDefaultPrinter, def);
}

void TEntryRuns::PNGButton39Click() {
    if (AppMessageBox(host_.Owner, QStringLiteral("确定要录单?"), kCaption, MB_YESNO) != IDYES) return;
    TWaitScope wait(QStringLiteral("打印数据保存中..."));
    if (!EnterOne()) NotSaved(host_.Owner);
}

void TEntryRuns::PNGButton42Click() {
    if (AppMessageBox(host_.Owner, QStringLiteral("确定要批量录单?"), kCaption, MB_YESNO) != IDYES) return;
    TCustomOrvoMemoryData* data = host_.BoundData ? host_.BoundData() : nullptr;
    // Without bound rows, or with the continuous box off or not supplied, the batch command enters
    // the open page once.
    if (!data || !host_.AutoPrintChecked || !host_.AutoPrintChecked()) {
        TWaitScope wait(QStringLiteral("批量录单中..."));
        if (!EnterOne()) NotSaved(host_.Owner);
        return;
    }
    TFrmPrintType range(host_.Owner);
    ExecModalDialog(range);
    if (!range.Confirmed) return;
    // Asked for again because the rows may have been closed while the range dialog was open; the
    // earlier pointer must not be used after it.
    data = host_.BoundData ? host_.BoundData() : nullptr;
    if (!data) return;
    TWaitScope wait(QStringLiteral("批量录单中..."));
    // With the other choice the run starts at the row that is current now and goes on to the end.
    if (range.XRadioButton1->isChecked()) data->First();
    while (!data->Eof()) {
        // SkipRow already moves to the next row, so the loop must not advance again here.
        if (TContinuousRun::RowToSkip(*data)) {
            TContinuousRun::SkipRow(*data);
            continue;
        }
        // The message is built from the current row, so it has to come before anything moves the
        // data on.
        if (!EnterOne()) {
            // The rows after it are not entered behind the operator's back.
            AppMessageBox(host_.Owner, TContinuousRun::RowName(*data) + QStringLiteral("录单失败，批量录单已停止"),
                          QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
            return;
        }
        // Without the next-row box the run would not end: it moves on itself.
        if (!host_.NextRecordChecked || !host_.NextRecordChecked()) data->Next();
        // Reached only after a row was entered; skipped rows go round the loop without this pause.
        WaitWithMessages(100);
    }
}

void TEntryRuns::SalesPrint() {
    AppMessageBox(host_.Owner, QStringLiteral("每次打印均会生成对账记录和历史打印记录"), QStringLiteral("提示:"),
                  MB_ICONINFORMATION);
    TFrmRePrintComm form(host_.Owner);
    ExecModalDialog(form);
    if (!form.Confirmed) return;  // a cancelled count prints nothing
    const int count = form.RP_edit1->value();
    for (int i = 0; i < count; ++i) {
        TPrintControlDef def;
        def.ToPrinter = true;
        // A failed copy does not end the loop: with a count of 3 and the second failing, one
        // message appears and the third is still tried.
        if (!run_.PrintTemplate(pmDefaultPrinter, def)) NotSaved(host_.Owner);
    }
}
