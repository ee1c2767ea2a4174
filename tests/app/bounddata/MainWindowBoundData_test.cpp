// The bound data in the main window: a template bound to a CSV file opens with its rows
// in the grid above the entry page, and a replaced file is opened by the window's timer.
// With KIVO_BOUND_SHOT set, the window is saved there as PNG.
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

TEST(MainWindowBoundData, BoundTemplateOpensItsRowsAndAReplacedFileReopens) {
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    const QString folder = kivo_test::NewFolder("mainbound");
    const QString first = WriteCsv(folder + "/today.csv",
                                   "单号,收件人,地址,电话\r\nZ01,王小明,上海市浦东新区世纪大道100号,13800000001\r\n"
                                   "Z02,李华,北京市海淀区中关村大街1号,13800000002\r\n"
                                   "Z03,赵敏,广州市天河区体育西路8号,13800000003\r\n");
    QString source;
    ASSERT_EQ(AddDataBind("今日订单", first, dbtCsv, &source), TDataBindResult::Done);
    const QString editId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
    const QString prefix = "KIVODataBind_" + editId;
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddTemplate(10, "T10", "R1", "中通快递",
                PageXml(LabelNode("0123456789ABCDEF0123456789ABCDEF", "收件人:") + EditNode(editId, "")),
                SettingsXml({{"REALWIDTH", "100"},
                             {"REALHEIGHT", "150"},
                             {prefix + "DataBindType", "2"},
                             {prefix + "DataBindName", source},
                             {prefix + "DataBindTable", "today"},
                             {prefix + "DataBindHelpName", "收件人"}}));
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();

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

}  // namespace
