/*
 * Builds the program's main window and routes what the user does in it. The constructor creates
 * the widgets in code, then the objects that open, edit and print templates, and ties them
 * together with callbacks. FormCreate has to follow: it fills in captions, places the tool
 * buttons, opens the database and restores the stored display mode, and its false result means the
 * database could not be opened. Most menu items and buttons end in RunCommand, which checks the
 * administrator right and calls the handler registered for the command. Work that must wait, such
 * as reopening a template or saving typed offsets, is left in flags that a 100 ms timer picks up.
 */
#include "app/mainwindow/FrmMain.h"

#include "app/mainwindow/DatabaseTools.h"
#include "app/mainwindow/MainWebLinks.h"

#include "app/about/FrmAbout.h"
#include "app/bounddata/BoundDataControls.h"
#include "app/designentry/TemplateDesignEntry.h"
#include "app/dictpickers/DictPickers.h"
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateTreeItems.h"
#include "app/maintenance/TemplateCommands.h"
#include "app/printrun/ContinuousRun.h"
#include "app/printrun/EntryRuns.h"
#include "app/printrun/PrintRun.h"
#include "app/printrun/RepeatPrint.h"
#include "app/printsettings/PrintSettingsCommands.h"
#include "app/upgrade/GlobalSettings.h"
#include "records/dictionaries/FrmDicts.h"
#include "records/excel/ExcelRoute.h"
#include "records/packages/FrmExports.h"
#include "records/packages/FrmImports.h"
#include "records/settings/FrmConfig.h"
#include "records/sources/FrmDataBinds.h"
#include "records/users/FrmUseChgPwd.h"
#include "records/users/FrmUser.h"

#include "printing/browsers/FrmViewExt_BarCode.h"
#include "printing/browsers/FrmViewExt_Letter2.h"
#include "printing/dialogs/FrmViewType.h"
#include "printing/history/FrmHistoryView.h"

#include "elements/base/ElementHooks.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/edits/SearchEdit.h"
#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/controls/standard/XWin32.h"
#include "foundation/dataset/KIVOCsvDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/UrlOpener.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include <cstdlib>

// Set when the design entry asks for the template to be opened again and consumed by the next
// Timer1Timer tick, so the reopening happens outside the call that asked for it.
bool ReopenTemplatePending = false;
// Height in pixels taken by the help entries built so far. BuildVideoList leaves the height of the
// videos here and BuildDocumentList starts below it, so the two have to run in that order.
int HelpListTop = 0;

namespace {

// The tool buttons of the form. The first thirteen are placed at creation; the rest
// (goods, clients, suppliers, the area and price tables, the two statistics buttons
// of the page 查询统计) are hidden at start-up and nothing shows them again.
struct TToolButtonDef {
    // Becomes the object name, which is the key ToolButton searches by. The hiding list, the
    // command table and the creation steps refer to buttons by this text, so a renamed button has
    // to be renamed there too.
    const char* name;
    // Besides being shown, the caption sets the button's width, and its first character is drawn
    // in the picture.
    const char16_t* caption;
    QRgb colour;  // of the drawn picture
};

// The order here is only the order of creation. Where a button stands is decided by the order of
// the PlaceToolButton calls in RunCreationSteps.
constexpr TToolButtonDef kToolButtons[] = {
    {"PNGButton1", u"打印", 0x2f80ed},
    {"PNGButton2", u"快速连续打印", 0x27ae60},
    {"PNGButton43", u"操作日志", 0x8e44ad},
    {"PNGButton20", u"重复打印", 0x16a085},
    {"PNGButton3", u"修改设计模板", 0xe67e22},
    {"PNGButton6", u"历史纪录", 0x2c3e50},
    {"PNGButton5", u"导入模板", 0x2980b9},
    {"PNGButton4", u"导出模板", 0x2980b9},
    {"PNGButton16", u"数据库设置", 0x7f8c8d},
    {"PNGButton17", u"字典表设置", 0x7f8c8d},
    {"PNGButton11", u"设置中心", 0xc0392b},
    {"PNGButton12", u"用户管理", 0xd35400},
    {"PNGButton10", u"关于", 0x95a5a6},
    {"PNGButton7", u"", 0},
    {"PNGButton8", u"", 0},
    {"PNGButton9", u"", 0},
    {"PNGButton13", u"", 0},
    {"PNGButton18", u"", 0},
    {"PNGButton19", u"", 0},
    {"PNGButton22", u"", 0},
    {"PNGButton23", u"", 0},
    {"PNGButton24", u"", 0},
    {"PNGButton25", u"", 0},
    {"PNGButton26", u"", 0},
    {"PNGButton27", u"", 0},
    {"PNGButton28", u"", 0},
    {"PNGButton29", u"", 0},
};

// The buttons HideToolButtons hides, in its order.
constexpr const char* kHiddenAtStart[] = {
    "PNGButton1",  "PNGButton2",  "PNGButton3",  "PNGButton6",  "PNGButton5",  "PNGButton4",  "PNGButton16",
    "PNGButton17", "PNGButton11", "PNGButton10", "PNGButton12", "PNGButton7",  "PNGButton8",  "PNGButton9",
    "PNGButton13", "PNGButton18", "PNGButton19", "PNGButton20", "PNGButton22", "PNGButton23", "PNGButton24",
    "PNGButton25", "PNGButton26", "PNGButton27", "PNGButton28", "PNGButton29",
};

// Which command each placed button runs (PNGButton6 and PNGButton12 run the frame's
// own handlers). PNGButton24, on the statistics page, is hidden at start-up like every
// button of that page.
struct TButtonCommand {
    // Must match a name in kToolButtons, because the button is looked up by it when the click is
    // connected.
    const char* name;
    TMainCommand command;
};
constexpr TButtonCommand kButtonCommands[] = {
    {"PNGButton1", TMainCommand::Print},          {"PNGButton2", TMainCommand::FastPrint},
    {"PNGButton43", TMainCommand::OperationLog},  {"PNGButton20", TMainCommand::RepeatPrint},
    {"PNGButton3", TMainCommand::DesignTemplate}, {"PNGButton5", TMainCommand::ImportTemplate},
    {"PNGButton4", TMainCommand::ExportTemplate}, {"PNGButton16", TMainCommand::DataSources},
    {"PNGButton17", TMainCommand::Dictionaries},  {"PNGButton11", TMainCommand::SettingsCentre},
    {"PNGButton10", TMainCommand::About},         {"PNGButton24", TMainCommand::WaybillQuery},
};

// RunCommand refuses these to a user who is not an administrator. A new command that needs the
// right has only to be added here.
constexpr TMainCommand kAdministratorCommands[] = {TMainCommand::DataSources, TMainCommand::Dictionaries,
                                                   TMainCommand::SettingsCentre, TMainCommand::WaybillQuery};

// Creates the window, runs it modally and frees it.
template <class TForm>
TMainCommandHandler ModalForm() {
    // The returned handler keeps nothing between calls: the form is a local object, so each run
    // starts with a new one. Having the main window as parent does not lead to a double delete,
    // since a QObject destroyed first takes itself out of its parent's child list.
    return [](TFrmMain& w) {
        TForm form(&w);
        ExecModalDialog(form);
    };
}

// The tool-button picture: a rounded square in the button's colour with the first
// character of its caption.
QImage ToolPicture(const QString& caption, QRgb colour) { return SignPicture(36, 2, 7, 18, colour, caption.left(1)); }

// The small pictures of the help-list entries: a film frame for videos, a page for
// documents.
QImage HelpPicture(bool video) {
    // The sizes match the 20 x 20 and 16 x 16 places BuildHelpList gives the pictures.
    const int size = video ? 20 : 16;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size and a format has undefined pixels, so it must be cleared before
    // anything is painted on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (video) {
        p.setBrush(QColor(0x34, 0x49, 0x5e));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, 3, 18, 14), 3, 3);
        p.setBrush(Qt::white);
        // The play mark: a triangle pointing right, from x = 8 to its tip at (14, 10), the middle
        // of the frame, which spans y = 3 to 17.
        const QPointF play[3] = {{8, 6.5}, {8, 13.5}, {14, 10}};
        p.drawPolygon(play, 3);
    } else {
        p.setBrush(Qt::white);
        p.setPen(QColor(0x29, 0x80, 0xb9));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.drawLine(QPointF(5, 5.5), QPointF(11, 5.5));
        p.drawLine(QPointF(5, 8.5), QPointF(11, 8.5));
        p.drawLine(QPointF(5, 11.5), QPointF(9, 11.5));
    }
    return image;
}

