// The barcode record browser on a real database: what its filter finds, who may delete
// and export, and how it lays out its grid.
#include "RecordBrowserTestSupport.h"

#include "printing/browsers/BarcodeRecords.h"
#include "printing/browsers/FrmViewExt_BarCode.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace browser_test;

namespace {

// Fixture for the form on a database opened for each test. Rows are inserted before the form is
// built, since the form loads its list as it opens.
class FrmViewExtBarCodeTest : public ::testing::Test {
protected:
    void SetUp() override { session_.Open(); }
    void TearDown() override { session_.Close(); }

    // Inserts one row with the given id and time. An extId of 2 is what the form lists; a test
    // passes 1 to get a row that must stay out.
    static void Label(qint64 id, const QDateTime& at, const QString& value0, const QString& value1 = QString(),
                      int extId = 2) {
        Exec(QStringLiteral("insert into PP_EXT_BARCODE (ID, APPID, OPCODE, EXTID, ITYPE, CREATEDATETIME, VALUE_0, "
                            "VALUE_1, VALUE_60) values (?, 82, 1, ?, 1, ?, ?, ?, ?)"),
             {id, extId, at, value0, value1, QStringLiteral("末")});
    }

    // The ids the form lists, in its order.
    static QList<qint64> Ids(TFrmViewExt_BarCode& form) {
        QList<qint64> ids;
        TRecordList& list = form.List();
        // The loop below takes a row before it moves on, so an empty list has to leave here.
        if (!list.HasRows()) return ids;
        // Walking the list moves its current row, which is the one DelBtnClick acts on; take the
        // ids only when that position no longer matters.
        list.First();
        do ids << list.CurrentId();
        while (list.Next());
        return ids;
    }

    // Runs the value filter on "字段<k>" with the text.
    static void FilterByValue(TFrmViewExt_BarCode& form, int k, const QString& text) {
        // The other two filter check boxes are left as they are, so a caller that ticked them
        // would get those conditions as well. The choices count from 0, hence k - 1.
        form.XCheckBox3->setChecked(true);
        form.XComboBox1->setCurrentIndex(k - 1);
        form.HintEdit1->setText(text);
        form.cyAdvSpeedButton1Click();
    }

    DatabaseSession session_;
    const QDateTime noon_{QDate(2015, 3, 1), QTime(12, 0)};
};

}  // namespace

TEST_F(FrmViewExtBarCodeTest, OpensOnThePrintedLabelsWithTheirCount) {
    Label(1, noon_, "A");
    Label(2, noon_.addDays(1), "B");
    Label(3, noon_, "C", {}, 1);  // not written by the print run
    // Declared before the form, so it is in place while the form is built and outlives it; a box
    // raised on opening would be recorded too.
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    EXPECT_EQ(form.windowTitle(), "查看历史记录");
    EXPECT_EQ(form.XComboBox1->count(), 60);
    EXPECT_EQ(form.XComboBox1->itemText(59), "字段60");
    EXPECT_EQ(Ids(form), (QList<qint64>{1, 2}));
    EXPECT_EQ(form.XLabel3->Caption(), "共计：2 条记录");
    // The count is kept in the caption although the label is hidden.
    EXPECT_TRUE(form.XLabel3->isHidden());
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(FrmViewExtBarCodeTest, GridColumnsFollowTheLayoutTable) {
    Label(1, noon_, "A");
    TFrmViewExt_BarCode form;
    struct Expected {
        const char* field;
        const char* title;
        int width;
        bool visible;
    };
    for (const Expected& e : {Expected{"ID", "编号", 70, true}, Expected{"OPCODE", "操作员", 60, true},
                              Expected{"VALUE_0", "字段1", 120, true}, Expected{"VALUE_1", "字段2", 70, true},
                              Expected{"VALUE_8", "字段9", 70, true}, Expected{"VALUE_9", "字段10", 70, true},
                              Expected{"VALUE_60", "字段61", 70, true}, Expected{"CREATEDATETIME", "日期", 120, true},
                              Expected{"EXTID", "", 70, false}, Expected{"LONGSVALUE", "", 70, false},
                              Expected{"INNERID", "", 70, false}}) {
        SCOPED_TRACE(e.field);
        const int c = form.MainDbGrid->FindColumn(QString::fromLatin1(e.field));
        // An assert, since a negative index must not reach Column; it ends the whole test, not
        // just this field.
        ASSERT_GE(c, 0);
        const TOrvoGridColumn& column = form.MainDbGrid->Column(c);
        EXPECT_EQ(column.Visible, e.visible);
        // Hidden columns are checked only for being hidden; the empty title and the 70 in their
        // entries are not compared.
        if (!e.visible) continue;
        EXPECT_EQ(column.Title, QString::fromUtf8(e.title));
        EXPECT_EQ(column.Width, e.width);
        EXPECT_EQ(column.Alignment, taCenter);
        EXPECT_EQ(column.TitleFontSize, 11);
    }
}

TEST_F(FrmViewExtBarCodeTest, TheKthChoiceLooksInTheColumnBeforeIt) {
    Label(1, noon_, "A12B", "x");
    Label(2, noon_, "x", "A12B");
    // "1 2" holds both digits but not side by side, so it must not match "12".
    Label(3, noon_, "1 2", "x");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    FilterByValue(form, 1, "12");
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    FilterByValue(form, 2, "12");
    EXPECT_EQ(Ids(form), QList<qint64>{2});
    EXPECT_EQ(form.XLabel3->Caption(), "共计：1 条记录");
    EXPECT_TRUE(boxes.Requests().empty());
}

// A quote is only a character of the text; a "%" is a wildcard. Rows of one instant
// come newest id first.
TEST_F(FrmViewExtBarCodeTest, TypedTextIsBoundNotWrittenIntoTheStatement) {
    Label(1, noon_, "O'Brien");
    Label(2, noon_, "OBrien");
    Label(3, noon_, "A-x-B");
    Label(4, noon_, "AB");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    struct Case {
        const char* text;
        QList<qint64> ids;
    };
    // The text matches anywhere in the value. A%B finds both A-x-B and AB because % also stands
    // for no characters at all, and x-% finds only A-x-B. The third case would list every row if
    // its quotes ended the string in the statement.
    for (const Case& c :
         {Case{"'", {1}}, Case{"O'B", {1}}, Case{"' or '1'='1", {}}, Case{"A%B", {4, 3}}, Case{"x-%", {3}}}) {
        SCOPED_TRACE(c.text);
        FilterByValue(form, 1, QString::fromUtf8(c.text));
        EXPECT_EQ(Ids(form), c.ids);
    }
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(Count("PP_EXT_BARCODE"), 4);
}

TEST_F(FrmViewExtBarCodeTest, ADayRangeRunsToTheFirstInstantOfTheNextDay) {
    const QDate march1(2015, 3, 1);
    Label(1, QDateTime(march1.addDays(-1), QTime(23, 59, 59)), "before");
    Label(2, QDateTime(march1, QTime(0, 0)), "first instant");
    Label(3, QDateTime(march1, QTime(23, 59, 59, 999)), "last instant");
    Label(4, QDateTime(march1.addDays(1), QTime(0, 0)), "next midnight");
    Label(5, QDateTime(march1.addDays(1), QTime(0, 0, 1)), "after");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    form.XCheckBox1->setChecked(true);
    form.DateTimePicker1->setDate(march1);
    form.DateTimePicker2->setDate(march1);
    form.cyAdvSpeedButton1Click();
    // Both ends are included, the upper one being midnight of the day after the second date: row 4
    // at 00:00:00 is in, row 5 one second later is out. Rows come in order of time.
    EXPECT_EQ(Ids(form), (QList<qint64>{2, 3, 4}));

    // With the number range as well.
    form.XCheckBox2->setChecked(true);
    form.IntEdit1->SetValue(3);
    form.IntEdit2->SetValue(9);
    form.cyAdvSpeedButton1Click();
    // Both conditions must hold: row 2 drops out by number, and row 5 has a number from 3 to 9 but
    // lies outside the days.
    EXPECT_EQ(Ids(form), (QList<qint64>{3, 4}));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(FrmViewExtBarCodeTest, AFilterWithoutItemOrColumnIsRefused) {
    Label(1, noon_, "A");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    // No check box is ticked for the first click; for the second the value filter is ticked but no
    // column is chosen. Neither click changes the list.
    form.cyAdvSpeedButton1Click();
    form.XCheckBox3->setChecked(true);
    form.cyAdvSpeedButton1Click();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Text, "请选择至少一个查询项");
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_EQ(boxes.Requests()[1].Text, "请选择查询条件");
    EXPECT_EQ(Ids(form), QList<qint64>{1});
}

TEST_F(FrmViewExtBarCodeTest, AnOperatorFiltersAndViewsButNeitherDeletesNorExports) {
    Label(1, noon_, "A12");
    Label(2, noon_, "B");
    IsAdminUser = false;
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    FilterByValue(form, 1, "12");
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    form.DelBtnClick();
    form.XButton4Click();
    // Both actions must stop at the rights message: two plain messages and no delete question.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    for (const auto& request : boxes.Requests()) {
        EXPECT_EQ(request.RequestKind, TRecordingMessageBoxBackend::Request::Kind::Message);
        EXPECT_EQ(request.Text, "需要管理员权限");
        EXPECT_EQ(request.Caption, "无法操作");
    }
    EXPECT_EQ(Count("PP_EXT_BARCODE"), 2);
}

TEST_F(FrmViewExtBarCodeTest, DeletingAsksAndLeavesNoLogRow) {
    Label(1, noon_, "A");
    Label(2, noon_.addDays(1), "B");
    // Taken after the inserts, so the last check sees only what deleting adds.
    const int logRows = Count("PP_Log");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    ASSERT_TRUE(form.List().MoveToId(2));
    // The queued No serves one question; row 2 stays current and the next click deletes it.
    boxes.Recorder().QueueAnswer(IDNO);
    form.DelBtnClick();
    EXPECT_EQ(Count("PP_EXT_BARCODE"), 2);

    form.DelBtnClick();  // the default answer is Yes
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, "确定要删除?");
    EXPECT_EQ(boxes.Requests()[1].Caption, "提示");
    EXPECT_EQ(boxes.Requests()[1].Flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(Count("PP_EXT_BARCODE", "ID = 2"), 0);
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    EXPECT_EQ(form.XLabel3->Caption(), "共计：1 条记录");

    // Row 1 is the only row left, so this click empties the list and the count must fall to 0.
    form.DelBtnClick();
    EXPECT_FALSE(form.List().HasRows());
    EXPECT_EQ(form.XLabel3->Caption(), "共计：0 条记录");
    EXPECT_EQ(Count("PP_Log"), logRows);
}

TEST_F(FrmViewExtBarCodeTest, AFailedDeleteIsReported) {
    Label(1, noon_, "A");
    // Set after the insert and before the click. The first box is then the delete question and the
    // second reports the failure, with the row still in the table and in the list.
    FailOn("PP_EXT_BARCODE", "delete");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_BarCode form;
    form.DelBtnClick();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("删除失败")) << boxes.Requests()[1].Text.toStdString();
    EXPECT_EQ(Count("PP_EXT_BARCODE"), 1);
    EXPECT_EQ(Ids(form), QList<qint64>{1});
}
