// The date element: defaults, faces and property tables, the year list, the five
// styles, the layout, the print items (bytes and places), the operator's choices and the
// stored values.
#include "DateTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/date/PDateEditDesigned.h"
#include "elements/kinds/date/PDateEditPrintData.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DelphiValues.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace date_test;

namespace {

// Keeps the order of the table, so a comparison with a QStringList fails on a moved property as
// well as on a missing or added one.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// Gives a test one fresh element on the page and its design face. Both are plain pointers: the
// page, as the Qt parent, owns the element, and a test may also delete the element itself, since a
// deleted child leaves its parent. The tests take today to be 3 September 2015.
struct DateFixture : DatePageFixture {
    TKIVODateEdit* date = nullptr;
    TPDateEditDesigned* design = nullptr;
    void SetUp() override {
        // The base goes first, so that the element is built in the surroundings it prepares; a new
        // element reads today's date while it is being created.
        DatePageFixture::SetUp();
        date = new TKIVODateEdit(&page);
        design = dynamic_cast<TPDateEditDesigned*>(date->DesignObject());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use design without
        // checking it again.
        ASSERT_NE(design, nullptr);
    }
    // The caller owns the item. It is null for a part that is not printed, for an index outside 0
    // to 2 and for an element without a parent.
    std::unique_ptr<TPrintItem> Item(int index) { return date->GetPrintData()->GetPrintItem(index); }
    QComboBox* List(TDatePart part) const { return date->List(part); }
    // What the operator does: picks an entry of a list.
    void Choose(TDatePart part, int number) {
        QComboBox* list = List(part);
        // Looks the entry up by the number stored with it, not by its text, so the same call works
        // in any style: 9 finds "09", "Sep" or "九".
        const int at = list->findData(number);
        // This leaves Choose alone, not the test that called it; the checks after the call still
        // run.
        ASSERT_GE(at, 0) << number;
        list->setCurrentIndex(at);
        // QComboBox sends activated for a user's action but not for setCurrentIndex, so the signal
        // has to be sent by hand for the element to see an operator's choice.
        emit list->activated(at);
    }
};

// ---- Creation, faces, property tables ----------------------------------------------------------

TEST_F(DateFixture, NewDateElementHasItsDefaultsAndFaces) {
    EXPECT_EQ(date->size(), QSize(284, 30));
    EXPECT_EQ(date->DateStyle(), DSCNNum);
    EXPECT_TRUE(date->BoNow());
    EXPECT_EQ(date->Date(), QDate(2015, 9, 3));
    EXPECT_TRUE(date->ShowNowBtn());
    // isHidden tells whether the button itself was hidden. isVisible would also depend on whether
    // the page is on the screen.
    EXPECT_FALSE(date->NowButton()->isHidden());
    EXPECT_EQ(date->NowButton()->text(), QStringLiteral("今"));
    EXPECT_EQ(date->NowButton()->toolTip(), QStringLiteral("设置为今天"));
    EXPECT_FALSE(date->ShowDateTimeLabel());
    for (TDatePart part : AllDateParts) {
        EXPECT_TRUE(date->PrintPart(part));
        EXPECT_TRUE(date->UnitLabel(part)->isHidden());
    }
    EXPECT_EQ(date->FontColor(), clBlack);
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetDbStoreFlag(), -1);
    EXPECT_FALSE(design->DbSaveAsDate());
    EXPECT_EQ(design->GetStoreKind(), dsvString);
    EXPECT_EQ(date->GetID().size(), 32);
    // The two identifiers are separate: the element is found by GetID, as the next check shows,
    // and that is also the value links between date elements use.
    EXPECT_NE(date->GetID(), date->GetInstanceId());
    EXPECT_EQ(FindElementById(date->GetID()), date);
    EXPECT_EQ(ElementClassName(date), QStringLiteral("TKIVODateEdit"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Date));
    EXPECT_EQ(date->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), design);
    // One place for each of year, month and day.
    EXPECT_EQ(date->GetPrintData()->GetCount(), 3);
    date->setObjectName(QStringLiteral("KIVODateEdit4"));
    // The number at the end of the object name is carried into the help text: KIVODateEdit4 gives
    // the ending 4.
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("日期输入控件4"));

    // Deleting the element while the page lives must also take it off the list of running
    // elements, or the list would keep a dangling entry.
    delete date;
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(DateFixture, PropertyTablesInTheirOrder) {
    // The design face and the control publish different tables. A setting can have two names, such
    // as KIVODateStyle here and DateStyle on the control, and Date is published by the control
    // alone.
    EXPECT_EQ(PropertyNames(TPDateEditDesigned::StaticClassType()),
              QStringList({"TextStyle",    "FontName",      "FontSize",         "FontBold",
                           "FontItalic",   "FontUnderLine", "FontStrikeOut",    "FontColor",
                           "ATop",         "ALeft",         "AHeight",          "AWidth",
                           "FontExtStyle", "OffSetYear",    "OffSetMonth",      "OffSetDay",
                           "BoNow",        "ShowNowBtn",    "BoShortYear",      "BoPrintYear",
                           "BoPrintMonth", "BoPrintDay",    "AppendYear",       "AppendMonth",
                           "AppendDay",    "KIVODateStyle", "KIVODateEditLink", "ControlName",
                           "ControlId",    "DateLinkId",    "DbStoreFlag",      "DbSaveAsDate"}));
    EXPECT_EQ(
        PropertyNames(TKIVODateEdit::StaticClassType()),
        QStringList({"Hint",       "ShowHint",          "TextStyle",   "ID",          "DateStyle",    "Date",
                     "OffSetYear", "OffSetMonth",       "OffSetDay",   "BoNow",       "ShowNowBtn",   "Link",
                     "DateLinkId", "ShowDateTimeLabel", "BoShortYear", "BoPrintYear", "BoPrintMonth", "BoPrintDay",
                     "AppendYear", "AppendMonth",       "AppendDay",   "PaperIndex"}));
    // The designer recognises the enumerations by type and unit name.
    const TTypeInfo& style = GetPropInfo(*design, "KIVODateStyle")->PropType();
    EXPECT_EQ(style.Name(), QStringLiteral("TKIVODS"));
    EXPECT_EQ(style.UnitName(), QStringLiteral("PDateEdit"));
    EXPECT_EQ(GetPropInfo(*design, "KIVODateEditLink")->PropType().Name(), QStringLiteral("TKIVODELink"));
    // On the control the link ID can be read but not written; a link is made through the design
    // face's property of the same name.
    EXPECT_FALSE(GetPropInfo(*date, "DateLinkId")->IsWritable());

    // The control's Date is a day count, as the followers are written.
    ASSERT_TRUE(SetFloatProp(*date, "Date", DateTimeOfQDate(QDate(2020, 2, 29))));
    EXPECT_EQ(date->Date(), QDate(2020, 2, 29));
    // Exact comparison of doubles holds here because both sides come from the same conversion of a
    // whole day.
    EXPECT_EQ(GetFloatProp(*date, "Date"), DateTimeOfQDate(QDate(2020, 2, 29)));
    ASSERT_TRUE(SetOrdProp(*date, "PaperIndex", 4));
    // The write is accepted, as the line above asserts, yet has no effect: 4 goes in and 0 comes
    // out.
    EXPECT_EQ(GetOrdProp(*date, "PaperIndex"), 0);
}

