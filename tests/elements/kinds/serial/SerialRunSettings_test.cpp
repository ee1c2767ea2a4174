// The run-time settings of a product serial: the controls each segment gets, what a
// choice changes (the number, the segment's value, the counter it names, once), and the
// counter reset with its questions and the number range form.
#include "SerialTestSupport.h"

#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/SerialRangeDialog.h"
#include "elements/kinds/serial/SerialRunSettings.h"
#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XWin32.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"

#include <QPushButton>
#include <QSpinBox>

using namespace serial_test;

namespace {

using Request = TRecordingMessageBoxBackend::Request;

template <class W>
W* ChildWithTag(QWidget* parent, int tag) {
    for (W* w : parent->findChildren<W*>(Qt::FindDirectChildrenOnly))
        if (ControlTag(w) == tag) return w;
    return nullptr;
}

struct RunFixture : DbFixture {
    TScopedRecordingMessageBoxes boxes;
    QWidget* holder = nullptr;
    QWidget* panel = nullptr;
    TProductSerial* serial = nullptr;
    QList<qint64> oneEntry, twoEntries;

    void SetUp() override {
        DbFixture::SetUp();
        holder = new QWidget(&page);
        holder->resize(300, 10);
        panel = new QWidget(holder);
        oneEntry = AddDictionary(QStringLiteral("ONE"), QStringLiteral("产地"), {{"北京", "BJ"}});
        twoEntries = AddDictionary(QStringLiteral("TWO"), QStringLiteral("颜色"), {{"红", "R"}, {"蓝", "B"}});

        TSerialSegment manual = DateSegment(sskShortDate);
        manual.SetManualDate(true);
        TSerialSegment only;
        only.SetKind(sskDictionary);
        only.SetDictDirId(QStringLiteral("ONE"));
        only.SetChangeCounter(2);
        TSerialSegment choice = only;
        choice.SetDictDirId(QStringLiteral("TWO"));
        choice.SetSegmentName(QStringLiteral("颜色"));
        TSerialSegment integer;
        integer.SetKind(sskInteger);
        integer.SetSegmentName(QStringLiteral("批次"));
        integer.SetMinValue(1);
        integer.SetMaxValue(500);
        integer.SetLastValueStoreNo(4);
        integer.SetOnlyCurrentOperator(true);
        integer.SetChangeCounter(2);
        TSerialSegment counter = CounterSegment(2, 3, QStringLiteral("序号"));
        counter.SetChangeAction(scaAdvance);
        TSerialSegment ticket = CounterSegment(3, 3, QStringLiteral("票据"));
        ticket.SetTicketMode(true);
        ticket.SetHasRange(true);
        ticket.SetMaxValue(50);
        ticket.SetDisplayLength(4);
        TSerialSegment ranged = CounterSegment(4, 1, QStringLiteral("箱号"));
        ranged.SetHasRange(true);
        ranged.SetMinValue(1);
        ranged.SetMaxValue(9);

        CurrentUserId = 5;
        serial = new TProductSerial(&page);
        const QString id = serial->GetID();
        SerialStore().StoreLastInteger({id, 4, 5}, 42);
        SerialStore().StoreLastInteger({id, 4, 6}, 99);  // another operator's
        serial->SerialDesign()->SetProductSerialSetting(
            BlockOf({manual, only, choice, integer, counter, ticket, ranged}).ToSafeBase64());
        SetCounter(2, 10);
        SetCounter(3, 148);
        SetCounter(4, 1);
    }
    void TearDown() override {
        CurrentUserId = -99;
        DbFixture::TearDown();
    }
    TProductSerialDesigned* Design() { return serial->SerialDesign(); }
    TSerialSegment Segment(int i) { return Design()->Block().Segment(i); }
    QString Build() { return Design()->BuildRunSettings(panel); }
};

}  // namespace

