// The main window as a frame: its creation on the program's database, the tool buttons
// and their order, the administrator check, the display modes, the help lists, the
// timer and the USB indicator.
#include "app/mainwindow/FrmMain.h"

#include "app/mainwindow/MainWebLinks.h"

#include "elements/base/ElementHooks.h"
#include "printing/browsers/FrmViewExt_BarCode.h"
#include "printing/browsers/FrmViewExt_Letter2.h"
#include "printing/dialogs/FrmViewType.h"
#include "printing/history/FrmHistoryView.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/controls/standard/XWin32.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Drives the main window through its buttons, menu actions, timer and replaceable functions, and
// checks placement, captions, visibility and boxes. Many tests put a handler in place of a command
// to note its call, and message boxes and dialogs go to a recorder whose answers are queued before
// the click. The administrator mark, the stored Ui/Style, the timer flags and the help list
// position live outside the window, so fixtures and guards reset what later tests would trip over.
// Tests that need the full start with its database call FormCreate; others work on a window that
// is merely constructed.
const QStringList kPlacedOrder = {"PNGButton1",  "PNGButton2",  "PNGButton43", "PNGButton20", "PNGButton3",
                                  "PNGButton6",  "PNGButton5",  "PNGButton4",  "PNGButton16", "PNGButton17",
                                  "PNGButton11", "PNGButton12", "PNGButton10"};
// Runs parallel to kPlacedOrder by index, so a button moved in one list must move in the other:
// PNGButton43 and 操作日志 are both third.
const QStringList kCaptions = {"打印",     "快速连续打印", "操作日志", "重复打印",   "修改设计模板",
                               "历史纪录", "导入模板",     "导出模板", "数据库设置", "字典表设置",
                               "设置中心", "用户管理",     "关于"};

// Puts the session's administrator mark back after a test.
struct AdminMark {
    // The old mark is read in the initialiser, before the body overwrites it. The destructor
    // restores it even when an ASSERT leaves the test early.
    explicit AdminMark(bool on) : saved(IsAdminUser) { IsAdminUser = on; }
    ~AdminMark() { IsAdminUser = saved; }
    bool saved;
};

class FrmMainTest : public ::testing::Test {
protected:
    // A stored style changes the layout at creation, so each test starts without one.
    void SetUp() override { GetConfigIni().DeleteKey("Ui", "Style"); }
    void TearDown() override {
        // The window goes first, while the database it was created on is still open.
        window_.reset();
        CloseFireBirdDb();
        GetConfigIni().DeleteKey("Ui", "Style");
    }
    // Starts the window in two steps, the constructor and then FormCreate. The reference holds
    // until the fixture drops the window or makes another.
    TFrmMain& Created() {
        window_ = std::make_unique<TFrmMain>();
        EXPECT_TRUE(window_->FormCreate());
        return *window_;
    }
    std::unique_ptr<TFrmMain> window_;
};

