// The lookup box: its popup (rows, loading panel, tree, bottom links), selection by
// code and by pick, the drop button, the closing rules, placement at the screen's
// edges and the light variant of the design panel.
#include "../OrvoTestData.h"

#include "foundation/base/ScopeExit.h"
#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoSqlHooks.h"
#include "foundation/grid/OrvoDBTreeView.h"
#include "foundation/lookup/OrvoSqlDbCombobox.h"
#include "foundation/lookup/OrvoSqlPopupForm.h"
#include "foundation/lookup/PopupLinkLabel.h"
#include "foundation/lookup/PopupSearchBar.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using orvo_test::MakeDataSet;

namespace {

// The test double click delivers only the double-click event: a real one begins with a
// click.
void DoubleClick(QWidget* target, const QPoint& pos) {
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
}

// Codes 02 and 04 share the name 上海 on purpose, so a test can change the code without changing the
// text and tell a lookup by code from one by name.
std::unique_ptr<TOrvoDataSet> Cities() {
    return MakeDataSet({{"SID", ftWideString, 10}, {"NAME", ftWideString, 20}},
                       {{"01", "北京"}, {"02", "上海"}, {"03", "广州"}, {"04", "上海"}});
}

// Each test starts with a shown window and a box that already holds the four cities, but with no
// popup window yet. The popup comes into being with the first toggle.
struct ComboFixture : ::testing::Test {
    void SetUp() override {
        window.setGeometry(100, 100, 400, 300);
        box = new TOrvoSqlDbCombobox(&window);
        box->setGeometry(10, 10, 160, 24);
        box->SetButtonVisible(true);
        // The blanks around the name are part of the test data: every test that expects a city
        // name in the box relies on the setter dropping them.
        box->SetNameField(" NAME ");
        rows = Cities();
        box->LoadFromDataSet(*rows);
        window.show();
        // A fatal failure here makes gtest skip the test body, so no test sends mouse events to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // This is a toggle: it opens a closed popup and closes an open one, so the number of calls
    // matters. The button must be visible, because ButtonRect() is empty otherwise.
    void ClickButton() { QTest::mouseClick(box, Qt::LeftButton, {}, box->ButtonRect().center()); }
    // Null until the popup has been opened once; asking does not create it. Call ClickButton() or
    // TogglePopup() before dereferencing the result.
    TOrvoSqlPopupForm* Popup() const { return box->ExistingPopupForm(); }
    // Tells whether the window is really on the screen. That can differ from the popup's own
    // Shown() flag, which stays set after Escape.
    bool PopupVisible() const { return Popup() && Popup()->isVisible(); }
    // The popup must have been opened before. The row counts from 0, and column 0 must not be
    // hidden, since its cell gives the point to click. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    void DoubleClickRow(int row) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Popup()));
        TOrvoDbGrid* grid = box->Grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        DoubleClick(grid->viewport(), cell.center());
    }

    // Members are destroyed in reverse order, so the source rows go first and the window, taking
    // the box with it, goes last.
    QWidget window;
    TOrvoSqlDbCombobox* box = nullptr;  // owned by the window
    std::unique_ptr<TOrvoDataSet> rows;
};

// Writes a subtree as text, children in brackets and in tree order: a root 省 with the children 市
// (holding 县) and 市2 gives 省(市(县),市2). A leaf gives its bare text.
QString Shape(QTreeWidgetItem* item) {
    QString s = item->text(0);
    if (item->childCount() == 0) return s;
    QStringList kids;
    for (int i = 0; i < item->childCount(); ++i) kids << Shape(item->child(i));
    return s + "(" + kids.join(",") + ")";
}

// Roots are parted by a blank and siblings below them by a comma, so "市 市2" means two roots and
// cannot be mistaken for two children.
QString Shape(const QTreeWidget& tree) {
    QStringList roots;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) roots << Shape(tree.topLevelItem(i));
    return roots.join(" ");
}

}  // namespace

TEST(OrvoSqlDbCombobox, ConstructionDefaults) {
    QWidget parent;
    auto* box = new TOrvoSqlDbCombobox(&parent);
    EXPECT_EQ(box->CodeField(), "SID");
    EXPECT_EQ(box->NameField(), "");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_FALSE(box->ButtonVisible());
    EXPECT_TRUE(box->ButtonRect().isEmpty());
    // The popup width starts as the box's own width, while height 0 stands for "not set" and is
    // replaced when the popup is built.
    EXPECT_EQ(box->PopupWidth(), box->width());
    EXPECT_EQ(box->PopupHeight(), 0);
    EXPECT_TRUE(box->PopupLeft());
    EXPECT_FALSE(box->Light());
    ASSERT_NE(box->DataSet(), nullptr);
    EXPECT_FALSE(box->DataSet()->Active());
    EXPECT_EQ(box->ExistingPopupForm(), nullptr) << "made on first need";
    EXPECT_EQ(box->NewLblCaption(), "") << "no link before the popup exists";
    box->SetCodeField("  CODE ");
    EXPECT_EQ(box->CodeField(), "CODE");
}

