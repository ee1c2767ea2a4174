// The bound data in the main window: a template bound to a CSV file opens with its rows
// in the grid above the entry page, and a replaced file is opened by the window's timer;
// files changed during a run, damaged files and a bad replacement.
// With KIVO_BOUND_SHOT set, the window is saved there as PNG (KIVO_BOUND_BAD_SHOT: after
// a damaged file).
#include "app/bounddata/BoundDataControls.h"
#include "app/bounddata/BoundRows.h"
#include "app/bounddata/ExcelDbGrid.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"
#include "app/printrun/PrintRun.h"

#include "../library/LibraryTestDb.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

QString WriteCsv(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return file;
}

const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

// The main window over a template whose edit element is bound to the CSV file.
// elementsXml: further elements on the page beside the bound edit element.
std::unique_ptr<TFrmMain> OpenBoundWindow(const QString& csv, const QString& elementsXml = {}) {
    auto window = std::make_unique<TFrmMain>();
    if (!window->FormCreate()) return nullptr;
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData"})
        EXPECT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    QString source;
    EXPECT_EQ(AddDataBind("今日订单", csv, dbtCsv, &source), TDataBindResult::Done);
    const QString prefix = "KIVODataBind_" + kEditId;
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddTemplate(10, "T10", "R1", "中通快递", PageXml(elementsXml + EditNode(kEditId, "")),
                SettingsXml({{"REALWIDTH", "100"},
                             {"REALHEIGHT", "150"},
                             {prefix + "DataBindType", "2"},
                             {prefix + "DataBindName", source},
                             {prefix + "DataBindTable", "today"},
                             {prefix + "DataBindHelpName", "收件人"}}));
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();
    return window;
}

TEST(MainWindowBoundData, BoundTemplateOpensItsRowsAndAReplacedFileReopens) {
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    const QString folder = kivo_test::NewFolder("mainbound");
    const QString first = WriteCsv(folder + "/today.csv",
                                   "单号,收件人,地址,电话\r\nZ01,王小明,上海市浦东新区世纪大道100号,13800000001\r\n"
                                   "Z02,李华,北京市海淀区中关村大街1号,13800000002\r\n"
                                   "Z03,赵敏,广州市天河区体育西路8号,13800000003\r\n");
    auto window = OpenBoundWindow(first, LabelNode("0123456789ABCDEF0123456789ABCDEF", "收件人:"));
    ASSERT_NE(window, nullptr);

    TBoundDataControls& bound = *window->BoundDataControls;
    ASSERT_NE(bound.Panel().OpenData(), nullptr) << window->XMemo1->toPlainText().toStdString();
    EXPECT_EQ(bound.LbRecordCount->text(), "3行 ");
    EXPECT_EQ(window->DbPanel->height(), 192);
    EXPECT_FALSE(bound.Grid->isHidden());
    EXPECT_EQ(bound.Grid->parentWidget(), window->DbPanel);
    EXPECT_FALSE(window->cySpeedButton9->isHidden());
    EXPECT_EQ(CheckedRows(*bound.Panel().BoundData()), QList<int>({0, 1, 2}));
    // The print run's next row is the bound data's.
    EXPECT_EQ(bound.Panel().BoundData()->RecNo(), 1);
    window->PrintRun->MoveToNextRecord();
    EXPECT_EQ(bound.Panel().BoundData()->RecNo(), 2);

    if (const QByteArray shot = qgetenv("KIVO_BOUND_SHOT"); !shot.isEmpty()) {
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 860);
        window->show();
        bound.Panel().ToggleRowChecked();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
        bound.Panel().ToggleRowChecked();
    }

    // Another file, chosen by the replace button, is opened by the timer.
    const QString second = WriteCsv(folder + "/tomorrow.csv", "单号,收件人\r\nY1,周\r\n");
    boxes.Recorder().QueueFile({true, {second}, 1});
    bound.ReplaceExcelBtn->click();
    EXPECT_TRUE(TemplateReloadRequested);
    window->Timer1Timer();
    EXPECT_FALSE(TemplateReloadRequested);
    ASSERT_NE(bound.Panel().OpenData(), nullptr);
    EXPECT_EQ(bound.LbRecordCount->text(), "1行 ");
    EXPECT_EQ(bound.Panel().BoundFileName, second);
    EXPECT_TRUE(window->XMemo1->toPlainText().isEmpty());

    window.reset();
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

