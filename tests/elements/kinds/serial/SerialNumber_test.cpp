// The product serial on a real embedded database: what each segment kind composes, the
// counters advanced after prints, the range check before them, the day rollover, and
// what happens when the database or the template is not as it should be.
#include "SerialTestSupport.h"

#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "foundation/encoding/Base64.h"

#include <utility>

using namespace serial_test;

namespace {

struct SerialFixture : DbFixture {
    // Passes the segments as encoded text, the way a template delivers them. With an empty list
    // the setter is not called at all, so the serial is one that was never configured and not one
    // given an unusable setting.
    TProductSerial* NewSerial(const QList<TSerialSegment>& segments) {
        auto* serial = new TProductSerial(&page);
        if (!segments.isEmpty()) Design(serial)->SetProductSerialSetting(BlockOf(segments).ToSafeBase64());
        return serial;
    }
    static TProductSerialDesigned* Design(TCustomProductSerial* serial) { return serial->SerialDesign(); }
    static QString Build(TCustomProductSerial* serial) { return Design(serial)->BuildValue(); }
    // Each call starts with an empty text and overwrites the caller's message even when the check
    // passes, so no message from an earlier call is left over.
    static bool Check(TCustomProductSerial* serial, QString* message = nullptr) {
        QString text;
        const bool ok = Design(serial)->CheckPrintRange(text);
        if (message) *message = text;
        return ok;
    }
    // One print as the print run does it: the check, then (when it passed) the advance.
    static bool Print(TCustomProductSerial* serial, QString* printed = nullptr) {
        if (!Check(serial)) return false;
        if (printed) *printed = serial->text();
        Design(serial)->NextValue();
        return true;
    }
    // Stored days are found by the serial's id together with a store number. The trim keeps blanks
    // that pad the column from spoiling the comparison.
    static QDate StoredDate(const QString& controlId, int storeNo) {
        return Scalar(QStringLiteral("select DVALUE from PP_EXTDATA where IVALUEIDX = ? and trim(SVALUE) = ?"),
                      {storeNo, controlId})
            .toDateTime()
            .date();
    }
};

}  // namespace

TEST_F(SerialFixture, EachKindComposesItsPart) {
    const QList<qint64> ids = AddDictionary(QStringLiteral("DIR-1"), QStringLiteral("城市"),
                                            {{QStringLiteral("北京"), QStringLiteral("BJ")}});
    SetCounter(3, 11);
    TSerialSegment dict;
    dict.SetKind(sskDictionary);
    dict.SetDictDirId(QStringLiteral("DIR-1"));
    // The run value of a dictionary segment is the id of the chosen entry, while what gets printed
    // is the entry's data, BJ.
    dict.SetRunValue(static_cast<int>(ids[0]));
    TSerialSegment integer;
    integer.SetKind(sskInteger);
    integer.SetMaxValue(999);
    integer.SetRunValue(7);
    struct Case {
        const char* what;
        QList<TSerialSegment> segments;
        const char16_t* text;
    };
    // An id well past the one just added, so it matches no entry.
    TSerialSegment gone = dict;
    gone.SetRunValue(static_cast<int>(ids[0]) + 100);
    // The entry exists, but under DIR-1. Naming DIR-2 shows that the category is checked along
    // with the id.
    TSerialSegment otherCategory = dict;
    otherCategory.SetDictDirId(QStringLiteral("DIR-2"));
    TSerialSegment ahead = DateSegment(sskLongDate);
    ahead.SetAddDays(true);
    // 365 days after 2015-09-03 is 2016-09-02, one day short of the same date, because 29 February
    // 2016 lies between.
    ahead.SetDayCount(365);
    TSerialSegment nothing;
    nothing.SetKind(7);
    const Case cases[] = {
        {"counter", {CounterSegment(3, 5)}, u"00011"},
        {"counter longer than its width", {CounterSegment(3, 1)}, u"11"},
        {"integer", {integer}, u"007"},
        {"dictionary entry", {dict}, u"BJ"},
        {"entry that is gone", {gone}, u""},
        {"entry of another category", {otherCategory}, u""},
        {"short date", {DateSegment(sskShortDate)}, u"0903"},
        {"date", {DateSegment(sskDate)}, u"150903"},
        {"long date", {DateSegment(sskLongDate)}, u"20150903"},
        {"a year ahead", {ahead}, u"20160902"},
        {"kinds that add nothing", {nothing, TSerialSegment()}, u""},
        {"all together", {DateSegment(sskLongDate), dict, integer, CounterSegment(3, 5)}, u"20150903BJ00700011"},
    };
    for (const Case& c : cases) {
        TProductSerial* serial = NewSerial(c.segments);
        EXPECT_EQ(Build(serial), QString::fromUtf16(c.text)) << c.what;
        EXPECT_EQ(serial->text(), QString::fromUtf16(c.text)) << c.what;
        // A dictionary entry that cannot be found adds an empty part and is not an error, so such
        // a serial may still print.
        EXPECT_TRUE(Design(serial)->BuildErrors().isEmpty()) << c.what;
        // The stored day is the one before the days are added.
        if (c.segments.front().AddDays()) {
            EXPECT_EQ(StoredDate(serial->GetID(), 1), QDate(2015, 9, 3));
        }
        delete serial;
    }
    TProductSerial* empty = NewSerial({});
    EXPECT_EQ(Build(empty), QString());
    // A serial that was never given segments builds an empty text and passes the check, unlike one
    // whose setting is damaged.
    EXPECT_TRUE(Check(empty));
}

