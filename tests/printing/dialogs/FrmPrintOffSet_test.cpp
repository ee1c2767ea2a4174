/*
 * Checks the print offset form, which reaches the main window only through four routines: read at
 * creation, write and save on confirmation, and convert on its own button. A small recorder
 * supplies those routines and logs their order, so a test can tell an untouched main window from
 * one that was written back with equal values. The last test covers DeviceOffset, which needs no
 * form and turns an offset into pixels of a paint device.
 */
#include "printing/dialogs/FrmPrintOffSet.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/block/PrintUnits.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Stands in for the main window's offset controls and records its routines.
struct MainWindowOffsets {
    // Replaced as a whole by the write routine, so the form's values show up here only after a
    // write back.
    TPrintOffsetValues controls;
    std::vector<std::string> calls;

    // The routines capture this, so the object must outlive the form that holds them and must not
    // be moved meanwhile. Their order is read, write, save, convert.
    TPrintOffsetHandlers Handlers() {
        return {[this] {
                    calls.push_back("read");
                    return controls;
                },
                [this](const TPrintOffsetValues& v) {
                    calls.push_back("write");
                    controls = v;
                },
                [this] { calls.push_back("save"); }, [this] { calls.push_back("convert"); }};
    }
};

TEST(FrmPrintOffSetTest, CopiesTheMainWindowControlsAtCreation) {
    struct Case {
        TPrintOffsetValues v;
    };
    // The flags are pixels and millimetres, followed by the horizontal and vertical offsets. The
    // last row sets neither unit, and that state must come through the copy unchanged.
    const Case cases[] = {{{true, false, -10, 25}}, {{false, true, 3, -7}}, {{false, false, 0, 0}}};
    for (const Case& c : cases) {
        MainWindowOffsets main;
        main.controls = c.v;
        TFrmPrintOffSet form(main.Handlers());
        EXPECT_EQ(form.Values(), c.v);
        // Exactly one read and nothing else: opening the form must not write or save.
        EXPECT_EQ(main.calls, std::vector<std::string>{"read"});
    }
}

TEST(FrmPrintOffSetTest, CaptionsAndExample) {
    // Created with empty routines, so the constructor has to do without a read.
    TFrmPrintOffSet form({});
    EXPECT_EQ(form.windowTitle(), "设置打印偏移");
    EXPECT_EQ(form.OffSetRd1->text(), "像素(更精确)");
    EXPECT_EQ(form.OffSetRd2->text(), "毫米");
    EXPECT_EQ(form.cySpeedButton6->text(), "换算");
    EXPECT_EQ(form.XOk1->text(), "确定");
    EXPECT_EQ(form.XEdit3->toolTip(), "例如: -10 向左偏移 10 向右偏移 ");
    EXPECT_EQ(form.XEdit4->toolTip(), "例如: -10 向上偏移 10 向下偏移 ");
    EXPECT_EQ(form.XLabel1->text(), "例如:\n      -10 向左偏移 10 向右偏移\n      -10 向上偏移 10 向下偏移");
    // The edits take negative offsets.
    form.XEdit3->setValue(-250);
    // A QSpinBox starts with the range 0 to 99 and would turn -250 into 0, so the form has to
    // widen it.
    EXPECT_EQ(form.XEdit3->value(), -250);
}

TEST(FrmPrintOffSetTest, ConfirmWritesBackThenSaves) {
    TScopedRecordingMessageBoxes boxes;
    MainWindowOffsets main;
    main.controls = {true, false, 1, 2};
    TFrmPrintOffSet form(main.Handlers());
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& f = dynamic_cast<TFrmPrintOffSet&>(d);
        // Checking one radio button unchecks its sibling, which is why the expected flags change
        // from true, false to false, true.
        f.OffSetRd2->setChecked(true);
        f.XEdit3->setValue(-15);
        f.XEdit4->setValue(40);
        f.XOk1->click();
    });
    EXPECT_EQ(ExecModalDialog(form), QDialog::Accepted);
    EXPECT_EQ(main.controls, (TPrintOffsetValues{false, true, -15, 40}));
    // The save routine is given no values, so the write has to come first for the new ones to be
    // in the controls.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"read", "write", "save"}));
}

TEST(FrmPrintOffSetTest, ClosingWithoutConfirmLeavesTheMainWindowAlone) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        TScopedRecordingMessageBoxes boxes;
        MainWindowOffsets main;
        main.controls = {true, false, 5, 6};
        TFrmPrintOffSet form(main.Handlers());
        boxes.Recorder().QueueDialog([escape](QDialog& d) {
            auto& f = dynamic_cast<TFrmPrintOffSet&>(d);
            // Changes a value first, so that a stray write on closing would turn the 5 into 99.
            f.XEdit3->setValue(99);
            if (escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.reject();
        });
        EXPECT_EQ(ExecModalDialog(form), QDialog::Rejected);
        EXPECT_EQ(main.controls, (TPrintOffsetValues{true, false, 5, 6}));
        EXPECT_EQ(main.calls, std::vector<std::string>{"read"});
    }
}

TEST(FrmPrintOffSetTest, ConversionButtonCallsTheMainWindowAndStaysOpen) {
    MainWindowOffsets main;
    TFrmPrintOffSet form(main.Handlers());
    form.cySpeedButton6->click();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"read", "convert"}));
    // The result stays 0 until a dialog is accepted, so the conversion button has not confirmed
    // the form.
    EXPECT_EQ(form.result(), 0);
    // Missing routines are skipped.
    TFrmPrintOffSet bare({});
    bare.cySpeedButton6->click();
    bare.XOk1->click();
    EXPECT_EQ(bare.result(), QDialog::Accepted);
}

QImage DeviceAt(int dpiX, int dpiY) {
    QImage image(8, 8, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 300 dpi is stored as
    // 11811, which Qt rounds back to 300 when asked for dpi.
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
    return image;
}

TEST(FrmPrintOffSetTest, DeviceOffsetConvertsOnlyMillimetres) {
    // The axes differ in resolution, so a mixed-up axis shows: 10 mm is 10 * 300 / 25.4 = 118.1
    // pixels across but 236.2 down.
    const QImage dc = DeviceAt(300, 600);
    struct Case {
        int axis;
        int offset;
        bool mm;
        int expected;
    };
    const Case cases[] = {
        {AxisHorizontal, 10, false, 10},   {AxisVertical, -7, false, -7},   {AxisHorizontal, 10, true, 118},
        {AxisVertical, 10, true, 236},     {AxisHorizontal, -5, true, -59}, {AxisHorizontal, 0, true, 0},
        {AxisHorizontal, 254, true, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(TFrmPrintOffSet::DeviceOffset(&dc, c.axis, c.offset, c.mm), c.expected);
    }
    // Without a device there is no resolution to convert millimetres with, so the result is 0. A
    // pixel offset needs none and passes through.
    EXPECT_EQ(TFrmPrintOffSet::DeviceOffset(nullptr, AxisHorizontal, 10, true), 0);
    EXPECT_EQ(TFrmPrintOffSet::DeviceOffset(nullptr, AxisHorizontal, 10, false), 10);
}

}  // namespace
