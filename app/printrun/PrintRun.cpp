/*
 * Takes the current template through one print: choose the printer, check the values, set paper
 * and offsets, pack the elements' items, put them on paper, then advance the serials and store the
 * page. The flags of TPrintControlDef decide which of these steps run and whether the page goes
 * into a document of its own, the caller's document or a shared job. Two forms of the items are
 * made: a copy scaled to the printer for drawing, and one in design pixels for the stored page.
 * The moment the page counts as printed divides the run: a failure before it refuses the page, a
 * later one only costs what is kept of it.
 */
#include "app/printrun/PrintRun.h"

#include "app/printrun/PrintJobRun.h"
#include "app/seats/LostServer.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/printitems/PrintItemRecords.h"
#include "elements/text/TextMeasure.h"
#include "elements/values/ControlId.h"
#include "elements/values/DataStoreValue.h"
#include "foundation/dialogs/DesktopAlert.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/render/BlockRenderer.h"
#include "printing/stored/StoredPagePrint.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

const QString kCaption = QStringLiteral("提示");

// The elements of the active list in order, up to the first entry that is no control.
template <typename F>
void ForEachElement(F&& visit) {
    TElementList& list = ActiveElementList();
    for (int i = 0; i < list.Count(); ++i) {
        QWidget* control = list.Item(i);
        if (!control) break;
        if (auto* element = dynamic_cast<IKIVOElment*>(control)) visit(control, element);
    }
}

// A face of the element's design object, else of the control itself.
template <class Face>
Face* FaceOf(QWidget* control, IKIVOElment* element) {
    if (Face* face = queryFace<Face>(element->GetDesign())) return face;
    return dynamic_cast<Face*>(control);
}

// The page head holds its pixel offsets in 16 bits; 40000 is stored as 32767 instead of wrapping
// to a negative number.
std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(
        std::clamp(v, int(std::numeric_limits<std::int16_t>::min()), int(std::numeric_limits<std::int16_t>::max())));
}

// Centimetres to whole millimetres, cut toward zero: 1.29 becomes 12 and -1.29 becomes -12.
int TruncMm(double cm) { return static_cast<int>(std::trunc(cm * 10)); }

// Every run's own exception: the step-22 box carries its text.
struct TRunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

TPrintRun::TPrintRun(TPrintRunHost host) : host_(std::move(host)) {}

// The host's settings win over the template's own when the hook is set. RealType travels with the
// two numbers because it gives their unit: 1 for millimetres, otherwise printer units.
TPrintOffsets TPrintRun::OffsetsOf(const TEditPanels& page) const {
    if (host_.Settings.Offsets) return host_.Settings.Offsets(page);
    return {page.PrintLeft, page.PrintTop, page.RealType};
}

// An empty name means that the template asks for no particular printer, and UseTemplatePrinter
// then answers false.
QString TPrintRun::TemplatePrinterOf(const TEditPanels& page) const {
    if (host_.Settings.TemplatePrinter) return host_.Settings.TemplatePrinter(page);
    return page.BoUseDocDefaultPrint() ? page.DefaultPrinter : QString();
}

void TPrintRun::Warning(const QString& text) const { AppMessageBox(host_.Owner, text, kCaption, MB_ICONWARNING); }

void TPrintRun::Failure(const QString& reason) const {
    WriteErrorLog(QStringLiteral("PrintTemplate: ") + reason);
    AppMessageBox(host_.Owner, QStringLiteral("打印失败!\r\n打印失败:\r\n") + reason, QStringLiteral("错误!"),
                  MB_ICONERROR);
}

// True only when printer ends up on the template's printer. No page, no name, an unknown name or
// an exception all answer false, and PrintTemplate falls back to the dialog or the default
// printer.
bool TPrintRun::UseTemplatePrinter(PrinterObject& printer) {
    try {
        TEditPanels* page = host_.CurrentPage ? host_.CurrentPage() : nullptr;
        if (!page) return false;
        const QString name = TemplatePrinterOf(*page);
        if (name.isEmpty()) return false;
        const int index = printer.printers().indexOf(name);
        if (index < 0) return false;
        // Selecting reads the printer's defaults from the spooler: a printer that is
        // selected already is left as it is.
        PrinterObject& global = ApplicationPrinter();
        // The application's shared printer follows the choice. Its index is looked up in its own
        // list, since the same name may stand at another place there.
        if (&global != &printer) {
            const int globalIndex = global.printers().indexOf(name);
            if (globalIndex >= 0 && global.printerIndex() != globalIndex) global.setPrinterIndex(globalIndex);
        }
        return printer.printerIndex() == index || printer.setPrinterIndex(index);
    } catch (const std::exception&) {
        return false;
    }
}