TEST_F(ComboFixture, PopupOpensWithTheRowsAndBuildsItsParts) {
    EXPECT_EQ(box->DataSet()->RecordCount(), 4);
    ClickButton();
    ASSERT_TRUE(PopupVisible());
    EXPECT_TRUE(Popup()->Shown());
    EXPECT_TRUE(box->Built());
    EXPECT_NE(dynamic_cast<TOrvoSqlDbPopupForm*>(Popup()), nullptr);
    EXPECT_TRUE(Popup()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Popup()->windowFlags() & Qt::FramelessWindowHint);
    // Qt::Popup is made of several bits and shares the window bit with ordinary top-level windows.
    // Testing for a non-zero result would therefore be true for this window too; the whole value
    // has to be compared.
    EXPECT_FALSE((Popup()->windowFlags() & Qt::Popup) == Qt::Popup) << "a window of our own, not a Qt popup";

    EXPECT_TRUE(box->Grid()->isVisible());
    EXPECT_FALSE(box->LoadingPanel()->isVisible());
    EXPECT_FALSE(box->Tree()->isVisible());
    EXPECT_FALSE(box->TopPanel()->isVisible()) << "no search bar unless ShowDbSearch";
    EXPECT_EQ(box->Grid()->model()->rowCount(), 4);
    EXPECT_EQ(box->Grid()->model()->index(1, 1).data().toString(), "上海");
    // The height comes out as 260 although none was set, while the width is the box's 160.
    EXPECT_EQ(Popup()->size(), QSize(box->PopupWidth(), 260));
    // The parts carry the numbers forms look them up by.
    EXPECT_EQ(ControlTag(box->Grid()), 2);
    // The tree and the OK button both carry 4, so a number alone does not identify a part.
    EXPECT_EQ(ControlTag(box->Tree()), 4);
    EXPECT_EQ(ControlTag(box->OkButton()), 4);
    EXPECT_EQ(ControlTag(box->CancelButton()), 5);
    EXPECT_EQ(ControlTag(box->NewLink()), 7);
    EXPECT_EQ(ControlTag(box->CloseLink()), 8);
    EXPECT_TRUE(box->OkButton()->isVisible()) << "made visible whatever ShowOkBtn says";
    EXPECT_FALSE(box->CancelButton()->isVisible());
    EXPECT_FALSE(box->NewLink()->isVisible());
    EXPECT_TRUE(box->CloseLink()->isVisible());
    // The caption can be read as soon as the popup is built, even though the link itself is hidden
    // here.
    EXPECT_EQ(box->NewLblCaption(), "新建");
    EXPECT_EQ(box->CloseLink()->Caption(), "关闭");
    EXPECT_EQ(box->OkButton()->Caption(), "确定");

    // Closing by the button clears the window and the Shown() flag together, unlike closing by
    // Escape.
    ClickButton();
    EXPECT_FALSE(PopupVisible());
    EXPECT_FALSE(Popup()->Shown());
}

TEST(OrvoSqlDbCombobox, PopupHeightIsRaisedTo260WhenBuilt) {
    struct Case {
        int height, built;
    };
    // Heights of 0 and 100 lie under the minimum and become 260; 300 is above it and stays.
    for (const Case c : {Case{0, 260}, Case{100, 260}, Case{300, 300}}) {
        QWidget window;
        auto* box = new TOrvoSqlDbCombobox(&window);
        box->SetButtonVisible(true);
        // Both sizes are set before the first toggle, because the minimum height is applied while
        // the popup is being built.
        box->SetPopupHeight(c.height);
        box->SetPopupWidth(220);
        window.show();
        box->TogglePopup();
        // The raised value is written back to the box's property, so it no longer reads as the
        // number that was set.
        EXPECT_EQ(box->PopupHeight(), c.built) << c.height;
        EXPECT_EQ(box->ExistingPopupForm()->size(), QSize(220, c.built)) << c.height;
        box->SetPopupWidth(240);
        EXPECT_EQ(box->ExistingPopupForm()->width(), 240) << "writing resizes an existing popup";
    }
}

TEST_F(ComboFixture, PickingARowSetsCodeAndName) {
    int selected = 0;
    box->OnSelectData = [&](QObject* sender) {
        EXPECT_EQ(sender, box);
        ++selected;
    };
    ClickButton();
    // Row 2 counts from 0 and is therefore the third record, 03 with 广州.
    DoubleClickRow(2);
    EXPECT_EQ(box->GetCodeValue(), "03");
    EXPECT_EQ(box->text(), "广州");
    // The helper sends a plain click as well as the double click, so a count of 1 also shows that
    // the click alone does not report a selection in the grid.
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(PopupVisible());
    EXPECT_FALSE(Popup()->Shown());

    // OK takes the current record as well.
    ClickButton();
    // SetRecNo counts from 1, unlike CurrentRow() and the grid rows, which count from 0. Record 1
    // is 01, and it differs from the row picked before, so OK has to read the current record
    // afresh.
    box->DataSet()->SetRecNo(1);
    QTest::mouseClick(box->OkButton(), Qt::LeftButton, {}, box->OkButton()->rect().center());
    EXPECT_EQ(box->GetCodeValue(), "01");
    EXPECT_EQ(box->text(), "北京");
    EXPECT_EQ(selected, 2);
    EXPECT_FALSE(PopupVisible());

    // Cancel and the close link empty the box.
    for (QWidget* w : {static_cast<QWidget*>(box->CloseLink()), static_cast<QWidget*>(box->CancelButton())}) {
        // The box is filled again on each pass; otherwise the second pass would find it already
        // empty and prove nothing.
        box->SetCodeValue("02");
        ClickButton();
        if (w == box->CancelButton())
            box->CancelBtnClick();  // hidden: pressed by the program
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(box->GetCodeValue(), "");
        EXPECT_EQ(box->text(), "");
        EXPECT_FALSE(PopupVisible());
    }
    // The count is still the 2 from the double click and OK: emptying the box is not reported as a
    // selection.
    EXPECT_EQ(selected, 2);
}

