#include "app/printsettings/PrintSettingsCommands.h"

#include "app/library/TemplateOpener.h"
#include "app/library/TemplateRowWriter.h"
#include "app/library/TemplateTreeRows.h"
#include "app/printsettings/RotatePrint.h"
#include "app/printsettings/TemplatePaperForm.h"

#include "elements/base/ElementRegistry.h"
#include "printing/dialogs/FrmDefaultPrint.h"
#include "printing/dialogs/FrmPrintSetting.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/printers/PrinterProperties.h"

#include "foundation/encoding/Base64.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"

#include "foundation/controls/look/MyLinkEx.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>

bool BatchFontMode = false;

namespace {

const QString kSaving = QStringLiteral("保存模板设置...");
const QString kHint = QStringLiteral("提示");

constexpr int kMaxPageElements = 700;

}  // namespace

TPrintSettingsCommands::TPrintSettingsCommands(TPrintSettingsControls controls, TTemplateOpener& opener,
                                               std::function<TSelectedNode()> selectedNode, QObject* parent)
    : QObject(parent), c_(controls), opener_(opener), selectedNode_(std::move(selectedNode)) {}

PrinterObject& TPrintSettingsCommands::printer() const { return Printer ? *Printer : ApplicationPrinter(); }

std::optional<TTemplatePrintSettings> TPrintSettingsCommands::Current() const {
    if (!opener_.CurrentPage) return std::nullopt;
    return PrintSettingsOf(*opener_.CurrentPage, opener_.Settings);
}

const TRPItem* TPrintSettingsCommands::openTemplateNode() const {
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    if (!node.Record || node.Record->Kind != 2 || !opener_.CurrentPage) return nullptr;
    if (opener_.CurrentPage->DBID().trimmed() != node.Record->InnerID.trimmed()) return nullptr;
    return node.Record;
}

bool TPrintSettingsCommands::storeSettings(const QString& text, const QString& innerId) {
    TWaitScope wait(kSaving);
    if (!WriteTemplateSettings(SafeBase64EncodeText(text), innerId)) return false;
    opener_.CurrentTemplateSettings = text;
    return true;
}

bool TPrintSettingsCommands::storeXml(const QString& text, const QString& innerId) {
    TWaitScope wait(kSaving);
    if (!WriteTemplateXml(SafeBase64EncodeText(text), innerId)) return false;
    opener_.CurrentTemplateXml = text;
    return true;
}

// ---- offsets ---------------------------------------------------------------------------

void TPrintSettingsCommands::OffSetPtnClick(int dx, int dy) {
    for (auto [edit, step] : {std::pair{c_.OffsetX, dx}, std::pair{c_.OffsetY, dy}}) {
        if (!edit || step == 0) continue;
        edit->setText(QString::number(ClampPrintOffset(static_cast<long long>(OffsetOfText(edit->text())) + step)));
    }
    XEdit3Change();
}

void TPrintSettingsCommands::XEdit3Change() { OffsetsEdited = true; }

TPrintOffsetValues TPrintSettingsCommands::readOffsets() const {
    TPrintOffsetValues v;
    v.Pixels = c_.PixelUnit && c_.PixelUnit->isChecked();
    v.Millimetres = c_.MillimetreUnit && c_.MillimetreUnit->isChecked();
    v.Horizontal = c_.OffsetX ? OffsetOfText(c_.OffsetX->text()) : 0;
    v.Vertical = c_.OffsetY ? OffsetOfText(c_.OffsetY->text()) : 0;
    return v;
}

void TPrintSettingsCommands::writeOffsets(const TPrintOffsetValues& v) {
    if (c_.PixelUnit && c_.MillimetreUnit) {
        c_.PixelUnit->setAutoExclusive(false);
        c_.MillimetreUnit->setAutoExclusive(false);
        c_.PixelUnit->setChecked(v.Pixels);
        c_.MillimetreUnit->setChecked(v.Millimetres);
        c_.PixelUnit->setAutoExclusive(true);
        c_.MillimetreUnit->setAutoExclusive(true);
    }
    if (c_.OffsetX) c_.OffsetX->setText(QString::number(ClampPrintOffset(v.Horizontal)));
    if (c_.OffsetY) c_.OffsetY->setText(QString::number(ClampPrintOffset(v.Vertical)));
}