// ---- Year list, styles, layout -------------------------------------------------------------------

TEST(DateYearList, RunsFromThreeYearsBackButNotBefore2000) {
    // The list starts three years back, or at 2000 if that is later, and runs 100 years on, which
    // makes 101 entries. For 2015 it is 2012 to 2112; for 2002 the start would be 1999 and is
    // raised to 2000; 2003 meets the limit exactly. For 1990 the list is 2000 to 2100 plus an
    // entry for 1990 itself, so 102.
    struct Case {
        QDate today;
        int first, last, count;
    };
    for (const Case& c : {Case{QDate(2015, 9, 3), 2012, 2112, 101}, Case{QDate(2002, 1, 1), 2000, 2100, 101},
                          Case{QDate(2003, 6, 1), 2000, 2100, 101},
                          // A year before the list still shows: it gets its own entry.
                          Case{QDate(1990, 5, 5), 1990, 2100, 102}}) {
        test_doubles::RegistryGuard guard;
        // Today has to be fixed before the element is created, because the year list is built from
        // it. Destruction runs the other way round, so the element goes before the date and the
        // registry guard do.
        FixedToday today(c.today);
        TKIVODateEdit date;
        const QComboBox* years = date.List(TDatePart::Year);
        EXPECT_EQ(years->count(), c.count) << c.today.year();
        // The added year stands in front, so the list stays in rising order: entry 0 is 1990,
        // entry 1 is 2000.
        EXPECT_EQ(years->itemData(0).toInt(), c.first) << c.today.year();
        EXPECT_EQ(years->itemData(years->count() - 1).toInt(), c.last) << c.today.year();
        EXPECT_EQ(date.Date(), c.today);
    }
}

