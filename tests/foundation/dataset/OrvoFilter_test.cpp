// Filter conditions: operators, types, the And/Or combination, the filtered record
// counter and the pinyin search.
#include "../OrvoTestData.h"

#include <gtest/gtest.h>

using orvo_test::Column;
using orvo_test::MakeDataSet;

namespace {

// The values sit on edges. Row 1 lies one second before 3 September begins, row 2 at its first
// instant, row 3 in its last minute and row 4 at the first instant of the next day. The prices all
// end in .5, so reading them as integers shows how halves are rounded.
std::unique_ptr<TOrvoDataSet> Goods() {
    return MakeDataSet(
        {{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"PRICE", ftFloat}, {"DT", ftDateTime}, {"MONEY", ftCurrency}},
        {{1, "张三", 1.5, QDateTime(QDate(2015, 9, 2), QTime(23, 59, 59), Qt::UTC), 10.0},
         {2, "李四", 2.5, QDateTime(QDate(2015, 9, 3), QTime(0, 0), Qt::UTC), 20.0},
         {3, "张三丰", 3.5, QDateTime(QDate(2015, 9, 3), QTime(23, 59), Qt::UTC), 30.0},
         {4, "王五", 4.5, QDateTime(QDate(2015, 9, 4), QTime(0, 0), Qt::UTC), 40.0}});
}

// Takes column 0, so a dataset passed here must have ID as its first field.
QStringList Ids(TCustomOrvoMemoryData& ds) { return Column(ds, 0); }

// Switching the filter off and on again evaluates the records anew, which is needed when the
// conditions changed while the filter was already on.
void Apply(TCustomOrvoMemoryData& ds) {
    ds.SetFiltered(false);
    ds.SetFiltered(true);
}

}  // namespace

TEST(OrvoFilterConditions, OperatorCodesAndReplacement) {
    // The match is exact: a leading blank, a doubled sign or an empty text falls to 6, the code
    // shared by every text that is not an operator.
    const std::pair<const char*, int> codes[] = {{">", 0},  {">=", 1}, {"=", 2},  {"<", 3},  {"<=", 4},
                                                 {"<>", 5}, {"", 6},   {"!=", 6}, {" =", 6}, {"==", 6}};
    for (const auto& [op, code] : codes) EXPECT_EQ(FilterOperatorCode(op), code) << op;

    auto ds = Goods();
    // The texts "" and "like" are both unknown operators, one tried on an integer and one on a
    // string condition.
    AddFilterInteger(*ds, "ID", 1, false, "");
    AddFilterString(*ds, "NAME", "张", false, "like");
    EXPECT_TRUE(ds->FilterConditions().empty()) << "an unknown operator stores nothing";

    AddFilterInteger(*ds, "ID", 1, false, ">");
    AddFilterString(*ds, "NAME", "张", false, "=");
    // Set by hand so that the next call can be seen to leave it alone.
    ds->FilterConditions()[0].Matched = true;
    // A second condition on ID replaces the first, even though the value type changes from integer
    // to float. Type, operator, Or flag and size come from the new call, and the list stays at two
    // entries.
    AddFilterFloat(*ds, "ID", 2.0, true, "<");
    ASSERT_EQ(ds->FilterConditions().size(), 2u);
    const TFilterCondition& replaced = ds->FilterConditions()[0];
    EXPECT_EQ(replaced.FieldType, 6);
    EXPECT_EQ(replaced.Operator, 3);
    EXPECT_TRUE(replaced.OrFlag);
    EXPECT_EQ(replaced.Size, 8);
    EXPECT_TRUE(replaced.Matched) << "a replaced condition keeps its place and Matched";
    EXPECT_EQ(ds->FilterConditions()[1].Text, "张");
    // The size of a text counts UTF-16 bytes: one character makes 2, where UTF-8 would give 3.
    EXPECT_EQ(ds->FilterConditions()[1].Size, 2);
}