TPrintOffsetHandlers TPrintSettingsCommands::OffsetDialogHandlers() {
    TPrintOffsetHandlers h;
    h.ReadOffsets = [this] { return readOffsets(); };
    h.WriteOffsets = [this](const TPrintOffsetValues& v) { writeOffsets(v); };
    h.SaveSettings = [this] { cySpeedButton3Click(); };
    h.ShowConversion = [this] { cySpeedButton6Click(); };
    return h;
}

void TPrintSettingsCommands::cySpeedButton3Click() {
    OffsetsEdited = false;
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    TEditPanels* page = opener_.CurrentPage;
    if (!page || !node.Record) return;
    const TPrintOffsetValues v = readOffsets();
    page->RealType = v.Millimetres ? 1 : 0;
    page->PrintLeft = v.Horizontal;
    page->PrintTop = v.Vertical;
    const TRPItem* row = openTemplateNode();
    if (!row) return;
    const QString text = WithOffsetKeys(opener_.CurrentTemplateSettings, *Current(), this);
    if (storeSettings(text, row->InnerID)) {
        opener_.Settings.RealType = page->RealType;
        opener_.Settings.PrintLeft = page->PrintLeft;
        opener_.Settings.PrintTop = page->PrintTop;
    }
}

// ---- layout -------------------------------------------------------------------------------

void TPrintSettingsCommands::cySpeedButton4Click() {
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    if (!opener_.CurrentPage || !node.Record) return;
    TTemplateRunSettings& run = opener_.Settings;
    TPrintLayoutSettings now;
    now.BoUserPrintSetting = run.UserPrintLayout;
    now.PrintXCount = run.PrintXCount;
    now.PrintXWidth = run.PrintXWidth;
    now.PrintYCount = run.PrintYCount;
    now.PrintYWidth = run.PrintYWidth;
    // A form closed without "确定" is a cancel: the stored layout is not overwritten.
    const std::optional<TPrintLayoutSettings> chosen = EditPrintLayout(now, c_.Owner);
    if (!chosen) return;
    run.UserPrintLayout = chosen->BoUserPrintSetting;
    run.PrintXCount = chosen->PrintXCount;
    run.PrintXWidth = chosen->PrintXWidth;
    run.PrintYCount = chosen->PrintYCount;
    run.PrintYWidth = chosen->PrintYWidth;
    const TRPItem* row = openTemplateNode();
    if (!row) return;
    storeSettings(WithLayoutKeys(opener_.CurrentTemplateSettings, *Current(), this), row->InnerID);
}

// ---- the page's link ---------------------------------------------------------------------------

void TPrintSettingsCommands::WatchPageArea(QScrollArea* area) {
    if (!area) return;
    watchedArea_ = area->viewport();
    watchedArea_->installEventFilter(this);
}

