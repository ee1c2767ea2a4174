#include "app/printrun/RepeatPrint.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/block/PrintBlock.h"
#include "printing/dialogs/FrmRePrintCommUtils.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/render/BlockRenderer.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const QString kCaption = QStringLiteral("提示");
// The saved block is followed by this many zero bytes.
constexpr qint64 kTrailerSize = 36;

enum class TLastFile { Empty, Sound, Lying };

// The file is made when missing, as the commands always did; its block's size field
// must account for the file exactly (the block and its 36 bytes), or it is not printed.
TLastFile CheckLastFile(QString* reason) {
    const QString path = ProgramPath(QString::fromLatin1(LastPrintFileName));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) file.close();
    if (!file.open(QIODevice::ReadOnly)) return TLastFile::Empty;
    const QByteArray head = file.read(TPrintBlockHead::Size);
    if (head.size() < TPrintBlockHead::Size) return TLastFile::Empty;
    quint32 total = 0;
    for (int i = 3; i >= 0; --i) total = (total << 8) | static_cast<std::uint8_t>(head[i]);
    if (qint64(qint32(total)) + kTrailerSize != file.size()) {
        *reason =
            QStringLiteral("%1: a block of %2 bytes in a file of %3").arg(path).arg(qint32(total)).arg(file.size());
        return TLastFile::Lying;
    }
    return TLastFile::Sound;
}

}  // namespace

bool TRepeatPrint::PrintTimes(int times, int intervalSeconds, bool quietWhenEmpty) {
    QString reason;
    const TLastFile state = CheckLastFile(&reason);
    TLastPrintInfo last;
    if (state == TLastFile::Sound && !LoadLastPrintInfo(last, &reason)) last.Block.reset();
    if (state == TLastFile::Empty) {
        if (!quietWhenEmpty) AppMessageBox(owner_, QStringLiteral("未发现上次打印的数据!"), kCaption, MB_ICONWARNING);
        return false;
    }
    if (!last.Block) {
        WriteErrorLog(QStringLiteral("RepeatLastPrint: ") + reason);
        AppMessageBox(owner_, QStringLiteral("上次打印的数据已损坏，无法重复打印!\r\n") + reason, kCaption,
                      MB_ICONWARNING);
        return false;
    }

    PrinterObject printer;
    if (printer.printers().isEmpty()) {
        AppMessageBox(owner_, QStringLiteral("未发现打印机!"), kCaption, MB_ICONWARNING);
        return false;
    }
    for (int i = 0; i < times; ++i) {
        QString failure;
        try {
            printer.setPrinterIndex(-1);
            if (LandscapeOn)
                printer.setOrientation(PrinterOrientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
            if (last.PaperWidth != 0 && last.PaperHeight != 0)
                SetCustomPaperSize(printer, int(std::trunc(last.PaperWidth * 10)),
                                   int(std::trunc(last.PaperHeight * 10)));
            PrintJobStatus status;
            if (!printer.beginDoc(&status)) {
                failure = status.message;
            } else {
                QPainter* canvas = printer.canvas();
                const TRenderStatus drawn =
                    canvas ? RenderPrintBlock(*canvas, last.Block.get(), plAll, last.Left, last.Top,
                                              DevicePixelRenderOptions(*canvas->device()))
                           : TRenderStatus();
                if (!canvas || !drawn.Ok()) {
                    printer.abortDoc();
                    failure = canvas ? drawn.ErrorText() : QStringLiteral("the printer has no open document");
                } else {
                    status = printer.endDoc();
                    if (!status.ok()) failure = status.message;
                }
            }
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!failure.isEmpty()) {
            // The repetitions still to come would fail alike.
            WriteErrorLog(QStringLiteral("RepeatLastPrint: ") + failure);
            AppMessageBox(owner_, QStringLiteral("打印失败!\r\n") + failure, QStringLiteral("错误!"), MB_ICONERROR);
            return false;
        }
        if (TCommFun::WaitShown()) TCommFun::UpdateWait(QStringLiteral("打印准备中..."));
        if (i + 1 < times) WaitWithMessages(std::min(intervalSeconds, 60) * 1000);
    }
    return true;
}

bool TRepeatPrint::RepeatLastPrint(int count) {
    const std::optional<TRepeatPrintChoice> choice = AskRepeatPrint(count, owner_);
    if (!choice) return false;  // a cancelled dialog prints nothing
    TWaitScope wait(QStringLiteral("打印中..."));
    return PrintTimes(choice->Count, choice->IntervalSeconds, false);
}

bool TRepeatPrint::N3Click() {
    if (!IsAdminUser) {
        AppMessageBox(owner_, QStringLiteral("需要管理员权限,请使用管理员用户登陆"), QStringLiteral("无法操作"),
                      MB_ICONWARNING);
        return false;
    }
    return PrintTimes(1, 0, true);
}
