#pragma once
// The commands of the main window's offset bar and the paper and printer commands
// around it, on the open template: the offset arrows and edits, 保存设置 (offsets, unit,
// paper and real size into the settings row), 打印布局, 换算, the template's default
// printer, 旋转打印, the element-count gauge, the paper form of the template's size, the
// printer properties and the batch font. Saves run under the wait window and store
// through the template row writers; the open template's texts change only when the row
// was written. The window's handlers call these and stay thin.
#include "app/printsettings/TemplatePrintSettings.h"

#include "printing/dialogs/FrmPrintOffSet.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PrinterObject;
class QAbstractButton;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QScrollArea;
class QWidget;
class TTemplateOpener;
struct TRPItem;

// Set while the designer runs unattended for the batch font.
extern bool BatchFontMode;

// The main window's controls the commands read and write; null entries are passed over.
struct TPrintSettingsControls {
    QWidget* Owner = nullptr;      // parent of the dialogs
    QLineEdit* OffsetX = nullptr;  // XEdit3, left/right
    QLineEdit* OffsetY = nullptr;  // XEdit4, up/down
    QRadioButton* PixelUnit = nullptr;
    QRadioButton* MillimetreUnit = nullptr;
    QAbstractButton* RotatePrint = nullptr;  // CbRoatePrint
    QProgressBar* PageProgressBar = nullptr;
};

// The tree's selected node: its record (nullptr when none or it carries none) and
// whether it hangs below another node.
struct TSelectedNode {
    const TRPItem* Record = nullptr;
    bool HasParent = false;
};

class TPrintSettingsCommands : public QObject {
    Q_OBJECT
public:
    TPrintSettingsCommands(TPrintSettingsControls controls, TTemplateOpener& opener,
                           std::function<TSelectedNode()> selectedNode, QObject* parent = nullptr);

    // The open template's print settings; none without an open page.
    std::optional<TTemplatePrintSettings> Current() const;

    // The arrows: the edit's value moved by the step (dx on XEdit3, dy on XEdit4).
    void OffSetPtnClick(int dx, int dy);
    // The edits' change handler.
    void XEdit3Change();
    // 保存设置.
    void cySpeedButton3Click();
    // 打印布局.
    void cySpeedButton4Click();
    // 换算: the factors of a printer the user chooses.
    void cySpeedButton6Click();
    // 调整打印偏移说明.
    void cySpeedButton7Click();
    // 设置默认打印机 and the page's link "设置模板默认打印机".
    void Button1Click();
    // 旋转打印.
    void CbRoatePrintClick();
    // +新建纸张: the element-count gauge.
    void cySpeedButton13Click();
    // 按模板大小创建纸张.
    void N47Click();
    // 打印机属性.
    void PNGButton41Click();
    // 批量设置字体.
    void FontBtnClick();

    // The offset dialog's routines on these controls (for the printer chooser of a print run).
    TPrintOffsetHandlers OffsetDialogHandlers();

    // Gives the link "设置模板默认打印机" of every page that opens on the area the click
    // handler Button1Click.
    void WatchPageArea(QScrollArea* area);

    // The designer entry (PNGButton3's click), run for the batch font.
    std::function<void()> RunDesigner;
    // The printer object of the paper form, the default printer and the properties;
    // nullptr: the application's.
    PrinterObject* Printer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectPageLink();
    PrinterObject& printer() const;
    // The template row to store into: the selected node when it is the template open
    // on the page, else none (a failed opening leaves the previous template's texts).
    const TRPItem* openTemplateNode() const;
    TPrintOffsetValues readOffsets() const;
    void writeOffsets(const TPrintOffsetValues& values);
    bool storeSettings(const QString& text, const QString& innerId);
    bool storeXml(const QString& text, const QString& innerId);

    TPrintSettingsControls c_;
    TTemplateOpener& opener_;
    std::function<TSelectedNode()> selectedNode_;
    QObject* watchedArea_ = nullptr;
};
