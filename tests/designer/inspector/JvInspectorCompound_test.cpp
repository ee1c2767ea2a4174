// Heading rows and rows of several columns: a category has no value and keeps only its
// tree flags; a compound row divides its name and value areas among its columns, hands
// selection, editing, keys and clicks to the selected column's item, and the grid moves
// between its columns with Left, Right and Tab.
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorCategoryItem.h"
#include "designer/inspector/JvInspectorCompoundItem.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorPainter.h"
#include "designer/inspector/JvInspectorRegister.h"

#include "InspectorTestDoubles.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using inspector_test::TMemData;

// A text row that counts how often it is drawn.
class TTextItem : public inspector_test::TTestItem {
public:
    using TTestItem::TTestItem;
    void DrawName(TInspectorCanvas& canvas) override {
        ++NamesDrawn;
        TJvCustomInspectorItem::DrawName(canvas);
    }
    void DrawValue(TInspectorCanvas& canvas) override {
        ++ValuesDrawn;
        TJvCustomInspectorItem::DrawValue(canvas);
    }
    int NamesDrawn = 0;
    int ValuesDrawn = 0;
};

TTextItem* AddText(TJvCustomInspectorItem* parent, const QString& name, const QString& value = QStringLiteral("v")) {
    return new TTextItem(parent, new TMemData(name, value));
}

// A compound row with n column items named C0, C1, ...
struct TCompound {
    TJvInspectorCustomCompoundItem* Row;
    std::vector<TTextItem*> Cols;
};

TCompound AddCompound(TJvCustomInspectorItem* parent, int columns) {
    TCompound c{new TJvInspectorCustomCompoundItem(parent, nullptr), {}};
    for (int i = 0; i < columns; ++i) {
        c.Cols.push_back(AddText(c.Row, QStringLiteral("C%1").arg(i), QStringLiteral("v%1").arg(i)));
        c.Row->AddColumn(c.Cols.back());
    }
    return c;
}

// Records where the dividers between columns go.
class TRecordingPainter : public TJvInspectorDotNETPainter {
public:
    void DrawDivider(int x, int y1, int y2) override {
        Dividers.push_back({x, y1, y2});
        TJvInspectorDotNETPainter::DrawDivider(x, y1, y2);
    }
    struct TLine {
        int X, Y1, Y2;
    };
    std::vector<TLine> Dividers;
};

// An object with one published property, for a captioned group of rows.
class TOneProp : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TOneProp", "Test", nullptr,
                                     {Published<TOneProp, QString>(
                                         "Caption", TypeInfoString(), [](const TOneProp& o) { return o.caption; },
                                         [](TOneProp& o, QString v) { o.caption = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString caption = QStringLiteral("text");
};

class CompoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TJvInspector>();
        grid->SetPainter(&painter);
        grid->resize(320, 16 * 6 + 2 * grid->frameWidth());
        grid->SetDividerAbs(100);
        grid->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        grid.reset();
        FinalizeInspectorData();
    }
    QImage Paint() {
        QImage image = grid->viewport()->grab().toImage();
        QApplication::processEvents();
        return image;
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(grid.get(), static_cast<Qt::Key>(key), mods);
        QApplication::processEvents();
    }
    void Click(const QPoint& pos) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QApplication::processEvents();
    }
    TRecordingPainter painter;  // outlives the grid
    std::unique_ptr<TJvInspector> grid;
};

// ---- category rows -----------------------------------------------------------------------

TEST_F(CompoundTest, CaptionedObjectGetsAHeadingRowWithoutValue) {
    TOneProp object;
    grid->AddObject(&object, QStringLiteral("Label 1"));
    ASSERT_EQ(grid->VisibleCount(), 2);
    TJvCustomInspectorItem* heading = grid->VisibleItems(0);
    ASSERT_NE(dynamic_cast<TJvInspectorCustomCategoryItem*>(heading), nullptr);
    EXPECT_TRUE(heading->IsCategory());
    EXPECT_EQ(heading->DisplayName(), QStringLiteral("Label 1"));
    EXPECT_EQ(heading->DataName(), QString());
    EXPECT_TRUE(heading->Expanded());
    EXPECT_FALSE(heading->CanEdit());
    EXPECT_EQ(grid->VisibleItems(1)->BaseCategory(), heading);

    const QImage image = Paint();
    // The name spans the whole row; there is no value area and no divider on it.
    EXPECT_TRUE(heading->Rects(iprValueArea).isEmpty());
    EXPECT_EQ(RightOf(heading->Rects(iprNameArea)), RightOf(heading->Rects(iprItem)));
    const QColor categoryColor = grid->palette().color(QPalette::Button);
    const int y = heading->Rects(iprItem).center().y();
    EXPECT_EQ(image.pixelColor(grid->DividerAbs(), y), categoryColor);
    EXPECT_EQ(image.pixelColor(grid->ClientWidth() - 20, y), categoryColor);  // no "(uninitialized)"

    // Selecting the heading starts no editor.
    grid->SetSelectedIndex(0);
    EXPECT_EQ(heading->EditCtrl(), nullptr);
    EXPECT_FALSE(heading->Editing());
}