TEST_F(RunFixture, EachSegmentGetsItsControls) {
    EXPECT_EQ(Build(), QStringLiteral("产品流水号"));
    auto* calendar = ChildWithTag<TXMonthCalendar>(panel, 0);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->geometry(), QRect(5, 20, 287, 153));
    auto* only = ChildWithTag<TXRadioGroup>(panel, 1);
    auto* choice = ChildWithTag<TXRadioGroup>(panel, 2);
    ASSERT_TRUE(only && choice);
    EXPECT_EQ(only->Items(), QStringList{"北京"});
    EXPECT_EQ(choice->Items(), QStringList({"红", "蓝"}));
    EXPECT_EQ(choice->Caption(), QStringLiteral("颜色\r\n"));
    EXPECT_EQ(choice->height(), 60);
    auto* spin = ChildWithTag<QSpinBox>(panel, 3);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 500);
    EXPECT_EQ(spin->value(), 42);  // this operator's last value
    const QList<QPushButton*> buttons = Design()->RunSettings()->ResetButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("重设计数器[序号]"));
    EXPECT_EQ(ControlTag(buttons[1]), 5);
    EXPECT_GT(holder->height(), buttons[2]->geometry().bottom());

    // A category with one entry is chosen for the user; that changes no counter.
    EXPECT_EQ(only->ItemIndex(), 0);
    EXPECT_EQ(Segment(1).RunValue(), oneEntry[0]);
    EXPECT_EQ(Segment(3).RunValue(), 42);
    EXPECT_EQ(Counter(2), 10);
    EXPECT_EQ(serial->text(), QStringLiteral("0903BJ042") + QStringLiteral("01001481"));
}

TEST_F(RunFixture, AChoiceChangesTheNumberAndItsCounterOnce) {
    Build();
    // A day on the calendar.
    auto* calendar = ChildWithTag<TXMonthCalendar>(panel, 0);
    emit calendar->clicked(QDate(2016, 1, 2));
    EXPECT_TRUE(serial->text().startsWith(QStringLiteral("0102BJ")));
    EXPECT_EQ(Counter(2), 10);

    // Another entry: the segment takes it and the counter it names advances, once.
    auto* choice = ChildWithTag<TXRadioGroup>(panel, 2);
    choice->SetItemIndex(1);
    EXPECT_EQ(Segment(2).RunValue(), twoEntries[1]);
    EXPECT_EQ(Counter(2), 11);
    EXPECT_EQ(Counter(3), 148);  // the segment's own counter field is not touched
    EXPECT_EQ(serial->text(), QStringLiteral("0102BJB042") + QStringLiteral("01101481"));
    Design()->RunSettings()->ChooseEntry(2, twoEntries[1], true);
    EXPECT_EQ(Counter(2), 11);

    // A committed integer: kept for this operator, the counter advances once.
    auto* spin = ChildWithTag<QSpinBox>(panel, 3);
    spin->setValue(43);
    EXPECT_EQ(Segment(3).RunValue(), 43);
    EXPECT_EQ(Counter(2), 12);
    EXPECT_EQ(SerialStore().ReadLastInteger({serial->GetID(), 4, 5}), 43);
    EXPECT_EQ(SerialStore().ReadLastInteger({serial->GetID(), 4, 6}), 99);
    EXPECT_EQ(Rows(QStringLiteral("PP_EXTDATA where IVALUETYPE = 2")), 2);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(RunFixture, ACounterIsResetAfterItsQuestions) {
    Build();
    TRecordingMessageBoxBackend& r = boxes.Recorder();
    TSerialRunSettings* run = Design()->RunSettings();

    // A plain counter: the question, then the new value within its range.
    r.QueueAnswer(IDYES);
    r.QueueInput(true, QStringLiteral(" 77 "));
    run->ResetCounter(4);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("重置流水号?"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("序号\r\n当前计数器的值: \r\n10"));
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2);
    EXPECT_EQ(boxes.Requests()[1].Caption, QStringLiteral("请输入计数器的新值"));
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("范围0-0"));
    EXPECT_EQ(Counter(2), 77);
    EXPECT_TRUE(serial->text().contains(QStringLiteral("077")));
    for (const char* bad : {"abc", "12.5", ""}) {
        r.QueueAnswer(IDYES);
        r.QueueInput(true, QString::fromLatin1(bad));
        run->ResetCounter(4);
        EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("请输入有效的计数器新值")) << bad;
        EXPECT_EQ(Counter(2), 77);
    }
    run->ResetCounter(4);  // "No" is the default: nothing changes
    EXPECT_EQ(Counter(2), 77);

    // A ranged counter takes only values in its range.
    r.QueueAnswer(IDYES);
    r.QueueInput(true, QStringLiteral("10"));
    run->ResetCounter(6);
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("请输入有效的计数器新值"));
    EXPECT_EQ(Counter(4), 1);

    // A ticket book: the form proposes the end of a full book from the start.
    r.QueueAnswer(IDYES);
    r.QueueDialog([](QDialog& dialog) {
        auto& form = dynamic_cast<TPProductSerialFrm&>(dialog);
        EXPECT_EQ(form.BookSize, 50);
        EXPECT_EQ(form.XEdit1->maxLength(), 4);
        form.XEdit1->setText(QStringLiteral("200"));
        EXPECT_EQ(form.XEdit2->text(), QStringLiteral("249"));
        form.XButton1->click();
    });
    const size_t before = boxes.Requests().size();
    run->ResetCounter(5);
    EXPECT_EQ(boxes.Requests()[before].Caption, QStringLiteral("重置票据号?"));
    EXPECT_EQ(boxes.Requests()[before].Text, QStringLiteral("票据\r\n当前票据号: \r\n148"));
    EXPECT_EQ(boxes.Requests()[before + 1].Caption, QStringLiteral("设置编号范围"));
    EXPECT_EQ(boxes.Requests().size(), before + 2);
    EXPECT_EQ(Counter(3), 200);
    const std::optional<TSerialTicketBook> book = SerialStore().ReadTicketBook(serial->GetID(), 5);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->First, 200);
    EXPECT_EQ(book->End, 249);
}

