// The advanced filter dialog of the data grids.
#include "../OrvoTestData.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/lookup/DbSearchFrm.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QTimer>
#include <cstring>

using orvo_test::Column;
using orvo_test::MakeDataSet;

namespace {

// UTC keeps the machine's daylight-saving rules out of the day comparisons below.
QDateTime At(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC); }

// Puts the dialog on a dataset of three records. Tests fill the dialog's rows through Set, call
// BuildFilter or ApplyToDataSet, and then look at the conditions or the records left in the
// dataset.
struct SearchFixture : ::testing::Test {
    void SetUp() override {
        // The dates cover midnight, the last minute of the same day and the next midnight, which
        // separates comparing by day from comparing by exact time. The last BIG value does not fit
        // into 32 bits.
        ds = MakeDataSet({{"NAME", ftWideString, 20},
                          {"CODE", ftString, 10},
                          {"QTY", ftInteger},
                          {"PRICE", ftCurrency},
                          {"AT", ftDateTime},
                          {"BIG", ftLargeint},
                          {"PIC", ftBlob}},
                         {{"张三", "A1", 1, 1.5, At(2015, 9, 3), 1},
                          {"李四", "B2", 2, 2.5, At(2015, 9, 3, 23, 59), 2},
                          {"王五", "C3", 3, 3.5, At(2015, 9, 4), 9000000000LL}});
        // Captions and FieldNames belong together by position, so both must keep the same order
        // and length.
        form.Captions = {"名称", "编码", "数量", "价格", "日期", "大号", "图片"};
        form.FieldNames = {"NAME", "CODE", "QTY", "PRICE", "AT", "BIG", "PIC"};
        form.SetDataSet(ds.get());
        form.LoadFieldLists();
    }
    // Chooses a field, operator item and value text in a row (0-based).
    void Set(int row, const QString& caption, int op, const QString& value = QString()) {
        TXComboBox* fields[] = {form.FC1, form.FC2, form.FC3};
        TXComboBox* ops[] = {form.VS1, form.VS2, form.VS3};
        TXEdit* values[] = {form.VC1, form.VC2, form.VC3};
        // The position in Captions serves as the item index. An unknown caption gives -1 and
        // leaves the row without a field.
        fields[row]->setCurrentIndex(static_cast<int>(form.Captions.indexOf(caption)));
        ops[row]->setCurrentIndex(op);
        // With the default argument this empties the edit, so text from an earlier case does not
        // linger in the row.
        values[row]->setText(value);
    }
    const std::vector<TFilterCondition>& Conditions() { return ds->FilterConditions(); }

    // Declared before the form, so it is destroyed after it; the form is handed only a plain
    // pointer.
    std::unique_ptr<TOrvoDataSet> ds;
    TDbSearchFrm form;
};

}  // namespace

