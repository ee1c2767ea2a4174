/*
 * Checks what ShowPrinterProperties does with the user's answer by putting a backend in the
 * dialog's place that runs a lambda on the offered QPrinter. Returning true confirms the changes,
 * which must reach the PrinterObject's job; returning false must leave the job as it was. The last
 * test removes the selected CUPS queue first and expects no dialog.
 */
#include "printing/PrinterProperties.h"

#include "printing/PrinterObject.h"
#include "printing/PrinterPaper.h"
#include "printing/support/CupsTest.h"

#include <QPrinter>

#include <functional>

namespace {

using kivo_test::CupsFixture;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);

// Records what the dialog would have shown and plays the user's part.
class RecordingBackend final : public PrinterDialogBackend {
public:
    explicit RecordingBackend(std::function<bool(QPrinter&)> user) : user_(std::move(user)) {}
    // The name and paper are noted before the lambda runs, so they show what the dialog was opened
    // with and not what the user changed.
    bool showProperties(QWidget*, QPrinter& printer) override {
        ++shown;
        printerName = printer.printerName();
        paper = printer.pageLayout().pageSize();
        return user_(printer);
    }
    int shown = 0;
    QString printerName;
    QPageSize paper;

private:
    std::function<bool(QPrinter&)> user_;
};

class PrinterPropertiesTest : public kivo_test::CupsTest {
protected:
    // Installs a backend playing `user` for the rest of the test.
    RecordingBackend& Dialog(std::function<bool(QPrinter&)> user) {
        auto backend = std::make_unique<RecordingBackend>(std::move(user));
        RecordingBackend& ref = *backend;
        previous_ = ReplacePrinterDialogBackend(std::move(backend));
        return ref;
    }
    void TearDown() override {
        if (previous_) ReplacePrinterDialogBackend(std::move(previous_));
    }
    // Sizes are passed in tenths of a millimetre: 1000 by 1500 is the 100 x 150 mm the tests
    // expect.
    static void OnLabelPaper(PrinterObject& printer) {
        ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(kPdf))));
        ASSERT_TRUE(SetCustomPaperSize(printer, 1000, 1500));
    }

private:
    std::unique_ptr<PrinterDialogBackend> previous_;
};

TEST_F(PrinterPropertiesTest, ShowsTheSelectedPrinterAndConfirmedChangesBecomeTheJobs) {
    PrinterObject printer;
    OnLabelPaper(printer);
    RecordingBackend& dialog = Dialog([](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    ASSERT_TRUE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.printerName, kPdf);
    EXPECT_TRUE(dialog.paper.isEquivalentTo(QPageSize(QSizeF(100, 150), QPageSize::Millimeter)));
    EXPECT_EQ(printer.orientation(), QPageLayout::Landscape);
    // The paper was not touched in the dialog: the job keeps its exact size.
    EXPECT_EQ(printer.device().pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(100, 150));

    // setPageSize returns true when the size is accepted, and that doubles as the user's
    // confirmation. Only the paper changes here, so the landscape set by the first dialog has to
    // survive.
    Dialog([](QPrinter& p) { return p.setPageSize(QPageSize(QPageSize::A4)); });
    ASSERT_TRUE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(printer.device().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.orientation(), QPageLayout::Landscape);
}

TEST_F(PrinterPropertiesTest, CancelledDialogChangesNothing) {
    PrinterObject printer;
    OnLabelPaper(printer);
    const QPageLayout before = printer.device().pageLayout();
    // Both settings are changed before the cancel, so edits written straight to the job would be
    // seen below.
    RecordingBackend& dialog = Dialog([](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        p.setPageSize(QPageSize(QPageSize::A4));
        return false;
    });
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(printer.device().pageLayout().isEquivalentTo(before));
    EXPECT_EQ(printer.orientation(), QPageLayout::Portrait);
}

TEST_F(PrinterPropertiesTest, PrinterThatIsGoneShowsNothing) {
    const QString gone = QStringLiteral("KivoTestPropertiesGone");
    ASSERT_TRUE(cups().addRawQueue(gone));
    PrinterObject printer;
    ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(gone))));
    // The queue has to exist while it is being selected; removing it afterwards leaves the printer
    // object on a queue the system no longer has.
    ASSERT_TRUE(cups().removeQueue(gone));
    // This user would confirm, so a false result cannot come from a cancel.
    RecordingBackend& dialog = Dialog([](QPrinter&) { return true; });
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(dialog.shown, 0);
}

}  // namespace