TEST_F(FrmMainTest, CreationPlacesTheThirteenButtonsInTheirOrder) {
    TFrmMain& w = Created();
    ASSERT_EQ(w.PlacedToolButtons.size(), 13u);
    int next = 0;  // ToolButtonX before each button: its left is one more
    for (int i = 0; i < kPlacedOrder.size(); ++i) {
        SCOPED_TRACE(kPlacedOrder[i].toStdString());
        TCustomQuilButton* b = w.PlacedToolButtons[i];
        EXPECT_EQ(b->objectName(), kPlacedOrder[i]);
        EXPECT_EQ(b->Caption(), kCaptions[i]);
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(b->y(), 5);
        EXPECT_EQ(b->x(), next + 1);
        EXPECT_EQ(b->height(), 72);
        // One pixel stays free on either side of a button: one that is 60 wide at x = 1 leaves 62
        // here, and the following button starts at 63.
        next = b->x() + b->width() + 1;
    }
    // The window's own running position must agree with the sum of the widths and gaps worked out
    // above.
    EXPECT_EQ(w.ToolButtonX, next);
    EXPECT_EQ(w.ToolButton("PNGButton16")->width(), 60);
    EXPECT_EQ(w.ToolButton("PNGButton16")->toolTip(), "设置关联的外部数据库");
    // Goods, clients, suppliers, the price tables and the statistics stay hidden.
    for (const char* hidden :
         {"PNGButton7", "PNGButton8", "PNGButton9", "PNGButton13", "PNGButton18", "PNGButton19", "PNGButton22",
          "PNGButton23", "PNGButton24", "PNGButton25", "PNGButton26", "PNGButton27", "PNGButton28", "PNGButton29"}) {
        // An ASSERT, because the next line would go through the null pointer.
        ASSERT_NE(w.ToolButton(hidden), nullptr) << hidden;
        EXPECT_TRUE(w.ToolButton(hidden)->isHidden()) << hidden;
    }
    EXPECT_EQ(w.ToolsPanel->height(), 80);
    EXPECT_TRUE(w.TestBtn->isHidden());
    EXPECT_EQ(w.DbPanel->Caption(), "未打开Excel");
    EXPECT_TRUE(w.AutoPrint->isChecked());
    EXPECT_TRUE(w.PricePanel->isHidden());
    EXPECT_TRUE(w.cySpeedButton5->isHidden());
    EXPECT_TRUE(w.cySpeedButton9->isHidden());
    EXPECT_EQ(w.LeftPanel->width(), 260);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(w.windowTitle().startsWith(AppTitle));
    EXPECT_TRUE(w.windowTitle().endsWith("  Ver: 5.01 ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.N1->text(), "关于 " + AppTitle + " 标准版");
    EXPECT_TRUE(w.JvPageControl1->isHidden());
    // The pointer is tested before the call; creation must leave an open connection behind.
    EXPECT_TRUE(FBConnect && FBConnect->Connected());
}

TEST_F(FrmMainTest, MenusCarryTheirCaptions) {
    TFrmMain& w = Created();
    const std::pair<QString, QString> menus[] = {{w.N4->title(), "文件"},  {w.N2->title(), "打印"},
                                                 {w.N22->title(), "设置"}, {w.N14->title(), "视图"},
                                                 {w.N25->title(), "系统"}, {w.N9->title(), "帮助"}};
    for (const auto& [shown, expected] : menus) EXPECT_EQ(shown, expected);
    const std::pair<QAction*, QString> items[] = {
        {w.N29, "新建类别  "}, {w.N30, "新建模版    "}, {w.N31, "重命名        "}, {w.N32, "删除模板  "},
        {w.N5, "导入模板  "},  {w.N6, "导出模板  "},    {w.N7, "退出  "},          {w.N10, "帮助文档"},
        {w.N12, "网站"},       {w.N13, "关于"},         {w.NExce1, "数据库设置"},  {w.N26, "备份"},
        {w.N27, "还原"},       {w.N41, "批量压缩模板"}, {w.N17, "超精简"},         {w.N15, "精简"},
        {w.N16, "全功能"}};
    // The comparison is exact, so the blanks at the end of a caption count.
    for (const auto& [action, caption] : items) EXPECT_EQ(action->text(), caption);
    for (QAction* hidden : {w.N34, w.N38, w.N39}) EXPECT_FALSE(hidden->isVisible());
}

TEST_F(FrmMainTest, PlacingAButtonTwiceLeavesItWhereItIs) {
    TFrmMain w;
    w.HideToolButtons();
    TCustomQuilButton* first = w.ToolButton("PNGButton1");
    w.PlaceToolButton(first);
    const int x = w.ToolButtonX;
    // The second call must change neither the running position nor the list; otherwise the button
    // would jump to the end of the row and appear twice.
    w.PlaceToolButton(first);
    EXPECT_EQ(w.ToolButtonX, x);
    EXPECT_EQ(w.PlacedToolButtons.size(), 1u);
    EXPECT_EQ(first->x(), 1);
}

// One command that needs the administrator mark, with the tool button that starts it. The name
// ends up in the name of the generated test.
struct AdminCase {
    const char* name;
    const char* button;  // a tool button, or empty for the menu item
    TMainCommand command;
};

class AdministratorCommand : public ::testing::TestWithParam<AdminCase> {};

// The three settings commands refuse users without the mark, by button and by menu.
TEST_P(AdministratorCommand, RefusesOtherUsersWithTheBox) {
    const AdminCase& c = GetParam();
    TFrmMain w;
    int runs = 0;
    w.SetCommandHandler(c.command, [&](TFrmMain&) { ++runs; });
    // The menu item is derived from the command, not listed in the case. A further case needs its
    // own branch here, or it would be tested with SettingsItem.
    QAction* menuItem = c.command == TMainCommand::DataSources    ? w.NExce1
                        : c.command == TMainCommand::Dictionaries ? w.DictItem
                                                                  : w.SettingsItem;
    // Both rounds share the window and the counter. The refused round comes first and must leave
    // the counter at 0, so the 2 afterwards belongs to the administrator.
    for (bool admin : {false, true}) {
        SCOPED_TRACE(admin);
        AdminMark mark(admin);
        TScopedRecordingMessageBoxes boxes;
        // The button and the menu item are used once each, which makes two runs or two boxes per
        // round.
        w.ToolButton(c.button)->clicked();
        menuItem->trigger();
        if (admin) {
            EXPECT_EQ(runs, 2);
            EXPECT_TRUE(boxes.Requests().empty());
        } else {
            EXPECT_EQ(runs, 0);
            ASSERT_EQ(boxes.Requests().size(), 2u);
            for (const auto& r : boxes.Requests()) {
                EXPECT_EQ(r.Text, "需要管理员权限,请使用管理员用户登陆");
                EXPECT_EQ(r.Caption, "无法操作");
                EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONWARNING);
            }
        }
    }
}

// The last argument names each test after its case. GoogleTest allows no blanks in such names,
// hence plain words like SettingsCentre.
INSTANTIATE_TEST_SUITE_P(Settings, AdministratorCommand,
                         ::testing::Values(AdminCase{"DataSources", "PNGButton16", TMainCommand::DataSources},
                                           AdminCase{"Dictionaries", "PNGButton17", TMainCommand::Dictionaries},
                                           AdminCase{"SettingsCentre", "PNGButton11", TMainCommand::SettingsCentre}),
                         [](const auto& info) { return std::string(info.param.name); });

// One button leads to two commands, and the mark decides which. Unlike the settings commands, it
// shows no refusal to other users.
TEST(FrmMainCommands, UserButtonOpensTheListForAdministratorsAndTheOwnPasswordForOthers) {
    TFrmMain w;
    QStringList opened;
    w.SetCommandHandler(TMainCommand::UserManager, [&](TFrmMain&) { opened << "list"; });
    w.SetCommandHandler(TMainCommand::ChangePassword, [&](TFrmMain&) { opened << "own"; });
    TScopedRecordingMessageBoxes boxes;
    for (bool admin : {true, false}) {
        AdminMark mark(admin);
        w.ToolButton("PNGButton12")->clicked();
    }
    EXPECT_EQ(opened, QStringList({"list", "own"}));
    EXPECT_TRUE(boxes.Requests().empty());
}

// An error inside a command shows nothing and leaves the window working.
TEST(FrmMainCommands, ErrorInACommandEndsSilently) {
    TFrmMain w;
    // With the mark set, no refusal for missing rights can get in the way of the commands.
    AdminMark mark(true);
    int after = 0;
    w.SetCommandHandler(TMainCommand::Print, [](TFrmMain&) { throw std::runtime_error("broken"); });
    w.SetCommandHandler(TMainCommand::About, [&](TFrmMain&) { ++after; });
    TScopedRecordingMessageBoxes boxes;
    EXPECT_NO_THROW(w.ToolButton("PNGButton1")->clicked());
    // The quick bar starts the same failing command, so both ways in have to hold the exception
    // back.
    EXPECT_NO_THROW(w.SpeedButton1->click());
    w.ToolButton("PNGButton10")->clicked();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST(FrmMainCommands, HistoryOpensTheBrowserOfTheChosenView) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures);
        TFrmMain w;
        QStringList opened;
        w.SetCommandHandler(TMainCommand::PictureHistory, [&](TFrmMain&) { opened << "pictures"; });
        w.SetCommandHandler(TMainCommand::RecordHistory, [&](TFrmMain&) { opened << "records"; });
        TScopedRecordingMessageBoxes boxes;
        // The callback runs while the click below is still being handled: it picks a view in the
        // dialog and confirms it.
        boxes.Recorder().QueueDialog([pictures](QDialog& d) {
            // The cast to a reference throws std::bad_cast if some other dialog comes up.
            auto& f = dynamic_cast<TFrmViewType&>(d);
            (pictures ? f.XRadioButton1 : f.XRadioButton2)->setChecked(true);
            f.cySpeedButton1->click();
        });
        w.ToolButton("PNGButton6")->clicked();
        EXPECT_EQ(opened, QStringList({pictures ? "pictures" : "records"}));
        // The choice dialog is recorded like a message box, with its title as the caption.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "选择查看历史纪录的方式");
    }
}