// A list's width is its number of characters times the unit, plus the button. With digits the year
// takes 4 x 11 + 25 = 69 and the month and day 2 x 11 + 25 = 47. With Chinese characters the year
// takes 4 x 10 + 25 = 65 and the others, up to three characters long, 3 x 10 + 25 = 55. The month
// names of DSENChar keep the digit width of 47.
TEST_F(DateFixture, EachStyleWritesPlacesAndSizesItsLists) {
    struct Case {
        TKIVODS style;
        const char* units;  // year, month, day
        // Joined in the order year, month, day whatever the order on the screen; the two English
        // styles place month, day, year.
        const char* texts;  // of 3 September 2015
        const char* later;  // of 10 December 2016
        int yearLeft, monthLeft, dayLeft;
        int yearWidth, monthWidth, dayWidth;
    };
    // Widths: 10 pixels a character, so a digit unit is 100 / 9 = 11 and a Chinese unit
    // 20 / 2 = 10, plus 25 for the button. Places: (284 - 5) / 100 x 0, 33, 66 gives 0,
    // 92, 184, plus 2 for the year and 1 for the others.
    const Case cases[] = {
        {DSCNNum, "年月日", "2015|09|03", "2016|12|10", 2, 93, 185, 69, 47, 47},
        {DSCNChar, "年月日", "贰零壹伍|零玖|零叁", "贰零壹陆|壹拾贰|零壹拾", 2, 93, 185, 65, 55, 55},
        {DSENNum, "YMD", "2015|9|3", "2016|12|10", 186, 1, 93, 69, 47, 47},
        {DSENChar, "YMD", "2015|Sep|3", "2016|Dec|10", 186, 1, 93, 69, 47, 47},
        {DSCNSTDChar, "年月日", "二0一五|九|三", "二0一六|十二|十", 2, 93, 185, 65, 55, 55},
    };
    for (const Case& c : cases) {
        // Set by name through the property table, the way a value from a template arrives, rather
        // than through the setter.
        ASSERT_TRUE(SetEnumProp(*design, "KIVODateStyle", GetEnumName(TypeInfoTKIVODS(), c.style)));
        EXPECT_EQ(date->DateStyle(), c.style);
        // Has to be a QString before it is indexed: a Chinese character takes several bytes in
        // UTF-8, so an index into the char array would cut it apart.
        const QString units = QString::fromUtf8(c.units);
        QStringList texts;
        for (TDatePart part : AllDateParts) {
            EXPECT_EQ(date->UnitLabel(part)->text(), units.at(PartIndex(part))) << c.style;
            texts << date->PartText(part);
        }
        EXPECT_EQ(texts.join('|'), QString::fromUtf8(c.texts)) << c.style;
        EXPECT_EQ(List(TDatePart::Year)->geometry().x(), c.yearLeft) << c.style;
        EXPECT_EQ(List(TDatePart::Month)->geometry().x(), c.monthLeft) << c.style;
        EXPECT_EQ(List(TDatePart::Day)->geometry().x(), c.dayLeft) << c.style;
        EXPECT_EQ(List(TDatePart::Year)->width(), c.yearWidth) << c.style;
        EXPECT_EQ(List(TDatePart::Month)->width(), c.monthWidth) << c.style;
        EXPECT_EQ(List(TDatePart::Day)->width(), c.dayWidth) << c.style;
        EXPECT_EQ(List(TDatePart::Month)->count(), 12);
        // The day list keeps 31 entries although September has 30 days. A day the month lacks is
        // turned down when it is chosen, not left out of the list.
        EXPECT_EQ(List(TDatePart::Day)->count(), 31);

        // Two-digit values follow other rules than 9 and 3. DSCNChar fills up to two characters,
        // so 9 is 零玖 and 10 is 零壹拾, while 12 needs three; DSCNSTDChar writes 十 and 十二 without
        // filling.
        ASSERT_TRUE(date->SetDate(QDate(2016, 12, 10)));
        texts.clear();
        for (TDatePart part : AllDateParts) texts << date->PartText(part);
        EXPECT_EQ(texts.join('|'), QString::fromUtf8(c.later)) << c.style;
        // The texts of the next round are those of 3 September again.
        date->SetDate(QDate(2015, 9, 3));
    }
}

