// Opening a template: the page with its elements in two passes, the settings in the page,
// the open-template state and the controls, the data bindings, and the bad rows that give
// a message and leave the library usable.
#include "app/library/TemplateOpener.h"

#include "LibraryTestDb.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/text/SqlText.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

// The same ids appear in the page text, in the names of the settings keys for data bindings and in
// the registry lookups, so one constant ties the three together.
const QString kLabelId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

// Runs one opener against bare widgets instead of a main window. run_ holds plain pointers to the
// widget members, so these must live as long as the opener; TearDown destroys the opener first,
// while the widgets and the database still exist.
class TemplateOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("open"));
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        tabs_.addTab(new QWidget, "模板运行参数");
        run_.PageArea = &area_;
        run_.RunTabs = &tabs_;
        run_.RunSettingsTab = tabs_.widget(0);
        run_.OffsetX = &x_;
        run_.OffsetY = &y_;
        run_.PixelUnit = &pixels_;
        run_.MillimetreUnit = &millimetres_;
        run_.UnitLabelX = &unitX_;
        run_.UnitLabelY = &unitY_;
        // Both values are known starting points: a test can tell from them whether an opening
        // changed the unit or left it alone.
        pixels_.setChecked(true);
        unitX_.setText("before");
        opener_ = std::make_unique<TTemplateOpener>(run_);
    }
    void TearDown() override {
        opener_.reset();
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        CloseFireBirdDb();
    }
    void Open(const QString& innerId, const QString& title = QStringLiteral("中通")) {
        opener_->OpenTemplate(2, innerId, title);
    }
    QWidget* Element(const QString& id) const { return FindElementById(id); }

    QScrollArea area_;
    QTabWidget tabs_;
    QLineEdit x_, y_;
    QRadioButton pixels_, millimetres_;
    QLabel unitX_, unitY_;
    TTemplateRunControls run_;
    std::unique_ptr<TTemplateOpener> opener_;
};

// Follows one complete opening from the stored rows to the page fields, the opener's settings, the
// run controls and the bound element.
TEST_F(TemplateOpeningTest, BuildsThePageWithItsElementsAndSettings) {
    AddCategory(1, "R1", "RPNULL", "全部模板");
    // The dictionary row that the binding of the edit element refers to by its INNERID.
    ASSERT_TRUE(RunSqlCommitted("insert into PP_DictDetail (ID, INNERID, TITLE, DICTDATA) values (1, 'D1', 't', ?)",
                                {QStringLiteral("上海市浦东新区")}));
    // The pairs mix plain values with edge cases: a negative offset, a width that is no number, a
    // formula that is Base64 text inside the settings text, and a binding name with blanks around
    // it. The paper size and document type keys are left out, so their fallbacks show.
    const QString settings = SettingsXml({{"REALWIDTH", "100"},
                                          {"REALHEIGHT", "50"},
                                          {"PRINTLEFT", "3"},
                                          {"PRINTTOP", "-2"},
                                          {"REALTYPE", "1"},
                                          {"PrintXCount", "2"},
                                          {"PrintYWidth", "abc"},
                                          {"BoUserPrintSetting", "1"},
                                          {"ExprStr", SafeBase64EncodeText("1+2")},
                                          {"BoExprStr", "1"},
                                          {"KIVODataBind_" + kEditId + "DataBindType", "0"},
                                          {"KIVODataBind_" + kEditId + "DataBindName", " D1 "}});
    AddTemplate(5, "T5", "R1", "中通", PageXml(LabelNode(kLabelId, "收件人") + EditNode(kEditId, "")), settings);
    TScopedRecordingMessageBoxes boxes;
    Open("T5");
    EXPECT_TRUE(boxes.Requests().empty());

    TEditPanels* page = opener_->CurrentPage;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(opener_->PageList.Count(), 1);
    EXPECT_EQ(page->Title(), "中通");
    EXPECT_EQ(page->DBID(), "T5");
    EXPECT_TRUE(page->Loaded());
    ASSERT_NE(Element(kLabelId), nullptr);
    ASSERT_NE(Element(kEditId), nullptr);
    // Elements must be children of the design panel and not merely be registered under their id.
    EXPECT_EQ(Element(kLabelId)->parentWidget(), page->DesignPanel());

    EXPECT_EQ(page->RealWidth, 100);
    EXPECT_EQ(page->RealHeight, 50);
    EXPECT_EQ(page->PrintLeft, 3);
    EXPECT_EQ(page->PrintTop, -2);
    EXPECT_EQ(page->RealType, 1);
    // No key for it in the settings, so it keeps -1.
    EXPECT_EQ(page->DocType, -1);
    EXPECT_DOUBLE_EQ(page->PrintPaperWidth, 100);  // no paper keys: the real size
    EXPECT_DOUBLE_EQ(page->PrintPaperHeight, 50);
    EXPECT_EQ(page->PaperFeedLink()->text(), "打印走纸宽:[100.000000] 高:[50.000000]");
    EXPECT_EQ(page->PrintRangeLink()->text(), "模板打印范围宽:[100] 高:[50]");
    EXPECT_EQ(page->DefaultPrinterLink()->text(), "设置模板默认打印机");

    EXPECT_TRUE(opener_->Settings.UserPrintLayout);
    EXPECT_EQ(opener_->Settings.PrintXCount, 2);
    EXPECT_EQ(opener_->Settings.PrintYWidth, 10);  // no number: the default
    EXPECT_EQ(opener_->Settings.ExprText, "1+2");
    EXPECT_TRUE(opener_->Settings.FormulasOn);

    // REALTYPE 1 switches the run controls from the pixels checked in SetUp to millimetres, and
    // the unit label and the size text follow.
    EXPECT_TRUE(millimetres_.isChecked());
    EXPECT_EQ(x_.text(), "3");
    EXPECT_EQ(y_.text(), "-2");
    EXPECT_EQ(unitX_.text(), "毫米");
    EXPECT_EQ(opener_->DocInfo->text(), "模板真实宽度 100[毫米]   高度50[毫米]");
    // The opener has just written 3 and -2 into the offset edits; that must not count as a change
    // made by the user.
    EXPECT_FALSE(OffsetsEdited);
    // SetUp erased the section, so a single successful opening gives 1.
    EXPECT_EQ(GetConfigIni().ReadInteger("histroy", "T5", 0), 1);

    IKIVOElment* edit = queryFace<IKIVOElment>(Element(kEditId));
    IKIVODataBind* bind = queryFace<IKIVODataBind>(edit->GetDesign());
    ASSERT_NE(bind, nullptr);
    // Kind 0 takes the value from the dictionary row: the name \" D1 \" finds INNERID D1 despite
    // its blanks, and the row's text becomes both the bound value and the tooltip.
    EXPECT_EQ(bind->GetBindKind(), 0);
    EXPECT_EQ(bind->GetBindValue(), "上海市浦东新区");
    EXPECT_EQ(Element(kEditId)->toolTip(), "上海市浦东新区");
}

// Opening the same template twice must replace its page. The ids from the page text stay the same
// for lookups, while the Qt object names are given anew, so code must not keep an object name
// across openings.
TEST_F(TemplateOpeningTest, ReopeningGivesNewNamesAndTheSameIds) {
    // The paper width is written with a decimal comma, \"80,5\", and has to be read as 80.5.
    AddTemplate(5, "T5", "R1", "中通", PageXml(LabelNode(kLabelId, "收件人")),
                SettingsXml({{"REALTYPE", "0"}, {"PrintPaperWidth", "80,5"}}));
    Open("T5");
    ASSERT_NE(Element(kLabelId), nullptr);
    const QString first = Element(kLabelId)->objectName();
    EXPECT_EQ(unitX_.text(), "像素");
    EXPECT_TRUE(pixels_.isChecked());
    EXPECT_DOUBLE_EQ(opener_->CurrentPage->PrintPaperWidth, 80.5);
    Open("T5");
    // Still one page: the second opening did not add to the list, though it did add to the opening
    // count below.
    EXPECT_EQ(opener_->PageList.Count(), 1);
    ASSERT_NE(Element(kLabelId), nullptr);
    EXPECT_NE(Element(kLabelId)->objectName(), first);
    EXPECT_EQ(GetConfigIni().ReadInteger("histroy", "T5", 0), 2);
}

// Tells two cases apart: a settings row without any pairs, which is accepted silently, and no
// settings row at all, which gives a message but still leaves a page.
TEST_F(TemplateOpeningTest, MissingSettingsKeepTheCreationValuesAndUnitLabels) {
    AddTemplate(5, "T5", "R1", "中通", PageXml(LabelNode(kLabelId, "收件人")), SettingsXml({}));
    Open("T5");
    EXPECT_TRUE(pixels_.isChecked());
    EXPECT_EQ(unitX_.text(), "before");  // REALTYPE -1 leaves the unit labels
    EXPECT_EQ(opener_->CurrentPage->RealType, -1);

    // AddTemplateRow stores its text as given, so the page is encoded here by hand. It writes no
    // settings row, which is what this half of the test needs.
    AddTemplateRow(6, "T6", "R1", "no settings", SafeBase64EncodeText(PageXml(LabelNode(kLabelId, "x"))));
    TScopedRecordingMessageBoxes boxes;
    Open("T6");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "读取模版数据不完整!");
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    // The page was already built when the settings turned out to be absent, and it stays open.
    ASSERT_NE(opener_->CurrentPage, nullptr);
}

// One unusable page row. The name becomes part of the test's name, so it may hold only letters and
// digits.
struct BadRow {
    const char* name;
    QString rpData;
    int appId;
    QString message;  // the start of the one message shown
};

class BadTemplateRowTest : public TemplateOpeningTest, public ::testing::WithParamInterface<BadRow> {};

// A good template is opened before the bad one and again after it. This shows that a failed
// opening removes the earlier page, and that it leaves nothing behind that blocks the next
// opening.
TEST_P(BadTemplateRowTest, GivesAClearMessageAndNoPage) {
    const BadRow& row = GetParam();
    AddTemplate(5, "GOOD", "R1", "好的", PageXml(LabelNode(kLabelId, "收件人")), SettingsXml({}));
    AddTemplateRow(6, "BAD", "R1", "坏的", row.rpData, row.appId);
    // The bad template gets a valid settings row, so the page row is the sole cause of a message.
    // Without it a second message could follow, as in the test of the missing row below.
    AddSettingsRow(6, "BAD", SafeBase64EncodeText(SettingsXml({{"REALWIDTH", "7"}})));
    Open("GOOD");
    {
        TScopedRecordingMessageBoxes boxes;
        Open("BAD");
        ASSERT_EQ(boxes.Requests().size(), 1u);
        // Just the start is compared, since details may follow the fixed part of the text.
        EXPECT_TRUE(boxes.Requests()[0].Text.startsWith(row.message)) << boxes.Requests()[0].Text.toStdString();
        EXPECT_EQ(boxes.Requests()[0].Flags & MB_ICONERROR, MB_ICONERROR);
    }
    // The good page is gone too: after a failure no page is current, and the registry no longer
    // finds the old page's label.
    EXPECT_EQ(opener_->CurrentPage, nullptr);
    EXPECT_EQ(FindElementById(kLabelId), nullptr);
    // the next opening works as before
    TScopedRecordingMessageBoxes boxes;
    Open("GOOD");
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_NE(opener_->CurrentPage, nullptr);
    EXPECT_NE(FindElementById(kLabelId), nullptr);
}

// Must stay below kLabelId: constants of one file that are built at run time are set up from top
// to bottom, and this one reads the id.
const QString kGoodPage = PageXml(LabelNode(kLabelId, "收件人"));

// The rows fail at different stages: text that is no Base64, Base64 around XML that is cut off, a
// sound page with the program number 99 instead of 82, and a text one character over
// MaxTemplateTextLength. The long text uses a letter of the Base64 alphabet, so its characters
// alone are no reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadTemplateRowTest,
    ::testing::Values(
        BadRow{"Base64Garbage", "@@@@not base64!!!", 82, "打开模版失败!"},
        BadRow{"NotWellFormed", SafeBase64EncodeText("<Root><TEditPanels TYPE=\"CLASS\">"), 82, "打开模版失败!"},
        BadRow{"AnotherProgram", SafeBase64EncodeText(kGoodPage), 99, "读取模版数据失败,此模板不属于本程序!"},
        BadRow{"TooLarge", QString(MaxTemplateTextLength + 1, QLatin1Char('A')), 82, "打开模版失败!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two ways to end without a page: a template with no rows, which is reported, and a readable page
// node whose TYPE is not CLASS, which is passed over without a message.
TEST_F(TemplateOpeningTest, MissingRowOrNonClassPageGivesNoPage) {
    {
        TScopedRecordingMessageBoxes boxes;
        Open("NONE");
        ASSERT_EQ(boxes.Requests().size(), 2u);  // no page row, then no settings row
        EXPECT_EQ(boxes.Requests()[0].Text, "读取模版数据失败,模板不存在!");
        EXPECT_EQ(opener_->CurrentPage, nullptr);
    }
    // The XML is well formed and has its settings row, so the TYPE is the one thing that keeps the
    // page from being built.
    AddTemplate(7, "T7", "R1", "t", "<?xml version=\"1.0\"?><Root><TEditPanels TYPE=\"NUM\"/></Root>", SettingsXml({}));
    TScopedRecordingMessageBoxes boxes;
    Open("T7");
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(opener_->CurrentPage, nullptr);
}

TEST_F(TemplateOpeningTest, AnIdWithQuotesIsBoundNotSpliced) {
    // If this text were pasted into a statement, its quote would end the literal early and the
    // rest would run as SQL.
    const QString id = QStringLiteral("A'; delete from PP_Items; --");
    // The row is stored under SqlSafeValue(id) but opened by the raw id, so the opening succeeds
    // only if both lead to the same key.
    AddTemplate(8, SqlSafeValue(id), "R1", "t", kGoodPage, SettingsXml({}));
    TScopedRecordingMessageBoxes boxes;
    Open(id);
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_NE(opener_->CurrentPage, nullptr);
}

}  // namespace
