// 打印 in the main window: with no template open it says so and that nothing was
// saved; with the waybill open from the tree it prints through the chooser, stores
// the page, and the renderer's picture provider then finds the background through the
// window. With KIVO_PRINT_SHOT set, the window after the print is saved there as PNG.
#include "PrintRunTestSupport.h"

#include "app/library/TemplateLibrary.h"
#include "app/mainwindow/FrmMain.h"
#include "app/printrun/PrintRun.h"

#include "elements/base/ElementHooks.h"
#include "elements/values/ControlId.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/PrintEngine.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/stored/StoredPagePrint.h"
#include "printing/support/CupsTest.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

using namespace printrun_test;
using kivo_test::CupsFixture;

namespace {

class MainWindowPrintTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        CloseFireBirdDb();
        window = std::make_unique<TFrmMain>();
        ASSERT_TRUE(window->FormCreate());
        EmptyPrintTables();
        StartPrinting();
    }
    void TearDown() override {
        if (!window) return;
        window.reset();
        EndPrinting();
    }

    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TFrmMain> window;
};

TEST_F(MainWindowPrintTest, WithoutATemplateItSaysSoAndThatNothingWasSaved) {
    window->SpeedButton1->click();
    EXPECT_EQ(MessagesShown(boxes.Requests()),
              (QStringList{QStringLiteral("提示|请先选择一个模板"), QStringLiteral("打印失败!~~~|打印数据未保存")}));
}

TEST_F(MainWindowPrintTest, TheOpenTemplatePrintsThroughTheChooserAndItsBackgroundIsCached) {
    const WaybillTexts texts = WaybillXml();
    library_test::AddCategory(1, "R1", "RPNULL", "全部模板");
    library_test::AddTemplate(2, kTemplateId, "R1", "运单", texts.Xml, WaybillSettings(texts));
    SetCounter0(7);
    window->LoadTemplateTree();
    TEditPanels* page = window->Opener->CurrentPage;
    ASSERT_NE(page, nullptr);
    OpenedWaybill::Find<TKIVOEdit>()->setText(kEntryText);

    const QString pdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);
    const int before = int(cups().jobs(pdfQueue).size());
    QueueChoice(boxes.Recorder(), pdfQueue);
    window->SpeedButton1->click();
    EXPECT_EQ(MessagesShown(boxes.Requests()), QStringList());
    EXPECT_EQ(int(cups().jobs(pdfQueue).size()), before + 1);
    EXPECT_EQ(Rows("PP_PrintHistory"), 1);
    EXPECT_EQ(Scalar("select VALUE_2 from PP_EXT_BARCODE").toString(), QStringLiteral("000007"));
    EXPECT_EQ(Counter0(), 8);

    // The stored pages' background comes back through the window's provider.
    ASSERT_TRUE(CachedImageProvider);
    EXPECT_EQ(CachedImageProvider(MD5HexOfText(page->GetImageData())), page->GetImageData());

    if (const QByteArray shot = qgetenv("KIVO_PRINT_SHOT"); !shot.isEmpty()) {
        window->resize(1280, 860);
        window->show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

}  // namespace
