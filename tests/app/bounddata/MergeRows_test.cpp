// Merging bound rows of one order: the keys, the joined texts and separators, the
// empty-key rule, and the settings read from a template's Combine keys.
#include "app/bounddata/MergeRows.h"

#include "elements/xml/SettingsXml.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/encoding/Base64.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

// Columns: order number, recipient, item, count, note.
std::unique_ptr<TOrvoDataSet> Bound(const QList<QVariantList>& rows) {
    auto data = std::make_unique<TOrvoDataSet>();
    data->SetFieldDefs({{"ORDERNO", ftWideString, 20},
                        {"NAME", ftWideString, 20},
                        {"ITEM", ftWideString, 40},
                        {"QTY", ftInteger, 0},
                        {"NOTE", ftWideString, 40}});
    data->Open();
    for (const QVariantList& row : rows) data->AppendRow(row);
    return data;
}

QStringList Column(const TOrvoDataSet& data, const QString& field) {
    QStringList values;
    const int index = [&] {
        for (int i = 0; i < data.FieldCount(); ++i)
            if (data.Field(i).FieldName() == field) return i;
        return -1;
    }();
    for (int r = 0; r < data.VisibleRecordCount(); ++r) values << data.TextAt(r, index);
    return values;
}

TMergeSettings ByOrder(int useBoth = 0) {
    TMergeSettings s;
    s.KeyColumn1 = "ORDERNO";
    s.KeyColumn2 = "NAME";
    s.UseBothKeys = useBoth;
    s.Target = "ITEM";
    s.Joined[0] = "ITEM";
    s.Separator = {"+", "(", "/"};
    return s;
}

TEST(MergeRows, RowsOfOneOrderJoinTheirItems) {
    auto bound = Bound(
        {{"A1", "王", "茶", 1, ""}, {" a1 ", "王", "B", 2, ""}, {"B7", "李", "X", 1, ""}, {"A1", "张", "C", 3, ""}});
    const TMergeResult merged = MergeDuplicateRows(*bound, ByOrder());
    ASSERT_TRUE(merged.Data) << merged.Error.toStdString();
    EXPECT_EQ(Column(*merged.Data, "ORDERNO"), QStringList({"A1", "B7"}));
    EXPECT_EQ(Column(*merged.Data, "ITEM"), QStringList({"茶+B+C", "X"}));
    EXPECT_EQ(Column(*merged.Data, "QTY"), QStringList({"1", "1"}));  // the first row's own values stay
    EXPECT_EQ(bound->VisibleRecordCount(), 4);                        // the bound rows are left as they were

    // Both keys: the third A1 row has another recipient and stays a row of its own.
    const TMergeResult both = MergeDuplicateRows(*bound, ByOrder(1));
    ASSERT_TRUE(both.Data);
    EXPECT_EQ(Column(*both.Data, "ITEM"), QStringList({"茶+B", "X", "C"}));
}

TEST(MergeRows, JoinedColumnsAndSeparators) {
    auto bound = Bound({{"A", "王", "i1", 1, "n1"}, {"A", "王", "i2", 2, "n2"}});
    struct Case {
        std::array<QString, 4> joined;
        QString item;
    } cases[] = {
        {{"ITEM", "", "", ""}, "i1+i2"},
        {{"ITEM", "NOTE", "", ""}, "i1+i2+n2+"},
        {{"ITEM", "ITEM", "", ""}, "i1+i2"},  // the third column is the second: not joined twice
        {{"ITEM", "", "QTY", "NOTE"}, "i1+i2(2(/n2/"},
        {{"", "", "", "MISSING"}, "i1"},
    };
    for (const Case& c : cases) {
        TMergeSettings s = ByOrder();
        s.Joined = c.joined;
        const TMergeResult merged = MergeDuplicateRows(*bound, s);
        ASSERT_TRUE(merged.Data);
        EXPECT_EQ(Column(*merged.Data, "ITEM"), QStringList({c.item})) << c.joined[1].toStdString();
    }
}

