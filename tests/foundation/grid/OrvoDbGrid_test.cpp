// The DB grid over in-memory datasets: sorting, record count, current row, cell
// painting, footer totals and footer band, and its size on a million records.
#include "../OrvoTestData.h"

#include "foundation/controls/look/ShadowColor.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/grid/GridRowText.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/grid/OrvoGridModel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <unistd.h>

using orvo_test::Column;
using orvo_test::MakeDataSet;

namespace {

// The rows are in order of QTY but not of ID, so a sort by either column gives a different order
// of IDs. ONE is 1 in each row, which makes its sum, 3, differ from any single value when it
// serves as a factor.
std::unique_ptr<TOrvoDataSet> Goods() {
    return MakeDataSet({{"ID", ftInteger},
                        {"NAME", ftWideString, 20},
                        {"QTY", ftInteger},
                        {"PRICE", ftCurrency},
                        {"RATE", ftFloat},
                        {"ONE", ftInteger}},
                       {{2, "乙", 1, 1.10, 0.5, 1}, {1, "甲", 2, 2.20, 0.25, 1}, {3, "丙", 3, 3.30, 0.125, 1}});
}

// Members are destroyed in reverse order, so the grid goes before the dataset it points to.
// Swapping the two declarations would leave the grid with a dangling pointer during teardown.
struct GridFixture : ::testing::Test {
    void SetUp() override {
        ds = Goods();
        grid.resize(600, 300);
        grid.SetDataSet(ds.get());
    }
    std::unique_ptr<TOrvoDataSet> ds;
    TOrvoDbGrid grid;
};

QColor PixelOf(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

TEST(OrvoDbGrid, ConstructionDefaults) {
    TOrvoDbGrid a, b;
    EXPECT_EQ(a.GridId().size(), 32);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(a.GridId()).hasMatch());
    EXPECT_NE(a.GridId(), b.GridId()) << "a new id per grid";
    EXPECT_EQ(a.IndicatorWidth(), 90);
    EXPECT_EQ(a.verticalHeader()->width(), 90);
    EXPECT_TRUE(a.Options() & dgTitleClick);
    EXPECT_FALSE(a.Options() & (dgEditing | dgAlwaysShowEditor));
    EXPECT_EQ(a.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(a.ShowSearch());
    EXPECT_FALSE(a.ShowFooter());
    // 14606046 is 0xDEDEDE, the grey with 222 in all three channels.
    EXPECT_EQ(a.FooterShadowStartColor(), 14606046);
    EXPECT_EQ(a.FooterShadowEndColor(), 14606046);
    EXPECT_EQ(a.FooterShadowStartLuminance(), 10);
    EXPECT_EQ(a.FooterShadowEndLuminance(), -20);
    EXPECT_EQ(a.DrawingStyle(), TGridDrawingStyle::gdsClassic);
    EXPECT_EQ(a.font().family(), "MS Sans Serif");
    EXPECT_EQ(a.font().pointSize(), 10);
    EXPECT_EQ(a.TitleFont().pointSize(), 9);
    EXPECT_TRUE(a.GetFooterRect().isNull());
}

TEST(OrvoDbGrid, ShadowColoursMoveLuminanceOnTheWindowsScale) {
    // Luminance runs from 0 to 240 here. The grey 222 has luminance 209; adding 10 gives 219,
    // which is 232 back on the 0 to 255 scale, and taking 20 away gives 189, which is 200.
    EXPECT_EQ(GetShadowColor(GridColorOf(14606046), 10), QColor(232, 232, 232));
    EXPECT_EQ(GetShadowColor(GridColorOf(14606046), -20), QColor(200, 200, 200));
    EXPECT_EQ(GetShadowColor(Qt::white, 45), QColor(Qt::white)) << "clamped at the top";
    EXPECT_EQ(GetShadowColor(QColor(0, 0, 255), 0), QColor(0, 0, 255)) << "hue and saturation survive";
    // Pure blue has luminance 120. Adding 60 gives 180, three quarters of the scale, which lifts
    // red and green to 128 and leaves blue at 255.
    EXPECT_EQ(GetShadowColor(QColor(0, 0, 255), 60), QColor(128, 128, 255));
    // 16703187 is 0xFEDED3: the lowest byte D3 is red 211, then DE is green 222 and FE is blue
    // 254.
    EXPECT_EQ(GridColorOf(16703187), QColor(211, 222, 254)) << "TColor is 0x00BBGGRR";
}

TEST_F(GridFixture, DefaultColumnsFollowTheFieldsAndSurviveSorting) {
    ASSERT_EQ(grid.ColumnCount(), 6);
    EXPECT_EQ(grid.Column(1).FieldName, "NAME");
    EXPECT_EQ(grid.Column(2).Alignment, taRightJustify);
    EXPECT_EQ(grid.Column(1).Alignment, taLeftJustify);
    grid.SetColumnVisible(0, false);
    grid.SetColumnTitle(1, "名称");
    grid.SetColumnWidth(1, 123);
    EXPECT_TRUE(grid.horizontalHeader()->isSectionHidden(0));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 123);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "名称");