// Which browser form a modal run showed, closed at once by its window button.
QString BrowserName(QDialog& d) {
    // A cast of the pointer gives null for another type, so the forms can be tried one after the
    // other.
    if (dynamic_cast<TFrmView*>(&d)) return "TFrmView";
    if (dynamic_cast<TFrmViewExt_BarCode*>(&d)) return "TFrmViewExt_BarCode";
    if (dynamic_cast<TFrmViewExt_Letter2*>(&d)) return "TFrmViewExt_Letter2";
    // The title of an unexpected form goes into the result, so a failed comparison tells which one
    // was shown.
    return "other: " + d.windowTitle();
}

TEST(FrmMainCommands, HistoryAndWaybillCommandsRunTheirBrowsersAsModalForms) {
    AdminMark mark(true);
    TFrmMain w;
    QStringList opened;
    TScopedRecordingMessageBoxes boxes;
    // Queues the handling of one form: note its kind, then reject it, which ends the modal run so
    // that the click can return.
    auto queueBrowser = [&] {
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            opened << BrowserName(d);
            d.reject();
        });
    };
    for (bool pictures : {true, false}) {
        boxes.Recorder().QueueDialog([pictures](QDialog& d) {
            auto& f = dynamic_cast<TFrmViewType&>(d);
            (pictures ? f.XRadioButton1 : f.XRadioButton2)->setChecked(true);
            f.cySpeedButton1->click();
        });
        // A click on the history button runs two dialogs, first the choice and then the browser,
        // so they are queued in that order.
        queueBrowser();
        w.ToolButton("PNGButton6")->clicked();
    }
    // The waybill button opens its form without a choice before it, so one queued dialog is
    // enough.
    queueBrowser();
    w.ToolButton("PNGButton24")->clicked();
    EXPECT_EQ(opened, QStringList({"TFrmView", "TFrmViewExt_BarCode", "TFrmViewExt_Letter2"}));
    // Each form was freed after its run.
    EXPECT_TRUE(w.findChildren<QDialog*>().isEmpty());
}

