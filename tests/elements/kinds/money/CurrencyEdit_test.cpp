// The money entry: cells and amounts, the refusal of amounts its cells cannot hold, the
// rounding of formula values, the digit switches, stored values, its followers (and the
// follow cases that must end or unlink) and its print items.
#include "MoneyTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/cells/PZipCodeEditPrintData.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyEditDesigned.h"
#include "elements/kinds/money/PCurrencyLabel.h"
#include "elements/kinds/money/PCurrencyLabelDesigned.h"
#include "elements/reflection/Reflection.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace money_test;

namespace {

// Returns the names in table order, so the comparison below also fails when two properties change
// places.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// A follower that publishes Momey and, on every amount, feeds its leader again.
class FeedbackFollower : public TKivoElementControl<QWidget> {
public:
    using TKivoElementControl<QWidget>::TKivoElementControl;
    // Gives the follower class information of its own, built once at the first call. It publishes
    // a single property, and its setter does the work: it counts the call, keeps the amount and
    // writes to the leader.
    static const TClassInfo& StaticClassType() {
        using F = FeedbackFollower;
        static const TClassInfo info("TFeedbackFollower", "FakeUnit", &TKivoElementCore::StaticClassType(),
                                     {Published<F, double>(
                                         "Momey", TypeInfoCurrency(), [](const F& f) { return f.last; },
                                         [](F& f, double v) {
                                             ++f.calls;
                                             f.last = v;
                                             // Feeds back one more than it received, so the amount
                                             // differs in each pass. A leader that stopped only on
                                             // an unchanged amount would never come to an end with
                                             // this follower.
                                             if (f.leader) f.leader->SetFloatValue(v + 1, false);
                                         })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // Not owned. While it is null the follower records the amounts and feeds nothing back.
    TPCostomCurrencyEdit* leader = nullptr;
    int calls = 0;
    double last = 0;

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override {
        return std::make_unique<test_doubles::FakeLabelDesign>(this);
    }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<test_doubles::FakePrint>(); }
};

struct CurrencyEditTest : MoneyPageFixture {
    TKIVOCurrencyEdit* edit = nullptr;
    TPCurrencyEditDesigned* design = nullptr;

    void SetUp() override {
        MoneyPageFixture::SetUp();
        edit = new TKIVOCurrencyEdit(&page);
        edit->move(10, 20);
        design = dynamic_cast<TPCurrencyEditDesigned*>(edit->DesignObject());
        ASSERT_NE(design, nullptr);
    }
    QString Cells() const { return edit->GetCellsText(QString()); }
    std::unique_ptr<TPrintItem> Item(int index) { return edit->GetPrintData()->GetPrintItem(index); }
    // Runs over the digit count and not over the print count, because the latter is 0 for an empty
    // entry and 12 for eleven cells with the dot switched on. Cells left off the paper are part of
    // the result that way.
    QStringList PrintedTexts() {
        QStringList texts;
        for (int i = 0; i < edit->DigitCount(); ++i) texts << ItemText(Item(i));
        return texts;
    }
    // Makes a label that follows the entry: setting the entry's ID on the label's property object
    // is enough to subscribe it. The page owns the label.
    TKIVOCurrencyLabel* NewFollower() {
        auto* label = new TKIVOCurrencyLabel(&page);
        dynamic_cast<TPCurrencyLabelDesigned*>(label->DesignObject())->SetDateLinkId(edit->GetID());
        return label;
    }
};

}  // namespace

// ---- Creation, faces, properties -------------------------------------------------------------

TEST_F(CurrencyEditTest, NewEntryHasElevenGridCellsAndItsFaces) {
    EXPECT_EQ(edit->DigitCount(), 11);
    ASSERT_EQ(edit->CellCount(), 11);
    EXPECT_EQ(edit->size(), QSize(284, 30));
    EXPECT_TRUE(edit->GridStyle());
    // Laid out over Width + 2 from a margin of 2: 11 slots of 25.8 pixels, cells 22 wide.
    EXPECT_EQ(edit->GetCell(0)->geometry(), QRect(2, 6, 22, 18));
    // The slot is 284 / 11 = 25.8 pixels wide. Cell 8 starts at 8 x 284 / 11 = 206.5, cut to 206,
    // plus the margin of 2, and cell 10 at 258 + 2 = 260.
    EXPECT_EQ(edit->GetCell(8)->geometry(), QRect(208, 6, 22, 18));
    EXPECT_EQ(edit->GetCell(10)->x(), 260);
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_TRUE(edit->BoPrintLabel());
    EXPECT_TRUE(design->BoRound());

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::MoneyCellEntry));
    EXPECT_EQ(design->GetStoreKind(), dsvCurrency);
    EXPECT_EQ(design->GetDbStoreFlag(), -1);
    EXPECT_EQ(design->GetBindKind(), 0);
    // The entry offers itself as something to link to, since labels can follow its amount.
    EXPECT_EQ(design->GetLinkObject(), design);
    EXPECT_FALSE(design->CanSetTextStyle());
    edit->setObjectName(QStringLiteral("KIVOCurrencyEdit2"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("货币数字输入控件2"));
    EXPECT_EQ(ElementClassName(edit), QStringLiteral("TKIVOCurrencyEdit"));

    // The table is compared position by position. The digit switches stand from the largest, IsHM,
    // down to IsHundred, the order in which the test of the switches applies them.
    EXPECT_EQ(
        PropertyNames(TPCurrencyEditDesigned::StaticClassType()),
        QStringList({"TextStyle",     "FontName",     "FontSize",   "FontBold",     "FontItalic",       "FontUnderLine",
                     "FontStrikeOut", "FontColor",    "ATop",       "ALeft",        "AHeight",          "AWidth",
                     "FontExtStyle",  "ControlName",  "ControlId",  "AsAddrPaser",  "PrintCellOffSetX", "DbStoreFlag",
                     "IsHM",          "Is10000K",     "Is1000K",    "Is100K",       "IsTenK",           "IsK",
                     "IsHundred",     "BoPrintLabel", "BoPrintDot", "BoPrintMoney", "BoPrintZero2",     "BoRound",
                     "BoPrintJiao",   "BoPrintFen"}));
}

TEST_F(CurrencyEditTest, EntryIsACellEditWithTheCellEditsPropertyObjectAndPrintAdapter) {
    EXPECT_NE(dynamic_cast<TPCustomZipCodeEdit*>(edit), nullptr);
    EXPECT_NE(dynamic_cast<TPZipCodeEditDesigned*>(design), nullptr);
    EXPECT_NE(dynamic_cast<TPZipCodeEditPrintData*>(edit->PrintObject()), nullptr);
    // Checks the parent chain of the class information, which is declared apart from the C++
    // inheritance tested above.
    EXPECT_TRUE(TPCostomCurrencyEdit::StaticClassType().InheritsFrom(TPCustomZipCodeEdit::StaticClassType()));
    EXPECT_TRUE(TPCurrencyEditDesigned::StaticClassType().InheritsFrom(TPZipCodeEditDesigned::StaticClassType()));
    EXPECT_TRUE(edit->PickButton()->isHidden());

    // The saved TextStyle is the cell edit's; the design face answers the entry's own.
    edit->SetTextStyle(3);
    ASSERT_TRUE(SetOrdProp(*design, "TextStyle", 2));
    EXPECT_EQ(GetOrdProp(*design, "TextStyle"), 2);
    // The same object answers 2 here and 3 through its own type, so the entry's TextStyle hides
    // the cell edit's and does not override it. The static type of the pointer decides which value
    // is read.
    EXPECT_EQ(static_cast<const TPCustomZipCodeEdit*>(edit)->TextStyle(), 2);
    EXPECT_EQ(edit->TextStyle(), 3);
    EXPECT_EQ(design->GetTextStyle(), 3);
}

TEST_F(CurrencyEditTest, DigitSwitchesSetTheCellCountInTemplateOrder) {
    ASSERT_TRUE(SetEnumProp(*design, "IsK", "False"));
    EXPECT_EQ(edit->DigitCount(), 11) << "clearing a switch other than IsHM changes nothing";
    ASSERT_TRUE(SetEnumProp(*design, "IsHM", "False"));
    // IsHM is the one switch whose clearing counts: it takes the entry from eleven cells to ten,
    // and the next lower switch then reads True.
    EXPECT_EQ(edit->DigitCount(), 10);
    EXPECT_EQ(GetEnumProp(*design, "Is10000K"), QStringLiteral("True"));
    // As a template of six cells applies them.
    for (const char* name : {"IsHM", "Is10000K", "Is1000K", "Is100K", "IsTenK", "IsK", "IsHundred"})
        ASSERT_TRUE(SetEnumProp(*design, name, QString::fromLatin1(name) == "IsK" ? "True" : "False"));
    // IsHM False gives ten cells, the next four False values change nothing, IsK True sets six,
    // and the final IsHundred False leaves them. Applied in another order, the same values could
    // end in a different count.
    EXPECT_EQ(edit->DigitCount(), 6);
    EXPECT_EQ(edit->CellCount(), 6);
}

TEST_F(CurrencyEditTest, DigitCountBuildsCellsAlsoWhileTheDesignerIsOpen) {
    // Set before the entry is created, so that the constructor too runs as it does in the
    // designer.
    DesignerModeFlag = true;
    TKIVOCurrencyEdit inDesigner(&page);
    EXPECT_EQ(inDesigner.CellCount(), 11);
    inDesigner.SetDigitCount(7);
    EXPECT_EQ(inDesigner.CellCount(), 7);
    // Index 6 is the last of the seven cells, and it answers with an item although nothing has
    // been entered.
    EXPECT_NE(inDesigner.GetPrintData()->GetPrintItem(6), nullptr);
}

// ---- Amounts -------------------------------------------------------------------------------------

TEST_F(CurrencyEditTest, AmountsFillTheCellsInWholeFenRightAligned) {
    struct Case {
        const char* amount;
        int digits;
        const char* cells;
        const char* readBack;
    };
    // Amounts are cut to whole fen and not rounded: 1234.567 becomes 123456 fen and fills six of
    // eleven cells, with blanks in front. An amount of 0 still shows one 0, and 999.99 fits five
    // cells exactly.
    const Case cases[] = {
        {"1234.567", 11, "     123456", "1234.56"},
        {"0.05", 11, "          5", "0.05"},
        {"0", 11, "          0", "0"},
        {"999.99", 5, "99999", "999.99"},
    };
    for (const Case& c : cases) {
        // The number of cells is set before the amount, because whether an amount fits is judged
        // against the cells there are.
        edit->SetDigitCount(c.digits);
        ASSERT_TRUE(edit->SetAmount(*TCurrency::FromText(QString::fromLatin1(c.amount)))) << c.amount;
        EXPECT_EQ(Cells(), QString::fromLatin1(c.cells)) << c.amount;
        EXPECT_EQ(edit->GetAmount().ToText(), QString::fromLatin1(c.readBack)) << c.amount;
        EXPECT_TRUE(edit->AmountProblem().isEmpty());
    }
}

TEST_F(CurrencyEditTest, AmountTheCellsCannotHoldIsRefusedBeforePrinting) {
    struct Case {
        const char* amount;
        int digits;
        const char* reasonPart;
    };
    // The fen are what must fit: 123456789.12 has 11 digits for 5 cells, and 1000000000 is
    // 100000000000 fen, 12 digits for 11 cells. A negative amount is refused whatever the number
    // of cells.
    const Case cases[] = {
        {"123456789.12", 5, "超出 5 个数字格"},
        {"1000000000", 11, "超出 11 个数字格"},
        {"-3.5", 11, "负数"},
    };
    edit->setObjectName(QStringLiteral("KIVOCurrencyEdit4"));
    for (const Case& c : cases) {
        edit->SetDigitCount(c.digits);
        const TCurrency amount = *TCurrency::FromText(QString::fromLatin1(c.amount));
        EXPECT_FALSE(edit->SetAmount(amount)) << c.amount;
        EXPECT_EQ(Cells(), QString()) << "no last digits are shown or printed";
        // The refused amount stays readable although the cells are empty, so value and cells
        // differ until a new amount is set or typed. The print count of 0 keeps such an entry off
        // the paper.
        EXPECT_EQ(edit->GetAmount(), amount) << "the value is kept";
        EXPECT_EQ(edit->GetPrintData()->GetCount(), 0);
        EXPECT_EQ(Item(0), nullptr);

        // The message goes in with text already in it. The check adds a line of its own after that
        // text and keeps what was there, so several elements can report into one message.
        QString message = QStringLiteral("提示:");
        EXPECT_FALSE(design->CheckPrintRange(message));
        EXPECT_TRUE(message.startsWith(QStringLiteral("提示:\r\n货币数字输入控件4：金额 "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reasonPart))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("\r\n")));
    }