TEST_F(DateFixture, StyleChangeKeepsTheDateUnlessBoNowAsksForToday) {
    design->SetFontExtStyle(0);
    // Has to be off first, since with BoNow on the style change below would replace the date by
    // today.
    ASSERT_TRUE(SetEnumProp(*design, "BoNow", "False"));
    ASSERT_TRUE(date->SetDate(QDate(2031, 1, 30)));
    date->SetDateStyle(DSENChar);
    EXPECT_EQ(date->Date(), QDate(2031, 1, 30));
    EXPECT_EQ(date->PartText(TDatePart::Month), QStringLiteral("Jan"));
    // A date whose year the list lacks keeps its year across a style change too.
    ASSERT_TRUE(date->SetDate(QDate(1999, 5, 3)));
    date->SetDateStyle(DSCNChar);
    EXPECT_EQ(date->Date(), QDate(1999, 5, 3));
    EXPECT_EQ(date->PartText(TDatePart::Year), QStringLiteral("壹玖玖玖"));

    // Switching BoNow on sets today at once. A date can still be set afterwards, and stays until
    // the next style change brings today back.
    date->SetBoNow(true);
    EXPECT_EQ(date->Date(), QDate(2015, 9, 3));
    date->SetDate(QDate(2020, 1, 1));
    date->SetDateStyle(DSCNNum);
    EXPECT_EQ(date->Date(), QDate(2015, 9, 3));
}

TEST_F(DateFixture, LayoutFollowsOffsetsSizeAndFont) {
    // The height depends on the fonts of the machine, so the places below are worked out from it
    // instead of being written as numbers.
    const int listHeight = date->ListHeight();
    EXPECT_GE(listHeight, 21);
    ASSERT_TRUE(SetOrdProp(*design, "OffSetYear", 7));
    ASSERT_TRUE(SetOrdProp(*design, "OffSetMonth", -4));
    ASSERT_TRUE(SetOrdProp(*design, "AWidth", 405));
    ASSERT_TRUE(SetOrdProp(*design, "AHeight", 60));
    // (405 - 5) / 100 x 33 = 132, x 66 = 264.
    EXPECT_EQ(List(TDatePart::Year)->geometry(), QRect(9, 60 - listHeight - 3, 69, listHeight));
    // 132 + 1 - 4 = 129; a negative offset moves the list to the left. The day list has no offset,
    // so it lies at 264 + 1 = 265.
    EXPECT_EQ(List(TDatePart::Month)->geometry(), QRect(129, 60 - listHeight - 3, 47, listHeight));
    EXPECT_EQ(List(TDatePart::Day)->geometry().x(), 265);
    // The unit label begins where its list ends, at 129 + 47 = 176, and 3 pixels lower than the
    // list.
    EXPECT_EQ(date->UnitLabel(TDatePart::Month)->geometry().topLeft(), QPoint(129 + 47, 60 - listHeight));
    EXPECT_EQ(date->NowButton()->geometry(), QRect(405 - 20 - 2, 60 - listHeight - 1, 20, 20));

    // Not taller than a list: the lists sit 3 pixels above the top.
    design->SetAHeight(listHeight);
    EXPECT_EQ(List(TDatePart::Day)->y(), -3);

    // A font change measures the widths again (a bigger font may give taller lists).
    SetTextWidthMeasurer([](const QFont&, const QString& text) { return static_cast<int>(text.size()) * 20; });
    design->SetFontSize(30);
    // The ten-character sample is now 200 wide, so a digit is 200 / 9 = 22 in whole numbers and
    // the year list is 4 x 22 + 25 = 113.
    EXPECT_EQ(List(TDatePart::Year)->width(), 4 * (200 / 9) + 25);
    EXPECT_GT(date->ListHeight(), listHeight);
}

