// The Chinese-capital money edit: its cells mirror the number box (also after a stored
// value is loaded), the caption and number box placing, and its print items.
#include "MoneyTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/KivoBaseEdit.h"
#include "elements/kinds/cells/PZipCodeEditPrintData.h"
#include "elements/kinds/money/PCnMoneyEdit.h"
#include "elements/kinds/money/PCnMoneyEditDesigned.h"
#include "elements/reflection/Reflection.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"

#include <QTest>

using namespace money_test;

namespace {

// Works on the page that the base fixture provides. The page owns the edit as its parent, so
// nothing here is deleted by hand.
struct CnMoneyEditTest : MoneyPageFixture {
    TKivoCnMoneyEdit* edit = nullptr;
    TPCnMoneyEditDesigned* design = nullptr;

    void SetUp() override {
        MoneyPageFixture::SetUp();
        edit = new TKivoCnMoneyEdit(&page);
        edit->move(10, 20);
        design = dynamic_cast<TPCnMoneyEditDesigned*>(edit->DesignObject());
        ASSERT_NE(design, nullptr);
    }
    QStringList Cells() const {
        QStringList texts;
        for (int i = 0; i < edit->CellCount(); ++i) texts << edit->CellText(i);
        return texts;
    }
    // Sends single key presses to the number box, so each character passes through the box's own
    // input rules and updates the cells on the way. Clearing first keeps one case from adding to
    // the digits of the last.
    void Type(const char* keys) {
        edit->NumberBox()->clear();
        QTest::keyClicks(edit->NumberBox(), keys);
    }
};

}  // namespace

TEST_F(CnMoneyEditTest, NewElementHasFiveReadOnlyCellsAndTheCaptionBelow) {
    EXPECT_EQ(edit->size(), QSize(284, 50));
    ASSERT_EQ(edit->CellCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(edit->GetCell(i)->isReadOnly());
        EXPECT_EQ(edit->GetCell(i)->y(), 1);
        EXPECT_EQ(edit->GetCell(i)->size(), QSize(12, 18));
    }
    // The position is Trunc(i x (width - 3) / 6) + 4. For the last cell of the 284 wide element
    // that is Trunc(4 x 281 / 6) + 4 = 187 + 4.
    EXPECT_EQ(edit->GetCell(4)->x(), 191);
    EXPECT_EQ(edit->CaptionLabel()->text(), QStringLiteral("输入金额->"));
    // The caption stands 2 pixels above the bottom edge: 50 - 13 - 2 = 35. The number box follows
    // the same rule with its height of 21, which gives 27.
    EXPECT_EQ(edit->CaptionLabel()->geometry(), QRect(2, 35, 65, 13));
    EXPECT_TRUE(design->GetObject() == design);
    // The number box sits 68 pixels right of the last cell while the caption shows.
    EXPECT_EQ(edit->NumberBox()->geometry(), QRect(191 + 12 + 68, 27, 50, 21));
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::CellEntry));
    EXPECT_EQ(design->GetDbStoreFlag(), 1101);
    // One item for each cell. The digits add a sixth one when they are switched on.
    EXPECT_EQ(edit->GetPrintData()->GetCount(), 5);
    edit->setObjectName(QStringLiteral("KivoCnMoneyEdit3"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("代收货款3"));
}

TEST_F(CnMoneyEditTest, EditIsACellEditWithTheCellEditsPropertyObjectAndPrintAdapter) {
    EXPECT_NE(dynamic_cast<TPCustomZipCodeEdit*>(edit), nullptr);
    EXPECT_NE(dynamic_cast<TPZipCodeEditDesigned*>(design), nullptr);
    EXPECT_NE(dynamic_cast<TPZipCodeEditPrintData*>(edit->PrintObject()), nullptr);
    // The class information has its own chain of parents, apart from the C++ one that dynamic_cast
    // follows. Both have to name the cell edit.
    EXPECT_TRUE(TCustomCnMoneyEdit::StaticClassType().InheritsFrom(TPCustomZipCodeEdit::StaticClassType()));
    EXPECT_TRUE(TPCnMoneyEditDesigned::StaticClassType().InheritsFrom(TPZipCodeEditDesigned::StaticClassType()));
    EXPECT_EQ(edit->PickButton()->toolTip(), QStringLiteral("货币输入"));
    EXPECT_TRUE(edit->PickButton()->isHidden());
    EXPECT_EQ(design->GetFontColor(), clBlack);
    // The cells hold characters such as 捌 and ￥, so the limit to digits has to be off for them.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(edit->CellNumbersOnly(i)) << i;
}

