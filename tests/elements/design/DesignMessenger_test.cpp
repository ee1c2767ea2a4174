// How input reaches the design surface: every widget below the panel is hooked, also
// those that join after activation (directly or with children of their own); the right
// button and an inactive surface leave input to the controls; unhooking gives back what
// the surface changed.
#include "DesignTestSupport.h"

#include "elements/design/DesignMessenger.h"

#include <QKeyEvent>
#include <QMouseEvent>

using design_test::DesignFixture;

namespace {

// A control that counts the input it gets.
class Counter : public QWidget {
public:
    explicit Counter(QWidget* parent = nullptr) : QWidget(parent) {}
    int presses = 0;
    int rightPresses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { ++(e->button() == Qt::RightButton ? rightPresses : presses); }
    // QTest presses the modifier keys on their own first.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Control && e->key() != Qt::Key_Shift) ++keys;
    }
};

class DesignMessenger : public DesignFixture {};

TEST_F(DesignMessenger, LateChildrenAreHooked) {
    // Added straight onto the page, and built elsewhere with a child then moved there.
    auto* direct = new Counter(panel);
    direct->setGeometry(20, 20, 60, 40);
    direct->show();
    auto* holder = new Counter;
    auto* inner = new Counter(holder);
    inner->setGeometry(5, 5, 30, 20);
    holder->setParent(panel);
    holder->setGeometry(200, 20, 60, 40);
    holder->show();
    // And a child that joins a hooked control later.
    auto* late = new Counter(direct);
    late->setGeometry(2, 2, 20, 20);
    late->show();

    for (Counter* c : {direct, holder, inner, late}) EXPECT_TRUE(surface().Messenger()->IsHooked(c));

    Click(QPoint(30, 30));  // on `late`
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{direct}) << "the page's own child is selected";
    Click(QPoint(210, 30));  // on `inner`
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{holder});
    for (Counter* c : {direct, holder, inner, late}) EXPECT_EQ(c->presses, 0);

    // Switched off, the controls get their input again.
    panel->SetActive(false);
    EXPECT_EQ(surface().Messenger(), nullptr);
    Click(QPoint(210, 30));
    EXPECT_EQ(inner->presses, 1);
    QTest::keyClick(direct, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(direct->keys, 1);
}

TEST_F(DesignMessenger, RightButtonAndPlainKeysReachTheControl) {
    auto* c = new Counter(panel);
    c->setGeometry(20, 20, 60, 40);
    c->show();
    QTest::mousePress(c, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(c->rightPresses, 1);
    EXPECT_EQ(surface().SelectedCount(), 0);
    // A double click is the surface's like any left press.
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(c->presses, 0);
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{c});

    QTest::keyClick(c, Qt::Key_A);
    QTest::keyClick(c, Qt::Key_Right);
    EXPECT_EQ(c->keys, 2);
    QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(c->keys, 2) << "a design key";
}

void Hover(QWidget* over, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), over->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(over, &move);
}

TEST_F(DesignMessenger, CursorFollowsTheMouseAndUnhookingGivesBackWhatChanged) {
    auto* edit = new TKivoAreaEdit(panel);
    edit->setGeometry(20, 20, 100, 21);
    edit->show();
    TKIVOLabel* label = AddLabel(QRect(200, 20, 120, 30));
    ASSERT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    panel->SetActive(false);
    ASSERT_FALSE(panel->hasMouseTracking());
    ASSERT_FALSE(label->hasMouseTracking());

    panel->SetActive(true);
    EXPECT_TRUE(label->hasMouseTracking()) << "else Qt drops the moves over it";
    surface().SelectControl(label);
    Hover(label, QPoint(30, 15));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    const QPoint grip(319, 49);  // the bottom-right grip, on the frame over the label
    QWidget* frame = panel->childAt(grip);
    Hover(frame, frame->mapFrom(panel, grip));
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeFDiagCursor);
    Hover(edit, QPoint(30, 10));
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor) << "not the selected control";
    Hover(panel, QPoint(400, 400));
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);

    panel->SetActive(false);
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(panel->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(label->hasMouseTracking());
    EXPECT_FALSE(panel->hasMouseTracking());
}

TEST_F(DesignMessenger, AWidgetTakenOffThePageIsLeftAlone) {
    auto* c = new Counter(panel);
    c->setGeometry(20, 20, 60, 40);
    c->show();
    auto* other = new QWidget(window.get());
    other->setGeometry(0, 0, 10, 10);
    c->setParent(other);
    c->show();
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(c->presses, 1);
    EXPECT_EQ(surface().SelectedCount(), 0);
}

}  // namespace