TEST_F(SerialFixture, TwoPrintsAdvanceTheCounterByTwo) {
    SetCounter(0, 10);
    // Shows counter 0 a second time but asks for no advance of its own. It still follows the
    // counter, because the first segment moves it.
    TSerialSegment same = CounterSegment(0, 4);
    same.SetAutoIncrement(false);
    same.SetTicketMode(false);
    TSerialSegment other = CounterSegment(1, 2);
    other.SetAutoIncrement(false);  // shown, never advanced by a print
    // Two segments on counter 0 still move it once per print.
    TProductSerial* serial = NewSerial({CounterSegment(0, 6), same, other});
    // Widths 6, 4 and 2 give 000010, 0010 and 00.
    EXPECT_EQ(Build(serial), QStringLiteral("0000100010") + QStringLiteral("00"));
    QString printed;
    ASSERT_TRUE(Print(serial, &printed));
    EXPECT_EQ(printed, QStringLiteral("0000100010") + QStringLiteral("00"));
    EXPECT_EQ(serial->text(), QStringLiteral("0000110011") + QStringLiteral("00"));
    ASSERT_TRUE(Print(serial, &printed));
    EXPECT_EQ(printed, QStringLiteral("0000110011") + QStringLiteral("00"));
    // Two prints take the counter from 10 to 12. Advancing once per segment could not end there if
    // both segments on counter 0 took part.
    EXPECT_EQ(Counter(0), 12);
    EXPECT_EQ(Counter(1), 0);
    // The previous text is the one the second print put on paper; the text itself has already
    // moved on to 12.
    EXPECT_EQ(serial->PrevText(), QStringLiteral("0000110011") + QStringLiteral("00"));

    // A restart of the program (a new connection) finds the counter where it was.
    delete serial;
    CloseFireBirdDb();
    ASSERT_NO_THROW(OpenFireBirdDb(DbPath()));
    TProductSerial* again = NewSerial({CounterSegment(0, 6)});
    EXPECT_EQ(Build(again), QStringLiteral("000012"));
    ASSERT_TRUE(Print(again));
    EXPECT_EQ(Counter(0), 13);
}

