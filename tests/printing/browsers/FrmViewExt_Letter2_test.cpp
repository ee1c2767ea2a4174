// The waybill query on a real database: its first view, its filter, renumbering one
// record or a run of them, deleting with the companion rows, and the reprint's answers.
#include "RecordBrowserTestSupport.h"

#include "printing/browsers/FrmViewExt_Letter2.h"
#include "printing/browsers/Frm_Letter_AutoEditSN.h"
#include "printing/browsers/WaybillRecords.h"
#include "printing/browsers/WaybillVocabulary.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/Frm_AutoDel.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using namespace browser_test;

namespace {

// Builds on a fresh database for each test: SetUp opens it and adds one operator, Add fills in
// waybills, and the test body then constructs the form. The order matters, because the form loads
// its first view while it is constructed, so rows added later would show only after another query.
// The form is a local of the test body and so is destroyed before TearDown closes the database.
// Inside a test the static helpers reach the tables either through the form's list (Ids) or
// directly by SQL (Number), which lets a test compare what is shown with what is stored.
class FrmViewExtLetter2Test : public ::testing::Test {
protected:
    void SetUp() override {
        session_.Open();
        // USERID 7 is the value Add writes to OPCODE, while SID is deliberately different at 100.
        // A view that looked the operator up by the wrong key would find no name for the rows.
        Exec(QStringLiteral("insert into PP_USER (SID, USERNAME, USERID, ISADMIN) values (100, '张三', 7, 11)"));
    }
    void TearDown() override { session_.Close(); }

    // A waybill row and its companion row; parcels is VALUE_24 (件数).
    static void Add(qint64 id, const QString& number, const QString& parcels = {},
                    const QString& sender = QStringLiteral("李四"), const QString& recipient = QStringLiteral("王五"),
                    const QString& address = QStringLiteral("北京市海淀区"), int appId = 82, int iType = 1) {
        // The creation time is 09:00:00 plus id seconds, so id 1 falls on 09:00:01 and a higher id
        // is always a later record. That makes both orders predictable from the ids: the first
        // view lists them descending, a filtered one ascending. Recipient goes to VALUE_2, address
        // to VALUE_4, sender to VALUE_16 and the waybill number to VALUE_31, so the parameter
        // order differs from the order of Add's own arguments.
        Exec(QStringLiteral("insert into PP_EXT_LETTER (ID, TITLE, APPID, OPCODE, EXTID, ITYPE, CREATEDATETIME, "
                            "VALUE_2, VALUE_4, VALUE_16, VALUE_24, VALUE_31) values (?, '顺丰', ?, 7, 0, ?, ?, ?, ?, "
                            "?, ?, ?)"),
             {id, appId, iType, QDateTime(QDate(2015, 3, 1), QTime(9, 0)).addSecs(id), recipient, address, sender,
              parcels, number});
        // The companion row shares ID and APPID with its waybill. With exactly one per record, the
        // deletion tests can compare the row counts of the two tables.
        Exec(QStringLiteral("insert into PP_EXT_LETTEREx (ID, APPID, VALUE_131) values (?, ?, 'ex')"), {id, appId});
    }

    // Collects the ids in the order the list holds them. The walk moves the form's current record
    // and leaves it on the last row, so a test that depends on the position has to set it again or
    // check it beforehand. The loop reads before it advances, which is why an empty list returns
    // early.
    static QList<qint64> Ids(TFrmViewExt_Letter2& form) {
        QList<qint64> ids;
        TRecordList& list = form.List();
        if (!list.HasRows()) return ids;
        list.First();
        do ids << list.CurrentId();
        while (list.Next());
        return ids;
    }

    // Reads the stored number by SQL rather than from the list, so a renumbering that changed only
    // the display would be noticed.
    static QString Number(qint64 id) {
        return Scalar(QStringLiteral("select VALUE_31 from PP_EXT_LETTER where ID = ?"), {id}).toString();
    }