TEST(OrvoFilterConditions, NumberAndDateComparisons) {
    struct Case {
        const char* name;
        std::function<void(TCustomOrvoMemoryData&)> add;
        QStringList ids;
    };
    const QDateTime day3(QDate(2015, 9, 3), QTime(0, 0), Qt::UTC);
    // The date conditions cut both sides to the day. In "date > by days" the limit is 00:01 on 3
    // September; row 3 at 23:59 is later by the clock, yet only row 4 passes. The float conditions
    // keep the fraction: 42250.5 is noon, so row 2 at 42250.0 fails and row 3 at about 42250.999
    // passes.
    const Case cases[] = {
        {"int >", [](auto& d) { AddFilterInteger(d, "ID", 2, false, ">"); }, {"3", "4"}},
        {"int >=", [](auto& d) { AddFilterInteger(d, "ID", 2, false, ">="); }, {"2", "3", "4"}},
        {"int =", [](auto& d) { AddFilterInteger(d, "ID", 2, false, "="); }, {"2"}},
        {"int <", [](auto& d) { AddFilterInteger(d, "ID", 2, false, "<"); }, {"1"}},
        {"int <=", [](auto& d) { AddFilterInteger(d, "ID", 2, false, "<="); }, {"1", "2"}},
        {"int <>", [](auto& d) { AddFilterInteger(d, "ID", 2, false, "<>"); }, {"1", "3", "4"}},
        {"float", [](auto& d) { AddFilterFloat(d, "PRICE", 2.5, false, ">="); }, {"2", "3", "4"}},
        // The float field read as an integer rounds halves to even: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4, 4.5 -> 4.
        {"int on a float field", [](auto& d) { AddFilterInteger(d, "PRICE", 3, false, ">"); }, {"3", "4"}},
        {"int = on a float field", [](auto& d) { AddFilterInteger(d, "PRICE", 2, false, "="); }, {"1", "2"}},
        {"date =", [day3](auto& d) { AddFilterDateTime(d, "DT", day3, false, "="); }, {"2", "3"}},
        {"date = ignores the time given",
         [day3](auto& d) { AddFilterDateTime(d, "DT", day3.addSecs(3600 * 15), false, "="); },
         {"2", "3"}},
        {"date <>", [day3](auto& d) { AddFilterDateTime(d, "DT", day3, false, "<>"); }, {"1", "4"}},
        {"date > by days", [day3](auto& d) { AddFilterDateTime(d, "DT", day3.addSecs(60), false, ">"); }, {"4"}},
        {"date <= by days", [day3](auto& d) { AddFilterDateTime(d, "DT", day3, false, "<="); }, {"1", "2", "3"}},
        // A float on a date field compares the day number with its time fraction (42250 is 2015-09-03).
        {"float = on a date field", [](auto& d) { AddFilterFloat(d, "DT", 42250.0, false, "="); }, {"2"}},
        {"float >= on a date field", [](auto& d) { AddFilterFloat(d, "DT", 42250.5, false, ">="); }, {"3", "4"}},
    };
    for (const Case& c : cases) {
        // A fresh dataset per case keeps conditions and the filtered count of one case out of the
        // next.
        auto ds = Goods();
        c.add(*ds);
        ds->SetFiltered(true);
        EXPECT_EQ(Ids(*ds), c.ids) << c.name;
        EXPECT_EQ(ds->FilteredRecordCount(), c.ids.size()) << c.name;
    }

    // Currency conditions compare the exact four-place values.
    auto ds = Goods();
    // This condition is built by hand, so type, operator code, value bytes and size have to agree
    // with each other. Operator 2 is "=".
    TFilterCondition money;
    money.FieldName = "MONEY";
    money.FieldType = 7;
    money.Operator = 2;
    // Currency is held as a whole number of ten-thousandths: 20.0 x 10000 = 200000, the amount in
    // row 2.
    const qint64 units = 200000;
    // The eight bytes are copied in the machine's own byte order, and Size below must give the
    // same length.
    money.Value = QByteArray(reinterpret_cast<const char*>(&units), 8);
    money.Size = 8;
    ds->FilterConditions().push_back(money);
    ds->SetFiltered(true);
    EXPECT_EQ(Ids(*ds), QStringList({"2"}));
}