// ---- Print items ---------------------------------------------------------------------------------

TEST_F(DateFixture, PrintItemBytes) {
    date->move(10, 20);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(6);  // small enough for the lowest list height, 21, on any machine
    design->SetFontBold(true);
    design->SetFontColor(clRed);
    design->SetTextStyle(2);
    ASSERT_TRUE(SetEnumProp(*design, "BoShortYear", "True"));
    ASSERT_TRUE(SetStrProp(*design, "AppendYear", QStringLiteral("年")));
    // The rectangles below are worked out with 21; with another list height they would fail
    // without showing why.
    ASSERT_EQ(date->ListHeight(), 21);

    // The year list at (2, 30 - 21 - 3 = 6), 69 x 21, inside the element at (10, 20).
    TextItemBytes want(QStringLiteral("15年"));
    // The first number of these calls is a byte offset. The fields are packed without alignment:
    // the four bytes at 87 end where the single byte at 91 begins, and the next number starts at
    // 92.
    want.Str(12, "SimSun");
    want.I32(79, 6);
    want.U8(83, 1);
    want.I32(87, clRed);
    want.U8(91, 1);
    want.I32(92, 2);
    want.U8(96, 1);
    want.I32(101, pikText);
    // Left 10 + 2 = 12, top 20 + 6 = 26, right 12 + 69 = 81, bottom 26 + 21 = 47. The item holds
    // two rectangles, and they are equal here because the element is not turned.
    want.Rect(105, 12, 26, 81, 47);
    want.Rect(169, 12, 26, 81, 47);
    auto item = Item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // Without an appended text the bare entry is printed; the unit shown beside the list on the
    // screen is not added.
    EXPECT_EQ(ItemText(Item(1)), QStringLiteral("09"));
    // Set after other items were fetched: an item takes the settings in force when it is asked
    // for.
    ASSERT_TRUE(SetStrProp(*design, "AppendDay", QStringLiteral("日")));
    EXPECT_EQ(ItemText(Item(2)), QStringLiteral("03日"));
}

// Turns are in tenths of a degree. At 900 the element's strip starts 500 - 10 - 284 = 206 down the
// page and ends at 490, so the month runs from 490 - 93 - 47 = 350 to 397. At 1800 the top becomes
// 800 - 20 - 30 = 750, while left and right stay. At 900 and 2700 the item takes the full 30
// pixels of the element's height across, not the list's 21.
TEST_F(DateFixture, PrintedPlaceTurnsWithTheElement) {
    date->move(10, 20);
    design->SetFontSize(6);
    ASSERT_EQ(date->ListHeight(), 21);
    struct Case {
        int rotation, height;
        TRect placed;
    };
    // The month list lies at (93, 6), 47 x 21, in an element 284 x 30 on a page 500 x 800.
    const Case cases[] = {
        {0, 30, {103, 26, 150, 47}},
        {900, 30, {20, 206 + 284 - 93 - 47, 50, 206 + 284 - 93}},
        {1800, 30, {103, 750 + 6, 150, 750 + 6 + 21}},
        {2700, 30, {750, 10 + 93, 780, 10 + 93 + 47}},
        // Not taller than a list: the top is the element's, the bottom 3 pixels short.
        {0, 21, {103, 20, 150, 20 - 3 + 21}},
    };
    for (const Case& c : cases) {
        // Turn and height have to be set before the item is fetched, since its place is worked out
        // then.
        design->SetFontExtStyle(c.rotation);
        design->SetAHeight(c.height);
        auto item = Item(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->PlacedRect(), c.placed) << c.rotation;
        EXPECT_EQ(item->Angle(), c.rotation);
        // The top of the list inside the element: 30 - 21 - 3 = 6, or -3 when the element is not
        // taller than the list.
        const int top = c.height > 21 ? c.height - 24 : -3;
        // This rectangle does not turn with the element. It also keeps the top above the element's
        // edge, 20 - 3 = 17, where the placed one starts at 20.
        EXPECT_EQ(item->ControlRect(), (TRect{103, 20 + top, 150, 20 + top + 21})) << c.rotation;
    }
}