    // Runs a search by one column alone: the date condition is switched off, the value condition
    // on, and the fuzzy box picks between containing and equal. The date has to go because it is
    // ticked when the form opens and would otherwise narrow the result as well.
    static void FilterByValue(TFrmViewExt_Letter2& form, const char* caption, const QString& text, bool fuzzy) {
        form.XCheckBox1->setChecked(false);
        form.XCheckBox3->setChecked(true);
        form.XCheckBox4->setChecked(fuzzy);
        form.XComboBox1->setCurrentIndex(form.XComboBox1->findText(QString::fromUtf8(caption)));
        // An unknown caption gives index -1. The assertion then leaves only this helper, not the
        // calling test, so the caller's own comparison still runs on the unfiltered list.
        ASSERT_GE(form.XComboBox1->currentIndex(), 0) << caption;
        form.HintEdit1->setText(text);
        form.SearchBtnClick();
    }

    // A dialog script that types the number into the renumber dialog, one key at a
    // time as a scanner does; with cancel it presses "取消" instead.
    static TRecordingMessageBoxBackend::DialogScript Scan(const QString& number, bool cancel = false) {
        // Number and cancel are captured by value because the script runs later, when the dialog
        // opens, long after the arguments of Scan are gone. The reference cast throws if some
        // other dialog turns up in its place.
        return [number, cancel](QDialog& d) {
            auto& f = dynamic_cast<TLetter_AutoEditSN_Frm&>(d);
            if (cancel) {
                f.CancleBtn->click();
                return;
            }
            for (const QChar c : number) {
                // The dialog accepts itself once the agreed length is reached, and typing must end
                // there. With a length of 12, "SF00000000039999" stops after "SF0000000003";
                // further keys would change the text the caller is about to read.
                if (f.result() == QDialog::Accepted) break;
                f.SNEdit->insert(QString(c));
            }
        };
    }

    DatabaseSession session_;
};

}  // namespace

TEST(WaybillVocabularyTest, SharedColumnsTakeTheCaptionOfTheLastEntry) {
    // Several entries may point at the same column. Column 24 is offered both as 件数 and as 预付金额,
    // and the lookup by column gives the later one, while a column without an entry, such as 30,
    // gives an empty caption.
    const auto vocabulary = WaybillVocabulary();
    ASSERT_EQ(vocabulary.size(), 83u);
    EXPECT_STREQ(vocabulary.front().Caption, "寄件人邮编");
    EXPECT_EQ(vocabulary.back().Column, 130);
    EXPECT_EQ(WaybillColumnCaption(24), "预付金额");
    EXPECT_EQ(WaybillColumnCaption(109), "费率");
    EXPECT_EQ(WaybillColumnCaption(31), "快递单号");
    EXPECT_EQ(WaybillColumnCaption(30), "");
}

// The two sizes lie on either side of the limit of 1000: 3 rows are all shown, of 1001 only 1000
// are. The label names the limit and not the number found, so it reads the same in both passes.
TEST_F(FrmViewExtLetter2Test, FirstViewShowsAtMostAThousandRowsUnderTheFixedLabel) {
    for (int rows : {3, 1001}) {
        SCOPED_TRACE(rows);
        // The second pass uses ids 1 to 3, 5000 and 5001 again, so the rows of the first pass must
        // go from both tables before it starts.
        Exec(QStringLiteral("delete from PP_EXT_LETTER"));
        Exec(QStringLiteral("delete from PP_EXT_LETTEREx"));
        // One server-side block inserts all rows in a single statement, instead of a round trip
        // for each of 1001 rows. It writes APPID 82 and ITYPE 1, the pair the view accepts, and
        // adds no companion rows, so the view must list a waybill that has none.
        Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                            "insert into PP_EXT_LETTER (ID, APPID, ITYPE, VALUE_31) values (:i, 82, 1, :i); "
                            "i = i + 1; end end")
                 .arg(rows));
        // One row has a foreign APPID, the other a foreign ITYPE. Their ids are above all
        // waybills, so if either slipped through, both the count and the expected first record
        // would be wrong.
        Add(5000, "other app", {}, "a", "b", "c", 81);
        Add(5001, "not a waybill", {}, "a", "b", "c", 82, 2);
        TScopedRecordingMessageBoxes boxes;
        TFrmViewExt_Letter2 form;
        EXPECT_EQ(form.windowTitle(), "查询统计");
        EXPECT_EQ(form.List().RecordCount(), std::min(rows, 1000));
        EXPECT_EQ(form.XLabel3->Caption(), "前：1000 条记录");
        EXPECT_EQ(form.List().CurrentId(), rows);  // newest first
        EXPECT_TRUE(form.XCheckBox1->isChecked());
        EXPECT_TRUE(form.XCheckBox4->isChecked());
        EXPECT_TRUE(form.PNGButton6->isHidden());
        EXPECT_TRUE(form.cb_update->isHidden());

        // Showing everything lifts the limit and replaces the label by the true total: with 1001
        // rows the list grows from 1000 to 1001.
        form.ShowAllBtnClick();
        EXPECT_EQ(form.List().RecordCount(), rows);
        EXPECT_EQ(form.XLabel3->Caption(), QStringLiteral("共计：%1 条记录").arg(rows));
        EXPECT_TRUE(boxes.Requests().empty());
    }
}

