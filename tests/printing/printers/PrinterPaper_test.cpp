#include "printing/printers/PrinterPaper.h"

#include "printing/printers/PrinterObject.h"
#include "printing/support/CupsTest.h"

namespace {

using kivo_test::CupsFixture;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kRaw = QString::fromLatin1(CupsFixture::kRawQueue);

class PrinterPaperTest : public kivo_test::CupsTest {
protected:
    static void Select(PrinterObject& printer, const QString& queue) {
        ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(queue)))) << queue.toStdString();
    }
    static QSizeF PaperMm(const PrinterObject& printer) {
        return printer.device().pageLayout().pageSize().size(QPageSize::Millimeter);
    }
};

TEST_F(PrinterPaperTest, CustomPaperSizeIsExactAndKeepsTheOrientation) {
    // The driver of the PDF queue has a 100 x 150 mm paper of its own (to the point),
    // which must not take the place of the exact size.
    for (const QString& queue : {kPdf, kRaw}) {
        for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE((queue + QString::number(int(orientation))).toStdString());
            PrinterObject printer;
            Select(printer, queue);
            printer.setOrientation(orientation);
            for (auto [width, length] : {std::pair{1000, 1500}, std::pair{1005, 1503}, std::pair{32767, 1}}) {
                ASSERT_TRUE(SetCustomPaperSize(printer, width, length));
                const QPageLayout layout = printer.device().pageLayout();
                EXPECT_EQ(layout.pageSize().id(), QPageSize::Custom);
                EXPECT_EQ(PaperMm(printer), QSizeF(width / 10.0, length / 10.0));
                EXPECT_EQ(layout.orientation(), orientation);
                const QSizeF full = layout.fullRect(QPageLayout::Millimeter).size();
                EXPECT_EQ(full, orientation == QPageLayout::Portrait ? QSizeF(width / 10.0, length / 10.0)
                                                                     : QSizeF(length / 10.0, width / 10.0));
                EXPECT_EQ(layout.mode(), QPageLayout::FullPageMode);
            }
        }
    }
}

TEST_F(PrinterPaperTest, CustomPaperSizeRefusesSidesNoDeviceModeHolds) {
    PrinterObject printer;
    Select(printer, kRaw);
    ASSERT_TRUE(SetCustomPaperSize(printer, 1000, 1500));
    for (auto [width, length] : {std::pair{0, 1500}, std::pair{1000, 0}, std::pair{-1000, 1500}, std::pair{32768, 1500},
                                 std::pair{1000, 70000}}) {
        EXPECT_FALSE(SetCustomPaperSize(printer, width, length)) << width << " x " << length;
        EXPECT_EQ(PaperMm(printer), QSizeF(100, 150));
    }
}

TEST_F(PrinterPaperTest, FormBecomesTheJobsNamedPaperWithItsPrintableArea) {
    PrinterObject printer;
    Select(printer, kPdf);
    printer.setOrientation(QPageLayout::Landscape);
    const QString name = QStringLiteral("快递单_0123456789ABCDEF0123456789ABCDEF");

    ASSERT_TRUE(AddOrUpdatePrinterForm(printer, name, {100000, 150000}, {0, 0, 100000, 150000}));
    QPageLayout layout = printer.device().pageLayout();
    EXPECT_EQ(layout.pageSize().name(), name);
    EXPECT_EQ(PaperMm(printer), QSizeF(100, 150));
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF());
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.mode(), QPageLayout::FullPageMode);

    // The same form again is no change; another size replaces it.
    ASSERT_TRUE(AddOrUpdatePrinterForm(printer, name, {100000, 150000}, {0, 0, 100000, 150000}));
    EXPECT_TRUE(printer.device().pageLayout().isEquivalentTo(layout));
    ASSERT_TRUE(AddOrUpdatePrinterForm(printer, name, {80500, 50000}, {2000, 3000, 78500, 47000}));
    layout = printer.device().pageLayout();
    EXPECT_EQ(PaperMm(printer), QSizeF(80.5, 50));
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(2, 3, 2, 3));

    struct Bad {
        QString name;
        FormSize size;
        FormArea area;
    };
    const Bad bad[] = {
        {QStringLiteral("  "), {100000, 150000}, {0, 0, 100000, 150000}},
        {name, {0, 150000}, {0, 0, 0, 150000}},
        {name, {100000, 150000}, {0, 0, 100001, 150000}},
        {name, {100000, 150000}, {-1, 0, 100000, 150000}},
        {name, {100000, 150000}, {5000, 0, 5000, 150000}},
        {name, {100000, 150000}, {0, 9000, 100000, 8000}},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(AddOrUpdatePrinterForm(printer, b.name, b.size, b.area)) << b.size.width << "/" << b.area.left;
        EXPECT_TRUE(printer.device().pageLayout().isEquivalentTo(layout));
    }
}

TEST_F(PrinterPaperTest, FormOnAPrinterThatIsGoneFails) {
    const QString gone = QStringLiteral("KivoTestFormGone");
    ASSERT_TRUE(cups().addRawQueue(gone));
    PrinterObject printer;
    Select(printer, gone);
    ASSERT_TRUE(cups().removeQueue(gone));
    EXPECT_FALSE(AddOrUpdatePrinterForm(printer, QStringLiteral("f"), {100000, 150000}, {0, 0, 100000, 150000}));
}

TEST_F(PrinterPaperTest, FormWithoutAPrinterObjectGoesToTheApplicationsPrinter) {
    ASSERT_EQ(ApplicationPrinter().printerName(), kPdf);
    ASSERT_TRUE(AddOrUpdatePrinterForm(QStringLiteral("标签_1"), {40000, 30000}, {0, 0, 40000, 30000}));
    EXPECT_EQ(ApplicationPrinter().device().pageLayout().pageSize().name(), QStringLiteral("标签_1"));
    EXPECT_EQ(PaperMm(ApplicationPrinter()), QSizeF(40, 30));
}

}  // namespace
