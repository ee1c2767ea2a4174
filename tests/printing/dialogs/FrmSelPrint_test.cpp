/*
 * Checks the printer chooser form and ChoosePrinter, which fills its list, runs it modally and
 * passes the selected printer on to the PrinterObject. Two results leave a run: the printer now
 * selected in the object, and the global PrinterConfirmed, which is also the return value. They
 * are independent, as a cancelled run can still change the printer. Queues of the CUPS fixture are
 * added and removed to show when the list is brought up to date, and nested dialogs are answered
 * from the recorder's queue in the order they open.
 */
#include "printing/dialogs/FrmSelPrint.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/dialogs/FrmPrintOffSet.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterProperties.h"
#include "printing/support/CupsTest.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using kivo_test::CupsFixture;
using Kind = TRecordingMessageBoxBackend::Request::Kind;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kRaw = QString::fromLatin1(CupsFixture::kRawQueue);

class FrmSelPrintTest : public kivo_test::CupsTest {
protected:
    // Gives -1 when no item has exactly this name. Callers check for that before selecting, since
    // setCurrentRow(-1) would just clear the selection and look like a run without a choice.
    static int Row(const TFrmPrint& form, const QString& name) {
        const auto items = form.XListBox1->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? -1 : form.XListBox1->row(items.front());
    }
    // Double-clicks the row's item as the window system delivers it: press, release,
    // double click, release.
    static void DoubleClick(TFrmPrint& form, int row) {
        // The item's rectangle and its global position are reliable only after the list has been
        // laid out, so the form is shown before they are measured.
        form.show();
        QListWidget* list = form.XListBox1;
        const QPointF at = list->visualItemRect(list->item(row)).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            // QMouseEvent takes the button that caused the event and then the buttons still held
            // after it, so a release passes the left button first and none second.
            QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // Item views receive their mouse events through the viewport, and the position was
            // computed in its coordinates.
            QApplication::sendEvent(list->viewport(), &event);
        }
    }

    TScopedRecordingMessageBoxes boxes_;
};

TEST_F(FrmSelPrintTest, CreationClearsTheFlagAndHidesTheExtraButtons) {
    PrinterObject printers;
    // Set beforehand so that the constructor's clearing can be seen. The flag is global and would
    // otherwise carry a confirmation over from an earlier run.
    PrinterConfirmed = true;
    TFrmPrint form(printers);
    EXPECT_FALSE(PrinterConfirmed);
    EXPECT_EQ(form.XLabel1->text(), "请选择打印机");
    EXPECT_TRUE(form.XLabel1->font().bold());
    EXPECT_EQ(form.XListBox1->toolTip(), "鼠标双击选择打印机");
    EXPECT_EQ(form.XOk1->text(), "确定");
    EXPECT_EQ(form.XOk1->toolTip(), "选择打印机并打印");
    EXPECT_EQ(form.printOffSetBtn->text(), "设置打印偏移");
    EXPECT_EQ(form.PNGButton1->text(), "设置打印机属性");
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // child here, because the form has not been shown.
    EXPECT_TRUE(form.printOffSetBtn->isHidden());
    EXPECT_TRUE(form.PNGButton1->isHidden());
    EXPECT_EQ(form.XListBox1->count(), 0);  // the caller fills the list
}

TEST_F(FrmSelPrintTest, OffsetButtonShowsOnlyWithItsRoutines) {
    PrinterObject printers;
    TFrmPrint form(printers);
    // The request is remembered although the button stays hidden: giving the routines later shows
    // it without a second call.
    form.SetOffsetButtonVisible(true);
    EXPECT_TRUE(form.printOffSetBtn->isHidden());
    // Routines that were given count as present even when all four are empty.
    form.SetOffsetHandlers({});
    EXPECT_FALSE(form.printOffSetBtn->isHidden());
    form.SetOffsetButtonVisible(false);
    EXPECT_TRUE(form.printOffSetBtn->isHidden());
}

TEST_F(FrmSelPrintTest, OffsetButtonRunsTheOffsetDialogOnTheGivenRoutines) {
    PrinterObject printers;
    TFrmPrint form(printers);
    std::vector<std::string> calls;
    TPrintOffsetValues main{true, false, 4, -3};
    form.SetOffsetHandlers({[&] {
                                calls.push_back("read");
                                return main;
                            },
                            [&](const TPrintOffsetValues& v) {
                                calls.push_back("write");
                                main = v;
                            },
                            [&] { calls.push_back("save"); }, [&] { calls.push_back("convert"); }});
    form.SetOffsetButtonVisible(true);
    // Queued before the click, because the button runs the offset form modally and returns only
    // once it has closed.
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& offsets = dynamic_cast<TFrmPrintOffSet&>(d);
        offsets.XEdit3->setValue(12);
        offsets.XOk1->click();
    });
    form.printOffSetBtn->click();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].Caption, "设置打印偏移");
    EXPECT_EQ(calls, (std::vector<std::string>{"read", "write", "save"}));
    // Only the horizontal offset was edited, from 4 to 12, so the unit flags and the -3 must pass
    // through the form unchanged.
    EXPECT_EQ(main, (TPrintOffsetValues{true, false, 12, -3}));
    EXPECT_EQ(form.result(), 0);  // the chooser stays open
    EXPECT_FALSE(PrinterConfirmed);
}