// VALUE_24 must carry 预付金额, the caption of the last vocabulary entry for that column. VALUE_30 has
// no entry and is expected to be hidden, along with the internal columns.
TEST_F(FrmViewExtLetter2Test, ColumnsTakeTheVocabularyCaptions) {
    Add(1, "SF1");
    TFrmViewExt_Letter2 form;
    struct Expected {
        const char* field;
        const char* title;
        int width;
        TAlignment alignment;
    };
    for (const Expected& e :
         {Expected{"USERNAME", "操作员", 60, taCenter}, Expected{"ID", "编号", 70, taCenter},
          Expected{"EXTID", "来源", 50, taCenter}, Expected{"TITLE", "模板名称", 80, taCenter},
          Expected{"CREATEDATETIME", "日期", 120, taLeftJustify}, Expected{"VALUE_31", "快递单号", 120, taLeftJustify},
          Expected{"VALUE_24", "预付金额", 120, taLeftJustify}, Expected{"VALUE_130", "子单号", 120, taLeftJustify}}) {
        SCOPED_TRACE(e.field);
        const int c = form.MainDbGrid->FindColumn(QString::fromLatin1(e.field));
        // A column that is not found gives a negative index, so the test stops here before using
        // it to fetch the column.
        ASSERT_GE(c, 0);
        const TOrvoGridColumn& column = form.MainDbGrid->Column(c);
        EXPECT_TRUE(column.Visible);
        EXPECT_EQ(column.Title, QString::fromUtf8(e.title));
        EXPECT_EQ(column.Width, e.width);
        EXPECT_EQ(column.Alignment, e.alignment);
    }
    for (const char* hidden : {"OPCODE", "APPID", "ITYPE", "INNERID", "PRINTID", "STATUS", "VALUE_30", "MEMO"})
        EXPECT_FALSE(form.MainDbGrid->Column(form.MainDbGrid->FindColumn(QString::fromLatin1(hidden))).Visible)
            << hidden;
    // The operator's name comes from the user table.
    EXPECT_EQ(form.List().CurrentText("USERNAME"), "张三");
}