TEST_F(CompoundTest, CategoryAndCompoundKeepOnlyTheirFlags) {
    auto* category = new TJvInspectorCustomCategoryItem(grid->Root(), nullptr);
    TCompound compound = AddCompound(grid->Root(), 2);
    const TInspectorItemFlags always = iifReadOnly | iifFixedEditor;
    EXPECT_EQ(category->Flags(), iifVisible | always);
    EXPECT_EQ(compound.Row->Flags(), iifVisible | always);

    const struct {
        TInspectorItemFlags set;
        TInspectorItemFlags category;
        TInspectorItemFlags compound;
    } cases[] = {
        {iifVisible | iifValueList | iifEditButton | iifMultiLine, iifVisible | always, iifVisible | always},
        {iifVisible | iifQualifiedNames, iifVisible | iifQualifiedNames | always, iifVisible | always},
        {iifVisible | iifExpanded | iifAutoUpdate | iifNonListValues, iifVisible | iifExpanded | always,
         iifVisible | iifExpanded | always},
        {iifHidden | iifListFixedOwnerDraw | iifListMaxOwnerDraw | 0x4000, iifHidden | 0x4000 | always,
         iifHidden | 0x4000 | always},
        {0, always, always},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        category->SetFlags(c.set);
        compound.Row->SetFlags(c.set);
        EXPECT_EQ(category->Flags(), c.category);
        EXPECT_EQ(compound.Row->Flags(), c.compound);
    }
}

// ---- columns ------------------------------------------------------------------------------

TEST_F(CompoundTest, ColumnItemsLeaveTheChildrenAndShareTheRow) {
    TCompound c = AddCompound(grid->Root(), 2);
    EXPECT_EQ(c.Row->Count(), 0);
    EXPECT_EQ(grid->VisibleCount(), 1);
    for (TTextItem* item : c.Cols) {
        EXPECT_EQ(item->Parent(), c.Row);
        EXPECT_TRUE(item->IsCompoundColumn());
    }
    EXPECT_EQ(c.Row->Columns(0)->Width(), 50);
    EXPECT_EQ(c.Row->Columns(1)->Width(), 50);
    EXPECT_EQ(c.Row->Columns(1)->Compound(), c.Row);

    // A third column, inserted first, gets the remainder.
    TTextItem* third = AddText(c.Row, QStringLiteral("C2"));
    EXPECT_EQ(c.Row->Count(), 1);
    c.Row->InsertColumn(0, 0);
    EXPECT_EQ(c.Row->Columns(0)->Item(), third);
    EXPECT_EQ(c.Row->Columns(0)->Width(), 34);
    EXPECT_EQ(c.Row->Columns(1)->Width(), 33);
    EXPECT_EQ(c.Row->Columns(2)->Width(), 33);
    EXPECT_EQ(c.Row->IndexOfColumn(third), 0);
    EXPECT_EQ(c.Row->IndexOfColumn(c.Row->Columns(2)), 2);
    EXPECT_EQ(c.Row->Count(), 0);

    // Giving a column another item sends the old one back to the children's end.
    TTextItem* spare = AddText(c.Row, QStringLiteral("Spare"));
    c.Row->Columns(1)->SetItem(spare);
    EXPECT_EQ(c.Row->Count(), 1);
    EXPECT_EQ(c.Row->Items(0), c.Cols[0]);
    EXPECT_FALSE(c.Cols[0]->IsCompoundColumn());
    EXPECT_EQ(c.Row->Columns(1)->Width(), -1);
}