    // Both a sort and a reopening renew the rows without changing the fields, so neither may reset
    // the hidden state, title or width set above.
    grid.TitleSortClick(2);
    ds->Close();
    ds->Open();
    EXPECT_TRUE(grid.horizontalHeader()->isSectionHidden(0)) << "same fields: the columns stay as set";
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 123);

    TOrvoDataSet other;
    other.SetFieldDefs({{"CODE", ftWideString, 10}});
    other.Open();
    grid.SetDataSet(&other);
    ASSERT_EQ(grid.ColumnCount(), 1);
    EXPECT_EQ(grid.Column(0).FieldName, "CODE");

    // The caller's own columns, one of them for a field the data lacks.
    ds = Goods();
    // The grid is still on the other dataset while ds is replaced, so the old one is freed with
    // nothing showing it. This call also takes the grid off the local dataset before that goes out
    // of scope.
    grid.SetDataSet(ds.get());
    grid.SetColumns({{"name", "商品"}, {"MISSING", "无"}, {"QTY", "数量"}});
    // Field names match without regard to case, so "name" finds field 1. A column without a field
    // keeps its place with the field number -1 and gives no data.
    EXPECT_EQ(grid.ColumnField(0), 1);
    EXPECT_EQ(grid.ColumnField(1), -1);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "乙");
    EXPECT_FALSE(grid.model()->index(0, 1).data().isValid());
    EXPECT_EQ(grid.FindColumn(" qty "), 2);
}

TEST_F(GridFixture, TitleClicksSortAscendingThenReverse) {
    // Makes the second row current, so that the check after the sorts can tell a kept record from
    // a kept row number.
    ds->Locate("ID", 1);
    auto ids = [&] { return Column(*ds, 0); };
    auto click = [&](int column) {
        // The position is counted in the header's viewport, so it stays right when the grid is
        // scrolled sideways.
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid.horizontalHeader()->sectionViewportPosition(column) + 5, 5));
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    click(2);  // QTY 1 2 3
    // The IDs are listed in order of QTY: record 2 has 1, record 1 has 2 and record 3 has 3.
    EXPECT_EQ(ids(), QStringList({"2", "1", "3"}));
    click(2);
    EXPECT_EQ(ids(), QStringList({"3", "1", "2"}));
    click(2);
    EXPECT_EQ(ids(), QStringList({"2", "1", "3"}));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1) << "the current record stays current";
    // The view has to follow as well: after a sort the current record may be in another row.
    EXPECT_EQ(grid.currentIndex().row(), ds->CurrentRow());
    click(0);
    EXPECT_EQ(ids(), QStringList({"1", "2", "3"})) << "another column sorts ascending";
    EXPECT_TRUE(GetSortInfo(*ds, "ID").Sorted);
    EXPECT_FALSE(GetSortInfo(*ds, "QTY").Sorted);

    // A handler written to OnTitleClick takes the clicks until Loaded; reading the
    // property always gives the grid's own sort.
    int seen = -1;
    grid.SetOnTitleClick([&](int column) { seen = column; });
    click(2);
    // The handler replaces the sort, so the click is seen and the order of the IDs stays.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(ids(), QStringList({"1", "2", "3"}));
    // ID was last sorted ascending, so the grid's own sort now reverses it.
    grid.OnTitleClick()(0);
    EXPECT_EQ(ids(), QStringList({"3", "2", "1"}));
    // Loaded puts the grid's own sort back in place of the handler. QTY is not the sorted column
    // at this point, so the next click sorts it ascending.
    grid.Loaded();
    click(2);
    EXPECT_EQ(ids(), QStringList({"2", "1", "3"}));
}