// Runs a creation step whose errors are ignored.
template <typename F>
void GuardedStep(F&& step) {
    // The error is dropped without a log entry, so this suits steps the window can do without.
    // Only exceptions derived from std::exception are held back; others pass through.
    try {
        step();
    } catch (const std::exception&) {}
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// Looks the command up in kAdministratorCommands. It tells whether the right is needed, not
// whether the current user has it; RunCommand combines the two.
bool IsAdministratorCommand(TMainCommand command) {
    for (TMainCommand c : kAdministratorCommands)
        if (c == command) return true;
    return false;
}

// The order matters: BuildLayout creates the panels that BuildMenus and BuildToolButtons attach
// to, and Opener takes pointers to those widgets. Library, BoundDataControls, PrintSettings and
// the print runs follow, each built from objects made before it. Nothing here opens the database
// or fills the template tree.
TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMain"));
    // Gives milliseconds since the first call, which itself returns about 0, so only differences
    // between two readings mean something. Being a function member, it can be replaced by another
    // clock.
    TickClock = [] {
        static QElapsedTimer clock;
        if (!clock.isValid()) clock.start();
        return static_cast<std::int64_t>(clock.elapsed());
    };
    // Ending the program goes through this member as well, for the exit item and for backup and
    // restore alike.
    Terminate = [] { QCoreApplication::quit(); };
    BuildLayout();
    BuildMenus();
    BuildToolButtons();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // The timer may start before the rest is built, because its ticks arrive through the event
    // loop and that does not run until the constructor has returned control.
    Timer1->start();

    // The windows that exist; the others come with their rooms.
    SetCommandHandler(TMainCommand::SettingsCentre, [](TFrmMain& w) { ShowSettingsCentre(&w); });
    SetCommandHandler(TMainCommand::UserManager, [](TFrmMain& w) { ShowUserManager(&w); });
    SetCommandHandler(TMainCommand::Dictionaries, [](TFrmMain& w) { ShowDictionaries(&w); });
    SetCommandHandler(TMainCommand::DataSources, [](TFrmMain& w) { ShowDataSources(&w); });
    SetCommandHandler(TMainCommand::ChangePassword, [](TFrmMain& w) { ShowChangePassword(&w); });
    SetCommandHandler(TMainCommand::About, [](TFrmMain& w) { ShowAboutBox(&w); });
    SetCommandHandler(TMainCommand::PictureHistory, ModalForm<TFrmView>());
    SetCommandHandler(TMainCommand::RecordHistory, ModalForm<TFrmViewExt_BarCode>());
    SetCommandHandler(TMainCommand::WaybillQuery, ModalForm<TFrmViewExt_Letter2>());
    // The callback handed to the import empties the tree and reads it again, so that new templates
    // appear. Library does not exist yet at this point; that is fine because the handler looks it
    // up only when the command runs.
    SetCommandHandler(TMainCommand::ImportTemplate, [](TFrmMain& w) {
        ShowTemplateImport(&w, [&w] {
            w.Library->ClearTemplateTree();
            w.Library->LoadTemplateTree();
        });
    });
    SetCommandHandler(TMainCommand::ExportTemplate, [](TFrmMain& w) {
        // The low byte of Kind tells the sort of node, and only sort 2 hands its InnerID to the
        // export. With Kind 0x102 the masked value is 2 and the id is passed; with 0x103 it is 3
        // and the export gets an empty id, as it does when nothing is selected.
        const TRPItem* node = TreeItemRecord(w.XTreeView1->currentItem());
        ShowTemplateExport(&w, node && (node->Kind & 0xFF) == 2 ? node->InnerID : QString());
    });

    // These are plain pointers to widgets owned by the window's widget tree, so BuildLayout must
    // have run before they are copied here.
    TTemplateRunControls run;
    run.PageArea = RunPageArea;
    run.Memo = XMemo1;
    run.RunTabs = JvPageControl1;
    run.RunSettingsTab = TabSheet1;
    run.OffsetX = XEdit3;
    run.OffsetY = XEdit4;
    run.PixelUnit = OffSetRd1;
    run.MillimetreUnit = OffSetRd2;
    run.DbPanel = DbPanel;
    run.RunPanel = RunPanel;
    run.HiddenAfterOpen = {cySpeedButton9};
    Opener = std::make_unique<TTemplateOpener>(std::move(run));
    // The pickers live as long as the window, past the pages whose elements call them.
    auto* dictPickers = new TDictPickers(this, [this] { RunCommand(TMainCommand::Dictionaries); });
    Opener->ElementMade = [dictPickers](QWidget* element) { dictPickers->InstallOn(element); };
    Library = std::make_unique<TTemplateLibrary>(
        TTemplateLibraryControls{XTreeView1, RecentPanel, SearchEdit, SearchButton}, *Opener);
    // Timer1Timer calls this for both of its reopening flags, and tests it first because it is
    // empty until this line.
    OpenSelectedTemplate = [this] { Library->OpenSelectedTemplate(); };
    TBoundDataHost bound;
    // The bound data reads and writes the settings text kept in Opener through these two
    // callbacks, so there is one current text and no second copy to keep in step.
    bound.TemplateSettings = [this] { return Opener->CurrentTemplateSettings; };
    bound.SetTemplateSettings = [this](const QString& settings) { Opener->CurrentTemplateSettings = settings; };
    // Uses the same sort test as the export, but trims the id. The result is empty when no node is
    // selected or the node is of another sort, so an empty id means no template.
    bound.SelectedTemplateId = [this] {
        const TRPItem* node = TreeItemRecord(XTreeView1->currentItem());
        return node && (node->Kind & 0xFF) == 2 ? node->InnerID.trimmed() : QString();
    };
    BoundDataControls = std::make_unique<TBoundDataControls>(DbPanel, cySpeedButton9, XMemo1, std::move(bound));
    // Opener and the bound data need each other. Opener is built first, without these two
    // callbacks, and gets them once the panel exists.
    Opener->OpenBoundData = [this] { BoundDataControls->Panel().OpenBoundData(); };
    Opener->CloseBoundData = [this] { BoundDataControls->Panel().CloseBoundData(); };
    // Creates PrintSettings, which takes a reference to Opener and which the offset saving set up
    // on the following line forwards to.
    BuildPrintSettingsBar();
    SaveOffsets = [this] { cySpeedButton3Click(); };
    TemplateCommands = std::make_unique<TTemplateCommands>(*Library, *Opener, RunPageArea, this);
    // Puts the template commands under the page control in the library column. The cast gives null
    // if the parent's layout is not a box layout, and then the controls are not built.
    if (auto* column = qobject_cast<QBoxLayout*>(JvPageControl2->parentWidget()->layout()))
        column->addWidget(TemplateCommands->BuildControls(JvPageControl2->parentWidget()));
    SetCommandHandler(TMainCommand::NewCategory, [](TFrmMain& w) { w.TemplateCommands->MylinkEx8Click(); });
    SetCommandHandler(TMainCommand::NewTemplate, [](TFrmMain& w) { w.TemplateCommands->MylinkEx7Click(); });
    SetCommandHandler(TMainCommand::RenameTemplate, [](TFrmMain& w) { w.TemplateCommands->MylinkEx6Click(); });
    SetCommandHandler(TMainCommand::DeleteTemplate, [](TFrmMain& w) { w.TemplateCommands->MylinkEx5Click(); });
    DesignEntry = std::make_unique<TTemplateDesignEntry>(*Library, *Opener, this);
    // Only raises the flag. The template is opened again at the next timer tick, when control is
    // back in the event loop.
    DesignEntry->ReopenTemplate = [] { ReopenTemplatePending = true; };
    SetCommandHandler(TMainCommand::DesignTemplate, [](TFrmMain& w) { w.DesignEntry->AToolBarButton6Click(); });
    // Going through RunCommand gives the tree the same handler and the same error handling as the
    // tool button.
    Library->OpenDesigner = [this] { RunCommand(TMainCommand::DesignTemplate); };

    TPrintRunHost print;
    print.CurrentPage = [this] { return Opener->CurrentPage; };
    print.Owner = this;
    // Warnings of a print run land in the message memo, which unfolds itself at the first text
    // through XMemo1Change.
    print.Warn = [this](const QString& line) { XMemo1->appendPlainText(line); };
    print.BoundDataOpen = [this] { return BoundDataControls->Panel().OpenData() != nullptr; };
    print.MoveToNextRecord = [this] { BoundDataControls->Panel().MoveToNextRecord(); };
    print.NextRecordChecked = [this] { return NextRecordCheck->isChecked(); };
    print.MainFont = font();
    PrintRun = std::make_unique<TPrintRun>(std::move(print));
    SetCommandHandler(TMainCommand::Print, [](TFrmMain& w) { w.PrintRun->PNGButton1Click(); });
    TContinuousRunHost continuous;
    continuous.Owner = this;
    // The data is asked for at the time of use, because the user can open and close bound data
    // while the window lives. A null result stands for no open data, as the BoundDataOpen callback
    // above shows.
    continuous.BoundData = [this] { return BoundDataControls->Panel().OpenData(); };
    continuous.AutoPrintChecked = [this] { return AutoPrint->isChecked(); };
    // Builds the layout from the settings Opener holds at the moment of the call, so a run follows
    // the template open then and not the one open when the window was made.
    continuous.Layout = [this] {
        const TTemplateRunSettings& s = Opener->Settings;
        return TPrintLayout{s.UserPrintLayout, s.PrintXCount, s.PrintXWidth, s.PrintYCount, s.PrintYWidth};
    };
    ContinuousRun = std::make_unique<TContinuousRun>(*PrintRun, std::move(continuous));
    SetCommandHandler(TMainCommand::FastPrint, [](TFrmMain& w) { w.ContinuousRun->PNGButton2Click(); });
    TEntryRunsHost entry;
    entry.Owner = this;
    entry.BoundData = [this] { return BoundDataControls->Panel().OpenData(); };
    entry.AutoPrintChecked = [this] { return AutoPrint->isChecked(); };
    entry.NextRecordChecked = [this] { return NextRecordCheck->isChecked(); };
    EntryRuns = std::make_unique<TEntryRuns>(*PrintRun, std::move(entry));
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { EntryRuns->SalesPrint(); });
    // The repeat-print object is a temporary that lives until the end of the statement, so nothing
    // is kept in it from one run to the next. RepeatPrint and PrintLast share one method;
    // RepeatLast takes another.
    SetCommandHandler(TMainCommand::RepeatPrint, [](TFrmMain& w) { TRepeatPrint(&w).N3Click(); });
    SetCommandHandler(TMainCommand::PrintLast, [](TFrmMain& w) { TRepeatPrint(&w).N3Click(); });
    SetCommandHandler(TMainCommand::RepeatLast, [](TFrmMain& w) { TRepeatPrint(&w).RepeatLastPrint(0); });
    // The provider installed in RunCreationSteps reads page pictures through this member and gives
    // an empty string while it is unset.
    ReadPrintCache = [this](const QString& key) { return PrintRun->ReadPrintCache(key); };
}

