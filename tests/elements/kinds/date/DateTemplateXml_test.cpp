// The date element through the template XML: a page of date elements, one following
// another, saves, loads and saves to the same text with the link restored; values out
// of range and links to nothing, to the element itself or round a cycle load without
// trouble, each bad value leaving its default.
#include "DateTestSupport.h"

#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/date/PDateEditDesigned.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/reflection/Reflection.h"

#include <QComboBox>

using namespace date_test;

namespace {

// Maps the class names found as tags in the XML to functions that create the element on a given
// parent. The label is there for the seed page that links a date element to one. The table is
// static, so the returned reference stays good after the call.
const TElementFactory& Factory() {
    static const TElementFactory table = {
        {QStringLiteral("TKIVODateEdit"), [](QWidget* p) { return new TKIVODateEdit(p); }},
        {QStringLiteral("TKIVOLabel"), [](QWidget* p) { return new TKIVOLabel(p); }},
    };
    return table;
}

// Null both for an index past the end and for an element of another kind, so one check on the
// result covers the two.
TKIVODateEdit* DateAt(const std::vector<QWidget*>& elements, size_t i) {
    return i < elements.size() ? dynamic_cast<TKIVODateEdit*>(elements[i]) : nullptr;
}

// Needs a date element that exists and has a design face of this type; the result of the cast is
// used without a check.
TPDateEditDesigned& Design(TPCustomDateEdit* d) { return *dynamic_cast<TPDateEditDesigned*>(d->DesignObject()); }

struct DateTemplateXml : DatePageFixture {
    Page pageProps;
    void SetUp() override {
        DatePageFixture::SetUp();
        // Set here, before a test creates or loads anything, so it is already in force when the
        // elements are made.
        DesignerModeFlag = true;  // the designer's list is the one a page is saved from
    }
};

// Saves two elements, deletes them, loads the text and saves again. The values checked one by one
// help to find a fault; the comparison of the two texts covers the remaining properties.
TEST_F(DateTemplateXml, PageOfDateElementsSavesLoadsAndSavesTheSameText) {
    // Declared outside the block because the text has to outlive the elements it was made from.
    QString saved;
    {
        auto* leader = new TKIVODateEdit(&page);
        leader->setObjectName(QStringLiteral("KIVODateEdit1"));
        TPDateEditDesigned& l = Design(leader);
        ASSERT_TRUE(SetEnumProp(l, "KIVODateStyle", "DSCNChar"));
        l.SetFontName(QStringLiteral("宋体"));
        l.SetFontSize(12);
        l.SetFontItalic(true);
        l.SetFontColor(clNavy);
        l.SetTextStyle(3);
        // A negative place is a valid value and has to come back as it is.
        l.SetALeft(-12);
        l.SetATop(300);
        l.SetAWidth(320);
        l.SetAHeight(40);
        l.SetFontExtStyle(900);
        ASSERT_TRUE(SetOrdProp(l, "OffSetMonth", -6));
        ASSERT_TRUE(SetEnumProp(l, "BoShortYear", "True"));
        ASSERT_TRUE(SetEnumProp(l, "BoPrintDay", "False"));
        ASSERT_TRUE(SetEnumProp(l, "ShowNowBtn", "False"));
        // Holds the characters with a meaning in XML, both kinds of quotes included, so the text
        // survives only if it is escaped on saving and restored on loading.
        ASSERT_TRUE(SetStrProp(l, "AppendYear", QStringLiteral("年<&\"'>")));
        l.SetDbStoreFlag(12);
        l.SetDbSaveAsDate(true);

        auto* follower = new TKIVODateEdit(&page);
        follower->setObjectName(QStringLiteral("KIVODateEdit2"));
        TPDateEditDesigned& f = Design(follower);
        ASSERT_TRUE(SetEnumProp(f, "KIVODateStyle", "DSENChar"));
        ASSERT_TRUE(SetEnumProp(f, "BoNow", "False"));
        // A conforming XML parser turns a raw line break inside an attribute into a space, so this
        // value shows that line breaks are written in escaped form.
        ASSERT_TRUE(SetStrProp(f, "AppendMonth", QStringLiteral("\r\n")));
        f.SetDateLinkId(leader->GetID());

        pageProps.title = QStringLiteral("日期页");
        saved = BuildTemplateXml(pageProps);
        delete follower;  // gone before the load: ids and names are unique among live elements
        delete leader;
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("<KIVODateStyle VALUE=\"DSCNChar\" TYPE=\"ENUM\"/>")))
        << saved.toStdString();
    // The follower is saved with DEOne because it has a link; the property is set nowhere in this
    // test.
    EXPECT_TRUE(saved.contains(QStringLiteral("<KIVODateEditLink VALUE=\"DEOne\" TYPE=\"ENUM\"/>")));

