// The waybill and page number elements through the template XML: a page with both saves,
// loads and saves to the same text; values out of range load without trouble, each bad
// value leaving its default.
#include "NumberTestSupport.h"

#include "elements/kinds/numbers/PLetterSN.h"
#include "elements/kinds/numbers/PLetterSNDesigned.h"
#include "elements/kinds/numbers/PPaperSN.h"
#include "elements/kinds/numbers/PPaperSNDesigned.h"
#include "elements/reflection/Reflection.h"

using namespace number_test;

namespace {

const TElementFactory& Factory() {
    static const TElementFactory table = {
        {QStringLiteral("TKivoLetterSN"), [](QWidget* p) { return new TKivoLetterSN(p); }},
        {QStringLiteral("TKivoPaperSN"), [](QWidget* p) { return new TKivoPaperSN(p); }},
    };
    return table;
}

template <class T>
T* At(const std::vector<QWidget*>& elements, size_t i) {
    return i < elements.size() ? dynamic_cast<T*>(elements[i]) : nullptr;
}

template <class D>
D& Design(QWidget* element) {
    return *dynamic_cast<D*>(DesignOf(element));
}

struct NumbersTemplateXml : NumberPageFixture {
    Page pageProps;
    void SetUp() override {
        NumberPageFixture::SetUp();
        DesignerModeFlag = true;  // the designer's list is the one a page is saved from
    }
};

TEST_F(NumbersTemplateXml, PageOfNumbersSavesLoadsAndSavesTheSameText) {
    QString saved;
    {
        auto* letter = new TKivoLetterSN(&page);
        letter->setObjectName(QStringLiteral("KivoLetterSN1"));
        auto& l = Design<TPLetterSNDesigned>(letter);
        l.SetTextStyle(2);
        l.SetFontName(QStringLiteral("黑体"));
        l.SetFontSize(14);
        l.SetFontBold(true);
        l.SetLeft(30);
        l.SetTop(-4);
        l.SetWidth(180);
        l.SetHeight(24);
        l.SetFontExtStyle(2700);
        l.SetFontColor(clWindowText);
        ASSERT_TRUE(SetEnumProp(l, "AutoEmpty", "True"));
        ASSERT_TRUE(SetEnumProp(l, "BoAbc", "True"));
        l.SetDbStoreFlag(1105);

        auto* paper = new TKivoPaperSN(&page);
        paper->setObjectName(QStringLiteral("KivoPaperSN1"));
        auto& p = Design<TPPaperSNDesigned>(paper);
        paper->SetPaperIndex(0);
        paper->SetPaperCount(2);
        p.SetFontStrikeOut(true);
        p.SetFontExtStyle(900);
        ASSERT_TRUE(SetEnumProp(p, "BoPrintLabel", "False"));

        pageProps.title = QStringLiteral("快递单");
        saved = BuildTemplateXml(pageProps);
        delete letter;  // gone before the load: ids and names are unique among live elements
        delete paper;
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("<LetterSNType VALUE=\"LSTStd\" TYPE=\"ENUM\"/>")))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("<LableCaption VALUE=\"(1/2)页\" TYPE=\"CHAR\"/>")));

    Page loadedProps;
    const std::vector<QWidget*> elements = LoadPage(saved, loadedProps, &page, Factory());
    ASSERT_EQ(elements.size(), 2u);
    auto* letter = At<TKivoLetterSN>(elements, 0);
    auto* paper = At<TKivoPaperSN>(elements, 1);
    ASSERT_TRUE(letter && paper);
    auto& l = Design<TPLetterSNDesigned>(letter);
    EXPECT_EQ(letter->geometry(), QRect(30, -4, 180, 24));
    EXPECT_EQ(l.GetFontName(), QStringLiteral("黑体"));
    EXPECT_EQ(l.GetFontSize(), 14);
    EXPECT_TRUE(l.GetFontBold());
    EXPECT_EQ(l.GetFontExtStyle(), 2700);
    EXPECT_EQ(l.GetFontColor(), clWindowText);
    EXPECT_EQ(letter->TextStyle(), 2);
    EXPECT_TRUE(letter->AutoEmpty());
    EXPECT_TRUE(letter->BoAbc());
    EXPECT_EQ(l.GetDbStoreFlag(), 1105);
    EXPECT_EQ(letter->ControlName(), QStringLiteral("KivoLetterSN1"));
    EXPECT_EQ(paper->Caption(), QStringLiteral("(1/2)页"));
    EXPECT_FALSE(paper->PrintFlag());
    EXPECT_TRUE(Design<TPPaperSNDesigned>(paper).GetFontStrikeOut());
    EXPECT_EQ(loadedProps.title, QStringLiteral("快递单"));
    EXPECT_EQ(BuildTemplateXml(loadedProps).toStdString(), saved.toStdString());
}