TEST_F(GridFixture, ChevronAndRecordCountArePainted) {
    grid.TitleSortClick(2);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage image = grid.grab().toImage();
    const QColor chevron = GridColorOf(6777684);
    // Counts exact matches of the chevron colour, so blended edge pixels do not count. A low
    // threshold is therefore enough for the sorted title.
    auto countIn = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += PixelOf(image, x, y) == chevron;
        return n;
    };
    const QHeaderView* h = grid.horizontalHeader();
    // The image shows the whole grid with its frame, while section positions are relative to the
    // header, so they are shifted by the header's origin.
    const QPoint origin = h->mapTo(&grid, QPoint(0, 0));
    auto title = [&](int c) {
        return QRect(origin.x() + h->sectionViewportPosition(c), origin.y(), h->sectionSize(c), h->height());
    };
    EXPECT_GT(countIn(title(2)), 5) << "the sort column shows its chevron";
    EXPECT_EQ(countIn(title(1)), 0);

    // The record count in the top-left cell: black text there unless ShowSearch.
    const QRect corner(grid.contentsRect().topLeft(), QSize(90, h->height()));
    auto dark = [&](const QImage& img) {
        int n = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x < corner.right() - 2; ++x) n += img.pixelColor(x, y).lightness() < 60;
        return n;
    };
    EXPECT_GT(dark(image), 10);
    // With the search shown, the same area must hold no dark pixel at all, which also proves that
    // the count was the dark text found before.
    grid.SetShowSearch(true);
    EXPECT_EQ(dark(grid.grab().toImage()), 0);
}

