// The design panel and the designer's scroll box: rules, background and the paint
// handler by surface state, the surface's events under the panel's names, activation
// without a container, teardown with a selection, and a host that never scrolls to a
// focused child.
#include "DesignTestSupport.h"

#include "elements/design/DesignScrollBox.h"
#include "elements/design/DesignUtils.h"

#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

using design_test::DesignFixture;

namespace {

// Collects the x of each vertical line of one colour, in list order. A line from (32,0) to (32,40)
// yields 32; horizontal lines are passed over because their ends differ in x.
QList<int> ColumnsOf(const QList<TDesignRuleLine>& lines, const QColor& color) {
    QList<int> xs;
    for (const TDesignRuleLine& line : lines)
        if (line.color == color && line.from.x() == line.to.x()) xs.append(line.from.x());
    return xs;
}

// Positions are multiples of the step, whatever the rectangle's left edge. They start at or before
// that edge and run on to the first one past the right edge: for a width of 100 that is 128, and
// its half step is 144. For x from 10 to 60 they are 0, 32 and 64.
TEST(DesignRules, EveryStepWithHalfStepsCountedFromTheOrigin) {
    const QList<TDesignRuleLine> lines = DesignRuleLines(QRect(0, 0, 100, 40), 32, true);
    EXPECT_EQ(ColumnsOf(lines, QColor(0xDD, 0xDD, 0xDD)), (QList<int>{0, 32, 64, 96, 128}));
    EXPECT_EQ(ColumnsOf(lines, QColor(0xF0, 0xF0, 0xF0)), (QList<int>{16, 48, 80, 112, 144}));
    // A rectangle away from the origin keeps the origin's positions.
    EXPECT_EQ(ColumnsOf(DesignRuleLines(QRect(10, 0, 50, 40), 32, false), QColor(0xDD, 0xDD, 0xDD)),
              (QList<int>{0, 32, 64}));
}

// One pixel of exactly this colour is enough, so a rule that is partly covered still counts.
bool ColumnHas(const QImage& image, int x, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == color) return true;
    return false;
}

class DesignPanel : public DesignFixture {};

TEST_F(DesignPanel, RulesAndPaintHandlerOnlyWhileDesigning) {
    int painted = 0;
    panel->SetOnPaint([&](QObject* sender) {
        EXPECT_EQ(sender, panel);
        ++painted;
    });
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The image is 10 by 10, so pixel (5,5) shows the background while column 32, where a rule is
    // expected, stays clear of it.
    panel->Background().Assign(red);
    // On plain white, a pixel in the rule colour can only come from a rule.
    panel->SetColor(Qt::white);
    const QColor rule(0xDD, 0xDD, 0xDD);

    QImage shot = panel->grab().toImage();
    EXPECT_GE(painted, 1);
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(ColumnHas(shot, 32, rule));

    panel->SetDrawRules(false);
    shot = panel->grab().toImage();
    EXPECT_FALSE(ColumnHas(shot, 32, rule));

    panel->SetActive(false);
    // Rules are switched back on while the surface is off, so their absence below is due to the
    // inactive surface and not to the flag.
    panel->SetDrawRules(true);
    painted = 0;
    shot = panel->grab().toImage();
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(ColumnHas(shot, 32, rule));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red)) << "the background always shows";
    // Called directly, the handler runs even on an inactive panel; only painting leaves it out.
    panel->DoPaint();
    EXPECT_EQ(painted, 1);
}

TEST_F(DesignPanel, ForceRepaintOnlyRepaints) {
    // A click at the panel's corner, as a posted one would be, would place a label.
    TKIVOLabel* a = AddLabel(QRect(100, 100, 120, 30));
    surface().SelectControl(a);
    // With a class on offer, a stray click would add a second label, which the count of labels
    // below would reveal.
    surface().OnGetAddClass = [](QObject*, QString& c) { c = QStringLiteral("TKIVOLabel"); };
    int painted = 0;
    panel->SetOnPaint([&](QObject*) { ++painted; });
    selectionChanges = 0;

    panel->ForceRepaint();
    // Delivers whatever the call has queued, repaints as well as any posted mouse input, before
    // the checks.
    QApplication::processEvents();

    EXPECT_GE(painted, 1);
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{a});
    EXPECT_EQ(panel->findChildren<TKIVOLabel*>().size(), 1) << "no click placed an element";
    EXPECT_EQ(selectionChanges, 0);
}