TEST_F(DateFixture, PartsNotPrintedGiveNoItem) {
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintMonth", "False"));
    EXPECT_EQ(date->GetPrintData()->GetCount(), 3);
    EXPECT_NE(Item(0), nullptr);
    // The index stands for the part, so a part switched off leaves a gap and the day stays at 2.
    // Whoever walks the items has to skip null ones.
    EXPECT_EQ(Item(1), nullptr);
    EXPECT_NE(Item(2), nullptr);
    EXPECT_EQ(Item(3), nullptr);
    EXPECT_EQ(Item(-1), nullptr);

    TKIVODateEdit loose;  // no parent: nothing to place it on
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loose.GetPrintData()->GetPrintItem(i), nullptr);
}

// ---- The operator's choices ----------------------------------------------------------------------

TEST_F(DateFixture, ChoiceOfADayThatDoesNotExistIsToldAndUndone) {
    // Records the messages instead of showing them; a real modal box would stop the test until
    // someone closed it.
    TScopedRecordingMessageBoxes boxes;
    ASSERT_TRUE(date->SetDate(QDate(2015, 2, 10)));
    Choose(TDatePart::Day, 31);
    // Has to end the test on failure, because the next line reads the first entry.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("无效的日期\r\n2月为[28]天"));
    // The lists show the date they showed before; nothing else was chosen.
    EXPECT_EQ(date->Date(), QDate(2015, 2, 10));
    EXPECT_EQ(date->PartText(TDatePart::Day), QStringLiteral("10"));

    // A leap year has the 29th; the hints show what was chosen.
    Choose(TDatePart::Year, 2016);
    Choose(TDatePart::Day, 29);
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(date->Date(), QDate(2016, 2, 29));
    EXPECT_EQ(List(TDatePart::Year)->toolTip(), QStringLiteral("2016年"));
    EXPECT_EQ(List(TDatePart::Month)->toolTip(), QStringLiteral("02月"));
    EXPECT_EQ(List(TDatePart::Day)->toolTip(), QStringLiteral("29日"));

    // Back to a year without it: told, and the 29th of the leap year stays.
    Choose(TDatePart::Year, 2017);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("无效的日期\r\n2月为[28]天"));
    // The choice is undone as a whole: the year goes back to 2016, and the day is not cut to 28.
    EXPECT_EQ(date->Date(), QDate(2016, 2, 29));
}

TEST_F(DateFixture, TodayButtonAndBoNowSetToday) {
    ASSERT_TRUE(SetEnumProp(*design, "BoNow", "False"));
    date->SetDate(QDate(2020, 6, 1));
    date->NowButton()->click();
    EXPECT_EQ(date->Date(), QDate(2015, 9, 3));
    // Moves away from today again, or the check after BoNow is switched on would pass even if the
    // switch did nothing.
    date->SetDate(QDate(2020, 6, 1));
    ASSERT_TRUE(SetEnumProp(*design, "BoNow", "True"));
    EXPECT_EQ(date->Date(), QDate(2015, 9, 3));
    date->SetShowNowBtn(false);
    EXPECT_TRUE(date->NowButton()->isHidden());
    date->SetShowDateTimeLabel(true);
    EXPECT_FALSE(date->UnitLabel(TDatePart::Day)->isHidden());
}

