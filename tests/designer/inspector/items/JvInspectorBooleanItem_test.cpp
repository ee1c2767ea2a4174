// Boolean rows drawn as check boxes: the box and its mark, toggling by a plain click in
// the box or by Space while the row edits (and nothing else), editing without an
// in-place editor, and switching the look while the row edits.
#include "designer/inspector/items/JvInspectorBooleanItem.h"
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorRegister.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Test object with three published flags, whose declaration order the tests rely on: row 0 is
// Visible (starts on), row 1 is Bold (starts off) and row 2 is Locked. Locked is published without
// a setter, which makes it the case of a property that can't be written.
class TSwitches : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid for rows that hold on to it.
        static const TClassInfo info(
            "TSwitches", "Test", nullptr,
            {Published<TSwitches, bool>(
                 "Visible", TypeInfoBoolean(), [](const TSwitches& o) { return o.visible; },
                 [](TSwitches& o, bool v) { o.visible = v; }),
             Published<TSwitches, bool>(
                 "Bold", TypeInfoBoolean(), [](const TSwitches& o) { return o.bold; },
                 [](TSwitches& o, bool v) { o.bold = v; }),
             Published<TSwitches, bool>("Locked", TypeInfoBoolean(), [](const TSwitches& o) { return o.locked; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    bool visible = true;
    bool bold = false;
    bool locked = true;
};

// Gives each test a shown grid over one TSwitches, with its rows already switched to check boxes.
// The switches member is declared before grid, so the object outlives the rows that read and write
// it.
class CheckboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TJvInspector>();
        grid->resize(300, 100);
        grid->SetDividerAbs(100);
        grid->show();
        QApplication::processEvents();
        grid->AddObject(&switches);
        // A row of another class fails the assertion here, and a fatal failure in SetUp keeps the
        // test body from running. The tests can therefore use Row(0) to Row(2) without a null
        // check.
        for (int i = 0; i < grid->VisibleCount(); ++i) {
            auto* row = dynamic_cast<TJvInspectorBooleanItem*>(grid->VisibleItems(i));
            ASSERT_NE(row, nullptr);
            row->SetShowAsCheckbox(true);
        }
        grid->setFocus();
        Paint();
    }
    // The grid goes first, so FinalizeInspectorData runs when no row of this fixture is left.
    void TearDown() override {
        grid.reset();
        FinalizeInspectorData();
    }
    // The index counts visible rows from 0; a row that is not a boolean one gives null.
    TJvInspectorBooleanItem* Row(int index) const {
        return dynamic_cast<TJvInspectorBooleanItem*>(grid->VisibleItems(index));
    }
    QImage Paint() {
        // grab() renders the viewport at once, without waiting for a paint event. The image is
        // taken before pending events run, so changes they make show up in the next call.
        QImage image = grid->viewport()->grab().toImage();
        QApplication::processEvents();
        return image;
    }
    // Sends a press and its release straight to the viewport, with pos in viewport coordinates.
    // The type is a parameter so that a double click can be sent alone, with no ordinary press
    // before it that would toggle the box by itself.
    void Press(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& pos) {
        QWidget* vp = grid->viewport();
        QMouseEvent press(type, pos, vp->mapToGlobal(pos), button, button, mods);
        QApplication::sendEvent(vp, &press);
        // A release reports the buttons still held afterwards, hence NoButton here while the press
        // names its own button.
        QMouseEvent release(QEvent::MouseButtonRelease, pos, vp->mapToGlobal(pos), button, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &release);
        QApplication::processEvents();
    }
    TSwitches switches;
    std::unique_ptr<TJvInspector> grid;
};

TEST_F(CheckboxTest, BoxIsDrawnBesideTheValueTextWithAMarkWhenOn) {
    const QImage image = Paint();
    TJvInspectorBooleanItem* on = Row(0);
    TJvInspectorBooleanItem* off = Row(1);
    const QRect value = on->Rects(iprValue);
    // The box is 16 by 13 pixels, 2 pixels in from the left of the value area, and is clipped to
    // that area in a narrow or low row.
    EXPECT_EQ(on->CheckboxRect(), QRect(value.left() + 2, value.top(), 16, 13) & value);
    const QPoint o = on->CheckboxRect().topLeft();
    // The sunken frame, then the active-border ring, then (three pixels in) the mark.
    EXPECT_EQ(image.pixelColor(o), QColor(Qt::black));
    // Columns run from 0 to 15: the dark top edge reaches column 14, and column 15 already belongs
    // to the light right edge.
    EXPECT_EQ(image.pixelColor(o + QPoint(14, 0)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(o + QPoint(15, 0)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(o + QPoint(0, 11)), QColor(Qt::black));
    // Red and blue may differ from the palette colour by 2 in total, for example by 1 each; green
    // is not compared.
    const QColor ring = image.pixelColor(o + QPoint(1, 1)), border = grid->palette().color(QPalette::Midlight);
    EXPECT_LE(std::abs(ring.red() - border.red()) + std::abs(ring.blue() - border.blue()), 2);  // clActiveBorder
    const QPoint mark = o + QPoint(3, 3);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(image.pixelColor(mark + QPoint(1, 3)), blue);  // first stroke's start
    EXPECT_EQ(image.pixelColor(mark + QPoint(3, 5)), blue);  // its corner
    EXPECT_EQ(image.pixelColor(mark + QPoint(7, 1)), blue);  // its way up
    EXPECT_EQ(image.pixelColor(mark + QPoint(3, 7)), blue);  // third stroke's corner
    // The same offsets, taken from the other row's own box. The pixel tested next is the corner
    // that is blue in the switched-on row, so blue here would mean a mark on a flag that is off.
    const QPoint offMark = off->CheckboxRect().topLeft() + QPoint(3, 3);
    EXPECT_NE(image.pixelColor(offMark + QPoint(3, 5)), blue);
    // Nothing is drawn beyond the box.
    EXPECT_NE(image.pixelColor(o + QPoint(16, 3)), QColor(Qt::black));
}

TEST_F(CheckboxTest, OnlyAPlainLeftClickInTheBoxToggles) {
    TJvInspectorBooleanItem* row = Row(1);
    grid->SelectItem(row);
    Paint();
    // Selecting the row has started its edit, which the clicks below depend on.
    ASSERT_TRUE(row->Editing());
    const QPoint inBox = row->CheckboxRect().center();
    // The centre lies 7 pixels from the box's left edge, so this point is 47 pixels from it: well
    // past the last column, 15, but still in the same row.
    const QPoint beside = inBox + QPoint(40, 0);
    // The cases share one flag and run in order: Bold goes on with the first click, stays on
    // through the five refused ones and goes off with the last. That last click shows that a
    // refused click does not block later ones.
    const struct {
        const char* what;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        QPoint pos;
        bool toggles;
    } cases[] = {
        {"plain click", QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, inBox, true},
        {"shift click", QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier, inBox, false},
        {"ctrl click", QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier, inBox, false},
        {"double click", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier, inBox, false},
        {"beside the box", QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, beside, false},
        {"right button", QEvent::MouseButtonPress, Qt::RightButton, Qt::NoModifier, inBox, false},
        {"plain click again", QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, inBox, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, because the flag carries over from the case before.
        const bool before = switches.bold;
        Press(c.type, c.button, c.mods, c.pos);
        EXPECT_EQ(switches.bold != before, c.toggles);
        EXPECT_EQ(grid->Selected(), row);
    }
    // A click on an unselected row selects it, starts its edit and so toggles it.
    TJvInspectorBooleanItem* other = Row(0);
    // Visible starts on, so a single press that both selects and toggles leaves it off.
    Press(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, other->CheckboxRect().center());
    EXPECT_EQ(grid->Selected(), other);
    EXPECT_FALSE(switches.visible);
}

TEST_F(CheckboxTest, SpaceTogglesOnlyWithoutModifiers) {
    grid->SelectItem(Row(1));
    const struct {
        Qt::KeyboardModifiers mods;
        bool toggles;
    } cases[] = {
        {Qt::NoModifier, true},   {Qt::ControlModifier, false}, {Qt::ShiftModifier, false},
        {Qt::AltModifier, false}, {Qt::NoModifier, true},
    };
    for (const auto& c : cases) {
        const bool before = switches.bold;
        // The key goes to the grid itself, since a check box row has no editor widget to receive
        // it.
        QTest::keyClick(grid.get(), Qt::Key_Space, c.mods);
        EXPECT_EQ(switches.bold != before, c.toggles) << c.mods;
    }
}

TEST_F(CheckboxTest, EditsWithoutAnEditorAndNotWhenReadOnly) {
    TJvInspectorBooleanItem* row = Row(1);
    grid->SelectItem(row);
    EXPECT_TRUE(row->Editing());
    EXPECT_EQ(row->EditCtrl(), nullptr);

    // A property without a writer: the toggle is refused without a word.
    TJvInspectorBooleanItem* locked = Row(2);
    grid->SelectItem(locked);
    EXPECT_FALSE(row->Editing());
    Paint();
    // Locked starts on, so a toggle that got through would turn it off and fail the check below.
    Press(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, locked->CheckboxRect().center());
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_TRUE(switches.locked);

    // A read-only row does not edit, so neither a click nor Space reaches its value.
    row->SetReadOnly(true);
    // The selection comes back from the locked row, so whether to edit is decided again, now with
    // the read-only flag set.
    grid->SelectItem(row);
    EXPECT_FALSE(row->Editing());
    Press(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, row->CheckboxRect().center());
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_FALSE(switches.bold);
}

TEST_F(CheckboxTest, SwitchingTheLookWhileEditingRestartsTheEdit) {
    TJvInspectorBooleanItem* row = Row(1);
    grid->SelectItem(row);
    // The row is still selected and editing here; the change of look has to replace the running
    // edit with one that has an editor.
    row->SetShowAsCheckbox(false);
    EXPECT_TRUE(row->Editing());
    ASSERT_NE(row->EditCtrl(), nullptr);  // the enumeration row's editor
    // As an enumeration row Space is no toggle.
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_FALSE(switches.bold);
    row->SetShowAsCheckbox(true);
    EXPECT_TRUE(row->Editing());
    // Pending events run first, so the check sees the state that remains after the switch has
    // settled.
    QApplication::processEvents();
    EXPECT_EQ(row->EditCtrl(), nullptr);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    // Bold was still off after the ignored Space, so this one press turns it on.
    EXPECT_TRUE(switches.bold);
}

}  // namespace