void TFrmMain::LoadTemplateTree() { Library->LoadTemplateTree(); }

// FormDestroy runs before the members are freed, so the timer is stopped and the picture provider
// is gone before PrintRun, which it reads from, is destroyed. The child widgets go last, in the
// base class.
TFrmMain::~TFrmMain() { FormDestroy(); }

// Creates the widgets with their starting texts and sizes. Several values are provisional:
// RunCreationSteps changes the tool panel's height, moves the search box and hides a number of
// these controls. The widgets belong to their Qt parents, so they are not deleted by hand.
void TFrmMain::BuildLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    ToolsPanel = new TXPanel(central);
    ToolsPanel->setObjectName(QStringLiteral("ToolsPanel"));
    ToolsPanel->SetBevelOuter(TBevelCut::bvNone);
    ToolsPanel->setFixedHeight(86);
    column->addWidget(ToolsPanel);

    QuickPanel = new TXPanel(central);
    QuickPanel->setObjectName(QStringLiteral("QuickPanel"));
    QuickPanel->setFixedHeight(32);
    auto* quick = new QHBoxLayout(QuickPanel);
    quick->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 = new TXSpeedButton(QuickPanel);
    SpeedButton1->SetCaption(QStringLiteral("&P打印"));
    SpeedButton1->setToolTip(QStringLiteral("打印(允许选择打印机)"));
    SpeedButton2 = new TXSpeedButton(QuickPanel);
    SpeedButton2->SetCaption(QStringLiteral("&Q快速连续打印"));
    SpeedButton2->setToolTip(QStringLiteral("打印(使用默认打印机打印)"));
    SpeedButton3 = new TXSpeedButton(QuickPanel);
    quick->addWidget(SpeedButton1);
    quick->addWidget(SpeedButton2);
    quick->addWidget(SpeedButton3);
    quick->addStretch();
    // The panel is created hidden and ApplyDisplayMode decides later, so a start without a stored
    // mode shows the tool panel alone.
    QuickPanel->hide();  // shown by the two compact modes only
    column->addWidget(QuickPanel);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { RunCommand(TMainCommand::Print); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { RunCommand(TMainCommand::FastPrint); });

    XPanel1 = new QWidget(central);
    auto* client = new QHBoxLayout(XPanel1);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(2);
    // The stretch of 1 gives this row all the height the two fixed panels above leave over.
    column->addWidget(XPanel1, 1);

    // ---- left: the navigation pane and the message memo
    LeftPanel = new TXPanel(XPanel1);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->SetBevelOuter(TBevelCut::bvNone);
    LeftPanel->setFixedWidth(LeftPanelWidth());
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    NavigationPane = new QToolBox(LeftPanel);
    left->addWidget(NavigationPane, 1);

    auto* library = new QWidget;
    auto* libraryColumn = new QVBoxLayout(library);
    libraryColumn->setContentsMargins(0, 0, 0, 0);
    XPanel9 = new TXPanel(library);
    XPanel9->SetBevelOuter(TBevelCut::bvNone);
    XPanel9->setFixedHeight(56);
    WebLink_BarCode = new TMylinkEx(XPanel9);
    WebLink_BarCode->setGeometry(6, 4, 240, 18);
    WebLink_BarCode->SetLeavecolor(Qt::blue);
    WebLink_BarCode->SetFontColor(Qt::blue);
    WebLink_3 = new TMylinkEx(XPanel9);
    Web_imageQQ = new QLabel(XPanel9);
    SearchEdit = new TSearchEdit(XPanel9);
    SearchEdit->SetHintString(QStringLiteral("搜索模板"));
    SearchEdit->setGeometry(4, 0, 200, 24);
    SearchButton = new TXSpeedButton(XPanel9);
    SearchButton->SetCaption(QStringLiteral("搜索"));
    SearchButton->setGeometry(208, 0, 46, 24);
    XBevel4 = new QWidget(XPanel9);
    libraryColumn->addWidget(XPanel9);
    JvPageControl2 = new TXPageControl(library);
    XTreeView1 = new TXTreeView;
    XTreeView1->setHeaderHidden(true);
    JvPageControl2->addTab(XTreeView1, QStringLiteral("模板列表"));
    RecentPanel = new QWidget;
    JvPageControl2->addTab(RecentPanel, QStringLiteral("最近使用的模板"));
    libraryColumn->addWidget(JvPageControl2, 1);
    NavigationPane->addItem(library, QStringLiteral("模板列表"));

    StatsPage = new QWidget;
    NavigationPane->addItem(StatsPage, QStringLiteral("查询统计"));

    VideoPanel = new TXScrollBox;
    VideoPanel->setObjectName(QStringLiteral("VideoPanel"));
    auto* videoContent = new QWidget;
    VideoPanel->setWidget(videoContent);
    WebLink_1 = new TMylinkEx(videoContent);
    WebLink_1->SetCaption(QStringLiteral("下载视频教程"));
    WebLink_1->setGeometry(25, 4, 110, 18);
    WebLink_2 = new TMylinkEx(videoContent);
    WebLink_2->SetCaption(QStringLiteral("手动下载模版"));
    WebLink_2->setGeometry(140, 4, 110, 18);
    for (TMylinkEx* link : {WebLink_1, WebLink_2}) {
        link->SetLeavecolor(Qt::blue);
        link->SetFontColor(Qt::blue);
    }
    NavigationPane->addItem(VideoPanel, QStringLiteral("视频教程"));
    connect(WebLink_1, &TMylinkEx::clicked, this, [this] { WebLink_1Click(); });
    connect(WebLink_2, &TMylinkEx::clicked, this, [this] { WebLink_2Click(); });
    connect(WebLink_BarCode, &TMylinkEx::clicked, this, [this] { WebLink_BarCodeClick(); });

    XMemo1 = new TXMemo(LeftPanel);
    // The memo starts folded to one pixel without a scroll bar, so an empty one takes no room.
    // XMemo1Change opens it when the first text arrives.
    XMemo1->setFixedHeight(1);
    XMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(XMemo1);
    connect(XMemo1, &QPlainTextEdit::textChanged, this, [this] { XMemo1Change(); });
    client->addWidget(LeftPanel);

    // ---- main area: offsets, the run-time page, the bound data
    auto* mainArea = new QWidget(XPanel1);
    auto* mainColumn = new QVBoxLayout(mainArea);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->setSpacing(2);
    RunPanel = new TXPanel(mainArea);
    RunPanel->SetBevelOuter(TBevelCut::bvNone);
    auto* runColumn = new QVBoxLayout(RunPanel);
    runColumn->setContentsMargins(0, 0, 0, 0);
    runColumn->setSpacing(0);
    XPanel4 = new TXPanel(RunPanel);
    XPanel4->setFixedHeight(38);
    auto* offsetRow = new QHBoxLayout(XPanel4);
    offsetRow->setContentsMargins(0, 0, 4, 0);
    XPanel6 = new TXPanel(XPanel4);
    XPanel6->SetBevelOuter(TBevelCut::bvNone);
    XPanel6->setFixedWidth(8);
    offsetRow->addWidget(XPanel6);
    XPanel11 = new TXPanel(XPanel4);
    XPanel11->SetBevelOuter(TBevelCut::bvNone);
    auto* offsets = new QHBoxLayout(XPanel11);
    offsets->setContentsMargins(0, 2, 0, 2);
    offsets->addWidget(new QLabel(QStringLiteral("打印偏移:"), XPanel11));
    OffSetRd1 = new QRadioButton(QStringLiteral("像素(更精确)"), XPanel11);
    OffSetRd2 = new QRadioButton(QStringLiteral("毫米"), XPanel11);
    // The two unit buttons exclude each other because they share the parent XPanel11. One is
    // checked here so that a unit is selected from the start.
    OffSetRd1->setChecked(true);
    offsets->addWidget(OffSetRd1);
    offsets->addWidget(OffSetRd2);
    offsets->addWidget(new QLabel(QStringLiteral("水平"), XPanel11));
    XEdit3 = new QLineEdit(QStringLiteral("0"), XPanel11);
    XEdit3->setFixedWidth(50);
    offsets->addWidget(XEdit3);
    offsets->addWidget(new QLabel(QStringLiteral("垂直"), XPanel11));
    XEdit4 = new QLineEdit(QStringLiteral("0"), XPanel11);
    XEdit4->setFixedWidth(50);
    offsets->addWidget(XEdit4);
    cySpeedButton3 = new TXSpeedButton(XPanel11);
    cySpeedButton3->SetCaption(QStringLiteral("保存偏移"));
    offsets->addWidget(cySpeedButton3);
    cySpeedButton4 = new TXSpeedButton(XPanel11);
    cySpeedButton4->SetCaption(QStringLiteral("打印布局"));
    cySpeedButton4->hide();
    offsets->addWidget(cySpeedButton4);
    AutoPrint = new QCheckBox(QStringLiteral("自动连续快速打印"), XPanel11);
    offsets->addWidget(AutoPrint);
    NextRecordCheck = new QCheckBox(QStringLiteral("打印后数据自动移向下一行"), XPanel11);
    offsets->addWidget(NextRecordCheck);
    // A continuous run without the next row would print one row over and over.
    connect(AutoPrint, &QCheckBox::toggled, this, [this](bool on) {
        // This works in one direction: clearing AutoPrint leaves the other box ticked, and the
        // user may still untick it alone.
        if (on) NextRecordCheck->setChecked(true);
    });
    XPanel15 = new TXPanel(XPanel11);
    XPanel15->SetBevelOuter(TBevelCut::bvNone);
    auto* extra = new QHBoxLayout(XPanel15);
    extra->setContentsMargins(0, 0, 0, 0);
    cySpeedButton5 = new TXSpeedButton(XPanel15);
    cySpeedButton5->SetCaption(QStringLiteral("显示淘宝地址识别"));
    cySpeedButton9 = new TXSpeedButton(XPanel15);
    cySpeedButton9->SetCaption(QStringLiteral("合并重复的收件人"));
    extra->addWidget(cySpeedButton5);
    extra->addWidget(cySpeedButton9);
    offsets->addWidget(XPanel15);
    offsets->addStretch();
    offsetRow->addWidget(XPanel11, 1);
    runColumn->addWidget(XPanel4);
    // Uses textEdited, which Qt sends for typing but not for setText. Offsets filled in by the
    // program therefore do not start a save; only the user's own edits do.
    connect(XEdit3, &QLineEdit::textEdited, this, [] { OffsetsEdited = true; });
    connect(XEdit4, &QLineEdit::textEdited, this, [] { OffsetsEdited = true; });
    connect(cySpeedButton3, &QToolButton::clicked, this, [this] {
        // Tested because the connection is made before the constructor assigns SaveOffsets.
        if (SaveOffsets) SaveOffsets();
    });

    auto* runRow = new QHBoxLayout;
    runRow->setContentsMargins(0, 0, 0, 0);
    RunPageArea = new TXScrollBox(RunPanel);
    RunPageArea->setObjectName(QStringLiteral("RunPageArea"));
    runRow->addWidget(RunPageArea, 1);
    JvPageControl1 = new TXPageControl(RunPanel);
    JvPageControl1->setFixedWidth(220);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    JvPageControl1->addTab(TabSheet1, QStringLiteral("模板运行参数"));
    JvPageControl1->addTab(TabSheet2, QStringLiteral("帮助"));
    runRow->addWidget(JvPageControl1);
    runColumn->addLayout(runRow, 1);
    // The run page and the data panel share the spare height 3 to 2: of 500 pixels, about 300 go
    // to the page and 200 to the data, which never gets less than its minimum of 120.
    mainColumn->addWidget(RunPanel, 3);

    DbPanel = new TXPanel(mainArea);
    DbPanel->setObjectName(QStringLiteral("DbPanel"));
    DbPanel->setMinimumHeight(120);
    MylinkEx1 = new TMylinkEx(DbPanel);
    MylinkEx1->setGeometry(6, 4, 200, 18);
    mainColumn->addWidget(DbPanel, 2);

    PricePanel = new TXPanel(mainArea);
    mainColumn->addWidget(PricePanel);
    client->addWidget(mainArea, 1);

    // ---- status bar
    XStatusBar2 = new TXStatusBar(this);
    setStatusBar(XStatusBar2);
    for (int width : {100, 420, 800}) XStatusBar2->AddPanel(width);
    LblHint = new QLabel(XStatusBar2);
    XStatusBar2->addWidget(LblHint);
    usbImage = new TXImage(XStatusBar2);
    usbImage->setFixedSize(16, 16);
    // Hidden until ShowUsbIcon reports a marked device.
    usbImage->hide();
    XStatusBar2->addPermanentWidget(usbImage);
    XSpeedButton1 = new TXSpeedButton(XStatusBar2);
    XStatusBar2->addPermanentWidget(XSpeedButton1);
    PrinterPropertiesButton = new TXSpeedButton(XStatusBar2);
    PrinterPropertiesButton->SetCaption(QStringLiteral("打印机属性"));
    XStatusBar2->addPermanentWidget(PrinterPropertiesButton);

    TestBtn = new TXSpeedButton(ToolsPanel);
    TestBtn->SetCaption(QStringLiteral("Test"));
}

