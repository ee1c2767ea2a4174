// The rows of a printed page without a spooler: the print record collected from the
// elements (store numbers, kinds, the first of two, unchecked boxes, numbers without a
// column), the rows of previews that keep records and of those that do not, the
// picture cache written once, and a refused row that takes the page's other rows with it.
#include "PrintRunTestSupport.h"

#include "app/printrun/PrintRows.h"
#include "app/printrun/PrintRun.h"

#include "elements/kinds/cells/PPassWordEdit.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/kinds/serial/store/SerialDbStore.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "elements/printitems/PrintItemRecords.h"
#include "elements/values/ControlId.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/printers/PrinterObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace printrun_test;

namespace {

// Each test starts from an empty library with the counter at 41, so the serials and row counts it
// expects are absolute numbers. Message boxes are recorded instead of shown, which lets a test
// assert that none, or exactly one, came up.
class PrintRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        library_test::OpenEmptyLibrary(QStringLiteral("rows"));
        SetCounter0(41);
    }
    void TearDown() override {
        // One test lowers this global to 12. Restoring it here rather than in that test means a
        // failed ASSERT, which returns early, cannot carry the small limit into later tests.
        MaxValueLength = 100;
        CloseFireBirdDb();
    }
    static void Store(QWidget* element, int number) {
        // The number belongs to the element's design object, so the widget passed in must be an
        // IKIVOElment whose design offers IKIVODBStore.
        queryFace<IKIVODBStore>(dynamic_cast<IKIVOElment*>(element)->GetDesign())->SetDbStoreFlag(number);
    }
    // A preview run on a printer object of the test's own (no job is ever opened).
    static bool Preview(OpenedWaybill& waybill, bool keepRecords, TPrintControlDef* out = nullptr) {
        TPrintRunHost host;
        host.CurrentPage = [&waybill] { return waybill.Page(); };
        TPrintRun run(std::move(host));
        PrinterObject printer;
        TPrintControlDef def;
        def.Printer = &printer;
        def.Preview = true;
        def.KeepRecords = keepRecords;
        const bool ok = run.PrintTemplate(pmChoosePrinter, def);
        // Callers read only the collected pages from this: the printer that def.Printer points to
        // is local and ends when the function returns.
        if (out) *out = std::move(def);
        return ok;
    }

    TScopedRecordingMessageBoxes boxes;
};

TEST_F(PrintRowsTest, TheRecordTakesTheFirstElementOfEachStoreNumberThatHasAColumn) {
    QWidget page;
    auto* first = new TKIVOEdit(&page);
    first->setText(QStringLiteral("北京,海淀;100%"));
    Store(first, 4);
    auto* second = new TKIVOEdit(&page);  // the same number: not stored
    second->setText(QStringLiteral("second"));
    Store(second, 4);
    auto* beyond = new TKIVOEdit(&page);  // no VALUE_61 column
    beyond->setText(QStringLiteral("beyond"));
    Store(beyond, 61);
    // A store number of -1 keeps the element out of the record altogether.
    auto* none = new TKIVOEdit(&page);
    none->setText(QStringLiteral("none"));
    Store(none, -1);
    auto* longText = new TKIVOEdit(&page);
    // Lowered before the long text is set and still in force when the record is collected: 16
    // digits come back as the first 12, while the ten characters of the first entry come through
    // whole.
    MaxValueLength = 12;
    longText->setText(QStringLiteral("1234567890123456"));
    Store(longText, 0);

    const TPrintRecord record = CollectPrintRecord();
    EXPECT_TRUE(record.HasRecord);
    // Columns and Values run in parallel, in the order the elements were made and not by store
    // number, so Value_4 stands before Value_0.
    EXPECT_EQ(record.Columns, (QStringList{"Value_4", "Value_0"}));
    ASSERT_EQ(record.Values.size(), 2);
    // The ASCII comma, semicolon and percent sign come back as their full-width forms; the digits
    // between them are unchanged.
    EXPECT_EQ(record.Values[0].toString(), QStringLiteral("北京，海淀；100％"));
    EXPECT_EQ(record.Values[1].toString(), QStringLiteral("123456789012"));
}