// One way of using and closing the chooser. The confirmation and the resulting printer are
// separate columns because closing without confirming still takes the selection.
struct ChoiceCase {
    const char* name;
    const char* pick;  // the printer selected in the list; null for none
    enum { Confirm, DoubleClick, Escape, WindowButton } close;
    bool confirmed;
    const char* printer;  // the printer object's printer afterwards
};

class ChoosePrinterRun : public FrmSelPrintTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoosePrinterRun, TakesTheSelectionAndReportsTheConfirmation) {
    const ChoiceCase c = GetParam();
    PrinterObject printers;
    // Starts on kRaw and not on the default printer, so that the switch to the default during the
    // run is visible.
    ASSERT_TRUE(printers.setPrinterIndex(int(printers.printers().indexOf(kRaw))));
    QStringList shown;
    QString selectedWhileShown;
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrint&>(d);
        for (int i = 0; i < form.XListBox1->count(); ++i) shown << form.XListBox1->item(i)->text();
        // Read inside the callback, because the selection replaces this printer once the form has
        // closed.
        selectedWhileShown = printers.printerName();
        EXPECT_EQ(form.XListBox1->currentRow(), -1);
        const int row = c.pick ? Row(form, QString::fromLatin1(c.pick)) : -1;
        if (c.pick) {
            // A failed ASSERT leaves only the lambda, not the test, so the checks after
            // ChoosePrinter still run.
            ASSERT_GE(row, 0);
            form.XListBox1->setCurrentRow(row);
        }
        switch (c.close) {
        case ChoiceCase::Confirm: form.XOk1->click(); break;
        case ChoiceCase::DoubleClick: DoubleClick(form, row); break;
        case ChoiceCase::Escape: QTest::keyClick(&form, Qt::Key_Escape); break;
        case ChoiceCase::WindowButton: form.reject(); break;
        }
    });
    EXPECT_EQ(ChoosePrinter(printers), c.confirmed);
    EXPECT_EQ(PrinterConfirmed, c.confirmed);
    EXPECT_EQ(shown, printers.printers());
    EXPECT_EQ(selectedWhileShown, kPdf);  // index -1: the default printer during the run
    // With kRaw picked, Escape ends on kRaw although the run is not confirmed. With no pick, a
    // confirmed run ends on kPdf and not on the kRaw it started with.
    EXPECT_EQ(printers.printerName(), QString::fromLatin1(c.printer));
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].RequestKind, Kind::Dialog);
    EXPECT_EQ(boxes_.Requests()[0].Answer, c.confirmed ? QDialog::Accepted : QDialog::Rejected);
}

