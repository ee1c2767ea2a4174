// Selecting on the design surface: a click, Shift+click, the band (also with Ctrl), Esc
// to the page, the frames and their grips, and what the surface refuses to select.
#include "DesignTestSupport.h"

#include <stdexcept>

using design_test::DesignFixture;

namespace {

// An empty subclass gives these tests a suite name of their own; the panel, counters and mouse
// helpers come from the fixture.
class DesignSelection : public DesignFixture {};

// Pressing on b while a is selected swaps the selection at once, but the event waits for the
// release. With no move in between, the click must not count as a drag, so OnChange stays silent
// and both rectangles keep their numbers.
TEST_F(DesignSelection, ClickSelectsTheControlAloneAndChangesNoBounds) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    surface().SelectControl(a);

    Press(QPoint(250, 50));
    EXPECT_EQ(selectionChanges, 0) << "the designer hears of it at mouse up";
    Release(QPoint(250, 50));

    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{b});
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(a->geometry(), QRect(40, 40, 120, 30));
    EXPECT_EQ(b->geometry(), QRect(240, 40, 120, 30));
    EXPECT_TRUE(surface().Selector()->Frame(0)->Resizeable());
}

// Worked through for the label at (40,40) sized 120 by 30, with handles 8 wide: shrinking by 4
// gives (44,44) sized 112 by 22. The top window then starts 8 above and 8 left of that, at
// (36,36), and is 112 + 16 = 128 wide. The side windows fill only the 22 pixels between top and
// bottom.
TEST_F(DesignSelection, FrameSurroundsTheControl) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    surface().SelectControl(a);
    // The bounds shrunk by half the handle width, the windows a handle width thick.
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Top), QRect(36, 36, 128, 8));
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Left), QRect(36, 44, 8, 22));
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Right), QRect(156, 44, 8, 22));
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Bottom), QRect(36, 66, 128, 8));

    // Bounds changed from outside: the frame follows.
    a->move(60, 80);
    // The label moved by (20,40), so the top window goes from (36,36) to (56,76) with no call to
    // refresh it.
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Top), QRect(56, 76, 128, 8));
}

TEST_F(DesignSelection, ShiftClickAddsAndNeverRemoves) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    Click(QPoint(50, 50));
    Click(QPoint(250, 50), Qt::ShiftModifier);
    // This point is on a, which is already selected: it is neither dropped nor listed twice, and
    // the order stays a, b.
    Click(QPoint(60, 50), Qt::ShiftModifier);

    EXPECT_EQ(surface().GetSelected(), (QList<QWidget*>{a, b}));
    // Several selected: no grips drawn.
    EXPECT_FALSE(surface().Selector()->Frame(0)->Resizeable());
    EXPECT_FALSE(surface().Selector()->Frame(1)->Resizeable());
}

// The press lands on a, already a member, so it must not reduce the selection to a alone;
// otherwise b would stay behind.
TEST_F(DesignSelection, PlainClickOnAMemberDragsTheWholeSelection) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    TKIVOLabel* c = AddLabel(QRect(40, 200, 120, 30));
    surface().Select({a, b});

    // The mouse travels 9 by 13 pixels, yet both labels move 8 by 12, which leaves their left and
    // top edges on multiples of 4. Two controls and two mouse moves still give a single OnChange.
    Drag(QPoint(60, 50), QPoint(69, 63));

    EXPECT_EQ(surface().GetSelected(), (QList<QWidget*>{a, b}));
    EXPECT_EQ(a->geometry(), QRect(48, 52, 120, 30));
    EXPECT_EQ(b->geometry(), QRect(248, 52, 120, 30));
    EXPECT_EQ(c->geometry(), QRect(40, 200, 120, 30));
    EXPECT_EQ(changes, 1);
}

// The band runs from right to left, so this also checks that the rectangle is put in normal form,
// and that touching a control is enough: neither label lies wholly inside.
TEST_F(DesignSelection, BandSelectsTheControlsItTouches) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    AddLabel(QRect(40, 300, 120, 30));
    surface().SelectControl(a);

    // From free space over part of both, in the order the controls lie on the page.
    Press(QPoint(300, 20));
    EXPECT_EQ(surface().SelectedCount(), 0) << "a band starts with an empty selection";
    MoveTo(QPoint(200, 40));
    MoveTo(QPoint(100, 61));
    Release(QPoint(100, 61));

    EXPECT_EQ(surface().GetSelected(), (QList<QWidget*>{a, b}));
    // The corners (300,20) and (100,61) are 41 apart vertically, but the rectangle is 40 high: the
    // band is held to the coarser step as well.
    EXPECT_EQ(surface().Controller()->DragRect(), QRect(100, 20, 200, 40));
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(surface().Overlay()->isVisible()) << "the band is gone after the release";
}

