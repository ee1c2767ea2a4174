// The checks before a page is printed, in their order: a template must be open, its
// real size set, and every stored text shorter in bytes than the longest value the
// record takes. A refused page says why and leaves the serial and the rows alone.
#include "PrintRunTestSupport.h"

#include "app/printrun/PrintRun.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "printing/printers/PrinterObject.h"

#include <gtest/gtest.h>

using namespace printrun_test;

namespace {

class PrintChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        library_test::OpenEmptyLibrary(QStringLiteral("checks"));
        SetCounter0(41);
    }
    void TearDown() override {
        MaxValueLength = 100;
        CloseFireBirdDb();
    }
    TScopedRecordingMessageBoxes boxes;
};

TEST_F(PrintChecksTest, ARefusedPageSaysWhyAndKeepsSerialAndRows) {
    OpenedWaybill waybill;
    TKIVOEdit* entry = OpenedWaybill::Find<TKIVOEdit>();
    ASSERT_NE(entry, nullptr);
    // The caller's printer has no document open: a page that passes every check fails
    // only when it is drawn, with the failure box.
    const QString drawFailure = QStringLiteral("错误!|打印失败!\r\n打印失败:\r\nthe printer has no open document");
    const QString tooLong =
        QStringLiteral("提示:无法保存打印数据|部分数据长度超过100，允许最大的数据长度为100，请减小数据长度");
    struct Case {
        const char* name;
        bool page;
        int realWidth;
        int characters;  // of the entry
        QString shown;
    };
    const Case cases[] = {
        {"no template", false, 100, 10, QStringLiteral("提示|请先选择一个模板")},
        {"no real size", true, 0, 10, QStringLiteral("提示|请设置模板的真实长宽")},
        {"100 bytes are not below 100", true, 100, 50, tooLong},
        {"98 bytes pass", true, 100, 49, drawFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Recorder().Requests.clear();
        waybill.Page()->RealWidth = c.realWidth;
        entry->setText(QString(c.characters, QChar(u'字')));
        TPrintRunHost host;
        host.CurrentPage = [&] { return c.page ? waybill.Page() : nullptr; };
        TPrintRun run(std::move(host));
        PrinterObject printer;
        TPrintControlDef def;
        def.Printer = &printer;
        EXPECT_FALSE(run.PrintTemplate(pmChoosePrinter, def));
        EXPECT_EQ(MessagesShown(boxes.Requests()), QStringList{c.shown});
        EXPECT_EQ(Counter0(), 41);
        EXPECT_EQ(Rows("PP_PrintHistory"), 0);
        EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
    }
}

}  // namespace