// The three numbers all contain "SF100" but only the first equals it, and the parcels 3, 30 and 13
// all contain "3" in the same way. The third number also carries a quote and a percent sign, which
// must be matched as plain characters: as SQL text the quote would end the literal. Both 件数 and
// 预付金额 search VALUE_24, so exact "3" finds record 1 under either caption, and fuzzy "0" finds only
// the 30 of record 2.
TEST_F(FrmViewExtLetter2Test, ExactMatchesEqualTextsAndFuzzyContainingOnes) {
    Add(1, "SF100", "3");
    Add(2, "SF1000", "30");
    Add(3, "X'SF100%", "13");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    struct Case {
        const char* caption;
        const char* text;
        bool fuzzy;
        QList<qint64> ids;
    };
    // Rows come by creation time.
    for (const Case& c :
         {Case{"快递单号", "SF100", false, {1}}, Case{"快递单号", "SF100", true, {1, 2, 3}},
          Case{"快递单号", "X'SF100%", false, {3}}, Case{"快递单号", "'", true, {3}}, Case{"件数", "3", false, {1}},
          Case{"预付金额", "3", false, {1}}, Case{"件数", "3", true, {1, 2, 3}}, Case{"预付金额", "0", true, {2}}}) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.text + (c.fuzzy ? " fuzzy" : " exact"));
        FilterByValue(form, c.caption, QString::fromUtf8(c.text), c.fuzzy);
        EXPECT_EQ(Ids(form), c.ids);
    }
    // A malformed statement would be reported in a message box, so an empty record shows that the
    // quotes went through without an error.
    EXPECT_TRUE(boxes.Requests().empty());
    // The count label stays as the first view set it.
    EXPECT_EQ(form.XLabel3->Caption(), "前：1000 条记录");
}

TEST_F(FrmViewExtLetter2Test, DateRangeOfOneDayAndMonthButtons) {
    Add(1, "A");  // 1 March 2015, 09:00:01
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    // The date condition is ticked from the start, so setting the two pickers is enough. With the
    // same day at both ends the record of 09:00:01 must still be found, which means the end date
    // covers its whole day and not just midnight.
    form.DateTimePicker1->setDate(QDate(2015, 3, 1));
    form.DateTimePicker2->setDate(QDate(2015, 3, 1));
    form.SearchBtnClick();
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    // The range now starts one day after the record, so nothing may be left.
    form.DateTimePicker1->setDate(QDate(2015, 3, 2));
    form.DateTimePicker2->setDate(QDate(2015, 3, 31));
    form.SearchBtnClick();
    EXPECT_TRUE(Ids(form).isEmpty());

    form.cySpeedButton1Click();
    const QDate today = QDate::currentDate();
    // The expected range is derived from the first of the current month: one month back gives the
    // start, one day back gives the end. On 15 March 2015 that would be 1 to 28 February.
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(today.year(), today.month(), 1).addMonths(-1));
    EXPECT_EQ(form.DateTimePicker2->date(), QDate(today.year(), today.month(), 1).addDays(-1));
    form.cySpeedButton10Click();
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(form.DateTimePicker2->date(), QDate(today.year(), today.month(), today.daysInMonth()));
}

// Three prompts are answered in turn: a number that is too long, one with a quote, and a cancelled
// one. Each prompt offers the number currently stored, so the second shows the cut text of the
// first. The cancelled one still counts as a request but neither writes nor logs, hence three
// requests and two log lines.
TEST_F(FrmViewExtLetter2Test, RenumberingOneRecordCutsToFiftyAndKeepsQuotes) {
    Add(1, "OLD1");
    Add(2, "OLD2");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    ASSERT_TRUE(form.List().MoveToId(1));
    // Sixty digits are ten more than is kept, so the stored number ends after the fifth
    // repetition. The log must name the cut number too, not the one typed.
    const QString sixty = QString("1234567890").repeated(6);
    boxes.Recorder().QueueInput(true, sixty);
    form.PNGButton2Click();
    EXPECT_EQ(Number(1), sixty.left(50));
    // The list is read again after the change and must return to the same record instead of
    // jumping to the newest, which is 2 here.
    EXPECT_EQ(form.List().CurrentId(), 1);
    EXPECT_EQ(form.List().CurrentText("VALUE_31"), sixty.left(50));

    boxes.Recorder().QueueInput(true, "SF'1");
    form.PNGButton2Click();
    EXPECT_EQ(Number(1), "SF'1");

    boxes.Recorder().QueueInput(false, "never");
    form.PNGButton2Click();
    EXPECT_EQ(Number(1), "SF'1");

    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[0].Text, "修改单号");
    EXPECT_EQ(boxes.Requests()[0].InitialText, "OLD1");
    EXPECT_EQ(boxes.Requests()[1].InitialText, sixty.left(50));
    // The neighbour stays as it was, so the update is limited to the current record.
    EXPECT_EQ(Number(2), "OLD2");
    EXPECT_EQ(LogLines(), (QStringList{"7|张三|修改单号 数据 编号:1 旧单号:OLD1 新单号:" + sixty.left(50),
                                       "7|张三|修改单号 数据 编号:1 旧单号:" + sixty.left(50) + " 新单号:SF'1"}));
}