TEST_F(CompoundTest, ColumnFailuresChangeNothing) {
    TCompound c = AddCompound(grid->Root(), 1);
    TTextItem* stranger = AddText(grid->Root(), QStringLiteral("Stranger"));
    auto message = [](const std::function<void()>& f) -> QString {
        try {
            f();
        } catch (const EJvInspectorItem& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_EQ(message([&] { c.Row->AddColumn(stranger); }),
              QStringLiteral("Specified Item is not a child of this item"));
    EXPECT_EQ(stranger->Parent(), grid->Root());
    EXPECT_EQ(c.Row->ColumnCount(), 1);

    TCompound other = AddCompound(grid->Root(), 1);
    EXPECT_EQ(message([&] { c.Row->DeleteColumn(other.Row->Columns(0)); }),
              QStringLiteral("Specified column does not belong to this compound item"));
    EXPECT_EQ(message([&] { c.Row->DeleteColumn(stranger); }),
              QStringLiteral("Specified item is not a column of this compound item"));
    EXPECT_EQ(message([&] { c.Row->Columns(3); }), QStringLiteral("List index out of bounds (3)"));

    // An insertion at a place the list lacks gives the item back to the children.
    TTextItem* late = AddText(c.Row, QStringLiteral("Late"));
    EXPECT_EQ(message([&] { c.Row->InsertColumn(5, late); }), QStringLiteral("List index out of bounds (5)"));
    EXPECT_EQ(c.Row->ColumnCount(), 1);
    EXPECT_EQ(c.Row->Count(), 1);
    EXPECT_FALSE(late->IsCompoundColumn());

    // A new compound has no column yet, though its selected index is 0.
    auto* empty = new TJvInspectorCustomCompoundItem(grid->Root(), nullptr);
    EXPECT_EQ(empty->SelectedColumnIndex(), 0);
    EXPECT_EQ(message([&] { empty->SelectedColumn(); }), QStringLiteral("List index out of bounds (0)"));
    grid->SelectItem(empty);  // selecting it must not fail
    EXPECT_EQ(grid->Selected(), empty);
    EXPECT_EQ(grid->FocusedItem(), empty);

    // Without a grid there is no painter to divide with.
    TJvCustomInspectorItem root(nullptr, nullptr);
    auto* lone = new TJvInspectorCustomCompoundItem(&root, nullptr);
    EXPECT_EQ(message([&] { lone->DivideRect(iprValue, QRect(0, 0, 100, 16)); }),
              QStringLiteral("TJvInspectorCustomCompoundItem.DivideRect: unexpected Inspector.Painter = nil"));
}

TEST_F(CompoundTest, DeletingColumnsMovesTheSelectionAndKeepsWidths) {
    const struct {
        int columns;
        int selected;
        int deleted;
        int selectedAfter;
    } cases[] = {
        {3, 2, 2, 1},   // the selected last column: the new last one
        {1, 0, 0, -1},  // the only column
        {3, 1, 0, 1},   // one before the selection: the index stays, the next column has it
        {3, 0, 2, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << " columns, selected " << k.selected << ", delete "
                                        << k.deleted);
        TCompound c = AddCompound(grid->Root(), k.columns);
        c.Row->SetSelectedColumnIndex(k.selected);
        EXPECT_FALSE(c.Row->Editing());  // the row is not the grid's selected one
        c.Row->DeleteColumn(k.deleted);
        EXPECT_EQ(c.Row->SelectedColumnIndex(), k.selectedAfter);
        EXPECT_EQ(c.Row->ColumnCount(), k.columns - 1);
        EXPECT_EQ(c.Row->Count(), 1);
        EXPECT_EQ(c.Row->Items(0), c.Cols[k.deleted]);
        grid->Root()->Delete(c.Row);
    }
    // Widths are not recomputed: the remaining column keeps its half.
    TCompound c = AddCompound(grid->Root(), 2);
    c.Row->DeleteColumn(c.Cols[0]);
    EXPECT_EQ(c.Row->Columns(0)->Width(), 50);
}

// ---- geometry and drawing ---------------------------------------------------------------------

TEST_F(CompoundTest, DividingARectLeavesDividerGapsBetweenColumns) {
    TCompound c = AddCompound(grid->Root(), 2);
    ASSERT_EQ(painter.DividerWidth(), 1);
    c.Row->DivideRect(iprName, QRect(10, 3, 201, 14));
    EXPECT_EQ(c.Cols[0]->Rects(iprName), RectLTRB(10, 3, 110, 17));
    EXPECT_EQ(c.Cols[1]->Rects(iprName), RectLTRB(111, 3, 211, 17));

    // Columns of 33, 33 and 34 (the last added) on 302 pixels after two dividers: the
    // fractions cut off are carried, and once they pass a pixel a column is one wider.
    TJvCustomInspectorItem* third = AddText(c.Row, QStringLiteral("C2"));
    c.Row->AddColumn(third);
    EXPECT_EQ(c.Row->Columns(2)->Width(), 34);
    c.Row->DivideRect(iprValue, QRect(0, 0, 304, 16));
    EXPECT_EQ(c.Cols[0]->Rects(iprValue), RectLTRB(0, 0, 99, 16));     // 99.66
    EXPECT_EQ(c.Cols[1]->Rects(iprValue), RectLTRB(100, 0, 200, 16));  // 99.66 + 1 carried
    EXPECT_EQ(third->Rects(iprValue).left(), 201);
    // Each column's editor lies in its own part of the value text.
    EXPECT_EQ(c.Cols[1]->Rects(iprEditValue), c.Cols[1]->Rects(iprValue));
}

TEST_F(CompoundTest, ColumnNotYetMeasuredIsNeitherDrawnNorFollowedByADivider) {
    TCompound c = AddCompound(grid->Root(), 2);
    Paint();
    for (TTextItem* item : c.Cols) item->NamesDrawn = item->ValuesDrawn = 0;
    painter.Dividers.clear();
    grid->viewport()->grab();  // exactly one paint
    for (TTextItem* item : c.Cols) {
        EXPECT_EQ(item->NamesDrawn, 1);
        EXPECT_EQ(item->ValuesDrawn, 1);
    }
    // One divider between the names and one between the values, each one pixel inside
    // the end of the first column's text rectangle.
    std::vector<TRecordingPainter::TLine> between;
    for (const auto& d : painter.Dividers)
        if (d.X != grid->DividerAbs()) between.push_back(d);
    ASSERT_EQ(between.size(), 2u);
    const QRect name = c.Cols[0]->Rects(iprName);
    EXPECT_EQ(between[0].X, RightOf(name) - 1);
    EXPECT_EQ(between[0].Y1, name.top() + 1);
    EXPECT_EQ(between[0].Y2, BottomOf(name) - 2);
    EXPECT_EQ(between[1].X, RightOf(c.Cols[0]->Rects(iprValue)) - 1);

    // A new item in the second column has width -1 until the widths are recomputed.
    TTextItem* fresh = AddText(c.Row, QStringLiteral("Fresh"));
    c.Row->Columns(1)->SetItem(fresh);
    Paint();
    painter.Dividers.clear();
    c.Cols[0]->ValuesDrawn = 0;
    grid->viewport()->grab();
    EXPECT_EQ(c.Cols[0]->ValuesDrawn, 1);
    EXPECT_EQ(fresh->ValuesDrawn, 0);
    EXPECT_EQ(fresh->NamesDrawn, 0);
    for (const auto& d : painter.Dividers) EXPECT_EQ(d.X, grid->DividerAbs());
    // It still takes part in dividing, with a negative share.
    EXPECT_LT(fresh->Rects(iprValue).width(), 0);
}

TEST_F(CompoundTest, SingleNameRules) {
    auto* group = AddText(grid->Root(), QStringLiteral("Group"));
    group->SetExpanded(true);
    TCompound c = AddCompound(group, 2);
    using F = TInspectorCompoundItemFlags;
    const struct {
        F from;
        F set;
        F result;
    } cases[] = {
        {0, icifSingleNameUseFirstCol, icifSingleName | icifSingleNameUseFirstCol},
        {icifSingleName | icifSingleNameUseFirstCol, icifSingleNameUseFirstCol, 0},
        {icifSingleName | icifSingleNameUseFirstCol, 0, 0},
        {0, icifSingleName, icifSingleName},
        {icifSingleName, icifSingleName | icifSingleNameUseFirstCol, icifSingleName | icifSingleNameUseFirstCol},
    };
    for (const auto& k : cases) {
        c.Row->SetCompoundItemFlags(k.from);
        c.Row->SetCompoundItemFlags(k.set);
        EXPECT_EQ(c.Row->CompoundItemFlags(), k.result) << int(k.from) << " then " << int(k.set);
    }
    c.Row->SetCompoundItemFlags(0);
    c.Row->SetSingleNameUseFirstCol(true);
    EXPECT_TRUE(c.Row->SingleName());
    c.Row->SetSingleName(false);
    EXPECT_FALSE(c.Row->SingleNameUseFirstCol());

    // Without a single name the row has none; the columns' names are drawn instead.
    c.Row->SetDisplayName(QStringLiteral("Ignored"));
    EXPECT_EQ(c.Row->DisplayName(), QString());
    // With the first column's name, also qualified by the parent.
    c.Row->SetSingleNameUseFirstCol(true);
    EXPECT_EQ(c.Row->DisplayName(), QStringLiteral("C0"));
    group->SetQualifiedNames(true);
    EXPECT_EQ(c.Row->DisplayName(), QStringLiteral("Group.C0"));
    c.Row->SetDisplayName(QStringLiteral("Group.When"));
    EXPECT_EQ(c.Cols[0]->DisplayName(), QStringLiteral("When"));
    EXPECT_EQ(c.Row->DisplayName(), QStringLiteral("Group.When"));
    // The compound never qualifies its columns' names.
    c.Row->SetFlags(c.Row->Flags() | iifQualifiedNames);
    EXPECT_EQ(c.Cols[1]->DisplayName(), QStringLiteral("C1"));
    // A single name of its own.
    group->SetQualifiedNames(false);
    c.Row->SetSingleNameUseFirstCol(false);
    c.Row->SetDisplayName(QStringLiteral("Own"));
    EXPECT_EQ(c.Row->DisplayName(), QStringLiteral("Own"));
    EXPECT_EQ(c.Cols[0]->DisplayName(), QStringLiteral("When"));
}

// ---- selection, keys and mouse -------------------------------------------------------------------

TEST_F(CompoundTest, LeftRightAndTabWalkThroughColumnsAndRows) {
    TTextItem* before = AddText(grid->Root(), QStringLiteral("Before"));
    TCompound c = AddCompound(grid->Root(), 2);
    TTextItem* after = AddText(grid->Root(), QStringLiteral("After"));
    grid->SetWantTabs(true);
    grid->setFocus();
    grid->SelectItem(before);
    Paint();

    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        TJvCustomInspectorItem* focused;
    } steps[] = {
        {Qt::Key_Right, Qt::NoModifier, c.Cols[0]},
        {Qt::Key_Right, Qt::NoModifier, c.Cols[1]},
        {Qt::Key_Right, Qt::NoModifier, after},
        {Qt::Key_Right, Qt::NoModifier, after},
        {Qt::Key_Left, Qt::NoModifier, c.Cols[1]},
        {Qt::Key_Left, Qt::NoModifier, c.Cols[0]},
        {Qt::Key_Left, Qt::NoModifier, before},
        {Qt::Key_Left, Qt::NoModifier, before},
        {Qt::Key_Tab, Qt::NoModifier, c.Cols[0]},
        {Qt::Key_Tab, Qt::NoModifier, c.Cols[1]},
        {Qt::Key_Tab, Qt::NoModifier, after},
        {Qt::Key_Backtab, Qt::ShiftModifier, c.Cols[1]},
        {Qt::Key_Backtab, Qt::ShiftModifier, c.Cols[0]},
    };
    const std::vector<TJvCustomInspectorItem*> all = {before, c.Cols[0], c.Cols[1], after};
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        Key(s.key, s.mods);
        EXPECT_EQ(grid->FocusedItem(), s.focused);
        // Only the focused item carries an editor.
        for (TJvCustomInspectorItem* item : all) EXPECT_EQ(item->EditCtrl() != nullptr, item == s.focused);
    }
    ASSERT_EQ(grid->Selected(), c.Row);
    EXPECT_EQ(c.Row->EditCtrl(), c.Cols[0]->EditCtrl());
    EXPECT_TRUE(c.Row->Editing());
}

