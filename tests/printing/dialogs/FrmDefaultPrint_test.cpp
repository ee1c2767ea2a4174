/*
 * Drives the default printer form through a PrinterObject that lists the queues of the CUPS
 * fixture. The form turns the printer list into combo box items, each with an image index in its
 * own data role, and MarkPrinter moves both the current item and that image. The parameterised
 * runs go through ChooseTemplateDefaultPrinter, which runs the form modally, so the user's part is
 * queued as a callback before the call. The value that comes back is then compared with what the
 * callback did.
 */
#include "printing/dialogs/FrmDefaultPrint.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterObject.h"
#include "printing/support/CupsTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <string>

namespace {

using kivo_test::CupsFixture;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kRaw = QString::fromLatin1(CupsFixture::kRawQueue);

// Index 0 is the plain picture and 1 the marked one. A missing role also reads as 0, because toInt
// on an invalid QVariant gives 0.
int ImageOf(const TDefaultPrintFrm& form, int item) {
    return form.PrintList->itemData(item, TDefaultPrintFrm::kImageRole).toInt();
}

class FrmDefaultPrintTest : public kivo_test::CupsTest {
protected:
    TScopedRecordingMessageBoxes boxes_;
};

TEST_F(FrmDefaultPrintTest, ListsThePrintersUnmarkedWithNoneChosen) {
    PrinterObject printers;
    TDefaultPrintFrm form(printers);
    EXPECT_EQ(form.windowTitle(), "设置模板默认打印机");
    EXPECT_EQ(form.XCheckBox1->text(), "启用模板默认打印机");
    EXPECT_EQ(form.XButton1->text(), "确定");
    ASSERT_EQ(form.PrintList->count(), printers.printers().size());
    for (int i = 0; i < form.PrintList->count(); ++i) {
        EXPECT_EQ(form.PrintList->itemText(i), printers.printers().at(i));
        EXPECT_EQ(ImageOf(form, i), 0);
    }
    // A non-editable QComboBox makes its first inserted item current by itself, so -1 needs the
    // form to drop that choice after filling the list.
    EXPECT_EQ(form.PrintList->currentIndex(), -1);
    // The two pictures are drawn and differ.
    const QImage plain = form.ImageList1[0].pixmap(16, 16).toImage();
    const QImage marked = form.ImageList1[1].pixmap(16, 16).toImage();
    EXPECT_FALSE(plain.isNull());
    EXPECT_NE(plain, marked);
}

TEST_F(FrmDefaultPrintTest, MarkPrinterTakesTheFirstExactName) {
    PrinterObject printers;
    struct Case {
        QString name;
        bool marks;
    };
    // The lower and upper variants must both differ from kRaw, so the queue name has to mix letter
    // cases.
    for (const Case& c : {Case{kRaw, true}, Case{kRaw.toLower(), false}, Case{kRaw.toUpper(), false},
                          Case{kRaw + " ", false}, Case{QString(), false}, Case{"KivoTestNeverThere", false}}) {
        SCOPED_TRACE(c.name.toStdString());
        // A new form for each case keeps a mark set by one name from satisfying the checks of the
        // next.
        TDefaultPrintFrm form(printers);
        form.MarkPrinter(c.name);
        const int raw = form.PrintList->findText(kRaw);
        ASSERT_GE(raw, 0);
        EXPECT_EQ(form.PrintList->currentIndex(), c.marks ? raw : -1);
        for (int i = 0; i < form.PrintList->count(); ++i) EXPECT_EQ(ImageOf(form, i), c.marks && i == raw ? 1 : 0);
    }
    // Of two items with the name only the first is marked.
    TDefaultPrintFrm form(printers);
    // The duplicate goes in at the end, so the item made from the printer list has the lower index
    // and is the one findText returns.
    form.PrintList->addItem(form.ImageList1[0], kRaw);
    form.PrintList->setItemData(form.PrintList->count() - 1, 0, TDefaultPrintFrm::kImageRole);
    form.MarkPrinter(kRaw);
    const int first = form.PrintList->findText(kRaw);
    EXPECT_EQ(form.PrintList->currentIndex(), first);
    EXPECT_EQ(ImageOf(form, form.PrintList->count() - 1), 0);
}

// One run of the chooser: use and stored are the values it starts with, pick and confirm are what
// the user does, and an expected nullopt stands for a cancel.
struct DefaultCase {
    const char* name;
    bool use;
    QString stored;
    QString pick;  // chosen by the user; empty for no change
    bool confirm;
    std::optional<TTemplateDefaultPrinter> expected;
};

class ChooseTemplateDefaultPrinterRun : public FrmDefaultPrintTest,
                                        public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(ChooseTemplateDefaultPrinterRun, GivesTheCheckBoxAndTheChosenName) {
    const DefaultCase& c = GetParam();
    PrinterObject printers;
    bool checkedWhenShown = false;
    // Neither a row nor the -1 of an empty selection, so a callback that never ran fails the
    // comparison at the end, even for a stored name that is not found.
    int markedWhenShown = -2;
    boxes_.Recorder().QueueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TDefaultPrintFrm&>(d);
        checkedWhenShown = f.XCheckBox1->isChecked();
        markedWhenShown = f.PrintList->currentIndex();
        if (!c.pick.isEmpty()) f.PrintList->setCurrentIndex(f.PrintList->findText(c.pick));
        if (c.confirm)
            f.XButton1->click();
        else
            QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(ChooseTemplateDefaultPrinter(printers, {c.use, c.stored}), c.expected);
    EXPECT_EQ(checkedWhenShown, c.use);
    // indexOf compares with case and gives -1 for an unknown name, the same number the combo box
    // uses for no selection.
    EXPECT_EQ(markedWhenShown, printers.printers().indexOf(c.stored));
}

// With the option off, kRaw goes in and is marked, yet the result carries an empty name. Escape
// gives nullopt and not the stored pair, even though kPdf was picked first.
INSTANTIATE_TEST_SUITE_P(
    Protocol, ChooseTemplateDefaultPrinterRun,
    ::testing::Values(DefaultCase{"StoredStays", true, kRaw, {}, true, TTemplateDefaultPrinter{true, kRaw}},
                      DefaultCase{"UserPicksAnother", true, kRaw, kPdf, true, TTemplateDefaultPrinter{true, kPdf}},
                      DefaultCase{"OptionOffClearsTheName", false, kRaw, {}, true, TTemplateDefaultPrinter{false, {}}},
                      // A stored name in another letter case is not found, so none is chosen.
                      DefaultCase{"CaseDiffers", true, kRaw.toLower(), {}, true, TTemplateDefaultPrinter{true, {}}},
                      DefaultCase{"EscapeIsACancel", true, kRaw, kPdf, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