TEST_F(SerialFixture, RangeRefusalFiresAtTheEnd) {
    TSerialSegment box = CounterSegment(2, 1, QStringLiteral("箱号"));
    // Only with HasRange set do the bounds count. The counter starts at 1, so the loop below ends
    // by itself when the check refuses 4.
    box.SetHasRange(true);
    box.SetMinValue(1);
    box.SetMaxValue(3);
    SetCounter(2, 1);
    TProductSerial* serial = NewSerial({box});
    QStringList printed;
    QString text;
    while (Print(serial, &text)) printed << text;
    EXPECT_EQ(printed, QStringList({"1", "2", "3"}));  // both bounds print
    QString message = QStringLiteral("提示");
    EXPECT_FALSE(Check(serial, &message));
    // The message consists of the segment's name between line breaks, and the text that stood in
    // the variable before is gone.
    EXPECT_EQ(message, QStringLiteral("\r\n箱号\r\n"));
    // The third print moved the counter past the maximum. The refusal itself changes nothing, so
    // it stays at 4 however often the check is repeated.
    EXPECT_EQ(Counter(2), 4);

    // Ticket mode: a book from 100 to 149 prints 100 .. 148; the end number never.
    TSerialSegment ticket = CounterSegment(4, 3, QStringLiteral("票据"));
    ticket.SetTicketMode(true);
    // Ticket mode advances the counter even with this off: after 148 is printed below, the next
    // check already meets the end number.
    ticket.SetAutoIncrement(false);
    ticket.SetHasRange(true);
    ticket.SetMaxValue(50);
    TProductSerial* book = NewSerial({ticket});
    EXPECT_FALSE(Check(book, &message));  // no book yet
    EXPECT_EQ(message, QStringLiteral("\r\n票据\r\n"));
    // The book is stored under the serial's id, separately from the template, which is why the
    // same segment was refused a moment ago without one.
    SerialStore().StoreTicketBook(book->GetID(), 0, {100, 149});
    // One below the first ticket: the lower end of the book is enforced as well.
    SetCounter(4, 99);
    EXPECT_FALSE(Check(book));
    SetCounter(4, 148);
    ASSERT_TRUE(Print(book, &text));
    EXPECT_EQ(text, QStringLiteral("148"));
    EXPECT_FALSE(Check(book, &message));
    EXPECT_EQ(message, QStringLiteral("\r\n票据\r\n"));

    // A range that holds nothing refuses every number.
    box.SetMinValue(5);
    box.SetMaxValue(1);
    SetCounter(2, 3);
    EXPECT_FALSE(Check(NewSerial({box})));
}

TEST_F(SerialFixture, TheDesignerOnlyReadsWhileTheRunTimeRollsDaysOver) {
    TSerialSegment counter = CounterSegment(5, 3);
    counter.SetChangeAction(scaRestart);
    // The date segment names counter 5, the one to act on when the day changes, and store 7, under
    // which the last day is kept. What happens to the counter is set on the counter's segment.
    const QList<TSerialSegment> segments{counter, DateSegment(sskShortDate, 5, 7)};
    SetCounter(5, 41);

    DesignerModeFlag = true;
    TProductSerial* designed = NewSerial(segments);
    // The flag is cleared before anything is built, yet the serial still only reads. The mode is
    // therefore taken when the element is made, and later changes of the flag do not reach it.
    DesignerModeFlag = false;
    EXPECT_EQ(Build(designed), QStringLiteral("0410903"));
    // No day was stored and the counter was not restarted, so opening a template in the designer
    // leaves the run-time numbering alone.
    EXPECT_EQ(Rows(QStringLiteral("PP_EXTDATA")), 0);
    EXPECT_EQ(Counter(5), 41);

    // At run time the first day restarts the counter the date names, once; the number
    // shows the restarted counter although its segment comes first.
    TProductSerial* serial = NewSerial(segments);
    // The day change has to be handled before any part is composed. Composing from left to right
    // first would show the old 041 in front of the date.
    EXPECT_EQ(Build(serial), QStringLiteral("0000903"));
    EXPECT_EQ(StoredDate(serial->GetID(), 7), QDate(2015, 9, 3));
    ASSERT_TRUE(Print(serial));
    ASSERT_TRUE(Print(serial));
    // Both prints fall on the stored day, so neither restarts the counter: it goes from 0 to 2.
    EXPECT_EQ(Counter(5), 2);
    now = now.addDays(1);
    // No build is called after midnight. The check alone notices the new day, restarts the counter
    // and refreshes the text before anything is printed.
    EXPECT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("0000904"));
    EXPECT_EQ(StoredDate(serial->GetID(), 7), QDate(2015, 9, 4));
    // The second day replaced the first in the same row, so the table does not grow by a row per
    // day.
    EXPECT_EQ(Rows(QStringLiteral("PP_EXTDATA")), 1);
}