TEST_F(CompoundTest, ChangingColumnAppliesTheEditAndKeysReachTheEditingColumn) {
    TCompound c = AddCompound(grid->Root(), 2);
    grid->setFocus();
    grid->SelectItem(c.Row);
    Paint();
    auto* editor = qobject_cast<QLineEdit*>(c.Cols[0]->EditCtrl());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    c.Row->SetSelectedColumnIndex(1);
    EXPECT_EQ(c.Cols[0]->Data()->GetAsString(), QStringLiteral("typed"));
    EXPECT_EQ(c.Cols[0]->EditCtrl(), nullptr);
    ASSERT_NE(c.Cols[1]->EditCtrl(), nullptr);

    // Escape on the grid reaches the editing column and undoes what was typed there.
    auto* second = qobject_cast<QLineEdit*>(c.Cols[1]->EditCtrl());
    second->setText(QStringLiteral("scrap"));
    int key = Qt::Key_Escape;
    c.Row->EditKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(second->text(), QStringLiteral("v1"));

    // Deleting the editing column applies its edit; the column that takes its place edits.
    second->setText(QStringLiteral("kept"));
    c.Row->DeleteColumn(1);
    EXPECT_EQ(c.Cols[1]->Data()->GetAsString(), QStringLiteral("kept"));
    EXPECT_EQ(c.Cols[1]->EditCtrl(), nullptr);
    EXPECT_EQ(c.Row->SelectedColumnIndex(), 0);
    EXPECT_NE(c.Cols[0]->EditCtrl(), nullptr);

    // Leaving the row ends the column's edit.
    TTextItem* next = AddText(grid->Root(), QStringLiteral("Next"));
    grid->SelectItem(next);
    EXPECT_EQ(c.Cols[0]->EditCtrl(), nullptr);
    EXPECT_FALSE(c.Row->Editing());
}