TEST_F(GridFixture, CurrentRowFollowsTheDataSetBothWays) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ds->Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    const QRect cell = grid.visualRect(grid.model()->index(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    // Record numbers start at 1 and model rows at 0, so a click in row 1 gives record 2.
    EXPECT_EQ(ds->RecNo(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(ds->RecNo(), 1);

    // The wheel is not the grid's.
    for (int i = 0; i < 200; ++i) ds->AppendRow({100 + i, "x", 1, 1, 1, 1});
    const int before = grid.verticalScrollBar()->value();
    // An angle of -240 is two notches downwards. The 200 added rows give the view room to scroll,
    // so an unchanged scroll bar means that the wheel was ignored.
    QWheelEvent wheel(QPointF(50, 50), grid.viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(grid.verticalScrollBar()->value(), before);
}

TEST_F(GridFixture, CellsShowTheSearchTintAndTheSelectionGradient) {
    ds->SetSearchFieldName("NAME");
    QImage image(100, 20, QImage::Format_RGB32);
    // The image is filled with black first, so a pixel the cell leaves unpainted cannot pass for a
    // background. The painter ends with the lambda, before any pixel is read.
    auto paint = [&](int column, bool selected) {
        image.fill(Qt::black);
        QPainter p(&image);
        grid.PaintColumnCell(p, image.rect(), grid.model()->index(0, column), selected);
    };
    paint(1, false);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(211, 222, 254));
    paint(2, false);
    EXPECT_EQ(image.pixelColor(1, 1), GridColorOf(static_cast<int>(0xFF000005u), grid.palette()));
    paint(2, true);
    // The expected shade comes from the palette instead of a fixed colour, so the check holds
    // under any style. The allowed difference of 6 is the sum over the three channels.
    const QColor top = GetShadowColor(grid.palette().color(QPalette::Highlight), 45);
    const QColor shown = image.pixelColor(1, 0);
    EXPECT_LE(
        std::abs(shown.red() - top.red()) + std::abs(shown.green() - top.green()) + std::abs(shown.blue() - top.blue()),
        6)
        << "the gradient starts at the highlight's light shade";
    // Right-aligned numbers end 3 pixels before the right edge.
    paint(2, false);
    int rightmost = -1;
    // x runs upwards, so the last hit is the rightmost dark pixel. In a 100-pixel cell a margin of
    // 3 puts the last text pixel at 96 at most; the lower bound leaves room for the blank edge of
    // the digit.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 100) rightmost = x;
    EXPECT_GE(rightmost, 90);
    EXPECT_LE(rightmost, 96);
}

TEST_F(GridFixture, FooterTotalsSumNumericColumns) {
    grid.UpdateFooterTotals();
    // The placeholder tells a field with no total from one whose total is an empty text.
    auto text = [&](const QString& field) {
        for (const TFooterTotal& t : grid.FooterTotals())
            if (t.FieldName == field) return t.Text;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(text("QTY"), "6");
    EXPECT_EQ(text("NAME"), "<none>") << "a string column has no total";
    // Added as doubles, 1.1 + 2.2 would already give 3.3000000000000003.
    EXPECT_EQ(text("PRICE"), "6.6") << "currencies add exactly";
    EXPECT_EQ(text("RATE"), "0.875");

    // A helper field multiplies the two sums (not the sum of the products); a help
    // string goes in front; BoShowFooter leaves fields out.
    grid.OnGetCalcHelpField = [](const QString& f) { return f == "QTY" ? QStringLiteral(" ONE ") : QString(); };
    grid.OnGetFooterHelpString = [](const QString& f) {
        return f == "ID" ? QStringLiteral("共 ") : QStringLiteral("  ");
    };
    grid.BoShowFooter = [](const QString& f) { return f != "RATE"; };
    grid.UpdateFooterTotals();
    // QTY sums to 6 and ONE to 3, so the total is 6 * 3 = 18, whereas the sum of the products
    // would be 6. The helper name is given with blanks around it and still finds its field.
    EXPECT_EQ(text("QTY"), "18");
    EXPECT_EQ(text("ID"), "共 6");
    // This field gets a help string of two blanks, which leaves no trace in the text.
    EXPECT_EQ(text("ONE"), "3");
    EXPECT_EQ(text("RATE"), "<none>");

    // The totals wait for the next call.
    ds->AppendRow({4, "丁", 10, 1, 1, 1});
    // The new record would make the sum 10; the old text stays until UpdateFooterTotals runs
    // again.
    EXPECT_EQ(text("ID"), "共 6");
}

// The totals are taken in the middle of an edit, and the helper name matches no field. The
// exception must still leave the record number, the edit state, the scroll handler and the control
// lock as they were before the call. Otherwise a failed footer would leave the user on another
// record or with a frozen display.
TEST_F(GridFixture, MissingHelperFieldRaisesAfterRestoringTheDataSet) {
    ds->SetRecNo(2);
    int scrolls = 0;
    ds->AfterScroll = [&](TCustomOrvoMemoryData&) { ++scrolls; };
    ds->Edit();
    ds->FieldByName("NAME").SetAsString("改");
    grid.OnGetCalcHelpField = [](const QString&) { return QStringLiteral("NOPE"); };
    EXPECT_THROW(grid.UpdateFooterTotals(), TOrvoDataError);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit) << "back in edit state";
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "改") << "the edit was posted on the way";
    // Handlers must not see the moves made while summing; the next check makes sure that the
    // handler was put back afterwards.
    EXPECT_EQ(scrolls, 0);
    ASSERT_TRUE(ds->AfterScroll);
    EXPECT_FALSE(ds->ControlsDisabled());
}

TEST_F(GridFixture, FooterBandTakesTheLast26PixelsAndFollowsTheColumns) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Taken before the footer is switched on, as the base for the 26 pixels that the band takes
    // away.
    const QRect plain = grid.GetClientRect();
    grid.SetShowTotalInfoFieldName("name");
    grid.SetShowFooter(true);
    grid.UpdateFooterTotals();
    const QRect client = grid.GetClientRect();
    EXPECT_EQ(client.height(), plain.height() - 26);
    const QRect footer = grid.GetFooterRect();
    EXPECT_EQ(footer.top(), client.bottom() + 1);
    // The rectangle starts right below the client area and is 7 pixels taller than the 26 taken
    // from it.
    EXPECT_EQ(footer.height(), 33);
    EXPECT_EQ(footer.width(), client.width());

    // The rows end above the band: the last record scrolls into view above it.
    for (int i = 0; i < 300; ++i) ds->AppendRow({10 + i, "x", 1, 1, 1, 1});
    ds->Last();
    const int last = grid.model()->rowCount() - 1;
    EXPECT_EQ(grid.currentIndex().row(), last);
    // The lower edge of the last row must lie within one row height above the band: lower and the
    // band would cover it, higher and the view would have scrolled too far.
    const int bottom = grid.rowViewportPosition(last) + grid.rowHeight(last);
    EXPECT_LE(bottom, grid.viewport()->height() - 26);
    EXPECT_GT(bottom, grid.viewport()->height() - 26 - grid.rowHeight(last));
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // At the end of the scroll range the last row touches the band exactly, with neither a gap nor
    // an overlap.
    EXPECT_EQ(grid.rowViewportPosition(last) + grid.rowHeight(last), grid.viewport()->height() - 26);

    // Drawn under its columns: a total sits in a sunken box inside its column, and
    // moves with the column when the grid scrolls sideways.
    auto darkColumns = [&] {
        // Collects each x that has a dark pixel, once, because the inner loop stops at the first
        // hit. The list is a fingerprint of where text and boxes stand in the band.
        const QImage img = grid.grab(QRect(footer.left(), footer.top(), footer.width(), 26)).toImage();
        QList<int> xs;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y).lightness() < 40) {
                    xs << x;
                    break;
                }
        return xs;
    };
    const QList<int> before = darkColumns();
    ASSERT_FALSE(before.isEmpty());
    // Section positions start to the right of the 90-pixel indicator, while the grabbed image
    // starts at the footer's left edge, so the indicator width is added.
    const int qtyLeft = grid.horizontalHeader()->sectionViewportPosition(2) + 90;
    const int qtyRight = qtyLeft + grid.horizontalHeader()->sectionSize(2);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](int x) { return x > qtyLeft && x < qtyRight; }));
    grid.SetColumnWidth(0, 400);
    grid.horizontalScrollBar()->setValue(60);
    // Lets the pending layout and paint events run before the band is grabbed again.
    QApplication::processEvents();
    EXPECT_NE(darkColumns(), before);
}