    // A separate page object, so the title checked below can have come from the text alone and not
    // from the page that was saved.
    Page loadedProps;
    const std::vector<QWidget*> elements = LoadPage(saved, loadedProps, &page, Factory());
    ASSERT_EQ(elements.size(), 2u);
    TKIVODateEdit* leader = DateAt(elements, 0);
    TKIVODateEdit* follower = DateAt(elements, 1);
    // The lines below use both pointers, so a null one has to end the test here.
    ASSERT_TRUE(leader && follower);
    EXPECT_EQ(leader->DateStyle(), DSCNChar);
    // Built from four separate properties: ALeft, ATop, AWidth and AHeight.
    EXPECT_EQ(leader->geometry(), QRect(-12, 300, 320, 40));
    EXPECT_EQ(Design(leader).GetFontExtStyle(), 900);
    EXPECT_EQ(Design(leader).GetFontColor(), clNavy);
    EXPECT_EQ(leader->OffSet(TDatePart::Month), -6);
    EXPECT_FALSE(leader->PrintPart(TDatePart::Day));
    EXPECT_TRUE(leader->NowButton()->isHidden());
    EXPECT_EQ(leader->AppendText(TDatePart::Year), QStringLiteral("年<&\"'>"));
    EXPECT_TRUE(Design(leader).DbSaveAsDate());
    EXPECT_EQ(follower->DateStyle(), DSENChar);
    EXPECT_EQ(follower->AppendText(TDatePart::Month), QStringLiteral("\r\n"));
    // The text holds just an ID. The link has to lead to the newly loaded leader, since the old
    // one is deleted.
    EXPECT_EQ(follower->Link(), leader);
    EXPECT_EQ(leader->Subscribers(), QStringList({follower->GetID()}));
    EXPECT_EQ(loadedProps.title, QStringLiteral("日期页"));
    // Converted to std::string so that gtest prints both texts readably when they differ.
    EXPECT_EQ(BuildTemplateXml(loadedProps).toStdString(), saved.toStdString());

    // Shows that the restored link works: the leader's new date reaches the follower, which writes
    // the month in its own style as Jul.
    leader->SetDate(QDate(2016, 7, 1));
    EXPECT_EQ(follower->PartText(TDatePart::Month), QStringLiteral("Jul"));
}

