/*
 * Checks how a numeric cell is recognised as a date or time, converted, and shown as text. A
 * built-in format id or a format code yields a SheetDateKind, which SheetSerialToDate uses
 * together with the workbook's date system to turn the number into a Qt value. SheetCellText then
 * gives the text for that value or for a plain one.
 */
#include "foundation/sheets/SheetDates.h"
#include "foundation/sheets/SheetCellText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

TEST(SheetDates, BuiltinFormats) {
    for (int id : {14, 15, 16, 17, 22, 27, 31, 36, 50, 57, 58})
        EXPECT_EQ(DateKindOfBuiltinFormat(id), SheetDateKind::Date) << id;
    for (int id : {18, 19, 20, 21, 45, 46, 47, 32, 35, 55, 56})
        EXPECT_EQ(DateKindOfBuiltinFormat(id), SheetDateKind::Time) << id;
    // Holds the neighbours of the date and time ids, such as 13, 23, 37, 44, 48, 49 and 59, so a
    // range that is one too wide fails.
    for (int id : {0, 1, 2, 9, 10, 11, 12, 13, 23, 37, 44, 48, 49, 59, 164})
        EXPECT_EQ(DateKindOfBuiltinFormat(id), SheetDateKind::None) << id;
}

TEST(SheetDates, FormatCodes) {
    // A day or year part makes a code a Date even with a time beside it. An m alone is a month,
    // but next to h or s it means minutes. Quoted text and colour brackets do not count, so the d
    // in "day" or [Red] is ignored, while [h] still marks a time.
    const struct {
        const char* code;
        SheetDateKind kind;
    } cases[] = {
        {"yyyy-mm-dd", SheetDateKind::Date},
        {"yyyy-mm-dd h:mm:ss", SheetDateKind::Date},
        {"yyyy\"年\"m\"月\"d\"日\"", SheetDateKind::Date},
        {"[$-804]yyyy\"年\"m\"月\";@", SheetDateKind::Date},
        {"mmm", SheetDateKind::Date},
        {"[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", SheetDateKind::Date},
        {"h:mm", SheetDateKind::Time},
        {"mm:ss", SheetDateKind::Time},
        {"[h]:mm", SheetDateKind::Time},
        {"h:mm AM/PM", SheetDateKind::Time},
        {"0.00", SheetDateKind::None},
        {"General", SheetDateKind::None},
        {"#,##0.00_);[Red]\\(#,##0.00\\)", SheetDateKind::None},
        {"0.00E+00", SheetDateKind::None},
        {"\"day\" 0", SheetDateKind::None},
        {"[Red][>=100]0;[Blue]0", SheetDateKind::None},
        {"0 \"m/s\"", SheetDateKind::None},
        {"@", SheetDateKind::None},
        {"0.00;yyyy", SheetDateKind::None},  // only the first section counts
    };
    for (const auto& c : cases) EXPECT_EQ(DateKindOfFormatCode(QString::fromUtf8(c.code)), c.kind) << c.code;
}

TEST(SheetDates, SerialNumbers) {
    const auto date = SheetDateKind::Date;
    EXPECT_EQ(SheetSerialToDate(42182, false, date), QVariant(QDate(2015, 6, 27)));
    // The fraction is 49530 of 86400 seconds, which is 13:45:30. A whole serial gives a plain
    // QDate instead.
    EXPECT_EQ(SheetSerialToDate(42182.573263888889, false, date),
              QVariant(QDateTime(QDate(2015, 6, 27), QTime(13, 45, 30), Qt::UTC)));
    EXPECT_EQ(SheetSerialToDate(1, false, date), QVariant(QDate(1900, 1, 1)));
    // Serials 59 and 61 fall on consecutive real days, because the 1900 system gives 60 to a
    // February 29 that never existed. Days before and after it therefore need different offsets.
    EXPECT_EQ(SheetSerialToDate(59, false, date), QVariant(QDate(1900, 2, 28)));
    EXPECT_EQ(SheetSerialToDate(61, false, date), QVariant(QDate(1900, 3, 1)));
    EXPECT_EQ(SheetSerialToDate(0, true, date), QVariant(QDate(1904, 1, 1)));
    // The 1904 system runs 1462 days behind: 42182 - 1462 = 40720 is the same day.
    EXPECT_EQ(SheetSerialToDate(40720, true, date), QVariant(QDate(2015, 6, 27)));
    // Rounded to the millisecond; a fraction that rounds to a whole day moves the date.
    EXPECT_EQ(SheetSerialToDate(42181.9999999999, false, date), QVariant(QDate(2015, 6, 27)));
    // Below one day a time is a bare QTime; from 1 on, the day is kept as well.
    EXPECT_EQ(SheetSerialToDate(0.5, false, SheetDateKind::Time), QVariant(QTime(12, 0)));
    EXPECT_EQ(SheetSerialToDate(1.5, false, SheetDateKind::Time),
              QVariant(QDateTime(QDate(1900, 1, 1), QTime(12, 0), Qt::UTC)));
    // 2958465 is 9999-12-31, so 2958466 is the first serial too large.
    for (double bad : {-1.0, 2958466.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(SheetSerialToDate(bad, false, date).isValid()) << bad;
    EXPECT_FALSE(SheetSerialToDate(42182, false, SheetDateKind::None).isValid());
}

TEST(SheetCellText, ValuesAsTheImportShowsThem) {
    // Numbers are shown with 15 significant digits, which turns 0.30000000000000004 into 0.3.
    // Fifteen integer digits are still written out, but 1e15 switches to an exponent; on the small
    // side 0.00001 is written out and 2.5e-6 is not. A time of midnight is left off a date, and
    // trailing blanks in text stay.
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {QVariant(3.0), "3"},
        {QVariant(-7.0), "-7"},
        {QVariant(3.5), "3.5"},
        {QVariant(0.1 + 0.2), "0.3"},
        {QVariant(1234567.125), "1234567.125"},
        {QVariant(123456789012345.0), "123456789012345"},
        {QVariant(1e15), "1E15"},
        {QVariant(1.5e20), "1.5E20"},
        {QVariant(0.00001), "0.00001"},
        {QVariant(1e-7), "1E-7"},
        {QVariant(-2.5e-6), "-2.5E-6"},
        {QVariant(true), "True"},
        {QVariant(false), "False"},
        {QVariant(QDate(2015, 6, 27)), "2015-06-27"},
        {QVariant(QDateTime(QDate(2015, 6, 27), QTime(13, 45, 30), Qt::UTC)), "2015-06-27 13:45:30"},
        {QVariant(QDateTime(QDate(2015, 6, 27), QTime(0, 0), Qt::UTC)), "2015-06-27"},
        {QVariant(QTime(8, 30)), "08:30:00"},
        {QVariant(QStringLiteral("中文 ")), "中文 "},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetCellText(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(SheetTrim(QStringLiteral("\t 中 文\r\n\x01")), QStringLiteral("中 文"));
    // Differs from QString::trimmed, which would remove the ideographic space but leave the
    // control character above.
    EXPECT_EQ(SheetTrim(QStringLiteral("\u3000全角\u3000")), QStringLiteral("\u3000全角\u3000"));
}