TEST(MergeRows, EmptyKeyRowsJoinTheLastRowOnlyWhenAsked) {
    auto bound = Bound({{"A", "王", "i1", 1, ""}, {"B", "李", "j1", 1, ""}, {"", "别人", "j2", 1, ""}});
    TMergeSettings s = ByOrder();
    EXPECT_EQ(Column(*MergeDuplicateRows(*bound, s).Data, "ITEM"), QStringList({"i1", "j1", "j2"}));
    s.EmptyKeyJoinsLast = true;
    EXPECT_EQ(Column(*MergeDuplicateRows(*bound, s).Data, "ITEM"), QStringList({"i1", "j1+j2"}));
}

TEST(MergeRows, WhatIsMissingDecidesWhetherAnythingMerges) {
    auto bound = Bound({{"A", "王", "i1", 1, ""}, {"A", "王", "i2", 2, ""}});
    // No choice of keys: a plain copy, row for row.
    TMergeSettings plain = ByOrder(-1);
    EXPECT_EQ(Column(*MergeDuplicateRows(*bound, plain).Data, "ITEM"), QStringList({"i1", "i2"}));
    // A key column the data lacks: nothing is made, the bound data stays.
    TMergeSettings noKey = ByOrder(1);
    noKey.KeyColumn2 = "PHONE";
    const TMergeResult none = MergeDuplicateRows(*bound, noKey);
    EXPECT_FALSE(none.Data);
    EXPECT_TRUE(none.Error.isEmpty());
    // Without a target the later rows of an order are dropped.
    TMergeSettings noTarget = ByOrder();
    noTarget.Target.clear();
    EXPECT_EQ(Column(*MergeDuplicateRows(*bound, noTarget).Data, "ITEM"), QStringList({"i1"}));
    // A number column as target cannot take joined text: the merge fails, nothing made.
    TMergeSettings numberTarget = ByOrder();
    numberTarget.Target = "QTY";
    numberTarget.Joined[0] = "ITEM";
    const TMergeResult failed = MergeDuplicateRows(*bound, numberTarget);
    EXPECT_FALSE(failed.Data);
    EXPECT_FALSE(failed.Error.isEmpty());
}

TEST(MergeRows, SettingsComeFromTheCombineKeys) {
    QObject owner;
    QString xml = "<ROOT/>";
    const std::pair<const char*, QString> keys[] = {
        {"Combine_CB_1", "ORDERNO"},
        {"Combine_CB_2", "NAME"},
        {"Combine_CB_Use2", "1"},
        {"Combine_CB_Use3", "1"},
        {"Combine_CA_1", "ITEM"},
        {"Combine_CA_2", "ITEM"},
        {"Combine_CA_5", "NOTE"},
        {"Combine_sEdit_1", SafeBase64EncodeText("，")},
        {"Combine_sEdit_3", SafeBase64EncodeText(" | ")},
    };
    for (const auto& [key, value] : keys) xml = SetXmlSetting(xml, QString::fromLatin1(key), value, false, &owner);
    const TMergeSettings s = ReadMergeSettings(xml);
    EXPECT_EQ(s.KeyColumn1, "ORDERNO");
    EXPECT_EQ(s.KeyColumn2, "NAME");
    EXPECT_EQ(s.UseBothKeys, 1);
    EXPECT_TRUE(s.EmptyKeyJoinsLast);
    EXPECT_EQ(s.Target, "ITEM");
    EXPECT_EQ(s.Joined[0], "ITEM");
    EXPECT_EQ(s.Joined[3], "NOTE");
    EXPECT_EQ(s.Separator[0], "，");
    EXPECT_EQ(s.Separator[2], " | ");
    EXPECT_EQ(ReadMergeSettings("<ROOT/>").UseBothKeys, -1);
    EXPECT_EQ(ReadMergeSettings("not xml").UseBothKeys, -1);
}

}  // namespace