TEST(FrmMainCommands, WaybillQueryRefusesOtherUsers) {
    AdminMark mark(false);
    TFrmMain w;
    TScopedRecordingMessageBoxes boxes;
    w.ToolButton("PNGButton24")->clicked();
    // The box alone: no form was run.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "需要管理员权限,请使用管理员用户登陆");
    EXPECT_EQ(boxes.Requests()[0].Caption, "无法操作");
    EXPECT_EQ(boxes.Requests()[0].Flags & MB_ICONMASK, MB_ICONWARNING);
}

// The layout expected for one style. offsetBar covers XPanel4 and XPanel6 together, and offsetRow
// covers XPanel11.
struct ModeCase {
    int style;
    int leftWidth;
    bool tools, quick, offsetBar, offsetRow;
};

TEST(FrmMainModes, EachModeLaysOutThePanelsAndIsStored) {
    // The order of the rows matters because one window passes through them all. Mode 1 leaves
    // XPanel11 alone, so the row is hidden after mode 2 but visible after mode 3.
    const ModeCase cases[] = {{2, 260, false, true, false, false},
                              {1, 1, false, true, false, false},  // the offset row keeps the state of mode 2
                              {3, 260, true, false, true, true},
                              {1, 1, false, true, false, true}};
    TFrmMain w;
    // The index is the style number; slot 0 is empty because no case uses it.
    QAction* items[] = {nullptr, w.N17, w.N15, w.N16};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.style);
        items[c.style]->trigger();
        EXPECT_EQ(w.LeftPanel->width(), c.leftWidth);
        EXPECT_EQ(!w.ToolsPanel->isHidden(), c.tools);
        EXPECT_EQ(!w.QuickPanel->isHidden(), c.quick);
        EXPECT_EQ(!w.XPanel4->isHidden(), c.offsetBar);
        EXPECT_EQ(!w.XPanel6->isHidden(), c.offsetBar);
        EXPECT_EQ(!w.XPanel11->isHidden(), c.offsetRow);
        // The default of -1 is no style, so a key that was not written shows up.
        EXPECT_EQ(GetConfigIni().ReadInteger("Ui", "Style", -1), c.style);
    }
    // This test has no fixture to clean up after it, and a stored style would change the start of
    // later windows.
    GetConfigIni().DeleteKey("Ui", "Style");
}

