// The property grid as a user drives it: rows painted by the painters, keyboard and
// mouse navigation, expanding, the update lock, the in-place editor and the value list.
// Rows here carry a small in-memory data so that the grid can be exercised on its own.
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/JvInspectorItem.h"
#include "designer/inspector/JvInspectorPainter.h"
#include "foundation/messages/MessageBoxBackend.h"

#include "InspectorTestDoubles.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using inspector_test::TMemData;
using inspector_test::TTestItem;

// Keeps the data beside its item so that tests can look at stored values and write counts without
// going through the grid. Both pointers are dead once the item is deleted.
struct TRow {
    TTestItem* Item;
    TMemData* Data;  // freed with its item
};

// The item attaches itself to the parent in its constructor, and the parent frees it, so the
// result may be ignored when a test only needs the row to exist.
TRow AddRow(TJvCustomInspectorItem* parent, const QString& name, const QString& value = QStringLiteral("v")) {
    auto* data = new TMemData(name, value);
    return {new TTestItem(parent, data), data};
}

// Gives each test a fresh, visible grid that is exactly six rows high, with helpers that paint it
// and send it keys.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TJvInspector>();
        // Six rows of the default height of 16 pixels, plus the frame above and below. The paging
        // tests depend on six rows fitting.
        grid->resize(300, 16 * 6 + 2 * grid->frameWidth());
        grid->show();
        // Lets the show and resize events arrive before a test measures anything.
        QApplication::processEvents();
    }
    // A paint, so that every listed row has its rectangles.
    QImage Paint() {
        // Grabbing renders the viewport at once, without waiting for the window system to ask for
        // a paint.
        QImage image = grid->viewport()->grab().toImage();
        QApplication::processEvents();
        return image;
    }
    // Adds the rows under one update lock, so the row list is rebuilt once and not for each row.
    void Fill(int rows) {
        grid->BeginUpdate();
        for (int i = 0; i < rows; ++i) AddRow(grid->Root(), QStringLiteral("Row%1").arg(i));
        grid->EndUpdate();
    }
    // Null when nothing is selected, when the selected row has no editor, or when its editor is
    // not a line edit. Fetch it again after the selection changes, since a row gives up its editor
    // when it is left.
    QLineEdit* Editor() const {
        TJvCustomInspectorItem* sel = grid->Selected();
        return sel ? qobject_cast<QLineEdit*>(sel->EditCtrl()) : nullptr;
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Sends the key where a user's key press would land: to the editor while it has the focus,
        // otherwise to the grid. Tests that want the grid to see the key in either case call
        // QTest::keyClick themselves.
        QWidget* target = Editor() && Editor()->hasFocus() ? static_cast<QWidget*>(Editor()) : grid.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        QApplication::processEvents();
    }
    std::unique_ptr<TJvInspector> grid;
};

// ---- rows and the update lock ------------------------------------------------------------

TEST_F(GridTest, FillingUnderOneLockRebuildsTheRowsOnce) {
    // Compared as a difference, because showing the grid may already have rebuilt the rows.
    const int before = grid->RebuildCount();
    grid->BeginUpdate();
    // The lock nests. EndUpdate returns the depth that is left, so the first call gives 1 and
    // changes nothing; the second gives 0 and does the single rebuild for all 40 rows.
    grid->BeginUpdate();
    for (int i = 0; i < 40; ++i) AddRow(grid->Root(), QStringLiteral("Row%1").arg(i));
    EXPECT_EQ(grid->EndUpdate(), 1);
    EXPECT_EQ(grid->RebuildCount(), before);
    // The items exist already, but the visible list lags behind until the last lock is gone.
    EXPECT_EQ(grid->VisibleCount(), 0);
    EXPECT_EQ(grid->EndUpdate(), 0);
    EXPECT_EQ(grid->RebuildCount(), before + 1);
    EXPECT_EQ(grid->VisibleCount(), 40);

    const int beforeClear = grid->RebuildCount();
    // A row is selected first so that clearing has to drop the selection as well, still within one
    // rebuild.
    grid->SetSelectedIndex(3);
    grid->ClearItems();
    EXPECT_EQ(grid->RebuildCount(), beforeClear + 1);
    EXPECT_EQ(grid->VisibleCount(), 0);
    EXPECT_EQ(grid->SelectedIndex(), -1);
}

