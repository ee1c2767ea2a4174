// The search bar over a DB grid: searching by text and pinyin initials, clearing the
// search, the menu and its commands, and the export item's messages.
#include "../OrvoTestData.h"
#include "../XlrdRows.h"

#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/lookup/DbSearchFrm.h"
#include "foundation/lookup/OrvoDbMunuItem.h"
#include "foundation/lookup/OrvoSqlDbSearch.h"
#include "foundation/lookup/PopupSearchBar.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFocusEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using orvo_test::Column;
using orvo_test::MakeDataSet;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

// Four records whose quantities 10, 20, 30 and 40 let the footer show which rows a search kept:
// 100 for all of them, 30 for the first two. 张 stands in the name of record 1 and in the address
// of record 2, so a search over both text fields finds two records and a search over one field
// finds one.
struct SearchBarFixture : ::testing::Test {
    void SetUp() override {
        ds = MakeDataSet(
            {{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"ADDR", ftString, 40}, {"QTY", ftInteger}},
            {{1, "张三", "北京", 10}, {2, "李四", "张家口", 20}, {3, "王五", "上海", 30}, {4, "赵六", "深圳", 40}});
        grid.SetDataSet(ds.get());
        grid.SetColumns({{"ID", "编号"}, {"NAME", "名称"}, {"ADDR", "地址"}, {"QTY", "数量"}});
        grid.SetShowFooter(true);
        bar.SetDbGrid(&grid);
    }
    // Calls the key handler directly, so it needs neither focus nor a shown window. Tests that
    // must prove the real key path send the key with QTest instead.
    void Search(const QString& text) {
        bar.Edit()->setText(text);
        bar.SearchKeyDown(Qt::Key_Return);
    }
    QStringList Names() const { return Column(*ds, 1); }
    QString FooterOf(const QString& field) const {
        for (const TFooterTotal& t : grid.FooterTotals())
            if (t.FieldName == field) return t.Text;
        return QStringLiteral("<none>");
    }
    // Separators become "-", so that one list comparison covers the order, the grouping and the
    // captions of the menu.
    QStringList MenuTexts() const {
        QStringList texts;
        for (QAction* a : bar.Menu()->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    // Finds the action by its current caption on every call. Tests therefore hold no pointer
    // across a BuildMenu, but they must ask for the new caption once an item has changed it. Gives
    // null when no action has the text.
    TOrvoDbMunuItem* Item(const QString& text) const {
        for (QAction* a : bar.Menu()->actions())
            if (a->text() == text) return qobject_cast<TOrvoDbMunuItem*>(a);
        return nullptr;
    }
    // The message boxes shown, as "caption|text".
    QStringList Messages() const {
        QStringList out;
        // File choosers and forms are recorded in the same list and are skipped here, so this list
        // can be shorter than Requests().
        for (const Request& r : boxes.Requests())
            if (r.RequestKind == Request::Kind::Message) out << r.Caption + "|" + r.Text;
        return out;
    }

    // The order of these members matters. The recorder is built first and destroyed last, so a box
    // raised at any time in the life of the bar is recorded. The dataset outlives the grid and the
    // bar, because the grid is given only a raw pointer to it.
    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TOrvoDataSet> ds;
    TOrvoDbGrid grid;
    TOrvoSqlDbSearch bar;
};

}  // namespace

TEST_F(SearchBarFixture, ConstructionLayout) {
    // A bar without a grid, so the sizes checked are those of the constructor alone.
    TOrvoSqlDbSearch fresh;
    EXPECT_EQ(fresh.size(), QSize(230, 38));
    EXPECT_EQ(fresh.Edit()->geometry(), QRect(2, 2, 210, 34));
    EXPECT_EQ(fresh.Edit()->font().pointSize(), 15);
    EXPECT_EQ(fresh.Edit()->HintString(), "输入拼音查找(例:张三-->ZS)");
    EXPECT_EQ(fresh.SearchButton()->geometry(), QRect(215, 5, 75, 29));
    EXPECT_EQ(fresh.SearchButton()->Caption(), " 搜索 ");
    EXPECT_EQ(fresh.SearchButton()->ButtonLayout(), TPNGButtonLayout::pbsImageLeft);
    EXPECT_FALSE(fresh.SearchButton()->ImageNormal().isNull());
    EXPECT_TRUE(fresh.BoExcel());

    fresh.SetHintText("找货品");
    EXPECT_EQ(fresh.Edit()->HintString(), "找货品");
    fresh.SetEditSize(300, 22);
    EXPECT_EQ(fresh.Edit()->geometry(), QRect(2, 2, 300, 22));
    // The button follows the edit's right edge: 2 + 300 = 302, and the button starts 5 further at
    // 307. As constructed the gap is 3, from 212 to 215.
    EXPECT_EQ(fresh.SearchButton()->geometry(), QRect(307, 1, 75, 22));
    fresh.SetLargeSize(true);
    EXPECT_TRUE(fresh.LargeSize());
    // Despite the flag's name, the result is smaller than the constructed bar: 10 points instead
    // of 15, and a height of 25 instead of 34.
    EXPECT_EQ(fresh.Edit()->font().pointSize(), 10);
    EXPECT_EQ(fresh.Edit()->height(), 25);
    EXPECT_EQ(fresh.SearchButton()->height(), 25);
}

TEST_F(SearchBarFixture, TypingAndEnterFiltersEveryTextFieldByTextOrInitials) {
    // Without the pinyin data the searches by initials would find nothing, so the test stops here
    // with a clear cause.
    ASSERT_TRUE(orvo_test::PinyinReady());
    bar.Edit()->setFocus();
    QTest::keyClicks(bar.Edit(), "zs");
    EXPECT_FALSE(ds->Filtered()) << "typing alone does not search";
    QTest::keyClick(bar.Edit(), Qt::Key_Return);
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(Names(), QStringList({"张三"})) << "pinyin initials, any case";
    EXPECT_EQ(FooterOf("QTY"), "10") << "the footer follows the search";

    // 张 is in one name and in another record's address.
    Search("张");
    EXPECT_EQ(Names(), QStringList({"张三", "李四"}));
    // NAME and ADDR are the text fields and give one condition each; ID and QTY are integers and
    // give none. OrFlag joins the conditions, so a match in either field keeps the record.
    ASSERT_EQ(ds->FilterConditions().size(), 2u) << "one condition per text field, not for numbers";
    EXPECT_TRUE(ds->FilterConditions()[0].OrFlag);
    // 10 of record 1 plus 20 of record 2.
    EXPECT_EQ(FooterOf("QTY"), "30");

    // The order of the initials counts: 深圳 gives SZ, while 张三 gives ZS and stays out. 赵六 was
    // hidden by the search before, so a new search replaces the old conditions and does not narrow
    // their result.
    Search("SZ");
    EXPECT_EQ(Names(), QStringList({"赵六"})) << "深圳 by its initials";
    Search("无此");
    EXPECT_TRUE(Names().isEmpty());

    // The search button acts as Enter.
    bar.Edit()->setText("上海");
    emit bar.SearchButton()->clicked();
    EXPECT_EQ(Names(), QStringList({"王五"}));
}

TEST_F(SearchBarFixture, EmptyEnterRemovesTheFilterAndKeepsTheRecord) {
    Search("张");
    // Last() moves among the visible records 1 and 2 only, so it lands on 李四 and not on record 4.
    ds->Last();
    ASSERT_EQ(ds->FieldByName("NAME").AsString(), "李四");
    int onFilter = 0;
    // The handler is set after the first search, so it counts just what the empty search causes.
    ds->OnFilter = [&](TCustomOrvoMemoryData&) { ++onFilter; };
    Search("");
    EXPECT_FALSE(ds->Filtered());
    EXPECT_TRUE(ds->FilterConditions().empty());
    EXPECT_EQ(ds->VisibleRecordCount(), 4);
    // The cursor is kept by record, not by position: 李四 was the last visible row and is now the
    // second of four.
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "李四") << "back on the record that was current";
    EXPECT_EQ(onFilter, 1);
    EXPECT_EQ(FooterOf("QTY"), "100") << "totals of every record again";