TEST_F(PrintRowsTest, AnUncheckedBoxMakesARecordWithoutAColumn) {
    struct Case {
        bool checked;
        QStringList columns;
        QVariantList values;
    };
    for (const Case& c : {Case{false, {}, {}}, Case{true, {"Value_7"}, {QStringLiteral("1")}}}) {
        QWidget page;
        auto* box = new TKIVOCheckBox(&page);
        box->setChecked(c.checked);
        Store(box, 7);
        const TPrintRecord record = CollectPrintRecord();
        // HasRecord depends on an element having a store number, not on there being a value, so it
        // is true even in the round whose columns are empty.
        EXPECT_TRUE(record.HasRecord);
        EXPECT_EQ(record.Columns, c.columns);
        EXPECT_EQ(record.Values, c.values);
    }
    // CollectPrintRecord is given no page and finds the elements itself. The boxes of the loop
    // were destroyed with their pages at the end of each round, so nothing is left to make a
    // record from.
    QWidget empty;
    EXPECT_FALSE(CollectPrintRecord().HasRecord);
}

TEST_F(PrintRowsTest, APreviewCollectsItsPageAndLeavesSerialAndRecordsAlone) {
    OpenedWaybill waybill;
    ASSERT_NE(waybill.Page(), nullptr);
    TPrintControlDef def;
    ASSERT_TRUE(Preview(waybill, false, &def));
    ASSERT_EQ(def.Pages.size(), 1u);
    EXPECT_EQ(def.Pages[0]->Head().DesignWidthPx(), 378);
    EXPECT_EQ(def.Pages[0]->Head().DesignHeightPx(), 189);
    EXPECT_EQ(Counter0(), 41);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
    EXPECT_EQ(Rows("PP_PrintDataChache"), 1);  // the background is cached in a preview too
    EXPECT_TRUE(boxes.Requests().empty());

    // Pixel offsets beyond the head's 16-bit fields are held at their ends.
    waybill.Page()->RealType = 0;
    waybill.Page()->PrintLeft = 40000;
    waybill.Page()->PrintTop = -40000;
    TPrintControlDef far;
    ASSERT_TRUE(Preview(waybill, false, &far));
    ASSERT_EQ(far.Pages.size(), 1u);
    // Plain truncation to 16 bits would turn 40000 into -25536 and -40000 into 25536, moving the
    // page to the opposite side; the limits keep the sign.
    EXPECT_EQ(far.Pages[0]->Head().OffsetXPx(), 32767);
    EXPECT_EQ(far.Pages[0]->Head().OffsetYPx(), -32768);
}

TEST_F(PrintRowsTest, PreviewsThatKeepRecordsStoreEveryPageAndTheBackgroundOnce) {
    OpenedWaybill waybill;
    ASSERT_TRUE(Preview(waybill, true));
    ASSERT_TRUE(Preview(waybill, true));
    EXPECT_TRUE(boxes.Requests().empty());
    // The two pages took serials 41 and 42, so the counter stands at 43, one past the last serial
    // stored.
    EXPECT_EQ(Counter0(), 43);
    EXPECT_EQ(Rows("PP_PrintHistory"), 2);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 2);
    EXPECT_EQ(Rows("PP_PrintDataChache"), 1);
    EXPECT_EQ(Scalar("select max(VALUE_2) from PP_EXT_BARCODE").toString(), QStringLiteral("000042"));

    // The cache serves the renderer the picture by its key, the second time from memory.
    TPrintCache cache;
    const QString key = MD5HexOfText(waybill.Page()->GetImageData());
    EXPECT_EQ(cache.Read(key), waybill.Page()->GetImageData());
    EXPECT_EQ(cache.LastCacheKey, key);
    // With its row gone from the table, the picture can only come from what the cache kept in
    // memory after the first read.
    ASSERT_TRUE(RunSqlCommitted("delete from PP_PrintDataChache"));
    EXPECT_EQ(cache.Read(key), waybill.Page()->GetImageData());
    // A key that is not found gives an empty string and also clears the remembered key.
    EXPECT_EQ(cache.Read(QStringLiteral("0000")), QString());
    EXPECT_TRUE(cache.LastCacheKey.isEmpty());
}

TEST_F(PrintRowsTest, APageWithoutBackgroundCachesNothingButKeepsItsKeyItem) {
    TemplateOptions noPicture;
    noPicture.Background = false;
    OpenedWaybill waybill(noPicture);
    ASSERT_TRUE(waybill.Page()->GetImageData().isEmpty());
    ASSERT_TRUE(Preview(waybill, true));
    EXPECT_EQ(Rows("PP_PrintDataChache"), 0);
    auto page = DecodeStoredPage(true, Scalar("select PRINTDATA from PP_PrintHistory").toString());
    ASSERT_TRUE(page);
    const TPrintItemList items = page->Block().Items();
    ASSERT_FALSE(items.empty());
    // Without a picture the key is the hash of an empty text, not an empty string, so testing the
    // key for emptiness would not reveal a missing background.
    EXPECT_EQ(GetPrintItemKey(*items[0]), MD5HexOfText(QString()));
}