TEST_F(DesignSelection, ClickOnFreeSpaceOrCtrlClickSelectsNothing) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    // The second point lies on a, but with Ctrl the press starts a band instead of picking the
    // control, and a band released without moving selects nothing.
    for (const auto& [at, mods] : {std::pair{QPoint(400, 400), Qt::KeyboardModifiers()},
                                   std::pair{QPoint(50, 50), Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        // Selected afresh in each round, so the empty selection afterwards is the work of the
        // click.
        surface().SelectControl(a);
        Click(at, mods);
        EXPECT_EQ(surface().SelectedCount(), 0);
        EXPECT_EQ(a->geometry(), QRect(40, 40, 120, 30));
    }
}

// The press starts on a, and without Ctrl this would drag it. The band ends at x = 130, well short
// of b at 240, so a replaces b in the selection.
TEST_F(DesignSelection, CtrlDragOverAnElementIsABand) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    surface().SelectControl(b);

    Drag(QPoint(50, 50), QPoint(130, 90), Qt::ControlModifier);

    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{a});
    EXPECT_EQ(a->geometry(), QRect(40, 40, 120, 30)) << "nothing moves";
}

TEST_F(DesignSelection, EscSelectsThePageWithoutFrameOrEvent) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    Click(QPoint(50, 50));
    // The click above raised an event of its own; from here on only Esc could raise one.
    selectionChanges = 0;

    Key(Qt::Key_Escape);

    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{panel});
    EXPECT_FALSE(surface().Selector()->Frame(0)->Shown());
    EXPECT_EQ(selectionChanges, 0);
    // The page itself is neither moved nor sized, nor started to size at a grip.
    const QPoint panelPos = panel->pos();
    // Both are design keys and would act on a selected control, so they show that a selected page
    // is left out.
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(panel->geometry(), QRect(panelPos, QSize(640, 560)));
    // If the page had a frame, its top-left handle would reach from -4 to 4 on both axes and cover
    // this point.
    EXPECT_EQ(surface().HandleAtPoint(QPoint(2, 2)), kHitNone);
    Key(Qt::Key_Escape);
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{panel}) << "nothing above the page";
    EXPECT_EQ(a->geometry(), QRect(40, 40, 120, 30));
}

TEST_F(DesignSelection, RefusesWhatIsNotOnThePage) {
    TKIVOLabel* outer = AddLabel(QRect(40, 40, 200, 60));
    auto* nested = new TKIVOLabel(outer);
    nested->setGeometry(10, 10, 50, 20);
    // A sibling of the panel, not a child. Being a local, it is destroyed when the test body ends,
    // before TearDown deletes the window that is its parent.
    QWidget elsewhere(window.get());

    surface().SelectControl(outer);
    // Unfit widgets are skipped one by one; they do not void the whole call, so outer is still
    // taken.
    surface().Select({nested, &elsewhere, outer});
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{outer});
    // Selecting a refused widget alone clears the selection; outer does not stay selected.
    surface().SelectControl(nested);
    EXPECT_EQ(surface().SelectedCount(), 0);

    // A press on the inner element takes the element around it.
    Click(QPoint(55, 55));
    // In panel coordinates nested covers x 50 to 100 and y 50 to 70, so it is the widget that gets
    // the press.
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{outer});

    try {
        surface().AddToSelection(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot add a nil selection.");
    }
}

TEST_F(DesignSelection, AControlThatGoesLeavesTheSelection) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    surface().Select({a, b});
    selectionChanges = 0;

    // Deleted while selected: the surface has to drop the pointer and its frame by itself, and
    // reports that once.
    delete a;

    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{b});
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_TRUE(surface().Selector()->Frame(0)->Resizeable()) << "one left: grips again";
    // Frame 0 now belongs to b, so its top window starts at 240 - 4 = 236. A refresh that still
    // reached for a would touch a deleted widget.
    surface().RefreshHandles();
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Top), QRect(236, 36, 128, 8));
}

TEST_F(DesignSelection, SwitchingOffClearsAndSwitchingOnAgainWorks) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    surface().SelectControl(a);
    selectionChanges = 0;

    panel->SetActive(false);
    EXPECT_EQ(surface().SelectedCount(), 0);
    EXPECT_EQ(selectionChanges, 1);
    surface().SelectControl(a);
    EXPECT_EQ(surface().SelectedCount(), 0) << "no frames on an inactive page";

    panel->SetActive(true);
    // The selection attempt while off and the switching on add just one event between them.
    EXPECT_EQ(selectionChanges, 2);
    Click(QPoint(50, 50));
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{a});
}

}  // namespace