TEST(OrvoDbGrid, OtherModelsGetAPlainGrid) {
    // Declared before the grid, so the model outlives the view that uses it. The values stand in
    // descending order, so a sort by A would be visible.
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"A", "B"});
    model.setItem(0, 0, new QStandardItem("2"));
    model.setItem(1, 0, new QStandardItem("1"));
    TOrvoDbGrid grid;
    grid.SetSourceModel(&model);
    grid.SetShowFooter(true);
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.Column(0).FieldName, "A");
    grid.TitleSortClick(0);
    EXPECT_EQ(model.item(0, 0)->text(), "2") << "no sort";
    grid.UpdateFooterTotals();
    EXPECT_TRUE(grid.FooterTotals().empty());
    EXPECT_EQ(grid.DataSet(), nullptr);

    // No record count in the top-left cell.
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage image =
        grid.grab(QRect(grid.contentsRect().topLeft(), QSize(85, grid.horizontalHeader()->height()))).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_GT(image.pixelColor(x, y).lightness(), 60) << x << "," << y;

    grid.setCurrentIndex(grid.model()->index(1, 0));
    QString text;
    GridRowToText(&grid, 0, text);
    // GridRowToText takes the current row. B has no item there, so its title is followed by empty
    // brackets.
    EXPECT_EQ(text, "A [1]\r\nB []\r\n");
}

