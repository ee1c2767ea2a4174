// The designer's settings text: every fixed key in its order with its value and letter
// case, the merge options written in place, the paper size falling back to the physical
// size, the binding keys, and the base file it starts from.
#include "designer/settings/DesignSettingsXml.h"

#include "elements/xml/XmlDocument.h"
#include "foundation/encoding/Base64.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

// The root's children as (name, VALUE), in document order.
Entries EntriesOf(const QString& xml) {
    Entries out;
    auto doc = TXmlDocument::Parse(xml);
    const TXmlNode* root = doc->DocumentElement();
    for (int i = 0; i < root->ChildCount(); ++i) {
        const TXmlNode* child = root->Child(i);
        if (child->IsElement()) out.emplace_back(child->Name(), child->Attribute(u"VALUE"));
    }
    return out;
}

QString ValueOf(const Entries& entries, const QString& name) {
    for (const auto& [n, v] : entries)
        if (n == name) return v;
    return QStringLiteral("<missing>");
}

TDesignSettingsValues SampleValues() {
    TDesignSettingsValues v;
    v.RealWidth = QStringLiteral("100");
    v.RealHeight = QStringLiteral("150");
    v.PrintLeft = QStringLiteral("-3");
    v.PrintTop = QStringLiteral("2");
    v.OffsetsInMm = true;
    v.Layout = {true, 2, 50, 3, 40};
    v.ExprText = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa=bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb*2;");
    v.ExprEnabled = true;
    for (std::size_t i = 0; i < v.MergeOptions.size(); ++i) v.MergeOptions[i] = QStringLiteral("opt%1").arg(i);
    v.MergeOptions[7] = SafeBase64EncodeText(QStringLiteral("，"));  // a separator, as the merge dialog writes it
    return v;
}

const QString kBase = QStringLiteral("<Root ver=\"1.0\"><KEEP VALUE=\"x\"/></Root>");

TEST(DesignSettingsXml, WritesTheFixedKeysInOrderWithTheirValues) {
    const TDesignSettingsValues v = SampleValues();
    const Entries expected = {
        {"KEEP", "x"},
        {"REALWIDTH", "100"},
        {"REALHEIGHT", "150"},
        {"PRINTLEFT", "-3"},
        {"PRINTTOP", "2"},
        {"DOCTYPE", "-1"},
        {"REALTYPE", "1"},
        {"BOUSERPRINTSETTING", "1"},
        {"PRINTXCOUNT", "2"},
        {"PRINTXWIDTH", "50"},
        {"PRINTYCOUNT", "3"},
        {"PRINTYWIDTH", "40"},
        {"EXPRSTR", SafeBase64EncodeText(v.ExprText)},
        {"BOEXPRSTR", "1"},
        {"EXPRVER", "1"},
        {"COMBINE_VER", "1.0"},
        {"COMBINE_CB_1", "OPT0"},
        {"COMBINE_CB_2", "OPT1"},
        {"COMBINE_CA_1", "OPT2"},
        {"COMBINE_CA_2", "OPT3"},
        {"COMBINE_CA_3", "OPT4"},
        {"COMBINE_CA_4", "OPT5"},
        {"COMBINE_CA_5", "OPT6"},
        {"COMBINE_SEDIT_1", v.MergeOptions[7]},
        {"COMBINE_SEDIT_2", "opt8"},
        {"COMBINE_SEDIT_3", "opt9"},
        {"COMBINE_CB_USE2", "OPT10"},
        {"COMBINE_CB_USE3", "OPT11"},
        {"PRINTPAPERWIDTH", "100"},
        {"PRINTPAPERHEIGHT", "150"},
    };
    const QString xml = BuildDesignSettingsXml(v, kBase);
    EXPECT_EQ(EntriesOf(xml), expected);
    // The formula keeps its lower-case letters through its Base64 form.
    EXPECT_EQ(SafeBase64DecodeText(ValueOf(EntriesOf(xml), "EXPRSTR")), v.ExprText);
    // An unchanged designer builds the same text twice, so closing asks nothing.
    EXPECT_EQ(BuildDesignSettingsXml(v, kBase), xml);
}

TEST(DesignSettingsXml, SwitchesAndPaperSizesFollowTheirOwnValues) {
    struct Case {
        bool mm, layout, formulas;
        double paperWidth, paperHeight;
        const char *realType, *layoutFlag, *exprFlag, *width, *height;
    };
    const Case cases[] = {
        {false, false, false, 0, 0, "0", "0", "0", "100", "150"},
        {true, true, true, 210.5, 0, "1", "1", "1", "210.5", "150"},
        {false, false, true, 0, 297.25, "0", "0", "1", "100", "297.25"},
        {true, false, false, 80, 60, "1", "0", "0", "80", "60"},
    };
    for (const Case& c : cases) {
        TDesignSettingsValues v = SampleValues();
        v.OffsetsInMm = c.mm;
        v.Layout.BoUserPrintSetting = c.layout;
        v.ExprEnabled = c.formulas;
        v.PrintPaperWidth = c.paperWidth;
        v.PrintPaperHeight = c.paperHeight;
        const Entries e = EntriesOf(BuildDesignSettingsXml(v, kBase));
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ValueOf(e, "REALTYPE"), c.realType);
        EXPECT_EQ(ValueOf(e, "BOUSERPRINTSETTING"), c.layoutFlag);
        EXPECT_EQ(ValueOf(e, "BOEXPRSTR"), c.exprFlag);
        EXPECT_EQ(ValueOf(e, "PRINTPAPERWIDTH"), c.width);
        EXPECT_EQ(ValueOf(e, "PRINTPAPERHEIGHT"), c.height);
    }
}

