/*
 * Checks the print layout form and its wrapper EditPrintLayout. Settings are loaded into the
 * controls and read back from them, so the ranges of the spin boxes decide what can come out. The
 * two counts also shape the preview grid, whose cells are checked pixel by pixel. The wrapper runs
 * the form modally and gives a layout back only after the confirm button.
 */
#include "printing/dialogs/FrmPrintSetting.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/dialogs/PreviewGrid.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace {

TEST(FrmPrintSettingsTest, CaptionsRangesAndNotes) {
    TFrmPrintSettings form;
    EXPECT_EQ(form.windowTitle(), "打印布局设置");
    EXPECT_EQ(form.XLabel3->text(), "此功能必须使用<快速连续打印>时才生效");
    EXPECT_EQ(form.CBBoUserPrintSetting->text(), "使用打印布局");
    EXPECT_EQ(form.cyBitBtn1->text(), "确定");
    EXPECT_EQ(form.maximumSize(), QSize(698, 606));
    EXPECT_EQ(form.EdPrintXCount->minimum(), 1);
    EXPECT_EQ(form.EdPrintXCount->maximum(), 30);
    EXPECT_EQ(form.EdPrintYCount->minimum(), 1);
    EXPECT_EQ(form.EdPrintYCount->maximum(), 99);
    EXPECT_FALSE(form.XMemo1->isHidden());
    EXPECT_EQ(form.XMemo1->toPlainText(),
              "如开启平铺打印，则忽略Excel中设置的打印份数\n可在Excel中设置固定列名  打印份数  ，程序将打印多份");
    // Before any settings are loaded the preview is a single cell, which matches the lowest count
    // of 1 in each direction.
    EXPECT_EQ(form.JvDrawGrid1->columnCount(), 1);
    EXPECT_EQ(form.JvDrawGrid1->rowCount(), 1);
}

// The counts are changed one at a time, so swapped columns and rows, or a preview that follows
// only one of them, would show.
TEST(FrmPrintSettingsTest, EitherCountRedrawsThePreview) {
    TFrmPrintSettings form;
    form.EdPrintXCount->setValue(3);
    EXPECT_EQ(form.JvDrawGrid1->columnCount(), 3);
    EXPECT_EQ(form.JvDrawGrid1->rowCount(), 1);
    form.EdPrintYCount->setValue(2);
    EXPECT_EQ(form.JvDrawGrid1->columnCount(), 3);
    EXPECT_EQ(form.JvDrawGrid1->rowCount(), 2);

    // 3 x 2 white cells of 32 px with 5 px lines after each, and nothing selected.
    const QImage image = form.JvDrawGrid1->grab().toImage();
    // Each cell takes 32 + 5 = 37 px, so the picture is 111 x 74. grab() works in device pixels,
    // so this holds at a device pixel ratio of 1.
    ASSERT_EQ(image.size(), QSize(3 * 37, 2 * 37));
    const QColor white(Qt::white);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            const QRect cell = TPreviewGrid::cellRect(c, r);
            EXPECT_EQ(cell.size(), QSize(32, 32));
            for (const QPoint p : {cell.topLeft(), cell.center(), cell.bottomRight()})
                EXPECT_EQ(image.pixelColor(p), white) << c << "," << r;
            EXPECT_NE(image.pixelColor(cell.right() + 1, cell.center().y()), white);
            EXPECT_NE(image.pixelColor(cell.right() + 5, cell.center().y()), white);
            EXPECT_NE(image.pixelColor(cell.center().x(), cell.bottom() + 3), white);
        }
    }
    EXPECT_EQ(TPreviewGrid::cellRect(2, 1).topLeft(), QPoint(74, 37));
}

TEST(FrmPrintSettingsTest, SettingsGoInAndComeBack) {
    struct Case {
        TPrintLayoutSettings in;
        TPrintLayoutSettings out;
    };
    // The order is use, count and width across, then count and width down. Only the counts are
    // limited: 45 becomes 30 and -3 becomes 1, while widths of 0, -5 and 1000000 come back as
    // given.
    const Case cases[] = {
        {{true, 3, 50, 2, 30}, {true, 3, 50, 2, 30}},
        {{false, 30, 0, 99, -5}, {false, 30, 0, 99, -5}},
        // Counts outside the spin ranges are brought into them.
        {{true, 0, 10, 120, 10}, {true, 1, 10, 99, 10}},
        {{true, 45, 1000000, -3, 7}, {true, 30, 1000000, 1, 7}},
    };
    for (const Case& c : cases) {
        TFrmPrintSettings form;
        form.SetSettings(c.in);
        EXPECT_EQ(form.Settings(), c.out);
        // The preview must follow the limited count and not the one passed in, so 120 rows give
        // 99.
        EXPECT_EQ(form.JvDrawGrid1->columnCount(), c.out.PrintXCount);
        EXPECT_EQ(form.JvDrawGrid1->rowCount(), c.out.PrintYCount);
    }
}

TEST(FrmPrintSettingsTest, OnlyTheConfirmButtonGivesTheLayoutBack) {
    enum How { Confirm, Escape, WindowButton };
    for (How how : {Confirm, Escape, WindowButton}) {
        SCOPED_TRACE(how);
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueDialog([how](QDialog& d) {
            auto& f = dynamic_cast<TFrmPrintSettings&>(d);
            // The callback runs while the form is open, so this shows the given layout was loaded
            // before the user sees it.
            EXPECT_EQ(f.Settings(), (TPrintLayoutSettings{false, 2, 40, 4, 25}));
            f.CBBoUserPrintSetting->setChecked(true);
            // The width across and the count down are left alone, so the 40 and 4 in the result
            // must come from the layout passed in.
            f.EdPrintXCount->setValue(3);
            f.EdPrintYWidth->setValue(60);
            if (how == Confirm)
                f.cyBitBtn1->click();
            else if (how == Escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.reject();
        });
        const std::optional<TPrintLayoutSettings> edited = EditPrintLayout({false, 2, 40, 4, 25});
        if (how == Confirm) {
            ASSERT_TRUE(edited);
            EXPECT_EQ(*edited, (TPrintLayoutSettings{true, 3, 40, 4, 60}));
        } else {
            EXPECT_FALSE(edited);
        }
        // The recorder is new in each round, so the single request is the form itself and no
        // message box came with it.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "打印布局设置");
    }
}

}  // namespace