// The selection is taken however the form closed; only the caller's reading of the
// confirmation decides whether it prints.
INSTANTIATE_TEST_SUITE_P(
    Closing, ChoosePrinterRun,
    ::testing::Values(
        ChoiceCase{"ConfirmButton", CupsFixture::kRawQueue, ChoiceCase::Confirm, true, CupsFixture::kRawQueue},
        ChoiceCase{"DoubleClick", CupsFixture::kRawQueue, ChoiceCase::DoubleClick, true, CupsFixture::kRawQueue},
        ChoiceCase{"Escape", CupsFixture::kRawQueue, ChoiceCase::Escape, false, CupsFixture::kRawQueue},
        ChoiceCase{"WindowButton", CupsFixture::kRawQueue, ChoiceCase::WindowButton, false, CupsFixture::kRawQueue},
        ChoiceCase{"NoSelectionKeepsTheDefault", nullptr, ChoiceCase::Confirm, true, CupsFixture::kPdfQueue}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is queued, so no one selects or confirms. The object still ends on the default printer,
// since the run moves to it before the form is answered.
TEST_F(FrmSelPrintTest, UnansweredRunIsNoConfirmation) {
    PrinterObject printers;
    EXPECT_FALSE(ChoosePrinter(printers));
    EXPECT_FALSE(PrinterConfirmed);
    EXPECT_EQ(printers.printerName(), kPdf);
}

// A printer installed after the printer object was made is offered; one removed after
// the choice is refused with its name when the document opens.
TEST_F(FrmSelPrintTest, ListIsCurrentAndARemovedChoiceFailsClearly) {
    const QString late = QStringLiteral("KivoTestLate");
    PrinterObject printers;
    // The queue is added after the object has read its list, so finding it in the form below
    // requires ChoosePrinter to refresh that list.
    ASSERT_FALSE(printers.printers().contains(late));
    ASSERT_TRUE(cups().addRawQueue(late));
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrint&>(d);
        const int row = Row(form, late);
        ASSERT_GE(row, 0);
        form.XListBox1->setCurrentRow(row);
        form.XOk1->click();
    });
    ASSERT_TRUE(ChoosePrinter(printers));
    ASSERT_EQ(printers.printerName(), late);

    // Removed between the choice and the print, while the object still names it.
    ASSERT_TRUE(cups().removeQueue(late));
    PrintJobStatus status;
    // The missing printer is reported through the status, and no job may be left open, which
    // printing() confirms.
    EXPECT_FALSE(printers.beginDoc(&status));
    EXPECT_EQ(status.error, PrintJobError::PrinterNotFound);
    EXPECT_EQ(status.message, QStringLiteral("打印机不存在: ") + late);
    EXPECT_FALSE(printers.printing());

    // The next choice no longer lists it.
    QStringList shown;
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrint&>(d);
        for (int i = 0; i < form.XListBox1->count(); ++i) shown << form.XListBox1->item(i)->text();
        // Confirms without selecting, so the run ends on the default printer and the removed name
        // is not kept.
        form.XOk1->click();
    });
    EXPECT_TRUE(ChoosePrinter(printers));
    EXPECT_FALSE(shown.contains(late));
    EXPECT_TRUE(shown.contains(kPdf));
    EXPECT_EQ(printers.printerName(), kPdf);
}

TEST_F(FrmSelPrintTest, PropertiesButtonOpensTheSelectedPrinterAndItsSettingsStay) {
    PrinterObject printers;
    QString propertiesOf;
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrint&>(d);
        // The button is created hidden, so its handler is called directly.
        form.PNGButton1Click();  // no selection: nothing happens
        // The one request is the chooser itself, which is already recorded while its callback
        // runs.
        ASSERT_EQ(boxes_.Requests().size(), 1u);
        form.XListBox1->setCurrentRow(Row(form, kPdf));
        form.PNGButton1Click();
        form.XOk1->click();
    });
    // Second in the queue because the properties dialog opens from inside the first callback. Both
    // answers must be queued before ChoosePrinter starts.
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto* print = dynamic_cast<QPrintDialog*>(&d);
        ASSERT_NE(print, nullptr);
        propertiesOf = print->printer()->printerName();
        // Changed on the dialog's own printer before it is accepted, as a user would do there.
        print->printer()->setPageOrientation(QPageLayout::Landscape);
        print->done(QDialog::Accepted);
    });
    ASSERT_TRUE(ChoosePrinter(printers));
    ASSERT_EQ(boxes_.Requests().size(), 2u);
    EXPECT_EQ(boxes_.Requests()[1].ObjectName, QString::fromLatin1(kPrinterPropertiesDialogName));
    EXPECT_EQ(propertiesOf, kPdf);
    EXPECT_EQ(printers.printerName(), kPdf);
    // The chooser takes its selected printer after the properties were set, and that step must not
    // reset the orientation.
    EXPECT_EQ(printers.orientation(), QPageLayout::Landscape);
}

// Its own scheduler, so that the other tests keep their printers.
class FrmSelPrintNoPrinterTest : public FrmSelPrintTest {};

TEST_F(FrmSelPrintNoPrinterTest, NoPrinterShowsNothing) {
    ASSERT_TRUE(cups().removeQueue(kRaw));
    ASSERT_TRUE(cups().removeQueue(kPdf));
    PrinterObject printers;
    // Reads the list again after the removals, so the skip below is decided on current printers.
    printers.refresh();
    // A spooler can also list printers it finds on the network, and then the empty case cannot be
    // reached.
    if (!printers.printers().isEmpty()) GTEST_SKIP() << "the spooler still lists printers it discovered";
    // The flag must be cleared on this path too, although no dialog is run.
    PrinterConfirmed = true;
    EXPECT_FALSE(ChoosePrinter(printers));
    EXPECT_FALSE(PrinterConfirmed);
    EXPECT_EQ(printers.printerIndex(), -1);
    EXPECT_TRUE(boxes_.Requests().empty());
}

}  // namespace