TEST_F(ComboFixture, MissingNameFieldShowsTheErrorAndEmptiesTheBox) {
    // Must stand before the pick that fails, so that the error message is recorded as a request
    // the test can read.
    TScopedRecordingMessageBoxes boxes;
    box->SetNameField("NOPE");
    // Gives the box a code to lose. The code field SID does exist, so the empty code at the end
    // shows that one missing field discards the whole selection.
    box->SetCodeValue("01");
    ClickButton();
    DoubleClickRow(1);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    const auto& shown = boxes.Requests().front();
    EXPECT_TRUE(shown.Text.startsWith("字段[SID]或字段[NOPE]未找到")) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("本机时间:")) << "the local time is appended";
    EXPECT_EQ(shown.Caption, "选则无效");
    // The flags may hold other bits besides the icon, so only the icon part is compared.
    EXPECT_EQ(shown.Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(box->GetCodeValue(), "");
    EXPECT_EQ(box->text(), "");

    box->SetCodeValue("01");
    ClickButton();
    // OK takes the same route as the double click: a second message is recorded and the box is
    // emptied again.
    box->OkBtnClick();
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(box->text(), "");
}

TEST_F(ComboFixture, SetCodeValueSelectsOrClears) {
    int changes = 0;
    box->OnChange = [&](QObject*) { ++changes; };
    box->SetCodeValue("02");
    EXPECT_EQ(box->text(), "上海");
    // CurrentRow() counts from 0, so code 02 is row 1 and code 04 is row 3. Setting a code moves
    // the data set as well as the text.
    EXPECT_EQ(box->DataSet()->CurrentRow(), 1);
    EXPECT_EQ(changes, 1);
    // Another code with the same name: the text does not change, OnChange still fires.
    box->SetCodeValue("04");
    EXPECT_EQ(box->text(), "上海");
    EXPECT_EQ(box->DataSet()->CurrentRow(), 3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box->GetFieldText("SID"), "04");
    // Asking for an unknown field throws instead of returning an empty text, so callers must be
    // sure of the field name.
    EXPECT_THROW(box->GetFieldText("NOPE"), TOrvoDataError);

    struct Case {
        const char* code;
        const char* why;
    };
    for (const Case c : {Case{"99", "not in the data"}, Case{"  ", "blank"}, Case{"", "empty"},
                         Case{" 01", "texts compare exactly"}}) {
        // Every case starts from a found code at row 0. That way an empty text must come from the
        // failed lookup, and the row check shows that a miss does not move the data set.
        box->SetCodeValue("01");
        ASSERT_EQ(box->text(), "北京");
        box->SetCodeValue(c.code);
        EXPECT_EQ(box->text(), "") << c.why;
        // The code is kept exactly as given even when nothing matches, blanks included. A box can
        // thus hold a code with no text beside it.
        EXPECT_EQ(box->GetCodeValue(), c.code) << c.why;
        EXPECT_EQ(box->DataSet()->CurrentRow(), 0) << "the current record stays: " << c.why;
    }

    // Codes of another case are other codes.
    auto letters = MakeDataSet({{"SID", ftWideString, 5}, {"NAME", ftWideString, 5}}, {{"ab", "甲"}});
    box->LoadFromDataSet(*letters);
    box->SetCodeValue("AB");
    EXPECT_EQ(box->text(), "");
    box->SetCodeValue("ab");
    EXPECT_EQ(box->text(), "甲");
    // Closed data.
    box->DataSet()->Close();
    // Over closed data the lookup simply finds nothing and does not throw, even for a code that
    // matched a moment ago.
    box->SetCodeValue("ab");
    EXPECT_EQ(box->text(), "");
}

TEST_F(ComboFixture, EscapeHidesThePopupAndTheNextClickOnlyCloses) {
    ClickButton();
    ASSERT_TRUE(PopupVisible());
    QTest::keyClick(box->Grid(), Qt::Key_Escape);
    EXPECT_FALSE(PopupVisible());
    EXPECT_TRUE(Popup()->Shown()) << "Escape leaves the shown flag set";
    EXPECT_EQ(Popup()->ModalResult(), TOrvoSqlPopupForm::mrCancel);
    // The box's window becomes active again and gives the box back its focus.
    window.activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(Popup()->Shown());

    // The toggle goes by the Shown() flag and not by what is visible. After Escape the flag is
    // still set, so this click only clears it, and the one after it finds it clear and opens the
    // popup.
    ClickButton();
    EXPECT_FALSE(PopupVisible()) << "the first click after Escape only closes";
    EXPECT_FALSE(Popup()->Shown());
    ClickButton();
    EXPECT_TRUE(PopupVisible()) << "the click after that opens";
    EXPECT_TRUE(Popup()->Shown());
}