TEST_F(PrintRowsTest, ARefusedRowRollsBackThePageRowsWrittenBeforeIt) {
    TPrintRecord record;
    record.HasRecord = true;
    record.Columns << QStringLiteral("Value_1");
    // StorePrintRows is called directly here, so the shortening that CollectPrintRecord does is
    // bypassed and the database itself refuses the value.
    record.Values << QString(300, QChar('x'));  // wider than the column
    TPrintRowsRequest request;
    request.CacheKey = QStringLiteral("abc");
    request.CacheData = QStringLiteral("picture");
    request.WriteCache = true;
    request.Record = &record;
    const TPrintRowsResult result = StorePrintRows(request);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.startsWith(QStringLiteral("保存打印记录错误:"))) << result.Message.toStdString();
    // The cache row goes in ahead of the record row, so a count of zero shows that both belong to
    // one transaction.
    EXPECT_EQ(Rows("PP_PrintDataChache"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);

    // The request holds a pointer to the record, so this change reaches the second call without
    // building a new request.
    record.Values[0] = QStringLiteral("fits");
    EXPECT_TRUE(StorePrintRows(request).Ok) << DbLastError.toStdString();
    EXPECT_EQ(Rows("PP_PrintDataChache"), 1);
    EXPECT_EQ(Scalar("select VALUE_1 from PP_EXT_BARCODE").toString(), QStringLiteral("fits"));
}

TEST_F(PrintRowsTest, APasswordReachesTheRowsOnlyAsStars) {
    OpenedWaybill waybill;
    auto* password = new TPassWordEdit(waybill.Page()->DesignPanel());
    password->setGeometry(10, 100, 100, 20);
    // The length has to be set before the loop below, which needs cells 0 to 2 to exist.
    password->SetEditLen(3);
    const QString typed = QStringLiteral("qwe");
    for (int i = 0; i < 3; ++i) password->GetCell(i)->setText(typed.mid(i, 1));
    Store(password, 9);
    ASSERT_TRUE(Preview(waybill, true));
    EXPECT_EQ(Scalar("select VALUE_9 from PP_EXT_BARCODE").toString(), QStringLiteral("***"));
    auto page = DecodeStoredPage(true, Scalar("select PRINTDATA from PP_PrintHistory").toString());
    ASSERT_TRUE(page);
    // The letters are looked for one at a time because each sits in its own cell, where a search
    // for the whole word could miss them. The search covers the whole block, so no other text on
    // the waybill may contain q, w or e.
    for (const QString& c : {QStringLiteral("q"), QStringLiteral("w"), QStringLiteral("e")})
        EXPECT_FALSE(PrintBlockContainsText(&page->Block(), c)) << c.toStdString();
    EXPECT_TRUE(PrintBlockContainsText(&page->Block(), QStringLiteral("*")));
}

// A counter store whose counters cannot be advanced.
class StuckCounters : public TSerialDbStore {
public:
    // Only advancing fails; everything else is inherited, so the serial can still be read and
    // printed.
    qint64 AdvanceCounter(int, int) override { throw ESerialError(QStringLiteral("the counter is locked")); }
};

TEST_F(PrintRowsTest, ASerialThatCannotAdvanceIsToldOnceAndThePageKeepsItsRows) {
    OpenedWaybill waybill;
    auto previous = SetSerialStore(std::make_unique<StuckCounters>());
    const bool ok = Preview(waybill, true);
    // The earlier store goes back before anything is asserted, since an ASSERT that returned first
    // would leave the throwing store in place for later tests. That is why the result is held in a
    // local.
    SetSerialStore(std::move(previous));
    EXPECT_TRUE(ok);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("错误"));
    EXPECT_TRUE(boxes.Requests()[0].Text.startsWith(QStringLiteral("打印后流水号未能更新:")));
    EXPECT_TRUE(boxes.Requests()[0].Text.contains(QStringLiteral("the counter is locked")));
    // The history row stays although the counter did not move: a failure to advance is reported
    // but does not undo the stored page or turn the result false.
    EXPECT_EQ(Rows("PP_PrintHistory"), 1);
    EXPECT_EQ(Counter0(), 41);
}

}  // namespace