TEST_F(GridFixture, RowTextListsTheVisibleColumnsFromTheFirstGiven) {
    grid.SetColumns({{"ID", " 编号 "}, {"NAME", "名称"}, {"QTY", "数量"}, {"PRICE", "价格"}});
    // Hidden columns are left out of the text, so QTY appears in neither result.
    grid.SetColumnVisible(2, false);
    ds->SetRecNo(2);
    ds->Edit();
    // The edit is not posted, yet the text shows the new name, with the blanks around it removed.
    ds->FieldByName("NAME").SetAsString("  新名 ");
    // The text already in the string stays in front: the function appends and does not clear.
    QString text = "前";
    GridRowToText(&grid, 0, text);
    EXPECT_EQ(text, "前编号 [1]\r\n名称 [新名]\r\n价格 [2.2]\r\n");
    text.clear();
    // Starting from column 1 drops ID. The hidden column 2 still counts as a position, so PRICE
    // remains column 3.
    UiGridRowToText(&grid, 1, text);
    EXPECT_EQ(text, "名称 [新名]\r\n价格 [2.2]\r\n");
    ds->Cancel();
    // A closed dataset has no current row, so nothing is appended.
    ds->Close();
    text.clear();
    GridRowToText(&grid, 0, text);
    EXPECT_TRUE(text.isEmpty());
}

namespace {

// The second number in statm is the count of resident pages. With pages of 4096 bytes it is
// multiplied by 4 to give KiB. An unreadable file gives 0.
long ResidentKiB() {
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

TEST(OrvoDbGrid, AMillionRecordsAreShownWhereTheyAre) {
    constexpr int kRows = 1000000;
    const long start = ResidentKiB();
    TOrvoDataSet ds;
    ds.SetFieldDefs({{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"QTY", ftFloat}});
    ds.Open();
    {
        // The lock covers just the filling and ends with this block, before the grid is attached.
        TOrvoControlsLock lock(ds);
        for (int i = 0; i < kRows; ++i) ds.AppendRow({i, QStringLiteral("商品%1").arg(i), i * 0.5});
    }
    const long filled = ResidentKiB();

    TOrvoDbGrid grid;
    grid.resize(800, 600);
    grid.SetDataSet(&ds);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.model()->rowCount(), kRows);
    // Jumping to the middle makes the view fetch rows far from the top, so the memory measured
    // next includes what such a jump costs.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    const long shown = ResidentKiB();
    // The grid keeps a few bytes of bookkeeping per row, nothing like a second copy.
    RecordProperty("dataset_kib", static_cast<int>(filled - start));
    RecordProperty("grid_kib", static_cast<int>(shown - filled));
    // The limit is relative to the dataset's own growth, so it needs no fixed number of KiB. A
    // grid that copied the records would come close to the full amount and fail.
    EXPECT_LT(shown - filled, (filled - start) / 2)
        << "dataset " << (filled - start) << " KiB, grid " << (shown - filled) << " KiB";

    // Cells are read from the dataset itself.
    const int row = grid.rowAt(10);
    // rowAt gives a row counted from 0, while SetRecNo counts from 1.
    ds.SetRecNo(row + 1);
    ds.Edit();
    ds.FieldByName("NAME").SetAsString("改过");
    ds.Post();
    EXPECT_EQ(grid.model()->index(row, 1).data().toString(), "改过");
}