TEST_F(SerialFixture, ADayStoredLaterIsNotRolledOverTwice) {
    TSerialSegment counter = CounterSegment(6, 2);
    // On a new day this counter moves on by one instead of starting over, so a change made twice
    // would show up in its value.
    counter.SetChangeAction(scaAdvance);
    TProductSerial* serial = NewSerial({counter, DateSegment(sskShortDate, 6, 3)});
    Exec(QStringLiteral("CREATE EXCEPTION E_SERIAL_REFUSED 'refused by test'"));
    // Blocks each write to the table of stored days while the counters stay usable. The counter
    // can then change although the day that explains the change cannot be saved.
    Exec(
        QStringLiteral("CREATE TRIGGER T_SERIAL_REFUSED FOR PP_EXTDATA BEFORE INSERT OR UPDATE AS "
                       "BEGIN EXCEPTION E_SERIAL_REFUSED; END"));
    // A day that cannot be stored makes the whole number empty and records one error, which the
    // check then passes on with the database's own text.
    EXPECT_EQ(Build(serial), QString());
    ASSERT_EQ(Design(serial)->BuildErrors().size(), 1);
    EXPECT_TRUE(Design(serial)->BuildErrors().front().contains(QStringLiteral("保存流水号的上次日期失败")));
    QString message;
    EXPECT_FALSE(Check(serial, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("refused by test"))) << message.toStdString();
    EXPECT_EQ(Counter(6), 1);  // changed once, not once per try
    Exec(QStringLiteral("DROP TRIGGER T_SERIAL_REFUSED"));
    // The retry stores the day without touching the counter again, so the serial must have
    // remembered that the change was already made: the number is 01 and 0903.
    EXPECT_EQ(Build(serial), QStringLiteral("010903"));
    EXPECT_EQ(Counter(6), 1);
    EXPECT_EQ(Rows(QStringLiteral("PP_EXTDATA")), 1);
}

TEST_F(SerialFixture, ACounterThatCannotAdvanceStopsTheNextPrint) {
    SetCounter(4, 10);
    TProductSerial* serial = NewSerial({CounterSegment(4, 3, QStringLiteral("序号"))});
    ASSERT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("010"));
    // Counter index 4 belongs to the sequence numbered 5.
    Exec(QStringLiteral("DROP SEQUENCE GEN_PP_APP_ID_5"));
    EXPECT_THROW(Design(serial)->NextValue(), ESerialError);
    EXPECT_EQ(serial->text(), QString());  // the counter cannot be read either
    QString message;
    EXPECT_FALSE(Check(serial, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("GEN_PP_APP_ID_5"))) << message.toStdString();
    // Errors end with a line break, in line with the messages of the range check.
    EXPECT_TRUE(message.endsWith(QStringLiteral("\r\n")));

    // Back where it was: the step the print owes is made, then the number is new.
    Exec(QStringLiteral("CREATE SEQUENCE GEN_PP_APP_ID_5"));
    SetCounter(4, 10);
    // 10 is the number the print already used, so the check does not accept it. It first makes the
    // advance that failed, and the number becomes 011.
    EXPECT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("011"));
    EXPECT_EQ(Counter(4), 11);
}