bool TPrintSettingsCommands::eventFilter(QObject* watched, QEvent* event) {
    // A page's design panel arrives on the area before its opening has finished; the
    // link is taken up once the opening is done.
    if (watched == watchedArea_ && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(
            this, [this] { connectPageLink(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TPrintSettingsCommands::connectPageLink() {
    if (!opener_.CurrentPage) return;
    if (TMylinkEx* link = opener_.CurrentPage->DefaultPrinterLink())
        connect(link, &TMylinkEx::clicked, this, &TPrintSettingsCommands::Button1Click, Qt::UniqueConnection);
}

// ---- conversion and help ---------------------------------------------------------------------

void TPrintSettingsCommands::cySpeedButton6Click() {
    AppMessageBox(c_.Owner, QStringLiteral("进行像素、毫米换算，需要您指定一个打印机"), kHint, MB_ICONINFORMATION);
    PrinterObject printers;
    if (printers.printers().isEmpty()) {
        AppMessageBox(c_.Owner, QStringLiteral("未发现打印机!"), kHint, MB_ICONWARNING);
        return;
    }
    ChoosePrinter(printers, c_.Owner);
    if (printers.printerIndex() < 0) {
        AppMessageBox(c_.Owner, QStringLiteral("请选择打印机"), kHint, MB_ICONWARNING);
        return;
    }
    AppMessageBox(c_.Owner, PixelMillimetreText(PixelMillimetreFactors(&printers.device())), kHint, MB_ICONINFORMATION);
}

void TPrintSettingsCommands::cySpeedButton7Click() {
    AppMessageBox(c_.Owner,
                  QStringLiteral("例如: -10 向左偏移 10 向右偏移 \r\n        -10 向上偏移 10 向下偏移 \r\n\r\n说明:  "
                                 "0.0原点坐标为左上角"),
                  kHint, MB_OK);
}

// ---- the template's default printer and rotation ------------------------------------------------

void TPrintSettingsCommands::Button1Click() {
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    TEditPanels* page = opener_.CurrentPage;
    if (!node.Record || !page) return;
    const TTemplateDefaultPrinter now{page->BoUseDocDefaultPrint(), page->DefaultPrinter};
    // A form closed without "确定" is a cancel: the page keeps its printer.
    const std::optional<TTemplateDefaultPrinter> chosen = ChooseTemplateDefaultPrinter(printer(), now, c_.Owner);
    if (!chosen) return;
    page->SetBoUseDocDefaultPrint(chosen->BoUseDocDefaultPrint);
    page->DefaultPrinter = chosen->DefaultPrinterName;
    const TRPItem* row = openTemplateNode();
    if (!row) return;
    storeXml(WithDefaultPrinterKeys(opener_.CurrentTemplateXml, chosen->BoUseDocDefaultPrint,
                                    chosen->DefaultPrinterName, this),
             row->InnerID);
}

void TPrintSettingsCommands::CbRoatePrintClick() {
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    if (!node.Record) return;
    const bool rotate = c_.RotatePrint && c_.RotatePrint->isChecked();
    if (const TRPItem* row = openTemplateNode()) {
        if (storeXml(WithRotatePrintKey(opener_.CurrentTemplateXml, rotate, this), row->InnerID))
            opener_.CurrentPage->SetBoRoatePrint(rotate);
    }
    ApplyRotatePrint(rotate);
}

// ---- paper ---------------------------------------------------------------------------------------

void TPrintSettingsCommands::cySpeedButton13Click() {
    if (c_.PageProgressBar) c_.PageProgressBar->show();
    const int count = RunElementList().Count();
    if (count > kMaxPageElements) {
        AppMessageBox(c_.Owner,
                      QStringLiteral("新建纸张失败:\r\n已经达到最大页数!\r\n 模板上组件的数量，影响最大页数,通常,"
                                     "多页合计组件数，不应超过700"),
                      QStringLiteral("新建纸张失败!"), MB_ICONERROR);
        return;
    }
    if (c_.PageProgressBar) {
        c_.PageProgressBar->setRange(0, kMaxPageElements);
        c_.PageProgressBar->setValue(count);
    }
}

void TPrintSettingsCommands::N47Click() {
    const TSelectedNode node = selectedNode_ ? selectedNode_() : TSelectedNode{};
    TEditPanels* page = opener_.CurrentPage;
    if (!node.Record || !node.HasParent || !page) return;
    const QString name = TemplateFormName(*node.Record);
    const FormSize size = TemplateFormSize(page->PrintPaperWidth, page->PrintPaperHeight);
    PrinterObject& p = printer();
    p.refresh();
    if (p.printers().isEmpty()) {
        ShowErrorBox(QStringLiteral("无打印机，无法创建"));
        return;
    }
    if (!AskYesNo(TemplateFormQuestion(page->PrintPaperWidth, page->PrintPaperHeight, name), true)) return;
    if (!AddOrUpdatePrinterForm(p, name, size, TemplateFormArea(size)))
        ShowErrorBox(QStringLiteral("创建自定义纸张 失败 "));
}

void TPrintSettingsCommands::PNGButton41Click() {
    PrinterObject& p = printer();
    p.refresh();
    if (p.printers().isEmpty()) {
        AppMessageBox(c_.Owner, QStringLiteral("未发现打印机!"), kHint, MB_ICONWARNING);
        return;
    }
    ShowPrinterProperties(c_.Owner, p);
}

// ---- batch font ----------------------------------------------------------------------------------

void TPrintSettingsCommands::FontBtnClick() {
    if (BatchFontMode) {
        ShowInfoBox(QStringLiteral("请稍后再试!"));
        return;
    }
    struct TModeOn {
        TModeOn() { BatchFontMode = true; }
        ~TModeOn() { BatchFontMode = false; }
    } on;
    if (RunDesigner) RunDesigner();
}