TEST_F(FrmViewExtLetter2Test, AFailedRenumberIsReportedAndNotLogged) {
    Add(1, "OLD1");
    // The trigger refuses updates only, so reading the list still works and the failure comes
    // exactly at the write.
    FailOn("PP_EXT_LETTER", "update");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    boxes.Recorder().QueueInput(true, "NEW");
    form.PNGButton2Click();
    EXPECT_EQ(Number(1), "OLD1");
    // The first request is the prompt for the number, the second the error box that follows the
    // refused update.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("修改单号失败")) << boxes.Requests()[1].Text.toStdString();
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST(LetterAutoEditSNTest, TheLengthShowsAndAFullNumberConfirmsByItself) {
    TScopedRecordingMessageBoxes boxes;
    TLetter_AutoEditSN_Frm form;
    EXPECT_EQ(form.windowTitle(), "批量修改单号");
    // At 11 characters the dialog must stay open, and the 12th accepts it without a click.
    // EditConfirmed is set along with the dialog's result, so a caller can rely on either.
    form.AutoConfirmLength = 12;
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& f = dynamic_cast<TLetter_AutoEditSN_Frm&>(d);
        QTest::keyClicks(f.SNEdit, "12345678901");
        EXPECT_EQ(f.XLabel1->Caption(), "新单号  长度:11");
        EXPECT_FALSE(f.EditConfirmed);
        QTest::keyClicks(f.SNEdit, "2");
    });
    // The queued script runs inside this call, in place of a user at the dialog.
    EXPECT_EQ(ExecModalDialog(form), QDialog::Accepted);
    EXPECT_TRUE(form.EditConfirmed);
    EXPECT_EQ(form.XLabel1->Caption(), "新单号  长度:12");

    // Without an automatic length only "确定" confirms; Escape is a cancel.
    for (bool escape : {false, true}) {
        // This dialog keeps its default length, so even 15 characters, more than the 12 that were
        // enough above, must not close it.
        TLetter_AutoEditSN_Frm manual;
        boxes.Recorder().QueueDialog([escape](QDialog& d) {
            auto& f = dynamic_cast<TLetter_AutoEditSN_Frm&>(d);
            QTest::keyClicks(f.SNEdit, "123456789012345");
            EXPECT_FALSE(f.EditConfirmed);
            if (escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.OKBtn->click();
        });
        EXPECT_EQ(ExecModalDialog(manual), escape ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(manual.EditConfirmed, !escape);
    }
}

// The run starts at the current record and moves on to older ones. Starting at 4 it handles 4 and
// 3 and is cancelled at 2, so 5, which stands before the start, and 1 are never reached. What was
// written before the cancel stays written.
TEST_F(FrmViewExtLetter2Test, ARunRenumbersFromTheCurrentRecordUntilCancelled) {
    for (qint64 id = 1; id <= 5; ++id) Add(id, QStringLiteral("OLD%1").arg(id));
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    ASSERT_TRUE(form.List().MoveToId(4));  // newest first: 4, 3, 2, ...
    // This answers the question about the number length; each script queued after it serves one
    // dialog, in the same order.
    boxes.Recorder().QueueInput(true, "12");
    boxes.Recorder().QueueDialog(Scan("SF0000000004"));
    boxes.Recorder().QueueDialog(Scan("SF00000000039999"));  // the rest after the 12th is not typed
    boxes.Recorder().QueueDialog(Scan("", true));
    form.PNGButton5Click();

    EXPECT_EQ(Number(5), "OLD5");
    EXPECT_EQ(Number(4), "SF0000000004");
    EXPECT_EQ(Number(3), "SF0000000003");
    EXPECT_EQ(Number(2), "OLD2");
    EXPECT_EQ(LogLines().size(), 2);
    // One question for the length and three dialogs, the last of them cancelled. The two finished
    // records give the two log lines.
    ASSERT_EQ(boxes.Requests().size(), 4u);
    EXPECT_EQ(boxes.Requests()[0].Text, "请输入单号长度");
    EXPECT_EQ(boxes.Requests()[0].InitialText, "12");
    EXPECT_EQ(boxes.Requests()[1].Caption, "批量修改单号");
    // The run stops on the record whose dialog was cancelled and does not go back to where it
    // began.
    EXPECT_EQ(form.List().CurrentId(), 2);
}

TEST_F(FrmViewExtLetter2Test, ARunShowsEachRecordsSenderAndRecipient) {
    Add(1, "A", {}, "寄件甲", "收件乙", "上海市");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    QString shown;
    // A length of 0 turns automatic confirmation off, so the script has to press the button even
    // after entering a number.
    boxes.Recorder().QueueInput(true, "0");
    // The dialog belongs to the run and is gone when the click returns, so its caption is copied
    // out while it is still open.
    boxes.Recorder().QueueDialog([&shown](QDialog& d) {
        auto& f = dynamic_cast<TLetter_AutoEditSN_Frm&>(d);
        shown = f.XLabel3->Caption();
        EXPECT_EQ(f.AutoConfirmLength, 0);
        f.SNEdit->setText("B");
        f.OKBtn->click();
    });
    form.PNGButton5Click();
    EXPECT_EQ(shown, "寄件人: 寄件甲\r\n\r\n收件人: 收件乙  上海市");
    EXPECT_EQ(Number(1), "B");
    // The last record ends the run.
    EXPECT_EQ(boxes.Requests().size(), 2u);
}

// The first deletion takes only the current record: 2 goes from both tables and 1 remains. The
// second removes the last record and leaves an empty list, which the form must cope with.
TEST_F(FrmViewExtLetter2Test, DeletingARecordTakesItsCompanionRowAndLogs) {
    Add(1, "SF1");
    Add(2, "SF2");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    ASSERT_TRUE(form.List().MoveToId(2));
    // No answer is queued for the question, and the deletion is expected to go ahead, so the
    // recorder's default counts as consent.
    form.DelBtnClick();
    EXPECT_EQ(Count("PP_EXT_LETTER"), 1);
    EXPECT_EQ(Count("PP_EXT_LETTEREx"), 1);
    EXPECT_EQ(Count("PP_EXT_LETTEREx", "ID = 2"), 0);
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    EXPECT_EQ(LogLines(), QStringList{"6|张三|删除历史数据 数据库编号:2 单号:SF2"});
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "确定要删除?");

    form.DelBtnClick();
    EXPECT_FALSE(form.List().HasRows());
    EXPECT_EQ(Count("PP_EXT_LETTEREx"), 0);
}