// Mixes bad and good values in one element to show that they are judged one by one: a refused
// value neither stops the load nor affects its neighbours.
TEST_F(DateTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    // Has to exist before the page is loaded, since the messages checked at the end are written
    // during the load.
    DayLog log(QDate(2023, 7, 13));
    // arg replaces each %1, so this one text fills the ID, the font name, the appended year text,
    // the control name and the link ID.
    const QString huge(100000, QLatin1Char('x'));
    const QString xml = QStringLiteral(
                            "<Root><TEditPanels TYPE=\"CLASS\"><TKIVODateEdit TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<TextStyle VALUE=\"2\" TYPE=\"NUM\"/>"
                            "<FontName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontSize VALUE=\"100000\" TYPE=\"NUM\"/>"
                            "<FontBold VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                            "<FontItalic VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "<ATop VALUE=\"99999\" TYPE=\"NUM\"/>"
                            "<ALeft VALUE=\"15\" TYPE=\"NUM\"/>"
                            "<AHeight VALUE=\"-30\" TYPE=\"NUM\"/>"
                            "<AWidth VALUE=\"abc\" TYPE=\"NUM\"/>"
                            "<FontExtStyle VALUE=\"3600\" TYPE=\"NUM\"/>"
                            "<OffSetYear VALUE=\"-40000\" TYPE=\"NUM\"/>"
                            "<OffSetDay VALUE=\"5\" TYPE=\"NUM\"/>"
                            "<BoNow VALUE=\"False\" TYPE=\"ENUM\"/>"
                            "<AppendYear VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<AppendDay VALUE=\"号\" TYPE=\"CHAR\"/>"
                            "<KIVODateStyle VALUE=\"DSNoSuchStyle\" TYPE=\"ENUM\"/>"
                            "<KIVODateEditLink VALUE=\"DEOne\" TYPE=\"ENUM\"/>"
                            "<ControlName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<DateLinkId VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<DbStoreFlag VALUE=\"7\" TYPE=\"NUM\"/>"
                            "<DbSaveAsDate VALUE=\"Perhaps\" TYPE=\"ENUM\"/>"
                            "</TKIVODateEdit>"
                            "<TKIVODateEdit TYPE=\"CLASS\">"
                            "<KIVODateStyle VALUE=\"7\" TYPE=\"NUM\"/>"
                            "<BoShortYear VALUE=\"1\" TYPE=\"NUM\"/>"
                            "</TKIVODateEdit></TEditPanels></Root>")
                            .arg(huge);
    std::vector<QWidget*> elements;
    ASSERT_NO_THROW(elements = LoadPage(xml, pageProps, &page, Factory()));
    ASSERT_EQ(elements.size(), 2u);
    TKIVODateEdit* d = DateAt(elements, 0);
    TPDateEditDesigned& design = Design(d);
    // Refused: the defaults of a new element stay.
    EXPECT_EQ(d->GetID().size(), 32);
    EXPECT_EQ(design.GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design.GetFontSize(), 9);
    EXPECT_FALSE(design.GetFontBold());
    // ALeft 15 is taken, while 99999 for the top, abc for the width and -30 for the height are
    // refused, which leaves 0, 284 and 30.
    EXPECT_EQ(d->geometry(), QRect(15, 0, 284, 30));
    // The value in the text was 3600, a full turn in tenths of a degree, and that is already out
    // of range.
    EXPECT_EQ(design.GetFontExtStyle(), 0);
    EXPECT_EQ(d->OffSet(TDatePart::Year), 0);
    EXPECT_TRUE(d->AppendText(TDatePart::Year).isEmpty());
    EXPECT_EQ(d->DateStyle(), DSCNNum);
    EXPECT_TRUE(d->ControlName().isEmpty());
    // The text says DEOne, but that alone makes no link; an ID that leads to a date element is
    // needed.
    EXPECT_EQ(d->Link(), nullptr);
    EXPECT_FALSE(design.DbSaveAsDate());
    // Applied.
    EXPECT_EQ(d->TextStyle(), 2);
    EXPECT_TRUE(design.GetFontItalic());
    EXPECT_EQ(d->OffSet(TDatePart::Day), 5);
    EXPECT_FALSE(d->BoNow());
    EXPECT_EQ(d->AppendText(TDatePart::Day), QStringLiteral("号"));
    EXPECT_EQ(design.GetDbStoreFlag(), 7);
    // The XML holds no date. The element took today when it was created, and BoNow set to False
    // afterwards does not take it back.
    EXPECT_EQ(d->Date(), QDate(2015, 9, 3));
    for (int i = 0; i < 3; ++i) EXPECT_NE(d->GetPrintData()->GetPrintItem(i), nullptr);
    // A style may come as a number, but 7 lies past the five styles and is refused. The number 1
    // for BoShortYear is a valid True.
    EXPECT_EQ(DateAt(elements, 1)->DateStyle(), DSCNNum);
    EXPECT_TRUE(DateAt(elements, 1)->BoShortYear());

    // The searched text runs on from the message straight into the property name, so a name
    // matches from its beginning, and a count of 1 also rules out a value reported twice.
    for (const char* name : {"ID=", "FontName=", "FontSize=100000", "ATop=99999", "AHeight=-30", "FontExtStyle=3600",
                             "OffSetYear=-40000", "AppendYear=", "ControlName="})
        EXPECT_EQ(
            log.LinesWith(QStringLiteral("TKIVODateEdit 属性值无效，保留原值：") + QString::fromLatin1(name)).size(), 1)
            << name;
    EXPECT_EQ(log.LinesWith(QStringLiteral("关联的日期输入控件不存在")).size(), 1);
    // Several refused values are 100,000 characters long; the limit shows that a message quotes
    // them shortened.
    for (const QString& line : log.LinesWith(QStringLiteral("TKIVODateEdit"))) EXPECT_LT(line.size(), 400);
}