TEST_F(ComboFixture, ButtonOpensOnlyWhenReleasedOverIt) {
    const QPoint button = box->ButtonRect().center();
    // Five pixels from the left edge is well away from the button, which lies in the right half of
    // the box.
    const QPoint text(5, box->height() / 2);
    QTest::mousePress(box, Qt::LeftButton, {}, button);
    EXPECT_TRUE(box->ButtonPressed());
    QTest::mouseMove(box, text);
    EXPECT_FALSE(box->ButtonPressed()) << "the pressed look follows the mouse";
    QTest::mouseMove(box, button);
    EXPECT_TRUE(box->ButtonPressed());
    QTest::mouseMove(box, text);
    QTest::mouseRelease(box, Qt::LeftButton, {}, text);
    EXPECT_FALSE(box->ButtonPressed());
    EXPECT_FALSE(PopupVisible()) << "released off the button";

    // A click on the text does not open; designing leaves the button inert.
    QTest::mouseClick(box, Qt::LeftButton, {}, text);
    EXPECT_FALSE(PopupVisible());
    box->SetDesigning(true);
    ClickButton();
    EXPECT_FALSE(PopupVisible());
    box->SetDesigning(false);
    ClickButton();
    EXPECT_TRUE(PopupVisible());

    // The button sits at the right edge and keeps the text out of its way.
    EXPECT_GE(box->ButtonRect().right(), box->width() - 1 - 3) << "inside the frame only";
    EXPECT_GT(box->ButtonRect().left(), box->width() / 2);
    // The margin follows the button's width and falls back to 0 with the button hidden, so the
    // text can use the full box again.
    EXPECT_EQ(box->textMargins().right(), box->ButtonRect().width());
    box->SetButtonVisible(false);
    EXPECT_EQ(box->textMargins().right(), 0);
}

TEST_F(ComboFixture, PopupClosesWhenTheFocusGoesElsewhereOrTheBoxMoves) {
    // A second control in the same window gives the focus somewhere to go. It sits at y 100, clear
    // of the box.
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 100, 100, 24);
    other->show();
    ClickButton();
    ASSERT_TRUE(Popup()->Shown());
    // The popup may be the active window at this point, and a widget receives the focus only once
    // its window is active. The order of these two calls therefore matters.
    window.activateWindow();
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(Popup()->Shown());
    EXPECT_FALSE(PopupVisible());

    // One click is enough to open again, since losing the focus cleared the flag too, unlike
    // Escape.
    ClickButton();
    ASSERT_TRUE(Popup()->Shown());
    box->move(box->x() + 5, box->y());
    EXPECT_FALSE(Popup()->Shown()) << "the box moved";

    ClickButton();
    ASSERT_TRUE(Popup()->Shown());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Popup()->Shown()) << "a click on the box's text";
}

TEST(OrvoSqlDbCombobox, PlacementNearTheScreenEdges) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->geometry();
    const QSize popup(300, 260);
    struct Case {
        const char* name;
        QPoint window;  // relative to the screen's right/bottom when negative
        bool popupLeft;
    };
    const int boxWidth = 160, boxHeight = 24;
    // The cases cover both alignments and both vertical sides. A negative offset counts back from
    // the far edge: x of -160 on a screen 1920 wide at the origin puts the box at 1760, flush with
    // the right edge.
    for (const Case c :
         {Case{"room below and right", {20, 20}, true}, Case{"right edge, right aligned", {-boxWidth, 20}, false},
          Case{"right edge, left aligned", {-boxWidth, 20}, true}, Case{"no room below", {20, -boxHeight - 30}, true},
          Case{"bottom right corner", {-boxWidth, -boxHeight}, false}}) {
        // Without a frame the window's geometry is exactly the box's place on the screen, so the
        // numbers below hold to the pixel.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        const int x = c.window.x() >= 0 ? area.x() + c.window.x() : area.x() + area.width() + c.window.x();
        const int y = c.window.y() >= 0 ? area.y() + c.window.y() : area.y() + area.height() + c.window.y();
        window.setGeometry(x, y, boxWidth, boxHeight);
        auto* box = new TOrvoSqlDbCombobox(&window);
        box->setGeometry(0, 0, boxWidth, boxHeight);
        box->SetButtonVisible(true);
        box->SetPopupLeft(c.popupLeft);
        box->SetPopupWidth(popup.width());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());

        box->TogglePopup();
        const QRect placed = box->ExistingPopupForm()->geometry();
        ASSERT_EQ(placed.size(), popup) << c.name;
        // PopupPosition() must give the very corner that the opened window received, even when
        // asked after it is open.
        EXPECT_EQ(box->PopupPosition(popup), placed.topLeft()) << c.name;
        EXPECT_LE(placed.right(), area.right()) << c.name << ": never past the screen's right edge";
        // With the box at 1760 on a screen 1920 wide, left alignment would need 1760 + 300 = 2060.
        // The popup is shifted until its last pixel is 1919, which puts its left edge at 1620.
        if (!c.popupLeft)
            EXPECT_EQ(placed.right(), boxRect.right()) << c.name << ": right edges meet";
        else if (boxRect.left() + popup.width() <= area.right() + 1)
            EXPECT_EQ(placed.left(), boxRect.left()) << c.name;
        else
            EXPECT_EQ(placed.right(), area.right()) << c.name << ": pushed back onto the screen";
        // QRect::bottom() is the last pixel row, hence the ones. On a screen 1080 high the "no
        // room below" box covers 1026 to 1049; 1049 + 260 is 1309, past 1080, so the popup ends at
        // 1025, just above it.
        if (boxRect.bottom() + popup.height() < area.bottom() + 1)
            EXPECT_EQ(placed.top(), boxRect.bottom() + 1) << c.name << ": under the box";
        else
            EXPECT_EQ(placed.bottom(), boxRect.top() - 1) << c.name << ": above the box";
    }
}