// Menus and items created here with an empty text get it from SetMenuCaptions. The objects have to
// exist before that method runs, since it sets the texts through the stored pointers.
void TFrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Adds one item and connects its action. The callable is captured by copy because the
    // parameter is gone once this helper returns. Exceptions are caught here, since Qt does not
    // support letting them pass through its event loop.
    auto item = [this](QMenu* menu, const QString& caption, auto&& run) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, [this, run] {
            try {
                run();
            } catch (const std::exception& e) {
                XApplicationEvents1Exception(&e);
            }
        });
        return action;
    };
    // Turns a command into the callable that item expects, so menu items and tool buttons share
    // RunCommand and its rights check.
    auto command = [this](TMainCommand c) { return [this, c] { RunCommand(c); }; };

    N4 = bar->addMenu(QString());
    N29 = item(N4, QString(), command(TMainCommand::NewCategory));
    N30 = item(N4, QString(), command(TMainCommand::NewTemplate));
    N31 = item(N4, QString(), command(TMainCommand::RenameTemplate));
    N32 = item(N4, QString(), command(TMainCommand::DeleteTemplate));
    N4->addSeparator();
    N5 = item(N4, QString(), command(TMainCommand::ImportTemplate));
    N6 = item(N4, QString(), command(TMainCommand::ExportTemplate));
    N4->addSeparator();
    N34 = item(N4, QStringLiteral("测试"), [] {});
    N34->setVisible(false);
    N7 = item(N4, QString(), [this] { N7Click(); });

    N2 = bar->addMenu(QString());
    PrintItem = item(N2, QStringLiteral("打印"), command(TMainCommand::Print));
    FastPrintItem = item(N2, QStringLiteral("快速连续打印"), command(TMainCommand::FastPrint));
    N3 = item(N2, QStringLiteral("打印上一次的内容(使用默认打印机)"), command(TMainCommand::PrintLast));
    N28 = item(N2, QStringLiteral("重复打印上一次内容(使用默认打印机)"), command(TMainCommand::RepeatLast));

    N22 = bar->addMenu(QString());
    NExce1 = item(N22, QStringLiteral("外部数据库"), command(TMainCommand::DataSources));
    DictItem = item(N22, QStringLiteral("字典表设置"), command(TMainCommand::Dictionaries));
    SettingsItem = item(N22, QStringLiteral("设置中心"), command(TMainCommand::SettingsCentre));
    N38 = item(N22, QString(), [] {});
    N38->setVisible(false);
    N39 = item(N22, QString(), [] {});
    N39->setVisible(false);

    N14 = bar->addMenu(QString());
    N17 = item(N14, QStringLiteral("超精简"), [this] { N17Click(); });
    N15 = item(N14, QStringLiteral("精简"), [this] { N15Click(); });
    N16 = item(N14, QStringLiteral("全功能"), [this] { N16Click(); });

    N25 = bar->addMenu(QString());
    N26 = item(N25, QStringLiteral("备份"), [this] { N26Click(); });
    N27 = item(N25, QStringLiteral("还原"), [this] { N27Click(); });
    N41 = item(N25, QStringLiteral("批量压缩模板"), command(TMainCommand::CompressTemplates));

    N9 = bar->addMenu(QString());
    N10 = item(N9, QString(), [this] { N10Click(); });
    N12 = item(N9, QString(), [this] { N12Click(); });
    N13 = item(N9, QString(), command(TMainCommand::About));

    // There is no system menu of the window here; its extra item sits on the tool
    // panel's context menu.
    N1 = new QAction(this);
    connect(N1, &QAction::triggered, this, [this] { RunCommand(TMainCommand::About); });
    // With this policy Qt builds the context menu from the actions added to the panel, so no menu
    // object is needed for the one entry.
    ToolsPanel->setContextMenuPolicy(Qt::ActionsContextMenu);
    ToolsPanel->addAction(N1);
}

