#include "foundation/controls/edits/OrvoSqlText.h"
#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XLabeledEdit.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/controls/standard/XWin32.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(XLabelTest, KeepsItsSizeUnlessAutoSized) {
    TXLabel label;
    label.resize(30, 12);
    label.SetCaption(QStringLiteral("a much longer caption than thirty pixels"));
    EXPECT_EQ(label.size(), QSize(30, 12));
    EXPECT_FALSE(label.AutoSize());
    label.SetAutoSize(true);
    EXPECT_GT(label.width(), 30);
    label.SetCaption(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);  // a caption shows as typed
}

TEST(XRadioGroupTest, ItemIndexChecksOneButton) {
    TXRadioGroup group;
    group.SetItems({"a", "b", "c"});
    EXPECT_EQ(group.ItemIndex(), -1);
    QSignalSpy changed(&group, &TXRadioGroup::itemIndexChanged);
    group.SetItemIndex(1);
    EXPECT_TRUE(group.Button(1)->isChecked());
    group.Button(2)->click();
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_FALSE(group.Button(1)->isChecked());
    group.SetItemIndex(-1);
    EXPECT_FALSE(group.Button(2)->isChecked());
    group.SetItemIndex(7);  // outside: none
    EXPECT_EQ(group.ItemIndex(), -1);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[1][0].toInt(), 2);
    group.SetItems({"x"});
    EXPECT_EQ(group.Button(1), nullptr);
    EXPECT_EQ(group.Button(0)->text(), "x");
}

TEST(XDateTimePickerTest, ISNowTakesTheCurrentMomentAfterLoading) {
    TXDateTimePicker picker;
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    picker.SetDateTime(old);
    picker.Loaded();
    EXPECT_EQ(picker.DateTime(), old);
    picker.SetISNow(true);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    picker.Loaded();
    EXPECT_GE(picker.DateTime(), before);
    EXPECT_LE(picker.DateTime(), QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(picker.displayFormat(), "yyyy-MM-dd");
    picker.SetKind(TDateTimeKind::dtkTime);
    EXPECT_EQ(picker.displayFormat(), "HH:mm:ss");
}

TEST(XTreeViewTest, CustomItemHeight) {
    TXTreeView tree;
    tree.resize(200, 200);
    auto* item = new QTreeWidgetItem(&tree, QStringList{"node"});
    EXPECT_FALSE(tree.BoCustomItemHeight());
    tree.SetCustomItemHeight(37);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    EXPECT_NE(tree.visualItemRect(item).height(), 37);
    tree.SetBoCustomItemHeight(true);
    tree.doItemsLayout();
    EXPECT_EQ(tree.visualItemRect(item).height(), 37);
}

TEST(XImageTest, DestinationRectangles) {
    TXImage image;
    image.resize(100, 50);
    image.SetPicture(QImage(40, 20, QImage::Format_ARGB32));
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 40, 20));
    image.SetCenter(true);
    EXPECT_EQ(image.DestRect(), QRect(30, 15, 40, 20));
    image.SetStretch(true);
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 100, 50));
    image.SetProportional(true);
    image.SetPicture(QImage(20, 40, QImage::Format_ARGB32));
    EXPECT_EQ(image.DestRect(), QRect(37, 0, 25, 50));  // (100 - 25) / 2 truncated
    image.SetAutoSize(true);
    EXPECT_EQ(image.size(), QSize(20, 40));
}

TEST(XShapeTest, SquareShapesSitInTheMiddle) {
    TXShape shape;
    shape.resize(100, 40);
    EXPECT_EQ(shape.ShapeRect(), QRect(0, 0, 99, 39));
    shape.SetShape(TShapeType::stCircle);
    EXPECT_EQ(shape.ShapeRect(), QRect(30, 0, 39, 39));
    shape.SetPen(QPen(Qt::black, 5));
    EXPECT_EQ(shape.ShapeRect(), QRect(2 + 30, 2, 35, 35));
}

TEST(XLabeledEditTest, LabelFollowsTheEdit) {
    QWidget form;
    auto* edit = new TXLabeledEdit(&form);
    edit->EditLabel()->SetCaption(QStringLiteral("Caption"));
    edit->move(50, 60);
    form.show();
    ASSERT_EQ(edit->EditLabel()->parentWidget(), &form);
    const QRect label = edit->EditLabel()->geometry();
    EXPECT_EQ(label.left(), 50);
    EXPECT_EQ(label.bottom() + 1 + 3, 60);
    edit->SetLabelPosition(TLabelPosition::lpLeft);
    EXPECT_EQ(edit->EditLabel()->geometry().right() + 1 + 3, 50);
    QWidget other;
    edit->setParent(&other);
    EXPECT_EQ(edit->EditLabel()->parentWidget(), &other);
    delete edit;  // takes its label along
    EXPECT_TRUE(other.findChildren<TXLabel*>().isEmpty());
}

TEST(XScrollBoxTest, ContentGrowsToHoldItsChildren) {
    TXScrollBox box;
    box.resize(100, 100);
    auto* child = new QWidget(box.Content());
    child->setGeometry(20, 300, 50, 40);
    child->show();
    EXPECT_GE(box.Content()->height(), 340);
}

TEST(SmallComponentsTest, ComboCompanionListSqlTextStatusBarImageList) {
    TComboboxExt combo;
    combo.AddItem("admin", "1");
    combo.AddItem("user", "2");
    EXPECT_EQ(combo.ExtItem(1), "2");
    EXPECT_EQ(combo.ExtItem(2), "");
    combo.Clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(combo.ExtItems().isEmpty());

    TOrvoSqlText sql;
    QStringList lines{"select *", "from T"};
    sql.SetSql(lines);
    lines.clear();
    EXPECT_EQ(sql.Sql().size(), 2);  // a copy
    EXPECT_EQ(sql.Text(), "select *\r\nfrom T\r\n");

    TXStatusBar bar;
    const int first = bar.AddPanel(100);
    bar.AddPanel(0);
    bar.SetPanelText(first, "ready");
    bar.SetPanelText(5, "ignored");
    EXPECT_EQ(bar.PanelText(first), "ready");
    EXPECT_EQ(bar.PanelCount(), 2);

    TXImageList images;
    QPixmap big(32, 32);
    big.fill(Qt::red);
    EXPECT_EQ(images.Add(big), 0);
    EXPECT_EQ(images.Image(0).size(), QSize(16, 16));
    EXPECT_TRUE(images.Image(1).isNull());

    TXSpeedButton speed;
    EXPECT_FALSE(speed.BoFlash);
}

}  // namespace