TEST_F(DateTemplateXml, LinksOfTheSeedToNothingToItselfAndRoundACycleLoadHarmlessly) {
    const QString xml = ReadSeed("date_links.xml");
    ASSERT_FALSE(xml.isEmpty());
    const std::vector<QWidget*> elements = LoadPage(xml, pageProps, &page, Factory());
    // The elements are picked by their position in the seed, so its order and the indexes below
    // have to change together.
    ASSERT_EQ(elements.size(), 7u);
    TKIVODateEdit* leader = DateAt(elements, 0);
    TKIVODateEdit* follower = DateAt(elements, 1);
    TKIVODateEdit* self = DateAt(elements, 2);
    TKIVODateEdit* dangling = DateAt(elements, 3);
    TKIVODateEdit* cycleA = DateAt(elements, 4);
    TKIVODateEdit* cycleB = DateAt(elements, 5);
    auto* label = dynamic_cast<TKIVOLabel*>(elements[6]);
    ASSERT_TRUE(leader && follower && self && dangling && cycleA && cycleB && label);

    EXPECT_EQ(follower->Link(), leader);
    EXPECT_EQ(self->Link(), nullptr);
    // A refused link to itself must not leave the element's own ID on its list of followers
    // either.
    EXPECT_TRUE(self->Subscribers().isEmpty());
    EXPECT_EQ(dangling->Link(), nullptr);
    // A cycle is not refused on loading: both links stand, and it is the passing on of a change
    // that has to come to an end.
    EXPECT_EQ(cycleA->Link(), cycleB);
    EXPECT_EQ(cycleB->Link(), cycleA);
    // The element that names the label follows nothing.
    EXPECT_EQ(leader->Link(), nullptr);

    cycleA->SetDate(QDate(2025, 5, 5));
    EXPECT_EQ(cycleB->Date(), QDate(2025, 5, 5));
    leader->SetDate(QDate(2026, 6, 6));
    EXPECT_EQ(follower->Date(), QDate(2026, 6, 6));

    // What is saved again names only the links that hold.
    const QString again = BuildTemplateXml(pageProps);
    // The leader, the element that named itself and the one with the unknown ID are saved without
    // a link. The follower and the two elements of the cycle keep theirs, which accounts for the
    // six date elements.
    EXPECT_EQ(again.count(QStringLiteral("<DateLinkId VALUE=\"\" TYPE=\"CHAR\"/>")), 3) << again.toStdString();
}

TEST_F(DateTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QString xml = ReadSeed("date_bad_values.xml");
    ASSERT_FALSE(xml.isEmpty());
    std::vector<QWidget*> elements;
    // The vector is declared outside because the macro puts its statement in a block of its own.
    ASSERT_NO_THROW(elements = LoadPage(xml, pageProps, &page, Factory()));
    ASSERT_EQ(elements.size(), 2u);
    TKIVODateEdit* d = DateAt(elements, 0);
    EXPECT_EQ(d->GetID().size(), 32);  // a blank ID is refused
    // The left place of -12 is taken; the other three numbers are those of a new element.
    EXPECT_EQ(d->geometry(), QRect(-12, 0, 284, 30));
    EXPECT_EQ(d->DateStyle(), DSCNNum);
    EXPECT_EQ(d->TextStyle(), 7);
    EXPECT_EQ(d->AppendText(TDatePart::Month), QStringLiteral("月\r\n<&>"));
    EXPECT_EQ(Design(d).GetFontExtStyle(), 0);
    EXPECT_EQ(Design(d).GetFontName(), QStringLiteral("MS Sans Serif"));
    TKIVODateEdit* second = DateAt(elements, 1);
    EXPECT_EQ(second->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_TRUE(second->ControlName().isEmpty());  // the first element has that name
    EXPECT_EQ(second->DateStyle(), DSENNum);
    EXPECT_EQ(second->Link(), nullptr);
    // The first element names one that comes later in the page, so a link cannot be settled for
    // good while its own element is being read; the element it names may not exist yet.
    EXPECT_EQ(d->Link(), second);
    // After a damaged load the elements must still be printable; each of them gives its three
    // items.
    for (QWidget* e : elements)
        for (int i = 0; i < 3; ++i) EXPECT_NE(dynamic_cast<IKIVOElment*>(e)->GetPrintData()->GetPrintItem(i), nullptr);
}

}  // namespace