TEST(OrvoSqlDbCombobox, BottomPanelLayout) {
    struct Case {
        int width;
        bool showNew;
        QPoint ok, cancel, newLink, closeLink;
    };
    // The links keep their distance from the right edge: 330 and 130 are the width less 70, 362
    // and 162 the width less 38. Showing the new link moves only the OK button, from 38 to 48 at
    // width 200.
    for (const Case c : {Case{400, false, {162, 3}, {240, 3}, {330, 8}, {362, 8}},
                         Case{200, false, {38, 3}, {120, 3}, {130, 8}, {162, 8}},
                         Case{200, true, {48, 3}, {120, 3}, {130, 8}, {162, 8}}}) {
        QWidget window;
        auto* box = new TOrvoSqlDbCombobox(&window);
        box->SetPopupWidth(c.width);
        // Cancel, and the new link when it is switched off, are hidden but still get a position,
        // so the checks below apply to them as well.
        box->SetShowNewBtn(c.showNew);
        window.show();
        box->TogglePopup();
        EXPECT_EQ(box->OkButton()->pos(), c.ok) << c.width << c.showNew;
        EXPECT_EQ(box->CancelButton()->pos(), c.cancel) << c.width << c.showNew;
        EXPECT_EQ(box->NewLink()->pos(), c.newLink) << c.width << c.showNew;
        EXPECT_EQ(box->CloseLink()->pos(), c.closeLink) << c.width << c.showNew;
        EXPECT_EQ(box->NewLink()->isVisible(), c.showNew);
    }
}

TEST(OrvoSqlDbCombobox, LightBoxOnTheDesignPanel) {
    auto rows = Cities();
    TXPanel designPanel;
    SetControlTag(&designPanel, 1);
    auto* light = new TOrvoSqlDbCombobox(&designPanel);
    light->SetButtonVisible(true);
    light->SetNameField("NAME");
    int painted = 0, before = 0;
    light->OnPaintSqlComBoBox = [&](QObject*, QPainter&, const QRect&) { ++painted; };
    light->OnBeforePopup = [&](QObject*) { ++before; };
    EXPECT_TRUE(light->Light());
    // A light box has no data set at all, so code that works with any box must be ready for null
    // here.
    EXPECT_EQ(light->DataSet(), nullptr);
    EXPECT_FALSE(light->UseDefaultDb());
    light->LoadFromDataSet(*rows);
    EXPECT_EQ(light->DataSet(), nullptr) << "no data part is made later either";
    // The code is stored although there is nothing to look it up in; only the text stays empty.
    light->SetCodeValue("01");
    EXPECT_EQ(light->text(), "");
    EXPECT_EQ(light->GetCodeValue(), "01");
    EXPECT_THROW(light->GetFieldText("NAME"), TOrvoDataError);
    designPanel.show();
    light->TogglePopup();
    // The handler runs even on a box that never opens a popup.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(light->ExistingPopupForm(), nullptr) << "never pops up";
    // Rendering into an image paints at once, without waiting for a paint event from the screen.
    QImage image(light->size(), QImage::Format_ARGB32);
    light->render(&image);
    EXPECT_EQ(painted, 0) << "no painting hook";

    // Only a panel marked 1 makes a light box.
    TXPanel runPanel;
    QWidget marked;
    SetControlTag(&marked, 1);
    // The first parent is a TXPanel without the number, the second has the number but is a plain
    // widget. Each lacks one of the two conditions.
    EXPECT_FALSE((new TOrvoSqlDbCombobox(&runPanel))->Light());
    EXPECT_FALSE((new TOrvoSqlDbCombobox(&marked))->Light());
    TOrvoSqlDbCombobox normal;
    normal.OnPaintSqlComBoBox = [&](QObject* sender, QPainter&, const QRect& rect) {
        EXPECT_EQ(sender, &normal);
        EXPECT_EQ(rect, normal.rect());
        ++painted;
    };
    QImage other(normal.size(), QImage::Format_ARGB32);
    normal.render(&other);
    // The counter is shared with the light box, which left it at 0, so the 1 comes from the normal
    // box alone.
    EXPECT_EQ(painted, 1);
}