TEST_F(GridTest, TreeFlagsDecideWhichRowsAreListed) {
    grid->BeginUpdate();
    TRow font = AddRow(grid->Root(), QStringLiteral("Font"));
    TRow size = AddRow(font.Item, QStringLiteral("Size"));
    TRow hidden = AddRow(grid->Root(), QStringLiteral("Hidden"));
    TRow inner = AddRow(hidden.Item, QStringLiteral("Inner"));
    // SetFlags is given the full set: the item itself is hidden, yet visible and expanded, so that
    // its child can be listed.
    hidden.Item->SetFlags(iifVisible | iifHidden | iifExpanded);
    grid->EndUpdate();

    // Collapsed: the child is not listed; the hidden item's child stands in its place
    // at the level the hidden item would have had.
    ASSERT_EQ(grid->VisibleCount(), 2);
    // Row 0 is Font and row 1 is Inner, which moved up because its parent takes no row.
    EXPECT_EQ(grid->VisibleItems(1), inner.Item);
    EXPECT_EQ(inner.Item->Level(), 0);

    font.Item->SetExpanded(true);
    // Now listed are Font, Size and Inner.
    ASSERT_EQ(grid->VisibleCount(), 3);
    EXPECT_EQ(grid->VisibleItems(1), size.Item);
    EXPECT_EQ(size.Item->Level(), 1);

    // Without iifVisible the row stays but its children go and its glyph with them.
    font.Item->SetVisible(false);
    EXPECT_EQ(grid->VisibleCount(), 2);
    EXPECT_EQ(grid->VisibleItems(0), font.Item);

    // Deleting an item frees its children; the rows follow.
    grid->Root()->Delete(font.Item);
    // Inner is the one row left, since Size went with its parent.
    EXPECT_EQ(grid->VisibleCount(), 1);
    EXPECT_EQ(grid->VisibleIndex(size.Item), -1);
}

TEST_F(GridTest, QualifiedNamesAndFlagRules) {
    TRow font = AddRow(grid->Root(), QStringLiteral("Font"));
    TRow size = AddRow(font.Item, QStringLiteral("Size"));
    // Set on the parent, but it changes how the children are named: they show the parent's name
    // and a dot before their own.
    font.Item->SetQualifiedNames(true);
    EXPECT_EQ(size.Item->DisplayName(), QStringLiteral("Font.Size"));
    // A name given with the prefix has it removed before it is stored; otherwise this would read
    // "Font.Font.Color". A bare name, as in the next step, simply gains the prefix.
    size.Item->SetDisplayName(QStringLiteral("Font.Color"));
    EXPECT_EQ(size.Item->DisplayName(), QStringLiteral("Font.Color"));
    size.Item->SetDisplayName(QStringLiteral("Colour"));
    EXPECT_EQ(size.Item->DisplayName(), QStringLiteral("Font.Colour"));

    // The flags handed to SetFlags and those the item keeps after its rules have been applied.
    struct Case {
        TInspectorItemFlags given, stored;
    };
    // Each of the three inputs gains 0x0080, and 0x0200 gives way to 0x2000 or 0x0400. For example
    // 0x0200 | 0x2000 = 0x2200 loses 0x0200 and gains 0x0080, which gives 0x2080.
    for (const Case& c : {Case{0x0200 | 0x2000, 0x2080}, Case{0x0400 | 0x0200, 0x0480}, Case{0x0100, 0x0180}}) {
        size.Item->SetFlags(c.given);
        EXPECT_EQ(size.Item->Flags(), c.stored) << std::hex << c.given;
    }

    // Items(0) of the root is the Font item itself, so this tries to make an item its own child,
    // which is refused.
    EXPECT_THROW(font.Item->Insert(0, grid->Root()->Items(0)), EJvInspectorItem);
}

TEST_F(GridTest, SizableRowHeightFollowsItsSteps) {
    TRow row = AddRow(grid->Root(), QStringLiteral("Memo"));
    // The minimum and the step are set before the height, which is then rounded down to a whole
    // step: (60 - 20) / 16 gives 2, and 20 + 2 x 16 = 52.
    row.Item->RowSizing().SetMinHeight(20);
    row.Item->RowSizing().SetSizingFactor(16);
    row.Item->SetHeight(60);
    EXPECT_EQ(row.Item->HeightFactor(), 2);
    EXPECT_EQ(row.Item->Height(), 52);
}

// ---- selection and keyboard --------------------------------------------------------------