// The page is out by now, so an error while moving on is logged and must not turn the print into a
// failed one.
void TPrintRun::MoveToNextRecord() {
    try {
        if (host_.BoundDataOpen && host_.BoundDataOpen() && host_.MoveToNextRecord) host_.MoveToNextRecord();
    } catch (const std::exception& e) {
        WriteErrorLog(QStringLiteral("PrintTemplate: the next row: ") + QString::fromUtf8(e.what()));
    }
}

void TPrintRun::PNGButton1Click() {
    TPrintControlDef def;
    def.ToPrinter = true;
    if (!PrintTemplate(pmChoosePrinter, def))
        AppMessageBox(host_.Owner, QStringLiteral("打印数据未保存"), QStringLiteral("打印失败!~~~"), MB_ICONWARNING);
}

// Returns true once the page counts as printed, even if its rows could not be stored afterwards,
// and false when it was refused before that. def must be fresh for every call, since pages are
// appended to it and its flags combine.
bool TPrintRun::PrintTemplate(int mode, TPrintControlDef& def) {
    TEditPanels* page = host_.CurrentPage ? host_.CurrentPage() : nullptr;
    if (!page) {
        Warning(QStringLiteral("请先选择一个模板"));
        return false;
    }
    // A size of zero would make the scale factors below zero and shrink every item to nothing.
    if (page->RealWidth < 1 || page->RealHeight < 1) {
        Warning(QStringLiteral("请设置模板的真实长宽"));
        return false;
    }

    // ---- the printer ----------------------------------------------------------------
    std::unique_ptr<PrinterObject> own;
    PrinterObject* printer = nullptr;
    bool templatePrinter = false;
    // A page into a job that is begun already keeps the job's printer and paper.
    const bool intoOpenJob = def.ToPrinter && def.Job && def.Job->Open();
    if (intoOpenJob) {
        printer = &def.Job->Printer();
    } else if (def.ToPrinter) {
        if (def.Job) {
            printer = &def.Job->Printer();
        } else {
            own = std::make_unique<PrinterObject>();
            own->setTitle(AppTitle);
            printer = own.get();
        }
        // A preview may pass with an empty printer list here, but the check of the printer index
        // below applies to it as well.
        if (!def.Preview && printer->printers().isEmpty()) {
            Warning(QStringLiteral("未发现打印机!"));
            return false;
        }
        templatePrinter = UseTemplatePrinter(*printer);
        // The dialog appears only in the choosing mode and only when the template's printer was
        // not found; cancelling it ends the run without a message.
        if (!templatePrinter && mode == pmChoosePrinter && !ChoosePrinter(*printer, host_.Owner)) return false;
        if (printer->printerIndex() < 0) {
            Warning(QStringLiteral("请选择打印机"));
            return false;
        }
    } else {
        printer = def.Printer;
        if (!printer) return false;
    }

    // ---- the checks -----------------------------------------------------------------
    if (!def.Preview) {
        bool tooLong = false;
        ForEachElement([&](QWidget*, IKIVOElment* element) {
            // The walk cannot be stopped from inside, so the elements after the first overlong one
            // are passed over here.
            if (tooLong) return;
            IKIVODBStore* store = queryFace<IKIVODBStore>(element->GetDesign());
            if (!store || store->GetStoreKind() != dsvString || store->GetDbStoreFlag() < 0) return;
            TDataStoreValue value;
            store->GetStoreValue(value);
            // Every UTF-16 unit counts as two. With a limit of 200, 99 characters pass (198) and
            // 100 are refused (200).
            if (value.AsString.size() * 2 >= MaxValueLength) tooLong = true;
        });
        if (tooLong) {
            AppMessageBox(
                host_.Owner,
                QStringLiteral("部分数据长度超过%1，允许最大的数据长度为%1，请减小数据长度").arg(MaxValueLength),
                QStringLiteral("提示:无法保存打印数据"), MB_ICONERROR);
            return false;
        }
    }
    // An entry that keeps its rows checks its numbers as a print does: on a shared
    // database the check is also where the page's numbers are taken.
    if (!def.Preview || def.KeepRecords) {
        // Both are set anew for each round, because the loop repeats the whole check after a lost
        // server came back. Every element is asked, also after one refused.
        QString message;
        bool inRange = true;
        do {
            message.clear();
            inRange = true;
            ForEachElement([&](QWidget* control, IKIVOElment* element) {
                if (auto* query = FaceOf<IKivoQueryPrintInfo>(control, element))
                    if (!query->CheckPrintRange(message)) inRange = false;
            });
            // A server that went away and came back: the numbers are read again.
        } while (!inRange && RecoverLostServer(host_.Owner, QStringLiteral("读取流水号"), message));
        if (!inRange) {
            ShowErrorBox(QStringLiteral("提示:无法打印数据  \r\n") + message, true, true);
            return false;
        }
    }

    // Read by the catch at the end: it decides between refusing the page and merely reporting that
    // its records are incomplete.
    bool printed = false;
    bool jobGivenUp = false;
    try {
        // In default mode without a template printer, -1 drops the current selection. A document
        // that is running keeps its printer.
        if (mode == pmDefaultPrinter && !printer->printing() && !templatePrinter) printer->setPrinterIndex(-1);
        const QPaintDevice* device = &printer->device();
        const TPrintOffsets offsets = OffsetsOf(*page);

        // ---- paper (its failures leave the printer's paper) ----------------------------
        const double W = page->PrintPaperWidth;
        // Millimetres, like W. L may grow below, and the grown value goes into the last print as
        // its paper height.
        double L = page->PrintPaperHeight;
        double CW = 0;
        if (!def.Preview && !intoOpenJob) {
            if (HasRotatedElement()) {
                // A template of 100 by 60 mm with a rotated item gets a height of 100, so that the
                // item has room along the feed.
                L = std::max(L, W);
                if (L == W) ShowDesktopAlert(QStringLiteral("模板中包含有旋转打印项，纸张高度被自动修改!"), 3000);
            }
            if (AutoPaperFeed) {
                // The top offset pushes the content down, so the paper grows by it: a height of 60
                // mm and an offset of 5 mm give 65, passed on as 650 tenths of a millimetre.
                L += offsets.RealType == 1 ? offsets.Top : TruncMm(DeviceUnitsToCm(device, AxisVertical, offsets.Top));
                if (WidthCompensationOn) {
                    // Kept apart from W because the last print needs the sum too; it stays 0 when
                    // the width is not compensated.
                    CW = offsets.RealType == 1 ? offsets.Left
                                               : TruncMm(DeviceUnitsToCm(device, AxisHorizontal, offsets.Left));
                    SetCustomPaperSize(*printer, int(std::trunc((CW + W) * 10)), int(std::trunc(L * 10)));
                } else {
                    SetCustomPaperSize(*printer, int(std::trunc(W * 10)), int(std::trunc(L * 10)));
                }
            }
            if (def.ToPrinter && LandscapeOn)
                printer->setOrientation(PrinterOrientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
        }
        // Fetched again after paper and orientation were set, so that the conversions below
        // measure the device as it now stands.
        device = &printer->device();

        // ---- offsets and scale --------------------------------------------------------
        int offX = offsets.Left, offY = offsets.Top, GX = GlobalOffsetX, GY = GlobalOffsetY;
        // Millimetres are divided by ten, as the conversion takes centimetres. With any other type
        // the numbers are printer units already, the global offsets included.
        if (offsets.RealType == 1) {
            offX = CmToDeviceUnits(device, AxisHorizontal, offsets.Left / 10.0);
            offY = CmToDeviceUnits(device, AxisVertical, offsets.Top / 10.0);
            GX = CmToDeviceUnits(device, AxisHorizontal, GlobalOffsetX / 10.0);
            GY = CmToDeviceUnits(device, AxisVertical, GlobalOffsetY / 10.0);
        }
        const QPaintDevice* screen = &DesignReferenceDevice();
        // A preview never draws the scaled copy, so it takes 0 here; the stored page is packed
        // from unscaled items and does not depend on it.
        const double DX = def.Preview ? 0 : DpiRatioX(screen, device);
        const double DY = def.Preview ? 0 : DpiRatioY(screen, device);
        const int bgWidth = page->GetBackgroundWidth();
        const int bgHeight = page->GetBackgroundHeight();
        // Screen pixels of the real size for each design pixel. A label 100 mm wide is about 378
        // pixels at 96 dpi; on a background of 756 pixels SX is 0.5. With a printer ratio DX of
        // 6.25, a design pixel then becomes 3.125 printer pixels.
        const double SX = double(CmToPixelsX(screen, page->RealWidth / 10.0)) / bgWidth;
        const double SY = double(CmToPixelsY(screen, page->RealHeight / 10.0)) / bgHeight;

        // ---- the items and the printed copy ------------------------------------------
        TPrintItemList items;
        ForEachElement([&](QWidget*, IKIVOElment* element) {
            IKIVOPrintData* data = element->GetPrintData();
            if (!data) return;
            const int n = data->GetCount();
            for (int i = 0; i < n; ++i) {
                try {
                    // An element may answer null for an item, which is left out like one that
                    // throws.
                    if (auto item = data->GetPrintItem(i)) items.push_back(std::move(item));
                } catch (const std::exception&) {
                    // An item that cannot be fetched is not printed.
                }
            }
        });
        // Must come before NextValue below: the record has to hold the serials that are printed on
        // this page, not those of the next one.
        const TPrintRecord record = CollectPrintRecord();
        // Reorders the list itself, so the printed copy and the stored page get the same order.
        MoveTextAndBarcodeItemsLast(items);
        std::unique_ptr<TPrintBlock> copy;
        // Without items copy stays null. The page still goes out, blank, and no last print is kept
        // of it.
        if (!items.empty()) {
            auto block = PackPrintBlock(items);
            if (!block) throw TRunFailure("the print items could not be packed");
            // Only the copy is scaled; the items stay in design pixels because the stored page is
            // packed from them further down.
            copy = CopyPrintBlock(block.get());
            if (!copy) throw TRunFailure("the print items could not be packed");
            ScalePrintBlock(copy.get(), DX * SX, DY * SY);
        }
        if (PrintBlockHasItems(copy.get(), pbtColouredText) && host_.Warn)
            host_.Warn(QStringLiteral("打印数据中有彩色文字，打印机可能不支持此功能而无打印结果"));
        if (PrintBlockHasItems(copy.get(), pbtStretchedPicture) && host_.Warn)
            host_.Warn(QStringLiteral("打印数据中有缩放格式的图片，打印机可能不支持此功能而无打印结果"));

        // The shift of one copy is kept out of baseX and baseY: the last print is saved without
        // it, while drawing and the page head use X and Y.
        const int CX = def.ToPrinter ? 0 : def.CopyOffsetXPx;
        const int CY = def.ToPrinter ? 0 : def.CopyOffsetYPx;
        const int baseX = GlobalOffsetOn ? offX + GX : offX;
        const int baseY = GlobalOffsetOn ? offY + GY : offY;
        const int X = baseX + CX;
        const int Y = baseY + CY;

        // ---- the page on paper ---------------------------------------------------------
        if (!def.Preview) {
            // A barcode that cannot be encoded refuses the page before any job starts.
            const TRenderStatus check = CheckPrintBlock(copy.get(), plAll, X, Y);
            if (!check.Ok()) throw TRunFailure(check.ErrorText().toStdString());
            if (def.ToPrinter && def.Job) {
                // Drawn on the job's own thread while the next row is made ready; the
                // block is kept read-only from here on.
                std::shared_ptr<const TPrintBlock> page(std::move(copy));
                // From here copy is empty and the inner page, which hides the template of the same
                // name in this block, holds the drawn items.
                PrintJobStatus status;
                // A job with a page that could not be drawn prints nothing more: its end
                // tells the operator which.
                if (def.Job->DrawFailed()) {
                    // Keeps the catch below from showing a box for every further page of a job
                    // whose failure Finish reports once.
                    jobGivenUp = true;
                    throw TRunFailure("the job was given up");
                }
                // Success means that the page was handed over, not that it is drawn. A drawing
                // failure shows up in DrawFailed for a later page, or in Finish.
                if (!def.Job->DrawPage(page, X, Y, status)) throw TRunFailure(status.message.toStdString());
                if (page) def.Job->HoldLastPrint(page, baseX, baseY, CW + W, L);
            } else {
                // Without ToPrinter the document belongs to the caller, who must have begun it;
                // otherwise there is no canvas and the run fails below.
                if (def.ToPrinter) {
                    PrintJobStatus status;
                    if (!printer->beginDoc(&status)) throw TRunFailure(status.message.toStdString());
                }
                QPainter* canvas = printer->canvas();
                if (!canvas) throw TRunFailure("the printer has no open document");
                if (copy) {
                    const TRenderStatus drawn =
                        RenderPrintBlock(*canvas, copy.get(), plAll, X, Y, DevicePixelRenderOptions(*canvas->device()));
                    if (!drawn.Ok()) {
                        // A page half drawn cannot be taken out of a document: the job goes.
                        if (def.Job)
                            def.Job->Abort();
                        else if (def.ToPrinter)
                            printer->abortDoc();
                        throw TRunFailure(drawn.ErrorText().toStdString());
                    }
                }
                if (def.ToPrinter) {
                    // The document ends before the page counts as printed, so a job the spooler
                    // refuses advances no serial and leaves no row.
                    const PrintJobStatus status = printer->endDoc();
                    if (!status.ok()) throw TRunFailure(status.message.toStdString());
                }
                if (def.Job) {
                    // The job saves the last print itself when it ends well; outside a job it is
                    // saved right away, and an error there is only logged.
                    if (copy) def.Job->HoldLastPrint(std::move(copy), baseX, baseY, CW + W, L);
                } else {
                    QString lastError;
                    if (copy && !SaveLastPrintInfo(copy.get(), baseX, baseY, CW + W, L, &lastError))
                        WriteErrorLog(QStringLiteral("PrintTemplate: the last print: ") + lastError);
                }
            }
        }
        // From here on the run returns true. For a page in a job this means handed to the job,
        // whose own end decides whether it prints.
        printed = true;

        // ---- after the page: serials, background, rows ---------------------------------
        const bool keep = !def.Preview || def.KeepRecords;
        if (keep) {
            try {
                // Items and record are already taken, so advancing the elements changes only the
                // next page.
                ForEachElement([&](QWidget* control, IKIVOElment* element) {
                    if (auto* value = FaceOf<IKivoAutoValue>(control, element)) value->NextValue();
                });
            } catch (const std::exception& e) {
                // Once the server is back, the step left undone is made before the next
                // page is composed. Otherwise the page is out and its rows are still
                // written, but the next page would repeat a number: the operator hears of it.
                if (!RecoverLostServer(host_.Owner, QStringLiteral("更新流水号"), QString::fromUtf8(e.what()))) {
                    const QString text = QStringLiteral("打印后流水号未能更新:\r\n") + QString::fromUtf8(e.what());
                    WriteErrorLog(QStringLiteral("PrintTemplate: ") + text);
                    AppMessageBox(host_.Owner, text, QStringLiteral("错误"), MB_ICONERROR);
                }
            }
        }

        const QString imageData = page->GetImageData();
        const QString key = MD5HexOfText(imageData);
        // Holds plain pointers to record and storedPage, which is enough for StorePrintRows
        // because it finishes before they go away.
        TPrintRowsRequest rows;
        rows.CacheKey = key;
        rows.CacheData = imageData;
        // CacheToWrite also remembers the key for the job, so that a run of pages with the same
        // background brings the picture only once. A template without a picture is never looked
        // up.
        rows.WriteCache = !imageData.isEmpty() && (def.Job ? def.Job->CacheToWrite(key, cache_) : !cache_.Exists(key));

        // The stored page: the background's key item, then the items in design pixels.
        auto keyItem = std::make_unique<TPrintItem>();
        TColor colour = 0;
        InitPrintItemHeader(keyItem.get(), host_.MainFont, colour);
        keyItem->SetKind(pikCachedPicture);
        keyItem->SetPlacedRect(TRect{0, 0, bgWidth, bgHeight});
        SetPrintItemKey(*keyItem, key);
        // Added only after the printed copy was packed, so this item never reaches the paper. It
        // goes to the front, ahead of everything that lies on the background.
        items.insert(items.begin(), std::move(keyItem));
        auto stored = PackPrintBlock(items);
        if (!stored) throw TRunFailure("the stored page could not be packed");
        TPrintPageHead head;
        head.SetTitle(page->Title());
        head.SetScaleX(float(SX));
        head.SetScaleY(float(SY));
        head.SetOffsetXPx(Clamp16(X));
        head.SetOffsetYPx(Clamp16(Y));
        const bool pixels = page->RealType == 0;
        // The conversion answers centimetres, hence the factor of ten: 300 units at 300 dpi are
        // 2.54 cm and are stored as 25.4 mm. Offsets that are millimetres already are taken as
        // they are.
        const double leftMm = pixels ? DeviceUnitsToCm(device, AxisHorizontal, offsets.Left) * 10 : offsets.Left;
        const double topMm = pixels ? DeviceUnitsToCm(device, AxisVertical, offsets.Top) * 10 : offsets.Top;
        const double gLeftMm = pixels ? DeviceUnitsToCm(device, AxisHorizontal, GlobalOffsetX) * 10 : GlobalOffsetX;
        const double gTopMm = pixels ? DeviceUnitsToCm(device, AxisVertical, GlobalOffsetY) * 10 : GlobalOffsetY;
        // The template's offset, the shift of this copy and the global offset add up: 5, 2 and 1
        // mm are stored as 8.
        head.SetOffsetXMm(leftMm + def.CopyOffsetXMm + gLeftMm);
        head.SetOffsetYMm(topMm + def.CopyOffsetYMm + gTopMm);
        head.SetPaperWidthMm(page->PrintPaperWidth);
        head.SetPaperHeightMm(page->PrintPaperHeight);
        auto storedPage = std::make_unique<TPrintPage>(std::move(head), std::move(*stored));

        if (keep) {
            rows.Record = &record;
            rows.Page = storedPage.get();
            rows.Title = page->Title();
        } else {
            // Pages handed back to the caller carry the design size as well, and def.Pages takes
            // ownership of them.
            storedPage->Head().SetDesignWidthPx(bgWidth);
            storedPage->Head().SetDesignHeightPx(bgHeight);
            def.Pages.push_back(std::move(storedPage));
        }
        if (def.Job && keep) {
            THeldPage held;
            // A copy, since the rows are written after this call returned and record is gone by
            // then. The stored page is moved for the same reason, which leaves rows.Page unused in
            // this branch.
            held.Record = record;
            held.Page = std::move(storedPage);
            held.Title = rows.Title;
            held.CacheKey = rows.CacheKey;
            held.CacheData = rows.CacheData;
            held.WriteCache = rows.WriteCache;
            def.Job->HoldRows(std::move(held));
        } else if (rows.WriteCache || keep) {
            // A preview that keeps no records gets here too when its background is new: Record and
            // Page are null then, and only the picture row is written.
            TPrintRowsResult result = StorePrintRows(rows);
            while (!result.Ok && RecoverLostServer(host_.Owner, QStringLiteral("保存打印历史纪录"), result.Message))
                result = StorePrintRows(rows);
            if (!result.Ok) {
                // The page is on paper; printing it again would not help. Said once.
                WriteErrorLog(QStringLiteral("PrintTemplate: ") + result.Message);
                AppMessageBox(host_.Owner, result.Message, QStringLiteral("错误"), MB_ICONERROR);
            }
        }
    } catch (const std::exception& e) {
        // The page never got out: no serial was advanced and no row stored, so the operator can
        // print it again after the cause is gone.
        if (!printed) {
            if (!jobGivenUp) Failure(QString::fromUtf8(e.what()));
            return false;
        }
        // What failed after the page was out concerns only what is kept of it.
        const QString text = QStringLiteral("保存打印历史纪录失败:!\r\n") + QString::fromUtf8(e.what());
        WriteErrorLog(QStringLiteral("PrintTemplate: ") + text);
        AppMessageBox(host_.Owner, text, QStringLiteral("错误"), MB_ICONERROR);
    }

    // Moving on comes last, after the rows were stored or held, because the elements may show
    // other data once the record changes.
    if (def.ToPrinter && printed && host_.NextRecordChecked && host_.NextRecordChecked()) MoveToNextRecord();
    return printed;
}