// A stored mode 1 hides the tool panel at start, but the left panel is widened again
// afterwards; an unknown value leaves the full layout.
TEST_F(FrmMainTest, StoredModeAppliesAtCreation) {
    for (int style : {1, 7}) {
        SCOPED_TRACE(style);
        GetConfigIni().WriteInteger("Ui", "Style", style);
        TFrmMain& w = Created();
        EXPECT_EQ(w.LeftPanel->width(), 260);
        EXPECT_EQ(w.ToolsPanel->isHidden(), style == 1);
        EXPECT_EQ(w.QuickPanel->isHidden(), style != 1);
        // The unknown 7 is ignored for the layout but stays in the settings as it was.
        EXPECT_EQ(GetConfigIni().ReadInteger("Ui", "Style", -1), style);
        // Done by hand before the next round, because Created() would build the new window while
        // the old one still exists.
        window_.reset();
        CloseFireBirdDb();
    }
}

TEST_F(FrmMainTest, QuickBarRunsThePrintCommands) {
    TFrmMain& w = Created();
    QStringList ran;
    w.SetCommandHandler(TMainCommand::Print, [&](TFrmMain&) { ran << "print"; });
    w.SetCommandHandler(TMainCommand::FastPrint, [&](TFrmMain&) { ran << "fast"; });
    EXPECT_EQ(w.SpeedButton1->text(), "&P打印");
    EXPECT_EQ(w.SpeedButton2->toolTip(), "打印(使用默认打印机打印)");
    w.SpeedButton1->click();
    w.SpeedButton2->click();
    // The menu item starts the same command as SpeedButton1, while SpeedButton2 has the fast print
    // to itself.
    w.PrintItem->trigger();
    EXPECT_EQ(ran, QStringList({"print", "fast", "print"}));
    EXPECT_TRUE(w.SpeedButton3->isHidden());
}

// ---- Help lists --------------------------------------------------------------------

class FrmMainHelpLists : public ::testing::Test {
protected:
    // Both folders lie in the program folder, where the lists look for files, so leftovers would
    // appear in the windows of other tests.
    void TearDown() override {
        QDir(ProgramPath("video")).removeRecursively();
        QDir(ProgramPath("Doc")).removeRecursively();
    }
    static void MakeFiles(const QString& folder, const QStringList& names) {
        QDir().mkpath(ProgramPath(folder));
        for (const QString& n : names) ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath(folder) + "/" + n, "x"));
    }
    // The links of the top row are TMylinkEx as well, so the entries are picked by object name.
    // Sorting by y gives the order seen on screen, whatever the order of creation.
    static QList<TMylinkEx*> Entries(TFrmMain& w) {
        QList<TMylinkEx*> entries;
        for (TMylinkEx* l : w.VideoPanel->findChildren<TMylinkEx*>())
            if (l->objectName() == "HelpEntry") entries << l;
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return entries;
    }
};

