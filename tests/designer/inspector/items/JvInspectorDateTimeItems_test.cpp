// Date, time and date-time rows: the patterns they show, the texts they accept, the part
// of the value each one keeps, and the date-time row as two columns of one property
// that the user edits one after the other.
#include "designer/inspector/items/JvInspectorDateTimeItems.h"
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/items/JvInspectorDateTimeText.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// 2026-12-31 13:05:09, a Thursday.
const QDateTime kMoment(QDate(2026, 12, 31), QTime(13, 5, 9));

// Three properties that start from the same moment and differ in their type info, so a difference
// between their rows comes from the type and not from the value. When is declared first and is row
// 0 of the grid test.
class TTimes : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(
            "TTimes", "Test", nullptr,
            {Published<TTimes, double>(
                 "When", TypeInfoTDateTime(), [](const TTimes& o) { return o.when; },
                 [](TTimes& o, double v) { o.when = v; }),
             Published<TTimes, double>(
                 "Day", TypeInfoTDate(), [](const TTimes& o) { return o.day; }, [](TTimes& o, double v) { o.day = v; }),
             Published<TTimes, double>(
                 "Clock", TypeInfoTTime(), [](const TTimes& o) { return o.clock; },
                 [](TTimes& o, double v) { o.clock = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    double when = DateTimeOfQDateTime(kMoment);
    double day = DateTimeOfQDateTime(kMoment);
    double clock = DateTimeOfQDateTime(kMoment);
};

// A float in memory that can be unassigned.
class TFloatData : public TJvCustomInspectorData {
public:
    // The type is the full date-time for date rows and time rows alike, so both face a value whose
    // other half must survive.
    explicit TFloatData(double value)
        : TJvCustomInspectorData(QStringLiteral("Value"), &TypeInfoTDateTime()), Value(value) {}
    bool HasValue() const override { return true; }
    bool IsAssigned() const override { return Assigned; }
    bool IsInitialized() const override { return true; }
    bool IsReadOnly() const override { return false; }
    double GetAsFloat() const override { return Value; }
    // Leaves Assigned as it was, so a case that starts unassigned stays so after the write.
    void SetAsFloat(double value) override { Value = value; }
    double Value;
    bool Assigned = true;
};

// Returns the message of an EJvInspectorItem, or "no error" when f returns normally. Other
// exceptions pass through and fail the test.
QString ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EJvInspectorItem& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

// Tests build rows either under root, without a grid, or in a grid they create themselves; grid
// stays null otherwise, and resetting it is then harmless.
class DateTimeItemTest : public ::testing::Test {
protected:
    // Both owners of rows go before FinalizeInspectorData runs.
    void TearDown() override {
        grid.reset();
        root.reset();
        FinalizeInspectorData();
    }
    // A parent with neither parent nor data of its own, made anew for each test. The tests create
    // rows below it with new and do not delete them.
    std::unique_ptr<TJvCustomInspectorItem> root = std::make_unique<TJvCustomInspectorItem>(nullptr, nullptr);
    std::unique_ptr<TJvInspector> grid;
};

TEST(DateTimeTextTest, PatternsUseTheFixedNamesAndSeparators) {
    const double v = DateTimeOfQDateTime(kMoment);
    // A marker for am and pm changes the hour wherever it stands: 13 becomes 01 for hh and 1 for
    // h, though the marker comes later in the pattern. Quoted text is copied as it is, so the
    // quoted h gives a letter and not the hour.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-mm-dd", "2026-12-31"},
        {"yy/m/d", "26-12-31"},
        {"dddd, mmmm d", "Thursday, December 31"},
        {"ddd mmm", "Thu Dec"},
        {"hh:nn:ss", "13:05:09"},
        {"h:mm", "13:05"},  // m right after the hour is the minute
        {"hh:nn ampm", "01:05 PM"},
        {"h AM/PM a/p", "1 PM p"},
        {"'at' hh\"h\"", "at 13h"},
        {"c", "2026-12-31 13:05:09"},
        {"tt.zzz", "13:05:09.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspectorFormatDateTime(QLatin1String(c.pattern), v), QLatin1String(c.text)) << c.pattern;
    // Half past midnight is hour 0, which the 12-hour clock writes as 12.
    EXPECT_EQ(InspectorFormatDateTime(QStringLiteral("hh:nn ampm"),
                                      DateTimeOfQDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 30)))),
              QStringLiteral("12:30 AM"));
    // The pattern is valid, so the refusal comes from a value far outside the calendar. Just the
    // first 22 characters of the message are compared.
    EXPECT_EQ(ErrorOf([] { InspectorFormatDateTime(QStringLiteral("yyyy"), 1e300); }).left(22),
              QStringLiteral("Invalid date-time valu"));
}

TEST(DateTimeTextTest, DateAndTimeTextsAreCheckedAndRefused) {
    // Whole days are exact in a double, so dates are compared for equality; times are fractions
    // and use the tolerant comparison.
    EXPECT_EQ(InspectorTextToDate(QStringLiteral("2027-1-5")), DateTimeOfQDate(QDate(2027, 1, 5)));
    // Surrounding spaces, slashes and leading zeros are accepted and give the same day as the
    // short form above.
    EXPECT_EQ(InspectorTextToDate(QStringLiteral(" 2027/01/05 ")), DateTimeOfQDate(QDate(2027, 1, 5)));
    // A time is a fraction of a day: 7.5 hours out of 24 is 0.3125.
    EXPECT_DOUBLE_EQ(InspectorTextToTime(QStringLiteral("7:30")), 7.5 / 24);
    // 36 seconds are 0.01 of an hour.
    EXPECT_DOUBLE_EQ(InspectorTextToTime(QStringLiteral("07:30:36")), (7.5 + 0.01) / 24);
    EXPECT_DOUBLE_EQ(InspectorTextToTime(QStringLiteral("7:30 pm")), 19.5 / 24);
    // 12 AM is the start of the day, not noon, so the hour becomes 0.
    EXPECT_DOUBLE_EQ(InspectorTextToTime(QStringLiteral("12:00 AM")), 0.0);
    // A month and a day out of range, a word, an empty text, and a date followed by a time, which
    // is refused rather than cut off. The message quotes the text as it was given.
    for (const char* bad : {"2027-13-01", "2027-02-30", "tomorrow", "", "2027-1-5 10:00"})
        EXPECT_EQ(ErrorOf([&] { InspectorTextToDate(QLatin1String(bad)); }),
                  QStringLiteral("'%1' is not a valid date").arg(QLatin1String(bad)));
    // An hour and a minute out of range, an hour above 12 with pm, a word, and an hour without
    // minutes.
    for (const char* bad : {"25:00", "7:60", "13:00 pm", "noon", "7"})
        EXPECT_EQ(ErrorOf([&] { InspectorTextToTime(QLatin1String(bad)); }),
                  QStringLiteral("'%1' is not a valid time").arg(QLatin1String(bad)));
}

TEST_F(DateTimeItemTest, RegistersGiveEachTypeItsOwnRow) {
    TTimes times;
    const struct {
        const char* prop;
        const char* itemClass;
    } cases[] = {
        {"When", "TJvInspectorDateTimeItem"},
        {"Day", "TJvInspectorDateItem"},
        {"Clock", "TJvInspectorTimeItem"},
    };
    for (const auto& c : cases) {
        // New is given the property and not a row class; the choice of class is what this test
        // checks.
        TJvCustomInspectorItem* item =
            TJvInspectorPropData::New(root.get(), &times, GetPropInfo(times, QLatin1String(c.prop)));
        ASSERT_NE(item, nullptr) << c.prop;
        // Comparing the name demands the exact class, where a cast would also accept a derived
        // one.
        EXPECT_STREQ(item->ClassName(), c.itemClass);
    }
}

TEST_F(DateTimeItemTest, TimePatternFollowsSecondsAndAmPm) {
    auto* data = new TFloatData(DateTimeOfQDateTime(kMoment));
    auto* time = new TJvInspectorTimeItem(root.get(), data);
    const struct {
        bool seconds;
        bool ampm;
        const char* pattern;
        const char* text;
    } cases[] = {
        {true, false, "hh:nn:ss", "13:05:09"},
        {true, true, "hh:nn:ss ampm", "01:05:09 PM"},
        {false, true, "hh:nn ampm", "01:05 PM"},
        {false, false, "hh:nn", "13:05"},
    };
    // The defaults, read before a setter has run: seconds shown, 24-hour clock.
    EXPECT_EQ(time->TimeFormat(), QStringLiteral("hh:nn:ss"));
    for (const auto& c : cases) {
        // Both flags are set in each case, so no case depends on what the one before left behind.
        time->SetShowSeconds(c.seconds);
        time->SetShowAMPM(c.ampm);
        EXPECT_EQ(time->TimeFormat(), QLatin1String(c.pattern));
        // The value stays 13:05:09 throughout; just its display changes.
        EXPECT_EQ(time->GetDisplayValue(), QLatin1String(c.text));
    }
}

TEST_F(DateTimeItemTest, DateRowKeepsTheTimeAndTimeRowKeepsTheDay) {
    const double moment = DateTimeOfQDateTime(kMoment);
    // 13:05:09 is 47109 of 86400 seconds, about 0.545 of a day.
    const double time = DateTimeTimePart(moment);
    const double newDay = DateTimeOfQDate(QDate(2027, 1, 5));
    const double oldDay = DateTimeOfQDate(QDate(2026, 12, 31));
    // 1899-12-29 06:00 is day -1 with a quarter of a day forward from its midnight.
    const struct {
        bool date;  // else the time row
        double before;
        // When false there is nothing to keep, even though the data holds a number: a new date
        // gets midnight, and a new time lands on day 0.
        bool assigned;
        const char* text;
        // Before day 0 the fraction still counts forward in time, so it is subtracted from the
        // day. Moving -1.25 to 1899-12-28, day -2, at the same 06:00 gives -2.25, where plain
        // addition would give -1.75. Setting -1.25 to noon gives -1.5.
        double after;
    } cases[] = {
        {true, moment, true, "2027-01-05", newDay + time}, {true, moment, false, "2027-01-05", newDay},
        {true, -1.25, true, "1899-12-28", -2.25},          {false, moment, true, "07:30", oldDay + 7.5 / 24},
        {false, moment, false, "07:30", 7.5 / 24},         {false, -1.25, true, "12:00", -1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* data = new TFloatData(c.before);
        data->Assigned = c.assigned;
        // The two arms have different pointer types, so one is cast to the base to give the
        // expression a common type.
        TJvCustomInspectorItem* item =
            c.date ? static_cast<TJvCustomInspectorItem*>(new TJvInspectorDateItem(root.get(), data))
                   : new TJvInspectorTimeItem(root.get(), data);
        item->SetDisplayValue(QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(data->Value, c.after);
        // A refused text leaves the value alone.
        EXPECT_NE(ErrorOf([&] { item->SetDisplayValue(QStringLiteral("xx")); }), QStringLiteral("no error"));
        // Compared with the value after the accepted text, so a refusal must neither write nor
        // restore the older value.
        EXPECT_DOUBLE_EQ(data->Value, c.after);
    }
    auto* day = new TJvInspectorDateItem(root.get(), new TFloatData(moment));
    EXPECT_EQ(day->Format, QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(day->GetDisplayValue(), QStringLiteral("2026-12-31"));
}

TEST_F(DateTimeItemTest, DateTimeRowEditsDateAndTimeInItsTwoColumns) {
    grid = std::make_unique<TJvInspector>();
    grid->resize(360, 120);
    grid->SetDividerAbs(100);
    grid->show();
    QApplication::processEvents();
    TTimes times;
    grid->AddObject(&times);
    // When is the first published property, so its row is the first visible one.
    auto* row = dynamic_cast<TJvInspectorDateTimeItem*>(grid->VisibleItems(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ColumnCount(), 2);
    EXPECT_EQ(row->Columns(0)->Item(), row->DateItem());
    EXPECT_EQ(row->Columns(1)->Item(), row->TimeItem());
    // Both column items work on the row's own data, so what one column writes is what the other
    // reads next.
    EXPECT_EQ(row->DateItem()->Data(), row->Data());
    EXPECT_EQ(row->TimeItem()->Data(), row->Data());
    EXPECT_TRUE(row->SingleName());
    EXPECT_TRUE(row->SingleNameUseFirstCol());
    EXPECT_EQ(row->DisplayName(), QStringLiteral("When"));
    EXPECT_EQ(row->Columns(0)->Width(), 50);

    // The row's format setters act on its column items, as the items' display texts below show.
    row->SetTimeShowSeconds(false);
    EXPECT_FALSE(row->TimeShowSeconds());
    EXPECT_EQ(row->TimeItem()->GetDisplayValue(), QStringLiteral("13:05"));
    row->SetDateFormat(QStringLiteral("yyyy/mm/dd"));
    // The slash in a pattern stands for the fixed date separator, so the text still has hyphens.
    EXPECT_EQ(row->DateItem()->GetDisplayValue(), QStringLiteral("2026-12-31"));
    row->SetDateFormat(QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(row->DateFormat(), QStringLiteral("dd.mm.yyyy"));
    row->SetTimeShowAMPM(true);
    EXPECT_TRUE(row->TimeShowAMPM());
    row->SetTimeShowAMPM(false);
    // The date pattern and the 24-hour clock are put back because the editor texts below depend on
    // them. Seconds stay hidden.
    row->SetDateFormat(QStringLiteral("yyyy-mm-dd"));

    QString refused;
    // Collects the message of a refused edit, so the test can check it after the key press.
    grid->OnItemValueError = [&](TJvCustomInspector*, TJvCustomInspectorItem*, const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    };
    grid->setFocus();
    grid->SelectItem(row);
    grid->viewport()->grab();
    // Selecting the row opens the date column first.
    auto* dateEdit = qobject_cast<QLineEdit*>(row->DateItem()->EditCtrl());
    ASSERT_NE(dateEdit, nullptr);
    EXPECT_EQ(dateEdit->text(), QStringLiteral("2026-12-31"));
    // Changes the editor's text alone; the property is written when the edit is applied.
    dateEdit->setText(QStringLiteral("2027-01-05"));
    QTest::keyClick(grid.get(), Qt::Key_Right);  // applies the date, moves to the time
    // The 9 seconds survive although the time column hides them: the date edit keeps the time from
    // the value, not from the displayed text.
    EXPECT_EQ(QDateTimeOfDateTime(times.when), QDateTime(QDate(2027, 1, 5), QTime(13, 5, 9)));
    auto* timeEdit = qobject_cast<QLineEdit*>(row->TimeItem()->EditCtrl());
    ASSERT_NE(timeEdit, nullptr);
    EXPECT_EQ(grid->FocusedItem(), row->TimeItem());

    timeEdit->setText(QStringLiteral("25:61"));
    // Return goes to the editor itself, while the arrow key above went to the grid.
    QTest::keyClick(timeEdit, Qt::Key_Return);
    EXPECT_EQ(refused, QStringLiteral("'25:61' is not a valid time"));
    // The refused time leaves both the new date and the old time in place.
    EXPECT_EQ(QDateTimeOfDateTime(times.when), QDateTime(QDate(2027, 1, 5), QTime(13, 5, 9)));

    timeEdit->setText(QStringLiteral("08:15"));
    QTest::keyClick(timeEdit, Qt::Key_Return);
    // The accepted text has no seconds, so the old 9 are replaced by 0 and not carried over.
    EXPECT_EQ(QDateTimeOfDateTime(times.when), QDateTime(QDate(2027, 1, 5), QTime(8, 15)));
    // Both columns show the new value.
    EXPECT_EQ(row->DateItem()->GetDisplayValue(), QStringLiteral("2027-01-05"));
    EXPECT_EQ(timeEdit->text(), QStringLiteral("08:15"));
    // The object is local to this test and is gone before TearDown drops the grid, so its rows are
    // removed while it still exists. An edit is still open at this point, which clearing has to
    // cope with.
    grid->ClearItems();
    EXPECT_EQ(grid->VisibleCount(), 0);
}

}  // namespace