    Search("");  // not filtered: nothing happens
    EXPECT_EQ(onFilter, 1);
}

TEST_F(SearchBarFixture, MenuChoosesTheColumnAndSwitchesTheFilter) {
    bar.BuildMenu();
    // Each text field has its own item, built from the column's caption in the grid; the integer
    // columns have none. The export item comes last.
    EXPECT_EQ(MenuTexts(), QStringList({"默认对[名称]字段查找", "默认对[地址]字段查找", "全部字符类型字段", "-",
                                        "启用过滤", "高级过滤", "导出到Excel"}));
    EXPECT_TRUE(Item("全部字符类型字段")->isChecked());
    EXPECT_EQ(Item("默认对[地址]字段查找")->FieldName(), "ADDR");
    EXPECT_EQ(Item("默认对[名称]字段查找")->toolTip(), "默认对[名称]字段查找");
    EXPECT_FALSE(Item("启用过滤")->isChecked());

    // Choosing 名称 restricts the next search to it and tints that column.
    Item("默认对[名称]字段查找")->trigger();
    EXPECT_EQ(ds->SearchFieldName(), "NAME");
    Search("张");
    // The choice is stored in the dataset and takes effect with the next search, which then builds
    // one condition and needs no OrFlag.
    EXPECT_EQ(Names(), QStringList({"张三"})) << "张家口 is in the address, not searched now";
    ASSERT_EQ(ds->FilterConditions().size(), 1u);
    EXPECT_FALSE(ds->FilterConditions()[0].OrFlag);
    // The image starts black, so a tinted pixel must come from the painting. The pixel lies near
    // the corner, away from the text, and model column 1 is NAME.
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The painter has its own block, so that painting has ended before the pixel is read.
        QPainter p(&image);
        grid.PaintColumnCell(p, image.rect(), grid.model()->index(0, 1), false);
    }
    EXPECT_EQ(image.pixelColor(1, 1), QColor(211, 222, 254));

    bar.BuildMenu();
    EXPECT_TRUE(Item("默认对[名称]字段查找")->isChecked());
    EXPECT_TRUE(Item("启用过滤")->isChecked()) << "checked while filtered";
    // Switching off keeps the conditions and only clears Filtered, so switching on again finds 张三
    // without a new search. Triggering on also changes the caption to 关闭过滤, hence the lookup by
    // that text below. A freshly built menu shows 启用过滤 even while filtered and tells the state by
    // its check mark.
    Item("启用过滤")->trigger();
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(Item("启用过滤")->text(), "启用过滤");
    EXPECT_EQ(ds->VisibleRecordCount(), 4);
    Item("启用过滤")->trigger();
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(Item("关闭过滤")->isChecked(), true);
    EXPECT_EQ(Names(), QStringList({"张三"})) << "the kept condition applies again";

    // Searching all text fields is stored as an empty field name.
    Item("全部字符类型字段")->trigger();
    EXPECT_EQ(ds->SearchFieldName(), "");

    // Setting the field in code reaches the dataset and rebuilds the menu, so the check mark is
    // right without a call of BuildMenu.
    bar.SetSearchFieldName("ADDR");
    EXPECT_EQ(bar.SearchFieldName(), "ADDR");
    EXPECT_EQ(ds->SearchFieldName(), "ADDR");
    EXPECT_TRUE(Item("默认对[地址]字段查找")->isChecked()) << "the menu was rebuilt";

    bar.SetBoExcel(false);
    bar.BuildMenu();
    EXPECT_EQ(MenuTexts().last(), "高级过滤");
}

