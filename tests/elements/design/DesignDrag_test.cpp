// Moving and sizing on the design surface: drags in steps of 4 pixels, the outlines that
// stand in for the controls during a drag, sizing by each of the eight grips, and the
// keys that move, size and ask to delete.
#include "DesignTestSupport.h"

#include "elements/design/DesignBandOverlay.h"
#include "elements/design/DesignController.h"

using design_test::DesignFixture;

namespace {

class DesignDrag : public DesignFixture {};

TEST_F(DesignDrag, MovesInStepsOfFourFromWhereTheDragStarted) {
    struct Case {
        QPoint drag;
        QPoint moved;
    };
    const Case cases[] = {
        {{7, 0}, {4, 0}}, {{-7, 0}, {-4, 0}}, {{3, 3}, {0, 0}}, {{9, -13}, {8, -12}}, {{0, 21}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x() << "," << c.drag.y());
        auto* label = AddLabel(QRect(201, 203, 120, 30));
        changes = 0;
        Drag(QPoint(250, 210), QPoint(250, 210) + c.drag);
        EXPECT_EQ(label->pos(), QPoint(201, 203) + c.moved);
        EXPECT_EQ(changes, c.moved.isNull() ? 0 : 1) << "OnChange only when something moved";
        EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{label});
        delete label;
    }
}

TEST_F(DesignDrag, OutlinesMoveDuringTheDragAndControlsAtTheRelease) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    TKIVOLabel* b = AddLabel(QRect(240, 40, 120, 30));
    surface().Select({a, b});

    Press(QPoint(50, 50));
    MoveTo(QPoint(63, 58));
    const TDesignBandOverlay* overlay = surface().Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->Outlines(), (QList<QRect>{QRect(52, 48, 120, 30), QRect(252, 48, 120, 30)}));
    EXPECT_EQ(a->pos(), QPoint(40, 40)) << "nothing moves before the release";
    EXPECT_EQ(changes, 0);

    Release(QPoint(63, 58));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(a->pos(), QPoint(52, 48));
    EXPECT_EQ(b->pos(), QPoint(252, 48));
    EXPECT_EQ(EdgeRect(TJvDesignHandles::Top), QRect(48, 44, 128, 8)) << "frames follow";
}

// The centre of a grip of the first selected control's frame.
QPoint GripCentre(const TJvDesignSurface& surface, int code) {
    const TJvDesignHandles* frame = surface.Selector()->Frame(0);
    const auto at = [&](TJvDesignHandles::Edge edge, int grip) {
        const TJvDesignHandle* window = frame->EdgeWindow(edge);
        return window->pos() + window->GripRects().at(grip).center();
    };
    switch (code) {
    case kHitTopLeft: return at(TJvDesignHandles::Top, 0);
    case kHitTop: return at(TJvDesignHandles::Top, 1);
    case kHitTopRight: return at(TJvDesignHandles::Top, 2);
    case kHitLeft: return at(TJvDesignHandles::Left, 0);
    case kHitRight: return at(TJvDesignHandles::Right, 0);
    case kHitBottomLeft: return at(TJvDesignHandles::Bottom, 0);
    case kHitBottom: return at(TJvDesignHandles::Bottom, 1);
    default: return at(TJvDesignHandles::Bottom, 2);
    }
}

TEST_F(DesignDrag, EachGripSizesItsEdges) {
    struct Case {
        int code;
        QPoint drag;
        QRect bounds;
        Qt::CursorShape cursor;
    };
    // From (100, 100, 120, 40); drags of (9, 13) are 8 and 12 pixels.
    const Case cases[] = {
        {kHitTopLeft, {9, 13}, {108, 112, 112, 28}, Qt::SizeFDiagCursor},
        {kHitTop, {9, 13}, {100, 112, 120, 28}, Qt::SizeVerCursor},
        {kHitTopRight, {9, 13}, {100, 112, 128, 28}, Qt::SizeBDiagCursor},
        {kHitLeft, {9, 13}, {108, 100, 112, 40}, Qt::SizeHorCursor},
        {kHitRight, {9, 13}, {100, 100, 128, 40}, Qt::SizeHorCursor},
        {kHitBottomLeft, {9, 13}, {108, 100, 112, 52}, Qt::SizeBDiagCursor},
        {kHitBottom, {9, 13}, {100, 100, 120, 52}, Qt::SizeVerCursor},
        {kHitBottomRight, {9, 13}, {100, 100, 128, 52}, Qt::SizeFDiagCursor},
        // Past the opposite edge the edges swap; onto it, one pixel stays.
        {kHitRight, {-130, 0}, {92, 100, 8, 40}, Qt::SizeHorCursor},
        {kHitBottom, {0, -40}, {100, 100, 120, 1}, Qt::SizeVerCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grip " << c.code << " drag " << c.drag.x() << "," << c.drag.y());
        auto* label = AddLabel(QRect(100, 100, 120, 40));
        surface().SelectControl(label);
        const QPoint grip = GripCentre(surface(), c.code);
        EXPECT_EQ(surface().HandleAtPoint(grip), c.code);
        EXPECT_EQ(surface().CursorAtPoint(grip), c.cursor);
        changes = 0;

        Drag(grip, grip + c.drag);

        EXPECT_EQ(label->geometry(), c.bounds);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{label});
        delete label;
    }
}