TEST(DesignSettingsXml, MergeKeysReplaceTheBaseOnesWhileTheOthersAreAppended) {
    // A base that already holds keys: the merge options are set in place, the other
    // keys appended after them (the earlier one is the one readers find).
    const QString base = QStringLiteral(
        "<Root><COMBINE_CB_1 VALUE=\"OLD\"/><REALWIDTH VALUE=\"7\"/><COMBINE_VER VALUE=\"0.9\"/></Root>");
    const Entries e = EntriesOf(BuildDesignSettingsXml(SampleValues(), base));
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[0], (std::pair<QString, QString>{"COMBINE_CB_1", "OPT0"}));
    EXPECT_EQ(e[1], (std::pair<QString, QString>{"REALWIDTH", "7"}));
    EXPECT_EQ(e[2], (std::pair<QString, QString>{"COMBINE_VER", "1.0"}));
    const auto count = [&](const char* name) {
        return std::count_if(e.begin(), e.end(), [&](const auto& p) { return p.first == QLatin1StringView(name); });
    };
    EXPECT_EQ(count("COMBINE_CB_1"), 1);
    EXPECT_EQ(count("COMBINE_VER"), 1);
    EXPECT_EQ(count("REALWIDTH"), 2);
    EXPECT_EQ(e.size(), 30u);  // the base's three and the 27 keys it did not hold
}

TEST(DesignSettingsXml, EachBoundElementAddsItsFourKeysAfterTheFixedOnes) {
    TDesignSettingsValues v = SampleValues();
    v.Bindings = {{"0123456789abcdef0123456789abcdef", 1, "cat-id", "", "field"},
                  {"FEDCBA9876543210FEDCBA9876543210", 2, "Orders.xls", "Sheet1", "name"}};
    const Entries e = EntriesOf(BuildDesignSettingsXml(v, kBase));
    ASSERT_EQ(e.size(), 30u + 8u);
    const Entries tail(e.end() - 8, e.end());
    const Entries expected = {
        {"KIVODATABIND_0123456789ABCDEF0123456789ABCDEFDATABINDTYPE", "1"},
        {"KIVODATABIND_0123456789ABCDEF0123456789ABCDEFDATABINDNAME", "CAT-ID"},
        {"KIVODATABIND_0123456789ABCDEF0123456789ABCDEFDATABINDTABLE", ""},
        {"KIVODATABIND_0123456789ABCDEF0123456789ABCDEFDATABINDHELPNAME", "FIELD"},
        {"KIVODATABIND_FEDCBA9876543210FEDCBA9876543210DATABINDTYPE", "2"},
        {"KIVODATABIND_FEDCBA9876543210FEDCBA9876543210DATABINDNAME", "ORDERS.XLS"},
        {"KIVODATABIND_FEDCBA9876543210FEDCBA9876543210DATABINDTABLE", "SHEET1"},
        {"KIVODATABIND_FEDCBA9876543210FEDCBA9876543210DATABINDHELPNAME", "NAME"},
    };
    EXPECT_EQ(tail, expected);
}

TEST(DesignSettingsXml, StartsFromKivoXmlOrTheBuiltInSkeleton) {
    const QString path = QDir(kivo_test::Home()).filePath(QStringLiteral("kivo.xml"));
    QFile::remove(path);
    // Without the file the settings still get a root to hold their keys.
    const QString fallback = BuildDesignSettingsXml(SampleValues());
    auto doc = TXmlDocument::Parse(fallback);
    EXPECT_EQ(doc->DocumentElement()->Name(), QStringLiteral("Root"));
    EXPECT_EQ(EntriesOf(fallback).size(), 29u);

    ASSERT_TRUE(kivo_test::WriteFileBytes(path, "<?xml version=\"1.0\"?><Base><FROMFILE VALUE=\"1\"/></Base>"));
    const Entries e = EntriesOf(BuildDesignSettingsXml(SampleValues()));
    QFile::remove(path);
    ASSERT_EQ(e.size(), 30u);
    EXPECT_EQ(e.front().first, QStringLiteral("FROMFILE"));

    // A base that is not XML cannot take keys: it comes back as it was.
    EXPECT_EQ(BuildDesignSettingsXml(SampleValues(), QStringLiteral("not xml")), QStringLiteral("not xml"));
}

}  // namespace