TEST_F(GridTest, SelectionIsClampedAndCanBeRefused) {
    // In an empty grid there is no row under any point and none that is fully visible; -1 stands
    // for none, and a key press must leave it so.
    EXPECT_EQ(grid->RowAtY(5), -1);
    EXPECT_EQ(grid->LastFullyVisibleIndex(), -1);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->SelectedIndex(), -1);

    Fill(10);
    // Too large an index ends on the last row, while a negative one clears the selection.
    grid->SetSelectedIndex(99);
    EXPECT_EQ(grid->SelectedIndex(), 9);
    grid->SetSelectedIndex(-5);
    EXPECT_EQ(grid->SelectedIndex(), -1);

    grid->SetSelectedIndex(2);
    QWidget* editor = grid->Selected()->EditCtrl();
    ASSERT_NE(editor, nullptr);
    // The handler refuses through its reference parameter. It must be asked before the old row is
    // left: the same editor is still there afterwards, so typed text would survive a refusal.
    grid->BeforeSelection = [](TJvCustomInspector*, TJvCustomInspectorItem*, bool& allow) { allow = false; };
    grid->SetSelectedIndex(5);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->Selected()->EditCtrl(), editor);
}

TEST_F(GridTest, KeysMoveTheSelection) {
    Fill(20);  // six rows fit
    grid->setFocus();
    grid->SetSelectedIndex(0);
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        int expected;
    };
    // The page steps follow from six rows fitting. From row 1 the first PageDown goes to row 5,
    // the last one in view. The next moves six on, to 11, which brings rows 6 to 11 into view.
    // PageUp then goes to the top of these, row 6.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 1},      {Qt::Key_Down, Qt::NoModifier, 2},
        {Qt::Key_Up, Qt::NoModifier, 1},        {Qt::Key_PageDown, Qt::NoModifier, 5},  // last fully visible row
        {Qt::Key_PageDown, Qt::NoModifier, 11}, {Qt::Key_PageUp, Qt::NoModifier, 6},    // the top row
    };
    for (const Step& s : steps) {
        Key(s.key, s.mods);
        EXPECT_EQ(grid->SelectedIndex(), s.expected) << "key " << s.key;
    }
    // The exact top row is left open; the list must have scrolled, and the selected row must not
    // lie above the view.
    EXPECT_GE(grid->TopIndex(), 1);
    EXPECT_LE(grid->TopIndex(), grid->SelectedIndex());
    // In the editor Left and Right move the caret; the grid itself takes them as rows.
    Key(Qt::Key_Right);
    // The key went to the editor, so the selection stays.
    EXPECT_EQ(grid->SelectedIndex(), 6);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->SelectedIndex(), 7);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(grid->SelectedIndex(), 6);

    // Tab moves between rows only with WantTabs.
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 6);
    grid->SetWantTabs(true);
    // The Tab before may have moved the focus. Key() chooses its target by focus, so the editor
    // must have it again before the next Tab.
    grid->setFocus();
    Editor()->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 7);
}

