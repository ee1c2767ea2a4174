#pragma once
// The program's main window as a frame: its panels, the tool buttons and menus and what
// each command leads to (with the administrator check of those that have one), the
// three display modes, the help links, the 100 ms timer that reopens templates and
// saves edited offsets, and the USB indicator. The template tree, the run-time page,
// the print runs and the bound data live in the areas this frame lays out; they reach
// the frame through the command table and the hooks below.
#include "app/mainwindow/MainCommands.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QTimer;
class QToolBox;
class QWidget;
class TCustomQuilButton;
class TBoundDataControls;
class TKIVOCsvDataSet;
class TContinuousRun;
class TEntryRuns;
class TPrintRun;
class TMylinkEx;
class TPrintSettingsCommands;
class TSearchEdit;
class TTemplateDesignEntry;
class TTemplateCommands;
class TTemplateLibrary;
class TTemplateOpener;
class TXImage;
class TXMemo;
class TXPageControl;
class TXPanel;
class TXScrollBox;
class TXSpeedButton;
class TXStatusBar;
class TXTreeView;

// Set by the designer entry when the designer closes; the timer then reopens the
// selected template.
extern bool ReopenTemplatePending;

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The creation steps: menus, tool buttons, help lists, display mode, then the
    // database open and the settings load. False when the database could not be
    // opened: its message has been shown and the program must end.
    bool FormCreate();
    // Stops the timer and takes the window's picture provider out of the print engine.
    void FormDestroy();

    // ---- Commands -------------------------------------------------------------------
    void SetCommandHandler(TMainCommand command, TMainCommandHandler handler);
    // Runs the command: an administrator command refuses users without the mark first;
    // an error inside it ends silently in the error sink.
    void RunCommand(TMainCommand command);

    void PNGButton12Click();  // 用户管理: the user list or the own password
    void PNGButton6Click();   // 历史纪录: the view choice, then the chosen browser
    void N26Click();          // 备份
    void N27Click();          // 还原
    void N7Click();           // 退出
    void N10Click();          // 帮助文档
    void N12Click();          // 网站
    void WebLink_1Click();    // 下载视频教程
    void WebLink_2Click();    // 手动下载模版
    void WebLink_BarCodeClick();

    // ---- Display modes --------------------------------------------------------------
    void N17Click();  // 超精简
    void N15Click();  // 精简
    void N16Click();  // 全功能

    // ---- Tool-button layout ---------------------------------------------------------
    void HideToolButtons();
    void PlaceToolButton(TCustomQuilButton* button);
    // The form's tool button of that name ("PNGButton1"); nullptr for another name.
    TCustomQuilButton* ToolButton(const QString& name) const;
    int ToolButtonX = 0;
    std::vector<TCustomQuilButton*> PlacedToolButtons;
    static int LeftPanelWidth() { return 260; }

    // ---- Help lists ------------------------------------------------------------------
    void BuildVideoList();
    void BuildDocumentList();

    // ---- Timer ----------------------------------------------------------------------
    void Timer1Timer();
    // The millisecond tick the offset save compares; tests put their own in.
    std::function<std::int64_t()> TickClock;

    // ---- USB indicator --------------------------------------------------------------
    // A device is marked when its product name, upper-cased, holds "199".
    static bool IsMarkedHidDevice(const QString& productName);
    // Shows the indicator for a marked device; it is never hidden again.
    void ShowUsbIcon(bool marked);
    // What each device event of a HID watcher reports.
    void HidDeviceEvent(const QString& productName);

    // ---- The silent error sink ------------------------------------------------------
    static void XApplicationEvents1Exception(const std::exception* error);

    void XMemo1Change();

    // ---- Hooks of the rooms that fill the frame -------------------------------------
    std::function<void()> OpenSelectedTemplate;                 // reopen the selected template
    std::function<void()> SaveOffsets;                          // cySpeedButton3Click: store the template's offsets
    std::function<QString(const QString& key)> ReadPrintCache;  // page pictures by key

    // ---- Offsets, paper and printer settings of the open template ---------------------
    void cySpeedButton3Click();  // 保存设置: offsets, unit and paper into the settings row
    void cySpeedButton6Click();  // 换算: pixels and millimetres on a chosen printer
    std::unique_ptr<TPrintSettingsCommands> PrintSettings;

    // ---- The template library and the open template -------------------------------
    // Fills the tree, opens the first template and builds the recent list.
    void LoadTemplateTree();
    std::unique_ptr<TTemplateOpener> Opener;
    std::unique_ptr<TTemplateLibrary> Library;
    // New, rename, delete, move and renumber on the tree, with their links and menus.
    std::unique_ptr<TTemplateCommands> TemplateCommands;
    // 修改设计模板 and the tree's 修改: the designer on the selected template.
    std::unique_ptr<TTemplateDesignEntry> DesignEntry;
    // The print run of the open template (打印 and the runs built on it).
    std::unique_ptr<TPrintRun> PrintRun;
    // 快速连续打印 over the bound rows or layout sheets.
    std::unique_ptr<TContinuousRun> ContinuousRun;
    // Preview, entry without printing and the sales print.
    std::unique_ptr<TEntryRuns> EntryRuns;
    // The bound data of the open template: its panel, grid and commands.
    std::unique_ptr<TBoundDataControls> BoundDataControls;

    // Asks the application to end (退出, and after a started backup or restore).
    std::function<void()> Terminate;

    QString PromoPage;

    // ---- Controls -------------------------------------------------------------------
    TXPanel* ToolsPanel;
    TXPanel* QuickPanel;
    TXSpeedButton* SpeedButton1;  // &P打印
    TXSpeedButton* SpeedButton2;  // &Q快速连续打印
    TXSpeedButton* SpeedButton3;  // hidden
    QWidget* XPanel1;
    TXPanel* LeftPanel;
    QToolBox* NavigationPane;
    TXPanel* XPanel9;  // the link row above the tree
    TMylinkEx* WebLink_1;
    TMylinkEx* WebLink_2;
    TMylinkEx* WebLink_3;
    TMylinkEx* WebLink_BarCode;
    QLabel* Web_imageQQ;
    TSearchEdit* SearchEdit;
    TXSpeedButton* SearchButton;
    QWidget* XBevel4;
    TXPageControl* JvPageControl2;
    TXTreeView* XTreeView1;
    QWidget* RecentPanel;
    QWidget* StatsPage;
    TXScrollBox* VideoPanel;
    TXMemo* XMemo1;
    TXPanel* RunPanel;
    TXPanel* XPanel4;
    TXPanel* XPanel6;
    TXPanel* XPanel11;
    QRadioButton* OffSetRd1;
    QRadioButton* OffSetRd2;
    QLineEdit* XEdit3;              // horizontal offset
    QLineEdit* XEdit4;              // vertical offset
    TXSpeedButton* cySpeedButton3;  // 保存偏移
    TXSpeedButton* cySpeedButton4;  // 打印布局
    TXSpeedButton* cySpeedButton5;  // 显示淘宝地址识别, hidden
    TXSpeedButton* cySpeedButton9;  // 合并重复的收件人, hidden
    TXSpeedButton* OffSetPtn_Left;
    TXSpeedButton* OffSetPtn_Right;
    TXSpeedButton* OffSetPtn_Top;
    TXSpeedButton* OffSetPtn_Bottom;
    TXSpeedButton* cySpeedButton6;   // 换算
    TXSpeedButton* cySpeedButton7;   // 调整打印偏移说明
    QCheckBox* CbRoatePrint;         // 旋转打印
    TXSpeedButton* Button1;          // 设置默认打印机
    TXSpeedButton* FontBtn;          // 批量设置字体
    TXSpeedButton* cySpeedButton13;  // +新建纸张
    TXSpeedButton* SpeedButton7;     // +新建纸张 on the quick panel
    QProgressBar* PageProgressBar;
    QAction* N47;  // 按模板大小创建纸张, on the tree's pop-up
    TXPanel* XPanel15;
    QCheckBox* AutoPrint;
    QCheckBox* NextRecordCheck;     // 打印后数据自动移向下一行
    TXScrollBox* RunPageArea;       // where the open template's page sits
    TXPageControl* JvPageControl1;  // 模板运行参数
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    TXPanel* DbPanel;
    TMylinkEx* MylinkEx1;
    TXPanel* PricePanel;
    TXStatusBar* XStatusBar2;
    QLabel* LblHint;
    TXImage* usbImage;
    TXSpeedButton* XSpeedButton1;
    TXSpeedButton* PrinterPropertiesButton;  // 打印机属性
    TXSpeedButton* TestBtn;

    QMenu* N4;   // 文件
    QMenu* N2;   // 打印
    QMenu* N22;  // 设置
    QMenu* N14;  // 视图
    QMenu* N25;  // 系统
    QMenu* N9;   // 帮助
    QAction* N29;
    QAction* N30;
    QAction* N31;
    QAction* N32;
    QAction* N5;
    QAction* N6;
    QAction* N7;
    QAction* PrintItem;      // 打印
    QAction* FastPrintItem;  // 快速连续打印
    QAction* N3;
    QAction* N28;
    QAction* NExce1;        // 数据库设置
    QAction* DictItem;      // 字典表设置
    QAction* SettingsItem;  // 设置中心
    QAction* N17;
    QAction* N15;
    QAction* N16;
    QAction* N26;
    QAction* N27;
    QAction* N41;
    QAction* N10;
    QAction* N12;
    QAction* N13;
    QAction* N34;  // a test menu, hidden
    QAction* N38;  // hidden
    QAction* N39;  // hidden
    QAction* N1;   // "关于 " + the caption, on the tool panel's context menu

    QTimer* Timer1;

    // The CSV dataset of the bound data.
    std::unique_ptr<TKIVOCsvDataSet> CsvDataSet;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool RunCreationSteps();
    void BuildLayout();
    void BuildMenus();
    void BuildToolButtons();
    void BuildPrintSettingsBar();
    void SetMenuCaptions();
    void ChoosePromoEntry(int dayOfMonth);
    void ApplyDisplayMode(int style, bool store);
    bool OpenDatabase();
    void StartOutsideTool(bool backup);
    int BuildHelpList(const QStringList& files, int firstTop, bool videos);

    std::vector<TCustomQuilButton*> toolButtons_;  // every tool button of the form
    std::array<TMainCommandHandler, static_cast<std::size_t>(TMainCommand::Count)> handlers_;
    std::int64_t lastOffsetCheck_ = 0;
    bool offsetChecked_ = false;
    bool destroyed_ = false;
};

// Top of the next help-link row in the video page; program-wide, 0 at start.
extern int HelpListTop;