TEST_F(NumbersTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    DayLog log(QDate(2023, 7, 15));
    const QString huge(100000, QLatin1Char('x'));
    const QString xml = QStringLiteral(
                            "<Root><TEditPanels TYPE=\"CLASS\">"
                            "<TKivoLetterSN TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontSize VALUE=\"501\" TYPE=\"NUM\"/>"
                            "<Top VALUE=\"40000\" TYPE=\"NUM\"/>"
                            "<Left VALUE=\"-7\" TYPE=\"NUM\"/>"
                            "<Height VALUE=\"-1\" TYPE=\"NUM\"/>"
                            "<FontExtStyle VALUE=\"-1\" TYPE=\"NUM\"/>"
                            "<ControlName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<AutoEmpty VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                            "<BoAbc VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "<LetterSNType VALUE=\"LSTFancy\" TYPE=\"ENUM\"/>"
                            "<DbStoreFlag VALUE=\"9\" TYPE=\"NUM\"/>"
                            "</TKivoLetterSN>"
                            "<TKivoPaperSN TYPE=\"CLASS\">"
                            "<Width VALUE=\"-50\" TYPE=\"NUM\"/>"
                            "<LableCaption VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<BoPrintLabel VALUE=\"Perhaps\" TYPE=\"ENUM\"/>"
                            "<TextStyle VALUE=\"3\" TYPE=\"NUM\"/>"
                            "</TKivoPaperSN></TEditPanels></Root>")
                            .arg(huge);
    std::vector<QWidget*> elements;
    ASSERT_NO_THROW(elements = LoadPage(xml, pageProps, &page, Factory()));
    ASSERT_EQ(elements.size(), 2u);
    auto* letter = At<TKivoLetterSN>(elements, 0);
    auto& l = Design<TPLetterSNDesigned>(letter);
    EXPECT_EQ(letter->GetID().size(), 32);
    EXPECT_EQ(l.GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(l.GetFontSize(), 9);
    EXPECT_EQ(letter->geometry(), QRect(-7, 0, 120, 30));
    EXPECT_EQ(l.GetFontExtStyle(), 0);
    EXPECT_TRUE(letter->ControlName().isEmpty());
    EXPECT_FALSE(letter->AutoEmpty());
    EXPECT_EQ(letter->LetterSNType(), LSTStd);
    EXPECT_TRUE(letter->BoAbc());
    EXPECT_EQ(l.GetDbStoreFlag(), 9);

    auto* paper = At<TKivoPaperSN>(elements, 1);
    EXPECT_EQ(paper->width(), 120);
    EXPECT_EQ(paper->Caption(), QStringLiteral("标签"));
    EXPECT_TRUE(paper->PrintFlag());
    EXPECT_EQ(paper->TextStyle(), 3);
    EXPECT_NE(paper->GetPrintData()->GetPrintItem(0), nullptr);

    for (const char* line :
         {"TKivoLetterSN 属性值无效，保留原值：ID=", "TKivoLetterSN 属性值无效，保留原值：FontSize=501",
          "TKivoLetterSN 属性值无效，保留原值：Top=40000", "TKivoLetterSN 属性值无效，保留原值：Height=-1",
          "TKivoPaperSN 属性值无效，保留原值：Width=-50", "TKivoPaperSN 属性值无效，保留原值：Caption="})
        EXPECT_EQ(log.LinesWith(QString::fromUtf8(line)).size(), 1) << line;
}

TEST_F(NumbersTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QString xml = ReadSeed("numbers_bad_values.xml");
    ASSERT_FALSE(xml.isEmpty());
    std::vector<QWidget*> elements;
    ASSERT_NO_THROW(elements = LoadPage(xml, pageProps, &page, Factory()));
    ASSERT_EQ(elements.size(), 3u);
    auto* letter = At<TKivoLetterSN>(elements, 0);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->LetterSNType(), LSTStd);
    EXPECT_EQ(letter->geometry(), QRect(5, 0, 120, 30));
    EXPECT_EQ(Design<TPLetterSNDesigned>(letter).GetDbStoreFlag(), 31);
    auto* paper = At<TKivoPaperSN>(elements, 1);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->Caption(), QStringLiteral("第\r\n<&>页"));
    EXPECT_TRUE(paper->PrintFlag());
    EXPECT_EQ(paper->GetID().size(), 32);  // an ID of 100 characters is refused
    auto* second = At<TKivoLetterSN>(elements, 2);
    ASSERT_NE(second, nullptr);
    // The ID the first one has is refused; the second keeps a new one of its own.
    EXPECT_EQ(letter->GetID(), QStringLiteral("ABCDEF0123456789ABCDEF0123456789"));
    EXPECT_NE(second->GetID(), letter->GetID());
    EXPECT_EQ(second->GetID().size(), 32);
    EXPECT_TRUE(second->ControlName().isEmpty());  // the first one has that name
}

}  // namespace