// The companion row cannot go: the record stays with it, the user is told, nothing is logged.
TEST_F(FrmViewExtLetter2Test, ARecordAndItsCompanionRowStandOrFallTogether) {
    Add(1, "SF1");
    // Only the companion table refuses. Whichever of the two rows is deleted first, the waybill
    // can survive only if both deletions share one transaction that is rolled back.
    FailOn("PP_EXT_LETTEREx", "delete");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    form.DelBtnClick();
    EXPECT_EQ(Count("PP_EXT_LETTER"), 1);
    EXPECT_EQ(Count("PP_EXT_LETTEREx"), 1);
    EXPECT_EQ(Ids(form), QList<qint64>{1});
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("删除失败"));
    EXPECT_TRUE(LogLines().isEmpty());
}

// One way of leaving the range dialog, with what must be in the table and in the log afterwards.
// Every case starts from ids 1 to 4, so `left` lists the survivors among those.
struct RangeCase {
    const char* name;
    int close;  // 0 "确定", 1 Escape, 2 window button
    bool all;
    int from, to;
    QList<qint64> left;
    QStringList log;
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class FrmViewExtLetter2Range : public FrmViewExtLetter2Test, public ::testing::WithParamInterface<RangeCase> {};

// Ids 2 to 3 are removed with both ends included, leaving 1 and 4. The range 0 to 0 matches
// nothing but was confirmed, so it is still logged. The cancelled cases fill in a range or tick
// "all" first, so the settings alone must not delete anything.
TEST_P(FrmViewExtLetter2Range, OnlyAConfirmedRangeDeletes) {
    const RangeCase c = GetParam();
    for (qint64 id = 1; id <= 4; ++id) Add(id, QStringLiteral("SF%1").arg(id));
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    boxes.Recorder().QueueDialog([&c](QDialog& d) {
        auto& f = dynamic_cast<TAutoDel_Frm&>(d);
        f.XCheckBox1->setChecked(c.all);
        f.IntEdit1->SetValue(c.from);
        f.IntEdit2->SetValue(c.to);
        if (c.close == 0)
            f.XButton1->click();
        else if (c.close == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.reject();
    });
    form.PNGButton7Click();
    QList<qint64> left;
    // The survivors are read from the table itself and then compared with the list's count, so
    // neither a stale list nor a deletion that only touched the display can pass.
    auto q = NewFireBirdQuery();
    ASSERT_TRUE(OpenSqlText(q.get(), "select ID from PP_EXT_LETTER order by ID"));
    for (q->First(); !q->Eof(); q->Next()) left << q->Field(0).AsInt64();
    FreeFireBirdQuery(q);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Count("PP_EXT_LETTEREx"), c.left.size());
    EXPECT_EQ(LogLines(), c.log);
    EXPECT_EQ(form.List().RecordCount(), c.left.size());
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "批量删除");
}