TEST_F(FrmMainHelpLists, NoFoldersLeaveOnlyTheLinkRow) {
    TFrmMain w;
    w.BuildVideoList();
    w.BuildDocumentList();
    EXPECT_TRUE(Entries(w).isEmpty());
    // The position stays at 0 when neither list has a row to place.
    EXPECT_EQ(HelpListTop, 0);
    EXPECT_EQ(w.WebLink_1->Caption(), "下载视频教程");
    EXPECT_EQ(w.WebLink_2->Caption(), "手动下载模版");
}

TEST_F(FrmMainHelpLists, DocumentsFollowTheVideosTwentyFivePixelsApart) {
    // The names are written out of order and with mixed case in the extension, to show sorting and
    // matching. notes.txt is no video and must not be listed.
    MakeFiles("video", {"b.wmv", "a.wmv", "c.WMV", "notes.txt"});
    MakeFiles("Doc", {"guide.doc", "intro.Doc"});
    TFrmMain w;
    w.BuildVideoList();
    // Three videos at 25 pixels each.
    EXPECT_EQ(HelpListTop, 75);
    w.BuildDocumentList();
    // Two documents at 25 pixels each: the second list counts from 0 again, although its rows
    // stand below the videos.
    EXPECT_EQ(HelpListTop, 50);
    const QList<TMylinkEx*> entries = Entries(w);
    ASSERT_EQ(entries.size(), 5);
    const QStringList captions = {"(1.) a.wmv", "(2.) b.wmv", "(3.) c.WMV", "(1.) guide.doc", "(2.) intro.Doc"};
    const int first = entries[0]->y() - 2;  // the first row's top, below the link row
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i]->Caption(), captions[i]);
        // The link sits 2 pixels below the top of its row, so the first document, at i = 3, is at
        // first + 77.
        EXPECT_EQ(entries[i]->y(), first + 25 * i + 2);
        EXPECT_EQ(entries[i]->x(), 25);
        EXPECT_EQ(entries[i]->font().pointSize(), 9);
        const QString folder = i < 3 ? "video" : "Doc";
        // mid(5) cuts off the number in front, as in "(1.) ", and leaves the file name. That fits
        // while the numbers have one digit.
        EXPECT_EQ(entries[i]->LinkText, ProgramPath(folder) + "/" + captions[i].mid(5));
        EXPECT_EQ(entries[i]->toolTip(), (i < 3 ? "查看视频教程\r\n" : "查看教程\r\n") + entries[i]->LinkText);
    }
    EXPECT_EQ(first, w.WebLink_1->y() + 24);  // below the designed links
    // Pictures: 20 x 20 at 0 for videos, 16 x 16 at 3 for documents.
    QList<TXImage*> pictures = w.VideoPanel->findChildren<TXImage*>();
    std::sort(pictures.begin(), pictures.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    ASSERT_EQ(pictures.size(), 5);
    EXPECT_EQ(pictures[0]->geometry(), QRect(0, first, 20, 20));
    // Index 3 is the first document, three rows of 25 pixels below the first video.
    EXPECT_EQ(pictures[3]->geometry(), QRect(3, first + 75, 16, 16));
}

// ---- Timer ---------------------------------------------------------------------------

class FrmMainTimer : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests call the handler themselves; a running timer could add calls of its own.
        w.Timer1->stop();
        // Time passes only when a test changes the variable, so the limits can be met to the
        // millisecond.
        w.TickClock = [this] { return now; };
        // This replacement clears the flag itself. If the flag stayed set, the next check that is
        // due would save again.
        w.SaveOffsets = [this] {
            ++saves;
            OffsetsEdited = false;
        };
    }
    // The three flags are not part of the window and would make the timer of a later test act.
    void TearDown() override {
        OffsetsEdited = false;
        TemplateReloadRequested = false;
        ReopenTemplatePending = false;
    }
    TFrmMain w;
    std::int64_t now = 100000;
    int saves = 0;
};