TEST_F(SearchFixture, FormLayoutAndDatePickers) {
    EXPECT_EQ(form.windowTitle(), "高级过滤");
    EXPECT_EQ(form.size(), QSize(619, 194));
    ASSERT_EQ(form.VS2->count(), 7);
    EXPECT_EQ(form.VS2->itemText(6), "部分包含(Like)");
    EXPECT_EQ(form.VL1->currentText(), "并且(And)");
    EXPECT_EQ(form.VL2->itemText(1), "或者(Or)");
    EXPECT_EQ(form.FC3->count(), 7);
    EXPECT_EQ(form.FC3->currentIndex(), -1);
    EXPECT_EQ(form.XBitBtn1->Caption(), "重置查询");
    EXPECT_EQ(form.BtnSave->Caption(), "查询");
    EXPECT_EQ(form.BtnClose->Caption(), "退出");
    // Picker and edit share one place, so exactly one of them should be showing at a time.
    EXPECT_EQ(form.DC2->geometry(), form.VC2->geometry());
    EXPECT_TRUE(form.DC2->ISNow());

    form.show();
    EXPECT_TRUE(form.DC2->isHidden());
    Set(1, "日期", 2);
    EXPECT_TRUE(form.VC2->isHidden()) << "a date-time field shows the picker instead of the edit";
    EXPECT_FALSE(form.DC2->isHidden());
    Set(1, "名称", 2);
    EXPECT_FALSE(form.VC2->isHidden());
    EXPECT_TRUE(form.DC2->isHidden());

    // Moved away from the defaults first, so that the reset has something to undo.
    form.VL2->setCurrentIndex(1);
    form.VC2->setText("留着");
    form.XBitBtn1Click();
    EXPECT_EQ(form.FC2->currentIndex(), -1);
    EXPECT_EQ(form.VS2->currentIndex(), 0);
    EXPECT_EQ(form.VL2->currentIndex(), 0);
    EXPECT_EQ(form.VC2->text(), "留着") << "values stay";

    EXPECT_EQ(TDbSearchFrm::FilterOperatorText(*form.VS1), ">");
    const QStringList ops = {">", ">=", "=", "<>", "<", "<=", "<="};
    for (int i = 0; i < 7; ++i) {
        form.VS1->setCurrentIndex(i);
        EXPECT_EQ(TDbSearchFrm::FilterOperatorText(*form.VS1), ops[i]);
    }
    EXPECT_EQ(form.FieldTypeOf("价格"), ftCurrency);
    // A caption that is not in the list gives 0 instead of failing.
    EXPECT_EQ(form.FieldTypeOf("无此列"), 0);
}

TEST_F(SearchFixture, RowsBuildConditionsByFieldType) {
    // Row 1 and the later rows differ for wide text (nothing later) and dates (a float
    // day number later); BIGINT and blob fields give nothing anywhere.
    struct Case {
        QString caption;
        int op;
        QString value;
        quint8 firstRow;  // condition type in row 1; 0: no condition
        quint8 laterRows;
    };
    const Case cases[] = {{"名称", 6, "张", 24, 0}, {"编码", 0, "B", 24, 24}, {"数量", 1, " 2 ", 3, 3},
                          {"价格", 0, "2,5", 6, 6}, {"日期", 2, "", 11, 6},   {"大号", 2, "9000000000", 0, 0},
                          {"图片", 2, "x", 0, 0}};
    // Runs each case in all three rows, because the first row builds its conditions differently
    // from the other two.
    for (int row : {0, 1, 2}) {
        for (const Case& c : cases) {
            // The reset leaves old texts in the edits. Rows without a chosen field must add
            // nothing despite them, which the size check below confirms.
            form.XBitBtn1Click();
            Set(row, c.caption, c.op, c.value);
            // True means that nothing failed to convert; it is returned even when the field type
            // yields no condition at all.
            ASSERT_TRUE(form.BuildFilter()) << row << " " << c.caption.toStdString();
            const quint8 type = row == 0 ? c.firstRow : c.laterRows;
            if (type == 0) {
                EXPECT_TRUE(Conditions().empty()) << row << " " << c.caption.toStdString();
                continue;
            }
            ASSERT_EQ(Conditions().size(), 1u) << row << " " << c.caption.toStdString();
            EXPECT_EQ(Conditions()[0].FieldType, type) << row << " " << c.caption.toStdString();
            EXPECT_FALSE(Conditions()[0].OrFlag);
        }
    }
    // The condition holds its number as eight raw bytes, so they are copied into a double instead
    // of being read through a cast pointer.
    auto storedDouble = [&] {
        double stored = 0;
        EXPECT_EQ(Conditions()[0].Value.size(), 8);
        std::memcpy(&stored, Conditions()[0].Value.constData(), 8);
        return stored;
    };
    form.XBitBtn1Click();
    Set(1, "价格", 0, "2,5");
    ASSERT_TRUE(form.BuildFilter());
    EXPECT_EQ(storedDouble(), 2.5) << "a comma reads as the decimal point";
    // The same row changes from price to date, and the new build replaces the earlier condition.
    Set(1, "日期", 2);
    form.DC2->setDateTime(At(2015, 9, 3, 15, 0));
    ASSERT_TRUE(form.BuildFilter());
    // Days count from 1899-12-30, so 2015-09-03 is 42250; keeping 15:00 would have given
    // 42250.625.
    EXPECT_EQ(storedDouble(), 42250.0) << "the picker's day number, time cut off";
}