TEST_F(CompoundTest, ClickSelectsTheColumnUnderTheMouseButNotTheGap) {
    TCompound c = AddCompound(grid->Root(), 2);
    Paint();
    const QRect first = c.Cols[0]->Rects(iprValue);
    const QRect second = c.Cols[1]->Rects(iprValue);
    ASSERT_EQ(second.left(), RightOf(first) + painter.DividerWidth());

    Click(QPoint(second.left() + 5, second.center().y()));
    EXPECT_EQ(grid->Selected(), c.Row);
    EXPECT_EQ(c.Row->SelectedColumnIndex(), 1);
    EXPECT_NE(c.Cols[1]->EditCtrl(), nullptr);

    // In the divider gap: no column.
    Paint();
    Click(QPoint(RightOf(c.Cols[0]->Rects(iprValue)), second.center().y()));
    EXPECT_EQ(c.Row->SelectedColumnIndex(), 1);

    // On the first column's name.
    const QRect name = c.Cols[0]->Rects(iprName);
    Click(QPoint(name.left() + 3, name.center().y()));
    EXPECT_EQ(c.Row->SelectedColumnIndex(), 0);
    EXPECT_EQ(grid->FocusedItem(), c.Cols[0]);

    // The row goes while its column edits: the column items go with it.
    ASSERT_TRUE(c.Cols[0]->Editing());
    grid->ClearItems();
    EXPECT_EQ(grid->VisibleCount(), 0);
    EXPECT_EQ(grid->FocusedItem(), nullptr);
}