TEST_F(DesignPanel, EventsAreTheSurfacesAndTheSurfaceIsNamed) {
    QStringList heard;
    panel->SetOnChange([&](QObject*) { heard << "change"; });
    panel->SetOnSelectionChange([&](QObject*) { heard << "selection"; });
    panel->SetOnGetAddClass([&](QObject*, QString& c) { c = "TKIVOLabel"; });
    // The surface's handlers are called by hand. That they reach the functions set through the
    // panel shows that both names stand for the same events.
    surface().OnChange(&surface());
    surface().OnSelectionChange(&surface());
    QString asked;
    // The class name comes back through the reference parameter.
    surface().OnGetAddClass(&surface(), asked);
    EXPECT_EQ(heard, (QStringList{"change", "selection"}));
    EXPECT_EQ(asked, QStringLiteral("TKIVOLabel"));
    ASSERT_TRUE(panel->GetOnGetAddClass());
    EXPECT_EQ(surface().objectName(), QStringLiteral("Surface"));
    EXPECT_EQ(surface().Container(), panel);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(panel->DrawRules());
    EXPECT_EQ(panel->Background().CompressionQuality(), 100);
}

TEST(DesignSurfaceAlone, ActivationNeedsAContainer) {
    TJvDesignSurface surface;
    try {
        surface.SetActive(true);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TJvDesignSurface: Container is nil");
    }
    // The failed activation must not leave the surface marked as active.
    EXPECT_FALSE(surface.Active());

    // The owner stands in for a missing container.
    QWidget owner;
    // The owner is declared first and so destroyed last; the container outlives the surface that
    // uses it.
    TJvDesignSurface owned(&owner);
    owned.SetActive(true);
    EXPECT_EQ(owned.Container(), &owner);
    owned.SetActive(false);
}

// There is no release on purpose: the left button is still down and a drag is under way when the
// panel is deleted.
TEST_F(DesignPanel, GoesAwayDuringADragWithASelection) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    AddLabel(QRect(240, 40, 120, 30));
    surface().Select({a});
    Press(QPoint(50, 50));
    MoveTo(QPoint(90, 90));
    // Set only now, after the press and the move, so that just the events raised by the deletion
    // count as failures.
    surface().OnSelectionChange = [](QObject*) { ADD_FAILURE() << "no events while going away"; };
    delete panel;
    // The deleted panel has already left its parent, so TearDown does not delete it again.
    // surface() must not be called from here on, as it goes through this pointer.
    panel = nullptr;
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(DesignScrollBox, NeverScrollsToAFocusedChild) {
    QWidget page;
    page.resize(300, 2000);
    auto* top = new QPushButton(QStringLiteral("top"), &page);
    top->setGeometry(10, 10, 80, 24);
    auto* bottom = new QPushButton(QStringLiteral("bottom"), &page);
    bottom->setGeometry(10, 1900, 80, 24);

    // Runs the same steps on both boxes: Tab moves the focus from the button at y = 10 to the one
    // at 1900, far outside a box 300 high.
    auto check = [&](QScrollArea& box, bool scrolls) {
        box.resize(320, 300);
        box.setWidget(&page);
        box.show();
        box.activateWindow();
        // Keyboard focus takes effect only in an active window, so Tab has to wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        top->setFocus();
        // Back to the top after focusing, so any offset found later comes from the Tab key.
        box.verticalScrollBar()->setValue(0);
        QTest::keyClick(top, Qt::Key_Tab);
        EXPECT_TRUE(bottom->hasFocus());
        EXPECT_EQ(box.verticalScrollBar()->value() > 0, scrolls);
        // A scroll area owns its widget and deletes it with itself; page is a local, so it has to
        // be taken back first.
        box.takeWidget();
    };
    QScrollArea plain;
    check(plain, true);  // the scroll area's own behaviour, for contrast
    TJvDesignScrollBox designer;
    check(designer, false);
    // Without its own Q_OBJECT the class would report the name of its base here.
    EXPECT_STREQ(designer.metaObject()->className(), "TJvDesignScrollBox");
}

}  // namespace