TEST_F(SearchFixture, FiltersJoinRowsAndCompareDates) {
    auto apply = [&] {
        // Set by hand in place of a click on one of the dialog's buttons.
        form.Applied = true;
        form.ApplyToDataSet();
        return Column(*ds, 0);
    };
    // Row 1 compares days: "=" takes the whole day, ">" the days after it. The later
    // rows compare the date-time number with the day number.
    struct DateCase {
        int row;
        int op;
        QStringList names;
    };
    // In a later row the picked day is 42250.0. "=" then finds only the midnight record, ">" also
    // takes 23:59 of the same day, and "<=" leaves that one out. In the first row 23:59 still
    // belongs to the day.
    const DateCase dates[] = {
        {0, 2, {"张三", "李四"}}, {0, 0, {"王五"}}, {1, 2, {"张三"}}, {1, 0, {"李四", "王五"}}, {2, 5, {"张三"}}};
    for (const DateCase& c : dates) {
        form.XBitBtn1Click();
        Set(c.row, "日期", c.op);
        TXDateTimePicker* pickers[] = {form.DC1, form.DC2, form.DC3};
        // 15:00 lies between the records' times, so a picker time that was not cut off would
        // change the results.
        pickers[c.row]->setDateTime(At(2015, 9, 3, 15, 0));
        EXPECT_EQ(apply(), c.names) << c.row << " " << c.op;
    }
    // Row 2 joined by Or, row 3 by And: the Or rows decide once one is set.
    form.XBitBtn1Click();
    Set(0, "数量", 0, "2");  // QTY > 2: 王五
    Set(1, "编码", 6, "A");  // contains A: 张三
    form.VL1->setCurrentIndex(1);
    // 张三 has quantity 1 and passes through the Or row alone, while 王五 meets only the first row and
    // is left out.
    EXPECT_EQ(apply(), QStringList({"张三"}));
    // The record with B has quantity 2, which is not above 2, so no record meets both rows.
    Set(1, "编码", 6, "B");
    form.VL1->setCurrentIndex(0);
    EXPECT_EQ(apply(), QStringList()) << "both And";

    // A value that does not convert: no conditions, no filter.
    const std::pair<const char*, const char*> bad[] = {{"价格", "abc"}, {"数量", "3000000000"}, {"数量", "1.5"}};
    for (const auto& [caption, value] : bad) {
        // The first two rows still hold valid conditions. One bad value in the third must discard
        // those too: "3000000000" exceeds the 32-bit range and "1.5" is no whole number.
        Set(2, caption, 0, value);
        EXPECT_FALSE(form.BuildFilter()) << caption << " " << value;
        EXPECT_TRUE(Conditions().empty());
        // All three records are back, so the filter from the step before is switched off and not
        // left standing.
        EXPECT_EQ(apply().size(), 3);
        EXPECT_FALSE(ds->Filtered());
    }

    TDbSearchFrm orphan;
    EXPECT_FALSE(orphan.BuildFilter()) << "no dataset";
}

TEST_F(SearchFixture, OnlyTheButtonsApply) {
    for (const char* button : {"BtnSave", "BtnClose"}) {
        form.Applied = false;
        // Queued before the dialog opens, because ExecModalDialog returns only once it is closed;
        // the click runs inside the dialog's event loop. The captured references stay valid for
        // that time.
        QTimer::singleShot(0, [&] { form.findChild<QPushButton*>(button)->click(); });
        ExecModalDialog(form);
        // BtnClose counts as applying too, although its caption reads as leaving.
        EXPECT_TRUE(form.Applied) << button;
    }
    for (const bool escape : {false, true}) {
        // Cleared in each round, since the button clicks above left it true.
        form.Applied = false;
        QTimer::singleShot(0, [&] {
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
        });
        ExecModalDialog(form);
        // Leaving by Escape or by closing the window must not set the flag, unlike leaving by
        // BtnClose.
        EXPECT_FALSE(form.Applied) << escape;
    }
}