// ---- Stored values ---------------------------------------------------------------------------------

TEST_F(DateFixture, StoredValueIsADateOrTheEntryTexts) {
    date->SetDate(QDate(2015, 9, 3));
    TDataStoreValue v;
    design->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvString);
    // The three entry texts joined without separators: 2015, 09 and 03.
    EXPECT_EQ(v.AsString, QStringLiteral("20150903"));

    date->SetDateStyle(DSCNChar);
    // The record is used again, so it is emptied first; otherwise the text of the call before
    // could satisfy the check.
    v.Clear();
    design->GetStoreValue(v);
    EXPECT_EQ(v.AsString, QStringLiteral("贰零壹伍零玖零叁"));

    ASSERT_TRUE(SetEnumProp(*design, "DbSaveAsDate", "True"));
    // The property changes the kind the element announces as well as the kind it writes, and the
    // two have to agree.
    EXPECT_EQ(design->GetStoreKind(), dsvDate);
    v.Clear();
    design->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvDate);
    EXPECT_EQ(v.AsDate, DateTimeOfQDate(QDate(2015, 9, 3)));
}

// The element's own setting decides how it writes, the record's Kind how it reads. A bad value
// leaves the date alone instead of being corrected: 20150230 does not become a day in March, and
// eight digits with year 0000 are refused. The dsvInteger case fills in both a date and a text to
// show that neither is looked at.
TEST_F(DateFixture, StoredValuesAreReadByTheKindOfTheRecord) {
    struct Case {
        const char* what;
        bool saveAsDate;
        int kind;
        QDate asDate;
        const char* asString;
        bool noString;
        QDate want;  // invalid: unchanged
    };
    // A default QDate is invalid, which is how the table marks the cases that must not change the
    // date.
    const QDate unchanged;
    const Case cases[] = {
        {"a date", true, dsvDate, QDate(2016, 2, 29), "", false, QDate(2016, 2, 29)},
        {"a date while texts are stored", false, dsvDate, QDate(2017, 3, 1), "", false, QDate(2017, 3, 1)},
        {"the program's date form", false, dsvString, {}, "2016-02-29", false, QDate(2016, 2, 29)},
        {"one-digit month and day", false, dsvString, {}, " 2015-9-3 ", false, QDate(2015, 9, 3)},
        {"eight digits", false, dsvString, {}, "20150903", false, QDate(2015, 9, 3)},
        {"a text while dates are stored", true, dsvString, {}, "20181130", false, QDate(2018, 11, 30)},
        {"a year outside the list", false, dsvString, {}, "1999-05-03", false, QDate(1999, 5, 3)},
        {"no such day", false, dsvString, {}, "20150230", false, unchanged},
        {"a zero part", false, dsvString, {}, "00000903", false, unchanged},
        {"not a date", false, dsvString, {}, "明天", false, unchanged},
        {"a text marked as none", false, dsvString, {}, "20150903", true, unchanged},
        {"another kind", true, dsvInteger, QDate(2016, 1, 1), "20160101", false, unchanged},
        {"an empty record", false, 0, {}, "", false, unchanged},
    };
    for (const Case& c : cases) {
        design->SetDbSaveAsDate(c.saveAsDate);
        // A day none of the cases asks for, so a value wrongly taken cannot look like an unchanged
        // date.
        date->SetDate(QDate(2020, 7, 7));
        TDataStoreValue v;
        v.Kind = c.kind;
        v.AsDate = c.asDate.isValid() ? DateTimeOfQDate(c.asDate) : 0;
        v.AsString = QString::fromUtf8(c.asString);
        v.NoString = c.noString;
        design->SetStoreValue(v);
        EXPECT_EQ(date->Date(), c.want.isValid() ? c.want : QDate(2020, 7, 7)) << c.what;
    }
}

}  // namespace