TEST_F(CompoundTest, FlatPainterMarksOnlyTheSelectedColumnsName) {
    TCompound c = AddCompound(grid->Root(), 2);
    AddText(grid->Root(), QStringLiteral("Other"));
    grid->setFocus();
    grid->SelectItem(c.Row);
    c.Row->SetSelectedColumnIndex(1);
    QImage image = Paint();
    ASSERT_TRUE(grid->Focused());
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    const QColor base = grid->palette().color(QPalette::Base);
    // Points right of each column's name text, clear of the text and the dividers.
    const int x0 = RightOf(c.Cols[0]->Rects(iprName)) - 4, x1 = RightOf(c.Cols[1]->Rects(iprName)) - 4;
    const QRect area = c.Row->Rects(iprNameArea);
    const int y = area.center().y();
    EXPECT_EQ(image.pixelColor(x1, y), highlight);
    EXPECT_EQ(image.pixelColor(x0, y), base);

    c.Row->SetSelectedColumnIndex(0);
    image = Paint();
    EXPECT_EQ(image.pixelColor(x0, y), highlight);
    EXPECT_EQ(image.pixelColor(x1, y), base);
    EXPECT_EQ(image.pixelColor(area.left() + 1, y), base);  // marked from the column's text on

    // One name for the whole row: the whole name area is marked.
    c.Row->SetSingleName(true);
    c.Row->SetDisplayName(QStringLiteral("Both"));
    c.Row->SetSelectedColumnIndex(1);
    image = Paint();
    EXPECT_EQ(image.pixelColor(area.left() + 1, y), highlight);
    EXPECT_EQ(image.pixelColor(x1, y), highlight);
}

}  // namespace