TEST(OrvoSqlDbCombobox, TreeMode) {
    // PARENT holds the SID of the row above, and an empty one marks a root. Rows 2 and 4 go under
    // 1 and row 3 under 2, which gives 省(市(县),市2).
    auto rows = MakeDataSet({{"SID", ftWideString, 5}, {"PARENT", ftWideString, 5}, {"NAME", ftWideString, 10}},
                            {{"1", "", "省"}, {"2", "1", "市"}, {"3", "2", "县"}, {"4", "1", "市2"}});
    QWidget window;
    auto* box = new TOrvoSqlDbCombobox(&window);
    box->setGeometry(10, 10, 160, 24);
    box->SetButtonVisible(true);
    box->SetNameField("NAME");
    box->SetDBTreeMasterField("SID");
    box->SetDBTreeDetailField("PARENT");
    box->SetDBTreeItemField("NAME");
    box->SetShowTreeView(true);
    box->LoadFromDataSet(*rows);
    int selected = 0;
    box->OnSelectData = [&](QObject*) { ++selected; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    box->TogglePopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box->ExistingPopupForm()));
    TOrvoDBTreeView* tree = box->Tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(box->TreeMode());
    EXPECT_TRUE(tree->isVisible());
    EXPECT_FALSE(box->Grid()->isVisible()) << "the tree alone shows the rows";
    EXPECT_FALSE(box->LoadingPanel()->isVisible());
    EXPECT_EQ(Shape(*tree), "省(市(县),市2)");

    // An item inside a collapsed branch has no rectangle on the screen, so without this the clicks
    // below would have no valid point to aim at.
    tree->expandAll();
    TOrvoDbTreeNode* city = tree->FindNode("2");
    ASSERT_NE(city, nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(city).center());
    EXPECT_EQ(box->GetCodeValue(), "2");
    EXPECT_EQ(box->text(), "市");
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(box->ExistingPopupForm()->Shown()) << "a click only chooses";

    TOrvoDbTreeNode* county = tree->FindNode("3");
    DoubleClick(tree->viewport(), tree->visualItemRect(county).center());
    EXPECT_EQ(box->GetCodeValue(), "3");
    EXPECT_EQ(box->text(), "县");
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(box->ExistingPopupForm()->Shown());

    // A filter of the rows rebuilds the tree once, after the filter has run.
    int made = 0;
    // Set only after the first build, so it counts nothing but the nodes of the rebuild.
    tree->OnNodeCreated = [&](TOrvoDbTreeNode&) { ++made; };
    // Both 市 and 市2 pass this filter. Their parent row does not, so they come back as roots
    // instead of vanishing with it.
    AddFilterString(*box->DataSet(), "NAME", "市", false, "=");
    box->DataSet()->SetFiltered(true);
    EXPECT_EQ(made, 0) << "not while the filter runs";
    // The rebuild waits in the event queue. Two surviving rows make two nodes; a second rebuild
    // would have raised the count to 4.
    QApplication::processEvents();
    EXPECT_EQ(Shape(*tree), "市 市2");
    EXPECT_EQ(made, 2);

    // Back to the grid.
    box->SetShowTreeView(false);
    // The tree object outlives the switch and is only hidden and cut off from the data set, so the
    // pointer stays usable here.
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(tree->DataSet(), nullptr);
    EXPECT_EQ(box->LoadingPanel()->Caption(), "请重新启动程序，以便刷新数据...");
}

TEST_F(ComboFixture, LoadingPanelUntilTheDataOpens) {
    // Unlike the fixture's box, this one gets no rows, so its data is closed when the popup first
    // opens.
    auto* empty = new TOrvoSqlDbCombobox(&window);
    empty->setGeometry(10, 50, 160, 24);
    empty->SetNameField("NAME");
    empty->ShowLoadingPanel();  // nothing before the popup exists
    // The call must not build the popup as a side effect.
    EXPECT_FALSE(empty->Built());
    empty->TogglePopup();
    // Opening the popup over closed data asks for a load and shows the panel in place of the grid.
    EXPECT_TRUE(empty->LoadRequested());
    EXPECT_TRUE(empty->LoadingPanel()->isVisible());
    EXPECT_EQ(empty->LoadingPanel()->Caption(), "获取数据中...");
    EXPECT_FALSE(empty->Grid()->isVisible());

    // The rows arrive while the popup is open. Loading them withdraws the request, swaps the panel
    // for the grid and makes the first record current.
    empty->LoadFromDataSet(*rows);
    EXPECT_FALSE(empty->LoadRequested());
    EXPECT_FALSE(empty->LoadingPanel()->isVisible());
    EXPECT_TRUE(empty->Grid()->isVisible());
    EXPECT_EQ(empty->Grid()->model()->rowCount(), 4);
    EXPECT_EQ(empty->DataSet()->CurrentRow(), 0);

    // Once the popup is built, the call covers the grid even though the data is open.
    empty->ShowLoadingPanel();
    EXPECT_TRUE(empty->LoadingPanel()->isVisible());
    EXPECT_FALSE(empty->Grid()->isVisible());
}