// Makes the buttons from the table without a layout: they stay where they are until
// PlaceToolButton moves them. The clicks are connected in a second pass, since ToolButton can find
// a button only after it has been added to toolButtons_.
void TFrmMain::BuildToolButtons() {
    for (const TToolButtonDef& def : kToolButtons) {
        auto* button = new TCustomQuilButton(ToolsPanel);
        button->setObjectName(QLatin1StringView(def.name));
        const QString caption = QString::fromUtf16(def.caption);
        button->SetCaption(caption);
        // A colour of 0 marks a button without a picture; the entries with an empty caption use
        // it.
        if (def.colour) button->SetImageNormal(ToolPicture(caption, def.colour));
        // The width is the text plus 14 pixels, but at least 64. A caption 40 pixels wide would
        // give 54 and gets 64; one of 84 pixels gives 98.
        const int textWidth = button->fontMetrics().horizontalAdvance(caption) + 14;
        button->setFixedSize(std::max(64, textWidth), 72);
        toolButtons_.push_back(button);
    }
    for (const TButtonCommand& bc : kButtonCommands) {
        const TMainCommand command = bc.command;
        connect(ToolButton(QLatin1StringView(bc.name)), &TCustomQuilButton::clicked, this,
                [this, command] { RunCommand(command); });
    }
    // PNGButton6 and PNGButton12 call methods of the window and not a fixed command, so they need
    // a catch of their own for errors raised before RunCommand is reached.
    auto guarded = [this](void (TFrmMain::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& e) {
                XApplicationEvents1Exception(&e);
            }
        };
    };
    connect(ToolButton(QStringLiteral("PNGButton6")), &TCustomQuilButton::clicked, this,
            guarded(&TFrmMain::PNGButton6Click));
    connect(ToolButton(QStringLiteral("PNGButton12")), &TCustomQuilButton::clicked, this,
            guarded(&TFrmMain::PNGButton12Click));
}

