#include "printing/printers/PrinterProperties.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/support/CupsTest.h"

#include <QPrintDialog>
#include <QPrinter>

#include <functional>

namespace {

using kivo_test::CupsFixture;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);

class PrinterPropertiesTest : public kivo_test::CupsTest {
protected:
    // Answers the next dialog: `user` acts on the dialog's printer, then confirms
    // (true) or cancels. Records the printer and paper the dialog was opened with.
    void Answer(std::function<bool(QPrinter&)> user) {
        boxes_.Recorder().QueueDialog([this, user](QDialog& dialog) {
            auto* print = dynamic_cast<QPrintDialog*>(&dialog);
            ASSERT_NE(print, nullptr);
            shownPrinter_ = print->printer()->printerName();
            shownPaper_ = print->printer()->pageLayout().pageSize();
            // done() leaves the dialog's own fields out, as if the user had set them.
            print->done(user(*print->printer()) ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    int Shown() const {
        int count = 0;
        for (const auto& request : boxes_.Requests()) {
            if (request.RequestKind == TRecordingMessageBoxBackend::Request::Kind::Dialog &&
                request.ObjectName == QString::fromLatin1(kPrinterPropertiesDialogName)) {
                ++count;
            }
        }
        return count;
    }
    static void OnLabelPaper(PrinterObject& printer) {
        ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(kPdf))));
        ASSERT_TRUE(SetCustomPaperSize(printer, 1000, 1500));
    }

    TScopedRecordingMessageBoxes boxes_;
    QString shownPrinter_;
    QPageSize shownPaper_;
};

TEST_F(PrinterPropertiesTest, ShowsTheSelectedPrinterAndConfirmedChangesBecomeTheJobs) {
    PrinterObject printer;
    OnLabelPaper(printer);
    Answer([](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    ASSERT_TRUE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(boxes_.Requests().back().Caption, QStringLiteral("打印机属性 - ") + kPdf);
    EXPECT_EQ(shownPrinter_, kPdf);
    EXPECT_TRUE(shownPaper_.isEquivalentTo(QPageSize(QSizeF(100, 150), QPageSize::Millimeter)));
    EXPECT_EQ(printer.orientation(), QPageLayout::Landscape);
    // The paper was not touched in the dialog: the job keeps its exact size.
    EXPECT_EQ(printer.device().pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(100, 150));

    Answer([](QPrinter& p) { return p.setPageSize(QPageSize(QPageSize::A4)); });
    ASSERT_TRUE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(printer.device().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.orientation(), QPageLayout::Landscape);
}

TEST_F(PrinterPropertiesTest, CancelledOrClosedDialogChangesNothing) {
    PrinterObject printer;
    OnLabelPaper(printer);
    const QPageLayout before = printer.device().pageLayout();
    Answer([](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        p.setPageSize(QPageSize(QPageSize::A4));
        return false;
    });
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    // No answer queued: the dialog is closed by its window button.
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(printer.device().pageLayout().isEquivalentTo(before));
    EXPECT_EQ(printer.orientation(), QPageLayout::Portrait);
}

TEST_F(PrinterPropertiesTest, PrinterThatIsGoneShowsNothing) {
    const QString gone = QStringLiteral("KivoTestPropertiesGone");
    ASSERT_TRUE(cups().addRawQueue(gone));
    PrinterObject printer;
    ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(gone))));
    ASSERT_TRUE(cups().removeQueue(gone));
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