TEST_F(FrmMainTimer, RunsEveryHundredMillisecondsFromCreation) {
    // SetUp has stopped the timer of w, so a second window is needed to see the state right after
    // construction.
    TFrmMain fresh;
    EXPECT_TRUE(fresh.Timer1->isActive());
    EXPECT_EQ(fresh.Timer1->interval(), 100);
}

TEST_F(FrmMainTimer, ALoneSignWaitsForItsNumber) {
    // Both texts may be the start of a number such as -05. Saving is put off and the flag stays
    // set, so the edit is not lost.
    for (const char* partial : {"-", "-0"}) {
        SCOPED_TRACE(partial);
        w.XEdit3->setText(partial);
        OffsetsEdited = true;
        // Each round waits longer than the 350 milliseconds, so the time limit cannot be what
        // holds the save back.
        now += 1000;
        w.Timer1Timer();
        EXPECT_EQ(saves, 0);
        EXPECT_TRUE(OffsetsEdited);
    }
    w.XEdit3->setText("-05");
    now += 1000;
    w.Timer1Timer();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(OffsetsEdited);
}

TEST_F(FrmMainTimer, SavesAtMostOnceIn350Milliseconds) {
    OffsetsEdited = true;
    w.Timer1Timer();  // the first check passes at once
    EXPECT_EQ(saves, 1);
    OffsetsEdited = true;
    // This tick comes too early and must not restart the wait. Otherwise 350 + 1 would count as
    // 151 and the save below would not happen.
    now += 200;
    w.Timer1Timer();
    now += 150;  // 350 since the last check: not more
    w.Timer1Timer();
    EXPECT_EQ(saves, 1);
    now += 1;
    w.Timer1Timer();
    EXPECT_EQ(saves, 2);
    // A clock that went back counts by the absolute difference.
    OffsetsEdited = true;
    // The difference is -1000, which counts as 1000 and is over the limit. Taken with its sign, it
    // would block saving until the clock had caught up.
    now -= 1000;
    w.Timer1Timer();
    EXPECT_EQ(saves, 3);
}

TEST_F(FrmMainTimer, ReopensTheTemplateOnEitherFlagAndSurvivesItsError) {
    int opens = 0;
    w.OpenSelectedTemplate = [&] {
        ++opens;
        throw std::runtime_error("template is gone");
    };
    // Each flag brings its own opening, so both together make two in a single tick.
    TemplateReloadRequested = true;
    ReopenTemplatePending = true;
    TScopedRecordingMessageBoxes boxes;
    EXPECT_NO_THROW(w.Timer1Timer());
    EXPECT_EQ(opens, 2);
    // The flags are down although the opening threw. Left set, they would try the broken template
    // again on every tick, ten times a second.
    EXPECT_FALSE(TemplateReloadRequested);
    EXPECT_FALSE(ReopenTemplatePending);
    w.Timer1Timer();
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(boxes.Requests().empty());
}

// ---- Destruction, USB, memo, links ------------------------------------------------------

TEST_F(FrmMainTest, DestroyingTheWindowTakesItsPictureProviderAway) {
    TFrmMain& w = Created();
    // The answer is made from the key, so the check below proves that the provider reaches this
    // window's function with the key unchanged.
    w.ReadPrintCache = [](const QString& key) { return "pic:" + key; };
    ASSERT_TRUE(CachedImageProvider);
    EXPECT_EQ(CachedImageProvider("k1"), "pic:k1");
    // Called directly, so the window object is still there when its timer is looked at.
    w.FormDestroy();
    EXPECT_FALSE(w.Timer1->isActive());
    // A provider left in place would lead into a window that no longer exists.
    EXPECT_FALSE(CachedImageProvider);
}

