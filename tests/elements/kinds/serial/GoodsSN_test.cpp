// The goods number: the number drawn from a counter after every print, its print item
// with the moment of printing, its stored value, and a counter that cannot advance.
#include "SerialTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/serial/goods/GoodsSNDesigned.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"

using namespace serial_test;

namespace {

struct GoodsFixture : DbFixture {
    TKivoGoodsSN* goods = nullptr;
    TPGoodsSNDesigned* design = nullptr;
    // SetSerialRandom returns the source it replaces. It is kept here because the source outlives
    // the fixture and has to be put back.
    TSerialRandom previousRandom;
    void SetUp() override {
        DbFixture::SetUp();
        goods = new TKivoGoodsSN(&page);
        design = dynamic_cast<TPGoodsSNDesigned*>(goods->DesignObject());
        // Gives the highest value below the bound, so a random shift becomes predictable: a bound
        // of 10 adds 9 seconds.
        previousRandom = SetSerialRandom([](int bound) { return bound - 1; });
    }
    void TearDown() override {
        SetSerialRandom(previousRandom);
        DbFixture::TearDown();
    }
};

}  // namespace

TEST_F(GoodsFixture, NewElementHasItsDefaultsAndFaces) {
    // Fatal, because the lines below dereference design.
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(ElementClassName(goods), QStringLiteral("TKivoGoodsSN"));
    EXPECT_EQ(goods->size(), QSize(120, 30));
    EXPECT_TRUE(goods->isReadOnly());
    EXPECT_EQ(goods->Hint(), QStringLiteral("每次打印，单号自动+1"));
    EXPECT_EQ(goods->SNLength(), 6);
    EXPECT_TRUE(goods->BoPrintDate());
    EXPECT_EQ(goods->TextStyle(), 1);
    // The value store and the after-print step of a number element, and the check that
    // keeps a number that did not advance from printing again.
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)),
              ExpectedDesignFaces(TElementFamily::NumberElement) | FaceBit(TKivoFace::QueryPrintInfo));
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    EXPECT_EQ(design->GetDbStoreFlag(), 1001);
    // Writing the flag has no effect: it reads 1001 before and after the 5.
    design->SetDbStoreFlag(5);
    EXPECT_EQ(GetOrdProp(*design, "DbStoreFlag"), 1001);
    goods->setObjectName(QStringLiteral("KivoGoodsSN2"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("单号控件2"));

    // The index is clamped to 0 .. 9, so 12 becomes 9 and -3 becomes 0. The length is cut to 100
    // from above, but a negative one is ignored and the old value stays. The rows share one
    // element, so their order matters: -1 reads 100 only because the row before left 100 there.
    struct Case {
        const char* property;
        int written;
        int kept;
    } const cases[] = {
        {"SNIdIndex", 12, 9},   {"SNIdIndex", -3, 0},  {"SNIdIndex", 4, 4},
        {"SNLength", 150, 100}, {"SNLength", -1, 100}, {"SNLength", 0, 0},
    };
    for (const Case& c : cases) {
        SetOrdProp(*design, c.property, c.written);
        EXPECT_EQ(GetOrdProp(*design, c.property), c.kept) << c.property << " " << c.written;
    }

    TDataStoreValue v;
    v.Kind = dsvString;
    v.AsString = QStringLiteral("A123");
    design->SetStoreValue(v);
    v.AsString = QStringLiteral("B456");
    // NoString marks the value as carrying no text. The second store must then leave A123 in place
    // although AsString is filled.
    v.NoString = true;
    design->SetStoreValue(v);
    TDataStoreValue out;
    design->GetStoreValue(out);
    EXPECT_EQ(out.Kind, dsvString);
    EXPECT_EQ(out.AsString, QStringLiteral("A123"));
}