TEST_F(CnMoneyEditTest, NumberBoxFollowsTheCellsWhenAHiddenElementIsResized) {
    ASSERT_FALSE(edit->isVisible());  // its page is not shown: no resize event arrives
    // The setters have to place the inner controls themselves here. Relying on the resize event
    // alone would leave them at the positions of the old size.
    design->SetAWidth(400);
    design->SetAHeight(60);
    const TXEdit* last = edit->GetCell(4);
    EXPECT_EQ(last->x(), 268);  // Trunc(4 x 397 / 6) + 4
    EXPECT_EQ(edit->NumberBox()->geometry(), QRect(268 + 12 + 68, 60 - 21 - 2, 50, 21));
    EXPECT_EQ(edit->CaptionLabel()->geometry(), QRect(2, 60 - 13 - 2, 65, 13));
}

TEST_F(CnMoneyEditTest, CellsShowTheAmountInCapitalsRightAligned) {
    struct Case {
        const char* keys;
        const char16_t* cells;  // five cells joined by "|"
    };
    // The digits fill the cells from the right, with ￥ in the cell before the first one as long as
    // a cell is free: 123 leaves one cell empty, 99999 leaves no room for the sign. Of 123456 the
    // first five digits stay and the sixth is not taken. The minus of -7 is dropped.
    const Case cases[] = {
        {"8", u"|||￥|捌"},
        {"0", u"|||￥|零"},
        {"123", u"|￥|壹|贰|叁"},
        {"99999", u"玖|玖|玖|玖|玖"},
        {"123456", u"壹|贰|叁|肆|伍"},
        {"-7", u"|||￥|柒"},
    };
    int changes = 0;
    edit->OnMoneyChange = [&](QObject* sender) {
        EXPECT_EQ(sender, edit);
        ++changes;
    };
    for (const Case& c : cases) {
        Type(c.keys);
        EXPECT_EQ(Cells().join(u'|'), QString::fromUtf16(c.cells)) << c.keys;
    }
    // The exact number is left open, since clearing the box and each key may report a change of
    // their own.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(edit->GetValueText(), QStringLiteral("7")) << "no sign: the amounts are 0 to 99999";
}

TEST_F(CnMoneyEditTest, StoredAndBoundValuesGoThroughTheNumberBox) {
    struct Case {
        std::int32_t kind;
        const char* text;
        double number;
        const char* value;
        const char16_t* cells;
    };
    // The kind decides which field is read. The text 12.0 becomes 12, a text that is no number
    // becomes 0, and a boolean record gives 0 even though its field is true.
    const Case cases[] = {
        {dsvString, "8", 0, "8", u"|||￥|捌"},         {dsvString, "12.0", 0, "12", u"||￥|壹|贰"},
        {dsvInteger, "", 305, "305", u"|￥|叁|零|伍"}, {dsvCurrency, "", 42, "42", u"||￥|肆|贰"},
        {dsvFloat, "", 7, "7", u"|||￥|柒"},           {dsvString, "not a number", 0, "0", u"|||￥|零"},
        {dsvBoolean, "", 1, "0", u"|||￥|零"},
    };
    for (const Case& c : cases) {
        TDataStoreValue v;
        // All fields of the record are filled in each case. For the integer row the text is empty
        // and the number is 305, so reading the wrong field would show.
        v.Kind = c.kind;
        v.AsString = QString::fromLatin1(c.text);
        v.AsInteger = static_cast<std::int32_t>(c.number);
        v.AsCurrency = TCurrency::FromDouble(c.number);
        v.AsFloat = c.number;
        v.AsBoolean = true;
        design->SetStoreValue(v);
        TDataStoreValue out;
        design->GetStoreValue(out);
        // The value comes back as text, also for the records that went in as integer, currency or
        // float.
        EXPECT_EQ(out.Kind, dsvString);
        EXPECT_EQ(out.AsString, QString::fromLatin1(c.value)) << c.kind << " " << c.text;
        EXPECT_EQ(Cells().join(u'|'), QString::fromUtf16(c.cells)) << c.kind << " " << c.text;
    }
    design->SetBindValue(QStringLiteral("66"));
    EXPECT_EQ(design->GetBindValue(), QStringLiteral("66"));
    EXPECT_EQ(Cells().join(u'|'), QStringLiteral("||￥|陆|陆"));
    EXPECT_EQ(edit->GetValueText(), QStringLiteral("66"));
}