TEST(OrvoFilterConditions, StringConditionsMatchBySubstring) {
    auto ds = Goods();
    // The text occurs in rows 1 and 3, and exactly these are kept; with a real "<>" it would be
    // rows 2 and 4. The operator must still be a known one, or nothing would be stored.
    AddFilterString(*ds, "NAME", "张", false, "<>");  // the operator plays no part
    ds->SetFiltered(true);
    EXPECT_EQ(Ids(*ds), QStringList({"1", "3"}));

    ClearFilterConditions(*ds);
    // The text stands at the end of row 3's name, so a match need not begin at the first
    // character. Row 1 holds only its first character and is refused.
    AddFilterString(*ds, "NAME", "三丰", false, "=");
    Apply(*ds);
    EXPECT_EQ(Ids(*ds), QStringList({"3"}));

    ClearFilterConditions(*ds);
    AddFilterString(*ds, "ID", "4", false, "=");  // a string condition reads the field's text
    Apply(*ds);
    EXPECT_EQ(Ids(*ds), QStringList({"4"}));

    ClearFilterConditions(*ds);
    AddFilterString(*ds, "NAME", "", false, "=");
    Apply(*ds);
    EXPECT_EQ(ds->VisibleRecordCount(), 4) << "an empty text occurs everywhere";
}

TEST(OrvoFilterConditions, PinyinInitialsMatch) {
    REQUIRE_PINYIN();
    struct Case {
        const char* text;
        QStringList ids;
    };
    // The initials of row 3 are z, s, f. "sf" finds it from the second initial on, so initials are
    // searched as a substring too, and upper case counts as lower case. "zx" has a right first
    // letter only and finds nothing.
    const Case cases[] = {{"zs", {"1", "3"}}, {"ZS", {"1", "3"}}, {"zsf", {"3"}},
                          {"ls", {"2"}},      {"sf", {"3"}},      {"zx", {}}};
    for (const Case& c : cases) {
        auto ds = Goods();
        AddFilterString(*ds, "NAME", c.text, false, "=");
        ds->SetFiltered(true);
        EXPECT_EQ(Ids(*ds), c.ids) << c.text;
    }
}

TEST(OrvoFilterCombination, OrConditionsAloneDecideWhenPresent) {
    // Rows: ID, A, B, C. Two And conditions (A = 1, B = 1) and one Or condition (C = 1).
    auto ds = MakeDataSet({{"ID", ftInteger}, {"A", ftInteger}, {"B", ftInteger}, {"C", ftInteger}},
                          {{1, 1, 1, 1}, {2, 0, 1, 1}, {3, 1, 1, 0}, {4, 0, 0, 0}});
    AddFilterInteger(*ds, "A", 1, false, "=");
    AddFilterInteger(*ds, "B", 1, false, "=");
    AddFilterInteger(*ds, "C", 1, true, "=");
    ds->SetFiltered(true);
    // Row 2 fails an And condition but matches the Or one: accepted. Row 3 passes both And
    // conditions but fails the Or one: rejected.
    EXPECT_EQ(Ids(*ds), QStringList({"1", "2"}));

    // Removes the condition added last, the Or condition on C, and leaves A and B.
    ds->FilterConditions().pop_back();
    ds->Refilter();
    EXPECT_EQ(Ids(*ds), QStringList({"1", "3"})) << "And alone: every condition must match";

    // Two Or conditions: either one suffices.
    ClearFilterConditions(*ds);
    // Row 4 passes by its ID, rows 1 and 2 by C. Row 3 has neither and is the only one refused.
    AddFilterInteger(*ds, "ID", 4, true, "=");
    AddFilterInteger(*ds, "C", 1, true, "=");
    ds->Refilter();
    EXPECT_EQ(Ids(*ds), QStringList({"1", "2", "4"}));
}