TEST_F(GoodsFixture, EachPrintDrawsTheNextNumber) {
    goods->SetStarStr(QStringLiteral("A"));
    // The counter holds the last number given out. NextValue advances first and shows the result,
    // so 41 leads to 42, which is padded to the default length 6 behind the start text and the
    // date.
    SetCounter(0, 41);
    design->NextValue();
    EXPECT_EQ(goods->text(), QStringLiteral("A20150903000042"));
    // Nothing was on show before the first draw, so there is no previous number yet.
    EXPECT_EQ(goods->PrevText(), QString());
    design->NextValue();
    EXPECT_EQ(goods->text(), QStringLiteral("A20150903000043"));
    EXPECT_EQ(goods->PrevText(), QStringLiteral("A20150903000042"));
    EXPECT_EQ(Counter(0), 43);

    // Another counter, no date, a number wider than its length.
    goods->SetSNIdIndex(9);
    goods->SetBoPrintDate(false);
    // The length only pads. 1233 advances to 1234, whose four digits all stay although the length
    // is 2.
    goods->SetSNLength(2);
    SetCounter(9, 1233);
    design->NextValue();
    EXPECT_EQ(goods->text(), QStringLiteral("A1234"));

    // The print item: the number, then the shifted moment of printing.
    goods->SetBoAppendDate(true);
    goods->SetBoAppendTime(true);
    goods->SetAppendTimeSec(3600);
    goods->SetRandAppendTimeSec(10);  // the fixed random gives 9
    ASSERT_EQ(goods->GetPrintData()->GetCount(), 1);
    const std::unique_ptr<TPrintItem> item = goods->GetPrintData()->GetPrintItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind(), pikText);
    // The fixture's moment 10:20:30 plus 3600 and 9 seconds gives 11:20:39. The number itself is
    // not drawn again by building the item.
    EXPECT_EQ(GetPrintItemText(*item), QStringLiteral("A1234 2015-09-03 11:20:39"));
    goods->SetAppendTimeSec(0);
    goods->SetRandAppendTimeSec(0);
    // Date and time are appended independently: with the date off, only the unshifted time follows
    // the number.
    goods->SetBoAppendDate(false);
    EXPECT_EQ(GetPrintItemText(*goods->GetPrintData()->GetPrintItem(0)), QStringLiteral("A1234 10:20:30"));
}

TEST_F(GoodsFixture, ACounterThatCannotAdvanceIsReportedAndStopsTheNextPrint) {
    SetCounter(2, 7);
    // Indexes count from 0 and the sequences from 1, so index 2 works on GEN_PP_APP_ID_3, the one
    // dropped below.
    goods->SetSNIdIndex(2);
    goods->SetBoPrintDate(false);
    design->NextValue();
    ASSERT_EQ(goods->text(), QStringLiteral("000008"));
    QString message;
    EXPECT_TRUE(design->CheckPrintRange(message));
    EXPECT_EQ(message, QString());

    Exec(QStringLiteral("DROP SEQUENCE GEN_PP_APP_ID_3"));
    try {
        design->NextValue();
        // Reached only when nothing was thrown. A try block is used instead of EXPECT_THROW
        // because the message has to be examined.
        ADD_FAILURE() << "NextValue reported success";
    } catch (const ESerialError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("GEN_PP_APP_ID_3"))) << e.Message().toStdString();
    }
    // The failed draw leaves the number on show equal to the previous one, meaning it has been
    // printed already. The check below refuses it for that reason and names it in the message.
    EXPECT_EQ(goods->text(), QStringLiteral("000008"));
    EXPECT_EQ(goods->PrevText(), QStringLiteral("000008"));
    EXPECT_FALSE(design->CheckPrintRange(message));
    EXPECT_TRUE(message.contains(QStringLiteral("000008"))) << message.toStdString();

    // The counter is back and moved on meanwhile: the check shows its number without
    // advancing it again.
    Exec(QStringLiteral("CREATE SEQUENCE GEN_PP_APP_ID_3"));
    // 9 differs from the printed 8, so the number counts as new. The check takes it as it stands
    // and the counter still reads 9 afterwards; only the following draw moves it to 10.
    SetCounter(2, 9);
    message.clear();
    EXPECT_TRUE(design->CheckPrintRange(message));
    EXPECT_EQ(goods->text(), QStringLiteral("000009"));
    EXPECT_EQ(Counter(2), 9);
    design->NextValue();
    EXPECT_EQ(goods->text(), QStringLiteral("000010"));
}
