/*
 * Pins the tables that give property names their captions and help texts and mark some names as
 * hidden, together with the look-ups over them. Rows are kept in capitals, with key and text
 * joined by an equals sign, and names are matched without regard to case. A name with no caption
 * comes back as it is, one with no help text gives an empty string, and the hidden names exist
 * both as a general list and as class and property pairs.
 */
#include "elements/text/PropertyCaptions.h"

#include <gtest/gtest.h>

namespace {

std::string Std(const QString& s) { return s.toStdString(); }

TEST(PropertyCaptions, ListsHoldEveryRowUpperCased) {
    InitCaptionLists();
    InitCaptionLists();  // a second call builds nothing again
    // Duplicate rows stay: ShowDateTimeLabel in the captions, DbSaveAsDate in the
    // hidden names.
    EXPECT_EQ(PropCaptionList().size(), 135);
    EXPECT_EQ(PropHelpList().size(), 24);
    EXPECT_EQ(HiddenPropList().size(), 37);
    EXPECT_EQ(ClassHiddenPropList(), QStringList{"TKIVOCNMONEYEDIT=ASADDRPASER"});
    EXPECT_EQ(Std(PropCaptionList().first()), "BOLEFT=左边框");
    EXPECT_EQ(Std(PropCaptionList().last()), "QRTEXT=二维码内容");
    // Counts the repeated rows explicitly, since dropping one would also shift the sizes checked
    // above.
    EXPECT_EQ(PropCaptionList().count("SHOWDATETIMELABEL=显示年月日文字"), 2);
    EXPECT_EQ(HiddenPropList().count("DBSAVEASDATE"), 2);
    EXPECT_EQ(Std(PropHelpList().last()), "AUTOWRAPBLEPRINTYOFFSET=上下整体偏移， 向上填入负数，向下正数,单位:像素");
}

TEST(PropertyCaptions, CaptionsIgnoreCaseAndFallBackToTheName) {
    struct Case {
        const char* name;
        const char* caption;
    };
    // Several names may share a caption, as Left and ALeft do. A caption may itself contain
    // commas, colons and quotes, which must come through whole.
    const Case cases[] = {
        {"IsK", "显示千"},
        {"isk", "显示千"},
        {"LEFT", "左"},
        {"aleft", "左"},
        {"ReadOnly", "只读"},
        {"DbStoreFlag", "存储到数据库的编号，不能重复,-1或0表示不存储"},
        {"ForceShowEndText", "在文字后加“整”"},
        {"SmartForceShowEndText", "有分时,不显示\"整\""},
        {"BoPrintZero2", "为“零”时打印"},
        {"ShowKFlag", "显示千位标志:88,888.00"},
        {"MaxCharLen", "最大输入长度(0为不限)"},
        {"QRText", "二维码内容"},
        // Not captioned: the programming name, unchanged.
        {"FontName", "FontName"},
        {"NoSuchProp", "NoSuchProp"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Std(TranslatePropName(QString::fromUtf8(c.name))), c.caption) << c.name;
}

TEST(PropertyCaptions, HelpTextsAreStoredInCapitals) {
    // The whole row is in capitals, not just its key, so Latin words inside the text, such as
    // EXCEL, are too.
    EXPECT_EQ(Std(PropertyHelpText("ReadOnly")), "设置此项，数据只能从字典表、外部的EXCEL文件获得");
    EXPECT_EQ(Std(PropertyHelpText("quietzone")), "范围:0..100");
    EXPECT_EQ(Std(PropertyHelpText("SubIndex")), "-1表示分  -2表示角 0表示元 1表示10元...");
    // Left does have a caption; captions and help texts are looked up independently.
    EXPECT_TRUE(PropertyHelpText("Left").isEmpty());
    EXPECT_TRUE(PropertyHelpText("").isEmpty());
}

// A property known only to the older vocabulary keeps its caption and help text.
TEST(PropertyCaptions, RowsOfTheOlderVocabularyStay) {
    // An unknown name would come back unchanged, so a result that differs from the name proves
    // that a caption row exists.
    EXPECT_NE(TranslatePropName("BoReadFromRegName"), "BoReadFromRegName");
    EXPECT_EQ(Std(PropertyHelpText("BoReadFromRegName")), "不能绑定字典表、EXCEL");
    // Its place: right after BoMoneyStyle1.
    const QStringList& rows = PropCaptionList();
    const auto at = rows.indexOf("BOMONEYSTYLE1=使用金额转大写风格1");
    // Without this stop a missing row would give -1, and the next line would inspect row 0 instead
    // of the neighbour.
    ASSERT_GE(at, 0);
    EXPECT_TRUE(rows.at(at + 1).startsWith("BOREADFROMREGNAME=")) << Std(rows.at(at + 1));
}

TEST(PropertyCaptions, HiddenNamesAndClassExceptions) {
    for (const char* name : {"FontName", "fontname", "DbStoreFlag", "BakcGroundColor", "lineType", "AsAddrPaser"})
        EXPECT_TRUE(IsListedPropName(name)) << name;
    // Font is only the beginning of the listed FontName and does not count: names are matched
    // whole.
    for (const char* name : {"Left", "ReadOnly", "", "Font"}) EXPECT_FALSE(IsListedPropName(name)) << name;

    EXPECT_TRUE(IsClassPropListed("TKivoCnMoneyEdit", "AsAddrPaser"));
    // Spaces around the property name are ignored, as is the case of both names.
    EXPECT_TRUE(IsClassPropListed("tkivocnmoneyedit", " asaddrpaser "));
    EXPECT_FALSE(IsClassPropListed("TKivoCnMoneyEdit", "Left"));
    EXPECT_FALSE(IsClassPropListed("TKivoCnMoneyEdit", ""));
    // The general list does contain AsAddrPaser, but this look-up answers from the class pairs
    // alone.
    EXPECT_FALSE(IsClassPropListed("TKivoCurrencyLabel", "AsAddrPaser"));
    EXPECT_FALSE(IsClassPropListed("TKivoCurrencyLabel", ""));
}

}  // namespace