TEST_F(CnMoneyEditTest, CaptionAndNumberBoxPlacing) {
    ASSERT_TRUE(SetEnumProp(*design, "BoShowMoneyEditRight", "False"));
    EXPECT_TRUE(edit->CaptionLabel()->isHidden());
    // Switching the right-hand place off hides the caption too, and the other property reports it.
    EXPECT_EQ(GetEnumProp(*design, "BoShowMoneylabel"), QStringLiteral("False"));
    // Without the caption the box moves up to 3 pixels after the last cell: 191 + 12 + 3 = 206. It
    // stays in the bottom row at 27.
    EXPECT_EQ(edit->NumberBox()->geometry(), QRect(191 + 12 + 3, 27, 50, 21));

    ASSERT_TRUE(SetEnumProp(*design, "BoShowMoneylabel", "True"));
    ASSERT_TRUE(SetOrdProp(*design, "UiMoneyOffSetX", -20));
    ASSERT_TRUE(SetEnumProp(*design, "BoShowMoneyEditRight", "True"));
    // With the right-hand place on, caption and box share the top row at 1. The offset of -20
    // moves the box from 271 to 251 and leaves the caption at 205.
    EXPECT_EQ(edit->CaptionLabel()->geometry(), QRect(191 + 12 + 2, 1, 65, 13));
    EXPECT_EQ(edit->NumberBox()->geometry(), QRect(191 + 12 + 68 - 20, 1, 50, 21));
}

TEST_F(CnMoneyEditTest, PrintItemsAreTheCellsAndTheDigits) {
    Type("123");
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintSmallMoney", "True"));
    ASSERT_TRUE(SetOrdProp(*design, "PrintSmallMoneyOffSetX", 5));
    ASSERT_TRUE(SetOrdProp(*design, "PrintSmallMoneyOffSetY", -4));
    IKIVOPrintData* print = edit->GetPrintData();
    // Five cells and the digits. The digits come last, so the indexes of the cells do not depend
    // on the switch.
    ASSERT_EQ(print->GetCount(), 6);
    QStringList texts;
    for (int i = 0; i < 6; ++i) texts << ItemText(print->GetPrintItem(i));
    EXPECT_EQ(texts, QStringList({"", "￥", "壹", "贰", "叁", "123"}));

    // The last cell: at (191, 1) in the element at (10, 20), no alignment.
    TextItemBytes cell(QStringLiteral("叁"));
    cell.Str(12, "MS Sans Serif");
    cell.I32(79, 8);
    cell.U8(96, 1);
    // The rectangle starts at the cell but runs to the edges of the whole element, 10 + 284 = 294
    // and 20 + 50 = 70, and not to the end of the 12 pixel wide cell.
    cell.Rect(105, 201, 21, 294, 70);
    cell.Rect(169, 201, 21, 294, 70);
    std::unique_ptr<TPrintItem> item = print->GetPrintItem(4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), cell.b.toHex(' '));

    // The digits: at the number box (271, 27) moved by the offsets, aligned by TextStyle.
    TextItemBytes digits(QStringLiteral("123"));
    digits.Str(12, "MS Sans Serif");
    digits.I32(79, 8);
    digits.U8(91, 1);
    digits.U8(96, 1);
    digits.Rect(105, 10 + 276, 20 - 4, 294 + 276, 70 - 4);
    digits.Rect(169, 10 + 271, 20 + 27, 294 + 271, 70 + 27);
    item = print->GetPrintItem(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), digits.b.toHex(' '));
}