TEST_F(SearchBarFixture, NothingHappensWithoutAnOpenDataSet) {
    // A closed dataset must make each entry point return quietly: Enter, the menu button, the
    // export and the advanced filter.
    ds->Close();
    Search("张");
    EXPECT_FALSE(ds->Filtered());
    bar.MenuButtonClick();
    EXPECT_TRUE(bar.Menu()->actions().isEmpty());
    bar.ExportExcelClick();
    bar.AdvancedFilterClick();
    // The request list holds choosers and forms as well as messages, so an empty list proves that
    // nothing at all was opened.
    EXPECT_TRUE(boxes.Requests().empty());

    // This bar has never been given a grid, which is a separate case from a grid whose dataset is
    // closed.
    TOrvoSqlDbSearch lonely;
    lonely.Edit()->setText("x");
    lonely.SearchKeyDown(Qt::Key_Return);
    lonely.ExportExcelClick();
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(SearchBarFixture, AdvancedFilterAppliesTheDialogsConditions) {
    QStringList captions, fields;
    // The script runs in place of a user when the bar executes the form. It copies the lists out,
    // so the checks below do not depend on how long the form lives.
    boxes.Recorder().QueueDialog([&](QDialog& dialog) {
        auto& form = dynamic_cast<TDbSearchFrm&>(dialog);
        captions = form.Captions;
        fields = form.FieldNames;
        // Picks the field by its place in Captions, so it relies on the combo box listing the
        // fields in that same order.
        form.FC1->setCurrentIndex(static_cast<int>(form.Captions.indexOf("地址")));
        form.VS1->setCurrentIndex(6);  // 部分包含(Like)
        form.VC1->setText("张");
        form.BtnSaveClick();
    });
    bar.BuildMenu();
    Item("高级过滤")->trigger();
    // The form offers every column, the numeric ones included, unlike the search, which looks only
    // at text fields.
    EXPECT_EQ(captions, QStringList({"编号", "名称", "地址", "数量"}));
    EXPECT_EQ(fields, QStringList({"ID", "NAME", "ADDR", "QTY"}));
    EXPECT_TRUE(ds->Filtered());
    // The condition is on the address alone, so 张三, who has 张 in the name, drops out and the
    // footer shows 20.
    EXPECT_EQ(Names(), QStringList({"李四"}));
    EXPECT_EQ(FooterOf("QTY"), "20");

    // Closed by its window button: nothing changes.
    bar.AdvancedFilterClick();
    EXPECT_EQ(Names(), QStringList({"李四"}));
}

TEST_F(SearchBarFixture, ExportItemWritesTheBiffFileAndSaysWhatHappened) {
    const QString folder = kivo_test::NewFolder("bar-export");
    // Leaves records 1 and 2 visible, so the export can be seen to follow the filter.
    Search("张");

    // Written: the file holds the visible columns and the filtered rows; then "执行完成!".
    boxes.Recorder().QueueFile({true, {folder + "/report.txt"}, 1});
    bar.BuildMenu();
    Item("导出到Excel")->trigger();
    // The chosen name ends in .txt, so the user is first told that the suffix changes. The data
    // then goes to report.xls and no report.txt appears.
    EXPECT_EQ(Messages(), QStringList({"提示|文件后缀会被替换成 .xls 或.xlsx", "提示|执行完成!"}));
    EXPECT_FALSE(QFile::exists(folder + "/report.txt"));
    EXPECT_EQ(export_test::XlrdRows(folder + "/report.xls"), "编号|名称|地址|数量\n1|张三|北京|10\n2|李四|张家口|20");

    // The file exists: No ends it without a further word and leaves the file alone.
    boxes.Recorder().Requests.clear();
    // The bytes are kept to prove that answering No left the file from the first export unchanged.
    const QByteArray before = kivo_test::ReadFileBytes(folder + "/report.xls");
    boxes.Recorder().QueueFile({true, {folder + "/report.xls"}, 1});
    boxes.Recorder().QueueAnswer(IDNO);
    bar.ExportExcelClick();
    EXPECT_EQ(Messages(), QStringList({"提示|文件[" + folder + "/report.xls]已存在，是否替换?"}));
    EXPECT_EQ(kivo_test::ReadFileBytes(folder + "/report.xls"), before);

    // A cancelled chooser says so; it is no "执行完成!".
    boxes.Recorder().Requests.clear();
    bar.ExportExcelClick();  // nothing queued: the chooser is cancelled
    EXPECT_EQ(Messages(), QStringList({"提示|导出已取消"}));

    // A file that cannot be written is an error, not a success.
    boxes.Recorder().Requests.clear();
    // The folder in this path does not exist, so opening the file for writing must fail.
    const QString bad = folder + "/missing/dir/out.xls";
    boxes.Recorder().QueueFile({true, {bad}, 1});
    bar.ExportExcelClick();
    ASSERT_EQ(Messages().size(), 1);
    // Only the start is compared, since the rest of the text is the reason for the failure.
    EXPECT_TRUE(Messages()[0].startsWith("错误|导出Excel失败!\r\n" + bad + "\r\n")) << Messages()[0].toStdString();
    EXPECT_FALSE(QFile::exists(bad));
    // The list was cleared before this export, so its first entry is the file chooser, which
    // Messages() leaves out.
    const auto& saveAsk = boxes.Requests().front();
    EXPECT_EQ(saveAsk.RequestKind, Request::Kind::SaveFile);
    EXPECT_EQ(saveAsk.FileOptions.DefaultExt, "xls");
}

TEST_F(SearchBarFixture, ExportProgressTextAndCancel) {
    // True tells the caller to go on. The percentage is 50 of 200, thus 25.
    EXPECT_TRUE(bar.ExportProgress(0, 200, 50, "Excel 导出中"));
    ASSERT_NE(bar.ProgressDialog(), nullptr);
    EXPECT_EQ(bar.ProgressDialog()->windowTitle(), "Excel 导出中");
    EXPECT_EQ(bar.ProgressDialog()->labelText(), "Excel 导出中 (25% finished)");
    // 2 of 3 is 66.67 percent and shows as 67.
    EXPECT_TRUE(bar.ExportProgress(0, 3, 2, "Excel 导出中"));
    EXPECT_EQ(bar.ProgressDialog()->labelText(), "Excel 导出中 (67% finished)") << "rounded";
    // A maximum of 0 must not lead to a division, so the text stands alone.
    EXPECT_TRUE(bar.ExportProgress(0, 0, 0, "Excel 导出中"));
    EXPECT_EQ(bar.ProgressDialog()->labelText(), "Excel 导出中") << "no percentage without a maximum";
    EXPECT_TRUE(bar.ExportProgress(0, 10, 10, "Excel 导出中"));
    EXPECT_FALSE(bar.ProgressDialog()->isVisible()) << "closed at the end";
    bar.ExportProgress(0, 10, 1, "Excel 导出中");
    bar.ProgressDialog()->cancel();
    // Position 2 of 10 is not the end, so the False and the hidden window come from the cancel
    // before it.
    EXPECT_FALSE(bar.ExportProgress(0, 10, 2, "Excel 导出中"));
    EXPECT_FALSE(bar.ProgressDialog()->isVisible());
}

TEST_F(SearchBarFixture, InitialsArePreparedAtIdleMoments) {
    // The dataset's part: slices in table order, filtered records included.
    ClearFilterConditions(*ds);
    // A filter is on while the slices are prepared, which shows that the positions count the
    // records of the table and not the visible ones.
    AddFilterString(*ds, "NAME", "张", false, "<=");
    ds->SetFiltered(true);
    // The arguments are the field index, the first record and the number of records; the result is
    // where the next slice starts. From 0 it is 3, and from 3 it would be 6 but stops at the
    // record count 4. A start past the end or an unknown field also gives 4, so a caller that
    // loops until the end finishes.
    EXPECT_EQ(ds->PrepareSearchInitials(1, 0, 3), 3);
    EXPECT_EQ(ds->PrepareSearchInitials(1, 3, 3), 4) << "the end of the table";
    EXPECT_EQ(ds->PrepareSearchInitials(1, 9, 3), 4);
    EXPECT_EQ(ds->PrepareSearchInitials(99, 0, 3), 4) << "no such field: nothing to do";
    ds->SetFiltered(false);

    // The bar's part: it starts when given the grid and when its edit takes the focus,
    // and ends by itself.
    TOrvoSqlDbSearch fresh;
    fresh.SetDbGrid(&grid);
    EXPECT_TRUE(fresh.PreparingSearch());
    // The work runs in the event loop. The limit of 100 rounds turns preparation that never ends
    // into a failed check instead of a hanging test.
    for (int i = 0; i < 100 && fresh.PreparingSearch(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(fresh.PreparingSearch());
    // The event is sent directly, because setFocus on a widget whose window is not active would
    // not deliver it.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(fresh.Edit(), &focus);
    EXPECT_TRUE(fresh.PreparingSearch());
    ds->Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fresh.PreparingSearch()) << "a closed dataset stops it";
    fresh.SetDbGrid(nullptr);
    EXPECT_FALSE(fresh.PreparingSearch());
}

TEST_F(SearchBarFixture, EnterInADialogSearchesWithoutClosingIt) {
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    // In a QDialog, Enter in an edit normally clicks the default button, which here accepts the
    // dialog. The bar has to consume the key to prevent that.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    bar.setParent(&dialog);
    dialog.show();
    bar.Edit()->setFocus();
    bar.Edit()->setText("上海");
    QTest::keyClick(bar.Edit(), Qt::Key_Enter);
    EXPECT_EQ(Names(), QStringList({"王五"}));
    // Visibility is the real proof: result() is 0 for a dialog never closed and also for a
    // rejected one.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // The dialog deletes its children when it goes out of scope, and the bar is a member of the
    // fixture. It must be detached first or it would be destroyed twice.
    bar.setParent(nullptr);
}

TEST(OrvoSqlDbSearchPopup, LookupBoxesGetThisBarOnceInstalled) {
    InstallPopupSearchBar();
    QWidget panel;
    // The new bar becomes a child of the panel, which deletes it, so the test does not.
    IPopupSearchBar* bar = PopupSearchBarMaker()(&panel);
    ASSERT_NE(bar, nullptr);
    auto* widget = qobject_cast<TOrvoSqlDbSearch*>(bar->Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &panel);
    bar->SetSearchFieldName(QStringLiteral("NAME"));
    EXPECT_EQ(widget->SearchFieldName(), QStringLiteral("NAME"));
    // The maker is shared by the whole process; an empty one takes the bar out again for the tests
    // that follow.
    SetPopupSearchBarMaker({});
}
