// The month buttons' ranges, across month lengths and the turn of the year.
#include "printing/browsers/RecordFilter.h"

#include <gtest/gtest.h>

// `back` counts whole months before the month of `today`. One month back from 31 March must give
// February with 28 or 29 days, so the day of the month may not be carried over, and from January
// it must reach December of the previous year.
TEST(MonthRangeTest, FirstAndLastDayOfTheMonthAskedFor) {
    struct Case {
        QDate today;
        int back;
        QDate first, last;
    };
    for (const Case& c : {Case{QDate(2015, 12, 31), 0, QDate(2015, 12, 1), QDate(2015, 12, 31)},
                          Case{QDate(2015, 1, 15), 1, QDate(2014, 12, 1), QDate(2014, 12, 31)},
                          Case{QDate(2016, 3, 31), 1, QDate(2016, 2, 1), QDate(2016, 2, 29)},
                          Case{QDate(2015, 3, 31), 1, QDate(2015, 2, 1), QDate(2015, 2, 28)},
                          Case{QDate(2015, 5, 31), 1, QDate(2015, 4, 1), QDate(2015, 4, 30)}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const auto [first, last] = MonthRange(c.today, c.back);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}