// The log keeps its messages trimmed.
INSTANTIATE_TEST_SUITE_P(
    Closing, FrmViewExtLetter2Range,
    ::testing::Values(RangeCase{"Range", 0, false, 2, 3, {1, 4}, {"6|张三|批量删除历史数据 数据库编号 从:2 到3"}},
                      RangeCase{
                          "ZeroToZero", 0, false, 0, 0, {1, 2, 3, 4}, {"6|张三|批量删除历史数据 数据库编号 从:0 到0"}},
                      RangeCase{"All", 0, true, 0, 0, {}, {"6|张三|批量删除全部历史数据"}},
                      RangeCase{"AllEscape", 1, true, 0, 0, {1, 2, 3, 4}, {}},
                      RangeCase{"RangeWindowButton", 2, false, 1, 4, {1, 2, 3, 4}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmViewExtLetter2Test, AnOperatorMayNeitherDeleteNorExport) {
    Add(1, "SF1");
    // The change is made after SetUp has stored the old value, and TearDown puts that back. Only
    // three boxes may appear for the three buttons, so the refusal has to come before any
    // confirmation or range dialog.
    IsAdminUser = false;
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    form.DelBtnClick();
    form.PNGButton7Click();
    form.XButton4Click();
    ASSERT_EQ(boxes.Requests().size(), 3u);
    for (const auto& request : boxes.Requests()) {
        EXPECT_EQ(request.Text, "需要管理员权限");
        EXPECT_EQ(request.Caption, "无法操作");
    }
    EXPECT_EQ(Count("PP_EXT_LETTER"), 1);
}

TEST_F(FrmViewExtLetter2Test, CopyingLeavesTheOperatorOut) {
    Add(1, "SF1", {}, "寄甲", "收乙");
    TScopedRecordingMessageBoxes boxes;
    TFrmViewExt_Letter2 form;
    form.N1Click();
    // Each column is copied as "caption [value]" on its own line. The text must begin with the
    // record's id, so nothing, the operator included, may come before it.
    const QString text = QApplication::clipboard()->text();
    EXPECT_FALSE(text.contains("操作员")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("编号 [1]\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("快递单号 [SF1]\r\n"));
    EXPECT_TRUE(text.contains("寄件人名称 [寄甲]\r\n"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.endsWith("已复制到剪贴板"));
}