// The tree is Font > Style > Bold with Color beside Font. Two rows are listed while Font is
// collapsed, and four once Font and Style are both expanded.
TEST_F(GridTest, KeysAndClicksExpandAndCollapse) {
    grid->BeginUpdate();
    TRow parent = AddRow(grid->Root(), QStringLiteral("Font"));
    TRow child = AddRow(parent.Item, QStringLiteral("Style"));
    AddRow(child.Item, QStringLiteral("Bold"));
    AddRow(grid->Root(), QStringLiteral("Color"));
    grid->EndUpdate();
    grid->SetSelectedIndex(0);
    // Keys the grid itself receives (an editor keeps its own).
    auto gridKey = [&](Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(grid.get(), key, mods); };

    // Sent with the keypad modifier, as the plus and minus of the number pad.
    gridKey(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(parent.Item->Expanded());
    gridKey(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(parent.Item->Expanded());
    gridKey(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(parent.Item->Expanded());
    // Ctrl+Return collapses here because the row is expanded at this point.
    gridKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(parent.Item->Expanded());
    EXPECT_EQ(grid->VisibleCount(), 2);

    // A click on the glyph toggles; a right click gives the descendants the same state.
    Paint();
    // The rectangle comes from the last paint, hence the Paint just before. It would be empty for
    // a row that has not been painted.
    const QRect glyph = grid->GetButtonRect(0);
    ASSERT_FALSE(glyph.isEmpty());
    // Font was collapsed, so the right click expands it and passes that state on to Style.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, glyph.center());
    EXPECT_TRUE(parent.Item->Expanded());
    EXPECT_TRUE(child.Item->Expanded());
    EXPECT_EQ(grid->VisibleCount(), 4);

    // A double click left of the divider toggles, one on the value does not.
    Paint();
    // Painted and fetched anew, because the expansion changed the rows.
    const QRect row = grid->GetItemRect(parent.Item);
    // 20 pixels right of the divider lies in the value column, so the row stays expanded.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(grid->DividerAbs() + 20, row.center().y()));
    EXPECT_TRUE(parent.Item->Expanded());
    // 30 pixels from the left edge is past the glyph, so the double click lands on the name and
    // not on the button.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 30, row.center().y()));
    EXPECT_FALSE(parent.Item->Expanded());
}

TEST_F(GridTest, WheelScrollsFiveRowsPerNotch) {
    Fill(40);
    // Builds the event by hand with an angle delta, where 120 is one notch, and delivers it at
    // once. Negative values scroll down.
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(50, 20), grid->viewport()->mapToGlobal(QPointF(50, 20)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    // Two notches of five rows lead to row 10, and one notch back to row 5.
    wheel(-240);
    EXPECT_EQ(grid->TopIndex(), 10);
    wheel(120);
    EXPECT_EQ(grid->TopIndex(), 5);
    // Four notches would go 20 rows up from row 5, so the top row stops at 0.
    wheel(480);
    EXPECT_EQ(grid->TopIndex(), 0);

    grid->ClearItems();
    Fill(2);  // room below the rows: no scroll bar, the wheel does nothing
    EXPECT_NE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    wheel(-120);
    EXPECT_EQ(grid->TopIndex(), 0);
}

// ---- divider and painting -------------------------------------------------------------------

TEST_F(GridTest, DividerIsKeptTwoRowHeightsFromTheEdges) {
    const int w = grid->ClientWidth();
    // With rows 16 pixels high the limit is 2 x 16 = 32 from either edge, so 10 becomes 32 and w -
    // 10 becomes w - 32.
    grid->SetDividerAbs(10);
    EXPECT_EQ(grid->Divider(), 32);
    grid->SetDividerAbs(w - 10);
    EXPECT_EQ(grid->Divider(), w - 32);
    grid->SetRelativeDivider(true);
    // In relative mode the number is a percentage of the client width, rounded down to whole
    // pixels.
    grid->SetDivider(50);
    EXPECT_EQ(grid->DividerAbs(), w * 50 / 100);
    // Back to pixels, so that the drag below is measured in absolute positions.
    grid->SetRelativeDivider(false);

    // Dragging beyond the right edge stops at W - 2 x ItemHeight.
    Fill(3);
    Paint();
    const int y = 5;
    // The press has to hit the divider itself to start the drag.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(grid->DividerAbs(), y));
    // Made by hand so that it carries the left button as held and a position 50 pixels outside the
    // grid.
    QMouseEvent move(QEvent::MouseMove, QPointF(w + 50, y), grid->viewport()->mapToGlobal(QPointF(w + 50, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(w + 50, y));
    EXPECT_EQ(grid->DividerAbs(), w - 2 * grid->ItemHeight());
}

TEST_F(GridTest, FlatPainterDrawsDividerSelectionAndGlyph) {
    // The painter lives on the stack and is gone before the fixture's grid, so the test has to
    // detach it with SetPainter(nullptr) at its end.
    TJvInspectorDotNETPainter painter;
    grid->SetPainter(&painter);
    // Setting a painter object changes the style by itself; removing it brings isBorland back.
    EXPECT_EQ(grid->Style(), isItemPainter);
    grid->SetItemHeight(20);
    grid->SetDividerAbs(120);
    grid->BeginUpdate();
    TRow parent = AddRow(grid->Root(), QStringLiteral("Font"));
    AddRow(parent.Item, QStringLiteral("Size"));
    AddRow(grid->Root(), QStringLiteral("Color"));
    grid->EndUpdate();
    // Font is collapsed, so row 1 is Color.
    grid->SetSelectedIndex(1);
    grid->setFocus();
    // Taken while the grid has the focus. The second image is taken without it, so that the two
    // selection colours can be compared.
    const QImage focused = Paint();
    ASSERT_TRUE(grid->Focused());
    // The focus may be in the editor or in the grid, so both give it up before the second paint.
    grid->Selected()->EditCtrl()->clearFocus();
    grid->clearFocus();
    const QImage image = Paint();
    ASSERT_FALSE(grid->Focused());
    const QPalette pal = grid->palette();

    const QRect row = grid->GetItemRect(parent.Item);
    // One pixel less than the item height of 20: the last line of each row is not part of its
    // rectangle.
    EXPECT_EQ(row, QRect(0, 0, grid->ClientWidth(), 19));
    // The divider line in the divider colour (clBtnFace).
    EXPECT_EQ(image.pixelColor(120, 10), pal.color(QPalette::Button));
    // The 9 x 9 glyph centred in its 20 x 19 button area.
    EXPECT_EQ(parent.Item->Rects(iprBtnSrcRect), QRect(0, 0, 9, 9));
    // The spare room is halved and rounded down: (20 - 9) / 2 = 5 across and (19 - 9) / 2 = 5
    // down.
    EXPECT_EQ(parent.Item->Rects(iprBtnDstRect).topLeft(), QPoint(5, 5));
    // The corner of the glyph is its black border, and one pixel further in is the white inside.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::white));
    // The selected row's name area: the selected colour while the grid has the focus,
    // the hide-select colour without it.
    const QRect name = grid->Selected()->Rects(iprNameArea);
    // Taken 60 pixels into the name area, to the right of the short name, so the pixel shows the
    // background and not a letter.
    EXPECT_EQ(focused.pixelColor(name.left() + 60, name.center().y()), pal.color(QPalette::Highlight));
    EXPECT_EQ(image.pixelColor(name.left() + 60, name.center().y()), pal.color(QPalette::Button));

    // One painter serves one grid.
    TJvInspector other;
    // The painter still belongs to the first grid, so the second must refuse it and not take it
    // over.
    EXPECT_THROW(other.SetPainter(&painter), EJvInspector);
    grid->SetPainter(nullptr);
    EXPECT_EQ(grid->Style(), isBorland);
}

// Each level indents by one item height of 20. At level 2 the button area starts at 2 x 20 = 40
// and would reach 59, but the divider at 50 cuts it to 40..49. The name would start at 60, past
// the divider, so its rectangle is empty.
TEST_F(GridTest, RowRectanglesOfADeepItemAreCutAtTheDivider) {
    grid->SetItemHeight(20);
    grid->BeginUpdate();
    TRow a = AddRow(grid->Root(), QStringLiteral("A"));
    TRow b = AddRow(a.Item, QStringLiteral("B"));
    TRow c = AddRow(b.Item, QStringLiteral("C"));
    a.Item->SetExpanded(true);
    b.Item->SetExpanded(true);
    grid->EndUpdate();
    grid->SetDividerAbs(50);
    Paint();
    ASSERT_EQ(c.Item->Level(), 2);
    EXPECT_EQ(c.Item->Rects(iprButtonArea).left(), 40);
    EXPECT_EQ(RightOf(c.Item->Rects(iprButtonArea)), 49);
    EXPECT_TRUE(c.Item->Rects(iprNameArea).isEmpty());
    const TJvInspectorPainter* painter = grid->ActivePainter();
    // The value column starts after the divider line, whose width depends on the painter in use.
    EXPECT_EQ(c.Item->Rects(iprValueArea).left(), 50 + painter->DividerWidth());

    // A later paint that leaves a row out makes its rectangles empty.
    grid->resize(grid->width(), 20 + 2 * grid->frameWidth());
    QApplication::processEvents();
    Paint();
    // Were the old rectangle kept, a click at that place could still find a row that is no longer
    // drawn.
    EXPECT_TRUE(c.Item->Rects(iprItem).isEmpty());
}

TEST_F(GridTest, ValueColumnShowsDataStatesAndReadErrors) {
    TRow row = AddRow(grid->Root(), QStringLiteral("Broken"));
    // Reading this value fails from now on; the row must still be laid out and painted.
    row.Data->FailRead = true;
    TRow plain = AddRow(grid->Root(), QStringLiteral("NoData"));
    (void)plain;
    // An item without any data, which the painting code has to accept as well.
    auto* bare = new TJvCustomInspectorItem(grid->Root(), nullptr);
    bare->SetDisplayName(QStringLiteral("Bare"));
    const QImage image = Paint();  // must not throw
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(row.Item->Rects(iprValue).isValid());
    // A name drawn in its own colour gives the canvas its colour back.
    QImage img(50, 20, QImage::Format_RGB32);
    // A canvas on an image of its own, so DrawName can be called directly and the font colour
    // checked afterwards.
    QPainter p(&img);
    TInspectorCanvas canvas(p, grid->palette());
    canvas.Font.Color = clBlue;
    row.Item->UseNameColor = true;
    row.Item->NameColor = clRed;
    row.Item->DrawName(canvas);
    // Without this, the rows drawn next would take over the red.
    EXPECT_EQ(canvas.Font.Color, clBlue);
}

// Room for two states and three saves: the third makes the stack grow by 128, to 130. Popping to
// the index of the first save restores red, skips the green saved after it, and leaves the stack
// empty with a top of -1.
TEST(CanvasStackTest, GrowsByStepsAndPopsToTheGivenState) {
    TCanvasStack stack(2);
    QImage img(4, 4, QImage::Format_RGB32);
    QPainter p(&img);
    TInspectorCanvas canvas(p, QPalette());
    canvas.BrushColor = clRed;
    const int first = stack.SaveCanvasState(canvas);
    canvas.BrushColor = clGreen;
    stack.SaveCanvasState(canvas);
    canvas.BrushColor = clBlue;
    stack.SaveCanvasState(canvas);
    EXPECT_EQ(stack.Capacity(), 2 + 128);
    stack.PopCanvasState(canvas, first);
    EXPECT_EQ(canvas.BrushColor, clRed);
    EXPECT_EQ(stack.Top(), -1);
}

// ---- in-place editing ------------------------------------------------------------------------

TEST_F(GridTest, EditorAppearsOnTheSelectedRowAndAppliesOnEnter) {
    TRow row = AddRow(grid->Root(), QStringLiteral("Caption"), QStringLiteral("old"));
    AddRow(grid->Root(), QStringLiteral("Other"));
    int changing = 0, changed = 0;
    // Counts the attempts to apply a text; the changed handler below counts the ones that were
    // carried through.
    grid->OnItemValueChanging = [&](TJvCustomInspector*, TJvCustomInspectorItem*, QString&, bool&) { ++changing; };
    grid->OnItemValueChanged = [&](TJvCustomInspector*, TJvCustomInspectorItem*) { ++changed; };
    grid->setFocus();
    grid->SetSelectedIndex(0);
    // The editor is compared with the rectangle of the row, which is known only after a paint.
    Paint();
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("old"));
    // The whole text is selected, so the first key typed replaces it.
    EXPECT_EQ(editor->selectedText(), QStringLiteral("old"));
    EXPECT_EQ(editor->geometry(), row.Item->Rects(iprEditValue));
    EXPECT_TRUE(editor->isVisible());

    // Enter in an unchanged editor applies nothing but selects the text again.
    editor->setFocus();
    Key(Qt::Key_Return);
    // Neither the handler nor the data was touched: an unchanged text is not written again.
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(row.Data->Writes, 0);

    editor->setText(QStringLiteral("新标题"));
    Key(Qt::Key_Return);
    EXPECT_EQ(row.Data->Value, QStringLiteral("新标题"));
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);
    // The editor stays open after Enter, ready for the next input.
    EXPECT_EQ(editor->selectedText(), QStringLiteral("新标题"));

    // Escape puts the data's text back.
    editor->setText(QStringLiteral("typo"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(editor->text(), QStringLiteral("新标题"));
    // Still the one write from before, so Escape restored the text without storing anything.
    EXPECT_EQ(row.Data->Writes, 1);

    // Leaving the row applies what was typed.
    editor->setText(QStringLiteral("moved"));
    // The editor has the focus and hands the key on as a move to the next row. The text is applied
    // before the editor goes, and editor must not be used after this line.
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(row.Data->Value, QStringLiteral("moved"));
    EXPECT_EQ(row.Item->EditCtrl(), nullptr);
}

TEST_F(GridTest, RefusedAndForbiddenEdits) {
    TRow row = AddRow(grid->Root(), QStringLiteral("Size"), QStringLiteral("5"));
    // The test data throws for this text and accepts others.
    row.Data->Refused = {QStringLiteral("99")};
    grid->setFocus();
    grid->SetSelectedIndex(0);
    Paint();
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();

    {  // No error handler: the user is told, the value and the typed text stay.
        TScopedRecordingMessageBoxes boxes;
        editor->setText(QStringLiteral("99"));
        Key(Qt::Key_Return);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Value 99 out of range 0..9."));
        EXPECT_EQ(row.Data->Value, QStringLiteral("5"));
        // The typed text stays so that the user can correct it. The next block relies on this: it
        // presses Enter again without typing.
        EXPECT_EQ(editor->text(), QStringLiteral("99"));
    }
    {  // A handler takes the error; the changed event still fires.
        TScopedRecordingMessageBoxes boxes;
        QString seen;
        int changed = 0;
        // With a handler set, the error goes to it and no message box is shown.
        grid->OnItemValueError = [&](TJvCustomInspector*, TJvCustomInspectorItem*, const std::exception& e) {
            seen = QString::fromUtf8(e.what());
        };
        grid->OnItemValueChanged = [&](TJvCustomInspector*, TJvCustomInspectorItem*) { ++changed; };
        Key(Qt::Key_Return);
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_EQ(seen, QStringLiteral("Value 99 out of range 0..9."));
        EXPECT_EQ(changed, 1);
        // The handler refers to a local variable of this block, so it is removed before the block
        // ends. The error handler has the same tie and is removed at the start of the next block,
        // before any further key.
        grid->OnItemValueChanged = nullptr;
    }
    {  // A refusing changing handler: nothing applied.
        grid->OnItemValueError = nullptr;
        grid->OnItemValueChanging = [](TJvCustomInspector*, TJvCustomInspectorItem*, QString&, bool& allow) {
            allow = false;
        };
        editor->setText(QStringLiteral("7"));
        Key(Qt::Key_Return);
        // A refusal in the changing handler leaves the data alone but keeps the text in the
        // editor.
        EXPECT_EQ(row.Data->Value, QStringLiteral("5"));
        EXPECT_EQ(editor->text(), QStringLiteral("7"));
    }
    // Deleting the selected item while it edits drops the typed text.
    grid->OnItemValueChanging = nullptr;
    editor->setText(QStringLiteral("8"));
    int changing = 0;
    grid->OnItemValueChanging = [&](TJvCustomInspector*, TJvCustomInspectorItem*, QString&, bool&) { ++changing; };
    // Added first so that a row remains after the deletion; it is also the one the read-only
    // checks below use.
    AddRow(grid->Root(), QStringLiteral("Other"));
    // Deletes the Size row with the unsaved "8" in its editor. Its data dies with it, so the text
    // must not be applied on the way out, and row and editor are dead from here on.
    grid->Root()->Delete(0);
    EXPECT_EQ(grid->SelectedIndex(), -1);
    EXPECT_EQ(changing, 0);
    grid->OnItemValueChanging = nullptr;
    QApplication::processEvents();

    // A read-only grid or item gets no editor.
    grid->SetSelectedIndex(0);
    EXPECT_NE(Editor(), nullptr);
    // The selection is cleared before each change of the read-only state, so that selecting the
    // row again decides afresh whether it gets an editor.
    grid->SetSelectedIndex(-1);
    grid->SetReadOnly(true);
    grid->SetSelectedIndex(0);
    EXPECT_EQ(Editor(), nullptr);
    grid->SetReadOnly(false);
    grid->SetSelectedIndex(-1);
    grid->Root()->Items(0)->SetReadOnly(true);
    grid->SetSelectedIndex(0);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(GridTest, AutoUpdateWritesAtEveryKeystroke) {
    TRow row = AddRow(grid->Root(), QStringLiteral("Text"), QString());
    // Every change of the text goes to the data at once, but the changed event waits for Enter:
    // the value is "ab" while the count is still 0.
    row.Item->SetAutoUpdate(true);
    int changed = 0;
    grid->OnItemValueChanged = [&](TJvCustomInspector*, TJvCustomInspectorItem*) { ++changed; };
    grid->setFocus();
    grid->SetSelectedIndex(0);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ(row.Data->Value, QStringLiteral("ab"));
    EXPECT_EQ(changed, 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(changed, 1);
}

// ---- value list ------------------------------------------------------------------------------

class ValueListTest : public GridTest {
protected:
    // Prepares a row with a value list, selected and with the focus in its editor. The base SetUp
    // must run first, since it creates the grid.
    void SetUp() override {
        GridTest::SetUp();
        row = AddRow(grid->Root(), QStringLiteral("Align"), QStringLiteral("b"));
        // Adds the list flag to those the item already has, since SetFlags would otherwise drop
        // them.
        row.Item->SetFlags(row.Item->Flags() | iifValueList);
        // Reads entries whenever the list is asked for, so a test can change them before it opens
        // the list.
        row.Item->OnGetValueList = [this](TJvCustomInspectorItem*, QStringList& values) { values = entries; };
        AddRow(grid->Root(), QStringLiteral("Next"));
        grid->setFocus();
        grid->SetSelectedIndex(0);
        // Gives the row its value area and drop-down button, which the tests below aim at.
        Paint();
        // A failure here keeps the test body from running without an editor.
        ASSERT_NE(Editor(), nullptr);
        Editor()->setFocus();
    }
    TJvInspectorListBox* List() const { return row.Item->ListBox(); }
    QStringList entries{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    TRow row{};
};

TEST_F(ValueListTest, AltDownOpensAndKeysChoose) {
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(row.Item->DroppedDown());
    ASSERT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->currentRow(), 1);  // the current value
    // Below the row, right-aligned with the value area.
    const QRect area = row.Item->Rects(iprValueArea);
    // The list is compared in screen coordinates, so the corner of the value area is mapped from
    // the viewport first.
    const QPoint areaBottomRight = grid->viewport()->mapToGlobal(QPoint(RightOf(area), Editor()->y() + area.height()));
    EXPECT_EQ(List()->geometry().top(), areaBottomRight.y());
    EXPECT_EQ(RightOf(List()->geometry()), areaBottomRight.x());

    // Moves from "b" to "c"; Return then applies the entry and closes the list.
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_FALSE(row.Item->DroppedDown());
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(row.Data->Value, QStringLiteral("c"));

    // Escape closes without applying.
    Key(Qt::Key_Down, Qt::AltModifier);
    // The mark moves to "b", but closing with Escape leaves the stored "c".
    QTest::keyClick(List(), Qt::Key_Up);
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(row.Item->DroppedDown());
    EXPECT_EQ(row.Data->Value, QStringLiteral("c"));

    // Alt+Up in the open list accepts its entry.
    Key(Qt::Key_Down, Qt::AltModifier);
    // Home marks "a", and Alt+Up stores it, unlike Escape.
    QTest::keyClick(List(), Qt::Key_Home);
    QTest::keyClick(List(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(row.Data->Value, QStringLiteral("a"));

    // Losing the active state closes the list without applying.
    Key(Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(List(), Qt::Key_Down);
    // Entry "b" is marked at this point, and the value must remain "a".
    grid->DeactivateSelected();
    EXPECT_FALSE(row.Item->DroppedDown());
    EXPECT_EQ(row.Data->Value, QStringLiteral("a"));
}

TEST_F(ValueListTest, MouseChoosesFromTheList) {
    // The drop-down button opens the list.
    const QRect button = row.Item->Rects(iprEditButton);
    ASSERT_FALSE(button.isEmpty());
    // The list opens on the press already. The release that follows must not close it again, which
    // is why both are checked.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    ASSERT_TRUE(row.Item->DroppedDown());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    ASSERT_TRUE(row.Item->DroppedDown());

    // The third entry, "c". Its rectangle is in the coordinates of the list's viewport, so the
    // click goes there and not to the list itself.
    const QRect entry = List()->visualItemRect(List()->item(2));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    EXPECT_FALSE(row.Item->DroppedDown());
    EXPECT_EQ(row.Data->Value, QStringLiteral("c"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("c"));
}

TEST_F(ValueListTest, SteppingThroughValuesWraps) {
    struct Case {
        QString start;
        int delta;
        QString expected;
    };
    // The index moves by delta and wraps around the three entries. A value not in the list counts
    // as index -1: one step back gives -2, which wraps to 1, "b", and one step forward gives 0,
    // "a". From "c", 2 + 1 = 3 wraps to 0.
    for (const Case& c : {Case{"a", -1, "c"}, Case{"x", -1, "b"}, Case{"x", 1, "a"}, Case{"c", 1, "a"}}) {
        // Set in the data directly, so each case starts from its own value.
        row.Data->Value = c.start;
        row.Item->SelectValue(c.delta);
        EXPECT_EQ(row.Data->Value, c.expected) << c.start.toStdString() << " " << c.delta;
    }
    row.Data->Value = QStringLiteral("a");
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(row.Data->Value, QStringLiteral("b"));
    // On a row with a value list, Ctrl+Return steps to the next value, just as Ctrl+Down does.
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(row.Data->Value, QStringLiteral("c"));
}

TEST_F(ValueListTest, LongListsShowEightRowsWithAScrollBar) {
    // Replaced before the list is opened, because the entries are fetched at that moment.
    entries.clear();
    for (int i = 0; i < 20; ++i) entries << QStringLiteral("entry number %1 of the long list").arg(i);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(row.Item->DroppedDown());
    const int rowHeight = List()->RowHeight();
    // Twenty entries are limited to eight rows, with 4 pixels added to the height; the others are
    // reached by the scroll bar.
    EXPECT_EQ(List()->height(), rowHeight * 8 + 4);
    EXPECT_EQ(List()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The last entry has a two-digit number and so stands for the long ones. The list must be at
    // least wide enough for its text and 4 pixels.
    const int widest = QFontMetrics(List()->font()).horizontalAdvance(entries.last()) + 4;
    EXPECT_GE(List()->width(), widest);
    // Closes the list before the fixture destroys the grid.
    QTest::keyClick(List(), Qt::Key_Escape);
}

}  // namespace