TEST_F(ComboFixture, ColumnsOfThePopupGrid) {
    auto three = MakeDataSet({{"ID", ftInteger}, {"CODE", ftWideString, 5}, {"TITLE", ftWideString, 10}},
                             {{1, "a", "甲"}, {2, "b", "乙"}});
    // The first two fields, ID and CODE, are hidden. Their columns still exist in the grid, which
    // is why three are counted below.
    box->SetHideFieldCount(2);
    box->SetCodeField("CODE");
    box->SetNameField("TITLE");
    QStringList seen;
    // Width and caption come by reference, so the handler changes a column by writing to them. It
    // is installed before the load and the first toggle so that it sees the columns being made.
    box->OnDbGridShowColumns = [&](QObject* sender, TOrvoGridColumn& column, int& width, QString& caption) {
        EXPECT_EQ(sender, box);
        seen << column.FieldName + "/" + caption;
        if (column.FieldName == "TITLE") {
            caption = "   ";
            width = 120;
        }
        if (column.FieldName == "ID") width = 0;  // no width: kept
    };
    box->LoadFromDataSet(*three);
    box->TogglePopup();
    TOrvoDbGrid* grid = box->Grid();
    ASSERT_EQ(grid->ColumnCount(), 3);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_FALSE(grid->isColumnHidden(2)) << "only the third field shows";
    EXPECT_EQ(grid->Column(2).Title, " ") << "a blank caption becomes one space";
    EXPECT_EQ(grid->Column(2).Width, 120);
    EXPECT_EQ(grid->Column(2).Alignment, taLeftJustify);
    EXPECT_EQ(grid->Column(0).Alignment, taCenter) << "numbers centred";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->Column(c).TitleAlignment, taCenter);
    // The handler wrote 0 for this column, and a width of 0 does not replace the one already
    // there.
    EXPECT_GT(grid->Column(0).Width, 0);
    // The caption reaches the handler as the field name, and hidden columns such as ID are offered
    // to it too.
    EXPECT_TRUE(seen.contains("ID/ID"));
    EXPECT_TRUE(seen.contains("TITLE/TITLE"));

    // The grid's cell painting reaches the box's handler.
    int cells = 0;
    box->OnDBGridDrawColumnCell = [&](QPainter&, const QRect&, int, int, bool) { ++cells; };
    // Grabbing the grid draws its cells at once, so the count can be checked without running the
    // event loop.
    grid->grab();
    EXPECT_GT(cells, 0);
}

TEST(OrvoSqlDbCombobox, OnCreatePopupFormSuppliesTheWindow) {
    // A type of its own lets the cast below prove that the popup is the handler's window and not
    // the default form.
    struct OwnPopup : TOrvoSqlPopupForm {};
    QWidget window;
    auto* box = new TOrvoSqlDbCombobox(&window);
    QObject* owner = nullptr;
    // The handler gives the window away through the unique_ptr and must not keep ownership of it.
    box->OnCreatePopupForm = [&](QObject* o) -> std::unique_ptr<TOrvoSqlPopupForm> {
        owner = o;
        return std::make_unique<OwnPopup>();
    };
    window.show();
    box->TogglePopup();
    EXPECT_EQ(owner, box);
    EXPECT_NE(dynamic_cast<OwnPopup*>(box->ExistingPopupForm()), nullptr);
    EXPECT_TRUE(box->ExistingPopupForm()->isVisible());
    // The box builds its own parts inside whatever window the handler supplies, so the handler
    // need not add a grid.
    EXPECT_EQ(box->Grid()->window(), box->ExistingPopupForm());
}

TEST_F(ComboFixture, NewRecordLinkKeepsTheRowsWithoutRemoteService) {
    box->SetShowNewBtn(true);
    box->SetSql({"select * from APP_DICT_TREE"});
    TCustomOrvoMemoryData* handed = nullptr;
    box->OnAddRecord = [&](TOrvoSqlDbCombobox* sender, TCustomOrvoMemoryData& dataSet) {
        EXPECT_EQ(sender, box);
        handed = &dataSet;
    };
    ClickButton();
    ASSERT_TRUE(box->NewLink()->isVisible());
    QTest::mouseClick(box->NewLink(), Qt::LeftButton, {}, box->NewLink()->rect().center());
    // The handler receives the box's own data set, so whatever it writes there changes the rows of
    // the popup.
    EXPECT_EQ(handed, box->DataSet());
    EXPECT_FALSE(PopupVisible());
    EXPECT_TRUE(box->DataSet()->Active()) << "no remote service: the rows stay";
    EXPECT_EQ(box->DataSet()->RecordCount(), 4);

    // With a remote service the statement goes to it and the rows are reloaded by it.
    QString sent;
    TOrvoSqlHookTable hooks;
    // The hook notes the statement and posts the signal message back to the data set without
    // delivering rows. That is why the data set is still closed at the check below.
    hooks.SendSql = [&](QStringView text, quint32, quint8, quint8, quint8, quint8, const QUuid&) {
        sent = text.toString();
        box->DataSet()->WindowHandle().Post(kRemoteSignalMessage);
    };
    InstallOrvoSqlHooks(hooks, 5);
    // The hooks refer to locals of this test. This guard is declared after them, so it runs first
    // and clears the hooks while those locals still exist.
    ScopeExit clear([] { ClearOrvoSqlHooks(); });
    ClickButton();
    box->NewLinkClick();
    // Only the beginning is compared, so text after the statement does not matter.
    EXPECT_TRUE(sent.startsWith("select * from APP_DICT_TREE")) << sent.toStdString();
    EXPECT_FALSE(box->DataSet()->Active()) << "closed for the service to fill";

    // Without an add handler, or over closed data, the link does nothing.
    handed = nullptr;
    box->OnAddRecord = nullptr;
    box->NewLinkClick();
    box->OnAddRecord = [&](TOrvoSqlDbCombobox*, TCustomOrvoMemoryData& d) { handed = &d; };
    box->NewLinkClick();
    EXPECT_EQ(handed, nullptr);
}