    // Not printed at all: nothing to refuse.
    edit->SetBoPrintLabel(false);
    // A fresh message, so that the check below can show that an accepted entry adds nothing.
    QString message;
    EXPECT_TRUE(design->CheckPrintRange(message));
    EXPECT_TRUE(message.isEmpty());
    // Printing is switched on again, otherwise the last check would pass without looking at the
    // amount.
    edit->SetBoPrintLabel(true);

    // Typing into the cells gives the entry an amount of its own again.
    QTest::keyClick(edit->GetCell(10), Qt::Key_7);
    EXPECT_TRUE(edit->AmountProblem().isEmpty());
    // The amount is rebuilt from the cells alone: a 7 in the last one, the fen, is 0.07. Nothing
    // of the refused -3.5 remains.
    EXPECT_EQ(edit->GetAmount().ToText(), QStringLiteral("0.07"));
    EXPECT_TRUE(design->CheckPrintRange(message));
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(CurrencyEditTest, FormulaValuesAreTruncatedOrRoundedHalvesToEven) {
    struct Case {
        double value;
        bool round;
        const char* amount;
    };
    // Without rounding the third decimal is cut off. With it a half goes to the even fen: 1.235 to
    // 1.24, but 1.225 to 1.22 and 1.245 to 1.24. A double holds 0.005 as slightly more than that,
    // and it still has to count as a half and give 0, so the tie must be found in the decimal
    // value.
    const Case cases[] = {
        {1.239, false, "1.23"}, {1.239, true, "1.24"},  {1.235, true, "1.24"}, {1.225, true, "1.22"},
        {1.245, true, "1.24"},  {2.5, true, "2.5"},     {0.004, true, "0"},    {0.005, true, "0"},
        {0.015, true, "0.02"},  {0.019, false, "0.01"},
    };
    for (const Case& c : cases) {
        // The switch is set first because it acts when the value arrives. Changing it later is not
        // tested here as a way to round again.
        design->SetBoRound(c.round);
        design->SetFloatValue(c.value);
        EXPECT_EQ(edit->GetAmount().ToText(), QString::fromLatin1(c.amount)) << c.value << " round " << c.round;
        EXPECT_DOUBLE_EQ(design->GetFloatValue(), edit->GetAmount().ToDouble());
    }
    // What is not a number leaves the amount.
    design->SetFloatValue(std::numeric_limits<double>::quiet_NaN());
    design->SetFloatValue(std::numeric_limits<double>::infinity());
    // Still the 0.01 from the last row, 0.019 cut to whole fen. Neither value was turned into a
    // zero or an error.
    EXPECT_EQ(edit->GetAmount().ToText(), QStringLiteral("0.01"));
    EXPECT_TRUE(design->IsNumeric());
    EXPECT_TRUE(design->CanSetFloat());
}

TEST_F(CurrencyEditTest, StoredValuesAreReadByTheRecordsOwnKind) {
    struct Case {
        std::int32_t kind;
        const char* text;
        double number;
        const char* amount;
    };
    // The rows build on each other. A comma is read as the decimal point, so "8,25" sets 8.25, and
    // the rows after it, a text that is no number, a boolean and a date, have to leave that amount
    // alone.
    const Case cases[] = {
        {dsvCurrency, "", 12.34, "12.34"},  {dsvInteger, "", 56, "56"},     {dsvFloat, "", 7.891, "7.89"},
        {dsvString, "1234.5", 0, "1234.5"}, {dsvString, "8,25", 0, "8.25"}, {dsvString, "abc", 0, "8.25"},
        {dsvBoolean, "", 1, "8.25"},        {dsvDate, "", 45000, "8.25"},
    };
    for (const Case& c : cases) {
        TDataStoreValue v;
        // The kind alone says which field counts. The others are filled as well, so an entry that
        // took a boolean or a date for a number would lose its 8.25.
        v.Kind = c.kind;
        v.AsString = QString::fromLatin1(c.text);
        v.AsCurrency = TCurrency::FromDouble(c.number);
        v.AsInteger = static_cast<std::int32_t>(c.number);
        v.AsFloat = c.number;
        v.AsDate = c.number;
        v.AsBoolean = c.number != 0;
        design->SetStoreValue(v);
        EXPECT_EQ(edit->GetAmount().ToText(), QString::fromLatin1(c.amount)) << c.kind << " " << c.text;
    }
    TDataStoreValue out;
    design->GetStoreValue(out);
    // Whatever kind was read in before, the value is given out as currency.
    EXPECT_EQ(out.Kind, dsvCurrency);
    EXPECT_EQ(out.AsCurrency.ToText(), QStringLiteral("8.25"));

    // A bound value does not change the amount; a source is ignored while unbound.
    design->SetBindValue(QStringLiteral("99"));
    EXPECT_EQ(edit->GetAmount().ToText(), QStringLiteral("8.25"));
    design->SetBindKind(-1);
    design->SetBindSource(QStringLiteral("S"));
    EXPECT_EQ(design->GetBindSource(), QString());
}

// ---- Followers -----------------------------------------------------------------------------------

TEST_F(CurrencyEditTest, TypingAndStoredValuesReachTheFollowingLabels) {
    TKIVOCurrencyLabel* first = NewFollower();
    TKIVOCurrencyLabel* second = NewFollower();
    // The list keeps the order in which the labels were linked.
    EXPECT_EQ(edit->Subscribers(), QStringList({first->GetID(), second->GetID()}));
    EXPECT_EQ(first->Link(), edit);

    // The keys go straight to the last three cells, which stand for yuan, jiao and fen, so
    // together they make 1.23.
    QTest::keyClick(edit->GetCell(8), Qt::Key_1);
    QTest::keyClick(edit->GetCell(9), Qt::Key_2);
    QTest::keyClick(edit->GetCell(10), Qt::Key_3);
    EXPECT_EQ(edit->GetAmount().ToText(), QStringLiteral("1.23"));
    for (TKIVOCurrencyLabel* label : {first, second}) {
        EXPECT_EQ(label->Momey().ToText(), QStringLiteral("1.23"));
        // The fen are the last part here, so the text ends without 整. The 1409.5 further down has
        // no fen and closes with it, and its empty tens place is read as a single 零.
        EXPECT_EQ(label->DisplayText(), QStringLiteral("壹元贰角叁分"));
    }

    // A reloaded stored value reaches them too, so they never print the previous amount.
    TDataStoreValue v;
    v.Kind = dsvCurrency;
    v.AsCurrency = *TCurrency::FromText(u"1409.5");
    design->SetStoreValue(v);
    EXPECT_EQ(first->DisplayText(), QStringLiteral("壹仟肆佰零玖元伍角整"));

    // Subscriptions: a known id (letter case ignored) is not added twice.
    EXPECT_EQ(edit->AddSubscriber(first->GetID().toLower()), 1);
    // The list takes any text as an id, whether or not an element with that id exists.
    EXPECT_EQ(edit->AddSubscriber(QStringLiteral("X")), 2);
    edit->RemoveSubscriber(QStringLiteral("X"));
    // Removing an id that is not in the list changes nothing, so the two labels remain.
    edit->RemoveSubscriber(QStringLiteral("not listed"));
    EXPECT_EQ(edit->Subscribers().size(), 2);
}

TEST_F(CurrencyEditTest, FollowerThatFeedsTheEntryAgainEndsAfterOnePass) {
    auto* loop = new FeedbackFollower(&page);
    loop->leader = edit;
    // Subscribers are kept by ID and not by pointer, so any element can be put on the list, even
    // one that cannot take an amount.
    design->AddSubscriber(loop->GetID());
    design->AddSubscriber(edit->GetID());  // itself: not a follower that takes amounts

    design->SetFloatValue(5);
    // The 5 reaches the follower, which writes 6 back into the entry. That 6 must not be passed on
    // again: otherwise the follower would answer 7, then 8, and the calls would not end.
    EXPECT_EQ(loop->calls, 1);
    EXPECT_DOUBLE_EQ(loop->last, 5);
    EXPECT_EQ(edit->GetAmount().ToText(), QStringLiteral("6")) << "the follower's write landed, silently";

    QTest::keyClick(edit->GetCell(10), Qt::Key_Backspace);
    // The protection lasts for one pass only. A later key press reaches the follower again, which
    // makes the second call.
    EXPECT_EQ(loop->calls, 2);
}

TEST_F(CurrencyEditTest, LinksNeverNameAnElementThatIsGone) {
    TKIVOCurrencyLabel* label = NewFollower();
    auto* labelDesign = dynamic_cast<TPCurrencyLabelDesigned*>(label->DesignObject());
    // Sets the link in the other direction. The label already follows the entry by its ID, and now
    // the entry also points at the label.
    edit->SetLink(label);
    EXPECT_EQ(edit->Link(), label);
    EXPECT_EQ(label->LinkId(), edit->GetID());
    EXPECT_EQ(GetEnumProp(*labelDesign, "KIVOCurrencyEditLink"), QStringLiteral("CLOne"));

    // A new ID on either side keeps the link and the subscription.
    ASSERT_TRUE(edit->SetControlId(QStringLiteral("11111111111111111111111111111111")));
    // The label stores the entry's ID as text, so the entry has to carry a change of its ID over
    // to the label, or the link would name nobody.
    EXPECT_EQ(labelDesign->DateLinkId(), QStringLiteral("11111111111111111111111111111111"));
    ASSERT_TRUE(label->SetControlId(QStringLiteral("22222222222222222222222222222222")));
    // The label's old ID is replaced and not joined by the new one. Two entries would mean a dead
    // subscriber in the list.
    EXPECT_EQ(edit->Subscribers(), QStringList({QStringLiteral("22222222222222222222222222222222")}));
    EXPECT_EQ(edit->Link(), label);
    // Shows that the connection still carries amounts after both sides changed their IDs, and not
    // just that the stored texts agree.
    design->SetFloatValue(3);
    EXPECT_EQ(label->Momey().ToText(), QStringLiteral("3"));

    // The followed entry goes: the label loses the link for good, even when another entry
    // later takes the same ID.
    const QString id = edit->GetID();
    // The label outlives the entry it follows, so the entry's destructor must clear the label's
    // pointer and stored ID. A stored ID left behind would bind the label to the next element that
    // takes it.
    delete edit;
    edit = nullptr;
    EXPECT_EQ(label->Link(), nullptr);
    EXPECT_EQ(labelDesign->DateLinkId(), QString());
    EXPECT_EQ(GetEnumProp(*labelDesign, "KIVOCurrencyEditLink"), QStringLiteral("CLNone"));
    EXPECT_EQ(label->LinkId(), QString());
    // On the stack below the page, and destroyed at the end of the test while the page still
    // exists.
    TKIVOCurrencyEdit again(&page);
    ASSERT_TRUE(again.SetControlId(id));
    EXPECT_EQ(label->Link(), nullptr);

    // A label that goes leaves no subscriber or Link behind.
    labelDesign->SetDateLinkId(id);
    again.SetLink(label);
    // Asserted first, because the empty list further down would prove nothing if the label had
    // never been subscribed.
    ASSERT_EQ(again.Subscribers().size(), 1);
    delete label;
    EXPECT_TRUE(again.Subscribers().isEmpty());
    EXPECT_EQ(again.Link(), nullptr);
}

TEST_F(CurrencyEditTest, AnIdGivenThroughThePropertyObjectKeepsTheFollowers) {
    TKIVOCurrencyLabel* label = NewFollower();
    auto* labelDesign = dynamic_cast<TPCurrencyLabelDesigned*>(label->DesignObject());
    // Takes the other way to a new ID, through the published property, as loading a template does.
    // It has to do the same work for the followers as SetControlId.
    ASSERT_TRUE(SetStrProp(*design, "ControlId", QStringLiteral("33333333333333333333333333333333")));
    EXPECT_EQ(edit->GetID(), QStringLiteral("33333333333333333333333333333333"));
    EXPECT_EQ(labelDesign->DateLinkId(), QStringLiteral("33333333333333333333333333333333"));
    QTest::keyClick(edit->GetCell(10), Qt::Key_4);
    EXPECT_EQ(label->Momey().ToText(), QStringLiteral("0.04"));

    // A blank ID is refused, through either way in.
    ASSERT_TRUE(SetStrProp(*design, "ControlId", QStringLiteral("  ")));
    // Setting the property succeeds even though the blank ID is not taken, so the result does not
    // tell a refusal. Reading the ID back does.
    ASSERT_TRUE(SetStrProp(*edit, "ID", QString()));
    EXPECT_EQ(edit->GetID(), QStringLiteral("33333333333333333333333333333333"));
}

// ---- Printing ------------------------------------------------------------------------------------

TEST_F(CurrencyEditTest, CellItemBytes) {
    // The digits 123456 stand in cells 5 to 10, so cell 8 holds the 4, the last digit before the
    // fen and jiao.
    ASSERT_TRUE(edit->SetAmount(*TCurrency::FromText(u"1234.56")));
    design->SetBoPrintDot(true);  // also bold
    design->SetPrintCellOffSetX(3);

    // The dot has no cell of its own and travels behind the last yuan digit, so this item has two
    // characters.
    TextItemBytes want(QStringLiteral("4."));
    want.Str(12, "MS Sans Serif");
    want.I32(79, 9);
    want.U8(83, 1);                    // bold
    want.U8(96, 1);                    // rotated
    want.Rect(105, 221, 26, 294, 50);  // cell 8 at (208, 6) in the element at (10, 20), 3 to the right
    // The rectangle at 169 keeps the cell's own left edge, 10 + 208 = 218. The print offset of 3
    // goes into the one at 105 alone, and both end at the element's edges, 294 and 50.
    want.Rect(169, 218, 26, 294, 50);
    std::unique_ptr<TPrintItem> item = Item(8);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // A quarter turn: the cell runs down the turned element.
    design->SetFontExtStyle(900);
    item = Item(8);
    // After the turn the cell's place along the element is counted from the bottom: 590 - 208 + 3
    // = 385, and 385 + 22 = 407. The left and right edges are the element's old top and bottom.
    EXPECT_EQ(item->Angle(), 900);
    // The element turned: (20, 306, 50, 590); the cell from 590 - 208 + 3, as long as it is wide.
    EXPECT_EQ(item->PlacedRect(), (TRect{20, 385, 50, 407}));
}

TEST_F(CurrencyEditTest, MoneyRulesDecideWhatEachCellPrints) {
    struct Case {
        const char* amount;  // empty: cells left empty
        bool dot, sign, zero;
        const char* texts;  // the eleven cells joined by "|"
    };
    // The sign goes into the cell before the first digit, followed by a blank. The zero switch
    // matters for an empty entry alone, where it puts 0 in the last cell, so 0.05 prints as it is.
    // The dot needs a digit and prints nothing in an empty entry. Cells that SetAmount leaves
    // unused hold a blank, while cells never filled hold no text.
    const Case cases[] = {
        {"1234.56", false, false, false, " | | | | |1|2|3|4|5|6"},
        {"1234.56", true, false, false, " | | | | |1|2|3|4.|5|6"},
        {"1234.56", false, true, false, " | | | |￥ |1|2|3|4|5|6"},
        {"0.05", false, false, true, " | | | | | | | | | |5"},
        {"", false, false, true, "||||||||||0"},
        {"", true, false, false, "||||||||||"},
        // A gap typed after the first digit is a zero on paper.
        {"gap", true, false, false, "||||||||1.|0|5"},
    };
    for (const Case& c : cases) {
        // One entry serves all the cases, so the cells are emptied first. The rows with an empty
        // amount depend on it.
        edit->SetZipCodeStr(QString());
        if (QByteArray(c.amount) == "gap") {
            // The texts go directly into the cells, because SetAmount leaves no gap between
            // digits. Cell 9 stays empty and must print as 0, so that 1 and 5 read as 1.05.
            edit->GetCell(8)->setText(QStringLiteral("1"));
            edit->GetCell(10)->setText(QStringLiteral("5"));
        } else if (*c.amount) {
            ASSERT_TRUE(edit->SetAmount(*TCurrency::FromText(QString::fromLatin1(c.amount))));
        }
        edit->SetPrintDot(c.dot);
        edit->SetPrintSign(c.sign);
        edit->SetPrintZero(c.zero);
        EXPECT_EQ(PrintedTexts().join(u'|'), QString::fromUtf8(c.texts)) << c.amount << c.dot << c.sign << c.zero;
    }
}

TEST_F(CurrencyEditTest, CountAndSwitchesLeaveCellsOffThePaper) {
    // Empty: nothing, unless a zero is asked for.
    EXPECT_EQ(edit->GetPrintData()->GetCount(), 0);
    edit->SetPrintZero(true);
    // The count covers all eleven cells although only the last one has something to print.
    EXPECT_EQ(edit->GetPrintData()->GetCount(), 11);
    EXPECT_EQ(PrintedTexts().join(u'|'), QStringLiteral("||||||||||0"));
    edit->SetPrintZero(false);

    ASSERT_TRUE(edit->SetAmount(*TCurrency::FromText(u"12.34")));
    edit->SetPrintDot(true);
    // The dot adds one to the count, but there is no twelfth cell and index 11 gives null. Whoever
    // walks the items by count has to skip nulls.
    EXPECT_EQ(edit->GetPrintData()->GetCount(), 12);
    EXPECT_EQ(Item(11), nullptr);

    design->SetFontBold(false);
    // True takes the fen cell off the paper, and BoPrintJiao below does the same for the jiao
    // cell. The cells before them are not moved: of 12.34 the 2 stays in cell 8 and keeps its dot.
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintFen", "True"));
    EXPECT_EQ(Item(10), nullptr);
    EXPECT_EQ(ItemText(Item(9)), QStringLiteral("3"));
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintJiao", "True"));
    EXPECT_EQ(Item(9), nullptr);
    EXPECT_EQ(ItemText(Item(8)), QStringLiteral("2."));

    edit->SetBoPrintLabel(false);
    // Switching the label off wins over the amount and the dot, and the extra item for the dot is
    // gone as well.
    EXPECT_EQ(edit->GetPrintData()->GetCount(), 0);
}