TEST(MainWindowBoundData, FilesChangedDuringARunChangeNothingAndBadOnesCloseTheRows) {
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    const QString folder = kivo_test::NewFolder("mainbound-bad");
    const QString file = WriteCsv(folder + "/today.csv", "单号,收件人\r\nZ01,王小明\r\nZ02,李华\r\nZ03,赵敏\r\n");
    auto window = OpenBoundWindow(file);
    ASSERT_TRUE(window);
    TBoundDataControls& bound = *window->BoundDataControls;
    ASSERT_NE(bound.Panel().OpenData(), nullptr) << window->XMemo1->toPlainText().toStdString();
    auto recipients = [&] {
        QStringList values;
        const TOrvoDataSet& data = *bound.Panel().BoundData();
        for (int r = 0; r < data.VisibleRecordCount(); ++r) values << data.TextAt(r, 2);
        return values;
    };
    const QStringList read = {"王小明", "李华", "赵敏"};

    // The rows were read when the template opened: a file written over or removed in
    // the middle of a run changes none of them.
    window->PrintRun->MoveToNextRecord();
    WriteCsv(file, "单号,收件人\r\nX9,别人\r\n");
    window->PrintRun->MoveToNextRecord();
    QFile::remove(file);
    EXPECT_EQ(recipients(), read);
    EXPECT_EQ(bound.Panel().BoundData()->RecNo(), 3);
    EXPECT_EQ(bound.Panel().BoundData()->Field(2).AsString(), "赵敏");

    // Opened again, a damaged file gives its message and leaves no rows to print, and
    // the panel shows that nothing is open.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString detail;
    } cases[] = {
        {"no text", QByteArray("\x00\x01\x02", 3), "文件不是文本文件"},
        {"wider rows", "单号,收件人\r\nZ01,王,小明\r\n", "第 2 行的值比标题行的 2 列多"},
        {"half written", "单号,收件人\r\nZ01,王小明\r\nZ02,\"李", "第 3 行开始的带引号字段没有结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCsv(file, c.bytes);
        TemplateReloadRequested = true;
        window->Timer1Timer();
        EXPECT_EQ(bound.Panel().OpenData(), nullptr);
        EXPECT_TRUE(window->XMemo1->toPlainText().contains(c.detail)) << window->XMemo1->toPlainText().toStdString();
        EXPECT_TRUE(window->XMemo1->toPlainText().contains("CSV文件:[" + file + "]"));
        EXPECT_EQ(bound.LbRecordCount->text(), "");
        EXPECT_TRUE(bound.Grid->isHidden());
        window->PrintRun->MoveToNextRecord();  // nothing to move, nothing breaks
        EXPECT_FALSE(window->cySpeedButton9->isHidden());
    }

    if (const QByteArray shot = qgetenv("KIVO_BOUND_BAD_SHOT"); !shot.isEmpty()) {
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 860);
        window->show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
    }

    // The replace command with a bad file: stored as chosen, opened, refused the same way;
    // a good one afterwards opens its rows.
    const QString bad = WriteCsv(folder + "/bad.csv", "单号,收件人\r\n\"Z01,王\r\n");
    boxes.Recorder().QueueFile({true, {bad}, 1});
    bound.ReplaceExcelBtn->click();
    window->Timer1Timer();
    EXPECT_EQ(bound.Panel().OpenData(), nullptr);
    EXPECT_TRUE(window->XMemo1->toPlainText().contains("第 2 行开始的带引号字段没有结束"));
    EXPECT_EQ(bound.Panel().BoundFileName, bad);
    const QString good = WriteCsv(folder + "/good.csv", "单号,收件人\r\nY1,周\r\n");
    boxes.Recorder().QueueFile({true, {good}, 1});
    bound.ReplaceExcelBtn->click();
    window->Timer1Timer();
    ASSERT_NE(bound.Panel().OpenData(), nullptr) << window->XMemo1->toPlainText().toStdString();
    EXPECT_EQ(bound.LbRecordCount->text(), "1行 ");
    EXPECT_TRUE(window->XMemo1->toPlainText().isEmpty());

    window.reset();
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

}  // namespace