TEST_F(RunFixture, TheRangeFormRefusesWhatNoBookHolds) {
    TScopedRecordingMessageBoxes local;
    struct Case {
        const char* start;
        const char* end;
        const char16_t* refusal;  // nullptr: taken
    } const cases[] = {
        {"100", "149", nullptr},
        {"100", "120", nullptr},
        {"100", "150", u"编号范围不正确, 不能大于:149"},
        {"100", "99", u"编号范围不正确, 不能小于: 结束编号不能小于开始编号"},
        {"", "10", u"请输入有效的票据号"},
    };
    for (const Case& c : cases) {
        TPProductSerialFrm form;
        form.BookSize = 50;
        form.XEdit1->setText(QString::fromLatin1(c.start));
        form.XEdit2->setText(QString::fromLatin1(c.end));
        const size_t before = local.Requests().size();
        form.OkClicked();
        EXPECT_EQ(form.RangeAccepted(), c.refusal == nullptr) << c.start << "-" << c.end;
        if (c.refusal) {
            ASSERT_EQ(local.Requests().size(), before + 1);
            EXPECT_EQ(local.Requests().back().Text, QString::fromUtf16(c.refusal));
            EXPECT_EQ(local.Requests().back().Caption, QStringLiteral("错误"));
        }
    }
    EXPECT_EQ(TPProductSerialFrm::ProposedEnd(0, 0), 0);
    EXPECT_EQ(TPProductSerialFrm::ProposedEnd(1, 1), 1);
}

TEST_F(RunFixture, AnExhaustedBookMarksItsButton) {
    Build();
    SerialStore().StoreTicketBook(serial->GetID(), 5, {100, 149});
    QString message;
    EXPECT_TRUE(Design()->CheckPrintRange(message));
    const QList<QPushButton*> buttons = Design()->RunSettings()->ResetButtons();
    EXPECT_FALSE(buttons[1]->property("RangeExhausted").toBool());
    Design()->NextValue();
    EXPECT_FALSE(Design()->CheckPrintRange(message));
    EXPECT_EQ(message, QStringLiteral("\r\n票据\r\n"));
    EXPECT_TRUE(buttons[1]->property("RangeExhausted").toBool());
    EXPECT_FALSE(buttons[2]->property("RangeExhausted").toBool());

    // Controls that outlive the element do nothing.
    delete serial;
    buttons[0]->click();
    EXPECT_TRUE(boxes.Requests().empty());
}