TEST_F(DesignDrag, CursorIsTheHandOverTheFirstSelectedControlOnly) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    AddLabel(QRect(240, 40, 120, 30));
    EXPECT_EQ(surface().CursorAtPoint(QPoint(80, 55)), Qt::ArrowCursor) << "nothing selected";
    surface().SelectControl(a);
    EXPECT_EQ(surface().CursorAtPoint(QPoint(80, 55)), Qt::PointingHandCursor);
    EXPECT_EQ(surface().CursorAtPoint(QPoint(280, 55)), Qt::ArrowCursor);
    EXPECT_EQ(surface().CursorAtPoint(QPoint(500, 400)), Qt::ArrowCursor);
}

TEST_F(DesignDrag, GripsOfTheFirstControlSizeItEvenWhenNotDrawn) {
    TKIVOLabel* a = AddLabel(QRect(100, 100, 120, 40));
    TKIVOLabel* b = AddLabel(QRect(300, 100, 120, 40));
    surface().Select({a, b});
    ASSERT_FALSE(surface().Selector()->Frame(0)->Resizeable());

    const QPoint grip = GripCentre(surface(), kHitBottomRight);
    Drag(grip, grip + QPoint(16, 8));

    EXPECT_EQ(a->geometry(), QRect(100, 100, 136, 48));
    EXPECT_EQ(b->geometry(), QRect(300, 100, 120, 40)) << "only the first control is sized";
    EXPECT_EQ(surface().GetSelected(), (QList<QWidget*>{a, b}));
}

TEST_F(DesignDrag, KeysMoveAndSizeTheSelection) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QRect bounds;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::ControlModifier, {49, 50, 20, 10}}, {Qt::Key_Right, Qt::ControlModifier, {51, 50, 20, 10}},
        {Qt::Key_Up, Qt::ControlModifier, {50, 49, 20, 10}},   {Qt::Key_Down, Qt::ControlModifier, {50, 51, 20, 10}},
        {Qt::Key_Right, Qt::ShiftModifier, {50, 50, 21, 10}},  {Qt::Key_Left, Qt::ShiftModifier, {50, 50, 19, 10}},
        {Qt::Key_Down, Qt::ShiftModifier, {50, 50, 20, 11}},   {Qt::Key_Up, Qt::ShiftModifier, {50, 50, 20, 9}},
        {Qt::Key_Right, Qt::NoModifier, {50, 50, 20, 10}},     {Qt::Key_C, Qt::ControlModifier, {50, 50, 20, 10}},
    };
    TKIVOLabel* a = AddLabel(QRect(50, 50, 20, 10));
    TKIVOLabel* b = AddLabel(QRect(150, 50, 20, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << int(c.mods));
        a->setGeometry(50, 50, 20, 10);
        b->setGeometry(150, 50, 20, 10);
        surface().Select({a, b});
        changes = 0;

        Key(c.key, c.mods);

        EXPECT_EQ(a->geometry(), c.bounds);
        EXPECT_EQ(b->geometry(), c.bounds.translated(100, 0));
        EXPECT_EQ(changes, c.bounds == QRect(50, 50, 20, 10) ? 0 : 1);
        EXPECT_EQ(EdgeRect(TJvDesignHandles::Left).x(), a->x() + 4 - 8) << "frames follow";
    }
}

TEST_F(DesignDrag, ShiftLeftKeepsAOnePixelControl) {
    TKIVOLabel* a = AddLabel(QRect(50, 50, 1, 1));
    surface().SelectControl(a);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(a->geometry(), QRect(50, 50, 1, 1));
}

TEST_F(DesignDrag, DeleteOnlyAsksTheHandler) {
    TKIVOLabel* a = AddLabel(QRect(50, 50, 20, 10));
    int asked = 0;
    Key(Qt::Key_Delete);
    surface().SelectControl(a);
    Key(Qt::Key_Delete);  // no handler yet
    surface().OnDelete = [&](QObject* sender) {
        EXPECT_EQ(sender, &surface());
        ++asked;
    };
    for (int key : {Qt::Key_C, Qt::Key_X, Qt::Key_V}) Key(key, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(asked, 0);

    Key(Qt::Key_Delete);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{a}) << "the surface removes nothing";

    surface().ClearSelection();
    Key(Qt::Key_Delete);
    EXPECT_EQ(asked, 1);
}

TEST_F(DesignDrag, DesignKeysComeBeforeTheWindowsShortcuts) {
    TKIVOLabel* a = AddLabel(QRect(50, 50, 20, 10));
    int shortcutFired = 0;
    QAction action(window.get());
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    window->addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++shortcutFired; });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    panel->setFocus();

    // Off, the window's shortcut takes the key.
    panel->SetActive(false);
    Key(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(shortcutFired, 1);

    panel->SetActive(true);
    surface().SelectControl(a);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(a->x(), 51);
    EXPECT_EQ(shortcutFired, 1);
}

TEST_F(DesignDrag, AClickIntoAnEntryGivesThePageTheKeys) {
    auto* edit = new TKivoAreaEdit(panel);
    edit->setGeometry(40, 40, 121, 21);
    edit->setText(QStringLiteral("abc"));
    edit->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    Click(QPoint(60, 50));

    ASSERT_EQ(QApplication::focusWidget(), panel);
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_X})
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(edit->geometry(), QRect(40, 41, 121, 21));
}

TEST_F(DesignDrag, SwitchingOffDuringADragAppliesNothing) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    Press(QPoint(50, 50));
    MoveTo(QPoint(90, 90));
    panel->SetActive(false);
    Release(QPoint(90, 90));
    EXPECT_EQ(a->pos(), QPoint(40, 40));
    EXPECT_FALSE(surface().Controller()->MouseIsDown());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace
