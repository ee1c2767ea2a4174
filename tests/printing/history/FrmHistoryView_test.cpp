// The print-history browser as the user works it, on a real embedded database: what it
// shows, the filter, the deletes with their questions and rights, and rows that cannot
// be shown.
#include "HistoryTestDb.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/PrintEngine.h"
#include "printing/history/FrmHistoryView.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace history_test;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

// Each test fills the history table before it makes the form, which reads the rows and shows the
// first one as it opens. Answers are queued ahead of the click that asks for them, and Shown()
// then gives the message boxes since the test began.
class FrmHistoryViewTest : public HistoryDbTest {
protected:
    void SetUp() override {
        HistoryDbTest::SetUp();
        InstallPrintEngine();
    }
    // The messages shown, as "caption|text".
    QStringList Shown() const {
        QStringList out;
        for (const Request& r : boxes.Requests())
            if (r.RequestKind == Request::Kind::Message) out << r.Caption + "|" + r.Text;
        return out;
    }
    // Tells a drawn page from a blank one: a single pixel with a grey value below 60 is enough. A
    // label without a pixmap gives an empty image, so the loops do not run and the answer is
    // false.
    static bool HasInk(const QLabel* label) {
        const QImage img = label->pixmap().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 60) return true;
        return false;
    }
    TScopedRecordingMessageBoxes boxes;
};

TEST_F(FrmHistoryViewTest, OpensOnEveryRowAndShowsTheNewestPage) {
    InsertPage(1, "较早", QDateTime(QDate(2015, 6, 1), QTime(8, 0)));
    InsertPage(2, "最新", QDateTime(QDate(2015, 6, 2), QTime(8, 0)));
    TFrmView form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("历史打印记录"));
    EXPECT_TRUE(form.XCheckBox2->isChecked());
    EXPECT_FALSE(form.XCheckBox1->isChecked());
    EXPECT_EQ(form.IntEdit1->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.XPanel4->isHidden());
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(form.CurrentRow(), 0);
    EXPECT_EQ(form.XImage1->pixmap().size(), QSize(378, 189));
    EXPECT_EQ(form.XImage1->pos(), QPoint(5, 5));
    EXPECT_TRUE(HasInk(form.XImage1));
    EXPECT_EQ(form.StatusPanels[1]->text(), QStringLiteral("  打印水平偏移2.00毫米 垂直偏移3.00毫米"));
    EXPECT_EQ(form.StatusPanels[2]->text(), QStringLiteral("  纸张水平宽度100.00毫米 纸张垂直高度50.00毫米"));
    form.BitBtn2Click();
    EXPECT_EQ(form.CurrentRow(), 1);
    form.BitBtn2Click();  // stays on the last row
    EXPECT_EQ(form.CurrentRow(), 1);
    form.BitBtn1Click();
    EXPECT_EQ(form.CurrentRow(), 0);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FrmHistoryViewTest, AnOlderPageShowsItsPictureWithEmptyPaperPanels) {
    InsertPage(1, "新", QDateTime(QDate(2015, 6, 2), QTime(8, 0)));
    // The larger id has the earlier date and is still expected in the second row, so the list goes
    // by date and not by id. The 0 marks the data as uncompressed.
    Insert({2, "OLD", "旧", LegacyRowText(QStringLiteral("旧页面"), {10, 10, 250, 60}), 0,
            QDateTime(QDate(2015, 6, 1), QTime(8, 0))});
    TFrmView form;
    // The first row must fill the panel, or the empty texts below would not prove that moving to
    // the older page clears them.
    ASSERT_FALSE(form.StatusPanels[1]->text().isEmpty());
    form.BitBtn2Click();
    EXPECT_EQ(form.XImage1->pixmap().size(), QSize(250, 60));
    EXPECT_TRUE(HasInk(form.XImage1));
    EXPECT_TRUE(form.StatusPanels[1]->text().isEmpty());
    EXPECT_TRUE(form.StatusPanels[2]->text().isEmpty());
}

TEST_F(FrmHistoryViewTest, CorruptRowsSayTheyCannotBeShownAndTheBrowserGoesOn) {
    Insert({1, "BOMB", "炸弹", ZlibBombText(), 1, QDateTime(QDate(2015, 6, 3), QTime(8, 0))});
    Insert({2, "GARBAGE", "乱码", "@@不是Base64@@", 0, QDateTime(QDate(2015, 6, 2), QTime(8, 0))});
    InsertPage(3, "好的", QDateTime(QDate(2015, 6, 1), QTime(8, 0)));
    TFrmView form;
    // Row 0 is already current when the form opens, while row 1 is reached by a move; both have to
    // end with the notice in place of a picture.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        form.SetCurrentRow(row);
        EXPECT_TRUE(form.XImage1->pixmap().isNull());
        EXPECT_TRUE(form.XImage1->text().startsWith(QStringLiteral("无法显示此打印记录")))
            << form.XImage1->text().toStdString();
        EXPECT_TRUE(form.StatusPanels[1]->text().isEmpty());
    }
    form.BitBtn2Click();
    EXPECT_TRUE(HasInk(form.XImage1));
    // A QLabel shows a text or a pixmap, not both, so the notice has to give way once a good row
    // is drawn.
    EXPECT_TRUE(form.XImage1->text().isEmpty());
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(HistoryCount(), 3);
}

TEST_F(FrmHistoryViewTest, AFilterNeedsOneItemAndClearsTheCheckMarks) {
    InsertPage(1, "a", QDateTime(QDate(2015, 6, 10), QTime(8, 0)));
    InsertPage(2, "b", QDateTime(QDate(2015, 6, 12), QTime(23, 59, 59)));
    InsertPage(3, "c", QDateTime(QDate(2015, 6, 13), QTime(0, 0)));
    TFrmView form;
    form.cySpeedButton1Click();
    EXPECT_EQ(form.Store().List().CheckedCount(), 3);

    // The title box is off from the start, so now no item is selected. The filter button then
    // reports an error and leaves the list and its check marks alone.
    form.XCheckBox2->setChecked(false);
    form.cyAdvSpeedButton1Click();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("错误|请选择至少一个查询项")});
    EXPECT_EQ(form.Store().List().CheckedCount(), 3);  // nothing ran

    form.XCheckBox2->setChecked(true);
    // The times of day do not narrow the filter: 11 June 12:00 to 12 June 01:00 covers both days
    // whole. Row 2 at 23:59:59 on the 12th is found, row 3 at midnight on the 13th is not.
    form.XDateTimePicker1->setDateTime(QDateTime(QDate(2015, 6, 11), QTime(12, 0)));
    form.XDateTimePicker2->setDateTime(QDateTime(QDate(2015, 6, 12), QTime(1, 0)));
    form.cyAdvSpeedButton1Click();
    ASSERT_EQ(form.Store().List().Count(), 1);
    EXPECT_EQ(form.Store().List().Row(0).Id, 2);
    EXPECT_EQ(form.Store().List().CheckedCount(), 0);
    EXPECT_EQ(form.StatusPanels[3]->text(), QStringLiteral("共1条"));

    // Clearing both the title and the date box lists every row again.
    form.XCheckBox2->click();
    // The click() before this sends the clicked signal, which setChecked does not, so here the
    // list is read again without the filter button.
    EXPECT_EQ(form.Store().List().Count(), 3);
}

TEST_F(FrmHistoryViewTest, ANonAdministratorDeletesAndReprintsNothing) {
    InsertPage(1, "a");
    IsAdminUser = false;
    TFrmView form;
    // The row is checked and the number range 0 to 9 entered below contains id 1, so all three
    // actions have something to work on and only the missing right stops them.
    form.cySpeedButton1Click();
    form.XCheckBox3->setChecked(true);
    form.IntEdit2->setText("9");
    form.cyAdvSpeedButton2Click();
    form.cyAdvSpeedButton3Click();
    form.cySpeedButton3Click();
    EXPECT_EQ(Shown(),
              (QStringList{QStringLiteral("无法操作|需要管理员权限"), QStringLiteral("无法操作|需要管理员权限"),
                           QStringLiteral("无法操作|需要管理员权限,请使用管理员用户登陆")}));
    for (const Request& r : boxes.Requests()) EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(HistoryCount(), 1);
    // Single deletes are logged under 4 and batch deletes under 5; a refused one leaves no entry.
    EXPECT_TRUE(LogMessages(4).isEmpty());
    EXPECT_TRUE(LogMessages(5).isEmpty());
}

TEST_F(FrmHistoryViewTest, ASingleDeleteAsksFirstAndListsEveryRowAfterwards) {
    InsertPage(1, "a", QDateTime(QDate(2015, 6, 1), QTime(8, 0)));
    InsertPage(2, "b", QDateTime(QDate(2015, 6, 2), QTime(8, 0)));
    TFrmView form;
    boxes.Recorder().QueueAnswer(IDNO);
    form.cyAdvSpeedButton2Click();
    EXPECT_EQ(HistoryCount(), 2);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("确定要删除?"));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("提示"));
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_ICONINFORMATION | MB_YESNO);

    // Moves to the second row, id 1. Nothing is checked in this test: the delete button works on
    // the current row.
    form.BitBtn2Click();
    boxes.Recorder().QueueAnswer(IDYES);
    form.cyAdvSpeedButton2Click();
    EXPECT_EQ(Count("select count(*) from PP_PrintHistory where ID = 1"), 0);
    EXPECT_EQ(LogMessages(4), QStringList{QStringLiteral("删除单条数据 编号:1")});
    ASSERT_EQ(form.Store().List().Count(), 1);
    EXPECT_EQ(form.CurrentRow(), 0);
    EXPECT_TRUE(HasInk(form.XImage1));
}

TEST_F(FrmHistoryViewTest, AFailedDeleteIsShown) {
    InsertPage(1, "a");
    // With the table locked the question is still asked and answered. The failure comes after it
    // as a second message, and no delete is logged.
    LockHistory();
    TFrmView form;
    boxes.Recorder().QueueAnswer(IDYES);
    form.cyAdvSpeedButton2Click();
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("错误|"))) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("删除失败"))) << shown[1].toStdString();
    EXPECT_EQ(HistoryCount(), 1);
    EXPECT_TRUE(LogMessages(4).isEmpty());
}

TEST_F(FrmHistoryViewTest, BatchDeleteShowsBothCountsAndLogsTheFilterOnce) {
    for (qint64 id = 1; id <= 4; ++id) InsertPage(id, "p", QDateTime(QDate(2015, 6, int(id)), QTime(8, 0)));
    // Only this row meets both conditions set below. Rows 2 and 3 fall on the two days but lack O'
    // in the title. This one is stamped 09:00, before the 10:00 start, and still counts because
    // whole days are compared. The quote also shows that such a title does not break the SQL.
    Insert({5, "K5", "O'Brien", RowText(FullPage(), true), 1, QDateTime(QDate(2015, 6, 2), QTime(9, 0))});
    TFrmView form;
    form.XCheckBox2->setChecked(false);
    form.cyAdvSpeedButton3Click();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("错误|请选择至少一个查询项")});

    form.XCheckBox1->setChecked(true);
    form.XEdit1->setText(QStringLiteral("O'"));
    form.XCheckBox2->setChecked(true);
    form.XDateTimePicker1->setDateTime(QDateTime(QDate(2015, 6, 2), QTime(10, 0)));
    form.XDateTimePicker2->setDateTime(QDateTime(QDate(2015, 6, 3), QTime(11, 0)));
    boxes.Recorder().QueueAnswer(IDNO);
    form.cyAdvSpeedButton3Click();
    // Both counts are known before anything is deleted: 5 rows in the table, 1 that the filter
    // matches. Answering No keeps them all.
    EXPECT_EQ(Shown().last(), QStringLiteral("提示|确定要删除?\r\n将根据查询条件删除\r\n总记录数:5\r\n删除的记录数:1"));
    EXPECT_EQ(HistoryCount(), 5);
    EXPECT_TRUE(LogMessages(5).isEmpty());

    boxes.Recorder().QueueAnswer(IDYES);
    form.cyAdvSpeedButton3Click();
    EXPECT_EQ(HistoryCount(), 4);
    EXPECT_EQ(Count("select count(*) from PP_PrintHistory where ID = 5"), 0);
    // The log keeps the times as entered, although the delete covered whole days.
    EXPECT_EQ(
        LogMessages(5),
        QStringList{QStringLiteral("删除历史记录: 标题含有:O' 日期 从  2015-06-02 10:00:00 到  2015-06-03 11:00:00")});
}

}  // namespace