// Searches by object name and returns null for an unknown name. HideToolButtons and
// PlaceToolButton accept that; the other callers rely on the name being in kToolButtons.
TCustomQuilButton* TFrmMain::ToolButton(const QString& name) const {
    for (TCustomQuilButton* b : toolButtons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

void TFrmMain::SetMenuCaptions() {
    const std::pair<QMenu*, const char16_t*> menus[] = {
        {N4, u"文件"}, {N2, u"打印"}, {N22, u"设置"}, {N14, u"视图"}, {N25, u"系统"}, {N9, u"帮助"},
    };
    for (const auto& [menu, caption] : menus) menu->setTitle(QString::fromUtf16(caption));
    const std::pair<QAction*, const char16_t*> items[] = {
        {N29, u"新建类别  "}, {N30, u"新建模版    "}, {N31, u"重命名        "}, {N32, u"删除模板  "},
        {N5, u"导入模板  "},  {N6, u"导出模板  "},    {N7, u"退出  "},          {N10, u"帮助文档"},
        {N12, u"网站"},       {N13, u"关于"},
    };
    for (const auto& [action, caption] : items) action->setText(QString::fromUtf16(caption));
}

// Call it once after the constructor. False comes only from a database that could not be opened,
// and the window should then not be used. An exception from another step is logged and still gives
// true, with the steps after it left out.
bool TFrmMain::FormCreate() {
    // An error in a step that is not guarded ends the creation there; the window is
    // still used, without the rest.
    try {
        return RunCreationSteps();
    } catch (const std::exception& e) {
        XApplicationEvents1Exception(&e);
        return true;
    }
}

bool TFrmMain::RunCreationSteps() {
    // 1-2
    ToolsPanel->setFixedHeight(80);
    // Empties the link of the data panel, which has no text until something sets one.
    MylinkEx1->SetCaption(QString());
    SetMenuCaptions();
    // 5-8
    TestBtn->hide();
    // PlaceToolButton passes over buttons already in this list, so it has to be empty before the
    // placing starts.
    PlacedToolButtons.clear();
    // Sets the width the window returns to when the user leaves the maximized state that is set
    // two steps below; the height is kept.
    GuardedStep([this] { resize(1020, height()); });
    GuardedStep([this] { CsvDataSet = NewCsvDataSet(); });
    setWindowState(windowState() | Qt::WindowMaximized);
    // 9: the promotional link of the day
    PromoPage = PromoEntry(0).Address;
    // Entry 0 is the fallback: ChoosePromoEntry leaves address and caption as they are when it
    // finds no entry for the day.
    WebLink_BarCode->SetCaption(PromoEntry(0).Caption);
    ChoosePromoEntry(QDate::currentDate().day());
    // 10
    GuardedStep([] { ChooseExcelRoute(); });
    // 11: the tool buttons in their order
    HideToolButtons();
    // The order of the names is the order from left to right, because PlaceToolButton puts each
    // button after the one before it.
    for (const char* name : {"PNGButton1", "PNGButton2", "PNGButton43", "PNGButton20", "PNGButton3", "PNGButton6",
                             "PNGButton5", "PNGButton4"})
        PlaceToolButton(ToolButton(QLatin1StringView(name)));
    TCustomQuilButton* dataSources = ToolButton(QStringLiteral("PNGButton16"));
    dataSources->SetCaption(QStringLiteral("数据库设置"));
    // The width must be set before the button is placed, since the position of the next button is
    // worked out from it. A later change would leave a gap or an overlap.
    dataSources->setFixedWidth(60);
    PlaceToolButton(dataSources);
    PlaceToolButton(ToolButton(QStringLiteral("PNGButton17")));
    PlaceToolButton(ToolButton(QStringLiteral("PNGButton11")));
    // 12-16
    JvPageControl1->setCurrentIndex(0);
    JvPageControl1->setTabVisible(JvPageControl1->indexOf(TabSheet2), false);
    // The videos come first because the documents are placed below them by means of HelpListTop.
    // The two steps are guarded separately, so a failure in one list does not prevent the other.
    GuardedStep([this] { BuildVideoList(); });
    GuardedStep([this] { BuildDocumentList(); });
    DbPanel->SetCaption(QStringLiteral("未打开Excel"));
    XSpeedButton1->hide();
    // This also ticks NextRecordCheck through the connection made in BuildLayout, so both boxes
    // are on at the start.
    AutoPrint->setChecked(true);
    // Moves the search box under the link that shares this panel: 56 - 24 - 5 = 27, while the link
    // ends at 22. The button takes the same y on the next line, so the box has to be moved first.
    SearchEdit->move(SearchEdit->x(), XPanel9->height() - SearchEdit->height() - 5);
    SearchButton->move(SearchButton->x(), SearchEdit->y());
    XBevel4->hide();
    // 17-20: captions
    const QString caption = AppTitle + QStringLiteral(" 标准版");
    setWindowTitle(caption);
    N1->setText(QStringLiteral("关于 ") + caption);
    NExce1->setText(QStringLiteral("数据库设置"));
    dataSources->setToolTip(QStringLiteral("设置关联的外部数据库"));
    cySpeedButton4->show();
    // These two come after the settings buttons, which makes them the last ones on the right.
    PlaceToolButton(ToolButton(QStringLiteral("PNGButton12")));
    PlaceToolButton(ToolButton(QStringLiteral("PNGButton10")));
    if (AppBuildNumber > 0)
        setWindowTitle(windowTitle() +
                       QStringLiteral("  Ver: %1.%2%3 ").arg(AppMajorVersion).arg(AppMinorVersion).arg(AppBuildNumber));
    else
        setWindowTitle(windowTitle() + QStringLiteral("  Ver: %1.%2 ").arg(AppMajorVersion).arg(AppMinorVersion));

    // 22-23: the database, its settings and the schema upgrade
    if (!OpenDatabase()) return false;
    // Reached only with the database open. An exception from here is caught in FormCreate, which
    // then leaves out the steps below but keeps the window.
    LoadGlobalSettings();

    // 25: the print engine asks this window for cached page pictures
    CachedImageProvider = [this](const QString& key) { return ReadPrintCache ? ReadPrintCache(key) : QString(); };

    // 29-32
    cySpeedButton5->hide();
    XPanel4->setFixedHeight(38);
    XPanel15->show();
    // The value 1 shows the side pages and the help list. With another value, or none, the side
    // pages follow the help tab, which was switched off above, so they are hidden as a whole.
    if (GetConfigIni().ReadInteger(QStringLiteral("Help"), QStringLiteral("HelpList"), 0) == 1) {
        JvPageControl1->show();
        VideoPanel->show();
    } else {
        const bool helpTab = JvPageControl1->isTabVisible(JvPageControl1->indexOf(TabSheet2));
        JvPageControl1->setVisible(helpTab);
    }
    cySpeedButton9->hide();
    N34->setVisible(false);
    N38->setVisible(false);
    N39->setVisible(false);
    WebLink_3->hide();
    Web_imageQQ->hide();
    SpeedButton3->hide();
    NavigationPane->setCurrentIndex(0);
    // 33-36: the stored display mode; the left panel is widened afterwards
    const int style = GetConfigIni().ReadInteger(QStringLiteral("Ui"), QStringLiteral("Style"), -1);
    // The range check protects ApplyDisplayMode, which uses the number as an array index. The
    // default of -1 means that no mode has been stored, and the window then keeps the layout it
    // was built with.
    if (style >= 1 && style <= 3) ApplyDisplayMode(style, true);
    JvPageControl2->setCurrentIndex(0);
    // At the start this overrides the width the mode has just set. With mode 1 stored, the panel
    // goes from 1 pixel back to LeftPanelWidth(); choosing mode 1 from the menu later leaves it at
    // 1.
    LeftPanel->setFixedWidth(LeftPanelWidth());
    // The arrows exist by now because the constructor ran BuildPrintSettingsBar. The unit is added
    // as a second line under the hints given there.
    for (TXSpeedButton* arrow : {OffSetPtn_Bottom, OffSetPtn_Top, OffSetPtn_Right, OffSetPtn_Left})
        arrow->setToolTip(arrow->toolTip() + QStringLiteral("\r\n") + QStringLiteral("单位:毫米"));
    PricePanel->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

// Turns a Firebird error into a message and a false result, on which FormCreate gives up. Other
// exceptions are not handled here and go on to FormCreate.
bool TFrmMain::OpenDatabase() {
    try {
        OpenFireBirdDb(QStringLiteral("db\\KIVO_DATA3.FDB"));
        return true;
    } catch (const EFireBirdError& e) {
        const QString message =
            QStringLiteral("连接数据库失败! \r\n程序无法启动...\r\n错误信息:") + QString::fromUtf8(e.what());
        // The path is worked out only to tell two cases apart: when the file exists the message
        // shows the database error alone, otherwise the missing path is added to it. The log gets
        // the plain message in both cases, before any box opens.
        const QString file = ProgramPath(QStringLiteral("db\\KIVO_DATA3.FDB"));
        WriteErrorLog(message);
        if (QFileInfo::exists(file))
            AppMessageBox(this, message, QStringLiteral("错误"), MB_ICONERROR);
        else
            ShowErrorBox(message + QStringLiteral("\r\n缺少文件:") + file, true, true);
        return false;
    }
}

// May be called more than once: the destructor calls it too, and the flag makes later calls return
// at once.
void TFrmMain::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Timer1->stop();
    // The provider is a lambda holding a pointer to this window, so it must be removed before the
    // window goes, or a later request for a picture would use a dead object.
    CachedImageProvider = nullptr;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    // Closing always ends the program, without a question.
    event->accept();
    QMainWindow::closeEvent(event);
}

// ---- Commands ---------------------------------------------------------------------------

void TFrmMain::SetCommandHandler(TMainCommand command, TMainCommandHandler handler) {
    // The value of the command is the index into handlers_. Registering a command again replaces
    // its earlier handler, and an empty handler switches it off.
    handlers_[static_cast<std::size_t>(command)] = std::move(handler);
}

void TFrmMain::RunCommand(TMainCommand command) {
    try {
        // The check stands here and not in the separate menu items and buttons, so the ways of
        // starting a command that lead through this method share one rule. A refused user gets a
        // message and the handler is not called.
        if (IsAdministratorCommand(command) && !IsAdminUser) {
            AppMessageBox(this, QStringLiteral("需要管理员权限,请使用管理员用户登陆"), QStringLiteral("无法操作"),
                          MB_ICONWARNING);
            return;
        }
        const TMainCommandHandler& handler = handlers_[static_cast<std::size_t>(command)];
        // A command without a handler is passed over without a message.
        if (handler) handler(*this);
    } catch (const std::exception& e) {
        XApplicationEvents1Exception(&e);
    }
}

void TFrmMain::PNGButton12Click() {
    // One button serves both sorts of user: administrators get the user management, others the
    // change of their own password, so nobody meets the refusal message here.
    RunCommand(IsAdminUser ? TMainCommand::UserManager : TMainCommand::ChangePassword);
}

void TFrmMain::PNGButton6Click() {
    TFrmViewType choice(this);
    ExecModalDialog(choice);
    // The radio button is read after the dialog has closed. That works because the dialog is a
    // local object and lives until the end of this method, also while the chosen history window is
    // open.
    RunCommand(choice.XRadioButton1->isChecked() ? TMainCommand::PictureHistory : TMainCommand::RecordHistory);
}

void TFrmMain::N26Click() { StartOutsideTool(true); }
void TFrmMain::N27Click() { StartOutsideTool(false); }

// Prepares a backup (true) or a restore (false) and ends the program; the tool itself is not
// started here. Each early return leaves the program running and nothing pending, whether the tool
// is missing, the user declines, no file is chosen or the command cannot be built.
void TFrmMain::StartOutsideTool(bool backup) {
    QString error;
    // The tool must exist before the user is asked to close the program for it.
    if (GbakProgram().isEmpty()) {
        ShowErrorBox(backup ? QStringLiteral("找不到备份工具 gbak，请先安装 Firebird 的命令行工具。")
                            : QStringLiteral("找不到还原工具 gbak，请先安装 Firebird 的命令行工具。"));
        return;
    }
    const QString question = backup ? QStringLiteral("备份前要关闭程序。\r\n选择[是]关闭程序并执行备份")
                                    : QStringLiteral("还原前要关闭程序。\r\n选择[是]关闭程序并执行还原");
    if (AppMessageBox(this, question, QStringLiteral("提示"), MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
    std::optional<TOutsideToolRun> run;
    if (backup) {
        // The stamp has fields of fixed width and a 24-hour clock, so the names of backups sort in
        // order of time: 9:05:03 in the morning ends in _090503 and comes before _140000 of the
        // same day.
        run = BackupCommand(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")), error);
    } else {
        TFileDialogOptions options;
        options.Caption = QStringLiteral("选择要还原的备份文件");
        options.Filter = QStringLiteral("数据库备份|*.fbk|所有文件|*.*");
        options.InitialDir = BackupFolder();
        // The file is asked for after the confirmation and before anything is recorded, so
        // cancelling the dialog has no effect on the program or the database.
        const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
        if (!chosen.Ok) return;
        run = RestoreCommand(chosen.FileName(), error);
    }
    // An empty result means the command could not be prepared, and error then holds the reason
    // shown to the user.
    if (!run) {
        ShowErrorBox(error);
        return;
    }
    // Recorded before the program is told to end, because the pending run is what the end of the
    // process looks for. By then the database is no longer held open.
    SetPendingOutsideTool(*run);
    Terminate();
}

void TFrmMain::N7Click() { Terminate(); }

void TFrmMain::N10Click() { OpenLinkAddress(QStringLiteral("help\\help.chm")); }
void TFrmMain::N12Click() { OpenLinkAddress(FillWebAddress(WebSiteAddress(), false)); }
void TFrmMain::WebLink_1Click() { OpenLinkAddress(FillWebAddress(VideoPageAddress(), true)); }
void TFrmMain::WebLink_2Click() { OpenLinkAddress(FillWebAddress(TemplatePageAddress(), true)); }
// Reads PromoPage at the click, so it opens the address ChoosePromoEntry set last.
void TFrmMain::WebLink_BarCodeClick() { OpenLinkAddress(FillWebAddress(PromoPage, true)); }

void TFrmMain::ChoosePromoEntry(int dayOfMonth) {
    const int index = PromoEntryForDay(dayOfMonth);
    // A negative index means there is no entry for that day, and the link keeps what it had.
    if (index < 0) return;
    const TPromoEntry entry = PromoEntry(index);
    PromoPage = entry.Address;
    WebLink_BarCode->SetCaption(entry.Caption);
    WebLink_BarCode->setToolTip(entry.Caption);
}

// ---- Display modes -------------------------------------------------------------------------

void TFrmMain::N17Click() { ApplyDisplayMode(1, true); }
void TFrmMain::N15Click() { ApplyDisplayMode(2, true); }
void TFrmMain::N16Click() { ApplyDisplayMode(3, true); }

// Applies one of the modes 1 to 3; the caller must keep to that range, because nothing here checks
// it. With store set, the number is written to the settings, where RunCreationSteps finds it at
// the next start.
void TFrmMain::ApplyDisplayMode(int style, bool store) {
    struct TModeLayout {
        int leftWidth;
        bool tools;
        bool quick;
        bool offsetBar;
        int offsetRow;  // -1 unchanged, 0 hidden, 1 shown
    };
    // The rows stand for modes 1, 2 and 3, from the smallest layout to the full one. Mode 2, for
    // example, is row 1: a left panel of 260 pixels, the quick bar in place of the tool panel, and
    // the offset bar hidden.
    static constexpr TModeLayout kModes[3] = {
        {1, false, true, false, -1},
        {260, false, true, false, 0},
        {260, true, false, true, 1},
    };
    const TModeLayout& mode = kModes[style - 1];
    LeftPanel->setFixedWidth(mode.leftWidth);
    ToolsPanel->setVisible(mode.tools);
    QuickPanel->setVisible(mode.quick);
    XPanel4->setVisible(mode.offsetBar);
    XPanel6->setVisible(mode.offsetBar);
    // XPanel11 lies inside XPanel4, so in mode 1 it is out of sight in any case and its own state
    // can stay as it was. Mode 3 has to show it again explicitly, since mode 2 may have hidden it.
    if (mode.offsetRow >= 0) XPanel11->setVisible(mode.offsetRow == 1);
    if (store) GetConfigIni().WriteInteger(QStringLiteral("Ui"), QStringLiteral("Style"), style);
}

// ---- Tool-button layout ------------------------------------------------------------------

void TFrmMain::HideToolButtons() {
    // Placing starts again from the left edge. RunCreationSteps calls this before its first
    // PlaceToolButton, which also shows the buttons hidden here that are wanted.
    ToolButtonX = 0;
    for (const char* name : kHiddenAtStart)
        if (TCustomQuilButton* b = ToolButton(QLatin1StringView(name))) b->hide();
}

// Shows a button and puts it to the right of the last one placed. A null button is ignored, and
// one already placed keeps its position, so a repeated call does no harm.
void TFrmMain::PlaceToolButton(TCustomQuilButton* button) {
    if (!button) return;
    if (std::find(PlacedToolButtons.begin(), PlacedToolButtons.end(), button) != PlacedToolButtons.end()) return;
    PlacedToolButtons.push_back(button);
    button->show();
    button->move(ToolButtonX + 1, 5);
    // Leaves two pixels between neighbours. The first button goes to x = 1; with a width of 64
    // ToolButtonX becomes 1 + 64 + 1 = 66, and the next button starts at 67.
    ToolButtonX = button->x() + button->width() + 1;
}

// ---- Help lists ---------------------------------------------------------------------------

int TFrmMain::BuildHelpList(const QStringList& files, int firstTop, bool videos) {
    // Adds a link and a picture for each file, 25 pixels apart, and returns the height of these
    // rows without firstTop. Three files return 75; a list started with firstTop 75 then has its
    // first link at 28 + 75 + 2 = 105 and its second at 130. An empty list adds nothing and
    // returns 0.
    QWidget* content = VideoPanel->Content();
    // The entries sit below the designed link row.
    const int rowTop = 28;
    const QImage picture = HelpPicture(videos);
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        auto* link = new TMylinkEx(content);
        link->setObjectName(QStringLiteral("HelpEntry"));
        // The width is taken from the panel as it is now, which is why BuildVideoList sizes the
        // panel before it builds the entries.
        link->setGeometry(25, rowTop + firstTop + 25 * i + 2, VideoPanel->width() - 25, 18);
        // The numbers start at 1 in each list, so videos and documents are counted separately.
        // Only the file name is shown; the full path is in the hint and in LinkText.
        link->SetCaption(QStringLiteral("(%1.) ").arg(i + 1) + FileNameOf(path));
        link->LinkText = path;
        QFont font = link->font();
        font.setPointSize(9);
        link->setFont(font);
        link->SetLeavecolor(Qt::blue);
        link->SetFontColor(Qt::blue);
        link->setToolTip((videos ? QStringLiteral("查看视频教程\r\n") : QStringLiteral("查看教程\r\n")) + path);
        // The path is captured by copy, since the list it comes from is gone when the user clicks.
        connect(link, &TMylinkEx::clicked, this, [path] { OpenLinkAddress(path); });
        auto* image = new TXImage(content);
        image->SetStretch(videos);
        image->SetPicture(picture);
        if (videos)
            image->setGeometry(0, rowTop + firstTop + 25 * i, 20, 20);
        else
            image->setGeometry(3, rowTop + firstTop + 25 * i, 16, 16);
        // Qt keeps a child hidden when it is added to a parent that is already visible, so the
        // entries are shown explicitly.
        link->show();
        image->show();
    }
    VideoPanel->UpdateRange();
    return 25 * static_cast<int>(files.size());
}

void TFrmMain::BuildVideoList() {
    VideoPanel->resize(XPanel9->width(), VideoPanel->height());
    // Cleared before the search, so that if listing the files fails, the documents start directly
    // under the link row.
    HelpListTop = 0;
    QStringList files;
    ListFiles(ProgramPath(QStringLiteral("video\\")), QStringLiteral("*.wmv"), files, true);
    HelpListTop = BuildHelpList(files, HelpListTop, true);
}

void TFrmMain::BuildDocumentList() {
    QStringList files;
    ListFiles(ProgramPath(QStringLiteral("Doc\\")), QStringLiteral("*.Doc"), files, true);
    // Keeps the height of the videos as the starting point before the shared value is reset.
    // Afterwards HelpListTop holds the height of the document rows alone.
    const int top = HelpListTop;
    HelpListTop = 0;
    HelpListTop = BuildHelpList(files, top, false);
}

// ---- Timer ---------------------------------------------------------------------------------

void TFrmMain::Timer1Timer() {
    // Each tick does up to three separate jobs: a requested reload, a pending reopening and the
    // saving of typed offsets. An error in one does not keep the next from running.
    if (TemplateReloadRequested) {
        // The flag is cleared before the work. If opening the template fails, it is therefore not
        // tried again ten times a second, and a request made during the opening is kept for the
        // next tick.
        TemplateReloadRequested = false;
        try {
            if (OpenSelectedTemplate) OpenSelectedTemplate();
        } catch (const std::exception& e) {
            XApplicationEvents1Exception(&e);
        }
    }
    if (ReopenTemplatePending) {
        ReopenTemplatePending = false;
        // Unlike the reload above, an error here is dropped without a log entry.
        GuardedStep([this] {
            if (OpenSelectedTemplate) OpenSelectedTemplate();
        });
    }
    if (!OffsetsEdited) return;
    const std::int64_t now = TickClock();
    // Lets a check through at the first tick after an edit and then only after more than 350 ms.
    // With the last one at 1000, ticks at 1100, 1200 and 1300 return here and the one at 1400 goes
    // on. Taking the absolute difference keeps a clock that jumps back from blocking the check for
    // long.
    if (offsetChecked_ && std::llabs(now - lastOffsetCheck_) <= 350) return;
    offsetChecked_ = true;
    lastOffsetCheck_ = now;
    // The returns inside leave only this step. OffsetsEdited is not cleared in this method, so
    // after an unfinished sign a later tick looks at the fields again.
    GuardedStep([this] {
        // A sign typed alone is a number still being written.
        for (const QLineEdit* edit : {XEdit4, XEdit3})
            if (edit->text() == QLatin1String("-") || edit->text() == QLatin1String("-0")) return;
        cySpeedButton3->repaint();
        if (SaveOffsets) SaveOffsets();
    });
}

// ---- USB indicator --------------------------------------------------------------------------

bool TFrmMain::IsMarkedHidDevice(const QString& productName) {
    // True when the name contains 199 anywhere, so "Key1995" counts and "Key200" does not; an
    // empty name gives false.
    return productName.toUpper().contains(QLatin1String("199"));
}

void TFrmMain::ShowUsbIcon(bool marked) {
    // Works in one direction: once the icon is visible, a later device without the mark does not
    // hide it.
    if (marked) usbImage->show();
}

void TFrmMain::HidDeviceEvent(const QString& productName) { ShowUsbIcon(IsMarkedHidDevice(productName)); }

// ---- Errors and the memo ----------------------------------------------------------------------

void TFrmMain::XApplicationEvents1Exception(const std::exception* error) {
    // Errors caught in the window's handlers end here, in the trace and the log, and no message
    // box is shown. A null error is allowed and is traced as an empty text.
    TraceStep(error ? QString::fromUtf8(error->what()) : QString());
    LogException(error, QStringLiteral("main window"));
}

void TFrmMain::XMemo1Change() {
    // Unfolds the memo once. At the starting height of 1 the first text raises it to 89; from then
    // on the height is above 10 and the method returns at once. Clearing the text does not fold it
    // again.
    if (XMemo1->height() > 10 || XMemo1->toPlainText().isEmpty()) return;
    XMemo1->setFixedHeight(89);
    XMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// ---- Offsets, paper and printer settings of the open template ----------------------------------

void TFrmMain::BuildPrintSettingsBar() {
    // Adds the offset, paper and printer controls to rows that BuildLayout has already filled,
    // then creates PrintSettings and connects the controls to it. It must run after BuildLayout
    // and after Opener has been made, because it uses both.
    auto* offsets = qobject_cast<QHBoxLayout*>(XPanel11->layout());
    auto button = [](QWidget* parent, const QString& caption, const QString& hint) {
        auto* b = new TXSpeedButton(parent);
        b->SetCaption(caption);
        b->setToolTip(hint);
        return b;
    };
    auto arrow = [&](Qt::ArrowType type, const QString& hint) {
        TXSpeedButton* b = button(XPanel11, QString(), hint);
        b->setArrowType(type);
        b->setFixedSize(20, 22);
        return b;
    };
    // Inserts the widgets right after the anchor in the order given, the index being raised before
    // each insertion. XEdit3 is at index 4, so its left arrow goes to 5 and its right arrow to 6,
    // and the label that was at 5 moves to 7.
    auto placeAfter = [offsets](QWidget* anchor, std::initializer_list<QWidget*> widgets) {
        int at = offsets->indexOf(anchor);
        for (QWidget* w : widgets) offsets->insertWidget(++at, w);
    };
    XEdit3->setToolTip(QStringLiteral("例如: -10 向左偏移 10 向右偏移 "));
    XEdit4->setToolTip(QStringLiteral("例如: -10 向上偏移 10 向下偏移 "));
    // Limits both fields to whole numbers in the allowed range. A validator still lets a lone
    // minus sign stand while the user types, which is why Timer1Timer tests for it before saving.
    // Each validator belongs to its field and is freed with it.
    for (QLineEdit* edit : {XEdit3, XEdit4})
        edit->setValidator(new QIntValidator(kMinPrintOffset, kMaxPrintOffset, edit));
    OffSetPtn_Left = arrow(Qt::LeftArrow, QStringLiteral("向左偏移"));
    OffSetPtn_Right = arrow(Qt::RightArrow, QStringLiteral("向右偏移"));
    OffSetPtn_Top = arrow(Qt::UpArrow, QStringLiteral("向上偏移"));
    OffSetPtn_Bottom = arrow(Qt::DownArrow, QStringLiteral("向下偏移"));
    placeAfter(XEdit3, {OffSetPtn_Left, OffSetPtn_Right});
    placeAfter(XEdit4, {OffSetPtn_Top, OffSetPtn_Bottom});
    cySpeedButton6 = button(XPanel11, QStringLiteral("换算"), QStringLiteral("像素、毫米换算"));
    placeAfter(cySpeedButton3, {cySpeedButton6});
    CbRoatePrint = new QCheckBox(QStringLiteral("旋转打印"), XPanel11);
    placeAfter(cySpeedButton4, {CbRoatePrint});
    cySpeedButton7 = button(XPanel11, QStringLiteral("调整打印偏移说明"), QString());
    placeAfter(AutoPrint, {cySpeedButton7});

    // The printer and paper commands sit by 打印机属性 in the status bar.
    Button1 = button(XStatusBar2, QStringLiteral("设置默认打印机"), QStringLiteral("设置模板默认打印机"));
    FontBtn = button(XStatusBar2, QStringLiteral("批量设置字体"), QString());
    cySpeedButton13 = button(XStatusBar2, QStringLiteral("+新建纸张"), QString());
    SpeedButton7 = button(QuickPanel, QStringLiteral("+新建纸张"), QString());
    if (auto* quick = qobject_cast<QHBoxLayout*>(QuickPanel->layout()))
        quick->insertWidget(quick->indexOf(SpeedButton3) + 1, SpeedButton7);
    PageProgressBar = new QProgressBar(XStatusBar2);
    PageProgressBar->setFixedWidth(100);
    PageProgressBar->hide();
    // The list type is written out because the widgets are of different classes and the compiler
    // could not deduce a common element type.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, FontBtn, cySpeedButton13, PageProgressBar})
        XStatusBar2->addPermanentWidget(w);

    N47 = new QAction(QStringLiteral("按模板大小创建纸张"), this);
    XTreeView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    XTreeView1->addAction(N47);

    TPrintSettingsControls controls;
    controls.Owner = this;
    controls.OffsetX = XEdit3;
    controls.OffsetY = XEdit4;
    controls.PixelUnit = OffSetRd1;
    controls.MillimetreUnit = OffSetRd2;
    controls.RotatePrint = CbRoatePrint;
    controls.PageProgressBar = PageProgressBar;
    // Gives the commands the current tree selection each time they ask. The second value tells
    // whether the node lies below another one; it is false for a top-level node and when nothing
    // is selected.
    PrintSettings = std::make_unique<TPrintSettingsCommands>(controls, *Opener, [this] {
        const QTreeWidgetItem* item = XTreeView1->currentItem();
        return TSelectedNode{TreeItemRecord(item), item && item->parent()};
    });
    PrintSettings->RunDesigner = [this] { RunCommand(TMainCommand::DesignTemplate); };
    PrintSettings->WatchPageArea(RunPageArea);

    // The click handlers keep this plain pointer and not the owner, so PrintSettings must not be
    // replaced once they are connected.
    TPrintSettingsCommands* commands = PrintSettings.get();
    // Wraps a handler so that its errors reach the log. These buttons call PrintSettings directly
    // and so do not have the catch in RunCommand.
    auto guarded = [this](std::function<void()> run) {
        return [this, run] {
            try {
                run();
            } catch (const std::exception& e) {
                XApplicationEvents1Exception(&e);
            }
        };
    };
    // The steps are pairs of horizontal and vertical change, with left and up negative, as the
    // hints of the two offset fields describe. The up arrow, for example, passes 0 and -1.
    const std::pair<TXSpeedButton*, std::pair<int, int>> steps[] = {
        {OffSetPtn_Left, {-1, 0}}, {OffSetPtn_Right, {1, 0}}, {OffSetPtn_Top, {0, -1}}, {OffSetPtn_Bottom, {0, 1}}};
    for (const auto& [b, step] : steps)
        connect(b, &QToolButton::clicked, this,
                guarded([commands, step] { commands->OffSetPtnClick(step.first, step.second); }));
    connect(cySpeedButton4, &QToolButton::clicked, this, guarded([commands] { commands->cySpeedButton4Click(); }));
    connect(cySpeedButton6, &QToolButton::clicked, this, guarded([this] { cySpeedButton6Click(); }));
    connect(cySpeedButton7, &QToolButton::clicked, this, guarded([commands] { commands->cySpeedButton7Click(); }));
    connect(CbRoatePrint, &QCheckBox::clicked, this, guarded([commands] { commands->CbRoatePrintClick(); }));
    connect(Button1, &QToolButton::clicked, this, guarded([commands] { commands->Button1Click(); }));
    connect(FontBtn, &QToolButton::clicked, this, guarded([commands] { commands->FontBtnClick(); }));
    // Two buttons for one command: one sits in the status bar, the other in the quick bar of the
    // compact modes.
    for (TXSpeedButton* gauge : {cySpeedButton13, SpeedButton7})
        connect(gauge, &QToolButton::clicked, this, guarded([commands] { commands->cySpeedButton13Click(); }));
    connect(PrinterPropertiesButton, &QToolButton::clicked, this,
            guarded([commands] { commands->PNGButton41Click(); }));
    connect(N47, &QAction::triggered, this, guarded([commands] { commands->N47Click(); }));
}

// Saves the offsets for both the save button and the timer, which reach it through SaveOffsets.
// PrintSettings must exist by then, and the constructor sees to that.
void TFrmMain::cySpeedButton3Click() { PrintSettings->cySpeedButton3Click(); }
void TFrmMain::cySpeedButton6Click() { PrintSettings->cySpeedButton6Click(); }