TEST(FrmMainUsb, MarkedDevicesShowTheIndicatorForGood) {
    // The mark is the run "199" anywhere in the name: "dongle-1990" contains it, while the blank
    // in "19 9" breaks it.
    const std::pair<const char*, bool> names[] = {
        {"KIVO USB Key 199", true}, {"dongle-1990", true}, {"Keyboard", false}, {"", false}, {"19 9", false}};
    for (const auto& [name, marked] : names) EXPECT_EQ(TFrmMain::IsMarkedHidDevice(name), marked) << name;
    TFrmMain w;
    EXPECT_TRUE(w.usbImage->isHidden());
    w.HidDeviceEvent("Keyboard");
    EXPECT_TRUE(w.usbImage->isHidden());
    w.HidDeviceEvent("key199");
    EXPECT_FALSE(w.usbImage->isHidden());
    w.HidDeviceEvent("Keyboard");  // a removal hides nothing
    EXPECT_FALSE(w.usbImage->isHidden());
}

TEST(FrmMainMemo, GrowsWhenTheFirstTextArrives) {
    TFrmMain w;
    EXPECT_EQ(w.XMemo1->height(), 1);
    w.XMemo1->setPlainText("message");
    // The memo starts one pixel high and takes its full height only when there is something to
    // read.
    EXPECT_EQ(w.XMemo1->height(), 89);
    EXPECT_EQ(w.XMemo1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(FrmMainLinks, DayOfTheMonthPicksThePromotionalEntry) {
    // Day 5 gives 3, days 4 and 6 give -1, and day 31 gives 1 because 31 mod 6 is 1.
    const int expected[] = {-1, 1, 2, 3, -1, 3};  // by d mod 6
    for (int day = 1; day <= 31; ++day) EXPECT_EQ(PromoEntryForDay(day), expected[day % 6]) << day;
    // %d is replaced by 82 in both addresses; with true as the second argument the version parts
    // are added at the end.
    EXPECT_EQ(FillWebAddress("https://host/p?app=%d", false), "https://host/p?app=82");
    EXPECT_EQ(FillWebAddress("https://host/v?app=%d", true), "https://host/v?app=82?mainver=5?subver=0");
}

// 退出 and closing the window end the program without a question.
TEST(FrmMainClose, ExitAndCloseAskNothing) {
    TFrmMain w;
    int terminations = 0;
    // Counting in place of ending lets the test go on after the menu item has run.
    w.Terminate = [&] { ++terminations; };
    TScopedRecordingMessageBoxes boxes;
    w.N7->trigger();
    EXPECT_EQ(terminations, 1);
    w.show();
    // close() returns true only if the window accepts the close event, so a refusal would show
    // here.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST(FrmMainDatabase, DamagedDatabaseStopsTheCreationWithTheErrorBox) {
    const QString db = ProgramPath("db\\KIVO_DATA3.FDB");
    QDir().mkpath(QFileInfo(db).path());
    const QString saved = db + ".saved";
    // QFile::rename does not overwrite, so a copy left by an interrupted run would keep the
    // database from being put aside.
    QFile::remove(saved);
    QFile::rename(db, saved);
    // The file is there and has some size, but it is filled with one repeated byte and holds no
    // database header.
    QByteArray junk(32 * 1024, '\x5a');
    ASSERT_TRUE(kivo_test::WriteFileBytes(db, junk));
    {
        // The block ends the window before the file is compared and replaced.
        TScopedRecordingMessageBoxes boxes;
        TFrmMain w;
        EXPECT_FALSE(w.FormCreate());
        ASSERT_EQ(boxes.Requests().size(), 1u);
        const auto& box = boxes.Requests()[0];
        EXPECT_EQ(box.Caption, "错误");
        EXPECT_EQ(box.Flags & MB_ICONMASK, MB_ICONERROR);
        EXPECT_TRUE(box.Text.startsWith("连接数据库失败! \r\n程序无法启动...\r\n错误信息:")) << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains("KIVO_DATA3.FDB"));
    }
    // A failed start must not repair the damaged file or write a new database over it; its bytes
    // stay as they were.
    EXPECT_EQ(kivo_test::ReadFileBytes(db), junk);
    // The junk has to go first, since the rename would fail on an existing file and later tests
    // would find the damaged database.
    QFile::remove(db);
    QFile::rename(saved, db);
}

}  // namespace