TEST_F(SerialFixture, AStepThatReachedTheDatabaseIsNotMadeTwice) {
    SetCounter(0, 20);
    ScopedFailingStore store;
    bool failOnce = true;
    // Runs after the real advance, so the counter has moved when the error is thrown, as with a
    // reply lost on the way back. std::exchange returns true once and false from then on, which
    // makes only the first call fail.
    store->afterAdvance = [&](int) {
        if (std::exchange(failOnce, false)) throw ESerialError(QStringLiteral("connection lost"));
    };
    TProductSerial* serial = NewSerial({CounterSegment(0, 2)});
    ASSERT_TRUE(Check(serial));
    try {
        Design(serial)->NextValue();
        ADD_FAILURE() << "NextValue reported success";
    } catch (const ESerialError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("connection lost")));
    }
    EXPECT_EQ(Counter(0), 21);
    // The counter reads 21 while 20 was printed, so the step is known to have been made despite
    // the error. The check takes 21 over and does not advance again, and the single call counted
    // by the store confirms it.
    EXPECT_TRUE(Check(serial));
    EXPECT_EQ(Counter(0), 21);
    EXPECT_EQ(serial->text(), QStringLiteral("21"));
    EXPECT_EQ(store->advances, 1);

    // A step that did not reach it is made by the check.
    store->beforeAdvance = [&](int) {
        if (std::exchange(failOnce, false)) throw ESerialError(QStringLiteral("refused"));
    };
    // The flag was used up by the first failure and has to be armed again. The other hook is
    // removed so that it cannot take part in this failure.
    failOnce = true;
    store->afterAdvance = nullptr;
    EXPECT_THROW(Design(serial)->NextValue(), ESerialError);
    EXPECT_EQ(Counter(0), 21);
    // Here the counter still equals the printed number, so the check makes the missing step itself
    // and arrives at 22.
    EXPECT_TRUE(Check(serial));
    EXPECT_EQ(Counter(0), 22);
    EXPECT_EQ(serial->text(), QStringLiteral("22"));
}

TEST_F(SerialFixture, DamagedTemplatesPrintNothing) {
    TProductSerial* serial = NewSerial({CounterSegment(0, 3)});
    ASSERT_EQ(Design(serial)->GetSegmentCount(), 1);
    // A block whose head says two segments but holds one.
    QByteArray bytes = BlockOf({CounterSegment(0, 3)}).Bytes();
    // Byte 12 holds the number of segments. The block is encoded again correctly afterwards, so
    // the text decodes without trouble and only the count contradicts the length.
    bytes[12] = 2;
    Design(serial)->SetProductSerialSetting(QString::fromLatin1(Base64EncodeBytes(bytes, TBase64Alphabet::Safe)));
    // The whole block is dropped, including the one segment that was intact, and the stored text
    // reads as empty.
    EXPECT_EQ(Design(serial)->GetSegmentCount(), 0);
    EXPECT_EQ(Design(serial)->ProductSerialSetting(), QString());
    EXPECT_EQ(Build(serial), QString());
    QString message;
    // Having no segments is not enough to pass here: the serial remembers that its setting was
    // damaged and refuses until a new block is made.
    EXPECT_FALSE(Check(serial, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("流水号设置已损坏"))) << message.toStdString();
    // The designer makes a sound block again.
    Design(serial)->SetSegmentCount(1);
    Design(serial)->SetSegment(CounterSegment(0, 3), 0);
    EXPECT_TRUE(Check(serial));

    // Segments no counter can serve.
    TSerialSegment badIndex = CounterSegment(12, 3, QStringLiteral("坏计数器"));
    TSerialSegment wide = CounterSegment(1, 1000000, QStringLiteral("太长"));
    TSerialSegment lifelong = DateSegment(sskLongDate);
    lifelong.SetSegmentName(QStringLiteral("保质期"));
    lifelong.SetAddDays(true);
    lifelong.SetDayCount(2147483647);
    for (const TSerialSegment& bad : {badIndex, wide, lifelong}) {
        // The sound segment in front shows that one bad segment empties the whole number. A
        // partial number such as 000 must not reach paper.
        TProductSerial* s = NewSerial({CounterSegment(0, 3), bad});
        EXPECT_EQ(Build(s), QString());
        EXPECT_FALSE(Check(s, &message));
        EXPECT_TRUE(message.contains(bad.SegmentName())) << message.toStdString();
    }
    // A counter number outside 1 .. 10 is named, never spliced into a statement.
    TProductSerial* s = NewSerial({badIndex});
    try {
        Design(s)->NextValue();
        ADD_FAILURE() << "NextValue reported success";
    } catch (const ESerialError& e) {
        // The message shows the number counted from 1, so index 12 is reported as 13.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("13"))) << e.Message().toStdString();
    }
    EXPECT_THROW(SerialCounterName(10), ESerialError);
    EXPECT_THROW(SerialCounterName(-1), ESerialError);
    // Valid indexes run from 0 to 9 and the name adds one: 9 gives the tenth sequence, while 10
    // and -1 throw.
    EXPECT_EQ(SerialCounterName(9), QStringLiteral("GEN_PP_APP_ID_10"));
}
