// One object under a caption, as the designer shows it: the heading row, a date-time
// row with its two columns and check-box rows, painted by the flat painter. With
// KIVO_SCREENSHOT_DIR set the painted grid is also saved there as a PNG.
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorCategoryItem.h"
#include "designer/inspector/JvInspectorPainter.h"
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/items/JvInspectorBooleanItem.h"
#include "designer/inspector/items/JvInspectorDateTimeItems.h"
#include "elements/values/DelphiValues.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The published object of the test. Its property order matters: the rows are addressed by index
// further down, so index 0 is the heading, 1 is Caption, 2 is Printed, and 3 and 4 are Visible and
// Bold. A property added or moved here shifts those indexes and the expected row count.
class TLabelLike : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TLabelLike", "Test", nullptr,
                                     {Published<TLabelLike, QString>(
                                          "Caption", TypeInfoString(), [](const TLabelLike& o) { return o.caption; },
                                          [](TLabelLike& o, QString v) { o.caption = v; }),
                                      Published<TLabelLike, double>(
                                          "Printed", TypeInfoTDateTime(), [](const TLabelLike& o) { return o.printed; },
                                          [](TLabelLike& o, double v) { o.printed = v; }),
                                      Published<TLabelLike, bool>(
                                          "Visible", TypeInfoBoolean(), [](const TLabelLike& o) { return o.visible; },
                                          [](TLabelLike& o, bool v) { o.visible = v; }),
                                      Published<TLabelLike, bool>(
                                          "Bold", TypeInfoBoolean(), [](const TLabelLike& o) { return o.bold; },
                                          [](TLabelLike& o, bool v) { o.bold = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString caption = QStringLiteral("Parcel");
    // Held as a TDateTime number, with days in the whole part and the time in the fraction:
    // 13:05:09 is second 47109 of 86400, about 0.545. Date and time are both non-zero, so both
    // columns have something to show.
    double printed = DateTimeOfQDateTime(QDateTime(QDate(2026, 12, 31), QTime(13, 5, 9)));
    bool visible = true;
    bool bold = false;
};

TEST(MixedRowsTest, HeadingDateTimeAndCheckboxRowsShareOneGrid) {
    // Declared outside the inner block because the grid is handed a pointer to it; the grid is
    // destroyed first and never outlives its painter.
    TJvInspectorDotNETPainter painter;
    {
        TJvInspector grid;
        grid.SetPainter(&painter);
        grid.resize(320, 140);
        grid.SetDividerAbs(110);
        grid.show();
        QApplication::processEvents();
        TLabelLike object;
        grid.AddObject(&object, QStringLiteral("Label 1"));
        // One heading plus four published properties. The assertion stops the test before the
        // indexed accesses below can run past the rows.
        ASSERT_EQ(grid.VisibleCount(), 5);
        for (int i = 3; i < 5; ++i) {
            auto* row = dynamic_cast<TJvInspectorBooleanItem*>(grid.VisibleItems(i));
            ASSERT_NE(row, nullptr);
            row->SetShowAsCheckbox(true);
        }
        auto* when = dynamic_cast<TJvInspectorDateTimeItem*>(grid.VisibleItems(2));
        ASSERT_NE(when, nullptr);
        grid.setFocus();
        grid.SelectItem(when);
        // Column 0 is the date and column 1 the time, which is why the focused item is later
        // expected to be the time item and not the row itself.
        when->SetSelectedColumnIndex(1);
        // Painted while the time column is selected, so the picture includes that state.
        QImage image = grid.grab().toImage();
        QApplication::processEvents();

        EXPECT_NE(dynamic_cast<TJvInspectorCustomCategoryItem*>(grid.VisibleItems(0)), nullptr);
        // The rows below the heading belong to its group: one level in.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(grid.VisibleItems(i)->Level(), 1);
        // The date-time row's value area is split between its date and its time.
        const QRect value = when->Rects(iprValue);
        // The date must start at the left edge of the value area and the time must end at its
        // right edge. Where the two meet is not checked.
        EXPECT_EQ(when->DateItem()->Rects(iprValue).left(), value.left());
        EXPECT_EQ(RightOf(when->TimeItem()->Rects(iprValue)), RightOf(value));
        EXPECT_EQ(grid.FocusedItem(), when->TimeItem());
        EXPECT_NE(when->TimeItem()->EditCtrl(), nullptr);

        const QString dir = qEnvironmentVariable("KIVO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(dir).filePath(QStringLiteral("inspector-mixed-rows.png"))));
        }
        // The object was declared after the grid and so dies before it. Removing the rows here
        // keeps the grid from holding rows on a destroyed object.
        grid.ClearItems();
    }
    // Runs after the inner block, once the grid and its items are gone.
    FinalizeInspectorData();
}

}  // namespace