TEST(OrvoFilterCombination, ConditionOnAMissingFieldKeepsItsLastResult) {
    auto ds = MakeDataSet({{"ID", ftInteger}}, {{1}, {2}});
    AddFilterInteger(*ds, "GONE", 1, false, "=");
    // No field has this name, so evaluating the condition has nothing to compare and does not
    // touch Matched. The value set by hand therefore decides for every record.
    ds->FilterConditions()[0].Matched = false;
    ds->SetFiltered(true);
    EXPECT_EQ(ds->VisibleRecordCount(), 0) << "its Matched False still rejects";
    ds->FilterConditions()[0].Matched = true;
    ds->Refilter();
    EXPECT_EQ(ds->VisibleRecordCount(), 2);
}

TEST(OrvoFilterCounter, CountsAcceptedRecordsOncePerAppliedFilter) {
    auto ds = Goods();
    AddFilterString(*ds, "NAME", "张", false, "=");
    // A stored condition alone counts nothing; the counter moves once the filter is applied.
    EXPECT_EQ(ds->FilteredRecordCount(), 0);
    ds->SetFiltered(true);
    EXPECT_EQ(ds->FilteredRecordCount(), 2);
    for (int i = 0; i < 5; ++i) {
        // Walks the filtered records five times and reads a field on each, to show that navigation
        // leaves the counter alone.
        for (ds->First(); !ds->Eof(); ds->Next()) ds->FieldByName("NAME").AsString();
    }
    ds->Refilter();
    ds->Refilter();
    EXPECT_EQ(ds->FilteredRecordCount(), 2) << "walking and re-applying does not inflate the count";
    EXPECT_EQ(ds->RecordCount(), 4) << "the table still holds every record";
    EXPECT_EQ(ds->VisibleRecordCount(), 2);

    // Appended records are judged while the filter is on: the first contains the searched
    // character and raises the count from 2 to 3, the second does not and stays hidden.
    ds->AppendRow({5, "张五", 0.0});
    ds->AppendRow({6, "赵六", 0.0});
    EXPECT_EQ(ds->FilteredRecordCount(), 3);
    EXPECT_EQ(Ids(*ds), QStringList({"1", "3", "5"}));

    ds->First();
    ds->Edit();
    // The first visible record is ID 1. Its new name lacks the searched character, so posting it
    // takes it out of the view and lowers the count from 3 to 2.
    ds->FieldByName("NAME").SetAsString("李三");
    ds->Post();
    EXPECT_EQ(ds->FilteredRecordCount(), 2) << "an edited record the filter now refuses leaves";
    EXPECT_EQ(Ids(*ds), QStringList({"3", "5"}));
    ds->Delete();
    EXPECT_EQ(ds->FilteredRecordCount(), 1);

    // Clearing the conditions sets the counter to 0 at once. Refilter then counts the whole table:
    // 4 records, plus 2 appended, minus 1 deleted, gives 5.
    ClearFilterConditions(*ds);
    EXPECT_EQ(ds->FilteredRecordCount(), 0);
    ds->Refilter();
    EXPECT_EQ(ds->FilteredRecordCount(), 5) << "no conditions accept every record";
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->FilteredRecordCount(), 0);

    // With the filter off nothing can be hidden, so 0 visible records shows that closing and
    // opening again emptied the table.
    ds->SetFiltered(false);
    EXPECT_EQ(ds->VisibleRecordCount(), 0);
}

TEST(OrvoFilterEvents, OnFilterRunsPerEvaluationWithThatRecordCurrent) {
    auto ds = Goods();
    QStringList seen;
    ds->OnFilter = [&seen](TCustomOrvoMemoryData& d) { seen << d.FieldByName("ID").AsString(); };
    AddFilterInteger(*ds, "ID", 2, false, ">");
    // Starts on the last record, so that the move to record 1 below is visible.
    ds->SetRecNo(4);
    ds->SetFiltered(true);
    // Each record is evaluated once and in table order, the refused ones included.
    EXPECT_EQ(seen, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(ds->RecNo(), 1) << "applying a filter goes to the first record";
    // Record 1 of the filtered view is the first accepted record, which has ID 3.
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 3);

    seen.clear();
    ds->SetFiltered(false);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(ds->VisibleRecordCount(), 4);
}