TEST_F(ComboFixture, BeforePopupRunsFirstAndMayReloadTheRows) {
    auto fresh = MakeDataSet({{"SID", ftWideString, 5}, {"NAME", ftWideString, 5}}, {{"9", "新"}});
    QStringList log;
    box->OnBeforePopup = [&](QObject* sender) {
        EXPECT_EQ(sender, box);
        // On the first click there is no popup yet, hence the null check. The handler runs before
        // the toggle acts, so the log shows the old state: "closed" when about to open, "shown"
        // when about to close.
        log << (Popup() && Popup()->Shown() ? "shown" : "closed");
        box->LoadFromDataSet(*fresh);
    };
    ClickButton();
    ASSERT_TRUE(PopupVisible());
    EXPECT_EQ(box->Grid()->model()->rowCount(), 1) << "the popup shows what the handler loaded";
    EXPECT_EQ(box->Grid()->model()->index(0, 1).data().toString(), "新");
    ClickButton();
    EXPECT_FALSE(PopupVisible());
    EXPECT_EQ(log, QStringList({"closed", "shown"})) << "fired on every toggle, before it acts";

    // DisablePopup: the handler still runs, no popup opens.
    box->SetDisablePopup(true);
    ClickButton();
    EXPECT_FALSE(PopupVisible());
    EXPECT_FALSE(Popup()->Shown());
    // The third entry comes from the click with the popup disabled.
    EXPECT_EQ(log.size(), 3);
    box->SetDisablePopup(false);
    ClickButton();
    EXPECT_TRUE(PopupVisible());

    // A failing handler leaves the popup as it was.
    box->OnBeforePopup = [](QObject*) { throw TOrvoDataError("boom"); };
    // The popup is open, so a toggle that went through would have closed it. It stays, and the
    // exception does not reach the code that sent the click.
    ClickButton();
    EXPECT_TRUE(PopupVisible());
}

namespace {

// A stand-in for the list forms' search bar.
class FakeSearchBar : public IPopupSearchBar {
public:
    // The line edit belongs to the parent widget, as usual in Qt; the bar only keeps a pointer to
    // it.
    explicit FakeSearchBar(QWidget* parent) : widget_(new QLineEdit(parent)) {}
    QWidget* Widget() override { return widget_; }
    void SetDbGrid(TOrvoDbGrid* grid) override { Grid = grid; }
    void SetBoExcel(bool on) override { BoExcel = on; }
    void SetSearchFieldName(const QString& name) override { FieldName = name; }
    void ClearSearchText() override { ++Cleared; }
    TOrvoDbGrid* Grid = nullptr;
    // Starts as true so that the false seen later can only come from a call to SetBoExcel.
    bool BoExcel = true;
    QString FieldName;
    int Cleared = 0;

private:
    QLineEdit* widget_;
};

}  // namespace

TEST_F(ComboFixture, SearchBarOfThePopup) {
    std::vector<std::unique_ptr<FakeSearchBar>> bars;
    // The maker returns a plain pointer while the vector keeps the object, so the bars must stay
    // in the vector for as long as the popup uses them. It is installed before the first click
    // because the bar is made together with the popup.
    SetPopupSearchBarMaker([&](QWidget* parent) {
        bars.push_back(std::make_unique<FakeSearchBar>(parent));
        return bars.back().get();
    });
    // The maker refers to the local vector, so it is taken out before that vector is destroyed and
    // before another test builds a popup.
    ScopeExit reset([] { SetPopupSearchBarMaker(nullptr); });
    box->SetShowDbSearch(true);
    box->SetSearchFieldName("NAME");
    ClickButton();
    ASSERT_EQ(bars.size(), 1u);
    FakeSearchBar& bar = *bars.front();
    EXPECT_EQ(box->SearchBar(), &bar);
    EXPECT_EQ(bar.Grid, box->Grid());
    EXPECT_FALSE(bar.BoExcel);
    EXPECT_EQ(bar.FieldName, "NAME");
    EXPECT_EQ(ControlTag(bar.Widget()), 1);
    EXPECT_EQ(bar.Cleared, 1) << "cleared whenever the popup is placed";
    EXPECT_TRUE(box->TopPanel()->isVisible());
    EXPECT_TRUE(bar.Widget()->isVisible());
    // The first of these clicks closes and the second opens. Only the opening clears the text
    // again, so three clicks in all give a count of 2.
    ClickButton();
    ClickButton();
    EXPECT_EQ(bar.Cleared, 2);
    EXPECT_EQ(bars.size(), 1u) << "built once";
}

TEST(PopupLinkLabel, HoverColoursAndDesignMode) {
    TPopupLinkLabel link;
    EXPECT_EQ(link.Caption(), "Link");
    EXPECT_EQ(link.size(), QSize(20, 15));
    EXPECT_EQ(link.Entercolor(), QColor(Qt::blue));
    EXPECT_EQ(link.Leavecolor(), QColor(Qt::black));
    EXPECT_TRUE(link.font().underline());
    link.SetZoom(true);
    // Taken after zoom is switched on but before the mouse enters, so it is the resting size that
    // hovering adds 2 points to and leaving restores.
    const qreal size = link.font().pointSizeF();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Events are sent straight to the label, so the result does not depend on a shown window or on
    // where the real mouse is.
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.FontColor(), QColor(Qt::blue));
    EXPECT_EQ(link.font().pointSizeF(), size + 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_EQ(link.FontColor(), QColor(Qt::black));
    EXPECT_TRUE(link.font().underline()) << "still underlined after the mouse left";
    EXPECT_EQ(link.font().pointSizeF(), size);

    // In design mode the same enter event changes neither colour nor size, even with zoom still
    // on.
    link.SetDesigning(true);
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.FontColor(), QColor(Qt::black));
    EXPECT_EQ(link.font().pointSizeF(), size);
}
