#include "../ControlTestUtil.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XStandard.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>

// A control of the plain edit's class name.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

namespace {

TEST(XPanelTest, DisableAllDisablesExactlyTheListedDirectChildren) {
    TXPanel panel;
    auto* hint = new THintEdit(&panel);
    auto* edit = new TEdit(&panel);
    auto* xedit = new TXEdit(&panel);
    auto* memo = new TXMemo(&panel);
    auto* radio = new TXRadioButton(&panel);
    auto* group = new TXRadioGroup(&panel);
    auto* intEdit = new TIntEdit(&panel);  // a descendant keeps its state
    auto* check = new TXCheckBox(&panel);
    auto* label = new TXLabel(&panel);
    auto* inner = new TXPanel(&panel);
    auto* nested = new TXEdit(inner);  // not a direct child

    panel.SetDisableAll(false);  // the value does not matter
    EXPECT_FALSE(panel.DisableAll());
    for (QWidget* w : std::initializer_list<QWidget*>{hint, edit, xedit, memo, radio, group})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget* w : std::initializer_list<QWidget*>{intEdit, check, label, inner, nested})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    panel.SetDisableAll(true);
    EXPECT_TRUE(panel.DisableAll());

    panel.SetReadOnlayAll(true);  // stored only
    EXPECT_TRUE(panel.ReadOnlayAll());
    EXPECT_TRUE(check->isEnabled());
}

TEST(XPanelTest, OnPaintDrawsOverThePanel) {
    TXPanel panel;
    panel.resize(60, 40);
    panel.SetColor(QColor(0, 0, 255));
    TXPanel* sender = nullptr;
    panel.OnPaint = [&](TXPanel* s) {
        sender = s;
        ASSERT_NE(s->Canvas(), nullptr);
        s->Canvas()->fillRect(10, 10, 5, 5, QColor(255, 0, 0));
    };
    const QImage image = control_test::Render(panel);
    EXPECT_EQ(sender, &panel);
    EXPECT_EQ(panel.Canvas(), nullptr);
    EXPECT_EQ(image.pixelColor(12, 12), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(0, 0, 255));
}

TEST(XPanelTest, AFailingPaintCallbackStaysInside) {
    TXPanel panel;
    panel.resize(20, 20);
    panel.OnPaint = [](TXPanel*) { throw std::runtime_error("paint failed"); };
    EXPECT_NO_THROW(control_test::Render(panel));
    EXPECT_EQ(panel.Canvas(), nullptr);
}

TEST(XPanelTest, LoweredBevelDarkAtTopLeftLightAtBottomRight) {
    TXPanel panel;
    panel.resize(30, 30);
    panel.SetBevelOuter(TBevelCut::bvLowered);
    const QImage image = control_test::Render(panel);
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    ASSERT_NE(dark, light);
    EXPECT_EQ(image.pixel(0, 10), dark);
    EXPECT_EQ(image.pixel(10, 0), dark);
    EXPECT_EQ(image.pixel(29, 10), light);
    EXPECT_EQ(image.pixel(10, 29), light);
    EXPECT_EQ(image.pixel(10, 10), panel.palette().color(QPalette::Button).rgb());
}

}  // namespace

#include "XPanel_test.moc"
